import QtQuick
import QtTest
import Varnholt
import "../support"

// Developer tool, not part of the suite: the window's top bar at 1100 px after a solve cut by its
// own iteration limit, its chip naming the figures ("120.11 of target 0.0010", "3.00 of target
// 0.00018"), on the Setup, Results and Settings pages, in French, Russian and German, in both
// palettes; prints each chip's label and size.
//   mkdir -p /tmp/topbarshots && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/TopBarStatusShots.qml
// writes /tmp/topbarshots/<language>-<palette>-<figures>-page<n>.png.
Item {
    id: stage

    width: 1100
    height: 800

    FakeController {
        id: fake
    }

    AppShell {
        id: shell

        anchors.fill: parent
        controller: fake
    }

    TestCase {
        name: "TopBarStatusShots"
        when: windowShown

        function test_shots() {
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            const bar = findChild(shell, "topBar")
            shell.resetToDefaults()
            fake.loadCannedResults(400)
            for (const language of ["fr", "ru", "de"]) {
                languages.setLanguage(language)
                for (const dark of [true, false]) {
                    bar.theme.dark = dark
                    for (const figures of [[120.11, 0.001], [3, 0.00018]]) {
                        fake.lastUiCfg = { starting_pot: 18, target_exploitability: figures[1], max_iterations: 400 }
                        fake.running = true
                        fake.finishSolve(400)
                        fake.resultExploitability = figures[0]
                        for (const page of [1, 3, 4]) {
                            shell.navIndex = page
                            wait(300)
                            const chip = findChild(bar, "statusChip")
                            console.log(language, page, "|", chip.label, "|", chip.width, "x", chip.height)
                            grabImage(bar).save("/tmp/topbarshots/" + language + "-" + (dark ? "dark" : "light") + "-"
                                                + figures[0] + "-page" + page + ".png")
                        }
                    }
                }
            }
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
        }
    }
}
