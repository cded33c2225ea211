import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../components"
import "tree.js" as Tree
import "figures.js" as Figures
import "matrix.js" as Matrix
import "handdetails.js" as HandDetails
import "layout.js" as Sizes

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

    // ---- node header and action frequencies -----------------------------------------------------
    readonly property var currentActions: root._currentActionsFor(root.currentNodeIndex, root.currentMeta)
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
        if (!root.controller || typeof root.controller.nodeHandBuckets !== "function")
            return []
        return root.controller.nodeHandBuckets(root.currentNodeIndex) || []
    }
    readonly property var visibleHandCombos: HandDetails.visibleCombos(root.currentHandCombos, root.handSearchText,
                                                                       root.selectedHandClass, root.selectedBucket,
                                                                       root.playBoardText !== "" ? root.playBoardText
                                                                                                 : root.resultBoardText)
    // The action definitions of the current node fetched fresh, for the combo rows' EV columns.
    readonly property var _handDetailsActionDefs: root._actionDefsForNode(root.currentNodeIndex)

    // ---- shared with the chance-card picker (filled in with the picker) ------------------------
    property int chancePickerLevelIndex: -1
    property string chancePickerTitle: ""
    property var chancePickerActions: []
    property var chancePickerIndexByCard: ({})
    property var chancePickerAvailableCardIndices: []
    property string chancePickerBoardText: ""
    // Chance node index (text) -> the card the user clicked there, shown in place of the solver's.
    property var chanceCardDisplayOverrideByNode: ({})
    readonly property var _suitOrder: ["s", "h", "d", "c"]

    // ---- shared with the node-lock editor (filled in with the editor) --------------------------
    property bool nodeLockMode: false
    property int nodeLockSelectedActionIndex: -1
    property bool nodeLockMixedMode: false
    property var nodeLockMixedFreqTexts: []
    property bool _updatingMixedFreqTexts: false
    // Set only while a re-solve from the node-lock panel starts, so its running change keeps the editor.
    property bool _startingSolveWithNodeLocks: false
    // Node index (text) -> hand label -> {actionProbs} or {actionIndex, actionProb}.
    property var nodeLocksByNode: ({})

    // ---- shared with the distribution chart (filled in with the chart) -------------------------
    property var _distPayload: ({})
    property bool _distMetricEquity: true
    property real _distHoverT: -1.0

    // ---- shared with practice mode (filled in with the practice engine) -------------------------
    property string playRole: ""
    property bool playSessionStarted: false
    property bool playHandComplete: false
    property int playNodeIndex: -1
    property string playBoardText: ""
    property bool _internalPlayReset: false
    property var _playHandComboEvCache: ({})
    property real _playStatsHoverT: -1.0

    // The shell shows the Solve page; sent by the node-lock panel's "Re-solve".
    signal goToSolve()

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
        const child = Tree.childIndexOf(action, root._nodeCount())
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
        const locks = root.nodeLocksByNode[String(node)]
        const theme = root.theme
        const m = Matrix.build(strategy, reach, defs, locks,
                               function (key) { return theme ? theme.actionColor(key) : "#888" },
                               theme ? theme.textMuted : "#888")
        root.handWeights = m.weights
        root.handColors = m.colors
        root.handActionTypeList = m.actionTypeList
        root.handActionProbs = m.actionProbs
    }

    function _scheduleHandCombosLoad() {
        if (!root._hasQuery("nodeHandCombos")) {
            root._loadedHandCombos = []
            root._handCombosLoading = false
            return
        }
        root._handCombosLoading = true
        handCombosLoadTimer.restart()
    }

    function _loadHandCombosNow() {
        const node = root.currentNodeIndex
        if (!root._hasQuery("nodeHandCombos") || !isFinite(node) || node < 0)
            root._loadedHandCombos = []
        else
            root._loadedHandCombos = root.controller.nodeHandCombos(node) || []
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

    function toggleBucketFilter(bucketName) {
        if (!bucketName)
            return
        root.selectedBucket = HandDetails.toggled(root.selectedBucket, bucketName)
    }

    // ---- node locks: the lock marks and the editor's hooks ---------------------------------------
    function _nodeKey(nodeIndex) {
        return String(nodeIndex)
    }

    function _nodeHasLocks(nodeIndex) {
        const locks = root.nodeLocksByNode[root._nodeKey(nodeIndex)]
        return !!locks && Object.keys(locks).length > 0
    }

    function _clearNodeLockEditor() {
        root.nodeLockMode = false
        root.nodeLockSelectedActionIndex = -1
        root.nodeLockMixedMode = false
        root.nodeLockMixedFreqTexts = []
        root.nodeLocksByNode = {}
    }

    // HOOK (node-lock editor): locks `hand` at `nodeIndex` with the selected action or mix.
    function applyNodeLockToHand(nodeIndex, hand) {
    }

    // HOOK (node-lock editor): drops the node's lock edits here and in the controller.
    function resetNodeLockEdits(nodeIndex) {
    }

    // HOOK (node-lock editor): re-creates the mixed-frequency inputs for the current node.
    function _initMixedInputsForNode() {
    }

    // The node info box's "Standard mode": only leaving node-lock mode drops the node's lock edits,
    // so a click while already in standard mode never destroys the locks.
    function enterStandardMode() {
        const leaving = root.nodeLockMode
        root.nodeLockMode = false
        if (leaving)
            root.resetNodeLockEdits(root.currentNodeIndex)
        root.nodeLockSelectedActionIndex = -1
    }

    function enterNodeLockMode() {
        root.nodeLockMode = true
        root.nodeLockSelectedActionIndex = -1
    }

    // ---- chance-card picker hook -------------------------------------------------------------------
    // HOOK (chance-card picker): fills the picker for a chance level and opens it.
    function openChancePicker(levelIndex, nodeIndex) {
    }

    // ---- distribution chart hooks --------------------------------------------------------------
    // HOOK (distribution chart): whether its dialog is open.
    function _distributionsDialogOpen() {
        return false
    }

    // HOOK (distribution chart): reloads the open dialog's data for the current node.
    function _reloadDistributions() {
    }

    // HOOK (distribution chart): the header's "Distributions" button.
    function openDistributions() {
    }

    // ---- practice hooks ----------------------------------------------------------------------------
    // HOOK (practice engine): clears the practice session; the hand log stays.
    function resetPlaySession() {
    }

    // HOOK (practice engine): (re)starts the practice step timer.
    function _schedulePlayTick(ms) {
    }

    // ---- reactions -------------------------------------------------------------------------------
    onCurrentNodeIndexChanged: {
        root._playHandComboEvCache = {}
        root.refreshHandMatrix()
        root._scheduleHandCombosLoad()
        if (root._distributionsDialogOpen())
            root._reloadDistributions()
        root.selectedHandClass = ""
        root.selectedBucket = ""
        root.handSearchText = ""
        if (root.playMode && !root.playSessionStarted)
            root.resetPlaySession()
        if (root.playMode && root.playSessionStarted && !root.playHandComplete && !root._internalPlayReset) {
            root.playNodeIndex = root.currentNodeIndex
            root._schedulePlayTick(0)
        }
        if (root.nodeLockMixedMode && root.nodeLockMixedFreqTexts.length !== root._actionDefsForNode(root.currentNodeIndex).length)
            root._initMixedInputsForNode()
    }

    onSelectedBucketChanged: root.refreshHandMatrix()

    onPlayModeChanged: {
        root.resetTreeToRoot()
        root.resetPlaySession()
    }

    Component.onCompleted: {
        root.resetTreeToRoot()
        root.refreshHandMatrix()
        root._scheduleHandCombosLoad()
    }

    Connections {
        target: root.controller
        ignoreUnknownSignals: true

        // Every step runs even when the tree already stands at the root, where no node change fires.
        function onResultsChanged() {
            root._playHandComboEvCache = {}
            root.resetTreeToRoot()
            root.refreshHandMatrix()
            root._scheduleHandCombosLoad()
            if (root._distributionsDialogOpen())
                root._reloadDistributions()
            if (root.controller.resultIterations <= 0 && !root._startingSolveWithNodeLocks)
                root._clearNodeLockEditor()
        }

        function onRunningChanged() {
            if (!root.controller.running)
                return
            root.playMode = false
            if (!root._startingSolveWithNodeLocks)
                root._clearNodeLockEditor()
            root._startingSolveWithNodeLocks = false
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

                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick
                contentWidth: width
                contentHeight: viewColumn.height

                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                ColumnLayout {
                    id: viewColumn

                    width: viewFlick.width
                    height: Math.max(implicitHeight, viewFlick.height)
                    spacing: 20

                    NodeHeader {
                        Layout.fillWidth: true
                        theme: root.theme
                        uiScale: root.uiScale
                        boardText: root.playMode ? root.playBoardText : root.treeBoardText
                        selectedPlayer: root.selectedPlayer
                        playMode: root.playMode
                        hasController: !!root.controller
                        evOop: root.controller ? root.controller.resultEvOop : NaN
                        evIp: root.controller ? root.controller.resultEvIp : NaN
                        startingPot: root.controller ? root.controller.resultStartingPot : NaN
                        exploitability: root.controller ? root.controller.resultExploitability : NaN
                        onDistributionsRequested: root.openDistributions()
                        onViewModeToggled: root.playMode = !root.playMode
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        color: root.theme ? root.theme.stroke : "#30363D"
                        opacity: 0.5
                    }

                    ActionFrequencies {
                        Layout.fillWidth: true
                        visible: !root.playMode
                        theme: root.theme
                        actions: root.actionFrequenciesActions
                        actionName: root._nodeActionNameTranslated
                    }

                    // The practice table and hand log stand here in practice mode.
                    Item {
                        id: practiceView

                        objectName: "practiceView"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.playMode
                    }

                    RowLayout {
                        id: solutionRow

                        objectName: "solutionRow"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: !root.playMode
                        spacing: 20

                        StrategyPanel {
                            id: strategyPanel

                            Layout.fillWidth: true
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
                        }

                        BucketsPanel {
                            Layout.preferredWidth: Sizes.scaled(300, 220, root.uiScale)
                            Layout.minimumWidth: Sizes.scaled(260, 200, root.uiScale)
                            Layout.fillHeight: true
                            theme: root.theme
                            uiScale: root.uiScale
                            buckets: root.currentHandBuckets
                            actions: root.currentActions
                            selectedBucket: root.selectedBucket
                            onBucketClicked: name => root.toggleBucketFilter(name)
                        }

                        HandDetailsPanel {
                            Layout.fillWidth: true
                            Layout.minimumWidth: Sizes.scaled(250, 200, root.uiScale)
                            Layout.fillHeight: true
                            theme: root.theme
                            uiScale: root.uiScale
                            searchText: root.handSearchText
                            loading: root._handCombosLoading
                            allCombos: root.currentHandCombos
                            combos: root.visibleHandCombos
                            selectedHandClass: root.selectedHandClass
                            actions: root.currentActions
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
}
