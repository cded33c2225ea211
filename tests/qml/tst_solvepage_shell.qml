import QtQuick
import QtTest
import Varnholt
import "support"

// The solve page inside the shell: its Start sends what F5 sends, and the thread count it picks
// stays shared with the shell in both directions.
Item {
    id: stage

    width: 1400
    height: 900

    Component {
        id: fakeComponent

        FakeController {}
    }

    Component {
        id: shellComponent

        AppShell {
            width: stage.width
            height: stage.height
        }
    }

    TestCase {
        name: "SolvePageInShell"
        when: windowShown

        property var fake
        property var shell
        property var page

        function init() {
            testHarness.clearSettings()
            fake = createTemporaryObject(fakeComponent, stage, { systemThreadCount: 12 })
            testHarness.inject("appController", fake)
            shell = createTemporaryObject(shellComponent, stage, { controller: fake })
            page = findChild(shell, "solvePage")
            verify(page)
            shell.resetToDefaults()
            fake.answerEstimate(2 * 1073741824)
            verify(shell.canSolve)
            fake.clearCalls()
        }

        function cleanup() {
            testHarness.inject("appController", null)
        }

        function lastStartMap() {
            const sent = fake.callsTo("startSolveWithConfig")
            verify(sent.length > 0)
            return sent[sent.length - 1][0]
        }

        function test_startSendsWhatF5Sends_data() {
            return [
                { tag: "quick solve", state: {} },
                { tag: "tournament, rake, options", state: {
                    utilityModel: "icm", oopStack: 87.9, ipStack: 120.2, icmPayoutsText: "50,30,20",
                    icmOtherStacksText: "100", rakePercent: 5, rakeCap: 3, startingPot: 18, targetExploitability: 0.1,
                    oopRiverDontDonk: true, ipAddAllInIfJamLtEnabled: true, ipAddAllInIfJamLtPct: 12.5 } },
            ]
        }

        function test_startSendsWhatF5Sends(data) {
            shell.applyProjectState(data.state)
            fake.answerEstimate(1073741824)
            verify(shell.canSolve)

            shell.startSolve()
            const f5 = lastStartMap()
            fake.finishCancelled()

            shell.navIndex = 2
            const start = findChild(page, "startButton")
            verify(start.enabled)
            mouseClick(start)
            compare(fake.callsTo("startSolveWithConfig").length, 2)
            compare(lastStartMap(), f5)
            compare(page.runHistoryModel.count, 1, "F5 recorded no run of the page")
        }

        // The set-up's target chosen the user's way, with the Setup page's quick buttons.
        function clickTarget(value) {
            const was = shell.navIndex
            shell.navIndex = 1
            const button = findChild(shell, "quickTarget" + value)
            tryVerify(function () { return button.visible })
            mouseClick(button)
            compare(shell.targetExploitability, value)
            shell.navIndex = was
        }

        // The solve's end as the Solve page, its badge and the top bar (there and on Home) tell it.
        function told() {
            shell.navIndex = 2
            const chip = findChild(shell, "statusChip")
            const onSolve = [page.statusLine, page.badgeText, chip.label]
            shell.navIndex = 0
            compare(chip.label, onSolve[2], "the top bar tells the same on Home")
            return onSolve
        }

        // How a finished solve ended is judged by the figures it ran with (its own target in chips
        // and its own iteration limit), never by set-up fields edited since. The pot is 100 chips,
        // so a target of 0.1 % is 0.10 chips and 1 % is 1.00.
        function test_theEndIsJudgedByTheSolvesOwnFigures_data() {
            const limit = "Iteration limit reached: 0.45 of target 0.10"
            return [
                { tag: "the target lowered after a solve that met its own", told: ["Done", "Ready", "Ready"],
                  run: function () {
                      shell.applyProjectState({ startingPot: 100, targetExploitability: 1.0, maxIterations: 400 })
                      shell.startSolve()
                      fake.playSolve(50)
                      fake.resultExploitability = 0.45
                      clickTarget(0.1)
                  } },
                { tag: "a solve that ran out of iterations, the target raised since",
                  told: [limit, "Iteration limit", limit],
                  run: function () {
                      shell.applyProjectState({ startingPot: 100, targetExploitability: 0.1, maxIterations: 60 })
                      shell.startSolve()
                      fake.playSolve(60)
                      fake.resultExploitability = 0.45
                      clickTarget(1)
                  } },
                { tag: "a re-solve with its own target, the set-up's raised", told: [limit, "Iteration limit", limit],
                  run: function () {
                      shell.applyProjectState({ startingPot: 100, targetExploitability: 0.1, maxIterations: 400 })
                      shell.startSolve()
                      fake.playSolve(50)
                      clickTarget(1)
                      shell.applyProjectState({ maxIterations: 60 })
                      findChild(shell, "resultsPage").reSolveWithNodeLocks()
                      fake.playSolve(400)
                      fake.resultExploitability = 0.45
                      compare(findChild(page, "targetValue").text, "0.1% (\u2248 0.10)", "the notice's spot has the same target")
                  } },
                { tag: "a project opened with a result that ran out", told: [limit, "Iteration limit", limit],
                  run: function () {
                      fake.lastUiCfg = Object.assign({}, lastStartMap(), { target_exploitability: 0.1, max_iterations: 200 })
                      fake.projectHasResults = true
                      fake.projectToLoad = Object.assign(shell.exportProjectState(), { targetExploitability: 1.0 })
                      findChild(shell, "homePage").openProjectFrom("file:///tmp/river.varnholtproj")
                      compare(shell.targetExploitability, 1.0)
                      fake.resultExploitability = 0.45
                  } },
                { tag: "a project opened with a result that met its target", told: ["", "Ready", "Ready"],
                  run: function () {
                      fake.lastUiCfg = Object.assign({}, lastStartMap(), { target_exploitability: 1.0, max_iterations: 400 })
                      fake.projectHasResults = true
                      fake.projectToLoad = shell.exportProjectState()
                      findChild(shell, "homePage").openProjectFrom("file:///tmp/river.varnholtproj")
                      fake.resultExploitability = 0.45
                      clickTarget(0.1)
                  } }
            ]
        }

        function test_theEndIsJudgedByTheSolvesOwnFigures(data) {
            shell.startSolve()
            fake.finishCancelled()
            data.run()
            verify(fake.resultIterations > 0)
            const got = told()
            if (data.told[0] === "")
                data.told[0] = fake.statusText
            compare(got, data.told)
        }

        function test_threadCountBothWays() {
            const box = findChild(page, "threadBox")
            compare(page.threadCount, shell.threadCount)
            box.activated(3)                                // "4"
            compare(page.threadCount, 4)
            compare(shell.threadCount, 4, "the pick reaches the shell")
            shell.applyProjectState({ threadCount: 2 })
            compare(page.threadCount, 2, "a loaded project still reaches the page after a pick")
            compare(box.currentIndex, 2)
            shell.startSolve()
            compare(lastStartMap().thread_count, 2)
        }
    }
}
