import QtQuick
import QtTest
import Varnholt
import "../support"

// Developer tool, not part of the suite: texts the interface puts together in code, in both
// palettes at 1100 × 800: the river's deal of a solved turn spot (its one action in the action
// frequencies and the matrix legend) in Russian and German, and the shell's refusal of a project's
// bad numbers in French.
//   mkdir -p /tmp/languageshots && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/LanguageShots.qml
// writes /tmp/languageshots/<shot>-<language>-<palette>.png.
Item {
    id: stage

    width: 1100
    height: 800

    Theme {
        id: appTheme
    }

    Rectangle {
        anchors.fill: parent
        color: appTheme.bg0
    }

    Component {
        id: pageComponent

        ResultsPage {
            width: stage.width
            height: stage.height
            theme: appTheme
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

    function turnSpot() {
        const m = { variant: "holdem", board: "Ks9h4c7d", starting_street: "turn", starting_pot: 18,
                    effective_stack: 91, oop_range: "KK,QQ,65s,A5s,T8s", ip_range: "QQ,JJ,AQs,99", max_iterations: 60,
                    target_exploitability: 0, thread_count: 2, rake_percent: 0, rake_cap: 0, utility_model: "cash" }
        for (const seat of ["oop", "ip"])
            for (const street of ["flop", "turn", "river"]) {
                m[seat + "_" + street + "_bet_sizes"] = "75"
                m[seat + "_" + street + "_raise_sizes"] = "60"
            }
        return m
    }

    TestCase {
        name: "LanguageShots"
        when: windowShown

        function save(item, shot, language, dark) {
            wait(400)
            grabImage(item).save("/tmp/languageshots/" + shot + "-" + language + "-" + (dark ? "dark" : "light") + ".png")
        }

        function test_shots() {
            const languages = testHarness.createLanguageManager()
            const solver = testHarness.createRealController()
            solver.startSolveWithConfig(stage.turnSpot())
            tryVerify(() => !solver.running, 120000)
            compare(solver.statusText, "Done")
            const page = createTemporaryObject(pageComponent, stage, { controller: solver })
            page.selectActionAtLevel(0, 0)        // OOP checks
            page.selectActionAtLevel(1, 0)        // IP checks: the river's deal
            compare(page.currentMeta.nodeType, "chance")
            const scroll = findChild(page, "resultsScroll")
            const legend = findChild(page, "strategyLegend")
            for (const language of ["ru", "de"]) {
                languages.setLanguage(language)
                for (const dark of [true, false]) {
                    appTheme.dark = dark
                    scroll.contentY = 0
                    wait(600)
                    save(page, "river-deal", language, dark)
                    // The matrix legend, under the matrix.
                    scroll.contentY = Math.max(0, legend.mapToItem(scroll.contentItem, 0, 0).y - scroll.height + 120)
                    save(page, "river-deal-legend", language, dark)
                }
            }
            page.destroy()

            const fake = createTemporaryObject(fakeComponent, stage)
            testHarness.inject("appController", fake)
            const shell = createTemporaryObject(shellComponent, stage, { controller: fake })
            languages.setLanguage("fr")
            for (const dark of [true, false]) {
                shell.theme.dark = dark
                const record = shell.exportProjectState()
                Object.assign(record, { startingPot: 1e308, maxIterations: 0, boardText: "Jh7c2d" })
                findChild(shell, "homePage").projectLoaded(record, false)
                save(shell, "refused-values", "fr", dark)
                findChild(shell, "refusedValuesDialog").close()
            }
            languages.setLanguage("en")
        }
    }
}
