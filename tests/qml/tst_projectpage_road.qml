import QtQuick
import QtTest
import Varnholt
import "support"
import "support/pagedriver.js" as Drive

// One road through the set-up page on the real controller and engine: Quick Solve, a river card
// and a turn card from the card popup, painted cells, a typed size, F5, and the solve finishes
// with exactly what the page showed.
Item {
    id: stage

    width: 1540
    height: 1000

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

        name: "ProjectPageRoad"
        when: windowShown

        function cleanup() {
            testHarness.inject("appController", null)
        }

        function pickCard(page, slot, card) {
            mouseClick(Drive.settled(testCase, findChild(findChild(page, "boardDisplay"), "slot" + slot)))
            const dialog = findChild(page, "cardPickerDialog")
            tryCompare(dialog, "opened", true)
            mouseClick(Drive.settled(testCase, findChild(dialog.contentItem, "card_" + card)))
            tryCompare(dialog, "visible", false)
        }

        function paint(page, player, hand) {
            const p = Drive.cell(testCase, page, player, hand)
            mouseClick(p.matrix, p.x, p.y)
        }

        function test_quickSolveToDone() {
            const real = testHarness.createRealController()
            testHarness.inject("appController", real)
            const shell = createTemporaryObject(shellComponent, stage, { controller: real })
            shell.resetToDefaults()
            shell.navIndex = 1
            const page = findChild(shell, "projectPage")
            verify(page.visible)
            compare(page.boardText, "AdJd8s")

            pickCard(page, 3, "Kc")
            pickCard(page, 4, "2h")
            compare(page.boardText, "AdJd8sKc2h")
            compare(shell.startingStreet, "river")

            // At once after the popup, one panel after the other, as quickly as a user paints.
            paint(page, "oop", "A7s")                   // on, at the click weight
            paint(page, "ip", "AA")                     // off: "AA:0.25" goes
            verify(page.oopRangeText.endsWith(", A7s"), page.oopRangeText)
            verify(page.ipRangeText.indexOf("AA:0.25") < 0, page.ipRangeText)
            compare(shell.oopRangeText, page.oopRangeText)
            compare(shell.ipRangeText, page.ipRangeText)

            const river = findChild(page, "oopRiverBetSizesTextField")
            Drive.reveal(testCase, river)
            mouseClick(river)
            river.selectAll()
            keyClick(Qt.Key_Delete)
            keyClick("3")
            keyClick("3")
            keyClick(Qt.Key_Return)
            compare(shell.oopRiverBetSizesText, "33")

            tryVerify(function () { return shell.canSolve }, 15000, "the estimate answers and fits")
            compare(findChild(page, "continueButton").enabled, true)
            shortcutKeys.click(Qt.Key_F5)
            compare(shell.navIndex, 2)
            tryVerify(function () { return real.statusText === "Done" && !real.running }, 60000)
            verify(real.resultIterations > 0)

            const url = "file://" + testHarness.settingsDirectory + "/road.varnholtproj"
            verify(real.saveProject(url, shell.exportProjectState()))
            const file = JSON.parse(real.readTextFile(url).text)
            const cfg = file.lastUiCfg
            compare(cfg.board, "AdJd8sKc2h")
            compare(cfg.oop_range, page.oopRangeText)
            compare(cfg.ip_range, page.ipRangeText)
            compare(cfg.oop_river_bet_sizes, "33")
        }
    }
}
