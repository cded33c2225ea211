import QtQuick
import QtTest
import Varnholt
import "../../qml/pages/results/practice"
import "support"
import "../../qml/components/random.js" as Random
import "../../qml/pages/results/practice/practice.js" as Practice
import "../../qml/pages/results/practice/handlog.js" as HandLog
import "support/practicetrees.js" as PracticeTrees

// The practice session on the controller double: scripted hands from deal to log, grading with
// the statistics call, the opponent's toast, the drill's timers and texts, dealing without
// duplicates, the re-dealt river that cuts the line, and the session's ends.
Item {
    id: stage

    width: 800
    height: 600

    Component {
        id: fakeComponent
        FakeController {}
    }

    Component {
        id: hostComponent
        PracticeHostDouble {}
    }

    Component {
        id: sessionComponent
        PracticeSession {}
    }

    // A river spot with 0/1 frequencies: OOP checks or bets; after a bet IP always calls; after a
    // check IP always checks.
    function zeroOneTree(fake) {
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

    // A turn spot that deals the river: node 2 is the chance node, every card leads to node 3.
    function riverDealTree(fake, cards) {
        const meta = function (type, player, deal, pot) {
            return { nodeType: type, chanceDeal: deal, player: player, pot: pot, effectiveStack: 1000,
                     investedOop: 0, investedIp: 0, hasChildren: type !== "terminal" }
        }
        const metas = [meta("decision", "OOP", "", 100), meta("decision", "IP", "", 100), meta("chance", "", "river", 100),
                       meta("decision", "OOP", "", 100), meta("decision", "IP", "", 100), meta("terminal", "", "", 100)]
        fake.answers.treeNodeCount = 6
        fake.answers.nodeMeta = function (i) { return i >= 0 && i < 6 ? Object.assign({}, metas[i]) : {} }
        fake.answers.nodeActions = function (i) {
            if (i === 2)
                return cards.map(function (c) { return { name: c, actionType: "chance", frequency: 1 / cards.length, childIndex: 3 } })
            const next = { 0: 1, 1: 2, 3: 4, 4: 5 }
            return next[i] === undefined ? [] : [{ name: "Check", actionType: "check", frequency: 1, childIndex: next[i] }]
        }
        fake.answers.nodeHandCombos = []
        fake.answers.nodeActionStats = []
        fake.answers.nodePocketActionEvs = []
    }


    TestCase {
        name: "PracticeSession"
        when: windowShown

        function makeSession(boardText) {
            const fake = createTemporaryObject(fakeComponent, stage)
            fake.loadCannedResults(200)
            const host = createTemporaryObject(hostComponent, stage, { controller: fake })
            const session = createTemporaryObject(sessionComponent, stage, { controller: fake, host: host,
                                                                             boardText: boardText || "Ks9h4c7d2s",
                                                                             playStepDelayMs: 0 })
            host.session = session
            host.resetTreeToRoot()
            session.playMode = true
            session.practiceModeToggled()
            return { fake: fake, host: host, session: session }
        }

        function cleanup() {
            Random.reset()
        }

        // r = 0 deals each seat the first combo of its list: OOP Kc Kd, IP Qc Qd.
        function test_scriptedHandToShowdown() {
            Random.setSource(Random.sequence([0]))
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            t.session.startPlaySession("OOP")
            compare([t.session.oopCard1, t.session.oopCard2, t.session.ipCard1, t.session.ipCard2], ["Kc", "Kd", "Qc", "Qd"])
            tryCompare(t.session, "playAwaitingUserAction", true)
            compare(t.session.practiceNodeIndex, 0)
            t.fake.clearCalls()
            t.session._handlePlayChoice(1)   // Bet 100%: KK's best (150 against 100)
            tryCompare(t.session, "playHandComplete", true)
            compare(t.session.playActionLine, "OOP: Bet 100% \u2192 IP: Call")
            compare(t.session.playLastActionActor, "IP")
            compare(t.session.playLastActionText, "Call")
            compare(t.host.currentNodeIndex, 6)
            compare(t.host.treeLevels.count, 3)
            compare(t.host.treeLevels.get(0).selectedActionIndex, 1)
            compare(t.session.playHandLog.count, 1)
            const row = t.session.playHandLog.get(0)
            compare(row.endedReason, "terminal")
            compare(row.board, "Ks9h4c7d2s")
            compare(row.oop, "KcKd")
            compare(row.ip, "QcQd")
            compare(row.pot, 300)
            compare(row.isMistake, false)
            verify(isNaN(row.evLoss))
            compare(row.handActualEv, 150)
            compare(row.handOptimalEv, 150)
            compare(t.fake.callsTo("recordPlayVsSolutionHandDetailed"), [[false, NaN, 150, 150]])
            compare(t.fake.callsTo("recordPlayVsSolutionHand").length, 0)
            compare(t.session.playSelectedLogIndex, 0)
            compare(t.session.playSelectedDetails.winner, "OOP", "showdown answered by the double")
            // No further step once complete.
            wait(20)
            compare(t.session.playHandLog.count, 1)
        }

        // A damaged tree whose IP answer leads back to the root: the hand stops there instead of
        // walking round the cycle for ever.
        function test_cyclicTreeDoesNotLoop() {
            Random.setSource(Random.sequence([0]))
            const t = makeSession()
            t.fake.answers.nodeActions = function (i) {
                const A = function (name, type, child) { return { name: name, actionType: type, frequency: 0.5, childIndex: child } }
                return i === 0 ? [A("Check", "check", 1), A("Bet 100%", "bet 100%", 1)]
                     : i === 1 ? [A("Check", "check", 0)] : []
            }
            t.session.startPlaySession("OOP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session._handlePlayChoice(1)   // Bet 100%: the best, so the hand goes on
            wait(100)
            // The step back to the root is refused: the hand never comes round to OOP again.
            compare(t.session.practiceNodeIndex, 1)
            compare(t.host.treeLevels.count, 2)
            compare(t.session.playActionLine, "OOP: Bet 100%")
            verify(!t.session.playAwaitingUserAction)
        }

        // The opponent acts by its own pocket's row at the node, not by the node's frequencies
        // (here 50/50): KK always bets, 65s always checks. A pocket without a row falls back to the
        // frequencies, and the fall-back is logged.
        function test_opponentPlaysItsPocket_data() {
            return [{ tag: "KK bets", oop: ["Kc", "Kd"], step: "OOP: Bet 100%" },
                    { tag: "65s checks", oop: ["5c", "6c"], step: "OOP: Check" },
                    { tag: "no row: frequencies", oop: ["Ah", "Ad"], step: "OOP: Check", fallBack: true }]
        }

        function test_opponentPlaysItsPocket(data) {
            // r = 0.1: inside the first half of the node's 50/50, so the fall-back checks.
            Random.setSource(Random.sequence([0.1]))
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            const plain = t.fake.answers.nodeActions
            t.fake.answers.nodeActions = function (i) {
                return i === 0 ? plain(0).map(function (a) { return Object.assign({}, a, { frequency: 0.5 }) }) : plain(i)
            }
            t.fake.answers.nodeHandCombos = function (i) {
                return i !== 0 ? [] : [{ c1: "Kd", c2: "Kc", actionEvs: [100, 150], actionProbs: [0, 1] },
                                       { c1: "5c", c2: "6c", actionEvs: [0, 0], actionProbs: [1, 0] }]
            }
            t.fake.answers.nodeSeatHandCombos = function (node, seat) {
                return seat === "IP" ? [{ c1: "Qc", c2: "Qd", weight: 1 }]
                                     : [{ c1: data.oop[0], c2: data.oop[1], weight: 1 }]
            }
            if (data.fallBack)
                ignoreWarning("Practice: no strategy for OOP AhAd at node 0; it acts by the node's frequencies")
            t.session.startPlaySession("IP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            compare(t.session.playActionLine, data.step)
        }

        // An all-in before the river runs the board out, one card per step at the step delay,
        // and shows down: both hands face up, the winner, the amount won and the rake.
        function test_allInRunsOut_data() {
            return [{ tag: "all-in on the turn", board: "Ks9h4c7d", chance: 1 },
                    { tag: "all-in on the flop", board: "Ks9h4c", chance: 2 }]
        }

        function test_allInRunsOut(data) {
            Random.setSource(Random.seeded(5))
            const t = makeSession(data.board)
            PracticeTrees.allInTree(t.fake, data.board)
            t.session.rakePercent = 5
            t.session.rakeCap = 3
            t.session.playStepDelayMs = 40
            t.session.startPlaySession("OOP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            // The call's node lasts one step delay: record it rather than poll for it.
            const visited = []
            const record = function () { visited.push([t.session.practiceNodeIndex, t.session.playHandComplete]) }
            t.session.practiceNodeIndexChanged.connect(record)
            t.session._handlePlayChoice(1)   // All-In
            tryCompare(t.session, "playHandComplete", true, 2000)
            t.session.practiceNodeIndexChanged.disconnect(record)
            compare(t.session.playTickTimer.interval, 40, "the run-out waits the step delay")
            verify(visited.some(v => v[0] === 4 && !v[1]), "the call's node comes before the run-out: "
                                                           + JSON.stringify(visited))
            compare(t.session.playBoardText.length, 10, t.session.playBoardText)
            compare(t.session.playBoardText.indexOf(data.board), 0)
            const dealt = t.session.playBoardText.substr(data.board.length)
            for (const card of [t.session.oopCard1, t.session.oopCard2, t.session.ipCard1, t.session.ipCard2])
                verify(dealt.indexOf(card) % 2 !== 0, card + " is not dealt again")
            const steps = t.session.playActionLine.split(" \u2192 ")
            compare(steps.length, 2 + data.chance, t.session.playActionLine)
            compare(steps.slice(0, 2), ["OOP: All-In", "IP: Call"])
            compare(steps.slice(2).join(" "), data.chance === 1 ? "Chance: " + dealt : "Chance: " + dealt.substr(0, 2)
                                                                  + " Chance: " + dealt.substr(2))
            compare(t.host.currentNodeIndex, 6)
            compare(t.host.treeLevels.get(t.host.treeLevels.count - 1).nodeIndex, 6, "the path ends at the leaf")
            compare(t.session.playHandLog.count, 1)
            compare(t.session.playHandLog.get(0).board, t.session.playBoardText)
            const details = t.session.playSelectedDetails
            compare(details.winner, "OOP", "the double's showdown")
            compare(details.riverCard, dealt.substr(dealt.length - 2))
            compare(details.rakeTaken, 3)
            compare(details.wonAmount, 300 - 3 - 100)
            compare(t.session.playOutcomeText, "OOP wins 197.00")
            verify(t.session._isFaceUpSeat("IP"), "the opponent's cards are shown down")
            wait(60)
            compare(t.session.playHandLog.count, 1, "nothing after the showdown")
        }

        // The hand's actual EV is its optimal EV less every graded loss: here the first decision
        // is right (check, 150) and the second a mistake (call, 1.969 lost).
        function test_mistakeAtTheSecondDecision() {
            Random.setSource(Random.sequence([0]))
            const t = makeSession()
            const A = function (name, type, f, child) { return { name: name, actionType: type, frequency: f, childIndex: child } }
            t.fake.answers.nodeActions = function (i) {
                switch (i) {
                case 0: return [A("Check", "check", 0.5, 1), A("Bet 100%", "bet 100%", 0.5, 2)]
                case 1: return [A("Check", "check", 0, 3), A("Bet 100%", "bet 100%", 1, 4)]
                case 4: return [A("Fold", "fold", 0.5, 7), A("Call", "call", 0.5, 8)]
                default: return []
                }
            }
            t.fake.answers.nodeHandCombos = function (i) {
                if (i === 0)
                    return [{ c1: "Kc", c2: "Kd", actionEvs: [150, 140], actionProbs: [1, 0] }]
                if (i === 1)
                    return [{ c1: "Qc", c2: "Qd", actionEvs: [0, 0], actionProbs: [0, 1] }]
                if (i === 4)
                    return [{ c1: "Kc", c2: "Kd", actionEvs: [100, 98.031], actionProbs: [1, 0] }]
                return []
            }
            t.session.startPlaySession("OOP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session._handlePlayChoice(0)   // Check: right
            tryCompare(t.session, "practiceNodeIndex", 4)
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.fake.clearCalls()
            t.session._handlePlayChoice(1)   // Call: 1.969 lost
            compare(t.session.playHandComplete, true)
            const row = t.session.playHandLog.get(0)
            fuzzyCompare(row.evLoss, 1.969, 1e-9)
            compare(row.handOptimalEv, 150)
            fuzzyCompare(row.handActualEv, 150 - 1.969, 1e-9)
            const call = t.fake.callsTo("recordPlayVsSolutionHandDetailed")
            compare(call.length, 1)
            compare(call[0][0], true)
            fuzzyCompare(call[0][2], 148.031, 1e-9)
            compare(call[0][3], 150)
            compare(t.session.playSelectedDetails.winner, "\u2014", "a hand that ends at a mistake settles no pot")
            verify(isNaN(t.session.playSelectedDetails.rakeTaken))
            compare(t.session.playOutcomeText, "")
        }

        // With stop-on-mistake off the hand goes on past each mistake, and the hand's actual EV is
        // the optimal one less every loss: a Check losing 10 at the root, a Call losing 1.969
        // facing IP's bet, then the showdown.
        function test_twoMistakesWithoutStopping() {
            Random.setSource(Random.sequence([0]))
            const t = makeSession()
            const A = function (name, type, f, child) { return { name: name, actionType: type, frequency: f, childIndex: child } }
            t.fake.answers.nodeActions = function (i) {
                switch (i) {
                case 0: return [A("Check", "check", 0, 1), A("Bet 100%", "bet 100%", 1, 2)]
                case 1: return [A("Check", "check", 0, 3), A("Bet 100%", "bet 100%", 1, 4)]
                case 4: return [A("Fold", "fold", 1, 7), A("Call", "call", 0, 8)]
                default: return []
                }
            }
            t.fake.answers.nodeHandCombos = function (i) {
                if (i === 0)
                    return [{ c1: "Kc", c2: "Kd", actionEvs: [140, 150], actionProbs: [0, 1] }]
                if (i === 1)
                    return [{ c1: "Qc", c2: "Qd", actionEvs: [0, 0], actionProbs: [0, 1] }]
                if (i === 4)
                    return [{ c1: "Kc", c2: "Kd", actionEvs: [100, 98.031], actionProbs: [1, 0] }]
                return []
            }
            t.session.playStopOnSuboptimalAction = false
            t.session.startPlaySession("OOP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session._handlePlayChoice(0)   // Check: 10 lost
            tryCompare(t.session, "practiceNodeIndex", 4)
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.fake.clearCalls()
            t.session._handlePlayChoice(1)   // Call: 1.969 lost
            tryCompare(t.session, "playHandComplete", true)
            compare(t.session.playActionLine, "OOP: Check \u2192 IP: Bet 100% \u2192 OOP: Call")
            const row = t.session.playHandLog.get(0)
            compare(row.endedReason, "terminal")
            compare(row.handOptimalEv, 150)
            fuzzyCompare(row.handActualEv, 150 - (10 + 1.969), 1e-9)
            const call = t.fake.callsTo("recordPlayVsSolutionHandDetailed")
            compare(call.length, 1)
            fuzzyCompare(call[0][2], 138.031, 1e-9)
            compare(call[0][3], 150)
        }

        function test_mistakeEndsTheHand() {
            Random.setSource(Random.sequence([0]))
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            t.session.startPlaySession("OOP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.fake.clearCalls()
            t.session._handlePlayChoice(0)   // Check: 100 against 150
            compare(t.session.playHandComplete, true)
            compare(t.session.playActionLine, "OOP: Check")
            compare(t.host.currentNodeIndex, 0, "the tree is not advanced")
            const row = t.session.playHandLog.get(0)
            compare([row.endedReason, row.mistakeActor, row.mistakeAction, row.correctAction],
                    ["suboptimal", "OOP", "Check", "Bet 100%"])
            compare([row.chosenActionIndex, row.correctActionIndex, row.evLoss, row.isMistake], [0, 1, 50, true])
            compare(t.fake.callsTo("recordPlayVsSolutionHandDetailed"), [[true, 50, 100, 150]])
            wait(20)
            compare(t.session.playHandLog.count, 1)
            // "Another hand": back at the root with a fresh deal.
            t.session._resetToRootAndRestartHand()
            compare(t.session.playHandComplete, false)
            compare(t.session.playActionLine, "")
            tryCompare(t.session, "playAwaitingUserAction", true)
        }

        // No graded decision (the user plays IP and IP's only decision has no EV): plain record.
        function test_terminalWithoutGrading() {
            Random.setSource(Random.sequence([0]))
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            t.fake.answers.nodeHandCombos = []
            t.fake.answers.nodePocketActionEvs = []
            t.fake.answers.nodeActionStats = []
            t.session.startPlaySession("IP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            compare(t.session.playLastActionActor, "OOP")
            compare(t.session.playLastActionText, "Bet 100%")
            compare(t.session.practiceNodeIndex, 2)
            t.fake.clearCalls()
            t.session._handlePlayChoice(0)   // Fold
            tryCompare(t.session, "playHandComplete", true)
            compare(t.fake.callsTo("recordPlayVsSolutionHand"), [[false, NaN]])
            compare(t.fake.callsTo("recordPlayVsSolutionHandDetailed").length, 0)
            compare(t.session.playSelectedDetails.winner, "OOP", "IP folded")
            compare(t.session.playSelectedDetails.wonAmount, 100)
        }

        function test_bothSeatsNoToast() {
            Random.setSource(Random.sequence([0]))
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            t.session.startPlaySession("BOTH")
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session._handlePlayChoice(1)
            tryCompare(t.session, "practiceNodeIndex", 2)
            tryCompare(t.session, "playAwaitingUserAction", true)
            compare(t.session.playLastActionText, "")
        }

        function test_drillTimersAndFeedback() {
            Random.setSource(Random.sequence([0]))
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            t.session.startPlaySession("OOP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session.startDrillSpot()
            compare(t.session.playDrillMode, true)
            compare(t.session.playDrillActor, "OOP")
            compare(t.session.playAwaitingUserAction, true)
            t.session._handlePlayChoice(0)
            compare(t.session.playAwaitingUserAction, false)
            compare(t.session.playDrillFeedbackText, "Wrong \u2014 best: Bet 100% (EV -50.000)")
            compare(t.session.playDrillFeedbackWrong, true)
            compare(t.session.playDrillFeedbackEvLoss, 50)
            verify(t.session.drillNextTimer.running && t.session.drillFeedbackTimer.running)
            compare([t.session.drillNextTimer.interval, t.session.drillFeedbackTimer.interval], [450, 700])
            // The two pauses end in the order of their lengths, held here: Qt Quick's timers that a
            // busy machine holds past both deadlines fire in the order they started, the toast's first.
            t.session.drillNextTimer.stop()
            t.session.drillFeedbackTimer.stop()
            t.session.drillNextTimer.triggered()
            compare(t.session.playAwaitingUserAction, true, "the next deal")
            verify(t.session.playDrillFeedbackText !== "", "still shown at the next deal")
            t.session.drillFeedbackTimer.triggered()
            compare(t.session.playDrillFeedbackText, "")
            t.session._handlePlayChoice(1)
            compare(t.session.playDrillFeedbackText, "Correct")
            compare(t.session.playDrillFeedbackWrong, false)
            verify(isNaN(t.session.playDrillFeedbackEvLoss))
            compare(t.session.playHandLog.count, 0, "a drill logs nothing")
            compare(t.fake.callsTo("recordPlayVsSolutionHand").length + t.fake.callsTo("recordPlayVsSolutionHandDetailed").length, 0)
            // Stopping starts a fresh hand at the root.
            t.session.stopDrillSpot()
            compare(t.session.playDrillMode, false)
            compare(t.session.drillNextTimer.running, false)
            tryCompare(t.session, "playAwaitingUserAction", true)
            compare(t.host.currentNodeIndex, 0)
        }

        // The drill's feedback, the log's footers and steps are worded when shown: a switch to
        // German while a feedback is on screen rewords it, action names as the tree rows word them.
        function test_wordsFollowTheLanguage() {
            Random.setSource(Random.sequence([0]))
            const languages = testHarness.createLanguageManager()
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            t.session.startPlaySession("OOP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session.startDrillSpot()
            t.session._handlePlayChoice(0)
            compare(t.session.playDrillFeedbackText, "Wrong \u2014 best: Bet 100% (EV -50.000)")
            languages.setLanguage("de")
            try {
                const bet = qsTranslate("TreeNode", "Bet %1").arg("100%")
                verify(bet !== "Bet 100%", "the German catalogue is loaded")
                compare(t.session.playDrillFeedbackText,
                        qsTranslate("ResultsPage", "Wrong \u2014 best: %1 (EV -%2)").arg(bet).arg("50.000"))
                const rows = [["OOP: Bet 50%", "OOP: " + qsTranslate("TreeNode", "Bet %1").arg("50%")],
                              ["IP: Call", "IP: " + qsTranslate("TreeNode", "Call")],
                              ["IP: Raise 114%", "IP: " + qsTranslate("TreeNode", "Raise %1").arg("114%")],
                              ["OOP: All-In", "OOP: " + qsTranslate("TreeNode", "All-in")],
                              ["Check", qsTranslate("TreeNode", "Check")]]
                for (const row of rows) {
                    compare(HandLog.stepLabel(row[0]), row[1], row[0])
                    verify(row[1] !== row[0], row[0] + " has a German word")
                }
                compare(HandLog.footerText({ evLoss: NaN }), "Perfekt")
                compare(HandLog.footerText({ evLoss: 0.5, isMistake: true }), "EV -0.500")
                compare(HandLog.winnerLabel("TIE"), "Unentschieden")
                compare(HandLog.winnerLabel("IP"), "IP")
            } finally {
                languages.setLanguage("en")
            }
            compare(t.session.playDrillFeedbackText, "Wrong \u2014 best: Bet 100% (EV -50.000)")
        }

        function test_drillUngradableIsCorrect_andBestOutsideList() {
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            t.session.startPlaySession("OOP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session.startDrillSpot()
            t.fake.answers.nodeHandCombos = []
            t.fake.answers.nodePocketActionEvs = []
            t.fake.answers.nodeActionStats = []
            t.session._playHandComboEvCache = {}
            t.session._handlePlayChoice(0)
            compare(t.session.playDrillFeedbackText, "Correct")
            compare(t.session.drillFeedbackFor(true, "", 0.25), "Wrong \u2014 best: \u2014 (EV -0.250)")
        }

        function test_drillEndsWithTheSession_data() {
            return [{ tag: "reset" }, { tag: "leaving practice" }, { tag: "results change" }]
        }

        function test_drillEndsWithTheSession(data) {
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            t.session.startPlaySession("OOP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session.startDrillSpot()
            t.session._handlePlayChoice(0)
            verify(t.session.drillNextTimer.running)
            if (data.tag === "reset") {
                t.session.resetPlaySession()
            } else if (data.tag === "leaving practice") {
                t.session.playMode = false
                t.session.practiceModeToggled()
            } else {
                t.fake.resultsChanged()
            }
            compare(t.session.playDrillMode, false)
            compare(t.session.playDrillNodeIndex, -1)
            compare(t.session.drillNextTimer.running, false)
            compare(t.session.drillFeedbackTimer.running, false)
            compare(t.session.playDrillFeedbackText, "")
        }

        // A results change empties the grading cache, so the same node is graded with new EVs.
        function test_evCacheClearedOnResults() {
            Random.setSource(Random.sequence([0]))
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            t.session.startPlaySession("OOP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            compare(t.session._suboptimalEvInfoAtNode(0, "OOP", 0).evLoss, 50)
            t.fake.answers.nodeHandCombos = [{ c1: "Kc", c2: "Kd", actionEvs: [160, 150] }]
            compare(t.session._suboptimalEvInfoAtNode(0, "OOP", 0).evLoss, 50, "cached")
            t.session.resultsChanged()
            compare(t.session._suboptimalEvInfoAtNode(0, "OOP", 0).evLoss, 0)
        }

        // Many hands on a turn spot whose river deal lists every live card: no card twice.
        function test_duplicateFreeHands() {
            Random.setSource(Random.seeded(11))
            const board = "Ks9h4c7d"
            const cards = []
            const ranks = "AKQJT98765432", suits = "shdc"
            for (let r = 0; r < 13; ++r)
                for (let s = 0; s < 4; ++s)
                    if (board.indexOf(ranks[r] + suits[s]) < 0)
                        cards.push(ranks[r] + suits[s])
            const t = makeSession(board)
            stage.riverDealTree(t.fake, cards)
            t.fake.answers.nodeSeatHandCombos = function (node, seat) {
                const list = []
                for (let i = 0; i < cards.length; ++i)
                    for (let j = i + 1; j < cards.length; ++j)
                        list.push({ c1: cards[i], c2: cards[j], weight: 1 })
                return list
            }
            t.session.startPlaySession("BOTH")
            for (let hand = 0; hand < 40; ++hand) {
                if (hand > 0)
                    t.session._resetToRootAndRestartHand()
                for (let step = 0; step < 4; ++step) {
                    tryCompare(t.session, "playAwaitingUserAction", true)
                    t.session._handlePlayChoice(0)
                }
                tryCompare(t.session, "playHandComplete", true)
                const row = t.session.playHandLog.get(0)
                const all = (row.board + row.oop + row.ip).match(/../g)
                compare(all.length, 9)
                compare(all.filter(function (c, k) { return all.indexOf(c) === k }).length, 9, all.join(" "))
                // A turn root: the first steps stand under the turn.
                compare(t.session.playSelectedDetails.flopActions, [])
                compare(t.session.playSelectedDetails.turnActions, ["OOP: Check", "IP: Check"])
                compare(t.session.playSelectedDetails.riverActions, ["OOP: Check", "IP: Check"])
            }
        }

        // The river dealt again from the settings: the tree, the board and the line go back to the
        // chance level and on with the new card; the first decision's EVs stay (taken before it).
        function test_redealCutsTheLine() {
            Random.setSource(Random.sequence([0, 0.5, 0.99]))
            const cards = ["2c", "3c", "4c"]
            const t = makeSession("Ks9h4d7d")
            stage.riverDealTree(t.fake, cards)
            t.session.startPlaySession("BOTH")
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session._handlePlayChoice(0)
            tryCompare(t.session, "practiceNodeIndex", 1)
            t.session._handlePlayChoice(0)
            tryCompare(t.session, "practiceNodeIndex", 3)
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session._handlePlayChoice(0)
            tryCompare(t.session, "practiceNodeIndex", 4)
            const before = t.session.playBoardText
            compare(before.length, 10)
            t.session.redealChanceCard("river", "random")
            tryCompare(t.session, "practiceNodeIndex", 3)
            const steps = t.session.playActionLine.split(" \u2192 ")
            compare(steps.length, 3, t.session.playActionLine)
            compare(steps.slice(0, 2), ["OOP: Check", "IP: Check"])
            compare(steps[2], "Chance: " + t.session.playBoardText.substr(8, 2))
            compare(t.host.treeLevels.count, 4)
            compare(t.session.playBoardText.substr(0, 8), "Ks9h4d7d")
        }

        // Policy "oop": the best card for OOP among those with an EV.
        function test_bestCardPolicy() {
            Random.setSource(Random.sequence([0]))
            const cards = ["2c", "3c", "4c"]
            const t = makeSession("Ks9h4d7d")
            stage.riverDealTree(t.fake, cards)
            t.fake.answers.nodeActions = function (i) {
                if (i === 2)
                    return cards.map(function (c, k) { return { name: c, actionType: "chance", frequency: 1 / 3, childIndex: 3 + k } })
                const next = { 0: 1, 1: 2 }
                return next[i] === undefined ? [] : [{ name: "Check", actionType: "check", frequency: 1, childIndex: next[i] }]
            }
            t.fake.answers.nodeEv = function (child, seat) { return child === 4 ? 9 : NaN }
            t.session.playRiverCardSetting = "oop"
            t.session.startPlaySession("BOTH")
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session._handlePlayChoice(0)
            tryCompare(t.session, "practiceNodeIndex", 1)
            t.session._handlePlayChoice(0)
            tryVerify(function () { return t.session.playBoardText.length === 10 })
            compare(t.session.playBoardText.substr(8, 2), "3c")
        }

        // A monotone board: the engine lists the clubs for every absent suit. A heart dealt as the
        // river goes down the club's branch, the hole cards follow into the engine's frame, and
        // the user sees (and the log keeps) the cards as dealt.
        function test_skippedSuitKeepsOneFrame() {
            const board = "AsKs7s2s"
            const ranks = "AKQJT98765432"
            const cards = []
            for (let r = 0; r < 13; ++r) {
                cards.push(ranks[r] + "c")
                if (board.indexOf(ranks[r] + "s") < 0)
                    cards.push(ranks[r] + "s")
            }
            const actions = cards.map(function (c) { return { name: c, frequency: 1 / cards.length } })
            const used = Practice.usedCardMap([["As", "Ks", "7s", "2s"], ["Ad", "Ah", "Qd", "Jh"]])
            const live = Practice.chanceCardCandidates(actions, ["As", "Ks", "7s", "2s"], used)
            const k = live.findIndex(function (c) { return c.card === "Qh" })
            verify(k >= 0)
            Random.setSource(Random.sequence([0, 0, (k + 0.5) / live.length]))
            const t = makeSession(board)
            stage.riverDealTree(t.fake, cards)
            t.fake.answers.nodeSeatHandCombos = function (node, seat) {
                return seat === "IP" ? [{ c1: "Qd", c2: "Jh", weight: 1 }] : [{ c1: "Ad", c2: "Ah", weight: 1 }]
            }
            t.session.startPlaySession("BOTH")
            for (let step = 0; step < 4; ++step) {
                tryCompare(t.session, "playAwaitingUserAction", true)
                t.session._handlePlayChoice(0)
            }
            tryCompare(t.session, "playHandComplete", true)
            compare(t.session.playBoardText, "AsKs7s2sQc", "the engine's card")
            compare([t.session.oopCard1, t.session.oopCard2, t.session.ipCard1, t.session.ipCard2], ["Ad", "Ac", "Qd", "Jc"])
            compare(t.session.playBoardShownText, "AsKs7s2sQh")
            const row = t.session.playHandLog.get(0)
            compare([row.board, row.oop, row.ip], ["AsKs7s2sQh", "AdAh", "QdJh"])
            verify(row.line.indexOf("Chance: Qh") >= 0, row.line)
            compare(t.host.chanceCardDisplayOverrideByNode["2"], "Qh", "the tree shows the dealt card")
            // The river dealt again: the old card's display goes with it.
            Random.setSource(Random.sequence([0]))
            t.session.playHandComplete = false
            t.session.redealChanceCard("river", "random")
            compare(t.host.chanceCardDisplayOverrideByNode["2"], undefined)
            compare(t.session.playBoardShownText, "AsKs7s2sAc")
            compare([t.session.oopCard1, t.session.oopCard2, t.session.ipCard1, t.session.ipCard2], ["Ad", "Ah", "Qd", "Jh"],
                    "the exchange is undone with its level")
        }

        function test_pickerCancelResumes() {
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            t.session.startPlaySession("IP")
            t.session.playTickTimer.stop()
            t.session.playAwaitingUserAction = false
            t.session.chancePickerCancelled()
            verify(t.session.playTickTimer.running)
            tryCompare(t.session, "playAwaitingUserAction", true)
        }

        function test_logSelectionPinned() {
            Random.setSource(Random.sequence([0]))
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            t.session.startPlaySession("OOP")
            for (let k = 0; k < 2; ++k) {
                tryCompare(t.session, "playAwaitingUserAction", true)
                t.session._handlePlayChoice(0)
                t.session._resetToRootAndRestartHand()
            }
            t.session.userSelectPlayLog(1)
            compare(t.session.playFollowLatestHandDetails, false)
            for (let k = 0; k < 3; ++k) {
                tryCompare(t.session, "playAwaitingUserAction", true)
                t.session._handlePlayChoice(0)
                t.session._resetToRootAndRestartHand()
            }
            compare(t.session.playSelectedLogIndex, 4)
            t.session.userSelectPlayLog(0)
            compare(t.session.playFollowLatestHandDetails, true)
            compare(t.session.playSelectedLogIndex, 0)
            t.session.selectPlayLog(99)
            compare(t.session.playSelectedLogIndex, -1)
            compare(t.session.playSelectedDetails, {})
        }

        // Every row carries every key with its final type from the first row on.
        function test_logRowsTyped() {
            Random.setSource(Random.sequence([0]))
            const t = makeSession()
            stage.zeroOneTree(t.fake)
            t.session.startPlaySession("OOP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session._handlePlayChoice(1)
            tryCompare(t.session, "playHandComplete", true)
            t.session._resetToRootAndRestartHand()
            tryCompare(t.session, "playAwaitingUserAction", true)
            t.session._handlePlayChoice(0)
            const mistake = t.session.playHandLog.get(0)
            const clean = t.session.playHandLog.get(1)
            compare(mistake.evLoss, 50)
            compare(mistake.correctActionIndex, 1)
            compare(mistake.mistakeAction, "Check")
            verify(isNaN(clean.evLoss))
            compare(clean.correctActionIndex, -1)
            compare(typeof clean.time, "string")
            verify(clean.time !== "")
        }
    }
}
