import QtQuick
import QtQuick.Layouts
import "../components"
import "../components/fonts.js" as Fonts

// Stand-in for the set-up page until the real one lands: the state the shell binds both ways, the
// solve gate, the recommended width and the import entry point. It shows the bound state as text.
Item {
    id: root

    property var theme
    property var type
    property bool canSolve: true

    // The project state, page defaults; the shell binds each to its own property of the same name.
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

    readonly property int recommendedWindowWidth: 1540
    // The player the last import request was aimed at (the real page opens its import dialog).
    property string importRangePlayer: ""

    signal goToSolve()

    function openImportRangeDialog(player) {
        root.importRangePlayer = player === "oop" ? "oop" : "ip"
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "clipboard"
            size: 48
            color: root.theme ? root.theme.textFaint : "#6E7681"
        }

        Repeater {
            model: [root.gameVariant + "  " + root.boardText + "  " + root.startingPot + " / " + root.effectiveStack,
                    root.oopRangeText, root.ipRangeText]

            Text {
                required property var modelData

                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 900
                elide: Text.ElideRight
                text: modelData
                font.family: Fonts.family(root.theme ? root.theme.fontMono : "monospace")
                font.pixelSize: 13
                color: root.theme ? root.theme.textMuted : "#8B949E"
            }
        }
    }
}
