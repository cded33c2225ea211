import QtQuick
import "../../../qml/components/solvemap.js" as SolveMap

// A test double of the application controller (`appController`). It carries the real one's
// members, answers every query with canned results of a small river spot in the real shapes
// (tests/desktop/controller_double_test.cpp keeps it so), records every call, and plays a solve
// with the real controller's signals in the real order, synchronously and under the test's control.
//
//   const fake = createTemporaryObject(fakeComponent, parent)
//   testHarness.inject("appController", fake)
//   fake.startSolveWithConfig(map); fake.playSolve(50)      // or emitProgress(...) step by step
//   fake.callsTo("requestSolveMemoryEstimate").length
//   fake.answers.nodeMeta = function (i) { return {...} }   // a canned answer of the test's own
QtObject {
    id: fake

    // ---- members of the real controller ---------------------------------------------------------
    readonly property string appDir: "/opt/varnholt"
    readonly property bool useTbb: false
    property int systemThreadCount: 8
    property bool developerMode: false
    property string systemMemoryText: "32.0 GB"
    property double systemMemoryBytes: 32 * 1073741824
    property double systemAvailableMemoryBytes: 16 * 1073741824
    readonly property string systemAvailableMemoryText: _gbText(systemAvailableMemoryBytes)
    readonly property double effectiveAvailableMemoryBytes: {
        const sum = systemAvailableMemoryBytes + resultsReclaimableMemoryBytes
        return systemMemoryBytes > 0 ? Math.min(sum, systemMemoryBytes) : sum
    }
    readonly property string effectiveAvailableMemoryText: _gbText(effectiveAvailableMemoryBytes)
    property double solveRequiredMemoryBytes: 0
    property string solveRequiredMemoryText: "\u2014"
    // {text, args} as the real one gives it: a source text the interface translates, and the pieces
    // of the input in it; empty while the estimate is made.
    property var solveRequiredMemoryProblem: ({})
    property bool running: false
    // Set by a test: the store refused the last practice change or the last solve's record.
    property bool practiceNotRecorded: false
    property bool solveNotRecorded: false
    // ... because another window kept the settings file busy past the wait.
    property bool practiceNotRecordedBusy: false
    property bool solveNotRecordedBusy: false
    // ... because the settings file the record counts on from cannot be read.
    property bool practiceNotRecordedUnreadable: false
    property bool solveNotRecordedUnreadable: false
    // The store did not take the last clear of the practice statistics (...Busy: another window
    // kept it busy).
    property bool practiceNotCleared: false
    property bool practiceNotClearedBusy: false
    onPracticeNotRecordedChanged: fake.recordsStoredChanged()
    onPracticeNotClearedChanged: fake.recordsStoredChanged()
    onSolveNotRecordedChanged: fake.recordsStoredChanged()
    property double progress: 0
    property string statusText: "Ready"
    property string resultsSummary: ""
    property double resultStartingPot: 0
    property int resultIterations: 0
    property double resultExploitability: 0
    property double resultEvOop: 0
    property double resultEvIp: 0
    property var rootActions: []
    // The map the stored results were solved with (the real one keeps it with the results).
    property var solvedConfig: ({})
    property string openedProjectName: ""
    // Node indices an opened project holds; null: every node (a live solve).
    property var storedNodes: null
    readonly property int storedNodeCount: fake.openedProjectName === "" || !fake.storedNodes ? 0 : fake.storedNodes.length
    property double resultsReclaimableMemoryBytes: 0

    signal resultsChanged()
    signal handDistributions169Ready(int nodeIndex)
    signal solveStatsChanged()
    signal playVsSolutionStatsChanged()
    signal recordsStoredChanged()
    signal systemMemoryChanged()
    signal solveRequiredMemoryChanged()

    // ---- test controls ------------------------------------------------------------------------
    // Every call as {name, args}, oldest first.
    property var calls: []
    // A value or a function of the call's arguments per method name; replaces the canned answer.
    property var answers: ({})
    // Memory estimates answer on the next turn of the event loop with this figure (0 = failed);
    // with answerEstimates false they never answer.
    property double estimateAnswerBytes: 2 * 1073741824
    property bool answerEstimates: true
    // Counts requests and clears: an answer to an earlier one is dropped, as the controller does.
    property int _estimateGeneration: 0
    // The last map a solve was started with (saved with a project by the real controller).
    property var lastUiCfg: ({})
    // Text files by URL text, for readTextFile; resources by path, for readTextResource.
    property var textFiles: ({})
    property var textResources: ({})
    // checkSizingText's answers by text, as reasons the interface translates; every other text
    // passes. The real controller asks the engine's grammar, which the double does not imitate.
    property var sizingErrors: ({ "abc": { text: "\"%1\" is not a size", args: ["abc"] } })
    // The project loadProject returns, and whether it comes with results.
    property var projectToLoad: ({ boardText: "Ks9h4c7d2s" })
    property bool projectHasResults: false

    readonly property var cannedNodes: [
        { meta: _meta("decision", "OOP", 100, 0, 0, true),
          actions: [_action("Check", "check", 0.37, 1), _action("Bet 100%", "bet 100%", 0.63, 2)] },
        { meta: _meta("decision", "IP", 100, 0, 0, true),
          actions: [_action("Check", "check", 0.55, 3), _action("Bet 100%", "bet 100%", 0.45, 4)] },
        { meta: _meta("decision", "IP", 200, 100, 0, true),
          actions: [_action("Fold", "fold", 0.3, 5), _action("Call", "call", 0.7, 6)] },
        { meta: _meta("terminal", "", 100, 0, 0, false), actions: [] },
        { meta: _meta("decision", "OOP", 200, 0, 100, true),
          actions: [_action("Fold", "fold", 0.5, 7), _action("Call", "call", 0.5, 8)] },
        { meta: _meta("terminal", "", 200, 100, 0, false), actions: [] },
        { meta: _meta("terminal", "", 300, 100, 100, false), actions: [] },
        { meta: _meta("terminal", "", 200, 0, 100, false), actions: [] },
        { meta: _meta("terminal", "", 300, 100, 100, false), actions: [] }
    ]

    // Node index -> hand -> lock. Like the controller's, the table announces no change: a view that
    // shows locks must ask again after each edit. So it is changed in place, never assigned.
    readonly property var _lockTable: ({ nodes: {} })
    // Moves with each lock edit that changes what a save writes, as the controller's does.
    property int nodeLocksRevision: 0
    // What a save would write of the locks, as text: equal for equal tables, empty for none.
    readonly property string nodeLocksDigest: {
        const _revision = fake.nodeLocksRevision
        const table = fake._lockTable.nodes
        const nodes = Object.keys(table).filter(n => Object.keys(table[n]).length > 0).sort((a, b) => a - b)
        return nodes.length === 0 ? "" : JSON.stringify(nodes.map(n => [n, Object.keys(table[n]).sort().map(
                                                                           h => [h, table[n][h].actionProbs])]))
    }
    property var _practice: []
    property bool _solved: false
    property var _distributionsDone: ({})

    // ---- recording ------------------------------------------------------------------------------
    function callsTo(name) {
        return fake.calls.filter(function (c) { return c.name === name }).map(function (c) { return c.args })
    }

    // The log is changed in place, never reassigned: a page binding that calls a query would
    // otherwise read and write `calls` in one evaluation, a binding loop.
    function clearCalls() {
        fake.calls.length = 0
    }

    function _record(name, args) {
        fake.calls.push({ name: name, args: Array.prototype.slice.call(args) })
        const answer = fake.answers[name]
        if (answer === undefined)
            return undefined
        return { value: typeof answer === "function" ? answer.apply(null, args) : answer }
    }

    // ---- solve ----------------------------------------------------------------------------------
    function startSolve() {
        _record("startSolve", arguments)
        fake.startSolveWithConfig({})
    }

    // The real controller's checks in its order; a refusal only sets the status text.
    function startSolveWithConfig(cfg) {
        _record("startSolveWithConfig", arguments)
        if (fake.running)
            return
        const map = cfg || {}
        fake.statusText = "Starting..."
        fake.lastUiCfg = map
        const variant = map.variant === undefined ? "holdem" : map.variant
        const ranks = String(variant).trim().toLowerCase() === "shortdeck" ? "AKQJT9876" : "AKQJT98765432"
        const boardLength = SolveMap.normalizeBoardText(map.board, ranks).length
        if (boardLength !== 6 && boardLength !== 8 && boardLength !== 10) {
            fake.statusText = "Not ready: enter a valid board first"
            return
        }
        if (!SolveMap.hasAnyHand(map.oop_range, ranks) || !SolveMap.hasAnyHand(map.ip_range, ranks)) {
            fake.statusText = "Not ready: select at least one hand in both ranges"
            return
        }
        const sizing = ["oop_flop_bet_sizes", "oop_flop_raise_sizes", "oop_turn_bet_sizes", "oop_turn_raise_sizes",
                        "oop_river_bet_sizes", "oop_river_raise_sizes", "ip_flop_bet_sizes", "ip_flop_raise_sizes",
                        "ip_turn_bet_sizes", "ip_turn_raise_sizes", "ip_river_bet_sizes", "ip_river_raise_sizes"]
        for (let i = 0; i < sizing.length; ++i) {
            if (String(map[sizing[i]] === undefined ? "" : map[sizing[i]]).trim() === "") {
                fake.statusText = "Not ready: fill out both OOP and IP sizing"
                return
            }
        }
        // Weighed before anything is cleared, with what clearing would free: a refusal keeps the results.
        if (fake.solveRequiredMemoryBytes > 0 && fake.systemAvailableMemoryBytes > 0
                && fake.effectiveAvailableMemoryBytes <= fake.solveRequiredMemoryBytes) {
            fake.statusText = "Not enough RAM to solve (after clearing previous results)"
            return
        }
        fake._emptyResults()
        // Only a re-solve keeps the locks of the results it replaces.
        if (map.apply_node_locks !== true)
            fake._replaceLocks({})
        fake.resultsChanged()
        fake.systemMemoryChanged()
        fake.running = true
    }

    function reSolveWithNodeLocks() {
        _record("reSolveWithNodeLocks", arguments)
        const cfg = Object.assign({}, Object.keys(fake.solvedConfig).length > 0 ? fake.solvedConfig : fake.lastUiCfg)
        cfg.apply_node_locks = true
        fake.startSolveWithConfig(cfg)
    }

    function cancelSolve() {
        _record("cancelSolve", arguments)
        fake.statusText = "Cancelling..."
    }

    function clearResults() {
        _record("clearResults", arguments)
        fake._emptyResults()
        fake._replaceLocks({})
        fake.lastUiCfg = {}
        fake.progress = 0
        fake.statusText = "Ready"
        fake.running = false
        fake.resultsChanged()
        fake.systemMemoryChanged()
    }

    function requestSolveMemoryEstimate(cfg) {
        _record("requestSolveMemoryEstimate", arguments)
        const generation = ++fake._estimateGeneration
        if (!fake.answerEstimates)
            return
        const bytes = fake.estimateAnswerBytes
        // A test may end, and its double go, before the answer comes.
        Qt.callLater(function () {
            if (fake && generation === fake._estimateGeneration)
                fake.answerEstimate(bytes)
        })
    }

    function clearSolveMemoryEstimate() {
        _record("clearSolveMemoryEstimate", arguments)
        ++fake._estimateGeneration
        if (fake.solveRequiredMemoryBytes === 0 && fake.solveRequiredMemoryText === ""
                && Object.keys(fake.solveRequiredMemoryProblem).length === 0)
            return
        fake.solveRequiredMemoryBytes = 0
        fake.solveRequiredMemoryText = ""
        fake.solveRequiredMemoryProblem = {}
        fake.solveRequiredMemoryChanged()
    }

    // The controller's answer to the newest estimate: 0 bytes is a failed estimate ("—"), with
    // the reason it failed: an engine message as text, or a {text, args} reason.
    function answerEstimate(bytes, problem) {
        const text = bytes > 0 ? fake._gbText(bytes) : "\u2014"
        const given = problem === undefined ? "Unknown error" : problem
        const why = bytes > 0 ? {} : typeof given === "object" ? { text: String(given.text), args: (given.args || []).slice() }
                                                               : { text: String(given), args: [] }
        if (bytes === fake.solveRequiredMemoryBytes && text === fake.solveRequiredMemoryText
                && JSON.stringify(why) === JSON.stringify(fake.solveRequiredMemoryProblem))
            return
        fake.solveRequiredMemoryBytes = bytes
        fake.solveRequiredMemoryText = text
        fake.solveRequiredMemoryProblem = why
        fake.solveRequiredMemoryChanged()
    }

    // One progress record of the running solve, as the solve thread reports it.
    function emitProgress(fraction, text) {
        fake.progress = fraction
        fake.statusText = text
    }

    // A whole solve of `iterations` iterations: the three "Init:" records, one line per
    // iteration, the two "Finalizing:" records and "Done" with the canned results.
    function playSolve(iterations) {
        const n = Math.max(1, Number(iterations) || 1)
        const limit = Math.max(1, Number(fake.lastUiCfg.max_iterations) || n)
        fake.emitProgress(0, "Init: building game object...")
        fake.emitProgress(0, "Init: building game tree structures...")
        fake.emitProgress(0, "Init: starting solver...")
        for (let i = 1; i <= n; ++i)
            fake.emitProgress(Math.min(0.999, i / limit), "Iter " + i + " | exploitability\u2248" + (10 / i).toFixed(4))
        const held = Math.min(0.999, n / limit)
        fake.emitProgress(held, "Finalizing: computing results...")
        fake.emitProgress(held, "Finalizing: building result snapshot...")
        fake.finishSolve(n)
    }

    // The last record of a finished solve: "Done", the results, then `running` false.
    function finishSolve(iterations) {
        fake.progress = 1.0
        fake.statusText = "Done"
        fake.solveStatsChanged()
        fake._publishCannedResults(Math.max(1, Number(iterations) || 1))
        fake.systemMemoryChanged()
        fake.resultsChanged()
        fake.running = false
    }

    function finishCancelled() {
        fake._endWithoutResults(0, "Cancelled")
    }

    function finishError(message) {
        fake._endWithoutResults(fake.progress, "Error: " + message)
    }

    // Results as a finished solve or a loaded project leaves them, without a solve.
    function loadCannedResults(iterations) {
        fake._publishCannedResults(Math.max(1, Number(iterations) || 200))
        fake.systemMemoryChanged()
        fake.resultsChanged()
    }

    function _endWithoutResults(fraction, text) {
        fake.progress = fraction
        fake.statusText = text
        fake._emptyResults()
        fake.resultsChanged()
        fake.running = false
    }

    function _emptyResults() {
        fake._solved = false
        fake.openedProjectName = ""
        fake.storedNodes = null
        fake._distributionsDone = {}
        fake.rootActions = []
        fake.solvedConfig = {}
        fake.resultsSummary = ""
        fake.resultStartingPot = 0
        fake.resultIterations = 0
        fake.resultExploitability = 0
        fake.resultEvOop = 0
        fake.resultEvIp = 0
        fake.resultsReclaimableMemoryBytes = 0
    }

    function _publishCannedResults(iterations) {
        fake._solved = true
        fake.solvedConfig = Object.assign({}, fake.lastUiCfg)
        fake.resultsSummary = "Board Ks9h4c7d2s | iters " + iterations + " | expl\u22480.0120 | EV(oop)=64.306 EV(ip)=35.694"
        fake.resultStartingPot = 100
        fake.resultIterations = iterations
        fake.resultExploitability = 0.012
        fake.resultEvOop = 64.306
        fake.resultEvIp = 35.694
        fake.resultsReclaimableMemoryBytes = fake.solveRequiredMemoryBytes
        fake.rootActions = fake.cannedNodes[0].actions.map(function (a) {
            return { name: a.name, actionType: a.actionType, frequency: a.frequency }
        })
    }

    // ---- node queries ----------------------------------------------------------------------------
    function treeNodeCount() {
        const a = _record("treeNodeCount", arguments)
        return a ? a.value : (fake._solved ? fake.cannedNodes.length : 0)
    }

    function nodeIsStored(nodeIndex) {
        const a = _record("nodeIsStored", arguments)
        if (a)
            return a.value
        if (!fake._solved || nodeIndex < 0 || nodeIndex >= fake.cannedNodes.length)
            return false
        return !fake.storedNodes || fake.storedNodes.indexOf(nodeIndex) >= 0
    }

    function _node(i) {
        return fake._solved && i >= 0 && i < fake.cannedNodes.length ? fake.cannedNodes[i] : null
    }

    // An opened project answers the hands only at the nodes its file holds (the root's seat lists
    // among them); a live solve everywhere.
    function _held(i) {
        return !fake.storedNodes || fake.storedNodes.indexOf(i) >= 0
    }

    function _decision(i) {
        const node = _node(i)
        return node && node.actions.length > 0 ? node : null
    }

    function nodeMeta(nodeIndex) {
        const a = _record("nodeMeta", arguments)
        if (a)
            return a.value
        const node = _node(nodeIndex)
        return node ? Object.assign({}, node.meta) : {}
    }

    function nodeActions(nodeIndex) {
        const a = _record("nodeActions", arguments)
        if (a)
            return a.value
        const node = _node(nodeIndex)
        return node ? node.actions.map(function (x) { return Object.assign({}, x) }) : []
    }

    function nodeActionStats(nodeIndex) {
        const a = _record("nodeActionStats", arguments)
        if (a)
            return a.value
        const node = _decision(nodeIndex)
        if (!node)
            return []
        return node.actions.map(function (x, k) {
            return { name: x.name, actionType: x.actionType, frequency: x.frequency,
                     combos: 7 * x.frequency, equity: k === 0 ? 0.42 : 0.68, ev: k === 0 ? 12.5 : 48.25 }
        })
    }

    // OOP's range of the canned spot: the three KK combos and the four 65s combos.
    readonly property var _cannedCombos: [
        { c1: "Kc", c2: "Kd", hand: "KK", bucket: "set" }, { c1: "Kc", c2: "Kh", hand: "KK", bucket: "set" },
        { c1: "Kd", c2: "Kh", hand: "KK", bucket: "set" }, { c1: "5c", c2: "6c", hand: "65s", bucket: "missed OESD" },
        { c1: "5d", c2: "6d", hand: "65s", bucket: "missed OESD" }, { c1: "5h", c2: "6h", hand: "65s", bucket: "missed OESD" },
        { c1: "5s", c2: "6s", hand: "65s", bucket: "missed OESD" }
    ]

    function _probsFor(hand, count) {
        const probs = []
        for (let k = 0; k < count; ++k)
            probs.push(hand === "KK" ? (k === count - 1 ? 1 : 0) : 1 / count)
        return probs
    }

    function nodeHandStrategy(nodeIndex) {
        const a = _record("nodeHandStrategy", arguments)
        if (a)
            return a.value
        return fake._handStrategy(nodeIndex)
    }

    function _handStrategy(nodeIndex) {
        const node = _decision(nodeIndex)
        if (!node)
            return {}
        const n = node.actions.length
        const weights = {}, dominant = {}, probs = {}
        const hands = ["KK", "65s"]
        for (let h = 0; h < hands.length; ++h) {
            weights[hands[h]] = 1
            probs[hands[h]] = _probsFor(hands[h], n)
            dominant[hands[h]] = node.actions[hands[h] === "KK" ? n - 1 : 0].actionType
        }
        return { weights: weights, dominantActionTypes: dominant,
                 actionNames: node.actions.map(function (x) { return x.name }),
                 actionTypeList: node.actions.map(function (x) { return x.actionType }),
                 actionProbs: probs }
    }

    function nodeHandStrategyReach169(nodeIndex, bucketName) {
        const a = _record("nodeHandStrategyReach169", arguments)
        return a ? a.value : fake._handStrategy(nodeIndex)
    }

    function nodeHandCombos(nodeIndex) {
        const a = _record("nodeHandCombos", arguments)
        if (a)
            return a.value
        const node = _decision(nodeIndex)
        if (!node || !fake._held(nodeIndex))
            return []
        const n = node.actions.length
        return fake._cannedCombos.map(function (c) {
            const evs = []
            for (let k = 0; k < n; ++k)
                evs.push(c.hand === "KK" ? 100 + 50 * k : -1 * k)
            const probs = _probsFor(c.hand, n)
            let ev = 0
            for (let k = 0; k < n; ++k)
                ev += probs[k] * evs[k]
            return { c1: c.c1, c2: c.c2, weight: 1, actionProbs: probs, actionEvs: evs, ev: ev, buckets: [c.bucket] }
        })
    }

    function nodeSeatHandCombos(nodeIndex, player) {
        const a = _record("nodeSeatHandCombos", arguments)
        if (a)
            return a.value
        if (!fake._node(nodeIndex) || !fake._held(nodeIndex))
            return []
        if (String(player).toLowerCase() === "ip")
            return [["Qc", "Qd"], ["Qc", "Qh"], ["Qc", "Qs"], ["Qd", "Qh"], ["Qd", "Qs"], ["Qh", "Qs"]].map(function (p) {
                return { c1: p[0], c2: p[1], weight: 1 }
            })
        return fake._cannedCombos.map(function (c) { return { c1: c.c1, c2: c.c2, weight: 1 } })
    }

    function nodeHandBuckets(nodeIndex) {
        const a = _record("nodeHandBuckets", arguments)
        if (a)
            return a.value
        const node = _decision(nodeIndex)
        if (!node)
            return []
        const n = node.actions.length
        return [{ name: "set", displayName: "set", combos: 3, actionProbs: _probsFor("KK", n) },
                { name: "missed OESD", displayName: "missed OESD", combos: 4, actionProbs: _probsFor("65s", n) }]
    }

    // Like the real one: "pending" first, handDistributions169Ready on the next turn, then the result.
    function nodeHandDistributions169(nodeIndex) {
        const a = _record("nodeHandDistributions169", arguments)
        if (a)
            return a.value
        const base = { ok: false, pending: false, nodeIndex: nodeIndex, oopHands: [], ipHands: [], evOop: [], evIp: [],
                       equityOop: [], equityIp: [], error: "" }
        if (nodeIndex < 0) {
            base.error = "Invalid node index."
            return base
        }
        if (fake._distributionsDone[nodeIndex]) {
            if (!fake._node(nodeIndex)) {
                base.error = "Distributions unavailable (no live solve state)."
                return base
            }
            return { ok: true, pending: false, nodeIndex: nodeIndex, error: "",
                     oopHands: ["5c6c", "5d6d", "5h6h", "5s6s", "KcKd", "KcKh", "KdKh"],
                     ipHands: ["QcQd", "QcQh", "QcQs", "QdQh", "QdQs", "QhQs"],
                     evOop: [-0.78, -0.78, -0.78, -0.78, 151.08, 151.08, 151.08],
                     evIp: [35.69, 35.69, 35.69, 35.69, 35.69, 35.69],
                     equityOop: [0, 0, 0, 0, 1, 1, 1],
                     equityIp: [0.55, 0.55, 0.55, 0.55, 0.55, 0.55] }
        }
        base.pending = true
        base.error = "Computing\u2026"
        Qt.callLater(function () {
            if (!fake)
                return
            const done = fake._distributionsDone
            done[nodeIndex] = true
            fake._distributionsDone = done
            fake.handDistributions169Ready(nodeIndex)
        })
        return base
    }

    function nodePocketActionEvs(nodeIndex, player, c1, c2) {
        const a = _record("nodePocketActionEvs", arguments)
        if (a)
            return a.value
        const node = _decision(nodeIndex)
        return node ? node.actions.map(function (x, k) { return 100 + 50 * k }) : []
    }

    function nodeEv(nodeIndex, player) {
        const a = _record("nodeEv", arguments)
        if (a)
            return a.value
        if (!fake._node(nodeIndex))
            return 0
        return String(player).toLowerCase() === "ip" ? 35.694 : 64.306
    }

    // ---- node locks -----------------------------------------------------------------------------
    function setNodeLock(nodeIndex, handLabel169, actionIndex, actionProb) {
        _record("setNodeLock", arguments)
        const node = _decision(nodeIndex)
        const n = node ? node.actions.length : 0
        if (n === 0 || actionIndex < 0 || actionIndex >= n || !fake._lockable(nodeIndex))
            return
        const probs = []
        for (let k = 0; k < n; ++k)
            probs.push(k === actionIndex ? actionProb : (1 - actionProb) / Math.max(1, n - 1))
        fake._setLock(nodeIndex, handLabel169, { hand: handLabel169, actionIndex: actionIndex, actionProb: actionProb,
                                                 actionProbs: probs })
    }

    function _replaceLocks(nodes) {
        const had = Object.keys(fake._lockTable.nodes).length > 0
        fake._lockTable.nodes = nodes
        if (had || Object.keys(nodes).length > 0)
            ++fake.nodeLocksRevision
    }

    // A decision node whose hands the results answer, or one locked already.
    function nodeLockable(nodeIndex) {
        const a = _record("nodeLockable", arguments)
        return a ? a.value : fake._lockable(nodeIndex)
    }

    function _lockable(nodeIndex) {
        const locks = fake._lockTable.nodes[nodeIndex]
        return !!fake._decision(nodeIndex) && ((locks && Object.keys(locks).length > 0) || fake._held(nodeIndex))
    }

    function setNodeLockProbs(nodeIndex, handLabel169, actionProbs) {
        _record("setNodeLockProbs", arguments)
        if (!fake._lockable(nodeIndex))
            return
        const probs = Array.prototype.slice.call(actionProbs || []).map(Number)
        fake._setLock(nodeIndex, handLabel169, { hand: handLabel169, actionIndex: -1, actionProb: 1, actionProbs: probs })
    }

    function _setLock(nodeIndex, hand, lock) {
        const table = fake._lockTable.nodes
        const locks = table[nodeIndex] || {}
        const before = locks[hand]
        locks[hand] = lock
        table[nodeIndex] = locks
        if (!before || JSON.stringify(before.actionProbs) !== JSON.stringify(lock.actionProbs))
            ++fake.nodeLocksRevision
    }

    function clearNodeLocks(nodeIndex) {
        _record("clearNodeLocks", arguments)
        const locks = fake._lockTable.nodes[nodeIndex]
        delete fake._lockTable.nodes[nodeIndex]
        if (locks && Object.keys(locks).length > 0)
            ++fake.nodeLocksRevision
    }

    function nodeLocks(nodeIndex) {
        const a = _record("nodeLocks", arguments)
        if (a)
            return a.value
        const locks = fake._lockTable.nodes[nodeIndex] || {}
        return Object.keys(locks).map(function (h) { return Object.assign({}, locks[h]) })
    }

    function showdownWinner(boardText, oopText, ipText) {
        const a = _record("showdownWinner", arguments)
        return a ? a.value : { winner: "OOP", oopStrength: 218103968, ipStrength: 75499680 }
    }

    // ---- files ----------------------------------------------------------------------------------
    function saveProject(fileUrl, projectState) {
        const a = _record("saveProject", arguments)
        return a ? a.value : true
    }

    // The cause of the last failed save; a test that makes saveProject fail answers this too.
    function lastProjectSaveError() {
        const a = _record("lastProjectSaveError", arguments)
        return a ? a.value : ""
    }

    // A successful load, as the real one: the record unchanged, results restored, status set.
    function loadProject(fileUrl) {
        const a = _record("loadProject", arguments)
        if (a)
            return a.value
        fake.running = false
        fake.progress = 0
        if (fake.projectHasResults) {
            fake._publishCannedResults(200)
            // Saving visits the root; the other nodes were never opened before the save.
            fake.openedProjectName = decodeURIComponent(String(fileUrl).split("/").pop())
            fake.storedNodes = [0]
            fake.statusText = "Loaded project (" + fake.cannedNodes.length + " strategy nodes, 0 combo nodes)"
        } else {
            fake._emptyResults()
            fake.statusText = "Loaded project (0 strategy nodes, 0 combo nodes)"
        }
        fake.resultsChanged()
        fake.systemMemoryChanged()
        return { ok: true, project: fake.projectToLoad, hasResults: fake.projectHasResults, error: "" }
    }

    // Not recorded: the shell calls it from a binding, which must not depend on `calls`.
    function checkSizingText(text, raises) {
        const known = fake.sizingErrors[String(text).trim()]
        return known === undefined ? ({}) : Object.assign({}, known)
    }

    function readTextFile(fileUrl) {
        const a = _record("readTextFile", arguments)
        if (a)
            return a.value
        const key = String(fileUrl)
        if (fake.textFiles[key] === undefined)
            return { ok: false, text: "", error: "File does not exist.", reason: { text: "File does not exist.", args: [] } }
        return { ok: true, text: String(fake.textFiles[key]), error: "" }
    }

    function saveTextFile(fileUrl, text) {
        const a = _record("saveTextFile", arguments)
        if (a)
            return a.value
        const files = fake.textFiles
        files[String(fileUrl)] = String(text)
        fake.textFiles = files
        return { ok: true, error: "" }
    }

    function readTextResource(path) {
        const a = _record("readTextResource", arguments)
        if (a)
            return a.value
        const text = fake.textResources[String(path).trim()]
        return text === undefined ? "" : String(text)
    }

    function openLicensesFolder() {
        _record("openLicensesFolder", arguments)
    }

    function openThirdPartyNotices() {
        _record("openThirdPartyNotices", arguments)
    }

    // ---- statistics -----------------------------------------------------------------------------
    function _isoDay(d) {
        return d.getFullYear() + "-" + String(d.getMonth() + 1).padStart(2, "0") + "-" + String(d.getDate()).padStart(2, "0")
    }

    // Whole weeks ending on the Sunday of the current week, no solves recorded.
    function _grid(days) {
        const today = new Date()
        const last = new Date(today.getFullYear(), today.getMonth(), today.getDate())
        while (last.getDay() !== 0)
            last.setDate(last.getDate() + 1)
        const cells = []
        for (let k = days - 1; k >= 0; --k) {
            const d = new Date(last.getFullYear(), last.getMonth(), last.getDate() - k)
            cells.push({ isPadding: false, date: fake._isoDay(d), isFuture: d > today, solves: 0, avgIterations: 0,
                         avgExploitability: 0, runtimeMsSum: 0, avgRuntimeSec: 0 })
        }
        return cells
    }

    function solveActivityGridLastYear() {
        const a = _record("solveActivityGridLastYear", arguments)
        return a ? a.value : fake._grid(364)
    }

    function solveActivityGridLastSixMonths() {
        const a = _record("solveActivityGridLastSixMonths", arguments)
        return a ? a.value : fake._grid(182)
    }

    function solvesToday() {
        const a = _record("solvesToday", arguments)
        return a ? a.value : 0
    }

    function firstSolveDateIso() {
        const a = _record("firstSolveDateIso", arguments)
        return a ? a.value : fake._isoDay(new Date())
    }

    function solveHistoryDaily() {
        const a = _record("solveHistoryDaily", arguments)
        return a ? a.value : [{ date: fake._isoDay(new Date()), solves: 1, runtimeMsSum: 1200 }]
    }

    function recordPlayVsSolutionHand(isMistake, evLoss) {
        _record("recordPlayVsSolutionHand", arguments)
        fake._addPracticeHand(isMistake, evLoss, 0, 0)
    }

    function recordPlayVsSolutionHandDetailed(isMistake, evLoss, actualEv, optimalEv) {
        _record("recordPlayVsSolutionHandDetailed", arguments)
        fake._addPracticeHand(isMistake, evLoss, actualEv, optimalEv)
    }

    function _addPracticeHand(isMistake, evLoss, actualEv, optimalEv) {
        const list = fake._practice
        list.push({ ts: new Date().toISOString().slice(0, 19), isMistake: !!isMistake, evLoss: Number(evLoss),
                    actualEv: Number(actualEv), optimalEv: Number(optimalEv) })
        fake._practice = list
        fake.playVsSolutionStatsChanged()
    }

    function playVsSolutionEvHistory() {
        const a = _record("playVsSolutionEvHistory", arguments)
        return a ? a.value : fake._practice.map(function (h) { return Object.assign({}, h) })
    }

    function playVsSolutionStats() {
        const a = _record("playVsSolutionStats", arguments)
        if (a)
            return a.value
        const hands = fake._practice.length
        const mistakes = fake._practice.filter(function (h) { return h.isMistake }).length
        const loss = fake._practice.reduce(function (s, h) { return s + h.evLoss }, 0)
        const accuracy = hands > 0 ? 100 * (hands - mistakes) / hands : 0
        const avg = hands > 0 ? loss / hands : 0
        return { todayHands: hands, todayMistakes: mistakes, todayAccuracyPct: accuracy, todayAvgEvLoss: avg,
                 totalHands: hands, totalMistakes: mistakes, totalAccuracyPct: accuracy, totalAvgEvLoss: avg }
    }

    function clearPlayVsSolutionStats() {
        _record("clearPlayVsSolutionStats", arguments)
        fake._practice = []
        fake.playVsSolutionStatsChanged()
    }

    // The double's figures belong to no day: Home asking whether the day has turned changes nothing
    // (and is not recorded, so the calls a page makes on being shown stay as they were).
    function followToday() {
    }

    // ---- helpers ----------------------------------------------------------------------------------
    function _gbText(bytes) {
        if (!(bytes > 0))
            return "\u2014"
        const gb = bytes / 1073741824
        return (gb < 10 ? gb.toFixed(1) : gb.toFixed(0)) + " GB"
    }

    function _meta(type, player, pot, investedOop, investedIp, hasChildren) {
        return { nodeType: type, chanceDeal: "", player: player, pot: pot, effectiveStack: 1000,
                 investedOop: investedOop, investedIp: investedIp, hasChildren: hasChildren }
    }

    function _action(name, type, frequency, childIndex) {
        return { name: name, actionType: type, frequency: frequency, childIndex: childIndex }
    }
}
