import QtQuick
import QtTest
import Varnholt
import "support"
// The page is the module's compiled copy: its random source is the module's script.
import "qrc:/Varnholt/components/random.js" as Random

// Practice mode on the results page with the controller double: entered from the page's mode
// button, a hand played with the table's real buttons from the deal to the log and the statistics
// call, the drill and its ends, the settings popup under its button, the statistics dialog.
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
            boardText: "Ks9h4c7d2s"
            rakePercent: 5
            rakeCap: 3
        }
    }

    TestCase {
        name: "PracticePage"
        when: windowShown

        property var fake
        property var page

        // OOP always bets, IP always calls a bet: KK's bet is best (150 against 100).
        function zeroOne() {
            fake.answers.nodeActions = function (i) {
                const A = function (name, type, f, child) { return { name: name, actionType: type, frequency: f, childIndex: child } }
                switch (i) {
                case 0: return [A("Check", "check", 0, 1), A("Bet 100%", "bet 100%", 1, 2)]
                case 1: return [A("Check", "check", 1, 3), A("Bet 100%", "bet 100%", 0, 4)]
                case 2: return [A("Fold", "fold", 0, 5), A("Call", "call", 1, 6)]
                case 4: return [A("Fold", "fold", 1, 7), A("Call", "call", 0, 8)]
                default: return []
                }
            }
        }

        function init() {
            Random.setSource(Random.sequence([0]))
            fake = createTemporaryObject(fakeComponent, stage)
            fake.lastUiCfg = { variant: "holdem", board: "Ks9h4c7d2s", utility_model: "cash", rake_percent: 5, rake_cap: 3 }
            fake.loadCannedResults(200)
            zeroOne()
            page = createTemporaryObject(pageComponent, stage, { controller: fake })
            page.playStepDelayMs = 0
            waitForRendering(page)
        }

        function cleanup() {
            Random.reset()
        }

        function enterPractice() {
            const toggle = findChild(page, "viewModeButton") || findChild(page, "playModeButton")
            if (toggle && toggle.visible)
                mouseClick(toggle)
            else
                page.playMode = true
            tryCompare(page, "playMode", true)
            const table = findChild(page, "practiceView")
            tryVerify(function () { return table.visible && table.height > 300 })
            return table
        }

        function test_handFromDealToLog() {
            const table = enterPractice()
            // The set-up page edited since the solve: the log still settles by the solved rake.
            page.rakePercent = 0
            page.rakeCap = 0
            fake.clearCalls()
            mouseClick(findChild(table, "playAsOopButton"))
            compare(page.playRole, "OOP")
            compare([page.oopCard1, page.oopCard2, page.ipCard1, page.ipCard2], ["Kc", "Kd", "Qc", "Qd"])
            tryCompare(page, "playAwaitingUserAction", true)
            const bet = findChild(table, "practiceAction_1")
            tryVerify(function () { return bet && bet.visible })
            compare(bet.text, "Bet 100%")
            mouseClick(bet)
            tryCompare(page, "playHandComplete", true)
            compare(page.playActionLine, "OOP: Bet 100% \u2192 IP: Call")
            compare(page.currentNodeIndex, 6)
            compare(page.playHandLog.count, 1)
            compare(fake.callsTo("recordPlayVsSolutionHandDetailed"), [[false, NaN, 150, 150]])
            compare(page.playSelectedDetails.riverActions, ["OOP: Bet 100%", "IP: Call"], "a river spot lists its steps under River")
            compare(page.playSelectedDetails.rakeTaken, 3)
            // The header and the table tell the outcome: KK wins the called pot less the rake.
            compare(page.playSelectedDetails.wonAmount, 300 - 3 - 100)
            const pill = findChild(page, "playerPill")
            compare(pill.children[0].text, "OOP wins 197.00")
            const outcome = findChild(table, "outcomeBubble")
            verify(outcome.visible)
            compare(outcome.text, "OOP wins 197.00   Rake: 3.00")
            verify(findChild(table, "anotherHandButton").visible)
            mouseClick(findChild(table, "anotherHandButton"))
            compare(page.currentNodeIndex, 0)
            tryCompare(page, "playAwaitingUserAction", true)
            // Leaving and entering again: the log stays, the session does not.
            page.playMode = false
            compare(page.playRole, "")
            page.playMode = true
            compare(page.playSessionStarted, false)
            compare(page.playHandLog.count, 1)
        }

        function test_drillThroughThePage() {
            const table = enterPractice()
            mouseClick(findChild(table, "playAsOopButton"))
            tryCompare(page, "playAwaitingUserAction", true)
            const drill = findChild(table, "drillButton")
            verify(drill.enabled)
            mouseClick(drill)
            compare(page.playDrillMode, true)
            compare(drill.text, "Stop drill")
            mouseClick(findChild(table, "practiceAction_0"))
            compare(page.playDrillFeedbackText, "Wrong \u2014 best: Bet 100% (EV -50.000)")
            verify(findChild(table, "drillFeedbackToast").visible)
            // The next deal and the feedback's end each come once their pause has run out.
            tryVerify(() => !page.drillNextTimer.running, 10000, "the drill's next deal")
            compare(page.playAwaitingUserAction, true)
            tryVerify(() => !page.drillFeedbackTimer.running, 10000, "the feedback's time")
            compare(page.playDrillFeedbackText, "")
            // The settings' card buttons stay off while drilling.
            mouseClick(findChild(table, "handLogSettingsButton"))
            const popup = findChild(page, "playSettingsDialog")
            tryCompare(popup, "opened", true)
            verify(!findChild(popup.contentItem, "turnPolicy_random").enabled)
            popup.close()
            mouseClick(drill)
            compare(page.playDrillMode, false)
            compare(page.playHandLog.count, 0, "a drill logs nothing")
            tryCompare(page, "playAwaitingUserAction", true)
            compare(page.playActionLine, "")
            // A results change ends a drill.
            mouseClick(drill)
            compare(page.playDrillMode, true)
            fake.loadCannedResults(300)
            compare(page.playDrillMode, false)
            compare(page.drillNextTimer.running, false)
        }

        // A turn spot that deals the river (node 2); every card leads to node 3.
        function riverDealTree(cards) {
            const meta = function (type, player, deal) {
                return { nodeType: type, chanceDeal: deal, player: player, pot: 100, effectiveStack: 1000,
                         investedOop: 0, investedIp: 0, hasChildren: type !== "terminal" }
            }
            const metas = [meta("decision", "OOP", ""), meta("decision", "IP", ""), meta("chance", "", "river"),
                           meta("decision", "OOP", ""), meta("decision", "IP", ""), meta("terminal", "", "")]
            fake.answers.treeNodeCount = 6
            fake.answers.nodeMeta = function (i) { return i >= 0 && i < 6 ? Object.assign({}, metas[i]) : {} }
            fake.answers.nodeActions = function (i) {
                if (i === 2)
                    return cards.map(function (c) { return { name: c, actionType: "chance", frequency: 1 / cards.length, childIndex: 3 } })
                const next = { 0: 1, 1: 2, 3: 4, 4: 5 }
                return next[i] === undefined ? [] : [{ name: "Check", actionType: "check", frequency: 1, childIndex: next[i] }]
            }
            fake.answers.nodeSeatHandCombos = function (node, seat) {
                return seat === "IP" ? [{ c1: "Qd", c2: "Qh", weight: 1 }] : [{ c1: "Ac", c2: "Ad", weight: 1 }]
            }
            // One action a node: nothing to grade.
            fake.answers.nodeHandCombos = []
            fake.answers.nodePocketActionEvs = []
            fake.answers.nodeActionStats = []
        }

        // The river picked again on the table: the line goes back with the tree, the hole cards
        // are not on offer, and closing the picker without a card lets the hand go on.
        function test_riverPickedOnTheTable() {
            fake.lastUiCfg = { variant: "holdem", board: "Ks9h4d7d", utility_model: "cash" }
            fake.loadCannedResults(201)
            riverDealTree(["2c", "3c", "Ac", "Qh"])
            const table = enterPractice()
            mouseClick(findChild(table, "playAsBothButton"))
            for (let k = 0; k < 2; ++k) {
                tryCompare(page, "playAwaitingUserAction", true)
                page._handlePlayChoice(0)
            }
            tryCompare(page, "playNodeIndex", 3)
            tryCompare(page, "playAwaitingUserAction", true)
            compare(page.playBoardText, "Ks9h4d7d2c", "the hole cards Ac and Qh are never dealt")
            page._handlePlayChoice(0)
            tryCompare(page, "playNodeIndex", 4)
            compare(page.playActionLine, "OOP: Check \u2192 IP: Check \u2192 Chance: 2c \u2192 OOP: Check")
            page._practiceBoardCardClicked(4)
            const picker = findChild(page, "chancePicker")
            tryCompare(picker, "opened", true)
            verify(page.chancePickerIndexByCard["Ac"] === undefined && page.chancePickerIndexByCard["Qh"] === undefined)
            page.chooseChanceCard(1, "3c")
            tryCompare(page, "playNodeIndex", 3)
            compare(page.playBoardText, "Ks9h4d7d3c")
            compare(page.playActionLine, "OOP: Check \u2192 IP: Check \u2192 Chance: 3c")
            tryCompare(page, "playAwaitingUserAction", true)
            // Picked again and closed without a card: the hand does not freeze.
            page._handlePlayChoice(0)
            tryCompare(page, "playNodeIndex", 4)
            page.playAwaitingUserAction = false
            page._practiceBoardCardClicked(4)
            tryCompare(picker, "opened", true)
            verify(!page.playTickTimer.running)
            picker.close()
            tryCompare(page, "playAwaitingUserAction", true)
            compare(page.playNodeIndex, 4)
        }

        // As OOP the river picker offers IP's hidden cards like any other. When IP's range (QdQh
        // alone) has no hand left beside the card chosen, the choice is refused in words that name
        // no card, and the hand stays as it was.
        function test_riverChoiceThatLeavesTheOpponentNoHand() {
            fake.lastUiCfg = { variant: "holdem", board: "Ks9h4d7d", utility_model: "cash" }
            fake.loadCannedResults(201)
            riverDealTree(["2c", "3c", "Ac", "Qh"])
            fake.answers.nodeHandCombos = function (i) {
                return i === 1 ? [{ c1: "Qd", c2: "Qh", weight: 1, actionProbs: [1], actionEvs: [0] }] : []
            }
            const table = enterPractice()
            mouseClick(findChild(table, "playAsOopButton"))
            tryCompare(page, "playAwaitingUserAction", true)
            mouseClick(findChild(table, "practiceAction_0"))
            tryCompare(page, "playNodeIndex", 3)
            tryCompare(page, "playAwaitingUserAction", true)
            const before = [page.playBoardText, page.playActionLine, page.oopCard1, page.oopCard2, page.ipCard1, page.ipCard2]
            compare(before.slice(2), ["Ac", "Ad", "Qd", "Qh"])
            mouseClick(findChild(findChild(table, "playBoardDisplay"), "slot4"))
            const picker = findChild(page, "chancePicker")
            tryCompare(picker, "opened", true)
            const cell = function (card) { return findChild(picker.contentItem, "chanceCell_" + card) }
            compare([cell("Qh").disabled, cell("Ac").disabled], [false, true])
            const message = findChild(picker.contentItem, "chancePickerMessage")
            verify(!message.visible)
            mouseClick(cell("Qh"))
            verify(picker.opened)
            verify(message.visible)
            compare(message.text, "No hand of the opponent's range goes with this card. Choose another card.")
            compare([page.playBoardText, page.playActionLine, page.oopCard1, page.oopCard2, page.ipCard1, page.ipCard2], before)
            mouseClick(cell("3c"))
            tryCompare(picker, "visible", false)
            compare(page.playBoardText, "Ks9h4d7d3c")
            compare([page.ipCard1, page.ipCard2], ["Qd", "Qh"])
            mouseClick(findChild(findChild(table, "playBoardDisplay"), "slot4"))
            tryCompare(picker, "opened", true)
            verify(!message.visible, "a new choice starts without the old message")
        }

        // A hand that ends at a mistake settles nothing and nobody is left to act: no pill.
        function test_handEndedByAMistakeShowsNoPlayerToAct() {
            const table = enterPractice()
            mouseClick(findChild(table, "playAsOopButton"))
            tryCompare(page, "playAwaitingUserAction", true)
            const pill = findChild(page, "playerPill")
            verify(pill.visible)
            mouseClick(findChild(table, "practiceAction_0"))   // Check where the solution bets
            tryCompare(page, "playHandComplete", true)
            verify(!pill.visible, "no player to act after a mistake")
            page._resetToRootAndRestartHand()
            tryCompare(page, "playAwaitingUserAction", true)
            verify(pill.visible)
        }

        // A solve request the controller takes: the river spot of the canned results.
        function solveMap() {
            const m = { variant: "holdem", board: "Ks9h4c7d2s", oop_range: "KK,65s", ip_range: "QQ" }
            for (const seat of ["oop", "ip"])
                for (const street of ["flop", "turn", "river"]) {
                    m[seat + "_" + street + "_bet_sizes"] = "100"
                    m[seat + "_" + street + "_raise_sizes"] = "60"
                }
            return m
        }

        // Whatever replaces or clears the results on screen ends a hand half played (IP to act
        // after OOP's bet): the page leaves practice mode, the hand is neither graded nor logged
        // nor counted, and entering practice again starts without a role.
        function test_practiceEndsWithTheResults_data() {
            return [
                { tag: "a project opened", replace: function () {
                    fake.projectHasResults = true
                    fake.loadProject("file:///tmp/other.varnholtproj")
                } },
                { tag: "results cleared (New, Quick Solve)", replace: function () { fake.clearResults() } },
                { tag: "a solve's start", replace: function () { fake.startSolveWithConfig(solveMap()) } },
                { tag: "a re-solve", replace: function () {
                    fake.solvedConfig = solveMap()
                    fake.reSolveWithNodeLocks()
                } }
            ]
        }

        function test_practiceEndsWithTheResults(data) {
            const table = enterPractice()
            mouseClick(findChild(table, "playAsIpButton"))
            tryCompare(page, "playAwaitingUserAction", true)
            compare(page.playActionLine, "OOP: Bet 100%")
            fake.clearCalls()
            data.replace()
            compare(page.playMode, false)
            verify(!table.visible)
            compare([page.playSessionStarted, page.playAwaitingUserAction, page.playActionLine], [false, false, ""])
            compare([page.oopCard1, page.oopCard2, page.ipCard1, page.ipCard2], ["", "", "", ""])
            compare(page.currentNodeIndex, 0)
            wait(50)
            compare(page.playHandLog.count, 0)
            compare(fake.callsTo("recordPlayVsSolutionHand").length + fake.callsTo("recordPlayVsSolutionHandDetailed").length, 0)
            if (fake.resultIterations === 0)
                fake.loadCannedResults(200)
            enterPractice()
            compare(page.playRole, "")
            verify(findChild(table, "playAsOopButton").visible)
        }

        // A start the controller refuses leaves the results on screen, and with them the hand.
        function test_aRefusedStartLeavesTheHand() {
            const table = enterPractice()
            mouseClick(findChild(table, "playAsIpButton"))
            tryCompare(page, "playAwaitingUserAction", true)
            const cards = [page.oopCard1, page.oopCard2, page.ipCard1, page.ipCard2]
            fake.solveRequiredMemoryBytes = 2 * fake.effectiveAvailableMemoryBytes
            fake.startSolveWithConfig(solveMap())
            compare(fake.statusText, "Not enough RAM to solve (after clearing previous results)")
            verify(fake.resultIterations > 0)
            compare([page.playMode, page.playAwaitingUserAction, page.playActionLine], [true, true, "OOP: Bet 100%"])
            compare([page.oopCard1, page.oopCard2, page.ipCard1, page.ipCard2], cards)
            verify(table.visible)
        }

        // A turn or river card being chosen belongs to the tree it was offered in.
        function test_aChanceChoiceEndsWithTheResults() {
            const picker = findChild(page, "chancePicker")
            page.openChancePicker(0, 0)
            tryCompare(picker, "opened", true)
            compare(page.chancePickerLevelIndex, 0)
            fake.projectHasResults = true
            fake.loadProject("file:///tmp/other.varnholtproj")
            tryCompare(picker, "visible", false)
            compare(page.chancePickerLevelIndex, -1)
            compare(page.chancePickerActions, [])
        }

        function test_statisticsDialog() {
            const table = enterPractice()
            mouseClick(findChild(table, "playAsOopButton"))
            tryCompare(page, "playAwaitingUserAction", true)
            mouseClick(findChild(table, "practiceAction_1"))
            tryCompare(page, "playHandComplete", true)
            mouseClick(findChild(table, "handLogStatisticsButton"))
            const dialog = findChild(page, "playStatsDialog")
            tryCompare(dialog, "opened", true)
            tryVerify(function () { return page.playStatsCanvas.drawn.n === 1 })
            // One more hand while the dialog is open: the chart takes it in.
            page._resetToRootAndRestartHand()
            tryCompare(page, "playAwaitingUserAction", true)
            page._handlePlayChoice(1)
            tryCompare(page, "playHandComplete", true)
            tryVerify(function () { return page.playStatsCanvas.drawn.n === 2 })
            dialog.close()
        }
    }
}
