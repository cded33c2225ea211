import QtQuick
import QtTest
import Varnholt

// Developer tool, not part of the suite: how a finished solve ended, on the Solve page and in the
// top bar, with the real controller in the shell. The river spot Ad Jd 8s 4c Kh solved with a
// 0.5 % target, then the set-up's target lowered to 0.1 % without solving again; a re-solve of
// the results with node locks; a solve that runs out of iterations above its target; that result
// saved and opened again, with the set-up's target raised afterwards. Prints the status line, the
// badge and the top bar's chip of each state and photographs the Solve page (and Home) in both
// palettes, in English and Russian.
//   mkdir -p /tmp/solveendshots && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/SolveEndShots.qml
// writes /tmp/solveendshots/<language>-<palette>-<state>.png.
Item {
    id: stage

    width: 1600
    height: 1000

    Component {
        id: shellComponent

        AppShell {
            width: stage.width
            height: stage.height
        }
    }

    TestCase {
        name: "SolveEndShots"
        when: windowShown

        property var controller
        property var shell

        function shoot(name) {
            wait(500)
            const solvePage = findChild(shell, "solvePage")
            const chip = findChild(shell, "statusChip")
            console.log(name, "|", solvePage.statusLine, "|", solvePage.badgeText, "|", chip.label)
            grabImage(shell).save("/tmp/solveendshots/" + name + ".png")
        }

        function solveWithF5() {
            tryVerify(function () { return shell.canSolve }, 20000)
            shell.startSolve()   // what F5 does
            tryVerify(function () { return controller.running })
            tryVerify(function () { return !controller.running }, 120000)
            compare(controller.statusText, "Done")
        }

        function riverSpot(target, iterations) {
            shell.resetToDefaults()
            shell.applyProjectState({ boardText: "AdJd8s4cKh", startingStreet: "river", targetExploitability: target,
                                      maxIterations: iterations })
        }

        function states(tag) {
            riverSpot(0.5, 400)
            solveWithF5()
            shell.navIndex = 2
            shoot(tag + "-done")
            shell.navIndex = 1
            wait(200)
            mouseClick(findChild(shell, "quickTarget0.1"))
            shell.navIndex = 2
            shoot(tag + "-target-lowered")
            shell.navIndex = 0
            shoot(tag + "-target-lowered-home")

            findChild(shell, "resultsPage").reSolveWithNodeLocks()
            tryVerify(function () { return !controller.running }, 120000)
            shoot(tag + "-re-solved")

            riverSpot(0.001, 8)
            solveWithF5()
            shell.navIndex = 2
            shoot(tag + "-out-of-iterations")

            const url = "file://" + testHarness.settingsDirectory + "/river-short.varnholtproj"
            verify(controller.saveProject(url, shell.exportProjectState()))
            findChild(shell, "homePage").openProjectFrom(url)
            shell.navIndex = 1
            wait(200)
            mouseClick(findChild(shell, "quickTarget1"))
            shell.navIndex = 2
            shoot(tag + "-opened-out-of-iterations")
        }

        function test_shots() {
            controller = testHarness.createRealController()
            testHarness.inject("appController", controller)
            shell = createTemporaryObject(shellComponent, stage, { controller: controller })
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            for (const language of ["en", "ru"]) {
                languages.setLanguage(language)
                for (const dark of [true, false]) {
                    shell.theme.dark = dark
                    states(language + "-" + (dark ? "dark" : "light"))
                }
            }
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
            testHarness.inject("appController", null)
        }
    }
}
