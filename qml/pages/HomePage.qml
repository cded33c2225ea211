import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Varnholt
import "home.js" as Home

// The dashboard the application opens on: new project, quick solve, range import, project files,
// practice statistics, solve history and activity, and the machine's threads and memory.
Item {
    id: root

    // Inputs from the shell
    property var theme
    property var type
    property string gameVariant: "holdem"
    property var projectStateProvider

    // The application controller; a property so a test can hand in its own.
    property var controller: typeof appController !== "undefined" ? appController : null

    // Statistics as the controller last gave them; everything below is derived from these three.
    property var solveActivityGrid: []
    property var solveHistoryDaily: []
    property var playVsSolutionStats: ({})

    // The last failed project save or open, as shown in projectErrorDialog.
    property string projectErrorTitle: ""
    property string projectErrorText: ""
    property string projectErrorDetail: ""

    // Solve history panel. "Today" is read when the grid changes, so the figures belong to one reload.
    readonly property int _totalSolves: Home.totalSolves(root.solveActivityGrid)
    readonly property int _solvesThisWeek: Home.solvesThisWeek(root.solveActivityGrid, new Date())
    readonly property string _avgRuntimeText: root.formatDurationSeconds(Home.averageRuntimeSeconds(root.solveActivityGrid))

    // Solves over time chart
    readonly property var _days: root.solveHistoryDaily || []
    readonly property var _cumulativeSolves: Home.cumulativeSolves(root._days)
    readonly property var _cumulativeAvgRuntimeSec: Home.cumulativeAvgRuntimeSec(root._days)
    readonly property int _maxCumulativeSolves: Home.maxCumulativeSolves(root._cumulativeSolves)
    readonly property real _maxAvgRuntimeSec: Home.maxAvgRuntimeSec(root._cumulativeAvgRuntimeSec)

    // Translated pieces the library composes; bindings, so they follow a language switch.
    readonly property var _durationFormats: ({ seconds: qsTr("%1s"), minutes: qsTr("%1m"), minutesSeconds: qsTr("%1m %2s") })
    readonly property var _monthNames: [qsTr("Jan"), qsTr("Feb"), qsTr("Mar"), qsTr("Apr"), qsTr("May"), qsTr("Jun"),
                                        qsTr("Jul"), qsTr("Aug"), qsTr("Sep"), qsTr("Oct"), qsTr("Nov"), qsTr("Dec")]
    readonly property var _weekdayNames: [qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"), qsTr("Sat"), qsTr("Sun")]
    readonly property var _cellTooltipTexts: ({ day: "%1%2", future: qsTr(" (future)"), solves: qsTr("Solves: %1"),
                                                iterations: qsTr("Avg iters: %1"), exploitability: qsTr("Avg expl: %1") })
    readonly property string _chartTooltipTemplate: qsTr("%1\nDaily: %2\nTotal: %3\nAvg runtime: %4")

    // Colours where no theme is handed down: the dark palette.
    readonly property var _tokens: root.theme ? root.theme : darkFallback

    signal newProject()
    signal quickSolve()
    signal importRange()
    signal projectLoaded(var projectState, bool hasResults)

    function _has(member) {
        return root.controller !== null && root.controller !== undefined && typeof root.controller[member] === "function"
    }

    function reloadSolveActivity() {
        if (!_has("solveActivityGridLastSixMonths") && !_has("solveActivityGridLastYear")) {
            root.solveActivityGrid = []
            root.solveHistoryDaily = []
            return
        }
        root.solveActivityGrid = _has("solveActivityGridLastSixMonths") ? root.controller.solveActivityGridLastSixMonths()
                                                                        : root.controller.solveActivityGridLastYear()
        root.solveHistoryDaily = _has("solveHistoryDaily") ? root.controller.solveHistoryDaily() : []
    }

    function reloadPlayVsSolutionStats() {
        root.playVsSolutionStats = _has("playVsSolutionStats") ? root.controller.playVsSolutionStats() : ({})
    }

    function parseIsoDate(s) {
        return Home.parseIsoDate(s)
    }

    function startOfWeekMonday(date) {
        return Home.startOfWeekMonday(date)
    }

    function formatDurationSeconds(seconds) {
        return Home.formatDurationSeconds(seconds, root._durationFormats)
    }

    function monthLabelForWeek(weekIndex) {
        return Home.monthLabelForWeek(root.solveActivityGrid, weekIndex, root._monthNames)
    }

    function cellColor(solves) {
        return Home.cellColor(solves, root.theme)
    }

    function _showProjectError(title, text, detail) {
        root.projectErrorTitle = title
        root.projectErrorText = text
        root.projectErrorDetail = detail
        projectErrorDialog.open()
    }

    // The save dialog's accept path. A failure is logged and told to the user with the cause the
    // controller names; the shell's state is never touched.
    function saveProjectTo(fileUrl) {
        const state = typeof root.projectStateProvider === "function" ? root.projectStateProvider() : ({})
        const saved = _has("saveProject") ? root.controller.saveProject(fileUrl, state) === true : false
        if (!saved) {
            console.warn("Save failed:", fileUrl)
            const cause = _has("lastProjectSaveError") ? String(root.controller.lastProjectSaveError() || "") : ""
            _showProjectError(qsTr("Save failed"),
                              qsTr("The project could not be saved to %1.").arg(_displayPath(fileUrl)), cause)
        }
        return saved
    }

    // The open dialog's accept path; a loaded project goes to the shell through projectLoaded.
    function openProjectFrom(fileUrl) {
        if (!_has("loadProject"))
            return false
        const result = root.controller.loadProject(fileUrl)
        if (result && result.ok === true) {
            root.projectLoaded(result.project, result.hasResults === true)
            return true
        }
        const error = result && result.error ? String(result.error) : ""
        console.warn("Load failed:", error !== "" ? error : "unknown")
        _showProjectError(qsTr("Open failed"), qsTr("The project %1 could not be opened.").arg(_displayPath(fileUrl)), error)
        return false
    }

    function _displayPath(fileUrl) {
        const text = String(fileUrl)
        return text.startsWith("file://") ? decodeURIComponent(text.substring(7)) : text
    }

    Component.onCompleted: {
        root.reloadSolveActivity()
        root.reloadPlayVsSolutionStats()
    }

    Connections {
        target: root.controller
        ignoreUnknownSignals: true

        function onSolveStatsChanged() {
            root.reloadSolveActivity()
        }

        function onPlayVsSolutionStatsChanged() {
            root.reloadPlayVsSolutionStats()
        }
    }

    Theme {
        id: darkFallback
    }

    ScrollView {
        id: scroller
        objectName: "scroller"

        anchors.fill: parent
        clip: true
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            id: column

            width: scroller.availableWidth
            spacing: 24

            Item {
                Layout.preferredHeight: 8
            }

            RowLayout {
                objectName: "heroRow"
                Layout.fillWidth: true
                Layout.preferredHeight: 180
                Layout.leftMargin: 24
                Layout.rightMargin: 20
                spacing: 20

                HeroBand {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    theme: root._tokens
                    themeGiven: !!root.theme
                    onNewSolveClicked: root.newProject()
                    onSaveClicked: saveDialog.open()
                    onOpenClicked: openDialog.open()
                }

                Item {
                    Layout.preferredWidth: 180
                    Layout.preferredHeight: 180
                    Layout.alignment: Qt.AlignVCenter

                    Image {
                        objectName: "logo"
                        anchors.fill: parent
                        source: Qt.resolvedUrl("../assets/Mirabound_logo.png")
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: 360
                        sourceSize.height: 360
                        smooth: true
                        mipmap: true
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                spacing: 20

                QuickActionsCard {
                    objectName: "quickActions"
                    Layout.preferredWidth: 320
                    Layout.preferredHeight: rightStack.implicitHeight
                    Layout.alignment: Qt.AlignTop
                    theme: root._tokens
                    onActionClicked: kind => {
                        if (kind === "new")
                            root.newProject()
                        else if (kind === "quick")
                            root.quickSolve()
                        else
                            root.importRange()
                    }
                }

                ColumnLayout {
                    id: rightStack

                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 20

                    PracticeStatsCard {
                        objectName: "practiceCard"
                        Layout.fillWidth: true
                        theme: root._tokens
                        stats: root.playVsSolutionStats
                        onClearRequested: clearStatsDialog.open()
                    }

                    Card {
                        Layout.fillWidth: true
                        theme: root._tokens

                        RowLayout {
                            anchors.fill: parent
                            spacing: 16

                            SolveHistoryPanel {
                                objectName: "historyPanel"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.alignment: Qt.AlignTop
                                theme: root._tokens
                                totalSolves: root._totalSolves
                                solvesThisWeek: root._solvesThisWeek
                                averageRuntime: root._avgRuntimeText
                            }

                            Rectangle {
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                radius: 1
                                opacity: 0.8
                                color: root._tokens.stroke
                            }

                            SystemPanel {
                                objectName: "systemPanel"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.alignment: Qt.AlignTop
                                theme: root._tokens
                                threadsText: Home.threadsText(root.controller ? root.controller.systemThreadCount : 0,
                                                              qsTr("%1 available"))
                                memoryText: Home.memoryText(root.controller ? root.controller.systemMemoryText : "",
                                                            root.controller ? root.controller.systemAvailableMemoryText : "",
                                                            qsTr("%1 (%2 free)"))
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                spacing: 20

                SolvesChartCard {
                    objectName: "chartCard"
                    // 680 px where the row has room; it gives way in a narrow window.
                    Layout.preferredWidth: 680
                    Layout.maximumWidth: 680
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    theme: root._tokens
                    themeGiven: !!root.theme
                    days: root._days
                    cumulative: root._cumulativeSolves
                    averages: root._cumulativeAvgRuntimeSec
                    maxSolves: root._maxCumulativeSolves
                    maxRuntime: root._maxAvgRuntimeSec
                    tooltipTemplate: root._chartTooltipTemplate
                    secondsFormat: root._durationFormats.seconds
                }

                ActivityCard {
                    objectName: "activityCard"
                    // Room for all 26 weeks at the smallest cell: in a narrow window the chart gives
                    // way, rather than the heat map showing only its oldest weeks. Never more than
                    // the row has, or the whole column would be laid out wider than the page.
                    Layout.minimumWidth: Math.min(34 + 12 + Home.SIX_MONTH_WEEKS * Home.MIN_HEAT_CELL + 2 * 16,
                                                  Math.max(0, scroller.availableWidth - 24 - 24 - 20))
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    theme: root._tokens
                    themeGiven: !!root.theme
                    grid: root.solveActivityGrid
                    monthNames: root._monthNames
                    weekdayNames: root._weekdayNames
                    tooltipTexts: root._cellTooltipTexts
                }
            }

            Item {
                Layout.preferredHeight: 24
            }
        }
    }

    FileDialog {
        id: saveDialog

        title: qsTr("Save Project")
        fileMode: FileDialog.SaveFile
        // Qt's own dialog would label its button "Open" in save mode too.
        acceptLabel: qsTr("Save")
        nameFilters: [qsTr("Varnholt Project (*.varnholtproj)"), qsTr("JSON (*.json)"), qsTr("All Files (*)")]
        onAccepted: root.saveProjectTo(saveDialog.selectedFile)
    }

    FileDialog {
        id: openDialog

        title: qsTr("Open Project")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Varnholt Project (*.varnholtproj)"), qsTr("JSON (*.json)"), qsTr("All Files (*)")]
        onAccepted: root.openProjectFrom(openDialog.selectedFile)
    }

    MessageDialog {
        id: clearStatsDialog
        objectName: "clearStatsDialog"

        title: qsTr("Clear Play vs. Solution Stats")
        text: qsTr("Clear all Play vs. Solution statistics (today + total)?")
        buttons: MessageDialog.Ok | MessageDialog.Cancel
        onAccepted: {
            if (root._has("clearPlayVsSolutionStats"))
                root.controller.clearPlayVsSolutionStats()
        }
    }

    MessageDialog {
        id: projectErrorDialog
        objectName: "projectErrorDialog"

        title: root.projectErrorTitle
        text: root.projectErrorText
        informativeText: root.projectErrorDetail
        buttons: MessageDialog.Ok
    }

    component ThemedToolTip: ToolTip {
        id: tip

        property var theme

        delay: 150
        padding: 8

        contentItem: Text {
            text: tip.text
            font.pixelSize: 12
            color: tip.theme.text
            lineHeight: 1.15
        }

        background: Rectangle {
            radius: tip.theme.radiusSm
            color: tip.theme.surface3
            border.width: 1
            border.color: tip.theme.stroke
        }
    }

    component HeroBand: Rectangle {
        id: hero

        property var theme
        property bool themeGiven: true

        signal newSolveClicked()
        signal saveClicked()
        signal openClicked()

        radius: hero.theme.radiusLg
        border.width: 1
        border.color: hero.theme.stroke
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: hero.theme.surface }
            GradientStop { position: 1.0; color: hero.themeGiven ? Qt.darker(hero.theme.accent, 1.5) : "#0F2818" }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 32
            spacing: 0

            Text {
                objectName: "heroTitle"
                text: qsTr("Varnholt")
                font.pixelSize: 28
                font.bold: true
                color: hero.theme.text
            }

            Text {
                Layout.topMargin: 4
                Layout.fillWidth: true
                text: qsTr("A modern, high-performance holdem solver")
                font.pixelSize: 14
                color: hero.theme.textMuted
                elide: Text.ElideRight
            }

            RowLayout {
                Layout.topMargin: 16
                spacing: 12

                PrimaryButton {
                    objectName: "heroNewSolve"
                    theme: hero.theme
                    text: qsTr("New Solve")
                    iconText: "+"
                    onClicked: hero.newSolveClicked()
                }

                SecondaryButton {
                    objectName: "heroSave"
                    Layout.preferredWidth: Math.round(implicitWidth * 3 / 2)
                    theme: hero.theme
                    text: qsTr("Save")
                    iconName: "save"
                    onClicked: hero.saveClicked()
                }

                SecondaryButton {
                    objectName: "heroOpen"
                    Layout.preferredWidth: Math.round(implicitWidth * 5 / 4)
                    theme: hero.theme
                    text: qsTr("Open File")
                    iconName: "folder-open"
                    onClicked: hero.openClicked()
                }
            }

            Item {
                Layout.fillHeight: true
            }
        }
    }

    component QuickActionsCard: Card {
        id: quick

        signal actionClicked(string kind)

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 16

            CardHeading {
                Layout.fillWidth: true
                theme: quick.theme
                iconName: "bolt"
                title: qsTr("Quick Actions")
            }

            QuickActionRow {
                objectName: "quickNew"
                Layout.fillWidth: true
                theme: quick.theme
                iconName: "target"
                title: qsTr("New Solve")
                description: qsTr("Configure board, ranges, tree")
                onClicked: quick.actionClicked("new")
            }

            QuickActionRow {
                objectName: "quickSolve"
                Layout.fillWidth: true
                theme: quick.theme
                iconName: "bolt"
                title: qsTr("Quick Solve")
                description: qsTr("Use default settings")
                onClicked: quick.actionClicked("quick")
            }

            QuickActionRow {
                objectName: "quickImport"
                Layout.fillWidth: true
                theme: quick.theme
                iconName: "chart"
                title: qsTr("Import Range")
                description: qsTr("Load from file")
                onClicked: quick.actionClicked("import")
            }
        }
    }

    component QuickActionRow: Rectangle {
        id: action

        property var theme
        property string iconName: ""
        property string title: ""
        property string description: ""

        signal clicked()

        implicitHeight: 64
        radius: action.theme.radiusSm
        color: hover.containsMouse ? action.theme.surfaceHover : action.theme.surface2
        border.width: 1
        border.color: action.theme.stroke

        Behavior on color {
            ColorAnimation { duration: 150 }
        }

        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12

            Icon {
                name: action.iconName
                size: 20
                color: action.theme.text
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 2

                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: action.title
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: action.theme.text
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Text {
                    objectName: "description"
                    Layout.fillWidth: true
                    text: action.description
                    font.pixelSize: 11
                    color: action.theme.textMuted
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            Text {
                text: "→"
                font.pixelSize: 16
                color: action.theme.textFaint
            }
        }

        MouseArea {
            id: hover

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: action.clicked()
        }
    }

    component PracticeStatsCard: Card {
        id: practice

        property var stats: ({})
        readonly property var _tiles: Home.practiceTiles(practice.stats)
        // In a narrow window the figures ("0.084 / 0.131 EV") would run out of three tiles side by
        // side: first the tiles turn compact, then they stack.
        readonly property bool _stackTiles: practice.availableWidth < 3 * 175 + 2 * 16
        readonly property bool _compactTiles: !practice._stackTiles && practice.availableWidth < 3 * 230 + 2 * 16

        signal clearRequested()

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                CardHeading {
                    Layout.fillWidth: true
                    theme: practice.theme
                    iconName: "gamepad"
                    title: qsTr("Play vs. Solution")
                }

                SecondaryButton {
                    objectName: "clearStats"
                    // 80 px, or wider where a translation would not fit.
                    implicitWidth: Math.max(80, implicitContentWidth + leftPadding + rightPadding)
                    implicitHeight: 28
                    theme: practice.theme
                    danger: true
                    text: qsTr("Clear")
                    onClicked: practice.clearRequested()
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: practice._stackTiles ? 1 : 3
                columnSpacing: 16
                rowSpacing: 12

                StatCard {
                    objectName: "handsTile"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    theme: practice.theme
                    compact: practice._compactTiles
                    label: qsTr("Hands (Today / Total)")
                    value: practice._tiles.hands
                }

                StatCard {
                    objectName: "accuracyTile"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    theme: practice.theme
                    compact: practice._compactTiles
                    label: qsTr("Accuracy (Today / Total)")
                    value: practice._tiles.accuracy
                    unit: "%"
                }

                StatCard {
                    objectName: "evLossTile"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    theme: practice.theme
                    compact: practice._compactTiles
                    label: qsTr("Avg EV Loss (Today / Total)")
                    value: practice._tiles.evLoss
                    unit: qsTr("EV")
                }
            }
        }
    }

    component FigureGrid: GridLayout {
        id: figures

        property var theme
        // [label, value, objectName] triples
        property var rows: []

        columns: 2
        columnSpacing: 12
        rowSpacing: 8

        Repeater {
            model: figures.rows.length * 2

            Text {
                required property int index

                readonly property var _row: figures.rows[Math.floor(index / 2)]
                readonly property bool _isLabel: index % 2 === 0

                objectName: _isLabel ? _row[2] + "Label" : _row[2]
                Layout.fillWidth: !_isLabel
                text: _isLabel ? _row[0] : _row[1]
                font.pixelSize: 12
                color: _isLabel ? figures.theme.textMuted : figures.theme.text
                elide: Text.ElideRight
            }
        }
    }

    component SolveHistoryPanel: ColumnLayout {
        id: history

        property var theme
        property int totalSolves: 0
        property int solvesThisWeek: 0
        property string averageRuntime: ""

        spacing: 12

        CardHeading {
            Layout.fillWidth: true
            theme: history.theme
            iconName: "clock"
            title: qsTr("Solve history")
        }

        FigureGrid {
            Layout.fillWidth: true
            theme: history.theme
            rows: [[qsTr("Total solves"), String(history.totalSolves), "totalSolves"],
                   [qsTr("Solves this week"), String(history.solvesThisWeek), "solvesThisWeek"],
                   [qsTr("Average run time"), history.averageRuntime, "averageRuntime"]]
        }
    }

    component SystemPanel: ColumnLayout {
        id: system

        property var theme
        property string threadsText: ""
        property string memoryText: ""

        spacing: 12

        CardHeading {
            Layout.fillWidth: true
            theme: system.theme
            iconName: "monitor"
            title: qsTr("System")
        }

        FigureGrid {
            Layout.fillWidth: true
            theme: system.theme
            rows: [[qsTr("Engine"), qsTr("Varnholt Core"), "engine"],
                   [qsTr("Threads"), system.threadsText, "threads"],
                   [qsTr("Memory"), system.memoryText, "memory"]]
        }
    }

    component SolvesChartCard: Card {
        id: chart

        property bool themeGiven: true
        property var days: []
        property var cumulative: []
        property var averages: []
        property int maxSolves: 1
        property real maxRuntime: 1
        property string tooltipTemplate: ""
        property string secondsFormat: "%1s"
        property int hoverIndex: -1

        readonly property int _n: chart.cumulative.length
        readonly property color _lineColor: chart.themeGiven ? chart.theme.accent : "#39D353"
        readonly property color _runtimeColor: chart.themeGiven ? chart.theme.accentMuted : Qt.lighter(_lineColor, 1.25)
        readonly property color _axisColor: chart.theme.stroke

        onCumulativeChanged: canvas.requestPaint()
        onAveragesChanged: canvas.requestPaint()
        onMaxSolvesChanged: canvas.requestPaint()
        onMaxRuntimeChanged: canvas.requestPaint()
        onHoverIndexChanged: canvas.requestPaint()
        on_LineColorChanged: canvas.requestPaint()
        on_RuntimeColorChanged: canvas.requestPaint()
        on_AxisColorChanged: canvas.requestPaint()

        ColumnLayout {
            anchors.fill: parent
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                CardHeading {
                    Layout.fillWidth: true
                    theme: chart.theme
                    iconName: "trend-up"
                    title: qsTr("Solves over time")
                }

                Text {
                    text: qsTr("Daily")
                    font.pixelSize: 11
                    color: chart.theme.textMuted
                }
            }

            Item {
                id: plot
                objectName: "plot"

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 280

                Rectangle {
                    anchors.fill: parent
                    radius: chart.theme.radiusSm
                    color: chart.theme.surface2
                    border.width: 1
                    border.color: chart.theme.stroke
                }

                Canvas {
                    id: canvas
                    objectName: "canvas"

                    anchors.fill: parent
                    onWidthChanged: requestPaint()
                    onHeightChanged: requestPaint()

                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        const w = Home.plotWidth(width)
                        const h = Home.plotHeight(height)
                        ctx.strokeStyle = chart._axisColor
                        ctx.lineWidth = 1
                        ctx.beginPath()
                        ctx.moveTo(Home.PLOT_LEFT, Home.PLOT_TOP)
                        ctx.lineTo(Home.PLOT_LEFT, Home.PLOT_TOP + h)
                        ctx.lineTo(Home.PLOT_LEFT + w, Home.PLOT_TOP + h)
                        ctx.stroke()
                        if (chart._n === 0)
                            return

                        const series = Home.chartSeries(chart.cumulative, chart.averages, chart.maxSolves, chart.maxRuntime,
                                                        width, height)
                        ctx.strokeStyle = chart._lineColor
                        ctx.lineWidth = 2
                        ctx.beginPath()
                        for (let i = 0; i < series.solves.length; ++i) {
                            const p = series.solves[i]
                            if (i === 0)
                                ctx.moveTo(p.x, p.y)
                            else
                                ctx.lineTo(p.x, p.y)
                        }
                        ctx.stroke()

                        if (series.runtime.length > 0) {
                            ctx.strokeStyle = chart._runtimeColor
                            if (ctx.setLineDash)
                                ctx.setLineDash([4, 3])
                            ctx.beginPath()
                            for (let j = 0; j < series.runtime.length; ++j) {
                                const q = series.runtime[j]
                                if (j === 0)
                                    ctx.moveTo(q.x, q.y)
                                else
                                    ctx.lineTo(q.x, q.y)
                            }
                            ctx.stroke()
                            if (ctx.setLineDash)
                                ctx.setLineDash([])
                        }

                        if (chart.hoverIndex >= 0 && chart.hoverIndex < chart._n) {
                            const dot = series.solves[chart.hoverIndex]
                            ctx.fillStyle = chart._lineColor
                            ctx.beginPath()
                            ctx.arc(dot.x, dot.y, 3, 0, 2 * Math.PI)
                            ctx.fill()
                            const timed = series.runtime.find(r => r.index === chart.hoverIndex)
                            if (timed) {
                                ctx.fillStyle = chart._runtimeColor
                                ctx.beginPath()
                                ctx.arc(timed.x, timed.y, 3, 0, 2 * Math.PI)
                                ctx.fill()
                            }
                        }
                    }
                }

                MouseArea {
                    id: plotPointer
                    objectName: "plotPointer"

                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton

                    function pointAt(x) {
                        if (chart._n > 0)
                            chart.hoverIndex = Home.hoverIndexAt(x, plot.width, chart._n)
                    }

                    // Entering reports no position change of its own, so both set the day.
                    onEntered: plotPointer.pointAt(plotPointer.mouseX)
                    onPositionChanged: mouse => plotPointer.pointAt(mouse.x)
                    onExited: chart.hoverIndex = -1
                }

                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    text: "0"
                    font.pixelSize: 10
                    color: chart.theme.textMuted
                }

                Text {
                    objectName: "maxLabel"
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.top: parent.top
                    anchors.topMargin: 6
                    text: String(chart.maxSolves)
                    font.pixelSize: 10
                    color: chart.theme.textMuted
                }

                Text {
                    objectName: "firstDate"
                    anchors.left: parent.left
                    anchors.leftMargin: 30
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    width: Math.min(implicitWidth, Math.max(0, plot.width / 2 - 30))
                    text: Home.dateAt(chart.days, 0)
                    font.pixelSize: 9
                    color: chart.theme.textMuted
                    elide: Text.ElideRight
                }

                Text {
                    objectName: "lastDate"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    width: Math.min(implicitWidth, Math.max(0, plot.width / 2 - 16))
                    horizontalAlignment: Text.AlignRight
                    text: Home.dateAt(chart.days, chart._n - 1)
                    font.pixelSize: 9
                    color: chart.theme.textMuted
                    elide: Text.ElideLeft
                }

                Text {
                    objectName: "noSolves"
                    anchors.centerIn: parent
                    visible: chart._n === 0
                    text: qsTr("No solves yet")
                    font.pixelSize: 12
                    color: chart.theme.textMuted
                }

                ThemedToolTip {
                    id: chartTip
                    objectName: "chartTip"

                    x: chartTip._spot.x
                    y: chartTip._spot.y

                    readonly property var _spot: chart.hoverIndex >= 0 && chart.hoverIndex < chart._n
                        ? Home.tipPosition(Home.chartSeries(chart.cumulative, chart.averages, chart.maxSolves,
                                                            chart.maxRuntime, plot.width, plot.height)
                                               .solves[chart.hoverIndex],
                                           chartTip.width, chartTip.height, plot.width)
                        : ({ x: 0, y: 0 })

                    theme: chart.theme
                    visible: chart.hoverIndex >= 0 && chart._n > 0
                    text: Home.chartTooltip(chart.days, chart.cumulative, chart.averages, chart.hoverIndex,
                                            chart.tooltipTemplate, chart.secondsFormat)
                }
            }
        }
    }

    component ActivityCard: Card {
        id: activity

        property bool themeGiven: true
        property var grid: []
        property var monthNames: []
        property var weekdayNames: []
        property var tooltipTexts: ({})
        property Item hoveredDay: null

        readonly property int _weeks: Math.floor((activity.grid ? activity.grid.length : 0) / 7)
        readonly property int _cell: Home.heatCellSize(heatGrid.width, Home.layoutWeekCount(activity.grid))
        readonly property color _activeBorder: activity.themeGiven ? activity.theme.darken(activity.theme.accent, 0.35) : "#2EA043"

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                CardHeading {
                    Layout.fillWidth: true
                    theme: activity.theme
                    iconName: "calendar"
                    title: qsTr("Solve Activity")
                }

                Text {
                    text: qsTr("Last 6 months")
                    font.pixelSize: 11
                    color: activity.theme.textMuted
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    Item {
                        Layout.preferredWidth: 34
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: activity._cell
                        clip: true

                        Row {
                            Repeater {
                                objectName: "monthLabels"
                                model: activity._weeks

                                Item {
                                    required property int index

                                    readonly property string label: Home.monthLabelForWeek(activity.grid, index, activity.monthNames)

                                    width: activity._cell
                                    height: activity._cell

                                    Text {
                                        x: 2
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: parent.label !== ""
                                        text: parent.label
                                        font.pixelSize: 10
                                        color: activity.theme.textMuted
                                    }
                                }
                            }
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    Column {
                        Layout.preferredWidth: 34
                        Layout.alignment: Qt.AlignTop

                        Repeater {
                            model: activity.weekdayNames

                            Text {
                                required property string modelData

                                width: 34
                                height: activity._cell
                                verticalAlignment: Text.AlignVCenter
                                text: modelData
                                font.pixelSize: 10
                                color: activity.theme.textMuted
                                elide: Text.ElideRight
                            }
                        }
                    }

                    GridView {
                        id: heatGrid
                        objectName: "heatGrid"

                        Layout.fillWidth: true
                        Layout.preferredHeight: 7 * activity._cell
                        flow: GridView.FlowTopToBottom
                        cellWidth: activity._cell
                        cellHeight: activity._cell
                        interactive: false
                        clip: true
                        model: activity.grid

                        delegate: Item {
                            id: day

                            required property var modelData

                            readonly property bool padding: !!day.modelData && day.modelData.isPadding === true
                            readonly property int solves: Home.countOf(day.modelData ? day.modelData.solves : 0)
                            readonly property bool future: !!day.modelData && day.modelData.isFuture === true

                            width: activity._cell
                            height: activity._cell

                            Rectangle {
                                objectName: "dayCell"
                                anchors.centerIn: parent
                                width: Math.max(10, activity._cell - 2)
                                height: Math.max(10, activity._cell - 2)
                                radius: 3
                                color: day.padding ? "transparent" : Home.cellColor(day.solves, activity.themeGiven ? activity.theme : null)
                                border.width: day.padding ? 0 : 1
                                border.color: day.padding ? "transparent"
                                            : day.solves > 0 ? activity._activeBorder : activity.theme.stroke
                                opacity: day.future ? 0.45 : 1
                            }

                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: !day.padding
                                acceptedButtons: Qt.NoButton
                                onContainsMouseChanged: {
                                    if (containsMouse)
                                        activity.hoveredDay = day
                                    else if (activity.hoveredDay === day)
                                        activity.hoveredDay = null
                                }
                            }
                        }
                    }
                }
            }
        }

        // One tip for the whole grid, moved to the day under the pointer.
        ThemedToolTip {
            objectName: "cellTip"
            parent: activity.hoveredDay ? activity.hoveredDay : activity
            theme: activity.theme
            visible: activity.hoveredDay !== null
            text: activity.hoveredDay ? Home.cellTooltip(activity.hoveredDay.modelData, activity.tooltipTexts) : ""
        }
    }
}
