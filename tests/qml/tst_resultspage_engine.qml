import QtQuick
import QtTest
import Varnholt

// The results page over a real solve of a river game whose equilibrium is known in closed form:
// OOP holds the nuts (KK, 3 combos, a set) and air (65s, 4 combos) against IP's bluff-catchers (QQ),
// one bet size of the pot. OOP bets every nut and bluffs until IP is indifferent, IP calls until
// OOP's bluffs are; the frequencies are read where the user sees them: the matrix's segments and
// the action bar.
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

    // Pot P, bet B: OOP bluffs value × B / (P + B) combos; IP calls P / (P + B) of the time.
    readonly property real pot: 100
    readonly property real bet: 100
    readonly property real valueCombos: 3
    readonly property real airCombos: 4
    readonly property real bluffShare: stage.valueCombos * stage.bet / (stage.pot + stage.bet) / stage.airCombos
    readonly property real callShare: stage.pot / (stage.pot + stage.bet)

    function riverSpot() {
        const m = { variant: "holdem", board: "Ks9h4c7d2s", starting_street: "river", starting_pot: stage.pot,
                    effective_stack: 1000, oop_range: "KK,65s", ip_range: "QQ", max_iterations: 3000,
                    target_exploitability: 0, thread_count: 2, utility_model: "cash", rake_percent: 0, rake_cap: 0 }
        for (const seat of ["oop", "ip"]) {
            for (const street of ["flop", "turn", "river"]) {
                m[seat + "_" + street + "_bet_sizes"] = "100"
                m[seat + "_" + street + "_raise_sizes"] = "60"
            }
        }
        return m
    }

    TestCase {
        name: "ResultsPageEngine"
        when: windowShown

        // The shares a matrix cell shows: each segment's width over the cell's.
        function cellShares(matrix, hand) {
            const cell = findChild(matrix, "cell_" + hand)
            verify(cell, hand)
            const shares = []
            for (let i = 0; ; ++i) {
                const segment = findChild(cell, "segment" + i)
                if (!segment)
                    break
                shares.push(segment.width / cell.width)
            }
            return shares
        }

        function barShares(page) {
            const bar = findChild(page, "actionFrequenciesBar")
            const total = bar.actions.reduce(function (s, a) { return s + a.frequency }, 0)
            return bar.actions.map(function (a) { return { name: a.name, share: a.frequency / total } })
        }

        function test_knownRiverEquilibrium() {
            const controller = testHarness.createRealController()
            const page = createTemporaryObject(pageComponent, stage, { controller: controller })
            controller.startSolveWithConfig(stage.riverSpot())
            verify(controller.running, controller.statusText)
            tryVerify(function () { return !controller.running }, 120000)
            compare(controller.statusText, "Done")
            waitForRendering(page)

            const tolerance = 0.02
            const matrix = findChild(page, "strategyHandMatrix")
            compare(page.selectedPlayer, "OOP")
            // Root: actions Check, Bet 100% (and no other OOP option at this stack).
            const root = barShares(page)
            compare(root.map(function (a) { return a.name }), ["Check", "Bet 100%"])
            const betShare = (stage.valueCombos + stage.bluffShare * stage.airCombos) / (stage.valueCombos + stage.airCombos)
            fuzzyCompare(root[1].share, betShare, tolerance)
            const kk = cellShares(matrix, "KK")
            compare(kk.length, 2)
            fuzzyCompare(kk[1], 1.0, tolerance)
            const air = cellShares(matrix, "65s")
            fuzzyCompare(air[1], stage.bluffShare, tolerance)
            fuzzyCompare(air[0], 1 - stage.bluffShare, tolerance)

            // IP facing the bet: the bluff-catcher calls P / (P + B) and never raises.
            mouseClick(findChild(page, "treeRow_0_1"))
            compare(page.selectedPlayer, "IP")
            waitForRendering(page)
            const facing = barShares(page)
            compare(facing.map(function (a) { return a.name }).slice(0, 2), ["Fold", "Call"])
            fuzzyCompare(facing[1].share, stage.callShare, tolerance)
            const qq = cellShares(matrix, "QQ")
            fuzzyCompare(qq[0], 1 - stage.callShare, tolerance)
            fuzzyCompare(qq[1], stage.callShare, tolerance)
            for (let i = 2; i < qq.length; ++i)
                verify(qq[i] < tolerance, "raise share " + qq[i])
            // The header reads the node: IP faces a pot-sized bet, pot odds B / (P + 2B).
            compare(findChild(findChild(page, "potOddsReadOut"), "value").text,
                    (100 * stage.bet / (stage.pot + 2 * stage.bet)).toFixed(1) + "%")
        }
    }
}
