import QtQuick
import QtTest
import Varnholt
import "qrc:/Varnholt/components/random.js" as Random

// Developer tool, not part of the suite: the river spot Kc 9h 5d 3s 2c with four OOP bet sizes
// (33, 50, 75, 125) and IP raises of 50 and 100 with all-in, solved with the real controller in
// the shell. Photographs the results page's action frequencies at the root (six actions) in French
// and Russian at 1100 × 800 and 1600 × 1000, and the practice prompt of IP facing OOP's bet (five
// answers) in French at 1100 × 800, live and in a drill of the spot; both palettes.
//   mkdir -p /tmp/riversizes && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/RiverSizesShots.qml
// writes /tmp/riversizes/<language>-<palette>-<width>-<state>.png.
Item {
    id: stage

    width: 1600
    height: 1000

    Component {
        id: shellComponent

        AppShell {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "RiverSizesShots"
        when: windowShown

        property var shell
        property var page

        function shoot(tag) {
            wait(400)
            grabImage(stage).save("/tmp/riversizes/" + tag + ".png")
        }

        // Deals until IP faces OOP's bet with five answers.
        function facingTheBet() {
            for (let hand = 0; hand < 80; ++hand) {
                if (hand > 0)
                    page._resetToRootAndRestartHand()
                tryVerify(function () { return page.playAwaitingUserAction || page.playHandComplete }, 5000)
                if (page.playAwaitingUserAction && page._actionListAtPlayNode().length === 5)
                    return true
            }
            return false
        }

        function test_shots() {
            Random.setSource(Random.seeded(7))
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            const controller = testHarness.createRealController()
            testHarness.inject("appController", controller)
            shell = createTemporaryObject(shellComponent, stage, { controller: controller })
            shell.resetToDefaults()
            shell.boardText = "Kc9h5d3s2c"
            shell.oopRiverBetSizesText = "33, 50, 75, 125"
            shell.oopRiverAddAllIn = true
            shell.ipRiverRaiseSizesText = "50, 100"
            shell.ipRiverAddAllIn = true
            shell.targetExploitability = 3
            tryVerify(function () { return shell.canSolve }, 20000)
            shell.startSolve()
            tryVerify(function () { return controller.running }, 5000)
            tryVerify(function () { return !controller.running }, 120000)
            compare(controller.statusText, "Done")
            shell.navIndex = 3
            page = findChild(shell, "resultsPage")
            page.playStepDelayMs = 0
            for (const language of ["fr", "ru"]) {
                languages.setLanguage(language)
                for (const dark of [true, false]) {
                    page.theme.dark = dark
                    const palette = dark ? "dark" : "light"
                    for (const size of [[1100, 800], [1600, 1000]]) {
                        stage.width = size[0]
                        stage.height = size[1]
                        page.playMode = false
                        shoot(language + "-" + palette + "-" + size[0] + "-legend")
                    }
                    if (language !== "fr")
                        continue
                    stage.width = 1100
                    stage.height = 800
                    page.playMode = true
                    page.startPlaySession("IP")
                    verify(facingTheBet(), "IP faces the bet with five answers")
                    shoot(language + "-" + palette + "-1100-prompt")
                    page.startDrillSpot()
                    tryVerify(function () { return page.playDrillMode && page.playAwaitingUserAction }, 5000)
                    shoot(language + "-" + palette + "-1100-prompt-drill")
                    page.stopDrillSpot()
                    page.playMode = false
                }
            }
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
            testHarness.inject("appController", null)
        }
    }
}
