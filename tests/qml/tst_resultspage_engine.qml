import QtQuick
import QtTest
import Varnholt
import "support/pagedriver.js" as Driver
import "../../qml/pages/results/suitmap.js" as SuitMap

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

    // A turn spot without a bet size: every player checks, so every hand of OOP's range reaches
    // the river. Hearts and clubs are absent from the turn board: at the river the engine lists the
    // cards of one of them for both.
    readonly property string turnBoard: "Ks9s4d7d"

    function checkedTurnSpot() {
        const m = { variant: "holdem", board: stage.turnBoard, starting_street: "turn", starting_pot: 10,
                    effective_stack: 100, oop_range: "65s,A6s,QJs", ip_range: "QQ", max_iterations: 20,
                    target_exploitability: 0, thread_count: 1, utility_model: "cash", rake_percent: 0, rake_cap: 0 }
        for (const seat of ["oop", "ip"]) {
            for (const street of ["flop", "turn", "river"]) {
                m[seat + "_" + street + "_bet_sizes"] = ","
                m[seat + "_" + street + "_raise_sizes"] = ","
            }
        }
        return m
    }

    TestCase {
        name: "ResultsPageEngine"
        when: windowShown

        property var turnController: null

        function checkedTurnSolved() {
            if (!turnController) {
                turnController = testHarness.createRealController()
                turnController.startSolveWithConfig(stage.checkedTurnSpot())
                verify(turnController.running, turnController.statusText)
                tryVerify(function () { return !turnController.running }, 120000)
                compare(turnController.statusText, "Done")
            }
            return turnController
        }

        // Scrolls the results view until the item stands inside the window, and clicks it.
        function clickOn(page, item) {
            verify(item)
            Driver.settled(this, item)
            const flick = findChild(page, "resultsScroll")
            const p = item.mapToItem(flick.contentItem, 0, 0)
            flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, p.y - 120))
            mouseClick(Driver.settled(this, item))
        }

        function search(page, text) {
            const field = findChild(page, "handSearchField")
            clickOn(page, field)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            for (let i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            compare(field.text, text)
            // Each row's two cards, in one order whatever order the controller lists them in.
            return page.visibleHandCombos.map(function (c) { return [c.c1, c.c2].sort().join("") })
        }

        // The river card chosen in each suit: the listed one, the absent suit it stands for, and the
        // two suits on the board. The hand details show OOP's hands as the board shows its cards.
        function test_handDetailsInTheShownSuits_data() {
            return [
                { tag: "6h", river: "6h" },
                { tag: "6c", river: "6c" },
                { tag: "6s", river: "6s" },
                { tag: "6d", river: "6d" }
            ]
        }

        function test_handDetailsInTheShownSuits(data) {
            const controller = checkedTurnSolved()
            const page = createTemporaryObject(pageComponent, stage, { controller: controller })
            clickOn(page, findChild(page, "treeRow_0_0"))
            clickOn(page, findChild(page, "treeRow_1_0"))
            clickOn(page, findChild(page, "treeChance_2"))
            const picker = findChild(page, "chancePicker")
            tryCompare(picker, "opened", true)
            const cell = Driver.settled(this, findChild(picker.contentItem, "chanceCell_" + data.river))
            verify(!cell.disabled, data.river + " is offered")
            mouseClick(cell)
            tryCompare(picker, "visible", false)
            compare(page.treeBoardText, stage.turnBoard + data.river)
            tryCompare(page, "_handCombosLoading", false)

            const board = SuitMap.usedCards(page.treeBoardText)
            const rows = search(page, "")
            verify(rows.length >= 4 + 4 + 4 - 3, "OOP's hands: " + rows)
            for (const row of rows)
                verify(board.indexOf(row.substr(0, 2)) < 0 && board.indexOf(row.substr(2, 2)) < 0,
                       row + " holds a card of " + page.treeBoardText)

            // The 65s that holds the river card cannot be found; each other one is found as shown.
            const suit = data.river.charAt(1)
            compare(search(page, "6" + suit + "5" + suit), [])
            verify(findChild(page, "noMatchText").visible)
            for (const other of SuitMap.SUIT_ORDER.filter(function (s) { return s !== suit }))
                compare(search(page, "5" + other + "6" + other), [["5" + other, "6" + other].sort().join("")])

            // The distributions name single hands too: both seats' in the suits shown.
            clickOn(page, findChild(page, "distributionsButton"))
            tryVerify(function () { return !!page._distPayload.ok }, 60000)
            const hands = page._distPayload.oopHands.concat(page._distPayload.ipHands)
            verify(hands.indexOf("5" + suit + "6" + suit) < 0 && hands.length >= rows.length + 4 - 1, hands)
            for (const hand of hands)
                verify(board.indexOf(hand.substr(0, 2)) < 0 && board.indexOf(hand.substr(2, 2)) < 0,
                       hand + " holds a card of " + page.treeBoardText)
            findChild(page, "distDialog").close()
        }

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
