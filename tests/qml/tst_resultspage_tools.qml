import QtQuick
import QtTest
import Varnholt
import "support"
import "support/pagedriver.js" as Driver
import "../../qml/pages/results/suitmap.js" as SuitMap
import "qrc:/Varnholt/components/random.js" as Random

// The results page's tools on the page, over the controller double: the turn and river picker on
// a flop tree whose chance nodes list one card per group of interchangeable suits, the node-lock
// editor painting on the real matrix and re-solving, and the distributions dialog's pending and
// ready answers.
Item {
    id: stage

    width: 1600
    height: 1000

    Theme {
        id: appTheme
    }

    Component {
        id: fakeComponent

        FakeController {}
    }

    Component {
        id: pageComponent

        ResultsPage {
            width: stage.width
            height: stage.height
            theme: appTheme
            gameVariant: "holdem"
            boardText: "Ks9h4c7d2s"
        }
    }

    // The practice engine's hole cards stand on the page beside the tools.
    Component {
        id: practicePageComponent

        ResultsPage {
            property var practiceCalls: []

            function _practiceBeforeChanceChoice(level) { practiceCalls.push(["before", level, treeLevels.count]) }
            function _practiceAfterChanceChoice(level, actionIndex, shown) { practiceCalls.push(["after", level, shown]) }
            function _practiceChancePickerCancelled() { practiceCalls.push(["cancelled"]) }

            width: stage.width
            height: stage.height
            theme: appTheme
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    // A solve request the double accepts, as the Solve page sends it (the keys its checks read).
    readonly property var solveMap: {
        const map = { variant: "holdem", board: "Ks9h4c7d2s", utility_model: "cash", oop_range: "KK,65s", ip_range: "QQ",
                      starting_pot: 100, effective_stack: 1000, max_iterations: 50 }
        for (const seat of ["oop", "ip"])
            for (const street of ["flop", "turn", "river"])
                for (const kind of ["bet", "raise"])
                    map[seat + "_" + street + "_" + kind + "_sizes"] = "100"
        return map
    }

    ShortcutKeys {
        id: shortcutKeys

        test: testCase
    }

    TestCase {
        id: testCase

        name: "ResultsPageTools"
        when: windowShown

        property var fake
        property var page

        function init() {
            fake = createTemporaryObject(fakeComponent, stage)
            fake.lastUiCfg = Object.assign({}, stage.solveMap)
            fake.loadCannedResults(200)
            page = createTemporaryObject(pageComponent, stage, { controller: fake })
            verify(page)
            waitForRendering(page)
            fake.clearCalls()
        }

        function cleanup() {
            Random.reset()
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, stage, { target: target, signalName: signalName })
        }

        function levels() {
            const out = []
            for (let i = 0; i < page.treeLevels.count; ++i) {
                const r = page.treeLevels.get(i)
                out.push([r.nodeIndex, r.selectedActionIndex])
            }
            return out
        }

        // Scrolls the view's flickable, once laid out, until the item stands inside the window.
        function reveal(item) {
            Driver.settled(this, item)
            let flick = item.parent
            while (flick && flick.contentItem === undefined)
                flick = flick.parent
            if (flick && flick.contentY !== undefined) {
                const p = item.mapToItem(flick.contentItem, 0, 0)
                flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, p.y - 120))
                Driver.settled(this, item)
            }
            return item
        }

        function click(name, within) {
            wait(0)
            const item = findChild(within || page, name)
            verify(item, name)
            mouseClick(reveal(item))
            return item
        }

        // ---- a flop tree with chance nodes ----
        // Flop As Kd 7s: 0 OOP checks to 1, IP checks to the turn deal 3, whose cards lead to 4 (OOP,
        // checks to the river deal 5), whose cards lead to 6. At the turn hearts and clubs are absent
        // and the engine lists the clubs for both; the river is dealt after the listed 2c, when only
        // hearts are absent, so every card is listed.
        function cards(board, suits, child) {
            const used = SuitMap.usedCards(board)
            const list = []
            for (const s of suits) {
                for (const r of SuitMap.RANK_ORDER) {
                    if (used.indexOf(r + s) < 0)
                        list.push({ name: r + s, actionType: "chance", frequency: 0, childIndex: child })
                }
            }
            return list
        }

        function installFlopTree(turnCards) {
            const meta = function (type, player, deal) {
                return { nodeType: type, chanceDeal: deal || "", player: player, pot: 10, effectiveStack: 100,
                         investedOop: 0, investedIp: 0, hasChildren: type !== "terminal" }
            }
            const act = function (name, type, child) { return { name: name, actionType: type, frequency: 0.5, childIndex: child } }
            const nodes = [
                { meta: meta("decision", "OOP"), actions: [act("Check", "check", 1), act("Bet 50%", "bet 50%", 2)] },
                { meta: meta("decision", "IP"), actions: [act("Check", "check", 3)] },
                { meta: meta("terminal", ""), actions: [] },
                { meta: meta("chance", "", "turn"), actions: turnCards || cards("AsKd7s", "sdc", 4) },
                { meta: meta("decision", "OOP"), actions: [act("Check", "check", 5)] },
                { meta: meta("chance", "", "river"), actions: cards("AsKd7s2c", "shdc", 6) },
                { meta: meta("decision", "OOP"), actions: [act("Check", "check", 7), act("Bet 50%", "bet 50%", 8)] },
                { meta: meta("terminal", ""), actions: [] },
                { meta: meta("terminal", ""), actions: [] }
            ]
            fake.answers = {
                treeNodeCount: nodes.length,
                nodeMeta: function (i) { return i >= 0 && i < nodes.length ? Object.assign({}, nodes[i].meta) : {} },
                nodeActions: function (i) { return i >= 0 && i < nodes.length ? nodes[i].actions.slice() : [] }
            }
            fake.solvedConfig = { variant: "holdem", board: "AsKd7s", utility_model: "cash" }
            page.resetTreeToRoot()
            return nodes
        }

        function indexOfCard(list, card) {
            return list.findIndex(function (a) { return a.name === card })
        }

        function walkToTurn() {
            page.selectActionAtLevel(0, 0)
            page.selectActionAtLevel(1, 0)
            compare(levels(), [[0, 0], [1, 0], [3, -1]])
        }

        function pickerCell(card) {
            const picker = findChild(page, "chancePicker")
            tryCompare(picker, "opened", true)
            return Driver.settled(this, findChild(picker.contentItem, "chanceCell_" + card))
        }

        // ---- chance-card picker ----
        function test_turnShownAsClickedCardRiverMapped() {
            const nodes = installFlopTree()
            walkToTurn()
            click("treeChance_2")
            compare(findChild(page, "chancePicker").title, "Choose Turn Card")
            const twoHearts = pickerCell("2h")
            verify(!twoHearts.disabled, "2h stands for the listed 2c")
            verify(pickerCell("As").disabled, "a board card")
            mouseClick(twoHearts)
            tryCompare(findChild(page, "chancePicker"), "visible", false)
            compare(levels(), [[0, 0], [1, 0], [3, indexOfCard(nodes[3].actions, "2c")], [4, -1]])
            compare(page.treeBoardText, "AsKd7s2h")
            compare(findChild(page, "treeChance_2").action, "2h")
            compare(page.chancePickerLevelIndex, -1)

            // The river: the listed 2h shows as 2c, the listed 5c as 5h; the displayed 2h is out.
            page.selectActionAtLevel(3, 0)
            click("treeChance_4")
            compare(findChild(page, "chancePicker").title, "Choose River Card")
            compare(page._chanceCardIndexForSelection("2c"), indexOfCard(nodes[5].actions, "2h"))
            verify(pickerCell("2h").disabled)
            verify(!pickerCell("2c").disabled)
            mouseClick(pickerCell("5h"))
            compare(page.treeLevels.get(4).selectedActionIndex, indexOfCard(nodes[5].actions, "5c"))
            compare(page.treeBoardText, "AsKd7s2h5h")
        }

        function test_monotoneFlopAnyAbsentSuitMaps() {
            const nodes = installFlopTree(cards("AhKh7h", "hc", 4))
            fake.solvedConfig = { variant: "holdem", board: "AhKh7h", utility_model: "cash" }
            page.resetTreeToRoot()
            walkToTurn()
            page.openChancePicker(2, 3)
            for (const card of ["9s", "9d", "9c"])
                compare(page._chanceCardIndexForSelection(card), indexOfCard(nodes[3].actions, "9c"), card)
            compare(page._chanceCardIndexForSelection("7h"), -1)
            mouseClick(pickerCell("9d"))
            compare(page.treeBoardText, "AhKh7h9d")
        }

        function test_randomChoices() {
            installFlopTree(cards("AsKd7s", "s", 4).filter(function (a) { return a.name === "Qs" }))
            walkToTurn()
            page.openChancePicker(2, 3)
            Random.setSource(function () { return 0.999 })
            mouseClick(findChild(findChild(page, "chancePicker").contentItem, "chancePickerRandom"))
            compare(page.treeBoardText, "AsKd7sQs", "the one card on offer")

            // Random after a mapped turn never deals a card of the displayed board.
            const nodes = installFlopTree()
            walkToTurn()
            page.openChancePicker(2, 3)
            page.chooseChanceCard(indexOfCard(nodes[3].actions, "2c"), "2h")
            page.selectActionAtLevel(3, 0)
            const draws = [0, 0.25, 0.5, 0.75, 0.999]
            for (const r of draws) {
                page.navigateToBreadcrumb(4)
                Random.setSource(function () { return r })
                page.chooseChanceCardRandomForDeal("river")
                const board = page.treeBoardText
                compare(board.length, 10)
                verify(["As", "Kd", "7s", "2h"].indexOf(board.substr(8, 2)) < 0, board)
            }
            // No such deal on the path: nothing happens.
            page.resetTreeToRoot()
            page.chooseChanceCardRandomForDeal("turn")
            compare(levels(), [[0, -1]])
        }

        function test_bestOfTopN() {
            const turn = cards("AsKd7s", "s", 4).slice(0, 3).map(function (a, k) {
                return Object.assign({}, a, { childIndex: 100 + k })
            })
            installFlopTree(turn)
            const answers = fake.answers
            answers.nodeEv = function (child, actor) { return actor === "IP" ? child : NaN }
            fake.answers = answers
            walkToTurn()
            const seen = {}
            for (const r of [0, 0.4, 0.8]) {
                page.navigateToBreadcrumb(2)
                Random.setSource(function () { return r })
                page.chooseChanceCardBestOfTopN("turn", "IP", 5)
                seen[page.treeBoardText.substr(6, 2)] = true
            }
            compare(Object.keys(seen).sort(), ["Ks", "Qs", "Js"].sort(), "draws among all three")
            page.navigateToBreadcrumb(2)
            Random.setSource(function () { return 0 })
            page.chooseChanceCardBestOfTopN("turn", "IP", 1)
            compare(page.treeBoardText, "AsKd7sJs", "the best EV (child 102)")
            page.navigateToBreadcrumb(2)
            page.chooseChanceCardBestOfTopN("turn", "OOP", 5)
            compare(levels(), [[0, 0], [1, 0], [3, -1]], "no finite EV: nothing changes")
        }

        function test_displayCardsLastOneTree() {
            const nodes = installFlopTree()
            walkToTurn()
            page.openChancePicker(2, 3)
            page.chooseChanceCard(indexOfCard(nodes[3].actions, "2c"), "2h")
            compare(page.treeBoardText, "AsKd7s2h")
            fake.loadCannedResults(300)
            compare(page.chanceCardDisplayOverrideByNode, {}, "cleared by every results change")
            // An entry naming another rank than the dealt card is never shown.
            installFlopTree()
            walkToTurn()
            page.chanceCardDisplayOverrideByNode = { "3": "5h" }
            page.selectActionAtLevel(2, indexOfCard(nodes[3].actions, "2c"))
            compare(page.treeBoardText, "AsKd7s2c")
            compare(findChild(page, "treeChance_2").action, "2c")
        }

        // In a practice hand the picker keeps out the cards the user sees face up, never those the
        // face-down seat holds, which would give them away; the automatic choices, which show
        // nothing, deal around every hole card.
        function test_practiceHoleCardsInThePicker() {
            const practice = createTemporaryObject(practicePageComponent, stage, { controller: fake })
            const previous = page
            page = practice
            const nodes = installFlopTree()
            walkToTurn()
            // Entering practice returns the tree to the root and clears the session; a hand runs
            // with the user as OOP holding Qc Js, IP holding 8h Tc face down.
            practice.playMode = true
            practice.playStepDelayMs = 0
            practice.playSessionStarted = true
            practice.playRole = "OOP"
            practice.oopCard1 = "Qc"
            practice.oopCard2 = "Js"
            practice.ipCard1 = "8h"
            practice.ipCard2 = "Tc"
            walkToTurn()
            practice.openChancePicker(2, 3)
            compare(practice.chancePickerIndexByCard["Qc"], undefined)
            compare(practice._chanceCardIndexForSelection("Qh"), -1, "Qh stood for the dealt Qc")
            compare(practice._chanceCardIndexForSelection("Js"), -1)
            verify(practice._chanceCardIndexForSelection("Jh") >= 0)
            compare(practice._chanceCardIndexForSelection("Tc"), indexOfCard(nodes[3].actions, "Tc"))
            compare(practice._chanceCardIndexForSelection("8h"), indexOfCard(nodes[3].actions, "8c"), "8h stands for 8c")
            for (const r of [0, 0.3, 0.6, 0.999]) {
                Random.setSource(function () { return r })
                practice.chooseChanceCardRandomForDeal("turn")
                const turn = practice.treeBoardText.substr(6, 2)
                verify(["Qc", "Js", "8h", "Tc"].indexOf(turn) < 0, turn)
                practice.navigateToBreadcrumb(2)
            }
            // The picker's "Random" is such a choice too.
            const dealt = {}
            for (let i = 0; i < 60; ++i) {
                practice.openChancePicker(2, 3)
                Random.setSource(function () { return (i + 0.5) / 60 })
                practice.chooseChanceCardRandom()
                dealt[practice.treeBoardText.substr(6, 2)] = true
                practice.navigateToBreadcrumb(2)
            }
            compare(["Qc", "Js", "8h", "Tc"].filter(function (c) { return dealt[c] }), [])
            verify(Object.keys(dealt).length > 30, Object.keys(dealt))
            page = previous
        }

        // The practice engine hears of a hand-picked card before and after it is taken, and of a
        // picker closed without a choice.
        function test_practiceHearsOfPickerChoices() {
            const practice = createTemporaryObject(practicePageComponent, stage, { controller: fake })
            const previous = page
            page = practice
            const nodes = installFlopTree()
            practice.playMode = true
            practice.playSessionStarted = true
            walkToTurn()
            practice.openChancePicker(2, 3)
            tryCompare(findChild(practice, "chancePicker"), "opened", true)
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(findChild(practice, "chancePicker"), "visible", false)
            compare(practice.practiceCalls, [["cancelled"]])
            practice.openChancePicker(2, 3)
            practice.chooseChanceCard(indexOfCard(nodes[3].actions, "2c"), "2h")
            tryCompare(findChild(practice, "chancePicker"), "visible", false)
            compare(practice.practiceCalls, [["cancelled"], ["before", 2, 3], ["after", 2, "2h"]])
            page = previous
        }

        function test_lockPanelOnAChanceNode() {
            installFlopTree()
            walkToTurn()
            click("nodeLockModeButton")
            const panel = findChild(page, "nodeLockPanel")
            verify(panel.visible)
            verify(findChild(panel, "nodeLockNote").visible)
            verify(!findChild(panel, "nodeLockReSolve").visible)
            verify(!findChild(panel, "nodeLockReset").visible)
        }

        // ---- node-lock editor ----
        function cellCentre(matrix, hand) {
            const step = matrix.effectiveCellSize + matrix.cellSpacing
            for (let r = 0; r < matrix.rankCount; ++r) {
                for (let c = 0; c < matrix.rankCount; ++c) {
                    const label = r === c ? matrix.ranks[r] + matrix.ranks[c]
                                          : r < c ? matrix.ranks[r] + matrix.ranks[c] + "s" : matrix.ranks[c] + matrix.ranks[r] + "o"
                    if (label === hand)
                        return { x: (matrix.width - matrix.effectiveMatrixSize) / 2 + c * step + matrix.effectiveCellSize / 2,
                                 y: r * step + matrix.effectiveCellSize / 2 }
                }
            }
            fail("no cell " + hand)
        }

        function dragAcross(hands) {
            const matrix = findChild(page, "strategyHandMatrix")
            reveal(matrix)
            const first = cellCentre(matrix, hands[0])
            mousePress(matrix, first.x, first.y)
            for (let i = 1; i < hands.length; ++i) {
                const p = cellCentre(matrix, hands[i])
                mouseMove(matrix, p.x, p.y)
            }
            const last = cellCentre(matrix, hands[hands.length - 1])
            mouseRelease(matrix, last.x, last.y)
        }

        function test_dragOverFiveCellsLocksFive() {
            click("nodeLockModeButton")
            compare(page.nodeLockMode, true)
            dragAcross(["AA", "AKs", "AQs", "AJs", "ATs"])
            compare(fake.callsTo("setNodeLockProbs").length, 0, "no action chosen yet")

            click("nodeLockAction1")
            compare(page.nodeLockSelectedActionIndex, 1)
            dragAcross(["AA", "AKs", "AQs", "AJs", "ATs"])
            const calls = fake.callsTo("setNodeLockProbs")
            compare(calls.map(function (c) { return c[1] }), ["AA", "AKs", "AQs", "AJs", "ATs"])
            for (const c of calls) {
                compare(c[0], 0)
                compare(c[2], [0, 1])
            }
            compare(Object.keys(page.nodeLocksByNode["0"]).sort(), ["AA", "AJs", "AKs", "AQs", "ATs"])
            // The matrix draws the locks of the hands it shows: none of these five is in the range.
            compare(Object.keys(page.handActionProbs).sort(), ["65s", "KK"])
            dragAcross(["KK", "65s"])
            compare(page.handActionProbs["65s"], [0, 1], "the matrix draws the lock")
            verify(findChild(page, "nodeLockAction1").iconText === "\u2713")
            verify(page._nodeHasLocks(0))
        }

        function test_mixedLockTypedThenPainted() {
            click("nodeLockModeButton")
            click("nodeLockMixed")
            compare(page.nodeLockMixedFreqTexts, ["0.50", "0.50"])
            compare(page.nodeLockSelectedActionIndex, -1)
            const field = findChild(page, "nodeLockFreq0")
            reveal(field)
            mouseClick(field)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const k of [Qt.Key_0, Qt.Key_Period, Qt.Key_2])
                keyClick(k)
            keyClick(Qt.Key_Return)
            compare(page.nodeLockMixedFreqTexts, ["0.20", "0.80"])
            compare(findChild(page, "nodeLockFreq1").text, "0.80")

            // Text that is no number changes nothing: the field shows the value in use again.
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const k of [Qt.Key_A, Qt.Key_B, Qt.Key_C])
                keyClick(k)
            keyClick(Qt.Key_Return)
            compare(page.nodeLockMixedFreqTexts, ["0.20", "0.80"])
            compare(field.text, "0.20")
            compare(findChild(page, "nodeLockFreqNote").text, "Not a number. Kept 0.20.")

            dragAcross(["KK"])
            compare(fake.callsTo("setNodeLockProbs"), [[0, "KK", [0.2, 0.8]]])
            // Mixed off keeps the texts, on again restores them.
            click("nodeLockMixed")
            click("nodeLockMixed")
            compare(page.nodeLockMixedFreqTexts, ["0.20", "0.80"])
        }

        // What a locked node shows in the tree, as the user sees it: the lock in the banner over
        // the options of level `level`, on each option's row, and on the row that leads there.
        function lockMarks(level) {
            const block = findChild(page, "treeRow_" + level + "_0").parent
            const marks = [findChild(block, "bannerLock").visible]
            for (let i = 0; findChild(page, "treeRow_" + level + "_" + i); ++i)
                marks.push(findChild(findChild(page, "treeRow_" + level + "_" + i), "lockIcon").visible)
            marks.push(findChild(findChild(page, "treeRow_" + (level - 1) + "_0"), "lockIcon").visible)
            return marks
        }

        function test_lockMarksFollowEveryEdit_data() {
            return [
                { tag: "Reset locks", button: "nodeLockReset" },
                { tag: "Standard mode", button: "standardModeButton" }
            ]
        }

        function test_lockMarksFollowEveryEdit(data) {
            click("treeRow_0_1")
            compare(page.currentNodeIndex, 2, "IP facing the bet")
            click("nodeLockModeButton")
            compare(lockMarks(1), [false, false, false, false])
            click("nodeLockAction1")
            dragAcross(["55"])
            compare(lockMarks(1), [true, true, true, true], "a lock shows at once")
            click(data.button)
            compare(fake.nodeLocks(2), [])
            compare(lockMarks(1), [false, false, false, false], "and goes at once")
            click("nodeLockModeButton")
            click("nodeLockAction0")
            dragAcross(["QQ"])
            compare(lockMarks(1), [true, true, true, true], "a new lock shows again")
        }

        // A frequency typed without Return is what the next painted lock uses, however the typing
        // ends: a press on a cell, an action button (and Mixed again), the other field.
        function test_typedFrequencyTakenBeforeTheLock_data() {
            return [
                { tag: "a cell", then: [] },
                { tag: "an action button", then: ["nodeLockAction0", "nodeLockMixed"] },
                { tag: "the other field", then: ["nodeLockFreq1"] }
            ]
        }

        function test_typedFrequencyTakenBeforeTheLock(data) {
            click("nodeLockModeButton")
            click("nodeLockMixed")
            compare(page.nodeLockMixedFreqTexts, ["0.50", "0.50"])
            click("nodeLockFreq0")
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const k of [Qt.Key_0, Qt.Key_Period, Qt.Key_8])
                keyClick(k)
            for (const name of data.then)
                click(name)
            dragAcross(["99"])
            compare(fake.callsTo("setNodeLockProbs"), [[0, "99", [0.8, 0.2]]])
            compare(page.nodeLocksByNode["0"]["99"].actionProbs, [0.8, 0.2])
            compare(findChild(page, "nodeLockFreq0").text, "0.80")
            compare(findChild(page, "nodeLockFreq1").text, "0.20")
        }

        function test_selectionOfABiggerNodeLapses() {
            const answers = {}
            answers.nodeActions = function (i) {
                const node = fake.cannedNodes[i]
                return i === 1 ? [Object.assign({}, node.actions[0])] : (node ? node.actions.map(function (a) { return Object.assign({}, a) }) : [])
            }
            fake.answers = answers
            page.resetTreeToRoot()
            page.enterNodeLockMode()
            page.chooseNodeLockAction(1)
            page.selectActionAtLevel(0, 0)
            compare(page.currentNodeIndex, 1)
            compare(page.nodeLockActionList.length, 1)
            compare(page.nodeLockSelectedActionIndex, -1, "the choice lapses on a node without it")
            page.applyNodeLockToHand(1, "KK")
            compare(fake.callsTo("setNodeLockProbs").length, 0, "no uniform lock is written")
        }

        function test_standardModeClearsTheViewedNode() {
            page.enterNodeLockMode()
            page.chooseNodeLockAction(0)
            page.applyNodeLockToHand(0, "KK")
            page.selectActionAtLevel(0, 1)
            compare(page.currentNodeIndex, 2)
            page.applyNodeLockToHand(2, "65s")
            click("standardModeButton")
            compare(page.nodeLockMode, false)
            compare(page.nodeLocksByNode["2"], {})
            compare(fake.callsTo("clearNodeLocks"), [[2]])
            verify(page._nodeHasLocks(0), "other nodes keep their locks")
            // Also when already in standard mode (locks the project brought included).
            fake.setNodeLockProbs(2, "QQ", [1, 0])
            click("standardModeButton")
            verify(!page._nodeHasLocks(2))
        }

        function test_reSolveKeepsTheEditor() {
            const goToSolve = spyOn(page, "goToSolve")
            page.enterNodeLockMode()
            page.chooseNodeLockAction(1)
            page.applyNodeLockToHand(0, "KK")
            const seen = []
            fake.resultsChanged.connect(function () {
                seen.push(["results", fake.resultIterations, page.nodeLockMode, page._startingSolveWithNodeLocks])
            })
            click("nodeLockReSolve")
            compare(goToSolve.count, 1)
            compare(fake.callsTo("reSolveWithNodeLocks").length, 1)
            verify(fake.running)
            compare(fake.lastUiCfg.apply_node_locks, true)
            compare(seen, [["results", 0, true, true]], "the flag was up while the results were cleared")
            compare(page._startingSolveWithNodeLocks, false)
            compare(page.nodeLockMode, true)
            compare(page.nodeLockSelectedActionIndex, 1)
            compare(page.nodeLocksByNode["0"].KK.actionProbs, [0, 1])

            fake.playSolve(50)
            compare(page.nodeLockMode, true, "kept through the completion")
            compare(page.nodeLocksByNode["0"].KK.actionProbs, [0, 1])
            compare(page.currentNodeIndex, 0)
            compare(page.handActionProbs["KK"], [0, 1], "the lock still previews")

            // Results the re-solve did not bring (a loaded project) leave no page locks behind.
            fake.projectHasResults = true
            fake.loadProject("file:///tmp/other.varnholtproj")
            compare(page.nodeLocksByNode, {})
            compare(page.nodeLockMode, false)
        }

        function test_refusedReSolveLeavesNoExemption() {
            page.enterNodeLockMode()
            page.chooseNodeLockAction(0)
            page.applyNodeLockToHand(0, "KK")
            // No configuration to solve: neither the shown results' nor a last start's.
            fake.lastUiCfg = {}
            fake.solvedConfig = {}
            click("nodeLockReSolve")
            verify(!fake.running)
            compare(page._startingSolveWithNodeLocks, false)
            compare(page.nodeLockMode, true, "the editor stays after a refusal")
            // A later ordinary start clears the editor.
            fake.startSolveWithConfig(stage.solveMap)
            verify(fake.running)
            compare(page.nodeLockMode, false)
            compare(page.nodeLocksByNode, {})
        }

        // ---- an opened project ----
        function openProject() {
            fake.projectHasResults = true
            fake.loadProject("file:///tmp/river%20spot.varnholtproj")
            wait(0)
        }

        function shown(name) {
            const item = findChild(page, name)
            return !!item && item.visible
        }

        // The file holds the root only: the header says where the results came from and how much
        // they hold; at a decision node without figures the page says so in place of empty panels.
        function test_openedProjectSaysWhatItHolds() {
            verify(!shown("openedProjectLine"), "a live solve is no opened project")
            openProject()
            verify(shown("openedProjectLine"))
            compare(findChild(page, "openedProjectText").text, "Opened from river spot.varnholtproj · nodes stored: 1")
            verify(!shown("notStoredPanel"))
            verify(shown("solutionRow"))

            click("treeRow_0_0")                        // OOP checks: IP's node was never opened
            compare(page.currentNodeIndex, 1)
            verify(shown("notStoredPanel"))
            compare(findChild(page, "notStoredText").text, "Not stored in this project — re-solve to study every node")
            verify(shown("notStoredReSolve"))
            verify(!shown("solutionRow"), "no empty matrix, buckets or hand details")
            verify(!shown("actionFrequenciesBar"), "no empty action legend")

            // Back at the root, which the file holds.
            page.navigateToBreadcrumb(0)
            verify(!shown("notStoredPanel"))

            // The distributions dialog, at the node the file holds, says what is missing: the solve
            // itself, with its own re-solve.
            click("distributionsButton")
            const dialog = findChild(page, "distDialog")
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "distError").text,
                    "Distributions are drawn from the solve itself, which a project file does not keep: re-solve to draw them.")
            verify(findChild(dialog.contentItem, "distReSolve").visible)
            compare(fake.callsTo("nodeHandDistributions169").length, 0)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // Re-solve solves the project's own configuration (not a later start's) with its locks, and
        // the page is back at the node when the results arrive.
        function test_reSolveReturnsToTheNode() {
            openProject()
            const opened = Object.assign({}, fake.solvedConfig)
            fake.lastUiCfg = Object.assign({}, opened, { board: "Ah" })   // a refused start since
            click("treeRow_0_1")                        // OOP bets: IP faces it
            compare(page.currentNodeIndex, 2)
            verify(shown("notStoredPanel"))
            const toSolve = spyOn(page, "goToSolve")
            const toResults = spyOn(page, "goToResults")
            click("notStoredReSolve")
            compare(toSolve.count, 1)
            compare(fake.callsTo("reSolveWithNodeLocks").length, 1)
            verify(fake.running)
            compare(fake.lastUiCfg.board, opened.board, "the opened project's spot")
            compare(fake.lastUiCfg.apply_node_locks, true)
            verify(!findChild(page, "notStoredReSolve").enabled, "one solve at a time")

            fake.playSolve(50)
            compare(toResults.count, 1)
            compare(levels(), [[0, 1], [2, -1]])
            compare(page.currentNodeIndex, 2)
            verify(!shown("notStoredPanel"))
            verify(!shown("openedProjectLine"))
            verify(shown("solutionRow"))
            verify(Object.keys(page.handActionProbs).length > 0, "the node's matrix")
        }

        // A cancelled re-solve leaves no return behind: the next results keep the root.
        function test_cancelledReSolveForgetsTheNode() {
            openProject()
            click("treeRow_0_0")
            click("notStoredReSolve")
            fake.finishCancelled()
            compare(page._returnPath, null)
            const toResults = spyOn(page, "goToResults")
            fake.startSolveWithConfig(stage.solveMap)
            fake.playSolve(10)
            compare(toResults.count, 0)
            compare(page.currentNodeIndex, 0)
        }

        // ---- distributions ----
        function test_distributionsPendingThenReady() {
            click("distributionsButton")
            const dialog = findChild(page, "distDialog")
            tryCompare(dialog, "opened", true)
            const canvas = findChild(dialog.contentItem, "distCanvas")
            compare(fake.callsTo("nodeHandDistributions169"), [[0]])
            compare(page._distPayload.pending, true)
            verify(findChild(dialog.contentItem, "distPending").visible)
            // The double answers "ready" on the next turn; the page asks again and paints.
            tryCompare(canvas, "paintedState", "chart 7/6 equity")
            compare(fake.callsTo("nodeHandDistributions169"), [[0], [0]])
            verify(!findChild(dialog.contentItem, "distPending").visible)
            compare(page._distSeriesSortedSeparate().oopHands.slice(0, 3), ["KcKd", "KcKh", "KdKh"])

            // Ready for another node is ignored.
            fake.handDistributions169Ready(4)
            compare(fake.callsTo("nodeHandDistributions169").length, 2)

            click("distMetricSwitch", dialog.contentItem)
            compare(page._distMetricEquity, false)
            tryCompare(canvas, "paintedState", "chart 7/6 ev")

            // A node change while open reloads for the new node.
            page.selectActionAtLevel(0, 1)
            compare(fake.callsTo("nodeHandDistributions169")[2], [2])
            dialog.close()
            tryCompare(dialog, "visible", false)
            fake.handDistributions169Ready(2)
            compare(fake.callsTo("nodeHandDistributions169").length, 3, "closed: ignored")
            page.openDistributions()
            compare(page._distMetricEquity, true, "opening returns to equity")
            compare(page._distHoverT, -1)
        }

        function test_distributionsUnavailable() {
            const bare = createTemporaryObject(pageComponent, stage, { controller: null })
            bare.openDistributions()
            const dialog = findChild(bare, "distDialog")
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "distError").text, "Unavailable")
            tryCompare(findChild(dialog.contentItem, "distCanvas"), "paintedState", "empty")
            dialog.close()
        }
    }
}
