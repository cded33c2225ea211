import QtQuick
import QtTest
import Varnholt
import "../support"

// Developer tool, not part of the suite: a tournament spot in German and French, the window
// resized from 1100 to 1600 px while the results page shows, then the set-up page; photographs it
// in both palettes and prints the board card's height against its cards' bottom.
//   mkdir -p /tmp/hiddenresize && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/HiddenResizeShots.qml
// writes /tmp/hiddenresize/<language>-<palette>.png.
Item {
    id: stage

    width: 1600
    height: 1000

    FakeController {
        id: fake
    }

    AppShell {
        id: shell

        width: 1100
        height: 1000
        controller: fake
    }

    TestCase {
        name: "HiddenResizeShots"
        when: windowShown

        function test_shots() {
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            for (const language of ["de", "fr"]) {
                languages.setLanguage(language)
                for (const dark of [true, false]) {
                    shell.width = 1100
                    shell.resetToDefaults()
                    shell.utilityModel = "icm"
                    findChild(shell, "topBar").theme.dark = dark
                    fake.lastUiCfg = { variant: "holdem", board: shell.boardText, utility_model: "icm" }
                    fake.loadCannedResults(200)
                    shell.navIndex = 1
                    wait(300)
                    shell.navIndex = 3
                    wait(300)
                    shell.width = 1600
                    wait(300)
                    shell.navIndex = 1
                    wait(500)
                    const card = findChild(shell, "boardCard")
                    const board = findChild(card, "boardDisplay")
                    console.log(language, dark ? "dark" : "light", "| card", card.height, "| cards' bottom",
                                board.mapToItem(card, 0, Math.max(board.height, board.implicitHeight)).y)
                    grabImage(shell).save("/tmp/hiddenresize/" + language + "-" + (dark ? "dark" : "light") + ".png")
                }
            }
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
        }
    }
}
