import QtQuick
import QtTest
import "../../qml/components/solvestatus.js" as SolveStatus
import "../../qml/components/random.js" as Random

// The solve read-out shared by the top bar and the solve page, and the interface's random source.
TestCase {
    name: "SolveStatus"

    function test_scale_data() {
        return [
            { tag: "target 0.5 of 2000", max: 2000, t: 0.5, total: 125 },
            { tag: "target 2 of 50", max: 50, t: 2.0, total: 50 },
            { tag: "target 1 of 400", max: 400, t: 1.0, total: 75 },
            { tag: "target 0.1 of 400", max: 400, t: 0.1, total: 300 },
            { tag: "target 0.3 of 200", max: 200, t: 0.3, total: 200 },
            { tag: "target 0.05 of 400", max: 400, t: 0.05, total: 400 },
            { tag: "no target", max: 400, t: 0, total: 400 },
            { tag: "NaN target", max: 400, t: NaN, total: 400 },
            { tag: "no limit", max: 0, t: 0, total: 1 },
            { tag: "negative limit", max: -5, t: 0.5, total: 1 },
        ]
    }

    function test_scale(data) {
        compare(SolveStatus.progressWheelTotalIterations(data.max, data.t), data.total)
    }

    function test_parse_data() {
        return [
            { tag: "progress line", text: "Iter 120 | exploitability\u22480.41", iter: 120 },
            { tag: "several blanks", text: "Iter   7", iter: 7 },
            { tag: "inside a text", text: "x Iter 3 y Iter 9", iter: 3 },
            { tag: "no number", text: "Iter x", iter: 0 },
            { tag: "init", text: "Init: starting solver...", iter: 0 },
            { tag: "empty", text: "", iter: 0 },
            { tag: "missing", text: undefined, iter: 0 },
        ]
    }

    function test_parse(data) {
        compare(SolveStatus.parseIterationFromStatusText(data.text), data.iter)
    }

    function test_phase_data() {
        return [
            { tag: "idle", running: false, text: "Finalizing: computing results...", phase: "idle" },
            { tag: "finalizing", running: true, text: "Finalizing: computing results...", phase: "finalizing" },
            { tag: "starting", running: true, text: "Starting...", phase: "starting" },
            { tag: "initializing", running: true, text: "Init: building game object...", phase: "initializing" },
            { tag: "solving", running: true, text: "Iter 3 | exploitability\u22481.0", phase: "solving" },
            { tag: "cancelling", running: true, text: "Cancelling...", phase: "solving" },
            { tag: "waiting for the previous solve", running: true, text: "Stopping the previous solve…",
              phase: "stopping" },
        ]
    }

    function test_phase(data) {
        compare(SolveStatus.solvePhase(data.running, data.text), data.phase)
    }

    function test_iteration_data() {
        return [
            { tag: "line of 100 at 2000 and 0.5", text: "Iter 100 | e", fin: false, last: 0, p: 0.05, max: 2000, t: 0.5,
              iter: 100, pct: "80%" },
            { tag: "25 of 50 at target 2", text: "Iter 25 | e", fin: false, last: 0, p: 0.5, max: 50, t: 2, iter: 25, pct: "50%" },
            { tag: "first of 0", text: "Iter 1 | e", fin: false, last: 0, p: 0, max: 0, t: 0, iter: 1, pct: "100%" },
            { tag: "finalizing holds 350", text: "Finalizing: computing results...", fin: true, last: 350, p: 0.999,
              max: 2000, t: 0.5, iter: 350, pct: "100%" },
            { tag: "init at 0", text: "Init: building game object...", fin: false, last: 0, p: 0, max: 400, t: 0.5,
              iter: 0, pct: "0%" },
            { tag: "from progress", text: "Cancelling...", fin: false, last: 80, p: 0.25, max: 400, t: 0, iter: 100,
              pct: "25%" },
        ]
    }

    function test_iteration(data) {
        const iter = SolveStatus.currentIteration(true, data.text, data.fin, data.last, data.p, data.max)
        compare(iter, data.iter)
        const value = SolveStatus.progressWheelValue(iter, SolveStatus.progressWheelTotalIterations(data.max, data.t))
        compare(SolveStatus.percentText(value), data.pct)
        compare(SolveStatus.currentIteration(false, data.text, data.fin, data.last, data.p, data.max), 0)
    }

    function test_percentRounding() {
        compare(SolveStatus.percentText(0.125), "13%")
        compare(SolveStatus.percentText(0.994), "99%")
        compare(SolveStatus.percentText(0.995), "100%")
    }

    function test_random() {
        Random.setSource(Random.seeded(42))
        const first = [Random.next(), Random.next(), Random.next()]
        Random.setSource(Random.seeded(42))
        compare([Random.next(), Random.next(), Random.next()], first)
        for (const v of first)
            verify(v >= 0 && v < 1, v)

        Random.setSource(Random.sequence([0, 0.5, 0.999999]))
        compare([Random.nextInt(10), Random.nextInt(10), Random.nextInt(10), Random.nextInt(10)], [0, 5, 9, 0])
        compare(Random.nextInt(0), 0)
        Random.setSource(function () { return 1 })     // out of range draws never escape [0, 1)
        compare(Random.next(), 0)
        Random.reset()
        const v = Random.next()
        verify(v >= 0 && v < 1)
    }

    // Judged by the solve's own figures: a turn spot's pot of 10 at a 0.5 % target is 0.05 chips;
    // stopped by its limit of 400 iterations at 0.51, it must not read as plain "Done".
    function test_iterationLimitShortfall_data() {
        const loaded = "Loaded project (%1 strategy nodes, %2 combo nodes)"
        const solved = { target_exploitability: 0.05, max_iterations: 400 }
        return [
            { tag: "limit reached above target", run: false, text: "Done", it: 400, e: 0.51, solved: solved, out: ["0.51", "0.05"] },
            { tag: "blank around Done", run: false, text: " Done ", it: 400, e: 0.51, solved: solved, out: ["0.51", "0.05"] },
            { tag: "stopped early above a target lowered since", run: false, text: "Done", it: 50, e: 0.51, solved: solved, out: null },
            { tag: "target met", run: false, text: "Done", it: 400, e: 0.049, solved: solved, out: null },
            { tag: "exactly on target", run: false, text: "Done", it: 400, e: 0.05, solved: solved, out: null },
            { tag: "still running", run: true, text: "Done", it: 400, e: 0.51, solved: solved, out: null },
            { tag: "opened project that ran out", run: false, text: "Loaded project (3 strategy nodes, 12 combo nodes)", it: 400, e: 0.51, solved: solved, out: ["0.51", "0.05"] },
            { tag: "opened project in Russian", run: false, text: "Проект загружен (узлов стратегии: 3, узлов комбо: 12)", it: 400, e: 0.51, solved: solved,
              template: "Проект загружен (узлов стратегии: %1, узлов комбо: %2)", out: ["0.51", "0.05"] },
            { tag: "a refused start keeps the results", run: false, text: "Not ready: enter a valid board first", it: 400, e: 0.51, solved: solved, out: null },
            { tag: "no target", run: false, text: "Done", it: 400, e: 0.51, solved: { target_exploitability: 0, max_iterations: 400 }, out: null },
            { tag: "no iteration limit kept", run: false, text: "Done", it: 400, e: 0.51, solved: { target_exploitability: 0.05 }, out: null },
            { tag: "no configuration", run: false, text: "Done", it: 400, e: 0.51, solved: {}, out: null },
            { tag: "no result", run: false, text: "Done", it: 0, e: 0, solved: solved, out: null },
            { tag: "small target keeps its digits", run: false, text: "Done", it: 2000, e: 0.02, solved: { target_exploitability: 0.004, max_iterations: 2000 }, out: ["0.02", "0.004"] },
        ].map(function (row) { return Object.assign({ template: loaded }, row) })
    }

    function test_iterationLimitShortfall(data) {
        const got = SolveStatus.iterationLimitShortfall(data.run, data.text, data.template, data.it, data.e, data.solved)
        if (data.out === null) {
            compare(got, null)
            return
        }
        compare([got.exploitability, got.target], data.out)
    }

    // Ten pixels a character: "aaaa bb cccc dd" is 150 px.
    function test_twoLineWidth_data() {
        return [
            { tag: "fits on one line", text: "aaaa bb cccc dd", room: 150, width: 150 },
            { tag: "two even lines", text: "aaaa bb cccc dd", room: 149, width: 70 },
            { tag: "the even break is wider than the room", text: "aaaaaaaaaa bbbbbbbbbb", room: 90, width: 90 },
            { tag: "one word", text: "aaaaaaaaaa", room: 50, width: 50 },
            { tag: "a long last word", text: "aa bb cccccccccc", room: 120, width: 100 },
        ]
    }

    function test_twoLineWidth(data) {
        compare(SolveStatus.twoLineWidth(data.text, data.room, function (t) { return 10 * t.length }), data.width)
    }
}
