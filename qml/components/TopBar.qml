import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "fonts.js" as Fonts
import "solvestatus.js" as SolveStatus

// The window's header: page tabs on the left, the solve status chip on the right. It only reports
// clicks (`navigate`) and draws what the shell and the controller tell it.
ToolBar {
    id: root

    contentHeight: 60
    padding: 0

    property var theme
    property var controller: null
    property bool canSolve: true
    property bool projectEnabled: true
    property int currentPage: 0
    property int maxIterations: 0
    property real targetExploitability: 0.0
    // Why Solve is refused ("" when it is not): the Solve tab's tip names it.
    property string solveRefusalReason: ""
    // A short message in place of the chip's state, for a few seconds (a file saved, F5 before
    // any project). It is kept as the function that words it, so that it reads in the language
    // shown now, also after a switch made while it is up.
    property var _noticeWording: null
    readonly property string notice: root._noticeWording ? String(root._noticeWording()) : ""
    // F5 on a refused spot: for a few seconds the chip names the gate's reason as it stands now,
    // and gives it up as soon as the gate opens, so the chip never tells another state than the
    // pages do.
    property bool _refusalShown: false
    readonly property bool showsRefusal: root._refusalShown && root.solveRefusalReason !== "" && !root._running

    readonly property bool _running: !!(root.controller && root.controller.running)
    readonly property string _statusText: root.controller ? String(root.controller.statusText || "") : ""
    readonly property int _resultIterations: root.controller ? Number(root.controller.resultIterations) || 0 : 0
    // The controller words "Starting..." and its wait for the previous solve in the interface language.
    readonly property string _stoppingText: qsTranslate("AppController", "Stopping the previous solve…")
    readonly property string _phase: SolveStatus.solvePhase(root._running, root._statusText,
                                                            qsTranslate("AppController", "Starting..."),
                                                            root._stoppingText)

    // The solve behind the results on screen used up its iterations above its own target: said
    // instead of "Ready", judged by that solve's own figures, not by the set-up's.
    readonly property var iterationLimitShortfall: root.controller
        ? SolveStatus.iterationLimitShortfall(root._running, root._statusText,
                                              qsTranslate("AppController", "Loaded project (%1 strategy nodes, %2 combo nodes)"),
                                              root._resultIterations, root.controller.resultExploitability,
                                              root.controller.solvedConfig)
        : null

    readonly property bool lockOnSolve: root.currentPage === 2 && root._running
    readonly property bool isStarting: root._phase === "starting"
    readonly property bool isStopping: root._phase === "stopping"
    readonly property bool isInitializing: root._phase === "initializing"
    readonly property bool isFinalizing: root._phase === "finalizing"
    readonly property int currentIteration: SolveStatus.currentIteration(
                                                !!root.controller, root._statusText, root.isFinalizing,
                                                root._lastIterFromStatusText,
                                                root.controller ? root.controller.progress : 0, root.maxIterations)
    readonly property int progressWheelTotalIterations: SolveStatus.progressWheelTotalIterations(
                                                            root.maxIterations, root.targetExploitability)
    readonly property real progressWheelValue: root.controller
                                               ? SolveStatus.progressWheelValue(root.currentIteration,
                                                                                root.progressWheelTotalIterations)
                                               : 0

    // The finalising texts carry no iteration: the last one read holds the figure still.
    property int _lastIterFromStatusText: 0

    readonly property color _success: root.theme ? root.theme.success : "#3FB950"
    // A chip that warns (a refusal, a notice, an unmet target) takes this colour whole: label,
    // dot, fill and border tell one state.
    readonly property color _warn: root.theme ? root.theme.warn : "#F0883E"

    readonly property string _font: Fonts.family(root.theme ? root.theme.fontFamily : "sans-serif")

    signal navigate(int index)

    // `wording`: a function that returns the message, translated where it is called.
    function showNotice(wording) {
        root._refusalShown = false
        root._noticeWording = wording
        noticeTimer.arm()
    }

    function showRefusal() {
        root._noticeWording = null
        root._refusalShown = true
        noticeTimer.arm()
    }

    onSolveRefusalReasonChanged: {
        if (root.solveRefusalReason === "")
            root._refusalShown = false
    }

    function _parseIterationFromStatusText(t) {
        return SolveStatus.parseIterationFromStatusText(t)
    }

    function tabEnabled(index) {
        if (index === 1 && !root.projectEnabled)
            return false
        if (index === 3 && root._resultIterations <= 0)
            return false
        if (index === 2 && !root.canSolve)
            return false
        return !root.lockOnSolve || index === 2
    }

    Connections {
        target: root.controller
        ignoreUnknownSignals: true

        function onStatusTextChanged() {
            const n = SolveStatus.parseIterationFromStatusText(root.controller.statusText)
            if (isFinite(n) && n > 0)
                root._lastIterFromStatusText = Math.floor(n)
        }

        function onRunningChanged() {
            if (!root.controller || !root.controller.running)
                root._lastIterFromStatusText = 0
        }
    }

    SteadyTimer {
        id: noticeTimer
        objectName: "noticeTimer"

        duration: 6000
        onExpired: {
            root._noticeWording = null
            root._refusalShown = false
        }
    }

    background: Rectangle {
        color: root.theme ? root.theme.bg1 : "#0D1117"

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: root.theme ? root.theme.stroke : "#30363D"
        }
    }

    component PageTab: Item {
        id: tab

        required property int index
        required property string title
        required property string iconName
        required property string hint

        readonly property bool current: root.currentPage === tab.index
        readonly property bool usable: root.tabEnabled(tab.index)
        readonly property bool hintShown: hintTip.visible

        objectName: "tab" + tab.index
        implicitWidth: tabContent.implicitWidth + 24
        implicitHeight: 40

        Rectangle {
            anchors.fill: parent
            radius: 8
            opacity: tab.usable ? 1.0 : 0.45
            color: tab.current ? (root.theme ? root.theme.surface : "#1C2128")
                               : tabMouse.containsMouse && tab.usable ? (root.theme ? root.theme.surfaceHover : "#30363D")
                                                                      : "transparent"
            border.width: tab.current ? 1 : 0
            border.color: root.theme ? root.theme.stroke : "#30363D"

            Behavior on color {
                ColorAnimation { duration: 150 }
            }
        }

        Row {
            id: tabContent

            anchors.centerIn: parent
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: tab.iconName
                size: 16
                color: tab.current ? (root.theme ? root.theme.text : "#F0F6FC") : (root.theme ? root.theme.textMuted : "#8B949E")
                iconOpacity: tab.current ? 1.0 : tab.usable ? 0.7 : 0.35
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: tab.title
                font.family: root._font
                font.pixelSize: 13
                font.weight: tab.current ? Font.DemiBold : Font.Normal
                color: tab.current ? (root.theme ? root.theme.text : "#F0F6FC") : (root.theme ? root.theme.textMuted : "#8B949E")
                opacity: tab.usable ? 1.0 : 0.6
            }
        }

        MouseArea {
            id: tabMouse

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: tab.usable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (tab.usable)
                    root.navigate(tab.index)
            }
        }

        ToolTip {
            id: hintTip

            y: tab.height + 6
            visible: tab.hint !== "" && !tab.usable && tabMouse.containsMouse
            delay: 400
            text: tab.hint
            padding: 8

            contentItem: Text {
                text: hintTip.text
                font.family: root._font
                font.pixelSize: 12
                color: root.theme ? root.theme.text : "#F0F6FC"
            }

            background: Rectangle {
                radius: root.theme ? root.theme.radiusXs : 4
                color: root.theme ? root.theme.surface3 : "#2D333B"
                border.width: 1
                border.color: root.theme ? root.theme.stroke : "#30363D"
            }
        }
    }

    Item {
        anchors.fill: parent

        Row {
            id: tabRow

            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, statusArea.x - 20 - x)
            spacing: 4
            clip: true

            PageTab { index: 0; title: qsTr("Home"); iconName: "home"; hint: "" }
            PageTab {
                index: 1
                title: qsTr("Setup")
                iconName: "clipboard"
                hint: qsTr("Start a new project (or load one) from Home to enable Project")
            }
            PageTab {
                index: 2
                title: qsTr("Solve")
                iconName: "bolt"
                hint: root.solveRefusalReason !== "" ? root.solveRefusalReason
                                                     : qsTr("Fill board, ranges, and sizings to enable Solve")
            }
            PageTab { index: 3; title: qsTr("Results"); iconName: "chart"; hint: qsTr("Run a solve to enable Results") }

            // The bar, then 14 px to the Settings tab (the row's spacing included).
            Item {
                width: 1 + 14 - tabRow.spacing
                height: 40

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: 22
                    radius: 1
                    color: root.theme ? root.theme.stroke : "#30363D"
                    opacity: 0.8
                }
            }

            PageTab { index: 4; title: qsTr("Settings"); iconName: "gear"; hint: "" }
        }

        Item {
            id: statusArea

            // What the tabs leave, 20 px from them and from the bar's end: the chip gives way
            // before any tab is cut.
            readonly property real room: Math.max(0, Math.floor(parent.width - 20 - (tabRow.x + Math.ceil(tabRow.implicitWidth) + 20)))

            x: Math.floor(Math.max(0, parent.width - width - 20))
            width: statusChip.width
            height: parent.height

            Rectangle {
                id: statusChip

                objectName: "statusChip"
                readonly property bool lit: root._running || root.canSolve
                readonly property bool warns: root.showsRefusal || (root.notice !== "" && !root._running)
                                              || !!root.iterationLimitShortfall
                readonly property string label: root.showsRefusal ? root.solveRefusalReason
                                              : root.notice !== "" && !root._running ? root.notice
                                              : root.isFinalizing ? qsTr("Finalizing")
                                              : root.isStarting ? qsTr("Starting")
                                              : root.isStopping ? root._stoppingText
                                              : root.isInitializing ? qsTr("Initializing")
                                              : root._running ? qsTr("Solving")
                                              : root.iterationLimitShortfall
                                                ? qsTr("Iteration limit reached: %1 of target %2")
                                                  .arg(root.iterationLimitShortfall.exploitability)
                                                  .arg(root.iterationLimitShortfall.target)
                                              : qsTr("Ready")

                // Where the room is short, the label wraps to a second line and then elides; the
                // tooltip then holds the whole text.
                readonly property real labelRoom: Math.max(40, statusArea.room - 20 - statusDot.width - chipContent.spacing
                                                               - (statusPercent.visible ? statusPercent.implicitWidth + chipContent.spacing : 0))

                anchors.verticalCenter: parent.verticalCenter
                width: chipContent.implicitWidth + 20
                height: Math.max(32, chipContent.implicitHeight + 12)
                radius: root.theme ? root.theme.radiusFull : 9999
                color: statusChip.warns ? Qt.rgba(root._warn.r, root._warn.g, root._warn.b, 0.15)
                     : statusChip.lit ? Qt.rgba(root._success.r, root._success.g, root._success.b, 0.15)
                     : (root.theme ? root.theme.surface2 : "#21262D")
                border.width: 1
                border.color: statusChip.warns ? root._warn
                            : statusChip.lit ? root._success : (root.theme ? root.theme.stroke : "#30363D")

                Row {
                    id: chipContent

                    anchors.centerIn: parent
                    spacing: 8

                    Rectangle {
                        id: statusDot

                        objectName: "statusDot"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: 4
                        color: statusChip.warns ? root._warn
                             : statusChip.lit ? root._success : (root.theme ? root.theme.textFaint : "#6E7681")

                        SequentialAnimation on opacity {
                            running: root._running
                            loops: Animation.Infinite
                            onRunningChanged: {
                                if (!running)
                                    statusDot.opacity = 1.0
                            }

                            NumberAnimation { to: 0.4; duration: 500 }
                            NumberAnimation { to: 1.0; duration: 500 }
                        }
                    }

                    Text {
                        id: statusLabel

                        objectName: "statusLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: SolveStatus.twoLineWidth(statusLabel.text, statusChip.labelRoom,
                                                        function (t) { return labelMetrics.advanceWidth(t) + 1 })
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: statusChip.label
                        font.family: root._font
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: statusChip.warns ? root._warn
                             : statusChip.lit ? root._success : (root.theme ? root.theme.textMuted : "#8B949E")

                        FontMetrics {
                            id: labelMetrics

                            font: statusLabel.font
                        }
                    }

                    Text {
                        id: statusPercent

                        objectName: "statusPercent"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root._running && !root.isStopping
                        text: SolveStatus.percentText(root.progressWheelValue)
                        font.family: root._font
                        font.pixelSize: 12
                        font.bold: true
                        color: root.theme ? root.theme.text : "#F0F6FC"
                    }
                }

                HoverHandler {
                    id: chipHover
                }

                ThemedToolTip {
                    objectName: "statusTip"
                    y: statusChip.height + 6
                    theme: root.theme
                    visible: chipHover.hovered && statusLabel.truncated
                    text: statusChip.label
                }
            }
        }
    }
}
