import QtQuick
import QtTest
import Varnholt
import "../support"

// Developer tool, not part of the suite: the set-up page and its top bar at 1100 × 800 when a
// tournament's stacks and pot, each within its field, add up past the engine's chip range (and
// when the other players' stacks do), in English and German, both palettes; prints each reason.
//   mkdir -p /tmp/chiprangeshots && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/ChipRangeShots.qml
// writes /tmp/chiprangeshots/<language>-<palette>-<case>.png.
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
        name: "ChipRangeShots"
        when: windowShown

        function test_shots() {
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            fake.answerEstimate(1073741824)
            const tournament = { utilityModel: "icm", startingPot: 100000, oopStack: 21474836, ipStack: 21474836,
                                 icmPayoutsText: "100,50", icmOtherStacksText: "300" }
            const others = Object.assign({}, tournament, { startingPot: 100, oopStack: 500, ipStack: 500,
                                                           icmOtherStacksText: "21474836,21474836" })
            for (const language of ["en", "de"]) {
                languages.setLanguage(language)
                for (const dark of [true, false]) {
                    shell.theme.dark = dark
                    for (const [name, edit] of [["stacks", tournament], ["others", others]]) {
                        shell.resetToDefaults()
                        shell.applyProjectState(edit)
                        shell.syncPagesFromRoot()
                        shell.navIndex = 1
                        wait(400)
                        console.log(language, name, "|", shell.solveRefusalReason)
                        grabImage(shell).save("/tmp/chiprangeshots/" + language + "-" + (dark ? "dark" : "light") + "-"
                                              + name + ".png")
                    }
                }
            }
            languages.setLanguage("en")
        }
    }
}
