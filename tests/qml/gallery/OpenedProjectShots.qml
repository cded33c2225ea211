import QtQuick
import QtTest
import Varnholt
import "../support"

// Developer tool, not part of the suite: a small river spot solved with the real controller, saved
// with the root and one node studied, opened in a second controller, and the results page
// photographed at the root (the header names the file) and at a node the file does not hold, in
// both palettes; then the shell's refusal of a project's bad numbers.
//   mkdir -p /tmp/openedprojectshots && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/OpenedProjectShots.qml
// writes /tmp/openedprojectshots/<palette>-<shot>.png.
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
            boardText: "Ks9h4c7d2s"
        }
    }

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

    function riverSpot() {
        const m = { variant: "holdem", board: "Ks9h4c7d2s", starting_street: "river", starting_pot: 100,
                    effective_stack: 1000, oop_range: "KK,QQ,65s,A5s,T8s", ip_range: "QQ,JJ,AQs,99", max_iterations: 200,
                    target_exploitability: 0, thread_count: 1 }
        for (const seat of ["oop", "ip"])
            for (const street of ["flop", "turn", "river"]) {
                m[seat + "_" + street + "_bet_sizes"] = "50, 100"
                m[seat + "_" + street + "_raise_sizes"] = "60"
            }
        return m
    }

    TestCase {
        name: "OpenedProjectShots"
        when: windowShown

        function test_shots() {
            const solver = testHarness.createRealController()
            solver.startSolveWithConfig(stage.riverSpot())
            tryVerify(() => !solver.running, 60000)
            compare(solver.statusText, "Done")
            solver.nodeHandStrategy(0)
            const url = "file://" + testHarness.settingsDirectory + "/river%20study.varnholtproj"
            verify(solver.saveProject(url, {}))
            const opened = testHarness.createRealController()
            verify(opened.loadProject(url).ok)
            const page = createTemporaryObject(pageComponent, stage, { controller: opened })
            for (const dark of [true, false]) {
                appTheme.dark = dark
                const palette = dark ? "dark" : "light"
                page.resetTreeToRoot()
                wait(400)
                grabImage(page).save("/tmp/openedprojectshots/" + palette + "-opened-root.png")
                page.selectActionAtLevel(0, 1)
                wait(400)
                grabImage(page).save("/tmp/openedprojectshots/" + palette + "-not-stored.png")
                page.openDistributions()
                wait(400)
                grabImage(page).save("/tmp/openedprojectshots/" + palette + "-distributions.png")
                findChild(page, "distDialog").close()
                wait(200)
            }
            page.destroy()

            const fake = createTemporaryObject(fakeComponent, stage)
            testHarness.inject("appController", fake)
            const shell = createTemporaryObject(shellComponent, stage, { controller: fake })
            for (const dark of [true, false]) {
                shell.theme.dark = dark
                const record = shell.exportProjectState()
                Object.assign(record, { startingPot: 1e308, rakeCap: -1, threadCount: "NaN", boardText: "Jh7c2d" })
                findChild(shell, "homePage").projectLoaded(record, false)
                wait(600)
                grabImage(shell).save("/tmp/openedprojectshots/" + (dark ? "dark" : "light") + "-refused-values.png")
                findChild(shell, "refusedValuesDialog").close()
                shell.resetToDefaults()
                shell.navIndex = 1
                wait(600)
                fake.answerEstimate(0, "Pot and stacks exceed the chip range")
                wait(300)
                grabImage(shell).save("/tmp/openedprojectshots/" + (dark ? "dark" : "light") + "-estimate-problem.png")
            }
            testHarness.inject("appController", null)
        }
    }
}
