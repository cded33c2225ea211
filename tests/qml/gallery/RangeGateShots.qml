import QtQuick
import QtTest
import Varnholt
import "../support"

// Developer tool, not part of the suite: the set-up page and its top bar when a number the shared
// table refuses reached the state (a target of 150 % of the pot from a settings profile, an iteration limit of 0),
// in English, German and Russian, in both palettes; prints each refusal line.
//   mkdir -p /tmp/rangegateshots && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/RangeGateShots.qml
// writes /tmp/rangegateshots/<language>-<palette>-<case>.png.
Item {
    id: stage

    width: 1280
    height: 900

    FakeController {
        id: fake
    }

    AppShell {
        id: shell

        anchors.fill: parent
        controller: fake
    }

    TestCase {
        name: "RangeGateShots"
        when: windowShown

        function test_shots() {
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            fake.answerEstimate(1073741824)
            for (const language of ["en", "de", "ru"]) {
                languages.setLanguage(language)
                for (const dark of [true, false]) {
                    shell.theme.dark = dark
                    for (const [name, edit] of [["target", { targetExploitability: 150 }], ["limit0", { maxIterations: 0 }]]) {
                        shell.resetToDefaults()
                        shell.applyProjectState(edit)
                        shell.syncPagesFromRoot()
                        shell.navIndex = 1
                        wait(400)
                        console.log(language, name, "|", shell.solveRefusalReason)
                        grabImage(shell).save("/tmp/rangegateshots/" + language + "-" + (dark ? "dark" : "light") + "-"
                                              + name + ".png")
                    }
                }
            }
            languages.setLanguage("en")
        }
    }
}
