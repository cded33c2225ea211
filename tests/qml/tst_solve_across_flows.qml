import QtQuick
import QtTest
import Varnholt
import "support"
import "../../qml/components/solvemap.js" as SolveMap

// Where flows meet, in the shell with the real controller and engine: while a solve runs the user
// opens a project, starts a new one or a Quick Solve, and at once presses F5. The start waits for
// the old solve to stop and then runs; an opened project's results stay on screen until it does.
// And a reason the engine gives for a spot it cannot measure follows the language shown.
Item {
    id: stage

    width: 1400
    height: 900

    Component {
        id: shellComponent

        AppShell {
            width: stage.width
            height: stage.height
        }
    }

    ShortcutKeys {
        id: shortcutKeys

        test: testCase
    }

    TestCase {
        id: testCase

        name: "SolveAcrossFlows"
        when: windowShown

        property var real: null
        property var shell: null
        property var languages: null

        function init() {
            testHarness.clearSettings()
            real = testHarness.createRealController()
            testHarness.inject("appController", real)
            shell = createTemporaryObject(shellComponent, stage, { controller: real })
        }

        function cleanup() {
            if (testCase.languages) {
                testCase.languages.setLanguage("en")
                testHarness.inject("languageManager", null)
                testCase.languages.destroy()
                testCase.languages = null
            }
            shell.destroy()
            testHarness.inject("appController", null)
            // Cancels a solve still running and waits for it.
            real.destroy()
            wait(0)
        }

        // A river spot that solves in a moment.
        function riverSpot(board) {
            const spot = { boardText: board, startingStreet: "river", oopRangeText: "KK,65s", ipRangeText: "QQ",
                           startingPot: 100, effectiveStack: 1000, maxIterations: 50, targetExploitability: 0,
                           threadCount: 1 }
            for (const key of SolveMap.sizingKeys)
                spot[key] = key.indexOf("Raise") >= 0 ? "60" : "100"
            return spot
        }

        // A turn spot on four threads that iterates until it is stopped.
        function longTurnSpot() {
            const spot = riverSpot("Ks9h4c7d")
            Object.assign(spot, { startingStreet: "turn", startingPot: 20, effectiveStack: 100,
                                  oopRangeText: "22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,ATo+,KJo+",
                                  ipRangeText: "22+,A2s+,K5s+,Q8s+,J8s+,T8s+,A8o+,KTo+",
                                  maxIterations: 100000, threadCount: 4 })
            return spot
        }

        function solveWithF5(spot) {
            shell.resetToNewProject()
            shell.applyProjectState(spot)
            tryVerify(() => shell.canSolve, 20000, "the estimate answers and fits")
            shortcutKeys.click(Qt.Key_F5)
            compare(shell.navIndex, 2)
        }

        // A project file holding the results of a river solve.
        function savedRiverProject() {
            solveWithF5(riverSpot("Ks9h4c7d3s"))
            tryVerify(() => !real.running && real.statusText === "Done", 30000, real.statusText)
            const url = testHarness.makeTempFolder() + "/river.varnholtproj"
            verify(real.saveProject(url, shell.exportProjectState()))
            return url
        }

        function test_startAtOnceWhileTheSolveStops_data() {
            return [
                { tag: "a project opened", does: "open" },
                { tag: "a new project", does: "new" },
                { tag: "a Quick Solve", does: "quick" },
            ]
        }

        function test_startAtOnceWhileTheSolveStops(data) {
            const file = data.does === "open" ? savedRiverProject() : ""
            solveWithF5(longTurnSpot())
            tryVerify(() => real.statusText.indexOf("Iter ") === 0, 30000, "the long solve iterates")

            if (data.does === "open") {
                verify(findChild(shell, "homePage").openProjectFrom(file))
                compare(shell.navIndex, 3)
                verify(real.treeNodeCount() > 0)
            } else {
                // What the page's New and Quick Solve do once the user may go on.
                if (data.does === "new")
                    shell.resetToNewProject()
                else
                    shell.resetToDefaults()
                shell.applyProjectState(riverSpot("Ks9h4c7d2s"))
            }
            verify(!real.running)
            verify(shell.canSolve)
            // Each status and each change of the results, in order: the keys are delivered with a
            // turn of the event loop, in which the old solve may stop and the new one run.
            const seen = []
            const noteStatus = function () { seen.push(real.statusText) }
            const noteResults = function () { seen.push(real.resultIterations > 0 ? "results" : "no results") }
            real.statusTextChanged.connect(noteStatus)
            real.resultsChanged.connect(noteResults)
            shortcutKeys.click(Qt.Key_F5)
            compare(shell.navIndex, 2)
            tryVerify(() => !real.running && seen.indexOf("Done") >= 0, 60000, "the new solve ends: " + seen.join(", "))
            real.statusTextChanged.disconnect(noteStatus)
            real.resultsChanged.disconnect(noteResults)
            verify(seen.indexOf("Already running") < 0, seen.join(", "))
            // The start waits for the old solve, which has not stopped when the key arrives; what is
            // shown goes only when the new solve starts, and its results come with "Done".
            compare(seen.slice(0, 4), ["Starting...", "Stopping the previous solve…", "Starting...", "no results"])
            compare(seen.slice(seen.length - 2), ["Done", "results"])
            compare(real.statusText, "Done")
            compare(real.solvedConfig.board, data.does === "open" ? "Ks9h4c7d3s" : "Ks9h4c7d2s")
            compare(real.openedProjectName, "", "the results are the new solve's")
            const card = findChild(findChild(shell, "solvePage"), "configurationCard")
            verify(findChild(card, "viewResultsButton").enabled)
        }

        // A spot whose IP range has no hand beside the board: the gate names the player before the
        // engine is asked to measure it, in the language shown, also after a switch while the
        // application runs.
        function test_blockedRangeReasonFollowsTheLanguage() {
            testCase.languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", testCase.languages)
            shell.resetToNewProject()
            const spot = riverSpot("KsKhKd")
            Object.assign(spot, { startingStreet: "flop", oopRangeText: "AA", ipRangeText: "KK" })
            shell.applyProjectState(spot)
            compare(shell.solveRefusalReason, "IP range: the board blocks every hand")
            const line = findChild(findChild(shell, "projectPage"), "solveRefusalLine")
            testCase.languages.setLanguage("de")
            compare(shell.solveRefusalReason, "IP-Range: Das Board blockiert jede Hand")
            compare(line.text, shell.solveRefusalReason)
            testCase.languages.setLanguage("ru")
            compare(shell.solveRefusalReason, "Диапазон IP: борд блокирует все руки")
            compare(line.text, shell.solveRefusalReason)
        }
    }
}
