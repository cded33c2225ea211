import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form"
import "home.js" as Home
import "../../components/recordnotes.js" as RecordNotes

// The dashboard the application opens on: new project, quick solve, range import, project files,
// practice statistics, solve history and activity, and the machine's threads and memory.
Item {
    id: root

    // Inputs from the shell
    property var theme
    property Typography type: Typography {}
    property string gameVariant: "holdem"
    property var projectStateProvider
    // Called with the step that replaces the current project (opening a file); runs it at once, or
    // after asking about unsaved work. The shell hands in its whenWorkIsSafe.
    property var beforeReplacingProject: function (proceed) { proceed() }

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
    // A project was written to `fileUrl`.
    signal projectSaved(url fileUrl)

    // The file the current project was opened from or last saved to; empty for a project never
    // saved. Save offers its name and folder. The shell empties it when a new project starts.
    property url projectFileUrl

    // What runs after the next successful save from the save dialog (the unsaved-work prompt's
    // Save goes on to what the user asked for).
    property var _afterSave: null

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
            return false
        }
        root.projectFileUrl = fileUrl
        root.projectSaved(fileUrl)
        return true
    }

    // Opens the save dialog; `onSaved` runs once the project is written (not after a cancel or a
    // failure).
    function saveProjectWithDialog(onSaved) {
        root._afterSave = typeof onSaved === "function" ? onSaved : null
        const known = String(root.projectFileUrl) !== ""
        if (known)
            saveDialog.currentFolder = LocalFiles.parentFolder(root.projectFileUrl)
        saveDialog.suggestedName = known ? decodeURIComponent(String(root.projectFileUrl).split("/").pop()) : ""
        saveDialog.open()
    }

    function _saveChosen(fileUrl) {
        const next = root._afterSave
        root._afterSave = null
        if (root.saveProjectTo(fileUrl) && next)
            next()
    }

    function openProjectWithDialog() {
        root.beforeReplacingProject(function () { openDialog.open() })
    }

    // The open dialog's accept path; a loaded project goes to the shell through projectLoaded.
    function openProjectFrom(fileUrl) {
        if (!_has("loadProject"))
            return false
        const result = root.controller.loadProject(fileUrl)
        if (result && result.ok === true) {
            root.projectFileUrl = fileUrl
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

    // Shown again on another day, today's figures are read again (the controller tells every page);
    // on the same day nothing is read.
    onVisibleChanged: {
        if (root.visible && root._has("followToday"))
            root.controller.followToday()
    }

    // Also the records and clears of other windows: the controller watches the settings file.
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
                    type: root.type
                    themeGiven: !!root.theme
                    onNewSolveClicked: root.newProject()
                    onSaveClicked: root.saveProjectWithDialog(null)
                    onOpenClicked: root.openProjectWithDialog()
                }

                Item {
                    Layout.preferredWidth: 180
                    Layout.preferredHeight: 180
                    Layout.alignment: Qt.AlignVCenter

                    Image {
                        objectName: "logo"
                        anchors.fill: parent
                        source: Qt.resolvedUrl("../../assets/Mirabound_logo.png")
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
                        notStored: RecordNotes.practiceNote(root.controller)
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
                                notStored: RecordNotes.solveNote(root.controller)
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
                    type: root.type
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
                    type: root.type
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

    // The two project dialogs share their folder: a file just saved is where Open looks first.
    FileChooserDialog {
        id: saveDialog
        objectName: "saveDialog"

        theme: root._tokens
        title: qsTr("Save Project")
        saveMode: true
        nameFilters: [qsTr("Varnholt Project (*.varnholtproj)"), qsTr("JSON (*.json)"), qsTr("All Files (*)")]
        onAccepted: {
            openDialog.currentFolder = saveDialog.currentFolder
            root._saveChosen(saveDialog.selectedFile)
        }
        onRejected: root._afterSave = null
    }

    FileChooserDialog {
        id: openDialog
        objectName: "openDialog"

        theme: root._tokens
        title: qsTr("Open Project")
        nameFilters: [qsTr("Varnholt Project (*.varnholtproj)"), qsTr("JSON (*.json)"), qsTr("All Files (*)")]
        onAccepted: {
            saveDialog.currentFolder = openDialog.currentFolder
            root.openProjectFrom(openDialog.selectedFile)
        }
    }

    MessageBox {
        id: clearStatsDialog
        objectName: "clearStatsDialog"

        host: root
        theme: root._tokens
        title: qsTr("Clear Play vs. Solution Stats")
        text: qsTr("Clear all Play vs. Solution statistics (today + total)?")
        cancellable: true
        onAccepted: {
            if (root._has("clearPlayVsSolutionStats"))
                root.controller.clearPlayVsSolutionStats()
        }
    }

    MessageBox {
        id: projectErrorDialog
        objectName: "projectErrorDialog"

        host: root
        theme: root._tokens
        title: root.projectErrorTitle
        text: root.projectErrorText
        informativeText: root.projectErrorDetail
    }

}
