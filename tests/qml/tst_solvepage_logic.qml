import QtQuick
import QtTest
import "../../qml/pages/solve/solvepage.js" as Logic
import "../../qml/components/solvestatus.js" as Status

// The solve page's logic without a page: the ring's scale, the status figures, the clock, the
// thread chooser and the run list.
TestCase {
    id: testCase

    name: "SolvePageLogic"

    ListModel {
        id: runs
    }

    // A 2000-iteration limit at 0.5 % and at 0.05 %, a 60-iteration limit at 1 %, and the edges of
    // each band.
    function test_ringScale_data() {
        return [
            { tag: "2000 at 0.5 %", limit: 2000, target: 0.5, total: 125 },
            { tag: "2000 at 0.05 %", limit: 2000, target: 0.05, total: 2000 },
            { tag: "60 at 1 %", limit: 60, target: 1, total: 60 },
            { tag: "2000 at 0.99 %", limit: 2000, target: 0.99, total: 125 },
            { tag: "2000 at 0.4999 %", limit: 2000, target: 0.4999, total: 300 },
            { tag: "2000 at 0.0999 %", limit: 2000, target: 0.0999, total: 2000 },
            { tag: "2000 at a negative target", limit: 2000, target: -1, total: 2000 },
        ]
    }

    function test_ringScale(data) {
        compare(Status.progressWheelTotalIterations(data.limit, data.target), data.total)
    }

    // The status text carries hundredths of a chip and a placeholder 0 before the first measurement.
    function test_exploitabilityFromStatus_data() {
        return [
            { tag: "hundredths become chips", text: "Iter 75 | exploitability≈12.3456", chips: 0.123456 },
            { tag: "iteration 50 is measured", text: "Iter 50 | exploitability≈250.0000", chips: 2.5 },
            { tag: "placeholder before 50", text: "Iter 12 | exploitability≈0.0000", chips: NaN },
            { tag: "a real zero after 50", text: "Iter 100 | exploitability≈0.0000", chips: 0 },
            { tag: "no figure", text: "Cancelling...", chips: NaN },
            { tag: "empty", text: "", chips: NaN },
            { tag: "a sign is not read", text: "Iter 60 | exploitability≈-3.5", chips: NaN },
            { tag: "first match wins", text: "Iter 60 | exploitability≈1.5 exploitability≈9", chips: 0.015 },
        ]
    }

    function test_exploitabilityFromStatus(data) {
        const v = Status.exploitabilityFromStatusText(data.text)
        if (isNaN(data.chips))
            verify(isNaN(v), "NaN expected, got " + v)
        else
            fuzzyCompare(v, data.chips, 1e-12)
    }

    function test_exploitabilityForUi_data() {
        return [
            { tag: "iteration 1", iteration: 1, value: 0.5, text: "∞" },
            { tag: "iteration 50", iteration: 50, value: 0.5, text: "∞" },
            { tag: "iteration 51", iteration: 51, value: 0.456, text: "0.46" },
            { tag: "iteration 51 without figure", iteration: 51, value: NaN, text: "—" },
            { tag: "no iteration", iteration: 0, value: 1.234, text: "1.23" },
        ]
    }

    function test_exploitabilityForUi(data) {
        compare(Logic.exploitabilityForUi(data.iteration, data.value), data.text)
    }

    function test_startingInEveryLanguage_data() {
        return [
            { tag: "English", text: "Starting...", translated: "Starting...", phase: "starting" },
            { tag: "German", text: "Wird gestartet...", translated: "Wird gestartet...", phase: "starting" },
            { tag: "German text, no translation known", text: "Wird gestartet...", translated: "", phase: "solving" },
            { tag: "Init stays Init", text: "Init: starting solver...", translated: "Wird gestartet...",
              phase: "initializing" },
            { tag: "prefix is case-sensitive", text: "starting", translated: "", phase: "solving" },
            { tag: "finalizing", text: "Finalizing: computing results...", translated: "", phase: "finalizing" },
            { tag: "waiting, English", text: "Stopping the previous solve…", translated: "", phase: "stopping" },
            { tag: "waiting, Russian", text: "Остановка предыдущего расчёта…", translated: "Wird gestartet...",
              stopping: "Остановка предыдущего расчёта…", phase: "stopping" },
            { tag: "waiting, Russian text, no translation known", text: "Остановка предыдущего расчёта…",
              translated: "", phase: "solving" },
        ]
    }

    function test_startingInEveryLanguage(data) {
        compare(Status.solvePhase(true, data.text, data.translated, data.stopping), data.phase)
        compare(Status.solvePhase(false, data.text, data.translated, data.stopping), "idle")
    }

    function test_endStatus_data() {
        return [
            { tag: "done", text: "Done", status: "Completed" },
            { tag: "error", text: "Error: Flop cards must be unique", status: "Failed" },
            { tag: "cancelled", text: "Cancelled", status: "Cancelled" },
            { tag: "anything else", text: "Ready", status: "Completed" },
        ]
    }

    function test_endStatus(data) {
        compare(Logic.endStatus(data.text), data.status)
    }

    function test_figures_data() {
        return [
            { tag: "chips", fn: "chipsText", value: 0.456, text: "0.46" },
            { tag: "chips, a real zero", fn: "chipsText", value: 0, text: "0.00" },
            { tag: "chips, below a hundredth", fn: "chipsText", value: 0.0031, text: "< 0.01" },
            { tag: "chips, half a hundredth", fn: "chipsText", value: 0.005, text: "0.01" },
            { tag: "chips, none", fn: "chipsText", value: NaN, text: "—" },
            { tag: "speed, none", fn: "speedText", value: 0, text: "—" },
            { tag: "speed, slow", fn: "speedText", value: 0.4, text: "0.4" },
            { tag: "speed, 9.96", fn: "speedText", value: 9.96, text: "10" },
            { tag: "speed, 9.94", fn: "speedText", value: 9.94, text: "9.9" },
            { tag: "speed, fast", fn: "speedText", value: 123.5, text: "124" },
        ]
    }

    function test_figures(data) {
        compare(Logic[data.fn](data.value), data.text)
    }

    function test_iterationWindow_data() {
        return [
            { tag: "0", iteration: 0, value: 0 },
            { tag: "1", iteration: 1, value: 1 },
            { tag: "10", iteration: 10, value: 10 },
            { tag: "11", iteration: 11, value: 1 },
            { tag: "20", iteration: 20, value: 10 },
            { tag: "21", iteration: 21, value: 1 },
            { tag: "NaN", iteration: NaN, value: 0 },
        ]
    }

    function test_iterationWindow(data) {
        compare(Logic.iterationWindowValue(data.iteration, 10), data.value)
    }

    function test_minutesSeconds_data() {
        return [
            { tag: "zero", seconds: 0, text: "00:00" },
            { tag: "75 s", seconds: 75, text: "01:15" },
            { tag: "3725 s", seconds: 3725, text: "62:05" },
            { tag: "75 minutes", seconds: 4500, text: "75:00" },
            { tag: "fraction is cut", seconds: 59.99, text: "00:59" },
            { tag: "negative is zero", seconds: -42, text: "00:00" },
            { tag: "NaN is zero", seconds: NaN, text: "00:00" },
        ]
    }

    function test_minutesSeconds(data) {
        compare(Logic.minutesSeconds(data.seconds), data.text)
    }

    function test_clockTick_data() {
        return [
            { tag: "no iteration yet", seconds: 3, iteration: 0, limit: 2000, elapsed: "00:03", speed: null,
              remaining: null },
            { tag: "100 it in 10 s of 2000", seconds: 10, iteration: 100, limit: 2000, elapsed: "00:10", speed: 10,
              remaining: "03:10" },
            // A re-solve keeps the old limit while the page shows a smaller one: never below zero.
            { tag: "past the limit", seconds: 10, iteration: 300, limit: 200, elapsed: "00:10", speed: 30,
              remaining: "00:00" },
        ]
    }

    function test_clockTick(data) {
        const tick = Logic.clockTick(data.seconds, data.iteration, data.limit)
        compare(tick.elapsed, data.elapsed)
        compare(tick.speed, data.speed)
        compare(tick.remaining, data.remaining)
    }

    function test_timeStamp() {
        compare(Logic.timeStamp(new Date(2026, 0, 2, 7, 5, 9)), "07:05:09")
        compare(Logic.timeStamp(new Date(2026, 0, 2, 23, 59, 0)), "23:59:00")
        compare(Logic.pad2(7), "07")
        compare(Logic.pad2(123), "123")
    }

    function test_threadChoices_data() {
        return [
            { tag: "12 threads", max: 12, choices: ["Max", "1", "2", "4", "8", "12"] },
            { tag: "200 threads", max: 200, choices: ["Max", "1", "2", "4", "8", "16", "32", "64", "128", "200"] },
            { tag: "8 threads", max: 8, choices: ["Max", "1", "2", "4", "8"] },
            { tag: "1 thread", max: 1, choices: ["Max", "1"] },
            { tag: "6 threads", max: 6, choices: ["Max", "1", "2", "4", "6"] },
        ]
    }

    function test_threadChoices(data) {
        compare(Logic.threadChoices(data.max), data.choices)
    }

    function test_threadChoiceIndex_data() {
        const twelve = Logic.threadChoices(12)
        return [
            { tag: "the machine's count is Max", choices: twelve, count: 12, index: 0 },
            { tag: "a listed count", choices: twelve, count: 4, index: 3 },
            { tag: "an unlisted count shows Max", choices: twelve, count: 3, index: 0 },
            { tag: "a larger count shows Max", choices: twelve, count: 64, index: 0 },
            { tag: "a fraction rounds down", choices: twelve, count: 8.7, index: 4 },
            { tag: "an empty model", choices: [], count: 4, index: 0 },
        ]
    }

    function test_threadChoiceIndex(data) {
        compare(Logic.threadChoiceIndex(data.choices, data.count, 12), data.index)
    }

    function test_threadCounts() {
        compare(Logic.threadCountForChoice("Max", 12), 12)
        compare(Logic.threadCountForChoice("8", 12), 8)
        compare(Logic.clampedThreadCount(0, 12), 12)
        compare(Logic.clampedThreadCount(13, 12), 12)
        compare(Logic.clampedThreadCount(NaN, 12), 12)
        compare(Logic.clampedThreadCount(5, 12), 5)
        compare(Logic.maxThreads(0), 1)
        compare(Logic.maxThreads(undefined), 1)
        compare(Logic.maxThreads(16), 16)
        compare(Logic.threadLabelParts("Max", 12), { max: true, count: 12 })
        compare(Logic.threadLabelParts("8", 12), { max: false, count: 8 })
        compare(Logic.threadLabelParts("many", 12), null)
    }

    function test_numberText() {
        compare(Logic.numberText(100), "100")
        compare(Logic.numberText(0.5), "0.5")
        compare(Logic.numberText(18 * 0.1 / 100), "0.018000000000000002")
        compare(Logic.numberText(undefined), "")
        compare(Logic.betSizeTexts(["33,75", "", null, "50", undefined, "100"]), ["33,75", "—", "—", "50", "—", "100"])
    }

    function test_runList() {
        runs.clear()
        for (let id = 1; id <= 11; ++id) {
            Logic.insertRun(runs, id, "10:00:0" + (id % 10), "run " + id)
            Logic.trimRuns(runs)
        }
        compare(runs.count, 10, "at most ten")
        compare(runs.get(0).runId, 11, "newest first")
        compare(runs.get(9).runId, 2, "the first one left")
        compare(Logic.findRunIndexById(runs, 1), -1)
        compare(Logic.findRunIndexById(runs, 7), 4)

        Logic.setRunStatus(runs, 11, "Cancelled")
        Logic.closeRun(runs, 11, "Completed")
        compare(runs.get(0).status, "Cancelled", "a cancelled run stays cancelled")
        Logic.closeRun(runs, 10, "Completed")
        compare(runs.get(1).status, "Completed")
        Logic.closeRun(runs, 9, "Failed")
        compare(runs.get(2).status, "Failed")
        Logic.closeRun(runs, 1, "Completed")
        Logic.setRunStatus(runs, 1, "Cancelled")
        compare(runs.count, 10, "a run no longer listed changes nothing")

        Logic.dropRun(runs, 8)
        compare(runs.count, 9)
        compare(Logic.findRunIndexById(runs, 8), -1)

        compare(Logic.runListHeight(1), 84)
        compare(Logic.runListHeight(3), 168)
        compare(Logic.runListHeight(10), 180)
    }
}
