import QtQuick
import "practice.js" as Practice
import "handlog.js" as HandLog
import "../../../components/random.js" as Random

// The practice session: deals hands from the solved tree, plays the other seat by the solution,
// grades the user's decisions by EV loss, runs the drill, and logs each hand. The results page
// holds one and forwards its members; the page's tree viewer is reached through `host`
// (treeLevels, currentNodeIndex, selectedPlayer, resetTreeToRoot, rebuildBreadcrumbs, _metaForNode).
//
// The hand lives in the engine's suit frame (hole cards, playBoardText, the graded pockets); the
// user sees it through playSuitDisplayMap, which changes only when a real card that the engine
// lists through a representative of another suit is dealt.
Item {
    id: session

    visible: false

    // ---- inputs ---------------------------------------------------------------------------------
    property var controller
    property var host
    property bool playMode: false
    property string boardText: ""
    property string utilityModel: "cash"
    property real rakePercent: 0
    property real rakeCap: 0

    // ---- session state --------------------------------------------------------------------------
    property string playRole: ""
    property bool playSessionStarted: false
    property string playBoardText: ""
    property bool playAwaitingUserAction: false
    property int playNodeIndex: -1
    property bool playHandComplete: false
    property int playStepDelayMs: 1000
    property string playTurnCardSetting: "random"
    property string playRiverCardSetting: "random"
    // The best card is ranked by the EVs of the chance node's children, which only a live solve
    // gives: results opened from a file deal at random until they are solved again.
    readonly property bool bestCardsAvailable: !session.controller
                                               || String(session.controller.openedProjectName || "") === ""
    property string oopCard1: ""
    property string oopCard2: ""
    property string ipCard1: ""
    property string ipCard2: ""
    property string playActionLine: ""
    property string playLastActionActor: ""
    property string playLastActionText: ""
    property bool playStopOnSuboptimalAction: true
    property real playSuboptimalEpsilon: 1e-6
    property real playSuboptimalRelativeTol: 0.01
    property real playHandFirstChosenEv: NaN
    property real playHandFirstBestEv: NaN
    // EV the user lost at the hand's graded decisions, counted as the log counts them.
    property real playHandEvLost: 0
    // The last finished hand's details (winner, amount won, rake), for the table and the header.
    property var playLastHandDetails: ({})
    // The hand stopped where the opened project holds too little to go on: at the deal (a seat's
    // hands) or at a decision (its hands' strategies and EVs). Nothing of it is graded or logged.
    property bool playHandNotStored: false
    readonly property string playOutcomeText: session.playHandComplete ? HandLog.outcomeText(session.playLastHandDetails) : ""
    property bool _internalPlayReset: false
    property var _playHandComboEvCache: ({})
    // engine suit → shown suit for this hand; steps of the line with their tree level; suit
    // exchanges made at chance levels (undone when that level is dealt again)
    property var playSuitDisplayMap: Practice.identitySuitMap()
    property var _playLineSteps: []
    property var _playSuitSwaps: []
    property int _playFirstDecisionLevel: -1

    // ---- hand log selection ----------------------------------------------------------------------
    property bool playFollowLatestHandDetails: true
    property int playSelectedLogIndex: -1
    property var playSelectedLog: ({})
    property var playSelectedDetails: ({})

    // ---- drill --------------------------------------------------------------------------------------
    property bool playDrillMode: false
    property int playDrillNodeIndex: -1
    property string playDrillActor: ""
    property bool playDrillFeedbackShown: false
    property bool playDrillFeedbackWrong: false
    property real playDrillFeedbackEvLoss: NaN
    property string playDrillFeedbackBest: ""
    // Worded when shown, so a language switch rewords a feedback on screen.
    readonly property string playDrillFeedbackText: session.playDrillFeedbackShown
                                                    ? session.drillFeedbackFor(session.playDrillFeedbackWrong,
                                                                               session.playDrillFeedbackBest,
                                                                               session.playDrillFeedbackEvLoss)
                                                    : ""

    // ---- what the views show -------------------------------------------------------------------------
    readonly property int practiceNodeIndex: session.playNodeIndex >= 0 ? session.playNodeIndex
                                                                         : session._hostNode()
    // The practice node's metadata and actions, read again when the node or the results change.
    property var practiceMeta: ({})
    property var practiceActions: []
    // What the prompt offers: the actions of a decision, none elsewhere. A chance node lists its
    // cards as actions; a hidden button for each, made at every deal and at every chance node the
    // study page passes, cost as much as the rest of the step.
    property var promptActions: []
    readonly property string playBoardShownText: Practice.applySuitMapToText(session.playBoardText,
                                                                             session.playSuitDisplayMap)
    // The table's board cards a click deals again now (3 the turn, 4 the river;
    // `chanceLevelForBoardClick` finds the level): the cards the hand has dealt past the spot's
    // board, whose chance nodes the path then holds; none while drilling. The board's hint names
    // them. Read from the board, not by walking the path's levels at every step of every hand.
    readonly property var redealableBoardIndices: session.playMode && session.playSessionStarted && !session.playHandComplete
                                                  && !session.playDrillMode
                                                  ? Practice.redealableBoardIndices(session.boardText, session.playBoardText)
                                                  : []
    readonly property bool boardCardsChangeable: session.redealableBoardIndices.length > 0

    property ListModel playHandLog: ListModel {}
    readonly property Timer playTickTimer: Timer {
        repeat: false
        interval: 0
        onTriggered: session.playTick()
    }
    readonly property Timer drillFeedbackTimer: Timer {
        interval: 700
        repeat: false
        onTriggered: session._clearDrillFeedback()
    }
    readonly property Timer drillNextTimer: Timer {
        interval: 450
        repeat: false
        onTriggered: {
            if (!session.playDrillMode)
                return
            if (session._dealDrillHand())
                session.playAwaitingUserAction = true
        }
    }

    onPracticeNodeIndexChanged: session.refreshPracticeView()
    onControllerChanged: session.refreshPracticeView()

    readonly property Connections _controllerConnection: Connections {
        target: session.controller
        ignoreUnknownSignals: true
        function onResultsChanged() {
            session.resultsChanged()
            session.refreshPracticeView()
        }
        function onResultIterationsChanged() { session.refreshPracticeView() }
    }

    // A hand was logged at row 0 (the page repaints the statistics chart when it is open).
    signal handLogged()

    function refreshPracticeView() {
        session.practiceMeta = session._metaForNode(session.practiceNodeIndex)
        session.practiceActions = session._actionListAtPlayNode()
        session.promptActions = session.practiceMeta.nodeType === "decision" ? session.practiceActions : []
    }

    // ---- guarded calls ------------------------------------------------------------------------------
    function _has(obj, name) {
        return !!obj && typeof obj[name] === "function"
    }

    function _call(name, args) {
        const c = session.controller
        if (!session._has(c, name))
            return undefined
        return c[name].apply(c, args || [])
    }

    function _hostNode() {
        const h = session.host
        return h && h.currentNodeIndex !== undefined ? Number(h.currentNodeIndex) : 0
    }

    function _nodeCount() {
        const n = Number(session._call("treeNodeCount"))
        return isFinite(n) ? n : 0
    }

    function _metaForNode(nodeIndex) {
        if (session._has(session.host, "_metaForNode"))
            return session.host._metaForNode(nodeIndex) || {}
        const m = session._call("nodeMeta", [nodeIndex])
        return m || {}
    }

    function _levels() {
        return session.host ? session.host.treeLevels : null
    }

    function _random() {
        return Random.next()
    }

    // ---- small operations -----------------------------------------------------------------------
    function _normalizeCardText(t) {
        return Practice.normalizeCardText(t)
    }

    function _parseBoardCardsNormalized() {
        return Practice.parseBoardCards(session.playBoardText !== "" ? session.playBoardText : session.boardText)
    }

    function _isHeroSeat(seat) {
        return Practice.isHeroSeat(session.playRole, seat)
    }

    // Face up for the seat(s) the user plays, and for the seat a drill asks the user to act for.
    // Both seats once a hand is shown down.
    function _isFaceUpSeat(seat) {
        return session._isHeroSeat(seat) || (session.playDrillMode && session.playDrillActor === seat)
               || (session.playHandComplete && session.playLastHandDetails.showdown === true)
    }

    function _setLastAction(actor, text) {
        session.playLastActionActor = actor === undefined || actor === null ? "" : String(actor)
        session.playLastActionText = text === undefined || text === null ? "" : String(text)
    }

    function _actionListAtPlayNode() {
        const list = session._call("nodeActions", [session.practiceNodeIndex])
        return list && typeof list.length === "number" ? list : []
    }

    function _pickWeightedActionIndex(actions, usedCardMap) {
        return Practice.pickWeightedActionIndex(actions, usedCardMap, session._random())
    }

    function _eligibleCombosForDeal(comboList, used) {
        return Practice.eligibleCombosForDeal(comboList, used)
    }

    function _pickWeightedCombo(combos) {
        return Practice.pickWeightedCombo(combos, session._random())
    }

    function _dealToSeat(seat, used) {
        return session._dealToSeatAtNode(session._hostNode(), seat, used)
    }

    // The seat's hands at a node are its starting range less the pockets the node's board blocks.
    // An opened project keeps them for the root (and the nodes practised before it was saved):
    // the root's list less `used`, which holds the node's board, is the same list.
    function _dealToSeatAtNode(nodeIndex, seat, used) {
        let combos = session._call("nodeSeatHandCombos", [nodeIndex, seat]) || []
        if (combos.length === 0 && Number(nodeIndex) !== 0)
            combos = session._call("nodeSeatHandCombos", [0, seat]) || []
        const pick = session._pickWeightedCombo(session._eligibleCombosForDeal(combos, used))
        if (!pick)
            return false
        used[pick.c1] = true
        used[pick.c2] = true
        if (seat === "IP") {
            session.ipCard1 = pick.c1
            session.ipCard2 = pick.c2
        } else {
            session.oopCard1 = pick.c1
            session.oopCard2 = pick.c2
        }
        return true
    }

    function _holeCards() {
        return [session.oopCard1, session.oopCard2, session.ipCard1, session.ipCard2]
    }

    // [oop1, oop2, ip1, ip2]
    function _setHoleCards(cards) {
        session.oopCard1 = cards[0]
        session.oopCard2 = cards[1]
        session.ipCard1 = cards[2]
        session.ipCard2 = cards[3]
    }

    // The hole cards as the user sees them: every dealt card, and those face up at the table.
    function shownHoleCards() {
        return session._holeCards().map(session._shown).filter(function (c) { return c !== "" })
    }

    function shownFaceUpCards() {
        return ["OOP", "IP"].filter(session._isFaceUpSeat).reduce(function (cards, seat) {
            return cards.concat(session._seatCards(seat).map(session._shown).filter(function (c) { return c !== "" }))
        }, [])
    }

    function _usedCards() {
        return Practice.usedCardMap([session._parseBoardCardsNormalized(), session._holeCards()])
    }

    function _schedulePlayTick(ms) {
        if (!session.playMode || !session.playSessionStarted)
            return
        session.playTickTimer.stop()
        session.playTickTimer.interval = Practice.stepDelay(ms)
        session.playTickTimer.start()
    }

    function _clearHand() {
        session.playActionLine = ""
        session._playLineSteps = []
        session._playSuitSwaps = []
        session._playFirstDecisionLevel = -1
        session.playSuitDisplayMap = Practice.identitySuitMap()
        session._setLastAction("", "")
        session.oopCard1 = ""
        session.oopCard2 = ""
        session.ipCard1 = ""
        session.ipCard2 = ""
    }

    // ---- session lifecycle ----------------------------------------------------------------------
    function resetPlaySession() {
        session.playTickTimer.stop()
        session._endDrill()
        session.playFollowLatestHandDetails = true
        session.playRole = ""
        session.playSessionStarted = false
        session.playBoardText = ""
        session.playAwaitingUserAction = false
        session.playNodeIndex = -1
        session._clearHand()
        session.playHandComplete = false
        session.playHandFirstChosenEv = NaN
        session.playHandFirstBestEv = NaN
        session.playHandEvLost = 0
        session.playLastHandDetails = {}
        session.playHandNotStored = false
    }

    function startPlaySession(role) {
        session._endDrill()
        session.playRole = role
        session.playSessionStarted = true
        session.playHandComplete = false
        session.playHandFirstChosenEv = NaN
        session.playHandFirstBestEv = NaN
        session.playHandEvLost = 0
        session.playLastHandDetails = {}
        session.playHandNotStored = false
        session.playBoardText = session.boardText
        session.playAwaitingUserAction = false
        session.playNodeIndex = session._hostNode()
        session._clearHand()
        session._startPlaySessionImpl()
    }

    // Both seats are dealt, the opponent too, so later board cards avoid its hand; a hand that
    // cannot deal both is not played.
    function _startPlaySessionImpl() {
        const used = Practice.usedCardMap([session._parseBoardCardsNormalized()])
        const role = session.playRole
        if (role === "OOP" || role === "IP" || role === "BOTH") {
            if (!session._dealToSeat("OOP", used) || !session._dealToSeat("IP", used)) {
                session._stopNotStored()
                return
            }
        }
        session._schedulePlayTick(0)
    }

    // Ends the hand unplayed: no step, no grading, no log entry, no statistics.
    function _stopNotStored() {
        session.playTickTimer.stop()
        session.playAwaitingUserAction = false
        session.playHandNotStored = true
        session.playHandComplete = true
    }

    // Results opened from a file hold the hands of the nodes studied before it was saved; at any
    // other decision neither seat's strategy nor the grading is known.
    function _nodeHeld(nodeIndex) {
        const c = session.controller
        if (!c || String(c.openedProjectName || "") === "")
            return true
        return Object.keys(session._comboEvsAtNode(nodeIndex)).length > 0
    }

    function _resetTreeInternally() {
        session._internalPlayReset = true
        if (session._has(session.host, "resetTreeToRoot"))
            session.host.resetTreeToRoot()
        session._internalPlayReset = false
    }

    function _resetToRootAndRestartHand() {
        if (!session.playMode || !session.playSessionStarted || session.playRole === "")
            return
        session.playTickTimer.stop()
        session.playHandComplete = false
        session._resetTreeInternally()
        session.playNodeIndex = session._hostNode()
        session._restartHandAtRoot()
    }

    function _restartHandAtRoot() {
        if (!session.playMode || session.playRole === "")
            return
        session.playSessionStarted = true
        session.playHandComplete = false
        session.playHandFirstChosenEv = NaN
        session.playHandFirstBestEv = NaN
        session.playHandEvLost = 0
        session.playLastHandDetails = {}
        session.playHandNotStored = false
        session.playBoardText = session.boardText
        session.playAwaitingUserAction = false
        session.playNodeIndex = session._hostNode()
        session._clearHand()
        session._startPlaySessionImpl()
    }

    // Entering or leaving practice mode: the tree viewer back at the root, no session.
    function practiceModeToggled() {
        session.playTickTimer.stop()
        session._resetTreeInternally()
        session.resetPlaySession()
    }

    // The page's node-change hook.
    function nodeChanged() {
        session._playHandComboEvCache = {}
        if (session.playMode && !session.playSessionStarted)
            session.resetPlaySession()
        if (session.playMode && session.playSessionStarted && !session.playHandComplete && !session._internalPlayReset) {
            session.playNodeIndex = session._hostNode()
            session._schedulePlayTick(0)
        }
    }

    // New results: no EV of the old ones may grade a decision, and no drill outlives them.
    function resultsChanged() {
        session._playHandComboEvCache = {}
        session._endDrill()
    }

    // The card picker closed without a choice: a hand that was waiting on the engine goes on.
    function chancePickerCancelled() {
        if (session.playMode && session.playSessionStarted && !session.playHandComplete && !session.playDrillMode
                && !session.playAwaitingUserAction)
            session._schedulePlayTick(0)
    }

    // ---- one step -------------------------------------------------------------------------------
    function playTick() {
        if (!session.playMode || !session.playSessionStarted || session.playHandComplete || !session.controller
                || session._nodeCount() <= 0)
            return
        if (session.playNodeIndex < 0)
            session.playNodeIndex = session._hostNode()
        const meta = session._metaForNode(session.practiceNodeIndex)
        const type = String(meta.nodeType || "")
        if (type === "terminal") {
            session.playAwaitingUserAction = false
            // Both players all in before the river: the board is run out card by card first.
            if (session._runOutBoard())
                return
            session.playHandComplete = true
            session._logPlayHand({ endedReason: "terminal" })
            return
        }
        if (type === "chance") {
            session.playAwaitingUserAction = false
            session._autoHandleChanceNode()
            return
        }
        if (type !== "decision") {
            session.playAwaitingUserAction = false
            return
        }
        if (!session._nodeHeld(session.practiceNodeIndex)) {
            session._stopNotStored()
            return
        }
        const actor = String(meta.player || "")
        if (session.playRole === "BOTH" || actor === session.playRole) {
            session.playAwaitingUserAction = true
            session._prefetchGrading(session.practiceNodeIndex)
            return
        }
        session.playAwaitingUserAction = false
        session._autoHandleOpponentDecision(actor)
    }

    function _autoHandleOpponentDecision(actor) {
        const node = session.practiceNodeIndex
        const actions = session._actionListAtPlayNode()
        const cards = session._seatCards(actor)
        const weights = Practice.pocketActionWeights(session._call("nodeHandCombos", [node]) || [], cards[0], cards[1],
                                                     actions.length)
        if (!weights)
            console.warn("Practice: no strategy for " + actor + " " + cards.join("") + " at node " + node
                         + "; it acts by the node's frequencies")
        const index = weights ? Practice.pickWeightedIndex(weights, session._random())
                              : session._pickWeightedActionIndex(actions, null)
        if (index < 0)
            return
        if (!session._isHeroSeat(actor))
            session._setLastAction(actor, actions[index].name)
        session._advancePlayByActionIndex(index)
    }

    // The policy a deal follows: the setting, or "random" where the best card cannot be found.
    function cardPolicy(deal) {
        const p = deal === "turn" ? session.playTurnCardSetting : deal === "river" ? session.playRiverCardSetting : "random"
        return p === "" || !session.bestCardsAvailable ? "random" : p
    }

    function _autoHandleChanceNode() {
        session._dealCard(session._actionListAtPlayNode(), String(session._metaForNode(session.practiceNodeIndex).chanceDeal || ""))
    }

    // A terminal node whose actions are cards is an all-in before the river: deals its next card
    // (true) by the same policy and odds as a chance node; false once the board is complete.
    function _runOutBoard() {
        const actions = session._actionListAtPlayNode()
        const cardCount = session._parseBoardCardsNormalized().length
        if (cardCount >= 5 || !Practice.dealsCards(actions))
            return false
        return session._dealCard(actions, Practice.dealForBoard(cardCount))
    }

    function _dealCard(actions, deal) {
        const policy = session.cardPolicy(deal)
        const pick = (policy === "oop" || policy === "ip") && (deal === "turn" || deal === "river")
                   ? session._pickBestCard(actions, policy === "ip" ? "IP" : "OOP", 5)
                   : null
        const chosen = pick || Practice.pickChanceCard(actions, session._parseBoardCardsNormalized(), session._usedCards(),
                                                       session._random())
        if (!chosen)
            return false
        session._advancePlayByActionIndex(chosen.actionIndex, chosen.card)
        return true
    }

    function _pickBestCard(actions, seat, topN) {
        const evs = {}
        for (let i = 0; i < actions.length; ++i) {
            const child = Number(actions[i].childIndex)
            if (!(isFinite(child) && child >= 0))
                continue
            const ev = Number(session._call("nodeEv", [child, seat]))
            if (isFinite(ev))
                evs[i] = ev
        }
        return Practice.pickBestChanceCard(actions, session._parseBoardCardsNormalized(), session._usedCards(), evs, topN,
                                           session._random())
    }

    // Takes one action at the practice node. `realCard`, at a chance node, is the card really
    // dealt when it is not the listed one (the engine lists it through its representative).
    function _advancePlayByActionIndex(actionIndex, realCard) {
        const node = session.practiceNodeIndex
        const actions = session._call("nodeActions", [node]) || []
        const action = actionIndex >= 0 && actionIndex < actions.length ? actions[actionIndex] : null
        if (!action)
            return
        // Only forward: a hand always ends, whatever a damaged tree says.
        const child = Number(action.childIndex)
        if (!(isFinite(child) && child > node && child < session._nodeCount()))
            return
        const levels = session._levels()
        if (levels && levels.count === 0 && session._has(session.host, "resetTreeToRoot"))
            session._resetTreeInternally()
        const level = levels ? Math.max(0, levels.count - 1) : 0
        const meta = session._metaForNode(node)
        const name = String(action.name === undefined ? "" : action.name)
        if (name.length === 2) {
            const listed = Practice.normalizeCardText(name)
            const dealt = Practice.normalizeCardText(realCard)
            if (dealt !== "" && dealt !== listed && dealt.charAt(0) === listed.charAt(0)) {
                session._exchangeSuits(listed.charAt(1), dealt.charAt(1), level)
                session._setDisplayCard(node, Practice.applySuitMap(listed, session.playSuitDisplayMap))
            }
            session.playBoardText = session.playBoardText.replace(/\s+/g, "") + listed
        }
        const actor = meta.nodeType === "decision" ? String(meta.player || "")
                    : meta.nodeType === "chance" || name.length === 2 ? "Chance" : ""
        const shownName = name.length === 2 ? Practice.applySuitMap(name, session.playSuitDisplayMap) : name
        session._appendStep(actor, shownName, level)
        if (levels) {
            if (levels.count > 0)
                levels.setProperty(levels.count - 1, "selectedActionIndex", actionIndex)
            if (session._has(session.host, "rebuildBreadcrumbs"))
                session.host.rebuildBreadcrumbs()
            levels.append({ nodeIndex: child, selectedActionIndex: -1 })
        }
        if (session.host) {
            session.host.currentNodeIndex = child
            const player = String(session._metaForNode(child).player || "")
            if (player !== "" && session.host.selectedPlayer !== undefined)
                session.host.selectedPlayer = player
        }
        session.playNodeIndex = child
        session._schedulePlayTick(session.playStepDelayMs)
    }

    // The engine's frame is exchanged in suits a and b: the hole cards follow, the shown cards stay.
    function _exchangeSuits(a, b, level) {
        session.oopCard1 = Practice.swapSuitsInCard(session.oopCard1, a, b)
        session.oopCard2 = Practice.swapSuitsInCard(session.oopCard2, a, b)
        session.ipCard1 = Practice.swapSuitsInCard(session.ipCard1, a, b)
        session.ipCard2 = Practice.swapSuitsInCard(session.ipCard2, a, b)
        session.playSuitDisplayMap = Practice.composeSuitSwap(session.playSuitDisplayMap, a, b)
        const swaps = session._playSuitSwaps.slice()
        swaps.push({ level: level, a: a, b: b })
        session._playSuitSwaps = swaps
    }

    function _appendStep(actor, actionName, level) {
        const steps = session._playLineSteps.slice()
        steps.push({ level: level, text: Practice.stepText(actor, actionName) })
        session._playLineSteps = steps
        session.playActionLine = Practice.joinSteps(steps)
    }

    function _appendActionToPlayLine(actor, actionName) {
        const levels = session._levels()
        session._appendStep(actor, actionName, levels ? Math.max(0, levels.count - 1) : 0)
    }

    // The tree viewer shows a chance level's card as the user sees it at the table.
    function _setDisplayCard(nodeIndex, card) {
        const h = session.host
        if (!h || h.chanceCardDisplayOverrideByNode === undefined)
            return
        const overrides = Object.assign({}, h.chanceCardDisplayOverrideByNode)
        overrides[String(nodeIndex)] = card
        h.chanceCardDisplayOverrideByNode = overrides
    }

    function _dropDisplayCardsFrom(level) {
        const h = session.host
        const levels = session._levels()
        if (!h || !levels || h.chanceCardDisplayOverrideByNode === undefined)
            return
        const overrides = Object.assign({}, h.chanceCardDisplayOverrideByNode)
        for (let i = Math.max(0, level); i < levels.count; ++i)
            delete overrides[String(levels.get(i).nodeIndex)]
        h.chanceCardDisplayOverrideByNode = overrides
    }

    // A turn or river dealt again at tree level `level`: the steps taken from there on, their
    // suit exchanges and a first decision among them are undone with the tree.
    function cutHandToLevel(level) {
        session._playLineSteps = Practice.cutSteps(session._playLineSteps, level)
        session.playActionLine = Practice.joinSteps(session._playLineSteps)
        const frame = Practice.frameBeforeLevel(session._holeCards(), session.playSuitDisplayMap,
                                                session._playSuitSwaps, level)
        session._setHoleCards(frame.cards)
        session.playSuitDisplayMap = frame.map
        session._playSuitSwaps = frame.swaps
        if (session._playFirstDecisionLevel >= level) {
            session._playFirstDecisionLevel = -1
            session.playHandFirstChosenEv = NaN
            session.playHandFirstBestEv = NaN
        }
        session._setLastAction("", "")
    }

    function _rebuildPlayBoardFromTree() {
        const levels = session._levels()
        session.playBoardText = session._engineBoardUpTo(levels ? levels.count : 0)
    }

    // The engine's board before tree level `levelExclusive`: the solved board and the listed cards
    // chosen at the chance levels (the practice hand never reads the viewer's display cards).
    function _engineBoardUpTo(levelExclusive) {
        let board = String(session.boardText || "").replace(/\s+/g, "")
        const levels = session._levels()
        if (levels) {
            for (let i = 0; i < Math.min(levelExclusive, levels.count); ++i) {
                const row = levels.get(i)
                if (row.selectedActionIndex < 0)
                    continue
                if (String(session._metaForNode(row.nodeIndex).nodeType || "") !== "chance")
                    continue
                const actions = session._call("nodeActions", [row.nodeIndex]) || []
                const a = actions[row.selectedActionIndex]
                if (a && String(a.name).length === 2)
                    board += Practice.normalizeCardText(a.name)
            }
        }
        return board
    }

    // The first tree level of a chance node dealing `deal`, or -1.
    function _findChanceLevel(deal) {
        const levels = session._levels()
        if (!levels)
            return -1
        for (let i = 0; i < levels.count; ++i) {
            const meta = session._metaForNode(levels.get(i).nodeIndex)
            if (meta.nodeType === "chance" && meta.chanceDeal === deal)
                return i
        }
        return -1
    }

    // The tree level whose card a click on the table's board may deal again (3 turn, 4 river), or
    // -1: only a card the running hand dealt, not once the hand is over, not while drilling.
    function chanceLevelForBoardClick(index) {
        if (session.redealableBoardIndices.indexOf(index) < 0)
            return -1
        return session._findChanceLevel(index === 3 ? "turn" : "river")
    }

    // Deals the turn or river of the running hand again (the settings' card buttons): the tree,
    // the line and the board go back to that chance level, then the card is drawn by `policy`.
    function redealChanceCard(deal, policy) {
        if (!session.playMode || !session.playSessionStarted || session.playHandComplete || session.playDrillMode)
            return
        const level = session._findChanceLevel(deal)
        const levels = session._levels()
        if (level < 0 || !levels)
            return
        const node = Number(levels.get(level).nodeIndex)
        if (!(isFinite(node) && node >= 0))
            return
        session.playTickTimer.stop()
        session.playAwaitingUserAction = false
        session.cutBackToChanceLevel(level)
        const actions = session._call("nodeActions", [node]) || []
        const pick = (policy === "oop" || policy === "ip") && session.bestCardsAvailable
                   ? session._pickBestCard(actions, policy === "ip" ? "IP" : "OOP", 5)
                   : Practice.pickChanceCard(actions, session._parseBoardCardsNormalized(), session._usedCards(),
                                             session._random())
        if (!pick) {
            session._schedulePlayTick(0)
            return
        }
        session._advancePlayByActionIndex(pick.actionIndex, pick.card)
        session._schedulePlayTick(0)
    }

    // The tree viewer back to the undecided chance level `level`, the hand cut with it.
    function cutBackToChanceLevel(level) {
        const levels = session._levels()
        if (!levels || level < 0 || level >= levels.count)
            return
        session._dropDisplayCardsFrom(level)
        session._internalPlayReset = true
        if (session._has(session.host, "_jumpToLevelForReselect")) {
            session.host._jumpToLevelForReselect(level)
        } else {
            while (levels.count > level + 1)
                levels.remove(levels.count - 1)
            levels.setProperty(level, "selectedActionIndex", -1)
            if (session._has(session.host, "rebuildBreadcrumbs"))
                session.host.rebuildBreadcrumbs()
            if (session.host)
                session.host.currentNodeIndex = levels.get(level).nodeIndex
        }
        session._internalPlayReset = false
        session.playNodeIndex = Number(levels.get(level).nodeIndex)
        session.cutHandToLevel(level)
        session._rebuildPlayBoardFromTree()
    }

    // A card chosen in the picker at the chance level `level` (the tree already advanced by
    // `actionIndex`): the board follows the tree, and a shown card that the engine lists through
    // a representative of another suit carries the hole cards into the engine's frame.
    function chanceCardChosen(level, actionIndex, shownCard) {
        const levels = session._levels()
        if (!levels || level < 0 || level >= levels.count)
            return
        const actions = session._call("nodeActions", [levels.get(level).nodeIndex]) || []
        const listed = actionIndex >= 0 && actionIndex < actions.length ? Practice.normalizeCardText(actions[actionIndex].name) : ""
        if (listed !== "") {
            const dealt = Practice.applySuitMap(shownCard, Practice.inverseSuitMap(session.playSuitDisplayMap))
            if (dealt !== "" && dealt !== listed && dealt.charAt(0) === listed.charAt(0))
                session._exchangeSuits(listed.charAt(1), dealt.charAt(1), level)
            const shown = Practice.applySuitMap(listed, session.playSuitDisplayMap)
            session._setDisplayCard(levels.get(level).nodeIndex, shown)
            session._appendStep("Chance", shown, level)
        }
        session._rebuildPlayBoardFromTree()
        session.playNodeIndex = session._hostNode()
        session._schedulePlayTick(0)
    }

    // A turn or river card chosen at the chance level `level` (as shown) that a seat face down
    // holds: the board takes the card and that seat another pocket, so the picker never tells which
    // cards are hidden. The pocket is drawn from the seat's hands at that level by their reach (the
    // range weight times the chance that its own strategy took the line), clear of the board
    // before the level, the other seat's cards and the chosen card; in the engine's frame of that
    // level, which the hand takes when it is cut back there. null when no hidden seat holds the
    // card; else {seat, pocket}, pocket null when no hand of the seat is left.
    function hiddenPocketForChoice(level, shownCard) {
        const card = Practice.normalizeCardText(shownCard)
        const seat = ["OOP", "IP"].find(function (s) {
            return !session._isFaceUpSeat(s) && session._seatCards(s).map(session._shown).indexOf(card) >= 0
        })
        if (card === "" || seat === undefined)
            return null
        const frame = Practice.frameBeforeLevel(session._holeCards(), session.playSuitDisplayMap,
                                                session._playSuitSwaps, level)
        const dealt = Practice.applySuitMap(card, Practice.inverseSuitMap(frame.map))
        const otherSeat = seat === "IP" ? frame.cards.slice(0, 2) : frame.cards.slice(2, 4)
        const used = Practice.usedCardMap([Practice.parseBoardCards(session._engineBoardUpTo(level)), otherSeat, [dealt]])
        const hands = session._eligibleCombosForDeal(session._reachingHands(seat, level), used)
        return { seat: seat, pocket: session._pickWeightedCombo(hands) }
    }

    // The seat's hands at tree level `level` with their reach there: read at the seat's last
    // decision before the level (the other seat's actions and the cards leave its reach as it
    // was); its range when it has not acted yet.
    function _reachingHands(seat, level) {
        const levels = session._levels()
        if (!levels || levels.count === 0)
            return []
        for (let i = Math.min(level, levels.count) - 1; i >= 0; --i) {
            const row = levels.get(i)
            const meta = session._metaForNode(row.nodeIndex)
            if (row.selectedActionIndex >= 0 && meta.nodeType === "decision" && String(meta.player || "") === seat)
                return Practice.reachAfterAction(session._call("nodeHandCombos", [row.nodeIndex]) || [],
                                                 row.selectedActionIndex)
        }
        return session._call("nodeSeatHandCombos", [levels.get(0).nodeIndex, seat]) || []
    }

    // A pocket of hiddenPocketForChoice, once the hand is cut back to its level.
    function takeHiddenPocket(seat, pocket) {
        const cards = session._holeCards()
        const at = seat === "IP" ? 2 : 0
        cards[at] = pocket.c1
        cards[at + 1] = pocket.c2
        session._setHoleCards(cards)
    }

    // ---- grading -------------------------------------------------------------------------------------
    function _seatCards(actor) {
        return actor === "IP" ? [session.ipCard1, session.ipCard2] : [session.oopCard1, session.oopCard2]
    }

    function _suboptimalEvInfoAtNode(nodeIndex, actor, actionIndex) {
        if (actor !== "OOP" && actor !== "IP")
            return { ok: false }
        const cards = session._seatCards(actor)
        const byPocket = session._comboEvsAtNode(nodeIndex)
        const fromCombos = Practice.evInfoFromList(byPocket[Practice.pocketKey(cards[0], cards[1])], actionIndex)
        if (fromCombos)
            return fromCombos
        const fromPocket = Practice.evInfoFromList(session._call("nodePocketActionEvs", [nodeIndex, actor, cards[0], cards[1]]),
                                                   actionIndex)
        if (fromPocket)
            return fromPocket
        return Practice.evInfoFromStats(session._call("nodeActionStats", [nodeIndex]), actionIndex)
    }

    // The node's pocket EVs are fetched while the user thinks, so the click only looks them up.
    function _prefetchGrading(nodeIndex) {
        Qt.callLater(function () {
            if (session && session.playAwaitingUserAction && session.practiceNodeIndex === nodeIndex)
                session._comboEvsAtNode(nodeIndex)
        })
    }

    function _comboEvsAtNode(nodeIndex) {
        const key = String(nodeIndex)
        let byPocket = session._playHandComboEvCache[key]
        if (byPocket === undefined) {
            byPocket = Practice.comboEvMap(session._call("nodeHandCombos", [nodeIndex]) || [])
            const cache = session._playHandComboEvCache
            cache[key] = byPocket
        }
        return byPocket
    }

    function _isGradedMistake(info) {
        return Practice.isMistake(info, session.playSuboptimalEpsilon, session.playSuboptimalRelativeTol)
    }

    function _handlePlayChoice(actionIndex) {
        const node = session.practiceNodeIndex
        const meta = session._metaForNode(node)
        const actor = String(meta.player || "")
        const actions = session._actionListAtPlayNode()
        const name = actionIndex >= 0 && actionIndex < actions.length ? String(actions[actionIndex].name || "") : ""
        if (session.playDrillMode) {
            session._handleDrillChoice(actionIndex)
            return
        }
        session.playAwaitingUserAction = false
        const info = session._suboptimalEvInfoAtNode(node, actor, actionIndex)
        const chosenEv = info.ok ? info.chosenEv : NaN
        const bestEv = info.ok ? info.bestEv : NaN
        const hero = session.playRole === "OOP" || session.playRole === "IP" ? session.playRole : actor
        const firstSet = isFinite(session.playHandFirstChosenEv) && isFinite(session.playHandFirstBestEv)
        const levels = session._levels()
        const level = levels ? Math.max(0, levels.count - 1) : 0
        if (actor === hero && !firstSet && info.ok && isFinite(chosenEv) && isFinite(bestEv)) {
            session.playHandFirstChosenEv = chosenEv
            session.playHandFirstBestEv = bestEv
            session._playFirstDecisionLevel = level
        }
        const mistake = session._isGradedMistake(info)
        if (mistake)
            session.playHandEvLost += info.evLoss
        if (session.playStopOnSuboptimalAction && mistake) {
            session.playTickTimer.stop()
            session._appendActionToPlayLine(actor, name)
            session.playHandComplete = true
            const bestName = info.bestIndex >= 0 && info.bestIndex < actions.length ? String(actions[info.bestIndex].name || "") : ""
            if (!(isFinite(session.playHandFirstChosenEv) && isFinite(session.playHandFirstBestEv))
                    && isFinite(chosenEv) && isFinite(bestEv)) {
                session.playHandFirstChosenEv = chosenEv
                session.playHandFirstBestEv = bestEv
            }
            session._logPlayHand({ endedReason: "suboptimal", mistakeActor: actor, mistakeAction: name,
                                   chosenActionIndex: actionIndex, correctActionIndex: info.bestIndex,
                                   correctAction: bestName, evLoss: info.evLoss, chosenEv: chosenEv, bestEv: bestEv })
            return
        }
        session._advancePlayByActionIndex(actionIndex)
    }

    // ---- the log --------------------------------------------------------------------------------------
    function _shown(card) {
        return Practice.applySuitMap(card, session.playSuitDisplayMap)
    }

    function _logPlayHand(extra) {
        const meta = session._metaForNode(session.practiceNodeIndex)
        const base = {
            time: new Date().toLocaleTimeString(Qt.locale(), Locale.ShortFormat),
            board: session.playBoardShownText,
            role: session.playRole,
            oop: session._shown(session.oopCard1) + session._shown(session.oopCard2),
            ip: session._shown(session.ipCard1) + session._shown(session.ipCard2),
            line: session.playActionLine,
            pot: meta.pot, investedOop: meta.investedOop, investedIp: meta.investedIp
        }
        const evs = Practice.handEvs(session.playHandFirstBestEv, session.playHandEvLost)
        const record = Practice.buildHandRecord(base, Object.assign({ handActualEv: evs.actual, handOptimalEv: evs.optimal },
                                                                    extra))
        session.playLastHandDetails = session._buildPlayHandDetails(record)
        session.playHandLog.insert(0, record)
        if (session.playFollowLatestHandDetails)
            session.selectPlayLog(0)
        else if (session.playSelectedLogIndex >= 0)
            session.playSelectedLogIndex = session.playSelectedLogIndex + 1
        const c = session.controller
        if (session._has(c, "recordPlayVsSolutionHand")) {
            if (session._has(c, "recordPlayVsSolutionHandDetailed") && isFinite(record.handActualEv)
                    && isFinite(record.handOptimalEv))
                c.recordPlayVsSolutionHandDetailed(record.isMistake, record.evLoss, record.handActualEv, record.handOptimalEv)
            else
                c.recordPlayVsSolutionHand(record.isMistake, record.evLoss)
        }
        session.handLogged()
    }

    function _buildPlayHandDetails(entry) {
        const c = session.controller
        const showdown = session._has(c, "showdownWinner")
                       ? function (b, o, i) { return c.showdownWinner(b, o, i) } : null
        return HandLog.buildDetails(entry, showdown, { utilityModel: session.utilityModel,
                                                       rakePercent: session.rakePercent, rakeCap: session.rakeCap })
    }

    function selectPlayLog(index) {
        const i = Number(index)
        if (isFinite(i) && i >= 0 && i < session.playHandLog.count && Math.floor(i) === i) {
            const entry = session.playHandLog.get(i)
            const copy = {}
            const defaults = Practice.handRecordDefaults()
            for (const key in defaults)
                copy[key] = entry[key]
            session.playSelectedLogIndex = i
            session.playSelectedLog = copy
            session.playSelectedDetails = session._buildPlayHandDetails(copy)
            return
        }
        session.playSelectedLogIndex = -1
        session.playSelectedLog = {}
        session.playSelectedDetails = {}
    }

    function userSelectPlayLog(index) {
        session.playFollowLatestHandDetails = Number(index) === 0
        session.selectPlayLog(index)
    }

    // ---- drill -----------------------------------------------------------------------------------------
    function _canDrillAt(nodeIndex) {
        const meta = session._metaForNode(nodeIndex)
        return meta.nodeType === "decision" && (meta.player === "OOP" || meta.player === "IP")
    }

    function startDrillSpot() {
        if (!session.playMode || !session.playSessionStarted)
            return
        const node = session.practiceNodeIndex
        if (!session._canDrillAt(node))
            return
        session.playTickTimer.stop()
        session.drillNextTimer.stop()
        session.playHandComplete = false
        session.playAwaitingUserAction = false
        session.playDrillMode = true
        session.playDrillNodeIndex = node
        session.playDrillActor = String(session._metaForNode(node).player)
        session._clearDrillFeedback()
        if (session._dealDrillHand())
            session.playAwaitingUserAction = true
    }

    function _clearDrillFeedback() {
        session.playDrillFeedbackShown = false
        session.playDrillFeedbackWrong = false
        session.playDrillFeedbackEvLoss = NaN
        session.playDrillFeedbackBest = ""
    }

    // Ends a running drill without scheduling anything.
    function _endDrill() {
        session.drillNextTimer.stop()
        session.drillFeedbackTimer.stop()
        session.playDrillMode = false
        session.playDrillNodeIndex = -1
        session.playDrillActor = ""
        session._clearDrillFeedback()
    }

    // Stopping a drill starts a fresh hand: the drill's deals replaced the hand's cards and line.
    function stopDrillSpot() {
        if (!session.playDrillMode)
            return
        session._endDrill()
        session.playAwaitingUserAction = false
        session._resetToRootAndRestartHand()
    }

    function _dealDrillHand() {
        const node = Number(session.playDrillNodeIndex)
        if (!(isFinite(node) && node >= 0))
            return
        const used = Practice.usedCardMap([session._parseBoardCardsNormalized()])
        if (!session._dealToSeatAtNode(node, "OOP", used) || !session._dealToSeatAtNode(node, "IP", used)) {
            session._endDrill()
            session._stopNotStored()
            return false
        }
        session.playActionLine = ""
        session._playLineSteps = []
        session._setLastAction("", "")
        return true
    }

    function drillFeedbackFor(wrong, bestName, loss) {
        if (!wrong)
            return qsTranslate("ResultsPage", "Correct")
        return qsTranslate("ResultsPage", "Wrong \u2014 best: %1 (EV -%2)")
            .arg(bestName !== "" ? HandLog.stepLabel(bestName) : "\u2014").arg(Number(loss).toFixed(3))
    }

    function _handleDrillChoice(actionIndex) {
        const node = Number(session.playDrillNodeIndex)
        if (!(isFinite(node) && node >= 0) || (session.playDrillActor !== "OOP" && session.playDrillActor !== "IP"))
            return
        session.playAwaitingUserAction = false
        const info = session._suboptimalEvInfoAtNode(node, session.playDrillActor, actionIndex)
        const actions = session._call("nodeActions", [node]) || []
        const bestName = info.ok && info.bestIndex >= 0 && info.bestIndex < actions.length
                       ? String(actions[info.bestIndex].name || "") : ""
        const wrong = session._isGradedMistake(info)
        session.playDrillFeedbackWrong = wrong
        session.playDrillFeedbackEvLoss = wrong ? info.evLoss : NaN
        session.playDrillFeedbackBest = bestName
        session.playDrillFeedbackShown = true
        session.drillFeedbackTimer.stop()
        session.drillFeedbackTimer.start()
        session.drillNextTimer.stop()
        session.drillNextTimer.start()
    }
}
