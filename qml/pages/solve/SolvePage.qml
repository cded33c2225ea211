import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "solvepage.js" as Logic
import "../../components/solvemap.js" as SolveMap
import "../../components/solvestatus.js" as Status

// The solve page: what is about to be solved, the run controls, the progress of the running solve
// read from the controller, the thread choice and the runs started here.
Item {
    id: root

    // ---- inputs: design tokens, the controller and the shell's gate ----
    property var theme
    property Typography type: Typography {}
    property var controller
    property bool canSolve: true
    // Runs the start it is given, at once or once the user has answered for the work it would drop
    // (the shell asks about unsaved node locks); a start still refused then does nothing.
    property var beforeStarting: function (start) { start() }

    // ---- inputs: the project state, bound by the shell under the same names ----
    property string gameVariant: "holdem"
    property string boardText: ""
    property string oopRangeText: ""
    property string ipRangeText: ""
    property string betSizesText: ""
    property int maxIterations: 2000
    property real targetExploitability: 0.10
    property real startingPot: 100
    property real effectiveStack: 100
    property string utilityModel: "cash"
    property real oopStack: 100
    property real ipStack: 100
    property string icmPayoutsText: ""
    property string icmOtherStacksText: ""
    property int threadCount: root.controller && root.controller.systemThreadCount
                              ? root.controller.systemThreadCount : 1
    property string startingStreet: "flop"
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

    // ---- the controller as the page reads it; every read is guarded ----
    readonly property bool _hasController: !!root.controller
    readonly property bool _running: root._hasController && root.controller.running === true
    readonly property string _statusText: root._hasController && root.controller.statusText !== undefined
                                          && root.controller.statusText !== null
                                          ? String(root.controller.statusText) : ""
    readonly property int _resultIterations: root._hasController ? (Number(root.controller.resultIterations) || 0) : 0
    // The controller words "Starting..." and its wait for the previous solve in the interface language.
    readonly property string _translatedStarting: qsTranslate("AppController", "Starting...")
    readonly property string _translatedStopping: qsTranslate("AppController", "Stopping the previous solve…")

    // ---- the spot on show ----
    // The configuration map of the re-solve the page shows (the results' own spot, solved again
    // with the node locks), or null while the page shows the set-up. The shell sets it.
    property var reSolvedConfig: null
    // What the configuration card shows: the re-solved spot, or the set-up itself.
    readonly property var shownSpot: root.reSolvedConfig ? SolveMap.stateFromSolveConfigMap(root.reSolvedConfig) : root
    // The stack the shown spot is solved with: a re-solve's own, or the one the set-up's request carries.
    readonly property real shownStack: root.reSolvedConfig ? root.shownSpot.effectiveStack : SolveMap.solvedStack(root)
    readonly property real shownTargetAmount: SolveMap.targetExploitabilityAmount(root.shownSpot.startingPot,
                                                                                  root.shownSpot.targetExploitability)
    // The set-up has changed since the results were solved: the re-solve does not include it.
    readonly property bool setupDiffersFromReSolve: !!root.reSolvedConfig
        && SolveMap.solveMapDifferences(root.reSolvedConfig,
                                        SolveMap.buildSolveConfigMap(SolveMap.stateRecord(root))).length > 0

    // ---- progress, derived from the controller ----
    readonly property string _phase: Status.solvePhase(root._running, root._statusText, root._translatedStarting,
                                                       root._translatedStopping)
    readonly property bool isStarting: root._phase === "starting"
    // A start the controller took waits for the previous solve to stop.
    readonly property bool isStopping: root._phase === "stopping"
    readonly property bool isInitializing: root._phase === "initializing"
    readonly property bool isFinalizing: root._phase === "finalizing"
    property int _lastIterFromStatusText: 0
    readonly property int currentIteration: Logic.shownIteration({
        hasController: root._hasController, running: root._running, statusText: root._statusText,
        starting: root.isStarting || root.isStopping, finalizing: root.isFinalizing, lastIteration: root._lastIterFromStatusText,
        progress: root._hasController ? root.controller.progress : 0, maxIterations: root.maxIterations,
        resultIterations: root._resultIterations
    })
    readonly property int progressWheelTotalIterations: Status.progressWheelTotalIterations(root.maxIterations,
                                                                                            root.targetExploitability)
    readonly property bool runComplete: root._hasController && !root._running && root._resultIterations > 0
    readonly property real progressWheelValue: Logic.ringValue(root._hasController, root._running, root.runComplete,
                                                               root.currentIteration, root.progressWheelTotalIterations)
    // Last figure measured in this run, in chips; the finalizing texts carry none.
    property real _lastExplFromStatusText: NaN
    // In chips, during the run as after it; NaN while nothing is measured.
    readonly property real currentExploitabilityValue: root.isFinalizing && Number.isFinite(root._lastExplFromStatusText)
                                                       ? root._lastExplFromStatusText
                                                       : Logic.exploitabilityValue(
                                                             root._hasController, root._running, root._statusText,
                                                             root._hasController ? root.controller.resultExploitability : 0)
    property int iterationWindowSize: 10
    readonly property int iterationWindowValue: Logic.iterationWindowValue(root.currentIteration,
                                                                           root.iterationWindowSize)

    // ---- clock read-outs, written by elapsedTimer ----
    property string elapsedTime: "00:00"
    property string estimatedRemaining: "--:--"
    property real iterationsPerSec: 0

    // ---- thread choice ----
    readonly property int maxThreadCount: Logic.maxThreads(root._hasController ? root.controller.systemThreadCount : 1)
    property var _threadChoiceModel: []
    // The entry the closed box shows.
    readonly property int _threadChoiceIndex: Logic.threadChoiceIndex(root._threadChoiceModel, root.threadCount,
                                                                      root.maxThreadCount)

    // ---- runs started from this page, newest first ----
    property ListModel runHistoryModel: ListModel {}
    property int _nextRunId: 1
    property int _activeRunId: -1

    readonly property var _enabledOptions: root._enabledOptionLines()

    // ---- texts of the read-outs ----
    // The solve behind the results on screen used up its iterations above its own target:
    // { exploitability, target } texts, or null. The controller still says "Done"; the page must
    // not. Judged by that solve's own figures, whatever the set-up reads now.
    readonly property var iterationLimitShortfall: root._hasController
        ? Status.iterationLimitShortfall(root._running, root._statusText,
                                         qsTranslate("AppController", "Loaded project (%1 strategy nodes, %2 combo nodes)"),
                                         root._resultIterations, root.controller.resultExploitability,
                                         root.controller.solvedConfig)
        : null

    readonly property string statusLine: {
        if (root.iterationLimitShortfall)
            return qsTr("Iteration limit reached: %1 of target %2").arg(root.iterationLimitShortfall.exploitability)
                                                                 .arg(root.iterationLimitShortfall.target)
        const kind = Logic.statusLineKind(root._hasController, root._running, root._statusText, root._phase,
                                          root.currentIteration)
        switch (kind) {
        case "ready": return qsTr("Ready to solve")
        case "done": return qsTr("Done")
        case "cancelled": return qsTr("Cancelled")
        case "starting": return qsTr("Starting solver…")
        case "stopping": return root._translatedStopping
        case "initializing": return qsTr("Initializing…")
        case "finalizing": return qsTr("Finalizing…")
        case "iteration":
            return qsTr("Iteration %1 | exploitability=%2").arg(root.currentIteration)
                .arg(Logic.exploitabilityForUi(root.currentIteration, root.currentExploitabilityValue))
        }
        return root._statusText
    }

    readonly property string badgeText: root.isFinalizing ? qsTr("Finalizing")
                                      : root._running ? qsTr("Running")
                                      : root.iterationLimitShortfall ? qsTr("Iteration limit") : qsTr("Ready")
    readonly property color badgeColor: root.isFinalizing || root.iterationLimitShortfall ? root._tok("warn", "#F0883E")
                                      : root._running ? root._tok("success", "#3FB950")
                                      : root._tok("textMuted", "#8B949E")

    readonly property string _barCaption: root._running
                                          ? qsTr("Window %1/%2").arg(root.iterationWindowValue).arg(root.iterationWindowSize)
                                          : root._hasController ? qsTr("Iterations: %1").arg(root._iterationsText(root._resultIterations))
                                          : "—"

    readonly property string _speedText: Logic.speedText(root.iterationsPerSec)
    readonly property string _exploitabilityText: Number.isFinite(root.currentExploitabilityValue)
                                                  ? Logic.chipsText(root.currentExploitabilityValue)
                                                  : root._running ? qsTr("Measuring...") : "—"

    // Counts whole seconds of the running solve; ticks only while the controller runs.
    readonly property Timer elapsedTimer: Timer {
        property int seconds: 0

        interval: 1000
        repeat: true
        running: root._running
        onTriggered: {
            seconds += 1
            const tick = Logic.clockTick(seconds, root.currentIteration, root.maxIterations)
            root.elapsedTime = tick.elapsed
            if (tick.speed !== null) {
                root.iterationsPerSec = tick.speed
                root.estimatedRemaining = tick.remaining
            }
        }
        // A new run starts its read-outs afresh, so a run that ends before its first tick never
        // shows the previous run's time and speed as its own.
        onRunningChanged: {
            if (running) {
                root.elapsedTime = "00:00"
                root.iterationsPerSec = 0
                root.estimatedRemaining = "--:--"
            } else {
                seconds = 0
                root.estimatedRemaining = "00:00"
            }
        }
    }

    signal goToResults()

    onMaxThreadCountChanged: root._rebuildThreadChoiceModel()
    Component.onCompleted: root._rebuildThreadChoiceModel()

    // ---- talking to the controller ----

    function startSolve() {
        if (!root.canSolve || !root._hasController || root._running)
            return
        root.beforeStarting(root._startSolveNow)
    }

    function _startSolveNow() {
        if (!root.canSolve || !root._hasController || root._running)
            return
        const state = {}
        for (const key of SolveMap.projectStateKeys)
            state[key] = root[key]
        const map = SolveMap.buildSolveConfigMap(state)
        const runId = root._recordRun(root._runSummary())
        root.controller.startSolveWithConfig(map)
        // The controller answers at once: a refusal leaves it stopped (a start that waits for the
        // previous solve to stop is taken). A refused run never started, and it must not have
        // pushed an older run out of the list either.
        const refused = !root.controller.running
        if (refused && root._activeRunId === runId) {
            Logic.dropRun(root.runHistoryModel, runId)
            root._activeRunId = -1
        }
        Logic.trimRuns(root.runHistoryModel)
    }

    function cancelSolve() {
        if (!root._hasController || !root._running)
            return
        if (root._activeRunId >= 0)
            root._setRunStatus(root._activeRunId, "Cancelled")
        root.controller.cancelSolve()
    }

    function targetExploitabilityAmount() {
        return SolveMap.targetExploitabilityAmount(root.startingPot, root.targetExploitability)
    }

    Connections {
        target: root._hasController ? root.controller : null
        ignoreUnknownSignals: true

        function onStatusTextChanged() {
            const it = Status.parseIterationFromStatusText(root._statusText)
            if (Number.isFinite(it) && it > 0)
                root._lastIterFromStatusText = Math.floor(it)
            const measured = Status.exploitabilityFromStatusText(root._statusText)
            if (Number.isFinite(measured))
                root._lastExplFromStatusText = measured
        }

        function onRunningChanged() {
            if (root._running)
                return
            root._lastIterFromStatusText = 0
            root._lastExplFromStatusText = NaN
            if (root._activeRunId >= 0)
                Logic.closeRun(root.runHistoryModel, root._activeRunId, Logic.endStatus(root._statusText))
            root._activeRunId = -1
        }
    }

    // ---- thread choice ----

    function _rebuildThreadChoiceModel() {
        root._threadChoiceModel = Logic.threadChoices(root.maxThreadCount)
        const clamped = Logic.clampedThreadCount(root.threadCount, root.maxThreadCount)
        if (clamped !== root.threadCount)
            root.threadCount = clamped
    }

    function formatThreadLabel(v) {
        const parts = Logic.threadLabelParts(v, root.maxThreadCount)
        if (parts === null)
            return String(v)
        if (parts.max)
            return parts.count === 1 ? qsTr("Max, 1 thread") : qsTr("Max, %n threads", "", parts.count)
        return parts.count === 1 ? qsTr("1 thread") : qsTr("%n threads", "", parts.count)
    }

    function _pickThreadChoice(entry) {
        root.threadCount = Logic.threadCountForChoice(entry, root.maxThreadCount)
    }

    // ---- configuration summary ----

    function _enabledOptionLines() {
        const spot = root.shownSpot
        return Logic.enabledLines([
            [spot.oopFlopDontDonk, qsTr("OOP: don't donk on flop")],
            [spot.oopTurnDontDonk, qsTr("OOP: don't donk on turn")],
            [spot.oopRiverDontDonk, qsTr("OOP: don't donk on river")],
            [spot.oopFlopAddAllIn, qsTr("OOP: add all-in on flop")],
            [spot.oopTurnAddAllIn, qsTr("OOP: add all-in on turn")],
            [spot.oopRiverAddAllIn, qsTr("OOP: add all-in on river")],
            [spot.ipFlopAddAllIn, qsTr("IP: add all-in on flop")],
            [spot.ipTurnAddAllIn, qsTr("IP: add all-in on turn")],
            [spot.ipRiverAddAllIn, qsTr("IP: add all-in on river")],
            [spot.oopAddAllInIfJamLtEnabled,
             qsTr("OOP: add all-in if jam < %1% pot").arg(Logic.numberText(spot.oopAddAllInIfJamLtPct))],
            [spot.ipAddAllInIfJamLtEnabled,
             qsTr("IP: add all-in if jam < %1% pot").arg(Logic.numberText(spot.ipAddAllInIfJamLtPct))]
        ])
    }

    function _iterationsText(n) {
        return Number(n).toLocaleString(Qt.locale(), "f", 0)
    }

    function _runSummary() {
        return qsTr("Iterations %1 • Target %2% (≈ %3) • Threads %4")
            .arg(root._iterationsText(root.maxIterations))
            .arg(Logic.numberText(root.targetExploitability))
            .arg(Status.figureText(root.targetExploitabilityAmount()))
            .arg(Logic.numberText(root.threadCount))
    }

    // ---- run list ----

    function _pad2(n) {
        return Logic.pad2(n)
    }

    function _timeStamp() {
        return Logic.timeStamp(new Date())
    }

    function _findRunIndexById(runId) {
        return Logic.findRunIndexById(root.runHistoryModel, runId)
    }

    // The list keeps the plain words; the pill shows them in the interface's language.
    function _runStatusLabel(status) {
        switch (status) {
        case "Running":
            return qsTr("Running")
        case "Completed":
            return qsTr("Completed")
        case "Cancelled":
            return qsTr("Cancelled")
        case "Failed":
            return qsTr("Failed")
        }
        return status
    }

    function _setRunStatus(runId, status) {
        Logic.setRunStatus(root.runHistoryModel, runId, status)
    }

    function _appendRun(summary) {
        const id = root._recordRun(summary)
        Logic.trimRuns(root.runHistoryModel)
        return id
    }

    // A new active run at the top, the list not yet trimmed.
    function _recordRun(summary) {
        const id = root._nextRunId
        root._nextRunId = id + 1
        root._activeRunId = id
        Logic.insertRun(root.runHistoryModel, id, root._timeStamp(), summary)
        return id
    }

    // A token of the theme, or the dark palette's value while no theme is set.
    function _tok(name, fallback) {
        return root.theme ? root.theme[name] : fallback
    }

    // ---- small pieces of the layout ----

    ScrollView {
        id: scroll

        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            id: pageColumn

            readonly property real rowWidth: Math.max(0, scroll.availableWidth - 48)
            readonly property real leftWidth: Math.floor((rowWidth - 20) * 0.4)
            readonly property real rightWidth: Math.floor(rowWidth - 20 - leftWidth)

            x: 24
            width: rowWidth
            spacing: 20

            Item { implicitHeight: 4 }

            SectionHeader {
                objectName: "header"
                Layout.fillWidth: true
                theme: root.theme
                title: qsTr("Solve")
                subtitle: qsTr("Run the CFR solver and monitor progress in real-time.")
                badge: root.badgeText
                badgeColor: root.badgeColor
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 20

                ColumnLayout {
                    Layout.minimumWidth: pageColumn.leftWidth
                    Layout.preferredWidth: pageColumn.leftWidth
                    Layout.maximumWidth: pageColumn.leftWidth
                    Layout.alignment: Qt.AlignTop
                    spacing: 20

                    ConfigurationCard {
                        Layout.fillWidth: true
                        page: root
                        theme: root.theme
                        type: root.type
                    }

                    ComputeCard {
                        Layout.fillWidth: true
                        page: root
                        theme: root.theme
                        type: root.type
                    }
                }

                ColumnLayout {
                    Layout.minimumWidth: pageColumn.rightWidth
                    Layout.preferredWidth: pageColumn.rightWidth
                    Layout.maximumWidth: pageColumn.rightWidth
                    Layout.alignment: Qt.AlignTop
                    spacing: 20

                    ProgressCard {
                        Layout.fillWidth: true
                        page: root
                        theme: root.theme
                        type: root.type
                    }

                    RecentRunsCard {
                        Layout.fillWidth: true
                        page: root
                        theme: root.theme
                        type: root.type
                    }
                }
            }

            Item { implicitHeight: 24 }
        }
    }
}
