import QtQuick
import QtTest
import Varnholt
import "../../qml/pages/results/practice"
import "support"
import "../../qml/components/solvemap.js" as SolveMap
import "../../qml/components/random.js" as Random

// The opponent and the grading on river toy games solved by the real engine: pot 100, one pot-sized all-in.
// OOP holds the nuts (KK, a set on Ks9h4c7d2s) or air (65s), IP a bluff catcher (QQ). At the
// equilibrium OOP always bets KK and bluffs half as many combos, IP calls half the time, so:
//   KK: bet earns P + B/2 = 150; a check earns P + x·B, x being how often IP bets behind it.
//       Only air checks at the equilibrium, so x is left open by it (any x is a best response);
//       the test reads x from the solution and expects a loss of B/2 − x·B;
//   65s: betting and checking are worth the same → no loss either way;
//   QQ facing the bet: calling and folding are worth the same → no loss either way.
Item {
    id: stage

    Component {
        id: hostComponent
        PracticeHostDouble {}
    }

    Component {
        id: sessionComponent
        PracticeSession {}
    }

    // A river spot (the turn when `board` has four cards); rake only where `rakePercent` is given.
    function solveConfig(board, oopRange, stack, betSize, rakePercent) {
        const b = board || "Ks9h4c7d2s"
        const s = { gameVariant: "holdem", boardText: b, oopRangeText: oopRange || "KK,65s",
                    ipRangeText: "QQ", maxIterations: b.length === 10 ? 2000 : 100, startingPot: 100,
                    effectiveStack: stack || 100, utilityModel: "cash", startingStreet: b.length === 10 ? "river" : "turn",
                    targetExploitability: 0, rakePercent: rakePercent || 0, rakeCap: rakePercent ? 3 : 0,
                    threadCount: 1, oopAddAllInIfJamLtPct: 0, ipAddAllInIfJamLtPct: 0 }
        for (const seat of ["oop", "ip"])
            for (const st of ["Flop", "Turn", "River"]) {
                s[seat + st + "BetSizesText"] = betSize || "100"
                s[seat + st + "RaiseSizesText"] = "60"
            }
        return SolveMap.buildSolveConfigMap(s)
    }

    function indexOf(actions, prefix) {
        for (let i = 0; i < actions.length; ++i)
            if (String(actions[i].name).indexOf(prefix) === 0)
                return i
        return -1
    }

    TestCase {
        name: "PracticeEngine"
        when: windowShown

        function cleanup() {
            Random.reset()
        }

        // The opponent plays its own pocket's strategy. AA (6 combos, the nuts on Ks9h4c8d2s) and
        // 76o (12 combos of air) against QQ, one bet of twice the pot: OOP bets every AA and bluffs
        // 6 × 200 / 300 = 4 combos, a third of its 76o. By the node's frequencies alone AA would
        // bet only (6 + 4) / 18 of the time.
        function test_opponentBetsByItsPocket() {
            const controller = testHarness.createRealController()
            controller.startSolveWithConfig(stage.solveConfig("Ks9h4c8d2s", "AA,76o", 1000, "200"))
            verify(controller.running, controller.statusText)
            tryVerify(function () { return !controller.running }, 120000)
            compare(controller.statusText, "Done")

            Random.setSource(Random.seeded(35))
            const host = createTemporaryObject(hostComponent, stage, { controller: controller })
            const session = createTemporaryObject(sessionComponent, stage, { controller: controller, host: host,
                                                                             boardText: "Ks9h4c8d2s",
                                                                             playStepDelayMs: 0 })
            host.session = session
            host.resetTreeToRoot()
            session.playMode = true
            session.practiceModeToggled()
            session.startPlaySession("IP")
            const counts = { AA: { hands: 0, bets: 0 }, "76o": { hands: 0, bets: 0 } }
            for (let hand = 0; hand < 300; ++hand) {
                if (hand > 0)
                    session._resetToRootAndRestartHand()
                tryCompare(session, "playAwaitingUserAction", true)
                const pocket = session.oopCard1.charAt(0) === "A" ? "AA" : "76o"
                const first = session.playActionLine.split(" \u2192 ")[0]
                counts[pocket].hands += 1
                if (first !== "OOP: Check")
                    counts[pocket].bets += 1
            }
            verify(counts.AA.hands > 60 && counts["76o"].hands > 150, JSON.stringify(counts))
            compare(counts.AA.bets, counts.AA.hands, "every AA bets")
            const bluffs = counts["76o"].bets / counts["76o"].hands
            verify(Math.abs(bluffs - 1 / 3) < 0.1, "76o bets " + bluffs)
        }

        // The engine's own tree below an all-in on the turn: the call ends the betting at a node
        // that lists the river cards; the practice deals one and shows the hand down.
        function test_allInOnTheTurnRunsOut() {
            const controller = testHarness.createRealController()
            controller.startSolveWithConfig(stage.solveConfig("Ks9h4c7d", "KK,65s", 100, "50", 5))
            tryVerify(function () { return !controller.running }, 120000)
            compare(controller.statusText, "Done")
            Random.setSource(Random.seeded(2))
            const host = createTemporaryObject(hostComponent, stage, { controller: controller })
            const session = createTemporaryObject(sessionComponent, stage, { controller: controller, host: host,
                                                                             boardText: "Ks9h4c7d", playStepDelayMs: 0,
                                                                             rakePercent: 5, rakeCap: 3 })
            host.session = session
            host.resetTreeToRoot()
            session.playMode = true
            session.practiceModeToggled()
            session.startPlaySession("BOTH")
            for (const step of ["Bet", "All-In", "Call"]) {
                tryCompare(session, "playAwaitingUserAction", true)
                const index = stage.indexOf(session.practiceActions, step)
                verify(index >= 0, step + " in " + JSON.stringify(session.practiceActions.map(function (a) { return a.name })))
                session._handlePlayChoice(index)
            }
            tryCompare(session, "playHandComplete", true)
            compare(session.playBoardText.length, 10, session.playBoardText)
            verify(/ \u2192 Chance: ..$/.test(session.playActionLine), session.playActionLine)
            compare(session.playHandLog.count, 1)
            const details = session.playSelectedDetails
            verify(["OOP", "IP", "TIE"].indexOf(details.winner) >= 0, details.winner)
            compare(details.rakeTaken, 3)
            verify(isFinite(details.wonAmount))
        }

        function test_gradedLossesMatchTheEquilibrium() {
            const controller = testHarness.createRealController()
            controller.startSolveWithConfig(stage.solveConfig())
            verify(controller.running, controller.statusText)
            tryVerify(function () { return !controller.running }, 120000)
            compare(controller.statusText, "Done")

            const host = createTemporaryObject(hostComponent, stage, { controller: controller })
            const session = createTemporaryObject(sessionComponent, stage, { controller: controller, host: host,
                                                                             boardText: "Ks9h4c7d2s" })
            const root = controller.nodeActions(0)
            const check = stage.indexOf(root, "Check")
            const bet = root.findIndex(function (a) { return a.actionType !== "check" })
            verify(check >= 0 && bet >= 0, JSON.stringify(root))

            // KK, dealt in either card order.
            session.oopCard1 = "Kd"
            session.oopCard2 = "Kc"
            const kkBet = session._suboptimalEvInfoAtNode(0, "OOP", bet)
            const kkCheck = session._suboptimalEvInfoAtNode(0, "OOP", check)
            verify(kkCheck.ok)
            compare(kkCheck.bestIndex, bet)
            const behindCheck = controller.nodeActions(Number(root[check].childIndex))
            const ipBet = behindCheck.findIndex(function (a) { return a.actionType !== "check" })
            verify(ipBet >= 0, JSON.stringify(behindCheck))
            const x = behindCheck[ipBet].frequency
            fuzzyCompare(kkBet.bestEv, 150, 1.0)
            fuzzyCompare(kkCheck.chosenEv, 100 + 100 * x, 1.0)
            fuzzyCompare(kkCheck.evLoss, 50 - 100 * x, 1.0)
            verify(session._isGradedMistake(kkCheck))
            compare(kkBet.evLoss, 0)
            compare(kkBet.bestIndex, bet)
            verify(!session._isGradedMistake(kkBet))

            session.oopCard1 = "6h"
            session.oopCard2 = "5h"
            fuzzyCompare(session._suboptimalEvInfoAtNode(0, "OOP", check).evLoss, 0, 1.0)
            fuzzyCompare(session._suboptimalEvInfoAtNode(0, "OOP", bet).evLoss, 0, 1.0)

            const facing = Number(root[bet].childIndex)
            const ipActions = controller.nodeActions(facing)
            const call = stage.indexOf(ipActions, "Call")
            const fold = stage.indexOf(ipActions, "Fold")
            verify(call >= 0 && fold >= 0, JSON.stringify(ipActions))
            session.ipCard1 = "Qs"
            session.ipCard2 = "Qh"
            fuzzyCompare(session._suboptimalEvInfoAtNode(facing, "IP", call).evLoss, 0, 1.0)
            fuzzyCompare(session._suboptimalEvInfoAtNode(facing, "IP", fold).evLoss, 0, 1.0)
        }
    }
}
