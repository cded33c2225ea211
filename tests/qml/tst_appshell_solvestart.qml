import QtQuick
import QtTest
import Varnholt
import "support"
import "../../qml/components/solvemap.js" as SolveMap

// F5 and the solve start: F5 on a refused spot and before the estimate says why, F5 solves the
// set-up after a re-solve of the results' spot, a running solve asks before what waits for it goes
// on; on the controller double, and the road on the real controller.
Item {
    id: stage

    width: 1400
    height: 900

    ShortcutKeys {
        id: shortcutKeys

        test: testCase
    }

    ShellTestCase {
        id: testCase

        name: "AppShellSolveStart"

        // F5 on a refused spot used to do nothing; it now says why in the top bar.
        function test_f5OnARefusedSpotSaysWhy() {
            makeReady()
            shell.ipTurnRaiseSizesText = ""
            shortcutKeys.click(Qt.Key_F5)
            compare(fake.callsTo("startSolveWithConfig").length, 0)
            compare(findChild(shell, "statusLabel").text, "IP turn raise sizes are empty — type sizes, or \",\" for none")
            compare(String(findChild(shell, "statusLabel").color), String(shell.theme.warn))
            shell.ipTurnRaiseSizesText = "60"
            // A refused set-up has no figure once the estimate timer has run: the mended one's comes anew.
            tryVerify(function () { return shell.canSolve }, 5000, "the mended spot's estimate answers")
            shortcutKeys.click(Qt.Key_F5)
            compare(fake.callsTo("startSolveWithConfig").length, 1)
            compare(shell.navIndex, 2)
        }

        // F5 before the memory estimate has answered: the chip says why, and reads what the set-up
        // page reads as soon as the estimate is in (it kept "Estimating…" for six seconds).
        function test_f5WhileTheEstimateIsPending() {
            fake.answerEstimates = false
            shell.resetToDefaults()
            shell.navIndex = 1
            const label = findChild(shell, "statusLabel")
            const badge = findChild(findChild(projectPage(), "pageHeader"), "badgeLabel")
            verify(!shell.canSolve)
            shortcutKeys.click(Qt.Key_F5)
            compare(fake.callsTo("startSolveWithConfig").length, 0)
            compare(shell.navIndex, 1)
            compare(label.text, "Estimating the memory this spot needs…")
            compare(label.text, shell.solveRefusalReason, "the chip and the set-up page give one reason")
            compare(badge.text, "Setup Required")

            fake.answerEstimate(2 * 1073741824)
            compare(badge.text, "Ready")
            compare(label.text, "Ready")
            compare(String(label.color), String(shell.theme.success))
            shortcutKeys.click(Qt.Key_F5)
            compare(fake.callsTo("startSolveWithConfig").length, 1)
            compare(shell.navIndex, 2)
        }

        // A refusal's reason that changes while it is shown is shown as it now stands.
        function test_f5RefusalFollowsTheEstimate() {
            fake.answerEstimates = false
            shell.resetToDefaults()
            shortcutKeys.click(Qt.Key_F5)
            const label = findChild(shell, "statusLabel")
            compare(label.text, "Estimating the memory this spot needs…")
            fake.answerEstimate(0, { text: "Betting tree too large: more than %1 nodes", args: ["5000000"] })
            compare(label.text, "The memory this spot needs cannot be estimated: Betting tree too large: more than 5000000 nodes")
            fake.answerEstimate(64 * 1073741824)
            compare(label.text, "Not enough free memory for this spot")
        }

        function test_solveWithF5() {
            makeReady()
            shortcutKeys.click(Qt.Key_2, Qt.ControlModifier)
            compare(shell.navIndex, 1)
            shortcutKeys.click(Qt.Key_F5)
            compare(shell.navIndex, 2)
            const starts = fake.callsTo("startSolveWithConfig")
            compare(starts.length, 1)
            compare(starts[0][0], shell._solveMemCfg())
            compare(fake.running, true)

            // Running on the Solve page: every move but Solve is refused, F5 does nothing, Escape cancels.
            shortcutKeys.click(Qt.Key_1, Qt.ControlModifier)
            shortcutKeys.click(Qt.Key_Comma, Qt.ControlModifier)
            shell.navigate(0)
            shell.navigate(4)
            compare(shell.navIndex, 2)
            shortcutKeys.click(Qt.Key_F5)
            compare(fake.callsTo("startSolveWithConfig").length, 1)
            shortcutKeys.click(Qt.Key_Escape)
            compare(fake.callsTo("cancelSolve").length, 1)
            compare(shell.navIndex, 2)

            fake.playSolve(5)
            compare(shell.navIndex, 2)               // nothing moves the page by itself
            shortcutKeys.click(Qt.Key_4, Qt.ControlModifier)
            compare(shell.navIndex, 3)
            shell.navigate(0)
            compare(shell.navIndex, 0)
            fake.clearResults()
            shell.navigate(3)
            compare(shell.navIndex, 0)
        }

        // After a re-solve the Solve page shows the spot that was solved, the results' own, and says
        // when the set-up has changed since (it showed the set-up's river beside the results').
        function test_reSolveShowsTheSpotItSolves_data() {
            const tournament = { utilityModel: "icm", oopStack: 500, ipStack: 500, icmPayoutsText: "100,50",
                                 icmOtherStacksText: "300", rakePercent: 5, rakeCap: 30 }
            return [
                { tag: "set-up changed since", river: "7c", notice: true },
                { tag: "set-up as solved", river: "6c", notice: false },
                // An earlier version kept the cash rake in a tournament's stored map; the set-up now
                // sends none, and a tournament takes none either way.
                { tag: "an earlier version's tournament with the cash rake", river: "6c", notice: false,
                  setup: tournament, stored: { rake_percent: 5, rake_cap: 30 } },
            ]
        }

        function test_reSolveShowsTheSpotItSolves(data) {
            makeReady()
            shell.applyProjectState(Object.assign({ boardText: "KhKd9h8h6c", startingStreet: "river", startingPot: 30 },
                                                  data.setup || {}))
            fake.answerEstimate(1073741824)
            const solved = Object.assign(shell._solveMemCfg(), data.stored || {})
            fake.startSolveWithConfig(solved)
            fake.playSolve(20)
            compare(fake.solvedConfig.board, "KhKd9h8h6c")
            shell.boardText = "KhKd9h8h" + data.river
            if (data.notice)
                shell.startingPot = 45

            findPage("ResultsPage").reSolveWithNodeLocks()
            compare(shell.navIndex, 2)
            const sent = fake.callsTo("startSolveWithConfig")
            compare(sent[sent.length - 1][0].board, "KhKd9h8h6c", "the controller solves the results' spot")
            const card = findChild(solvePage(), "configurationCard")
            const notice = findChild(card, "reSolveNotice")
            const shown = function () {
                return [findChild(card, "boardDisplay").boardText, findChild(card, "potStackValue").text, notice.visible]
            }
            const setUpPot = data.notice ? "45" : "30"
            const stack = SolveMap.solvedStack(shell)
            compare(shown(), ["KhKd9h8h6c", "30 / " + stack, data.notice])
            fake.playSolve(20)
            compare(shown(), ["KhKd9h8h6c", "30 / " + stack, data.notice], "after the re-solve")

            // F5 solves the set-up as before, and the page shows it again.
            shortcutKeys.click(Qt.Key_F5)
            const f5 = fake.callsTo("startSolveWithConfig")
            compare(f5[f5.length - 1][0].board, "KhKd9h8h" + data.river)
            compare(shown(), ["KhKd9h8h" + data.river, setUpPot + " / " + stack, false])
            fake.finishCancelled()
        }

        // While a solve runs, what waits for it (closing the window) asks first: Cancel keeps the solve
        // and drops the wait; "Stop and close" cancels the solve and goes on only once it has stopped.
        function test_runningSolveAsksBeforeGoingOn() {
            makeReadyAndQuiet()
            let proceeded = 0
            shell.whenNoSolveRuns(() => ++proceeded)
            compare(proceeded, 1, "no solve runs: at once")

            fake.startSolveWithConfig(shell._solveMemCfg())
            verify(shell.solveRunning)
            const prompt = findChild(shell, "runningSolveDialog")
            shell.whenNoSolveRuns(() => ++proceeded)
            tryCompare(prompt, "opened", true)
            compare(prompt.title, "A solve is running. Stop it and close?")
            mouseClick(findChild(prompt.footer, "runningSolveCancel"))
            tryCompare(prompt, "visible", false)
            // Escape answers the question as Cancel; it does not reach the window's stop key.
            shell.whenNoSolveRuns(() => ++proceeded)
            tryCompare(prompt, "opened", true)
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(prompt, "visible", false)
            fake.finishCancelled()
            compare([proceeded, fake.callsTo("cancelSolve").length], [1, 0], "Cancel keeps the solve and drops the wait")

            fake.startSolveWithConfig(shell._solveMemCfg())
            shell.whenNoSolveRuns(() => ++proceeded)
            tryCompare(prompt, "opened", true)
            mouseClick(findChild(prompt.footer, "runningSolveStop"))
            tryCompare(prompt, "visible", false)
            compare([proceeded, fake.callsTo("cancelSolve").length], [1, 1], "the solve is asked to stop, nothing goes on yet")
            shell.whenNoSolveRuns(() => ++proceeded)
            wait(50)
            verify(!prompt.visible, "asked again while the solve stops: no second question")
            fake.finishCancelled()
            compare(proceeded, 2, "goes on once the solve has stopped")
            fake.startSolveWithConfig(shell._solveMemCfg())
            fake.finishCancelled()
            compare(proceeded, 2, "and only once")
        }

        // The double's shell gives way to one on the real controller (one shell per window, or its
        // shortcuts are ambiguous), set to a small river spot: { real, road }.
        function riverSpotOnTheRealController() {
            shell.destroy()
            wait(0)
            const real = testHarness.createRealController()
            testHarness.inject("appController", real)
            const road = createTemporaryObject(shellComponent, stage, { controller: real })
            const spot = { boardText: "Ks9h4c7d2s", startingStreet: "river", oopRangeText: "KK,65s", ipRangeText: "QQ",
                           startingPot: 100, effectiveStack: 1000, maxIterations: 50, targetExploitability: 0,
                           threadCount: 1 }
            for (const key of SolveMap.sizingKeys)
                spot[key] = key.indexOf("Raise") >= 0 ? "60" : "100"
            road.resetToNewProject()
            road.applyProjectState(spot)
            return { real: real, road: road }
        }

        function test_realControllerRoad() {
            const { real, road } = riverSpotOnTheRealController()
            tryVerify(function () { return road.canSolve }, 10000, "the estimate answers and fits")
            road.navIndex = 1
            shortcutKeys.click(Qt.Key_F5)
            compare(road.navIndex, 2)
            tryVerify(function () { return real.statusText === "Done" && !real.running }, 30000)
            verify(real.resultIterations > 0)
            shortcutKeys.click(Qt.Key_4, Qt.ControlModifier)
            compare(road.navIndex, 3)
        }

        // Solved, then Home, New Solve and Discard in the unsaved-work prompt: the empty set-up's
        // header shows no figure once the estimate timer has run, and no answer to an estimate of
        // the solved spot brings one back.
        function test_memoryFigureAfterNewAndDiscard() {
            const { real, road } = riverSpotOnTheRealController()
            tryVerify(function () { return road.canSolve }, 10000, "the estimate answers and fits")
            const line = findChild(findChild(road, "projectPage"), "solveRamLine")
            verify(/^Solve RAM: [0-9.]+ [MG]B$/.test(line.text), line.text)
            road.navIndex = 1
            shortcutKeys.click(Qt.Key_F5)
            tryVerify(function () { return real.statusText === "Done" && !real.running }, 30000)
            // The solved spot's estimate is asked for again on the way out, as an edit would.
            real.requestSolveMemoryEstimate(road._solveMemCfg())

            mouseClick(findChild(road, "tab0"))
            compare(road.navIndex, 0)
            mouseClick(findChild(findChild(road, "homePage"), "quickNew"))
            const prompt = findChild(road, "unsavedWorkDialog")
            tryCompare(prompt, "opened", true)
            mouseClick(findChild(prompt.contentItem, "unsavedDiscard"))
            tryCompare(prompt, "visible", false)
            compare(road.navIndex, 1)
            compare(road.boardText, "")
            tryCompare(line, "text", "Solve RAM: —", 5000)
            const pause = findChild(road, "solveMemEstimateTimer")
            tryVerify(() => !pause.running, 10000, "the estimate pause runs out")
            compare(line.text, "Solve RAM: —", "after the estimate timer")
            compare(real.solveRequiredMemoryBytes, 0)
        }
    }
}
