import QtQuick
import QtTest
import Varnholt
import "support/pagedriver.js" as Driver

// Node locking with the real controller and engine on a small river spot (OOP: KK and 65s, a
// value hand and a bluff; IP: QQ, a bluff-catcher; pot 100, one bet size of 100). Unlocked, OOP
// bluffs just enough that IP calls about half the time. Locked by the user to always bet, OOP
// bluffs 4 combos against 3 of value, far above the 1 : 2 that a pot-sized bet allows, so after
// the re-solve IP calls every time while OOP's locked hands keep betting.
Item {
    id: stage

    width: 1600
    height: 1000

    Theme {
        id: appTheme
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

    Component {
        id: spyComponent

        SignalSpy {}
    }

    readonly property var riverSpot: {
        const m = { variant: "holdem", board: "Ks9h4c7d2s", starting_street: "river", starting_pot: 100,
                    effective_stack: 1000, oop_range: "KK,65s", ip_range: "QQ", max_iterations: 300,
                    target_exploitability: 0, thread_count: 1 }
        for (const seat of ["oop", "ip"]) {
            for (const street of ["flop", "turn", "river"]) {
                m[seat + "_" + street + "_bet_sizes"] = "100"
                m[seat + "_" + street + "_raise_sizes"] = "60"
            }
        }
        return m
    }

    TestCase {
        name: "ResultsToolsEngine"
        when: windowShown

        function indexOfType(actions, type) {
            for (let i = 0; i < actions.length; ++i) {
                if (String(actions[i].actionType).toLowerCase().indexOf(type) === 0)
                    return i
            }
            return -1
        }

        function revealed(page, item) {
            Driver.settled(this, item)
            let flick = item.parent
            while (flick && flick.contentItem === undefined)
                flick = flick.parent
            if (flick && flick.contentY !== undefined) {
                const p = item.mapToItem(flick.contentItem, 0, 0)
                flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, p.y - 120))
            }
            return Driver.settled(this, item)
        }

        function clickCell(page, hand) {
            const matrix = revealed(page, findChild(page, "strategyHandMatrix"))
            const ranks = matrix.ranks
            const step = matrix.effectiveCellSize + matrix.cellSpacing
            for (let r = 0; r < ranks.length; ++r) {
                for (let c = 0; c < ranks.length; ++c) {
                    const label = r === c ? ranks[r] + ranks[c] : r < c ? ranks[r] + ranks[c] + "s" : ranks[c] + ranks[r] + "o"
                    if (label === hand) {
                        mouseClick(matrix, (matrix.width - matrix.effectiveMatrixSize) / 2 + c * step + matrix.effectiveCellSize / 2,
                                   r * step + matrix.effectiveCellSize / 2)
                        return
                    }
                }
            }
            fail("no cell " + hand)
        }

        // IP's call frequency facing OOP's bet, read from the page standing at that node.
        function ipCallFrequency(page, betIndex) {
            page.resetTreeToRoot()
            mouseClick(revealed(page, findChild(page, "treeRow_0_" + betIndex)))
            compare(page.selectedPlayer, "IP")
            const call = indexOfType(page.currentActions, "call")
            verify(call >= 0)
            return Number(page.currentActions[call].frequency)
        }

        function test_lockRiverBetAndReSolve() {
            const controller = testHarness.createRealController()
            controller.startSolveWithConfig(stage.riverSpot)
            verify(controller.running, controller.statusText)
            tryVerify(function () { return !controller.running }, 120000)
            compare(controller.statusText, "Done")

            const page = createTemporaryObject(pageComponent, stage, { controller: controller })
            const bet = indexOfType(page.currentActions, "bet")
            verify(bet >= 0)
            const callBefore = ipCallFrequency(page, bet)
            verify(callBefore > 0.3 && callBefore < 0.7, "IP calls about half the time: " + callBefore)
            page.resetTreeToRoot()

            mouseClick(revealed(page, findChild(page, "nodeLockModeButton")))
            mouseClick(revealed(page, findChild(page, "nodeLockAction" + bet)))
            clickCell(page, "KK")
            clickCell(page, "65s")
            compare(Object.keys(page.nodeLocksByNode["0"]).sort(), ["65s", "KK"])
            verify(controller.nodeLocks(0).length >= 2)

            const goToSolve = createTemporaryObject(spyComponent, stage, { target: page, signalName: "goToSolve" })
            mouseClick(revealed(page, findChild(page, "nodeLockReSolve")))
            compare(goToSolve.count, 1)
            verify(controller.running, controller.statusText)
            compare(page._startingSolveWithNodeLocks, false)
            tryVerify(function () { return !controller.running }, 120000)
            compare(controller.statusText, "Done")

            // The editor and the locks came through the re-solve.
            compare(page.nodeLockMode, true)
            compare(page.nodeLockSelectedActionIndex, bet)
            compare(page.nodeLocksByNode["0"]["65s"].actionProbs[bet], 1)
            verify(page._nodeHasLocks(0))

            // The solved strategy (not the page's preview) holds the locked frequencies.
            const solved = controller.nodeHandStrategy(0).actionProbs
            fuzzyCompare(solved["65s"][bet], 1, 1e-6)
            fuzzyCompare(solved["KK"][bet], 1, 1e-6)
            // IP answers the now over-bluffed bet by calling every time.
            const callAfter = ipCallFrequency(page, bet)
            verify(callAfter > 0.95, "IP calls: " + callAfter)
        }
    }
}
