import QtQuick
import QtTest
import Varnholt
import "../support"

// Developer tool, not part of the suite: the shell with the controller double, photographed where
// solving meets other flows, in both palettes: the Solve page while a start waits for the previous
// solve to stop, and after a re-solve of the results' spot while the set-up shows another river;
// then, after switching the language at run time to German and to Russian, the gate's reason for
// a spot the engine cannot measure (on the set-up page and in the top bar after F5), the waiting
// start and the re-solve again.
//   mkdir -p /tmp/solvestateshots && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/SolveStateShots.qml
// writes /tmp/solvestateshots/<shot>.png.
Item {
    id: stage

    width: 1600
    height: 1000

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
        name: "SolveStateShots"
        when: windowShown

        property var fake
        property var shell

        function shoot(name) {
            wait(500)
            grabImage(shell).save("/tmp/solvestateshots/" + name + ".png")
        }

        function riverSetUp(river) {
            shell.resetToDefaults()
            shell.applyProjectState({ boardText: "KhKd9h8h" + river, startingStreet: "river", startingPot: 30 })
            fake.answerEstimate(1073741824)
        }

        function waitingStart() {
            riverSetUp("6c")
            fake.loadCannedResults(200)
            shell.navIndex = 2
            fake.running = true
            fake.statusText = "Stopping the previous solve…"
        }

        function test_shots() {
            fake = createTemporaryObject(fakeComponent, stage)
            testHarness.inject("appController", fake)
            shell = createTemporaryObject(shellComponent, stage, { controller: fake })

            for (const dark of [true, false]) {
                const palette = dark ? "dark" : "light"
                shell.theme.dark = dark
                waitingStart()
                shoot(palette + "-stopping-previous-solve")
                fake.finishCancelled()

                riverSetUp("6c")
                fake.startSolveWithConfig(shell._solveMemCfg())
                fake.playSolve(200)
                shell.boardText = "KhKd9h8h7c"
                findChild(shell, "resultsPage").reSolveWithNodeLocks()
                fake.emitProgress(0.2, "Iter 40 | exploitability\u22481.2000")
                shoot(palette + "-re-solve-running")
                fake.playSolve(200)
                shoot(palette + "-re-solve-done")
            }

            shell.theme.dark = true
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            for (const code of ["de", "ru"]) {
                languages.setLanguage(code)
                shell.resetToDefaults()
                shell.navIndex = 1
                fake.answerEstimate(0, { text: "Failed to parse integer from '%1'", args: ["a"] })
                keyClick(Qt.Key_F5)
                shoot(code + "-estimate-reason")
                fake.answerEstimate(0, { text: "Player range empty after filtering board cards", args: [] })
                shoot(code + "-estimate-reason-no-hand")
                waitingStart()
                shoot(code + "-stopping-previous-solve")
                fake.finishCancelled()
                riverSetUp("6c")
                fake.startSolveWithConfig(shell._solveMemCfg())
                fake.playSolve(200)
                shell.boardText = "KhKd9h8h7c"
                findChild(shell, "resultsPage").reSolveWithNodeLocks()
                fake.playSolve(200)
                shoot(code + "-re-solve-done")
            }
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
            testHarness.inject("appController", null)
        }
    }
}
