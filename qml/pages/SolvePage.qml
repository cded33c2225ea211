import QtQuick
import QtQuick.Layouts
import "../components"
import "../components/fonts.js" as Fonts
import "../components/solvestatus.js" as SolveStatus

// Stand-in for the solve page until the real one lands: the state the shell binds one way, the
// thread count it takes back, the progress ring's scale and the move to the results.
Item {
    id: root

    property var theme
    property var type
    property var controller
    property bool canSolve: true

    // The project state, page defaults; only threadCount is ever assigned by the page itself.
    property string gameVariant: "holdem"
    property string boardText: ""
    property string oopRangeText: ""
    property string ipRangeText: ""
    property string betSizesText: ""
    property int maxIterations: 2000
    property real startingPot: 100
    property real effectiveStack: 100
    property string utilityModel: "cash"
    property real oopStack: 100
    property real ipStack: 100
    property string icmPayoutsText: ""
    property string icmOtherStacksText: ""
    property int threadCount: appController && appController.systemThreadCount > 0 ? appController.systemThreadCount : 1
    property string startingStreet: "flop"
    property real targetExploitability: 0.10
    property real rakePercent: 0.0
    property int rakeCap: 0
    property string oopFlopBetSizesText: ""
    property string oopTurnBetSizesText: ""
    property string oopRiverBetSizesText: ""
    property string oopFlopRaiseSizesText: ""
    property string oopTurnRaiseSizesText: ""
    property string oopRiverRaiseSizesText: ""
    property bool oopFlopAddAllIn: false
    property bool oopTurnAddAllIn: false
    property bool oopRiverAddAllIn: false
    property bool oopFlopDontDonk: false
    property bool oopTurnDontDonk: false
    property bool oopRiverDontDonk: false
    property string ipFlopBetSizesText: ""
    property string ipTurnBetSizesText: ""
    property string ipRiverBetSizesText: ""
    property string ipFlopRaiseSizesText: ""
    property string ipTurnRaiseSizesText: ""
    property string ipRiverRaiseSizesText: ""
    property bool ipFlopAddAllIn: false
    property bool ipTurnAddAllIn: false
    property bool ipRiverAddAllIn: false
    property bool oopAddAllInIfJamLtEnabled: false
    property real oopAddAllInIfJamLtPct: 0.0
    property bool ipAddAllInIfJamLtEnabled: false
    property real ipAddAllInIfJamLtPct: 0.0

    readonly property int maxThreadCount: appController && appController.systemThreadCount > 0 ? appController.systemThreadCount : 1
    readonly property int progressWheelTotalIterations: SolveStatus.progressWheelTotalIterations(root.maxIterations,
                                                                                                root.targetExploitability)
    readonly property bool _running: !!(root.controller && root.controller.running)
    readonly property int _iteration: SolveStatus.currentIteration(!!root.controller,
                                                                   root.controller ? root.controller.statusText : "",
                                                                   false, 0,
                                                                   root.controller ? root.controller.progress : 0,
                                                                   root.maxIterations)

    signal goToResults()

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        ProgressRing {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 160
            implicitHeight: 160
            theme: root.theme
            value: root._running ? SolveStatus.progressWheelValue(root._iteration, root.progressWheelTotalIterations)
                                 : (root.controller && root.controller.resultIterations > 0 ? 1 : 0)
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: root.controller ? String(root.controller.statusText || "") : ""
            font.family: Fonts.family(root.theme ? root.theme.fontMono : "monospace")
            font.pixelSize: 13
            color: root.theme ? root.theme.textMuted : "#8B949E"
        }
    }
}
