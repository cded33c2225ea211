import QtQuick
import QtTest
import Varnholt
// The page is the module's compiled copy: its random source is the module's script.
import "qrc:/Varnholt/components/random.js" as Random

// The river card picked on the practice table, with the real controller and engine: the picker
// keeps out only what the user sees (the board and the cards face up), so it never tells which
// cards the face-down seat holds. Choosing one of them deals the river all the same, and that
// seat another pocket from its hands at the river by their reach; the first pocket is gone for good.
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
            boardText: "AdJh8s4c"
        }
    }

    // All four suits on the turn board: the engine lists every river card under its own name.
    function turnSpot() {
        const m = { variant: "holdem", board: "AdJh8s4c", starting_street: "turn", starting_pot: 60,
                    effective_stack: 200, oop_range: "AA,QQ,JJ,99,AKs,AQs,KQs,QJs,JTs,AKo,KQo",
                    ip_range: "AA,KK,TT,77,AJs,KJs,K6s,QJs,T9s,76s,65s,AJo,KQo",
                    max_iterations: 30, target_exploitability: 0, thread_count: 2, utility_model: "cash",
                    rake_percent: 0, rake_cap: 0 }
        for (const seat of ["oop", "ip"])
            for (const street of ["flop", "turn", "river"]) {
                m[seat + "_" + street + "_bet_sizes"] = "75"
                m[seat + "_" + street + "_raise_sizes"] = "60"
            }
        return m
    }

    TestCase {
        name: "PracticeHiddenCards"
        when: windowShown

        property var controller: null

        function initTestCase() {
            controller = testHarness.createRealController()
            controller.startSolveWithConfig(stage.turnSpot())
            tryVerify(function () { return !controller.running }, 120000)
            compare(controller.statusText, "Done")
        }

        function init() {
            testHarness.clearSettings()
            Random.setSource(Random.seeded(46))
        }

        function cleanup() {
            Random.reset()
        }

        function deck() {
            const cards = []
            for (const r of "AKQJT98765432")
                for (const s of "shdc")
                    cards.push(r + s)
            return cards
        }

        function cardsOf(text) {
            const out = []
            for (let i = 0; i + 1 < text.length; i += 2)
                out.push(text.substr(i, 2))
            return out
        }

        function seatCards(page, seat) {
            return seat === "IP" ? [page.ipCard1, page.ipCard2] : [page.oopCard1, page.oopCard2]
        }

        // Check or call until the river is out and the user is to act there.
        function reachRiver(page, table) {
            for (let hand = 0; hand < 40; ++hand) {
                if (hand > 0)
                    mouseClick(findChild(table, "anotherHandButton"))
                for (let step = 0; step < 10; ++step) {
                    tryVerify(function () { return page.playAwaitingUserAction || page.playHandComplete })
                    if (page.playHandComplete)
                        break
                    if (page.playBoardText.length === 10)
                        return
                    const passive = page._actionListAtPlayNode().findIndex(function (a) {
                        return a.name === "Check" || a.name === "Call"
                    })
                    mouseClick(findChild(table, "practiceAction_" + Math.max(0, passive)))
                }
            }
            fail("no hand reached the river")
        }

        // The seat's weight at the river's chance level, worked out along the path from its range
        // weight and its own probability of each action it took (the pocket's combo row there).
        function reachAtLevel(page, seat, level, c1, c2) {
            const same = function (e) {
                return (e.c1 === c1 && e.c2 === c2) || (e.c1 === c2 && e.c2 === c1)
            }
            const inRange = controller.nodeSeatHandCombos(0, seat).find(same)
            let reach = inRange ? Number(inRange.weight) : 0
            for (let i = 0; i < level; ++i) {
                const row = page.treeLevels.get(i)
                const meta = controller.nodeMeta(row.nodeIndex)
                if (meta.nodeType !== "decision" || meta.player !== seat)
                    continue
                const combo = controller.nodeHandCombos(row.nodeIndex).find(same)
                reach *= combo ? Number(combo.actionProbs[row.selectedActionIndex]) : 0
            }
            return reach
        }

        function test_riverPicker_data() {
            return [
                { tag: "as OOP", role: "OOP", roleButton: "playAsOopButton", hidden: "IP" },
                { tag: "as IP", role: "IP", roleButton: "playAsIpButton", hidden: "OOP" },
                { tag: "as both", role: "BOTH", roleButton: "playAsBothButton", hidden: "" }
            ]
        }

        function test_riverPicker(data) {
            const page = createTemporaryObject(pageComponent, stage, { controller: controller })
            page.playStepDelayMs = 0
            mouseClick(findChild(page, "viewModeButton"))
            const table = findChild(page, "practiceView")
            tryVerify(function () { return table.visible && table.height > 300 })
            mouseClick(findChild(table, data.roleButton))
            const picker = findChild(page, "chancePicker")
            const board = findChild(table, "playBoardDisplay")
            const session = findChild(page, "practiceSession")

            // Each of the hidden pocket's cards in a hand of its own; the first pocket is new each time.
            for (let k = 0; k < (data.hidden === "" ? 1 : 2); ++k) {
                if (k > 0)
                    mouseClick(findChild(table, "anotherHandButton"))
                reachRiver(page, table)
                const turnBoard = page.playBoardText.substr(0, 8)
                mouseClick(findChild(board, "slot4"))
                tryCompare(picker, "opened", true)
                const level = page.chancePickerLevelIndex
                const faceUp = data.role === "BOTH" ? seatCards(page, "OOP").concat(seatCards(page, "IP"))
                                                    : seatCards(page, data.role)
                const expected = deck().filter(function (c) {
                    return cardsOf(turnBoard).indexOf(c) < 0 && faceUp.indexOf(c) < 0
                })
                const offered = deck().filter(function (c) { return !findChild(picker.contentItem, "chanceCell_" + c).disabled })
                compare(offered, expected, "the deck less the board and the cards face up")
                compare(Object.keys(page.chancePickerIndexByCard).sort(), expected.slice().sort())
                if (data.hidden === "") {
                    picker.close()
                    continue
                }

                const first = seatCards(page, data.hidden)
                const chosen = first[k]
                const used = cardsOf(turnBoard).concat(faceUp, [chosen])
                // Draws over the whole unit interval, each against the seat's hands weighted by the
                // path's reach (listed as at the seat's last decision).
                let decision = level - 1
                while (controller.nodeMeta(page.treeLevels.get(decision).nodeIndex).player !== data.hidden)
                    --decision
                const hands = controller.nodeHandCombos(page.treeLevels.get(decision).nodeIndex).filter(function (e) {
                    return used.indexOf(e.c1) < 0 && used.indexOf(e.c2) < 0
                }).map(function (e) {
                    return { c1: e.c1, c2: e.c2, weight: reachAtLevel(page, data.hidden, level, e.c1, e.c2) }
                }).filter(function (e) { return e.weight > 0 })
                verify(hands.length > 1, "the seat has hands to draw from")
                const total = hands.reduce(function (sum, e) { return sum + e.weight }, 0)
                const draws = 200
                const sweep = []
                for (let i = 0; i < draws; ++i)
                    sweep.push((i + 0.5) / draws)
                Random.setSource(Random.sequence(sweep))
                let rest = 0
                for (let i = 0, h = 0; i < draws; ++i) {
                    while (h < hands.length - 1 && (rest + hands[h].weight) / total < sweep[i])
                        rest += hands[h++].weight
                    const drawn = session.hiddenPocketForChoice(level, chosen)
                    compare(drawn.seat, data.hidden)
                    const edge = Math.min(Math.abs(rest / total - sweep[i]), Math.abs((rest + hands[h].weight) / total - sweep[i]))
                    if (edge > 1e-4)
                        compare([drawn.pocket.c1, drawn.pocket.c2], [hands[h].c1, hands[h].c2], "draw at " + sweep[i])
                }
                Random.setSource(Random.seeded(46 + k))

                mouseClick(findChild(picker.contentItem, "chanceCell_" + chosen))
                tryCompare(picker, "visible", false)
                compare(page.playBoardText, turnBoard + chosen, "the river is the card chosen")
                const now = seatCards(page, data.hidden)
                verify(now.indexOf(chosen) < 0 && now.join("") !== first.join(""), "a new pocket: " + now)
                verify(hands.some(function (e) { return (e.c1 === now[0] && e.c2 === now[1]) }),
                       now + " is one of the seat's hands at the river")
                const all = cardsOf(page.playBoardText).concat(seatCards(page, "OOP"), seatCards(page, "IP"))
                compare(all.filter(function (c, i) { return all.indexOf(c) !== i }), [], "no card twice: " + all)

                // The hand goes on to its end with the new pocket; the first is nowhere.
                const logged = page.playHandLog.count
                while (!page.playHandComplete) {
                    tryVerify(function () { return page.playAwaitingUserAction || page.playHandComplete })
                    if (page.playAwaitingUserAction)
                        mouseClick(findChild(table, "practiceAction_0"))
                }
                compare(page.playHandLog.count, logged + 1)
                const row = page.playHandLog.get(0)
                compare(data.hidden === "IP" ? row.ip : row.oop, now.join(""))
                for (const card of first.filter(function (c) { return c !== chosen }))
                    verify((row.oop + row.ip + row.board).indexOf(card) < 0 || now.indexOf(card) >= 0,
                           "the first pocket's " + card + " is not logged")
            }
        }
    }
}
