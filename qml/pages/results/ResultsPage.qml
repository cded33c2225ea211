import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../components"
import "practice"
import "tree.js" as Tree
import "figures.js" as Figures
import "matrix.js" as Matrix
import "handdetails.js" as HandDetails
import "layout.js" as Sizes
import "../../components/random.js" as Random
import "suitmap.js" as SuitMap
import "nodelock.js" as NodeLock
import "distchart.js" as DistChart

// The results page: the solved tree walked node by node. This file holds the page's state and
// its named functions, which every panel and the tests reach here; the panels beside it only draw
// and report the user's gestures. Everything shown describes the spot the results were solved
// for (the controller's solved configuration), not the set-up page's current inputs.
Item {
    id: root

    // ---- inputs bound by the shell -------------------------------------------------------------
    property var theme
    property var type
    property var controller
    property string gameVariant: "holdem"
    property string utilityModel: "cash"
    property string boardText: ""
    property real rakePercent: 0.0
    property int rakeCap: 0

    // ---- the solved spot -------------------------------------------------------------------------
    // The configuration the results were solved with; empty without results. The page inputs above
    // stand in only while it is empty (a controller that does not keep one).
    readonly property var solvedConfig: root.controller && root.controller.solvedConfig !== undefined
                                        && root.controller.solvedConfig !== null ? root.controller.solvedConfig : ({})
    readonly property bool _hasSolvedConfig: Object.keys(root.solvedConfig).length > 0
    readonly property string resultBoardText: root._solved("board", root.boardText)
    readonly property string resultGameVariant: root._solved("variant", root.gameVariant)
    readonly property string resultUtilityModel: root._solved("utility_model", root.utilityModel)
    readonly property real resultRakePercent: Number(root._solved("rake_percent", root.rakePercent))
    readonly property real resultRakeCap: Number(root._solved("rake_cap", root.rakeCap))
    // A tournament's EVs are changes in prize equity in the payouts' unit, with no chips in them.
    readonly property bool resultIsTournament: Figures.isTournament(root.resultUtilityModel)

    // ---- frame -----------------------------------------------------------------------------------
    readonly property bool isShortDeck: root.resultGameVariant.toLowerCase() === "shortdeck"
    readonly property var variantRanks: root.isShortDeck ? ["A", "K", "Q", "J", "T", "9", "8", "7", "6"]
                                                         : ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]
    readonly property real _uiBaselineWidth: Sizes.baselineWidth
    readonly property real uiScale: Sizes.uiScale(root.width)
    // Solution mode ("Range view") or practice mode ("Play vs solution").
    property bool playMode: false
    // The board of the node selected in the Game Tree; written only by the tree.
    property string treeBoardText: ""

    // ---- game tree -------------------------------------------------------------------------------
    property alias treeLevels: treeLevelsModel
    property int currentNodeIndex: 0
    property string selectedPlayer: "OOP"
    readonly property var currentMeta: root._metaForNode(root.currentNodeIndex)

    // ---- results opened from a file ----------------------------------------------------------------
    // An opened project holds the figures of the nodes studied before it was saved; at any other
    // decision node the page says so and offers a re-solve instead of empty panels.
    readonly property bool openedFromFile: !!root.controller && String(root.controller.openedProjectName || "") !== ""
    readonly property bool currentNodeNotStored: {
        const _resultsEpoch = root.controller ? root.controller.resultIterations : 0
        if (root.playMode || !root._hasQuery("nodeIsStored") || root.currentMeta.nodeType !== "decision")
            return false
        return !root.controller.nodeIsStored(root.currentNodeIndex)
    }
    // The tree path a re-solve of the opened project returns to ({rows, overrides}), or null.
    property var _returnPath: null

    // ---- node header and action frequencies -----------------------------------------------------
    // Empty in practice mode, where the views that show them are hidden (a hand's steps stay quick).
    readonly property var currentActions: root.playMode ? [] : root._currentActionsFor(root.currentNodeIndex, root.currentMeta)
    readonly property var actionFrequenciesActions: Figures.normalizeActionEvsAroundFold(root.currentActions)

    // ---- strategy matrix -------------------------------------------------------------------------
    property var handWeights: ({})
    property var handColors: ({})
    property var handActionTypeList: []
    property var handActionProbs: ({})
    property var _loadedHandCombos: []
    property bool _handCombosLoading: false
    readonly property var currentHandCombos: {
        const _resultsEpoch = root.controller ? root.controller.resultIterations : 0
        return root._loadedHandCombos
    }

    // ---- hand details, search and buckets --------------------------------------------------------
    property string selectedHandClass: ""
    property string handSearchText: ""
    property string selectedBucket: ""
    readonly property var _rankOrder: HandDetails.rankOrder
    readonly property var currentHandBuckets: {
        const _resultsEpoch = root.controller ? root.controller.resultIterations : 0
        // The controller names the buckets in the language current at the call.
        const _language = root._languageRevision
        if (root.playMode || !root.controller || typeof root.controller.nodeHandBuckets !== "function")
            return []
        return root.controller.nodeHandBuckets(root.currentNodeIndex) || []
    }
    readonly property var visibleHandCombos: HandDetails.visibleCombos(root.currentHandCombos, root.handSearchText,
                                                                       root.selectedHandClass, root.selectedBucket,
                                                                       root.playBoardText !== "" ? root.playBoardText
                                                                                                 : root.resultBoardText)
    // The action definitions of the node whose combos are shown, fetched fresh when they are
    // loaded: the rows' bars and EV columns stay aligned with their combos while the next node's
    // list is still loading, and are drawn once per load instead of once per node passed.
    property var _handDetailsActionDefs: []

    // ---- chance-card picker ----------------------------------------------------------------------
    property int chancePickerLevelIndex: -1
    property string chancePickerTitle: ""
    property var chancePickerActions: []
    property var chancePickerIndexByCard: ({})
    property var chancePickerAvailableCardIndices: []
    property string chancePickerBoardText: ""
    // The cards the picker keeps out besides the board: in a practice hand those the user sees
    // face up (the cards a hidden seat holds are on offer, so the picker gives none of them away).
    property var chancePickerBlockedCards: []
    // Why the last card chosen was not taken; "" when it was.
    property string chancePickerMessage: ""
    // Chance node index (text) -> the card the user clicked there, shown in place of the solver's.
    property var chanceCardDisplayOverrideByNode: ({})
    readonly property var _suitOrder: SuitMap.SUIT_ORDER

    // ---- node-lock editor ----------------------------------------------------------------------
    property bool nodeLockMode: false
    property int nodeLockSelectedActionIndex: -1
    property bool nodeLockMixedMode: false
    property var nodeLockMixedFreqTexts: []
    property bool _updatingMixedFreqTexts: false
    // Set only while a re-solve from the node-lock panel starts, so its running change keeps the editor.
    property bool _startingSolveWithNodeLocks: false
    // True from a re-solve's start until its results arrive: those results keep the page's locks,
    // any other results (a loaded project) bring a tree the locks were not painted on.
    property bool _awaitingReSolveResults: false
    // Node index (text) -> hand label -> {actionProbs} or {actionIndex, actionProb}; replaced whole
    // on every edit so the matrix preview and the tree's lock marks follow.
    property var nodeLocksByNode: ({})
    // The current node's actions in tree order: the order of every lock vector.
    readonly property var nodeLockActionList: root._nodeLockActionsFor(root.currentNodeIndex)

    // ---- distribution chart ----------------------------------------------------------------------
    property var _distPayload: ({})
    property bool _distMetricEquity: true
    property real _distHoverT: -1.0

    // ---- practice mode: the session object holds the state; the page carries its names ------------
    property alias playRole: practiceSession.playRole
    property alias playSessionStarted: practiceSession.playSessionStarted
    property alias playBoardText: practiceSession.playBoardText
    property alias playAwaitingUserAction: practiceSession.playAwaitingUserAction
    property alias playNodeIndex: practiceSession.playNodeIndex
    property alias playHandComplete: practiceSession.playHandComplete
    property alias playStepDelayMs: practiceSession.playStepDelayMs
    property alias playTurnCardSetting: practiceSession.playTurnCardSetting
    property alias playRiverCardSetting: practiceSession.playRiverCardSetting
    property alias oopCard1: practiceSession.oopCard1
    property alias oopCard2: practiceSession.oopCard2
    property alias ipCard1: practiceSession.ipCard1
    property alias ipCard2: practiceSession.ipCard2
    property alias playActionLine: practiceSession.playActionLine
    property alias playLastActionActor: practiceSession.playLastActionActor
    property alias playLastActionText: practiceSession.playLastActionText
    property alias playStopOnSuboptimalAction: practiceSession.playStopOnSuboptimalAction
    property alias playSuboptimalEpsilon: practiceSession.playSuboptimalEpsilon
    property alias playSuboptimalRelativeTol: practiceSession.playSuboptimalRelativeTol
    property alias playHandFirstChosenEv: practiceSession.playHandFirstChosenEv
    property alias playHandFirstBestEv: practiceSession.playHandFirstBestEv
    property alias _internalPlayReset: practiceSession._internalPlayReset
    property alias _playHandComboEvCache: practiceSession._playHandComboEvCache
    property alias playFollowLatestHandDetails: practiceSession.playFollowLatestHandDetails
    property alias playSelectedLogIndex: practiceSession.playSelectedLogIndex
    property alias playSelectedLog: practiceSession.playSelectedLog
    property alias playSelectedDetails: practiceSession.playSelectedDetails
    property alias playDrillMode: practiceSession.playDrillMode
    property alias playDrillNodeIndex: practiceSession.playDrillNodeIndex
    property alias playDrillActor: practiceSession.playDrillActor
    property alias playDrillFeedbackText: practiceSession.playDrillFeedbackText
    property alias playDrillFeedbackWrong: practiceSession.playDrillFeedbackWrong
    property alias playDrillFeedbackEvLoss: practiceSession.playDrillFeedbackEvLoss
    readonly property alias playHandLog: practiceSession.playHandLog
    readonly property alias playTickTimer: practiceSession.playTickTimer
    readonly property alias drillFeedbackTimer: practiceSession.drillFeedbackTimer
    readonly property alias drillNextTimer: practiceSession.drillNextTimer
    property alias _playSettingsAnchorPos: playSettingsDialog.anchorPos
    property alias _playStatsHoverT: playStatsDialog.hoverT
    readonly property alias playStatsCanvas: playStatsDialog.canvas

    // Counts language switches: texts the controller translates are fetched again on each.
    property int _languageRevision: 0

    // The shell shows the Solve page; sent by the node-lock panel's "Re-solve".
    signal goToSolve()
    // A re-solve has been taken: `config` is the configuration map of the results it solves again.
    signal reSolveStarted(var config)
    // The shell shows this page again: a re-solve of an opened project has brought its results.
    signal goToResults()

    // ---- the solved spot -------------------------------------------------------------------------
    function _solved(key, fallback) {
        if (!root._hasSolvedConfig)
            return fallback
        const v = root.solvedConfig[key]
        return v === undefined || v === null ? fallback : v
    }

    // ---- controller readers (each anchored to the results epoch) --------------------------------
    function _hasQuery(name) {
        return !!root.controller && typeof root.controller[name] === "function"
    }

    function _metaForNode(nodeIndex) {
        const _resultsEpoch = root.controller ? root.controller.resultIterations : 0
        if (!root._hasQuery("treeNodeCount") || root.controller.treeNodeCount() <= 0)
            return {}
        return root.controller.nodeMeta(nodeIndex) || {}
    }

    function _actionsForNode(nodeIndex) {
        const _resultsEpoch = root.controller ? root.controller.resultIterations : 0
        if (!root._hasQuery("treeNodeCount") || root.controller.treeNodeCount() <= 0)
            return []
        return root.controller.nodeActions(nodeIndex) || []
    }

    function _actionStatsForNode(nodeIndex) {
        const _resultsEpoch = root.controller ? root.controller.resultIterations : 0
        if (!root._hasQuery("nodeActionStats"))
            return []
        return root.controller.nodeActionStats(nodeIndex) || []
    }

    function _actionDefsForNode(nodeIndex) {
        const _resultsEpoch = root.controller ? root.controller.resultIterations : 0
        if (!root.controller || !isFinite(nodeIndex) || nodeIndex < 0)
            return []
        const stats = root._actionStatsForNode(nodeIndex)
        return Figures.actionDefs(stats, stats.length > 0 ? [] : root._actionsForNode(nodeIndex))
    }

    function _currentActionsFor(nodeIndex, meta) {
        const _resultsEpoch = root.controller ? root.controller.resultIterations : 0
        if (!root.controller)
            return []
        if (meta && meta.nodeType === "chance")
            return Figures.currentActions(meta, [], [])
        return root._actionDefsForNode(nodeIndex)
    }

    function _safeActionAt(actions, index) {
        return Tree.safeActionAt(actions, index)
    }

    function _singleActionList(actions, index) {
        return Tree.singleActionList(actions, index)
    }

    // ---- game tree ---------------------------------------------------------------------------------
    function _levelRows() {
        const rows = []
        for (let i = 0; i < treeLevelsModel.count; ++i) {
            const r = treeLevelsModel.get(i)
            rows.push({ nodeIndex: r.nodeIndex, selectedActionIndex: r.selectedActionIndex })
        }
        return rows
    }

    function _nodeCount() {
        return root._hasQuery("treeNodeCount") ? root.controller.treeNodeCount() : 0
    }

    function _takePlayerOf(nodeIndex) {
        const player = root._metaForNode(nodeIndex).player
        if (player !== undefined && player !== null && String(player) !== "")
            root.selectedPlayer = String(player)
    }

    function resetTreeToRoot() {
        treeLevelsModel.clear()
        treeLevelsModel.append({ nodeIndex: 0, selectedActionIndex: -1 })
        root.currentNodeIndex = 0
        root._takePlayerOf(0)
        root.rebuildBreadcrumbs()
    }

    function selectActionAtLevel(levelIndex, actionIndex) {
        if (levelIndex < 0 || levelIndex >= treeLevelsModel.count || levelIndex !== treeLevelsModel.count - 1)
            return
        const row = treeLevelsModel.get(levelIndex)
        if (row.selectedActionIndex >= 0)
            return
        const action = Tree.safeActionAt(root._actionsForNode(row.nodeIndex), actionIndex)
        if (action === undefined)
            return
        treeLevelsModel.setProperty(levelIndex, "selectedActionIndex", actionIndex)
        root.rebuildBreadcrumbs()
        if (!root.controller)
            return
        const child = Tree.childIndexOf(action, root._nodeCount(), row.nodeIndex)
        if (child < 0)
            return
        if (root._metaForNode(child).nodeType === "terminal")
            return
        treeLevelsModel.append({ nodeIndex: child, selectedActionIndex: -1 })
        root.currentNodeIndex = child
        root._takePlayerOf(child)
    }

    function navigateToBreadcrumb(breadcrumbIndex) {
        const target = Math.max(1, breadcrumbIndex + 1)
        while (treeLevelsModel.count > target)
            treeLevelsModel.remove(treeLevelsModel.count - 1)
        if (treeLevelsModel.count > 0) {
            const last = treeLevelsModel.count - 1
            treeLevelsModel.setProperty(last, "selectedActionIndex", -1)
            const node = treeLevelsModel.get(last).nodeIndex
            root.currentNodeIndex = node
            root._takePlayerOf(node)
        }
        root.rebuildBreadcrumbs()
    }

    function _jumpToLevelForReselect(levelIndex) {
        if (levelIndex < 0 || levelIndex >= treeLevelsModel.count)
            return
        root.navigateToBreadcrumb(levelIndex)
    }

    function rebuildBreadcrumbs() {
        root.treeBoardText = root._boardFromTreeSelections()
    }

    function _boardFromTreeSelections() {
        return Tree.boardFromSelections(root.resultBoardText, root._levelRows(), root._actionsForNode, root._metaForNode,
                                        root.chanceCardDisplayOverrideByNode)
    }

    function _boardFromTreeSelectionsUpTo(levelExclusive) {
        return Tree.boardFromSelections(root.resultBoardText, root._levelRows(), root._actionsForNode, root._metaForNode,
                                        root.chanceCardDisplayOverrideByNode, levelExclusive)
    }

    function _lastSelectedActionNameForActor(actor) {
        return Tree.lastSelectedActionNameForActor(root._levelRows(), root._actionsForNode, root._metaForNode, actor)
    }

    function _normalizeCardText(t) {
        return Tree.normalizeCardText(t)
    }

    // ---- node header and action frequencies -----------------------------------------------------
    function _potSize() { return Figures.potSize(root.currentMeta) }
    function _effectiveStack() { return Figures.effectiveStack(root.currentMeta) }
    function _investedFor(seatIndex) { return Figures.investedFor(root.currentMeta, seatIndex) }
    function _seatIndexFromPlayer(player) { return Figures.seatIndexFromPlayer(player) }
    function _toCallAmount() { return Figures.toCallAmount(root.currentMeta) }
    function _stackRemaining() { return Figures.stackRemaining(root.currentMeta) }
    function _rakeTaken() {
        return Figures.rakeTaken(root.currentMeta, root.resultUtilityModel, root.resultRakePercent, root.resultRakeCap)
    }
    function _spr() { return Figures.spr(root.currentMeta) }
    function _potOdds() { return Figures.potOdds(root.currentMeta) }
    function _fmtAmt2(x) { return Figures.fmtAmt2(x) }
    function _parsePctFromActionName(name) { return Figures.parsePctFromActionName(name) }
    function _colorizeBetRaiseActions(list) { return Figures.colorizeBetRaiseActions(list) }
    function _normalizeActionEvsAroundFold(list) { return Figures.normalizeActionEvsAroundFold(list) }

    // Action names in the words of the tree rows (translation context "TreeNode").
    function _nodeActionNameTranslated(rawName) {
        const text = String(rawName === undefined || rawName === null ? "" : rawName).trim()
        if (text === "")
            return ""
        const sized = /^(bet|raise)\s+(.*)$/i.exec(text)
        if (sized) {
            const rest = sized[2].trim()
            return sized[1].toLowerCase() === "bet" ? qsTranslate("TreeNode", "Bet %1").arg(rest)
                                                    : qsTranslate("TreeNode", "Raise %1").arg(rest)
        }
        const word = text.charAt(0).toUpperCase() + text.substring(1)
        switch (word) {
        case "Bet": return qsTranslate("TreeNode", "Bet")
        case "Raise": return qsTranslate("TreeNode", "Raise")
        case "Check": return qsTranslate("TreeNode", "Check")
        case "Call": return qsTranslate("TreeNode", "Call")
        case "Fold": return qsTranslate("TreeNode", "Fold")
        case "All-in": case "All-In": return qsTranslate("TreeNode", "All-in")
        case "Random turn card": return qsTranslate("ResultsPage", "Random turn card")
        case "Random river card": return qsTranslate("ResultsPage", "Random river card")
        }
        return text
    }

    // ---- strategy matrix -------------------------------------------------------------------------
    function refreshHandMatrix() {
        if (!root._hasQuery("nodeHandStrategy")) {
            root.handWeights = {}
            root.handColors = {}
            root.handActionProbs = {}
            root.handActionTypeList = []
            return
        }
        const node = root.currentNodeIndex
        const strategy = root.controller.nodeHandStrategy(node) || {}
        const defs = root._actionDefsForNode(node)
        const reach = root._hasQuery("nodeHandStrategyReach169")
                ? (root.controller.nodeHandStrategyReach169(node, String(root.selectedBucket)) || {}) : {}
        const locks = root.nodeLockMode ? root._locksShownAt(node) : undefined
        const theme = root.theme
        const m = Matrix.build(strategy, reach, defs, locks,
                               function (key) { return theme ? theme.actionColor(key) : "#888" },
                               theme ? theme.textMuted : "#888")
        root.handWeights = m.weights
        root.handColors = m.colors
        // Most nodes of a street share their action keys: an equal list is left in place, so the
        // matrix does not re-evaluate every cell for it.
        if (JSON.stringify(m.actionTypeList) !== JSON.stringify(root.handActionTypeList))
            root.handActionTypeList = m.actionTypeList
        root.handActionProbs = m.actionProbs
    }

    function _scheduleHandCombosLoad() {
        if (!root._hasQuery("nodeHandCombos")) {
            root._loadedHandCombos = []
            root._handDetailsActionDefs = []
            root._handCombosLoading = false
            return
        }
        root._handCombosLoading = true
        handCombosLoadTimer.restart()
    }

    // Below a chance card shown in another suit than the engine dealt, the hands are shown in the
    // suits of the board on show (`_shownSuitMap`): the rows, and the search typed in those suits.
    function _loadHandCombosNow() {
        const node = root.currentNodeIndex
        root._handDetailsActionDefs = root._actionDefsForNode(node)
        if (!root._hasQuery("nodeHandCombos") || !isFinite(node) || node < 0)
            root._loadedHandCombos = []
        else
            root._loadedHandCombos = SuitMap.combosShown(root.controller.nodeHandCombos(node) || [],
                                                         root._shownSuitMap())
        root._handCombosLoading = false
    }

    // ---- hand details, search and buckets --------------------------------------------------------
    function _cardRank(cardText) { return HandDetails.cardRank(cardText) }
    function _cardSuit(cardText) { return HandDetails.cardSuit(cardText) }
    function _handClassFromCards(c1, c2) { return HandDetails.handClassFromCards(c1, c2) }
    function _parseHandSearchTokens() { return HandDetails.parseSearchTokens(root.handSearchText) }
    function _matchSearchTokenToCombo(token, c1, c2) { return HandDetails.matchSearchTokenToCombo(token, c1, c2) }
    function _handActionsForProbs(actionProbs) { return HandDetails.handActionsForProbs(root.currentActions, actionProbs) }

    function toggleHandFilter(handClass) {
        if (!handClass)
            return
        root.selectedHandClass = HandDetails.toggled(root.selectedHandClass, handClass)
    }

    // The matrix's hand class, the bucket and the search: another node or another spot's results
    // start without them.
    function _clearStudyFilters() {
        root.selectedHandClass = ""
        root.selectedBucket = ""
        root.handSearchText = ""
    }

    function toggleBucketFilter(bucketName) {
        if (!bucketName)
            return
        root.selectedBucket = HandDetails.toggled(root.selectedBucket, bucketName)
    }

    // ---- node-lock editor ----------------------------------------------------------------------
    function _nodeKey(nodeIndex) {
        return NodeLock.nodeKey(nodeIndex)
    }

    // Page-side locks answer at once; the controller knows the locks the page did not paint
    // (restored from a project, kept across a re-solve).
    function _nodeHasLocks(nodeIndex) {
        const _resultsEpoch = root.controller ? root.controller.resultIterations : 0
        if (NodeLock.hasPageLocks(root.nodeLocksByNode, nodeIndex))
            return true
        if (!root._hasQuery("nodeLocks"))
            return false
        const locks = root.controller.nodeLocks(nodeIndex)
        return !!locks && locks.length > 0
    }

    // What node-lock mode draws over the node's strategy: every lock the controller holds there
    // (painted now, opened from a file or kept across a re-solve), which is what a re-solve plays.
    function _locksShownAt(nodeIndex) {
        if (!root._hasQuery("nodeLocks"))
            return root.nodeLocksByNode[root._nodeKey(nodeIndex)]
        return NodeLock.byHand(root.controller.nodeLocks(nodeIndex))
    }

    function _nodeLockActionsFor(nodeIndex) {
        const _resultsEpoch = root.controller ? root.controller.resultIterations : 0
        const listed = root._hasQuery("nodeActions") ? root.controller.nodeActions(nodeIndex) : []
        return listed && listed.length > 0 ? listed : (root.currentActions || [])
    }

    function _currentNodeIsLockable() {
        return root._metaForNode(root.currentNodeIndex).nodeType === "decision"
    }

    // A first lock holds the node's other hands at their strategy; where that cannot be had (a node
    // an opened project does not store, whose panels say so) nothing is painted.
    function _nodeLockRefused(nodeIndex) {
        return root._hasQuery("nodeLockable") && !root.controller.nodeLockable(nodeIndex)
    }

    function _setMixedFreqTexts(texts) {
        root._updatingMixedFreqTexts = true
        root.nodeLockMixedFreqTexts = texts
        root._updatingMixedFreqTexts = false
    }

    function _initMixedInputsForNode(actionCount) {
        root._setMixedFreqTexts(NodeLock.uniformTexts(actionCount === undefined ? root.nodeLockActionList.length
                                                                                 : actionCount))
    }

    // Text that is no number changes no value, yet the fields are written again: the one typed
    // in shows the value in use, never text the lock does not use.
    function _applyMixedEdit(actionCount, editedIndex, editedValue) {
        const texts = NodeLock.applyMixedEdit(root.nodeLockMixedFreqTexts, actionCount, editedIndex, editedValue)
        root._setMixedFreqTexts(texts !== null ? texts : root.nodeLockMixedFreqTexts.slice())
    }

    function _mixedProbsFromInputs(actionCount) {
        return NodeLock.mixedProbs(root.nodeLockMixedFreqTexts, actionCount)
    }

    function applyNodeLockToHand(nodeIndex, handLabel) {
        if (!root.nodeLockMode || !root._currentNodeIsLockable() || root._nodeLockRefused(nodeIndex))
            return
        const n = root.nodeLockActionList.length
        if (n === 0)
            return
        let probs
        if (root.nodeLockMixedMode) {
            probs = root._mixedProbsFromInputs(n)
        } else {
            // A choice this node does not have would paint a uniform lock nobody asked for.
            if (NodeLock.selectionForNode(root.nodeLockSelectedActionIndex, n) < 0)
                return
            probs = NodeLock.pureProbs(root.nodeLockSelectedActionIndex, n)
        }
        // The controller first: the new table is what makes the tree's lock marks ask it again.
        if (root._hasQuery("setNodeLockProbs"))
            root.controller.setNodeLockProbs(nodeIndex, handLabel, probs)
        root.nodeLocksByNode = NodeLock.withLock(root.nodeLocksByNode, nodeIndex, handLabel, probs)
        root.refreshHandMatrix()
    }

    function resetNodeLockEdits(nodeIndex) {
        // As above: a mark asking before the controller forgot the locks would keep showing them.
        if (root._hasQuery("clearNodeLocks"))
            root.controller.clearNodeLocks(nodeIndex)
        root.nodeLocksByNode = NodeLock.withNodeCleared(root.nodeLocksByNode, nodeIndex)
        root.nodeLockSelectedActionIndex = -1
        root.nodeLockMixedMode = false
        root.nodeLockMixedFreqTexts = []
        root.refreshHandMatrix()
    }

    function _nodeLockActionDisplayName(actionObj) {
        if (!actionObj)
            return ""
        const raw = actionObj.name ? actionObj.name : actionObj.actionType
        return raw ? root._nodeActionNameTranslated(String(raw)) : ""
    }

    function chooseNodeLockAction(index) {
        root.nodeLockMixedMode = false
        root.nodeLockSelectedActionIndex = index
    }

    function toggleNodeLockMixedMode() {
        root.nodeLockMixedMode = !root.nodeLockMixedMode
        if (!root.nodeLockMixedMode)
            return
        root.nodeLockSelectedActionIndex = -1
        if (root.nodeLockMixedFreqTexts.length !== root.nodeLockActionList.length)
            root._initMixedInputsForNode(root.nodeLockActionList.length)
    }

    // "Re-solve": the Solve page shows the run; the start the call causes keeps the editor, and the
    // flag never outlives the call, whether the controller started a solve or refused.
    function reSolveWithNodeLocks() {
        root.goToSolve()
        // Taken before the start empties the results it describes.
        const solved = root.solvedConfig
        root._startingSolveWithNodeLocks = true
        try {
            if (root._hasQuery("reSolveWithNodeLocks"))
                root.controller.reSolveWithNodeLocks()
        } finally {
            root._startingSolveWithNodeLocks = false
        }
        if (root.controller && root.controller.running && Object.keys(solved).length > 0)
            root.reSolveStarted(solved)
    }

    // The not-stored panel's "Re-solve": the opened project's own configuration and locks solved
    // again, and the page back at this node when the results arrive.
    function reSolveStoredProject() {
        root._returnPath = { rows: root._levelRows(),
                             overrides: Object.assign({}, root.chanceCardDisplayOverrideByNode) }
        root.reSolveWithNodeLocks()
        if (!root._awaitingReSolveResults)
            root._returnPath = null
    }

    // Walks the rebuilt tree down a path taken on the same spot: the same configuration gives the
    // same tree, so each level's action leads where it led before.
    function _followPath(path) {
        root.chanceCardDisplayOverrideByNode = path.overrides
        for (let level = 0; level < path.rows.length; ++level) {
            const action = path.rows[level].selectedActionIndex
            if (!(action >= 0) || level !== treeLevelsModel.count - 1)
                break
            root.selectActionAtLevel(level, action)
        }
        root.rebuildBreadcrumbs()
    }

    function _clearNodeLockEditor() {
        root.nodeLockMode = false
        root.nodeLockSelectedActionIndex = -1
        root.nodeLockMixedMode = false
        root.nodeLockMixedFreqTexts = []
        root.nodeLocksByNode = {}
    }

    // The node info box's "Standard mode": leaves node-lock mode and drops the viewed node's locks,
    // here and in the controller, also when the mode was already off.
    function enterStandardMode() {
        root.nodeLockMode = false
        root.resetNodeLockEdits(root.currentNodeIndex)
        root.nodeLockSelectedActionIndex = -1
    }

    function enterNodeLockMode() {
        root.nodeLockMode = true
        root.nodeLockSelectedActionIndex = -1
        root._revealNodeLockPanelPending = true
        revealLockPanelWindow.restart()
        Qt.callLater(root._revealNodeLockPanel)
    }

    // The lock panel stands under the matrix, below the fold of a 1000 px high window: entering
    // node-lock mode scrolls the page just far enough to show it whole. The layout places the panel
    // over the next frames, so each content change in a short while after entering looks again,
    // until the user scrolls himself.
    property bool _revealNodeLockPanelPending: false

    function _revealNodeLockPanel() {
        if (!root._revealNodeLockPanelPending || !nodeLockPanel.visible || nodeLockPanel.height <= 0)
            return
        const top = nodeLockPanel.mapToItem(viewColumn, 0, 0).y
        const bottom = top + nodeLockPanel.height + 12
        const lowest = Math.max(0, viewFlick.contentHeight - viewFlick.height)
        if (bottom > viewFlick.contentY + viewFlick.height)
            viewFlick.contentY = Math.min(lowest, top, bottom - viewFlick.height)
    }

    // After a node change: a pure choice the node does not have lapses, mixed texts fit the node.
    function _nodeLockFollowNode() {
        const n = root._nodeLockActionsFor(root.currentNodeIndex).length
        root.nodeLockSelectedActionIndex = NodeLock.selectionForNode(root.nodeLockSelectedActionIndex, n)
        if (root.nodeLockMixedMode && root.nodeLockMixedFreqTexts.length !== n)
            root._initMixedInputsForNode(n)
    }

    // ---- chance-card picker ----------------------------------------------------------------------
    // The chance choices along the path before a level, {internal, display} in level order.
    function _chanceChoicesUpTo(levelExclusive) {
        const choices = []
        const end = Math.min(Math.max(0, Number(levelExclusive) || 0), treeLevelsModel.count)
        for (let i = 0; i < end; ++i) {
            const row = treeLevelsModel.get(i)
            if (!(row.selectedActionIndex >= 0) || root._metaForNode(row.nodeIndex).nodeType !== "chance")
                continue
            const action = root._safeActionAt(root._actionsForNode(row.nodeIndex), row.selectedActionIndex)
            const shown = root.chanceCardDisplayOverrideByNode[String(row.nodeIndex)]
            choices.push({ internal: action && action.name !== undefined ? String(action.name) : "",
                           display: shown === undefined || shown === null ? "" : String(shown) })
        }
        return choices
    }

    function _suitDisplayMapFromOverridesUpTo(levelExclusive) {
        return SuitMap.mapFromChoices(root._chanceChoicesUpTo(levelExclusive))
    }

    // The suits of the board on show: every view of single hands at the node shows them through it.
    function _shownSuitMap() {
        return root._suitDisplayMapFromOverridesUpTo(treeLevelsModel.count)
    }

    function _applySuitDisplayMap(cardText, suitMap) {
        return SuitMap.applySuitDisplayMap(cardText, suitMap)
    }

    function _swapSuitMap(map, a, b) {
        return SuitMap.swapSuitMap(map, a, b)
    }

    function _suitDisplayMapIdentity() {
        return SuitMap.identityMap()
    }

    function _suitSymbol(suit) {
        return SuitMap.suitSymbol(suit)
    }

    function _findChanceLevel(deal) {
        for (let i = 0; i < treeLevelsModel.count; ++i) {
            const meta = root._metaForNode(treeLevelsModel.get(i).nodeIndex)
            if (meta.nodeType === "chance" && meta.chanceDeal === deal)
                return i
        }
        return -1
    }

    function _chanceCardIndexForSelection(cardText) {
        return SuitMap.indexForCell(cardText, root.chancePickerIndexByCard, root.chancePickerBoardText,
                                    root.chancePickerBlockedCards)
    }

    // Cards an automatic choice keeps out besides the board: in a practice hand every hole card,
    // as shown. Such a choice shows nothing, so it may deal around the hidden ones.
    function _chanceExtraUsedCards() {
        return root._practiceHandRunning() ? practiceSession.shownHoleCards() : []
    }

    function openChancePicker(levelIndex, nodeIndex) {
        const meta = root._metaForNode(nodeIndex)
        root.chancePickerTitle = meta.chanceDeal === "river" ? "Choose River Card" : "Choose Turn Card"
        root.chancePickerActions = root._actionsForNode(nodeIndex)
        root.chancePickerBoardText = root._boardFromTreeSelectionsUpTo(levelIndex)
        root.chancePickerBlockedCards = root._practiceHandRunning() ? practiceSession.shownFaceUpCards() : []
        root.chancePickerMessage = ""
        const offered = SuitMap.offer(root.chancePickerActions, root.chancePickerBoardText,
                                      root._suitDisplayMapFromOverridesUpTo(levelIndex), root.chancePickerBlockedCards)
        root.chancePickerIndexByCard = offered.indexByCard
        root.chancePickerAvailableCardIndices = offered.indices
        root.chancePickerLevelIndex = levelIndex
        chancePicker.open()
    }

    function _practiceHandRunning() {
        return root.playMode && root.playSessionStarted
    }

    function chooseChanceCard(actionIndex, displayCardText) {
        if (root.chancePickerLevelIndex < 0)
            return
        const level = root.chancePickerLevelIndex
        if (level >= treeLevelsModel.count)
            return
        const row = treeLevelsModel.get(level)
        let shown = displayCardText === undefined || displayCardText === null ? "" : String(displayCardText)
        if (shown.length !== 2) {
            const action = root._safeActionAt(root.chancePickerActions, actionIndex)
            shown = action && action.name !== undefined ? String(action.name) : ""
        }
        const practising = root._practiceHandRunning()
        // A card the face-down seat holds goes to the board, and that seat gets another pocket.
        const redeal = practising ? practiceSession.hiddenPocketForChoice(level, shown) : null
        if (redeal && !redeal.pocket) {
            root.chancePickerMessage = qsTr("No hand of the opponent's range goes with this card. Choose another card.")
            return
        }
        if (shown.length === 2) {
            const overrides = Object.assign({}, root.chanceCardDisplayOverrideByNode)
            overrides[String(row.nodeIndex)] = shown
            root.chanceCardDisplayOverrideByNode = overrides
        }
        // In a practice hand the practice engine cuts the hand back to this level before the card
        // is taken and deals on after it; elsewhere a level already decided is opened again, so
        // the new card replaces the old one and the board never shows one card while the tree
        // went on with another.
        if (practising)
            root._callPracticeHook("_practiceBeforeChanceChoice", [level])
        if (redeal)
            practiceSession.takeHiddenPocket(redeal.seat, redeal.pocket)
        if (level < treeLevelsModel.count && treeLevelsModel.get(level).selectedActionIndex >= 0)
            root._jumpToLevelForReselect(level)
        root.selectActionAtLevel(level, actionIndex)
        root.chancePickerLevelIndex = -1
        root.chancePickerActions = []
        chancePicker.close()
        if (practising)
            root._callPracticeHook("_practiceAfterChanceChoice", [level, actionIndex, shown])
    }

    // The practice engine's entry points, where it stands on the page.
    function _callPracticeHook(name, args) {
        if (typeof root[name] === "function")
            root[name].apply(root, args)
    }

    // A pending choice names a level of the tree just replaced: it is forgotten, not made.
    function _dropChanceChoice() {
        root.chancePickerLevelIndex = -1
        root.chancePickerActions = []
        root.chancePickerIndexByCard = {}
        root.chancePickerAvailableCardIndices = []
        root.chancePickerMessage = ""
        chancePicker.close()
    }

    // The picker closed without a choice: a practice hand waiting on the engine goes on.
    function _chancePickerClosed() {
        if (root.chancePickerLevelIndex >= 0 && root._practiceHandRunning())
            root._callPracticeHook("_practiceChancePickerCancelled", [])
    }

    // Like the automatic choices, a random card is drawn among the cards nobody holds.
    function chooseChanceCardRandom() {
        const held = root._chanceExtraUsedCards()
        const offered = []
        for (const index of root.chancePickerAvailableCardIndices || []) {
            for (const text in root.chancePickerIndexByCard) {
                if (root.chancePickerIndexByCard[text] === index && held.indexOf(text) < 0) {
                    offered.push({ index: index, card: text })
                    break
                }
            }
        }
        if (offered.length === 0)
            return
        const pick = offered[Random.nextInt(offered.length)]
        root.chooseChanceCard(pick.index, pick.card)
    }

    // The cards an automatic choice may deal at a deal's level: {level, actions, candidates}, or null.
    function _chanceCandidatesForDeal(deal) {
        const level = root._findChanceLevel(deal)
        if (level < 0)
            return null
        const nodeIndex = Number(treeLevelsModel.get(level).nodeIndex)
        if (!isFinite(nodeIndex) || nodeIndex < 0)
            return null
        const actions = root._actionsForNode(nodeIndex)
        if (!actions)
            return null
        const board = root._boardFromTreeSelectionsUpTo(level)
        return { level: level, actions: actions,
                 candidates: SuitMap.candidates(actions, board, root._suitDisplayMapFromOverridesUpTo(level),
                                                root._chanceExtraUsedCards()) }
    }

    function _chooseChanceCandidate(found, candidate) {
        root.chancePickerLevelIndex = found.level
        root.chancePickerActions = found.actions
        root.chooseChanceCard(candidate.index, candidate.card)
    }

    function chooseChanceCardRandomForDeal(deal) {
        const found = root._chanceCandidatesForDeal(deal)
        if (!found || found.candidates.length === 0)
            return
        root._chooseChanceCandidate(found, found.candidates[Random.nextInt(found.candidates.length)])
    }

    function chooseChanceCardBestOfTopN(deal, actor, topN) {
        const n = SuitMap.topCount(topN)
        const found = root._chanceCandidatesForDeal(deal)
        if (!found || !root._hasQuery("nodeEv"))
            return
        const scored = []
        for (const c of found.candidates) {
            const raw = found.actions[c.index].childIndex
            const child = raw === undefined || raw === null || raw === "" ? NaN : Number(raw)
            if (!isFinite(child) || child < 0)
                continue
            scored.push({ index: c.index, card: c.card, ev: Number(root.controller.nodeEv(child, actor)) })
        }
        const ranked = SuitMap.rankedByEv(scored)
        if (ranked.length === 0)
            return
        root._chooseChanceCandidate(found, ranked[Random.nextInt(Math.min(n, ranked.length))])
    }

    // ---- distribution chart ----------------------------------------------------------------------
    function _distributionsDialogOpen() {
        return distDialog.visible
    }

    function _reloadDistributions() {
        // A file never holds distributions: they need the solve itself, whichever node is shown.
        if (root.openedFromFile)
            root._distPayload = DistChart.unavailablePayload(
                        qsTranslate("ResultsPage", "Distributions are drawn from the solve itself, which a project file does not keep: re-solve to draw them."))
        else
            root._distPayload = root._hasQuery("nodeHandDistributions169")
                    ? SuitMap.distributionsShown(root.controller.nodeHandDistributions169(root.currentNodeIndex) || {},
                                                 root._shownSuitMap())
                    : DistChart.unavailablePayload()
        if (distDialog.visible)
            distDialog.repaint()
    }

    function _distSeriesSortedSeparate() {
        return DistChart.sortedSeries(root._distPayload, root._distMetricEquity)
    }

    // The header's "Distributions" button: equity first, no hover, the current node's data.
    function openDistributions() {
        root._distMetricEquity = true
        root._distHoverT = -1
        distDialog.open()
        root._reloadDistributions()
    }

    // ---- practice mode (the session does the work) --------------------------------------------------
    function startPlaySession(role) { practiceSession.startPlaySession(role) }
    function resetPlaySession() { practiceSession.resetPlaySession() }
    function _resetToRootAndRestartHand() { practiceSession._resetToRootAndRestartHand() }
    function _restartHandAtRoot() { practiceSession._restartHandAtRoot() }
    function _startPlaySessionImpl() { practiceSession._startPlaySessionImpl() }
    function _schedulePlayTick(ms) { practiceSession._schedulePlayTick(ms) }
    function playTick() { practiceSession.playTick() }
    function _handlePlayChoice(actionIndex) { practiceSession._handlePlayChoice(actionIndex) }
    function _advancePlayByActionIndex(actionIndex) { practiceSession._advancePlayByActionIndex(actionIndex) }
    function _autoHandleChanceNode() { practiceSession._autoHandleChanceNode() }
    function _autoHandleOpponentDecision(actor) { practiceSession._autoHandleOpponentDecision(actor) }
    function _actionListAtPlayNode() { return practiceSession._actionListAtPlayNode() }
    function _pickWeightedActionIndex(actions, usedCardMap) { return practiceSession._pickWeightedActionIndex(actions, usedCardMap) }
    function _eligibleCombosForDeal(comboList, used) { return practiceSession._eligibleCombosForDeal(comboList, used) }
    function _pickWeightedCombo(combos) { return practiceSession._pickWeightedCombo(combos) }
    function _dealToSeat(seat, used) { return practiceSession._dealToSeat(seat, used) }
    function _dealToSeatAtNode(nodeIndex, seat, used) { return practiceSession._dealToSeatAtNode(nodeIndex, seat, used) }
    function _parseBoardCardsNormalized() { return practiceSession._parseBoardCardsNormalized() }
    function _suboptimalEvInfoAtNode(nodeIndex, actor, actionIndex) { return practiceSession._suboptimalEvInfoAtNode(nodeIndex, actor, actionIndex) }
    function _logPlayHand(extra) { practiceSession._logPlayHand(extra) }
    function _appendActionToPlayLine(actor, actionName) { practiceSession._appendActionToPlayLine(actor, actionName) }
    function _isHeroSeat(seat) { return practiceSession._isHeroSeat(seat) }
    function _setLastAction(actor, text) { practiceSession._setLastAction(actor, text) }
    function _rebuildPlayBoardFromTree() { practiceSession._rebuildPlayBoardFromTree() }
    function startDrillSpot() { practiceSession.startDrillSpot() }
    function stopDrillSpot() { practiceSession.stopDrillSpot() }
    function _handleDrillChoice(actionIndex) { practiceSession._handleDrillChoice(actionIndex) }
    function _dealDrillHand() { return practiceSession._dealDrillHand() }
    function selectPlayLog(index) { practiceSession.selectPlayLog(index) }
    function userSelectPlayLog(index) { practiceSession.userSelectPlayLog(index) }
    function _buildPlayHandDetails(entry) { return practiceSession._buildPlayHandDetails(entry) }
    function _playStatsSeries() { return playStatsDialog.series() }
    function _openPlaySettingsDialogFromItem(item) { playSettingsDialog.openFrom(item) }
    function _positionPlaySettingsDialog() { playSettingsDialog.reposition() }

    // A click on the practice table's turn (3) or river (4) card: that street's picker, the hand held.
    function _practiceBoardCardClicked(index) {
        const level = practiceSession.chanceLevelForBoardClick(index)
        if (level < 0)
            return
        practiceSession.playTickTimer.stop()
        root.openChancePicker(level, treeLevelsModel.get(level).nodeIndex)
    }

    // The settings' card buttons: the policy is kept, and a running hand deals that street again.
    function _practiceCardPolicyChosen(deal, policy) {
        if (deal === "turn")
            root.playTurnCardSetting = policy
        else
            root.playRiverCardSetting = policy
        if (!root.playHandComplete)
            practiceSession.redealChanceCard(deal, policy)
    }

    // The chance-card picker in practice mode, before its card is selected at tree level `level`:
    // the hand is cut back with the tree (its line, suit exchanges and a first decision after it).
    function _practiceBeforeChanceChoice(level) {
        practiceSession.playTickTimer.stop()
        root.playAwaitingUserAction = false
        practiceSession.cutBackToChanceLevel(level)
    }

    // ... and after: the board and the line follow the chosen card, and the hand goes on.
    function _practiceAfterChanceChoice(level, actionIndex, shownCard) {
        practiceSession.chanceCardChosen(level, actionIndex, shownCard)
    }

    // The picker closed without a choice: a hand that waits on the engine goes on.
    function _practiceChancePickerCancelled() {
        practiceSession.chancePickerCancelled()
    }

    // ---- reactions -------------------------------------------------------------------------------
    onCurrentNodeIndexChanged: {
        root._playHandComboEvCache = {}
        // The matrix and the hand details are hidden in practice mode: a hand's steps do not pay
        // for their queries (they are refreshed when the page leaves practice mode).
        if (!root.playMode) {
            root.refreshHandMatrix()
            root._scheduleHandCombosLoad()
        }
        if (root._distributionsDialogOpen())
            root._reloadDistributions()
        root._clearStudyFilters()
        if (root.playMode && !root.playSessionStarted)
            root.resetPlaySession()
        if (root.playMode && root.playSessionStarted && !root.playHandComplete && !root._internalPlayReset) {
            root.playNodeIndex = root.currentNodeIndex
            root._schedulePlayTick(0)
        }
        root._nodeLockFollowNode()
    }

    onSelectedBucketChanged: root.refreshHandMatrix()
    onNodeLockModeChanged: if (!root.playMode) root.refreshHandMatrix()

    // Either way the session starts anew at the root; the hand log stays.
    onPlayModeChanged: {
        practiceSession.practiceModeToggled()
        if (!root.playMode) {
            root.refreshHandMatrix()
            root._scheduleHandCombosLoad()
        }
    }

    Component.onCompleted: {
        root.resetTreeToRoot()
        root.refreshHandMatrix()
        root._scheduleHandCombosLoad()
    }

    Connections {
        target: root.controller ? root.controller : null
        ignoreUnknownSignals: true

        // Every step runs even when the tree already stands at the root, where no node change fires.
        function onResultsChanged() {
            // Whatever holds a node of the tree on screen ends with it: a practice hand (dropped
            // ungraded, never logged) and a chance card being chosen.
            root.playMode = false
            root._dropChanceChoice()
            root._playHandComboEvCache = {}
            // Display cards name chance nodes of the tree they were chosen in.
            root.chanceCardDisplayOverrideByNode = {}
            // The editor first: the matrix drawn next shows these results, never a lock painted on
            // the ones they replace.
            let path = null
            if (root.controller.resultIterations <= 0) {
                if (!root._startingSolveWithNodeLocks) {
                    root._clearNodeLockEditor()
                    root._clearStudyFilters()
                    root._awaitingReSolveResults = false
                    root._returnPath = null
                }
            } else if (root._awaitingReSolveResults) {
                root._awaitingReSolveResults = false
                path = root._returnPath
                root._returnPath = null
            } else {
                // Results the page's re-solve did not bring (a loaded project): the page's locks
                // were painted on another tree; the controller's own locks still show.
                root._clearNodeLockEditor()
                root._clearStudyFilters()
            }
            root.resetTreeToRoot()
            root.refreshHandMatrix()
            root._scheduleHandCombosLoad()
            if (root._distributionsDialogOpen())
                root._reloadDistributions()
            if (path) {
                root._followPath(path)
                root.goToResults()
            }
        }

        function onRunningChanged() {
            if (!root.controller.running)
                return
            root.playMode = false
            if (root._startingSolveWithNodeLocks) {
                root._awaitingReSolveResults = true
            } else {
                root._clearNodeLockEditor()
                root._clearStudyFilters()
            }
            root._startingSolveWithNodeLocks = false
        }

        function onHandDistributions169Ready(nodeIndex) {
            if (!distDialog.visible || Number(nodeIndex) !== Number(root.currentNodeIndex))
                return
            root._reloadDistributions()
        }
    }

    ListModel {
        id: treeLevelsModel
    }

    Timer {
        id: handCombosLoadTimer

        objectName: "handCombosLoadTimer"
        interval: 60
        repeat: false
        onTriggered: root._loadHandCombosNow()
    }

    Timer {
        id: revealLockPanelWindow

        interval: 600
        onTriggered: root._revealNodeLockPanelPending = false
    }

    Connections {
        target: typeof languageManager !== "undefined" ? languageManager : null
        ignoreUnknownSignals: true

        function onCurrentLanguageChanged() {
            root._languageRevision += 1
        }
    }

    SplitView {
        id: split

        anchors.fill: parent
        anchors.margins: 16
        orientation: Qt.Horizontal
        clip: true

        handle: Item {
            implicitWidth: 8

            Rectangle {
                anchors.centerIn: parent
                width: 4
                height: 40
                radius: 2
                color: root.theme ? root.theme.stroke : "#30363D"
            }
        }

        Card {
            id: treeCard

            objectName: "gameTreeCard"
            SplitView.preferredWidth: Sizes.scaled(320, 220, root.uiScale)
            SplitView.minimumWidth: Sizes.scaled(280, 200, root.uiScale)
            theme: root.theme

            GameTreePanel {
                anchors.fill: parent
                theme: root.theme
                levels: treeLevelsModel
                resultsEpoch: root.controller ? root.controller.resultIterations : 0
                metaOf: root._metaForNode
                actionsOf: root._actionsForNode
                nodeHasLocks: root._nodeHasLocks
                locksTable: root.nodeLocksByNode
                displayOverrides: root.chanceCardDisplayOverrideByNode
                practiceMode: root.playMode
                onActionChosen: (levelIndex, actionIndex) => root.selectActionAtLevel(levelIndex, actionIndex)
                onLevelReopened: levelIndex => root.navigateToBreadcrumb(levelIndex)
                onChancePickerRequested: (levelIndex, nodeIndex) => root.openChancePicker(levelIndex, nodeIndex)
            }
        }

        Card {
            id: viewCard

            objectName: "strategyViewCard"
            SplitView.fillWidth: true
            SplitView.minimumWidth: Sizes.scaled(500, 360, root.uiScale)
            theme: root.theme

            Flickable {
                id: viewFlick

                objectName: "resultsScroll"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
                contentWidth: width
                contentHeight: viewColumn.height
                onContentHeightChanged: root._revealNodeLockPanel()
                onMovementStarted: root._revealNodeLockPanelPending = false

                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                ColumnLayout {
                    id: viewColumn

                    width: viewFlick.width
                    height: Math.max(implicitHeight, viewFlick.height)
                    spacing: 20

                    OpenedProjectLine {
                        objectName: "openedProjectLine"
                        Layout.fillWidth: true
                        Layout.bottomMargin: -12
                        visible: root.openedFromFile && !root.playMode
                        theme: root.theme
                        fileName: root.controller ? String(root.controller.openedProjectName || "") : ""
                        storedNodes: root.controller ? Number(root.controller.storedNodeCount) || 0 : 0
                    }

                    NodeHeader {
                        id: nodeHeader

                        Layout.fillWidth: true
                        theme: root.theme
                        uiScale: root.uiScale
                        boardText: root.playMode ? practiceSession.playBoardShownText : root.treeBoardText
                        selectedPlayer: root.selectedPlayer
                        // Nobody acts at a chance node, nor once a practice hand has ended at a
                        // mistake (a hand that was played out shows its outcome there instead).
                        playerToAct: root.playMode ? !practiceSession.playHandComplete || practiceSession.playOutcomeText !== ""
                                                   : root.currentMeta.nodeType !== "chance"
                        outcomeText: root.playMode ? practiceSession.playOutcomeText : ""
                        playMode: root.playMode
                        hasController: !!root.controller
                        evOop: root.controller ? root.controller.resultEvOop : NaN
                        evIp: root.controller ? root.controller.resultEvIp : NaN
                        startingPot: root.controller ? root.controller.resultStartingPot : NaN
                        exploitability: root.controller ? root.controller.resultExploitability : NaN
                        tournament: root.resultIsTournament
                        onDistributionsRequested: root.openDistributions()
                        onViewModeToggled: root.playMode = !root.playMode
                    }

                    Divider {
                        id: headerDivider

                        theme: root.theme
                    }

                    ActionFrequencies {
                        Layout.fillWidth: true
                        visible: !root.playMode && !root.currentNodeNotStored
                        theme: root.theme
                        actions: root.actionFrequenciesActions
                        actionName: root._nodeActionNameTranslated
                    }

                    NotStoredPanel {
                        objectName: "notStoredPanel"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: implicitHeight
                        visible: root.currentNodeNotStored
                        theme: root.theme
                        canReSolve: !!root.controller && !root.controller.running
                        onReSolveRequested: root.reSolveStoredProject()
                    }

                    // The practice table and hand log stand here in practice mode.
                    PracticeTable {
                        id: practiceView

                        objectName: "practiceView"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        // Full height where the page leaves the room; under a taller header (a
                        // tournament's figures on a row of their own) it gives way, down to a floor,
                        // so that a decision's answers and the log's buttons stay in view unscrolled.
                        Layout.minimumHeight: Math.min(Sizes.scaled(620, 480, root.uiScale),
                                                       Math.max(Sizes.practiceTableFloor,
                                                                viewFlick.height - nodeHeader.implicitHeight
                                                                - headerDivider.height - 2 * viewColumn.spacing))
                        visible: root.playMode
                        theme: root.theme
                        type: root.type
                        practice: practiceSession
                        uiScale: root.uiScale
                        oopContextAction: root.playDrillMode ? root._lastSelectedActionNameForActor("OOP") : ""
                        canReSolve: !!root.controller && !root.controller.running
                        onReSolveRequested: root.reSolveStoredProject()
                        onRoleChosen: role => root.startPlaySession(role)
                        onActionChosen: actionIndex => root._handlePlayChoice(actionIndex)
                        onAnotherHandClicked: root._resetToRootAndRestartHand()
                        onDrillClicked: root.playDrillMode ? root.stopDrillSpot() : root.startDrillSpot()
                        onBoardCardClicked: index => root._practiceBoardCardClicked(index)
                        onSettingsClicked: anchorItem => root._openPlaySettingsDialogFromItem(anchorItem)
                        onStatisticsClicked: playStatsDialog.open()
                        onLogEntryClicked: index => root.userSelectPlayLog(index)
                    }

                    // Matrix, buckets and hand details side by side; where the three do not fit at their
                    // smallest (a window about 1100 px wide) the hand details move under the other two.
                    GridLayout {
                        id: solutionRow

                        readonly property int bucketsMinimum: Sizes.scaled(260, 200, root.uiScale)
                        readonly property int detailsMinimum: Sizes.scaled(250, 200, root.uiScale)
                        readonly property int matrixMinimum: root.variantRanks.length * 30 - 2
                        // Decided on the column's width: the grid's own follows its form.
                        readonly property bool threeColumns: viewColumn.width >= matrixMinimum + bucketsMinimum + detailsMinimum
                                                                                 + 2 * columnSpacing

                        objectName: "solutionRow"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: !root.playMode && !root.currentNodeNotStored
                        columns: threeColumns ? 3 : 2
                        columnSpacing: 20
                        rowSpacing: 20

                        StrategyPanel {
                            id: strategyPanel

                            Layout.row: 0
                            Layout.column: 0
                            Layout.fillWidth: true
                            Layout.minimumWidth: solutionRow.matrixMinimum
                            Layout.preferredWidth: implicitWidth
                            Layout.alignment: Qt.AlignTop
                            theme: root.theme
                            uiScale: root.uiScale
                            ranks: root.variantRanks
                            weights: root.handWeights
                            colors: root.handColors
                            actionTypes: root.handActionTypeList
                            actionProbs: root.handActionProbs
                            legendActions: Matrix.legendEntries(root.currentActions)
                            actionName: root._nodeActionNameTranslated
                            nodeLockMode: root.nodeLockMode
                            selectedPlayer: root.selectedPlayer
                            potText: root._fmtAmt2(root._potSize())
                            stackText: root._fmtAmt2(root._stackRemaining())
                            toCallText: root._fmtAmt2(root._toCallAmount())
                            rakeText: Figures.fmt(root._rakeTaken(), 2)
                            sprText: Figures.fmt(root._spr(), 2)
                            potOddsText: Figures.fmtPct1(root._potOdds())
                            onHandClicked: hand => root.toggleHandFilter(hand)
                            onHandLocked: hand => root.applyNodeLockToHand(root.currentNodeIndex, hand)
                            onStandardModeRequested: root.enterStandardMode()
                            onNodeLockModeRequested: root.enterNodeLockMode()

                            NodeLockPanel {
                                id: nodeLockPanel

                                objectName: "nodeLockPanel"
                                onYChanged: root._revealNodeLockPanel()
                                onHeightChanged: root._revealNodeLockPanel()
                                width: parent ? parent.width : 0
                                theme: root.theme
                                uiScale: root.uiScale
                                nodeIndex: root.currentNodeIndex
                                // Read only while the panel is shown: node changes stay cheap in standard mode.
                                lockable: root.nodeLockMode && root._currentNodeIsLockable()
                                actionLabels: root.nodeLockMode ? root.nodeLockActionList.map(function (a) {
                                    return root._nodeLockActionDisplayName(a)
                                }) : []
                                selectedActionIndex: root.nodeLockSelectedActionIndex
                                mixedMode: root.nodeLockMixedMode
                                mixedFreqTexts: root.nodeLockMixedFreqTexts
                                updatingTexts: root._updatingMixedFreqTexts
                                canReSolve: !!root.controller
                                onActionChosen: index => root.chooseNodeLockAction(index)
                                onMixedToggled: root.toggleNodeLockMixedMode()
                                onFrequencyEdited: (index, text) => root._applyMixedEdit(root.nodeLockActionList.length, index, text)
                                onResetRequested: root.resetNodeLockEdits(root.currentNodeIndex)
                                onReSolveRequested: root.reSolveWithNodeLocks()
                            }
                        }

                        BucketsPanel {
                            Layout.row: 0
                            Layout.column: 1
                            Layout.preferredWidth: Sizes.scaled(300, 220, root.uiScale)
                            Layout.minimumWidth: solutionRow.bucketsMinimum
                            Layout.fillHeight: true
                            theme: root.theme
                            uiScale: root.uiScale
                            buckets: root.currentHandBuckets
                            actions: root.currentActions
                            selectedBucket: root.selectedBucket
                            onBucketClicked: name => root.toggleBucketFilter(name)
                        }

                        HandDetailsPanel {
                            Layout.row: solutionRow.threeColumns ? 0 : 1
                            Layout.column: solutionRow.threeColumns ? 2 : 0
                            Layout.columnSpan: solutionRow.threeColumns ? 1 : 2
                            Layout.fillWidth: true
                            Layout.minimumWidth: solutionRow.detailsMinimum
                            Layout.fillHeight: true
                            Layout.minimumHeight: solutionRow.threeColumns ? 0 : 480
                            theme: root.theme
                            uiScale: root.uiScale
                            searchText: root.handSearchText
                            loading: root._handCombosLoading
                            allCombos: root.currentHandCombos
                            combos: root.visibleHandCombos
                            selectedHandClass: root.selectedHandClass
                            actions: root._handDetailsActionDefs
                            actionDefs: root._handDetailsActionDefs
                            onSearchEdited: text => root.handSearchText = text
                            onClassFilterCleared: root.selectedHandClass = ""
                        }
                    }
                }
            }
        }
    }

    // Pop-ups stand outside the split view: the chance-card picker, the practice settings, the
    // distributions dialog and the practice statistics dialog.
    ChanceCardPicker {
        id: chancePicker

        objectName: "chancePicker"
        parent: root
        theme: root.theme
        pageWidth: root.width
        pageHeight: root.height
        title: root.chancePickerTitle
        boardText: root.chancePickerBoardText
        indexByCard: root.chancePickerIndexByCard
        blockedCards: root.chancePickerBlockedCards
        message: root.chancePickerMessage
        onCardChosen: (actionIndex, cardText) => root.chooseChanceCard(actionIndex, cardText)
        onRandomRequested: root.chooseChanceCardRandom()
        onClosed: root._chancePickerClosed()
    }

    DistributionDialog {
        id: distDialog

        objectName: "distDialog"
        host: root
        theme: root.theme
        pageWidth: root.width
        pageHeight: root.height
        payload: root._distPayload
        metricEquity: root._distMetricEquity
        tournament: root.resultIsTournament
        hoverT: root._distHoverT
        onMetricChosen: equity => root._distMetricEquity = equity
        onHoverMoved: t => root._distHoverT = t
        onHoverLeft: root._distHoverT = -1
        onClosed: root._distHoverT = -1
        canReSolve: root.openedFromFile && !!root.controller && !root.controller.running
        onReSolveRequested: {
            distDialog.close()
            root.reSolveStoredProject()
        }
    }

    PracticeSettingsPopup {
        id: playSettingsDialog

        objectName: "playSettingsDialog"
        parent: root
        theme: root.theme
        practice: practiceSession
        onPolicyChosen: (deal, policy) => root._practiceCardPolicyChosen(deal, policy)
    }

    PracticeStatsDialog {
        id: playStatsDialog

        objectName: "playStatsDialog"
        parent: root
        theme: root.theme
        controller: root.controller
    }

    PracticeSession {
        id: practiceSession

        objectName: "practiceSession"
        controller: root.controller
        host: root
        playMode: root.playMode
        boardText: root.resultBoardText
        // The hand log settles pots by the solved configuration, as the node box reads it.
        utilityModel: root.resultUtilityModel
        rakePercent: root.resultRakePercent
        rakeCap: root.resultRakeCap
        onHandLogged: if (playStatsDialog.visible) playStatsDialog.repaint()
    }
}
