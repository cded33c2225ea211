import QtQuick
import QtTest
import Varnholt
import "qrc:/Varnholt/components/random.js" as Random
import "../support/pagedriver.js" as PageDriver

// Developer measurement, not part of the suite: whether a practice hand costs the same late in a
// long session as at its start. Solves the turn spot Ad Jh 8s 4c (two bet sizes a street) with the
// real controller, enters practice through the header's button, takes "Play as IP" and plays each
// hand to its end by clicking Check or Call, then "Another hand"; then, in a hand at the river,
// chooses the river again and again through the table's river card and the picker (a card cell
// and "Random" in turn); then drills the river decision; then, out of practice, chooses the river
// again and again through the game tree's deal row. Prints, for each part, the mean wall time and
// the mean CPU time of the process of the first and of the last 50 ("PACE" lines):
//   build/tests/qml/qml_tests -platform offscreen -input tests/qml/gallery/PracticePace.qml
// VARNHOLT_PACE_HANDS, VARNHOLT_PACE_PICKS, VARNHOLT_PACE_DRILLS and VARNHOLT_PACE_STUDY_PICKS
// (500, 300, 300, 240) set the counts, 0 leaves a part out; VARNHOLT_PACE_EVERY=N prints every
// Nth time as it goes. The step delay and the drill's pause before its next deal are 0, so the
// times are the work; the CPU time holds where other work on the machine stretches the wall time.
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
            boardText: "AdJh8s4c"
        }
    }

    function turnSpot() {
        const m = { variant: "holdem", board: "AdJh8s4c", starting_street: "turn", starting_pot: 60,
                    effective_stack: 200, oop_range: "AA,KK,QQ,JJ,TT,99,88,AKs,AQs,KQs,QJs,JTs,T9s,AKo,AQo,KQo",
                    ip_range: "AA,QQ,JJ,TT,77,66,AKs,AJs,KJs,QJs,JTs,T9s,98s,76s,65s,AKo,AJo,KQo",
                    max_iterations: 60, target_exploitability: 0, thread_count: 4 }
        for (const seat of ["oop", "ip"])
            for (const street of ["flop", "turn", "river"]) {
                m[seat + "_" + street + "_bet_sizes"] = "33, 75"
                m[seat + "_" + street + "_raise_sizes"] = "60"
            }
        return m
    }

    function count(name, fallback) {
        const text = testHarness.environment(name)
        const v = Number(text)
        return text !== "" && isFinite(v) ? v : fallback
    }

    // {wall, cpu} in ms, now.
    function clock() {
        return { wall: Date.now(), cpu: testHarness.processCpuMs() }
    }

    function since(t0) {
        const t = stage.clock()
        return { wall: t.wall - t0.wall, cpu: t.cpu - t0.cpu }
    }

    function plus(a, b) {
        return { wall: a.wall + b.wall, cpu: a.cpu + b.cpu }
    }

    function mean(list, key, from, to) {
        const part = list.slice(from, to)
        return part.length > 0 ? part.reduce((sum, t) => sum + t[key], 0) / part.length : NaN
    }

    // How many of the first and of the last a report compares.
    function block(n) {
        return Math.min(50, Math.floor(n / 2))
    }

    function report(label, times) {
        const n = times.length
        const k = stage.block(n)
        if (k < 1)
            return
        const parts = []
        for (const key of ["wall", "cpu"]) {
            const first = stage.mean(times, key, 0, k)
            const last = stage.mean(times, key, n - k, n)
            parts.push(key + " " + first.toFixed(1) + " -> " + last.toFixed(1) + " ms (x" + (last / first).toFixed(2) + ")")
        }
        console.log("PACE", label + ":", "n=" + n + ", mean of 1-" + k + " -> mean of " + (n - k + 1) + "-" + n + ":",
                    parts.join(", "))
        const blocks = []
        for (let from = 0; from < n; from += k)
            blocks.push(stage.mean(times, "cpu", from, Math.min(n, from + k)).toFixed(1))
        console.log("PACE", label + ", CPU ms by blocks of " + k + ":", blocks.join(" "))
    }

    TestCase {
        id: test

        name: "PracticePace"
        when: windowShown

        property var page: null
        property var table: null
        property var prompt: null

        // Polls in 1 ms steps, so the time measured is not rounded up to a poll interval.
        function until(condition, what) {
            const t0 = Date.now()
            while (!condition()) {
                if (Date.now() - t0 > 60000)
                    fail("waited a minute for " + what)
                wait(1)
            }
        }

        // The prompt's button whose text is one of `names`, else its first.
        function actionButton(names) {
            let first = null
            const stack = [test.prompt]
            while (stack.length > 0) {
                const item = stack.pop()
                for (let i = 0; i < item.children.length; ++i) {
                    const c = item.children[i]
                    if (String(c.objectName).indexOf("practiceAction_") === 0 && c.visible) {
                        if (names.indexOf(c.text) >= 0)
                            return c
                        first = first || c
                    } else {
                        stack.push(c)
                    }
                }
            }
            return first
        }

        function promptShown() {
            return test.page.playAwaitingUserAction && test.prompt.visible
        }

        function handOver() {
            return test.page.playHandComplete
        }

        // Check or call until the hand is over; true when it stopped at a river decision instead
        // and `stopAtRiver` asked for that.
        function playOut(stopAtRiver) {
            for (;;) {
                test.until(() => test.promptShown() || test.handOver(), "a decision or the hand's end")
                if (test.handOver())
                    return false
                if (stopAtRiver && test.page.playBoardText.length >= 10)
                    return true
                mouseClick(test.actionButton(["Check", "Call"]))
            }
        }

        function anotherHand() {
            const button = findChild(test.table, "anotherHandButton")
            test.until(() => button.visible, "Another hand")
            mouseClick(button)
        }

        function enabledCells(picker) {
            const cells = []
            for (const rank of "AKQJT98765432")
                for (const suit of "shdc") {
                    const cell = findChild(picker.contentItem, "chanceCell_" + rank + suit)
                    if (cell && !cell.disabled)
                        cells.push(cell)
                }
            return cells
        }

        // One choice in the picker that `open` opens: a cell drawn at random among those on offer,
        // or "Random"; the time from the opening click until `done`, less the driver's own search
        // for the cells on offer.
        function choose(picker, open, byCell, done) {
            const t0 = stage.clock()
            open()
            test.until(() => picker.opened, "the picker")
            const opening = stage.since(t0)
            let target = findChild(picker.contentItem, "chancePickerRandom")
            if (byCell) {
                const cells = test.enabledCells(picker)
                verify(cells.length > 0, "a card on offer")
                target = cells[Random.nextInt(cells.length)]
            }
            const t1 = stage.clock()
            mouseClick(target)
            test.until(() => !picker.visible && done(), "the choice taken")
            return stage.plus(opening, stage.since(t1))
        }

        function initTestCase() {
            const controller = testHarness.createRealController()
            const t0 = Date.now()
            controller.startSolveWithConfig(stage.turnSpot())
            tryVerify(() => !controller.running, 600000)
            console.log("solve:", controller.statusText, (Date.now() - t0) / 1000, "s,",
                        controller.treeNodeCount(), "nodes")
            test.page = pageComponent.createObject(stage, { controller: controller })
            test.page.playStepDelayMs = 0
            test.page.drillNextTimer.interval = 0
            waitForRendering(test.page)
            mouseClick(findChild(test.page, "viewModeButton"))
            tryCompare(test.page, "playMode", true)
            test.table = findChild(test.page, "practiceView")
            test.prompt = findChild(test.table, "actionPrompt")
            tryVerify(() => test.table.visible && test.table.height > 300)
            mouseClick(findChild(test.table, "playAsIpButton"))
            compare(test.page.playRole, "IP")
        }

        function test_1_hands() {
            const hands = stage.count("VARNHOLT_PACE_HANDS", 500)
            const every = stage.count("VARNHOLT_PACE_EVERY", 0)
            const times = []
            for (let hand = 0; hand < hands; ++hand) {
                // The last block deals the first one's hands again, so the two compare alike.
                if (hand === 0 || hand === hands - stage.block(hands))
                    Random.setSource(Random.seeded(57))
                const t0 = stage.clock()
                if (hand > 0)
                    test.anotherHand()
                test.playOut(false)
                times.push(stage.since(t0))
                if (every > 0 && (hand + 1) % every === 0)
                    console.log("hand", hand + 1, JSON.stringify(times[hand]), "log", test.page.playHandLog.count)
            }
            stage.report("hands", times)
        }

        // Each choice: the table's river card, then a cell of the picker or its "Random", until
        // the prompt stands again. A hand that ends before the river is played out and the next
        // one taken.
        function test_2_riverChoices() {
            const picks = stage.count("VARNHOLT_PACE_PICKS", 300)
            const every = stage.count("VARNHOLT_PACE_EVERY", 0)
            const picker = findChild(test.page, "chancePicker")
            const times = []
            const kinds = { cell: [], random: [] }
            Random.setSource(Random.seeded(58))
            let reseeded = false
            while (times.length < picks) {
                if (!reseeded && times.length === picks - stage.block(picks)) {
                    Random.setSource(Random.seeded(58))
                    reseeded = true
                }
                if (test.handOver())
                    test.anotherHand()
                if (!test.playOut(true))
                    continue
                const river = findChild(findChild(test.table, "playBoardDisplay"), "slot4")
                const byCell = times.length % 2 === 0
                const t = test.choose(picker, () => mouseClick(river), byCell,
                                      () => test.promptShown() || test.handOver())
                times.push(t)
                kinds[byCell ? "cell" : "random"].push(t)
                if (every > 0 && times.length % every === 0)
                    console.log("choice", times.length, JSON.stringify(t))
            }
            stage.report("river choices", times)
            stage.report("river choices by a cell", kinds.cell)
            stage.report("river choices by Random", kinds.random)
        }

        // Each answer: a click on an action of the drilled spot, until the next deal is asked.
        function test_3_drill() {
            const answers = stage.count("VARNHOLT_PACE_DRILLS", 300)
            if (answers <= 0)
                return
            if (test.handOver())
                test.anotherHand()
            test.playOut(true)
            test.until(() => test.promptShown(), "a decision")
            const drill = findChild(test.table, "drillButton")
            mouseClick(drill)
            compare(test.page.playDrillMode, true)
            const times = []
            for (let i = 0; i < answers; ++i) {
                test.until(() => test.promptShown(), "the drill's deal")
                const t0 = stage.clock()
                mouseClick(test.actionButton(["Check", "Call"]))
                test.until(() => !test.page.playAwaitingUserAction, "the answer")
                test.until(() => test.promptShown(), "the next deal")
                times.push(stage.since(t0))
            }
            mouseClick(drill)
            stage.report("drill answers", times)
        }

        // The study page's picker: out of practice, the tree walked to the river's deal by its
        // rows (Check, Check), then the river chosen again and again through the deal's row.
        function test_4_studyPicks() {
            const picks = stage.count("VARNHOLT_PACE_STUDY_PICKS", 240)
            if (picks <= 0)
                return
            if (test.page.playMode)
                mouseClick(findChild(test.page, "viewModeButton"))
            tryCompare(test.page, "playMode", false)
            const tree = findChild(test.page, "gameTreeCard")
            for (const level of [0, 1]) {
                let row = null
                tryVerify(() => {
                    for (let i = 0; i < 8 && !row; ++i) {
                        const r = findChild(tree, "treeRow_" + level + "_" + i)
                        if (r && r.visible && r.action === "Check")
                            row = r
                    }
                    return row !== null
                }, 5000, "a Check row at level " + level)
                mouseClick(row)
                tryCompare(test.page.treeLevels, "count", level + 2)
            }
            const picker = findChild(test.page, "chancePicker")
            const scroll = findChild(tree, "gameTreeScroll")
            const times = []
            for (let i = 0; i < picks; ++i) {
                const deal = findChild(tree, "treeChance_2")
                verify(deal && deal.visible, "the river's deal")
                // The tree keeps its newest level in view: scrolled back up to the deal, laid out.
                PageDriver.settled(test, deal)
                scroll.contentY = Math.max(0, deal.mapToItem(scroll.contentItem, 0, 0).y - 20)
                PageDriver.settled(test, deal)
                const open = () => {
                    if (test.page.treeLevels.count > 3) {
                        mouseClick(deal)
                        test.until(() => test.page.treeLevels.count === 3, "the deal reopened")
                    }
                    mouseClick(deal)
                }
                times.push(test.choose(picker, open, i % 2 === 0, () => test.page.treeLevels.count === 4))
            }
            stage.report("study picks", times)
        }
    }
}
