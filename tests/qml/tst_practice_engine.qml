import QtQuick
import QtTest
import Varnholt
import "../../qml/pages/results/practice"
import "support"
import "../../qml/components/solvemap.js" as SolveMap

// The grading on a river toy game solved by the real engine: pot 100, one pot-sized all-in.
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

    function solveConfig() {
        const s = { gameVariant: "holdem", boardText: "Ks9h4c7d2s", oopRangeText: "KK,65s", ipRangeText: "QQ",
                    maxIterations: 2000, startingPot: 100, effectiveStack: 100, utilityModel: "cash",
                    startingStreet: "river", targetExploitability: 0, rakePercent: 0, rakeCap: 0, threadCount: 1 }
        for (const seat of ["oop", "ip"])
            for (const st of ["Flop", "Turn", "River"]) {
                s[seat + st + "BetSizesText"] = "100"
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
