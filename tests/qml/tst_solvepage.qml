import QtQuick
import QtTest
import Varnholt
import "support"
import "../../qml/components/solvemap.js" as SolveMap

// The solve page against the controller's test double: the request Start sends, the read-outs
// through whole status sequences, the clock and the texts in German. The cards' own behaviour
// is in tst_configurationcard, tst_computecard and tst_recentrunscard.
Item {
    id: stage

    width: 1280
    height: 900

    Theme {
        id: appTheme
    }

    Component {
        id: fakeComponent

        FakeController {}
    }

    // The previous solve's thread still holding on after its last record: the controller refuses
    // and stays stopped.
    Component {
        id: notStoppedFakeComponent

        FakeController {
            function startSolveWithConfig(cfg) {
                calls = calls.concat([{ name: "startSolveWithConfig", args: [cfg] }])
                statusText = "Starting..."
                statusText = "The previous solve has not stopped yet. Start again in a moment."
            }
        }
    }

    // The previous solve still stopping after a project was opened: the controller takes the start
    // and runs it once that solve has stopped.
    Component {
        id: waitingFakeComponent

        FakeController {
            function startSolveWithConfig(cfg) {
                calls = calls.concat([{ name: "startSolveWithConfig", args: [cfg] }])
                lastUiCfg = cfg
                statusText = "Starting..."
                statusText = "Stopping the previous solve…"
                running = true
            }
        }
    }

    Component {
        id: pageComponent

        SolvePage {
            width: stage.width
            height: stage.height
            theme: appTheme
        }
    }

    // A spot the double accepts.
    readonly property var validSpot: ({
        boardText: "Ks9h4c7d2s", oopRangeText: "KK,65s", ipRangeText: "QQ", startingStreet: "river",
        startingPot: 100, effectiveStack: 1000, maxIterations: 200, targetExploitability: 0.1,
        oopFlopBetSizesText: "33", oopTurnBetSizesText: "66", oopRiverBetSizesText: "100",
        oopFlopRaiseSizesText: "60", oopTurnRaiseSizesText: "60", oopRiverRaiseSizesText: "60",
        ipFlopBetSizesText: "33", ipTurnBetSizesText: "66", ipRiverBetSizesText: "100",
        ipFlopRaiseSizesText: "60", ipTurnRaiseSizesText: "60", ipRiverRaiseSizesText: "60"
    })

    TestCase {
        id: testCase

        name: "SolvePage"
        when: windowShown

        property var fake: null
        property var page: null

        function makePage(fakeComp, extra) {
            fake = createTemporaryObject(fakeComp || fakeComponent, stage)
            const props = Object.assign({ controller: fake }, stage.validSpot, extra || {})
            page = createTemporaryObject(pageComponent, stage, props)
            // The test drives the clock itself.
            page.elapsedTimer.interval = 3600000
            return page
        }

        function child(name) {
            const item = findChild(page, name)
            verify(item, name)
            return item
        }

        function clickStart() {
            const button = child("startButton")
            verify(button.enabled, "Start enabled")
            mouseClick(button)
        }

        function read() {
            return {
                line: child("statusLine").text,
                badge: child("header").badge,
                ring: child("progressRing").value,
                spinning: child("progressRing").indeterminate,
                caption: child("barCaption").text,
                expl: child("exploitabilityCard").value
            }
        }

        // What the pills of the run list read, top to bottom.
        function pillTexts() {
            const list = child("runList")
            const out = []
            for (let i = 0; i < list.count; ++i) {
                tryVerify(() => list.itemAtIndex(i) !== null, 5000, "row " + i + " is built")
                out.push(findChild(list.itemAtIndex(i), "runStatusLabel").text)
            }
            return out
        }

        function statuses() {
            const out = []
            for (let i = 0; i < page.runHistoryModel.count; ++i)
                out.push(page.runHistoryModel.get(i).runId + " " + page.runHistoryModel.get(i).status)
            return out
        }

        function test_startSendsTheSharedMap() {
            makePage(fakeComponent, {
                utilityModel: " ICM ", oopStack: 87.9, ipStack: 120.2, icmPayoutsText: "50,30,20",
                icmOtherStacksText: "100", rakePercent: 5, rakeCap: 3, startingPot: 18, targetExploitability: 0.1,
                oopRiverDontDonk: true, ipAddAllInIfJamLtEnabled: true, ipAddAllInIfJamLtPct: 12.5, threadCount: 4
            })
            clickStart()
            const sent = fake.callsTo("startSolveWithConfig")
            compare(sent.length, 1)
            const map = sent[0][0]

            const state = {}
            for (const key of SolveMap.projectStateKeys)
                state[key] = page[key]
            compare(map, SolveMap.buildSolveConfigMap(state), "the map the shell's F5 sends")
            compare(Object.keys(map).length, 42)
            verify(!("apply_node_locks" in map))
            compare(map.utility_model, "icm")
            compare(map.oop_stack, 87)
            compare(map.ip_stack, 120)
            compare(map.effective_stack, 87, "tournament: the smaller floored stack")
            fuzzyCompare(map.target_exploitability, 0.018, 1e-12)
            compare([map.rake_percent, map.rake_cap], [0, 0], "tournament: no rake, whatever the cash fields hold")
            compare(map.thread_count, 4)
            compare(map.oop_river_dont_donk, true)
            compare(map.ip_add_all_in_jam_threshold_pct, 12.5)
        }

        function test_startNeedsGateAndController() {
            makePage(fakeComponent, { canSolve: false })
            verify(!child("startButton").enabled)
            page.startSolve()
            compare(fake.callsTo("startSolveWithConfig").length, 0)
            compare(page.runHistoryModel.count, 0)

            page.canSolve = true
            page.controller = null
            verify(!child("startButton").enabled)
            verify(!child("cancelButton").enabled)
            compare(read().line, "Ready to solve")
            compare(read().badge, "Ready")
            compare(read().caption, "—")
            compare(read().expl, "—")
            compare(page.maxThreadCount, 1)
        }

        // Init → iterations → Finalizing → Done, as the controller reports them.
        function test_solveSequence() {
            makePage()
            compare(read().line, "Ready")
            compare(child("remainingCard").value, "--:--")
            clickStart()
            verify(fake.running)
            compare(read().line, "Starting solver…")
            compare(read().badge, "Running")
            verify(!child("startButton").enabled)
            compare(child("startButton").text, "Solving...")
            verify(child("cancelButton").enabled)
            verify(child("cancelButton").danger)

            fake.emitProgress(0, "Init: building game tree structures...")
            compare(read().line, "Initializing…")
            verify(read().spinning)
            compare(read().expl, "Measuring...")

            // The real solve carries 0 until its first measurement at iteration 50.
            fake.emitProgress(0.005, "Iter 1 | exploitability≈0.0000")
            compare(read().line, "Iteration 1 | exploitability=∞")
            compare(read().expl, "Measuring...", "not measured yet, never 0.00")
            verify(!read().spinning)
            compare(page.progressWheelTotalIterations, 200)
            fuzzyCompare(read().ring, 1 / 200, 1e-9)
            compare(read().caption, "Window 1/10")

            fake.emitProgress(0.055, "Iter 11 | exploitability≈0.0000")
            compare(page.iterationWindowValue, 1)
            fake.emitProgress(0.1, "Iter 20 | exploitability≈0.0000")
            compare(page.iterationWindowValue, 10)

            fake.emitProgress(0.25, "Iter 50 | exploitability≈812.5000")
            compare(read().line, "Iteration 50 | exploitability=∞")
            compare(read().expl, "8.13", "hundredths of a chip shown in chips")

            fake.emitProgress(0.375, "Iter 75 | exploitability≈812.5000")
            compare(read().line, "Iteration 75 | exploitability=8.13")
            fuzzyCompare(read().ring, 75 / 200, 1e-9)

            fake.emitProgress(0.375, "Finalizing: computing results...")
            compare(read().line, "Finalizing…")
            compare(read().badge, "Finalizing")
            verify(child("finalizingNote").visible)
            compare(page.currentIteration, 75, "held through the finalizing texts")
            fuzzyCompare(read().ring, 75 / 200, 1e-9)
            compare(page.iterationWindowValue, 5)
            compare(read().expl, "8.13", "the last measurement holds too")

            fake.finishSolve(75)
            compare(read().line, "Done")
            compare(read().badge, "Ready")
            compare(read().ring, 1)
            verify(!child("finalizingNote").visible)
            compare(read().caption, "Iterations: 75")
            compare(read().expl, "0.01", "the result's exploitability, also in chips")
            verify(child("viewResultsButton").enabled)
            compare(child("startButton").text, "Start Solve")
            compare(statuses(), ["1 Completed"])

            let opened = 0
            page.goToResults.connect(function () { ++opened })
            mouseClick(child("viewResultsButton"))
            compare(opened, 1)
        }

        // A turn spot with a pot of 10 and a 0.5 % target (0.05 chips), stopped by the limit of 400
        // iterations at 0.51: not "Done" with a full ring like a run that met its target.
        function test_iterationLimitIsNotPlainDone() {
            makePage(null, { startingPot: 10, maxIterations: 400, targetExploitability: 0.5 })
            clickStart()
            fake.playSolve(400)
            fake.resultExploitability = 0.51
            compare(fake.statusText, "Done")
            compare(read().line, "Iteration limit reached: 0.51 of target 0.05")
            compare(read().badge, "Iteration limit")
            compare(String(child("header").badgeColor), String(appTheme.warn))
            fake.resultExploitability = 0.04
            compare([read().line, read().badge], ["Done", "Ready"])
        }

        function test_cancel() {
            makePage()
            clickStart()
            fake.emitProgress(0.3, "Iter 60 | exploitability≈125.0000")
            mouseClick(child("cancelButton"))
            compare(fake.callsTo("cancelSolve").length, 1)
            compare(statuses(), ["1 Cancelled"])
            // "Cancelling..." carries no iteration: the progress stands in for it.
            compare(page.currentIteration, 60)
            compare(read().line, "Iteration 60 | exploitability=—")
            compare(read().expl, "Measuring...")

            fake.finishCancelled()
            compare(read().line, "Cancelled")
            compare(read().badge, "Ready")
            compare(read().ring, 0)
            verify(!child("viewResultsButton").enabled)
            compare(statuses(), ["1 Cancelled"], "a cancelled run stays cancelled")
        }

        function test_error() {
            makePage()
            fake.loadCannedResults(200)
            compare(read().ring, 1, "an earlier result fills the ring")
            clickStart()
            compare(read().ring, 0, "the start cleared it")
            fake.emitProgress(0, "Init: building game object...")
            fake.finishError("Invalid board")
            compare(read().line, "Error: Invalid board")
            compare(read().badge, "Ready")
            compare(read().ring, 0)
            compare(read().caption, "Iterations: 0")
            verify(!child("viewResultsButton").enabled)
            compare(statuses(), ["1 Failed"], "a failed run is not reported as completed")
        }

        // Escape in the shell cancels without this page's Cancel button.
        function test_cancelledElsewhere() {
            makePage()
            clickStart()
            fake.emitProgress(0.1, "Iter 20 | exploitability≈0.0000")
            fake.cancelSolve()
            fake.finishCancelled()
            compare(statuses(), ["1 Cancelled"])
        }

        // A start the controller refuses leaves no "Running" row, whatever the reason.
        function test_refusedStart_data() {
            return [
                { tag: "board", fake: fakeComponent, extra: { boardText: "Ks9h" },
                  line: "Not ready: enter a valid board first", running: false },
                { tag: "ranges", fake: fakeComponent, extra: { ipRangeText: "x" },
                  line: "Not ready: select at least one hand in both ranges", running: false },
                { tag: "sizing", fake: fakeComponent, extra: { ipRiverRaiseSizesText: "" },
                  line: "Not ready: fill out both OOP and IP sizing", running: false },
                { tag: "previous solve not stopped", fake: notStoppedFakeComponent, extra: {},
                  line: "The previous solve has not stopped yet. Start again in a moment.", running: false },
            ]
        }

        function test_refusedStart(data) {
            makePage(data.fake, data.extra)
            clickStart()
            compare(fake.callsTo("startSolveWithConfig").length, 1)
            compare(fake.running, data.running)
            compare(page.runHistoryModel.count, 0)
            compare(page._activeRunId, -1)
            if (!data.running)
                compare(read().line, data.line)
            // The other solve ends later: it must not mark anything of this page.
            fake.loadCannedResults(10)
            fake.running = false
            compare(page.runHistoryModel.count, 0)
        }

        // A start that waits for the previous solve is a run: the page follows it from the wait on.
        function test_startWaitingForThePreviousSolve() {
            makePage(waitingFakeComponent)
            clickStart()
            compare(page.runHistoryModel.count, 1)
            compare(pillTexts(), ["Running"])
            const waiting = read()
            compare([waiting.line, waiting.badge, waiting.spinning, waiting.ring],
                    ["Stopping the previous solve…", "Running", true, 0])
            fake.statusText = "Starting..."
            compare(read().line, "Starting solver…")
            fake.playSolve(50)
            compare(pillTexts(), ["Completed"])
            compare(read().line, "Done")
        }

        function test_notEnoughMemory() {
            makePage()
            fake.loadCannedResults(200)
            fake.solveRequiredMemoryBytes = fake.systemAvailableMemoryBytes * 2
            clickStart()
            compare(read().line, "Not enough RAM to solve (after clearing previous results)")
            compare(read().ring, 1, "a refused start leaves the earlier result")
            verify(child("viewResultsButton").enabled)
            compare(page.runHistoryModel.count, 0)
        }

        function test_clock() {
            makePage()
            clickStart()
            const timer = page.elapsedTimer
            verify(timer.running)
            timer.triggered()
            compare(child("elapsedCard").value, "00:01")
            compare(child("speedCard").value, "—", "no iteration yet")
            compare(child("speedCard").unit, "", "no unit without a figure")
            compare(child("remainingCard").value, "--:--")
            fake.emitProgress(0.5, "Iter 100 | exploitability≈10.0000")
            for (let i = 0; i < 9; ++i)
                timer.triggered()
            compare(child("elapsedCard").value, "00:10")
            compare(child("speedCard").value, "10")
            compare(child("speedCard").unit, "it/s")
            compare(child("remainingCard").value, "00:10")
            fake.finishSolve(100)
            verify(!timer.running)
            compare(child("remainingCard").value, "00:00")
            compare(child("elapsedCard").value, "00:10", "the last run's figures stay")
            compare(child("speedCard").value, "10")

            clickStart()
            compare(page.currentIteration, 0, "the previous run's progress does not count")
            verify(read().spinning)
            compare(child("elapsedCard").value, "00:00", "a new run shows its own figures only")
            compare(child("speedCard").value, "—")
            compare(child("remainingCard").value, "--:--")
            timer.triggered()
            compare(child("elapsedCard").value, "00:01")
            fake.finishError("Flop cards must be unique")
            compare(child("elapsedCard").value, "00:01")
            compare(child("speedCard").value, "—", "a run that failed at once has no speed")
        }

        // The controller words "Starting..." in the interface language; the page still knows the phase.
        // Texts built by the page's functions follow a language switch too.
        function test_startingInGerman() {
            const languages = testHarness.createLanguageManager()
            makePage(fakeComponent, { oopRiverDontDonk: true })
            languages.setLanguage("de")
            try {
                compare(page._enabledOptions, [qsTranslate("SolvePage", "OOP: don't donk on river")])
                compare(child("threadBox").contentItem.text, qsTranslate("SolvePage", "Max, %n threads", "", 8))
                verify(child("threadBox").contentItem.text !== "Max, 8 threads")
                compare(read().badge, qsTranslate("SolvePage", "Ready"))
                const starting = qsTranslate("AppController", "Starting...")
                verify(starting !== "Starting...", "the German catalogue is loaded")
                fake.running = true
                fake.statusText = starting
                verify(page.isStarting)
                compare(read().line, qsTranslate("SolvePage", "Starting solver…"))
                verify(read().spinning)
            } finally {
                languages.setLanguage("en")
            }
        }

        // The list keeps the plain words while the pills and the status line speak the
        // interface's language.
        function test_runEndsInGerman() {
            const languages = testHarness.createLanguageManager()
            makePage()
            clickStart()
            fake.finishSolve(40)
            clickStart()
            mouseClick(child("cancelButton"))
            fake.finishCancelled()
            languages.setLanguage("de")
            try {
                compare(statuses(), ["2 Cancelled", "1 Completed"])
                const expected = [qsTranslate("SolvePage", "Cancelled"), qsTranslate("SolvePage", "Completed")]
                verify(expected[0] !== "Cancelled" && expected[1] !== "Completed", "the German catalogue is loaded")
                compare(pillTexts(), expected)
                compare(read().line, expected[0], "the solve's own end word is worded too")
            } finally {
                languages.setLanguage("en")
            }
        }

    }
}
