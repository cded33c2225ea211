import QtQuick
import QtTest
import Varnholt
import "../support/pagedriver.js" as Driver

// Developer tool, not part of the suite: the node-lock panel's mixed frequencies in the shell with
// the real controller, as typed key by key in each language with a decimal comma:
// - "mixed-comma": at the root of the Quick Solve river spot (Ad Jd 8s 5s Kh), Mixed, "0,8" typed
//   in the first field, Tab, and cell 99 clicked;
// - "mixed-refused": then "0,8,1" typed in the first field and cell 99 clicked: the field shows
//   the value in use again, framed in red, with the note under the fields;
// in English, Russian, German and French, dark and light, at 1100 × 800 and 1600 × 1000.
//   mkdir -p /tmp/lockfields && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/LockFieldsShots.qml
// writes /tmp/lockfields/<shot>-<language>-<palette>-<width>.png and prints what the fields and
// the lock of 99 held ("READ" lines).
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
        name: "LockFieldsShots"
        when: windowShown

        property var controller: null
        property var languages: null
        property var shell: null
        property string suffix: ""

        function initTestCase() {
            controller = testHarness.createRealController()
            testHarness.inject("appController", controller)
            languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
        }

        function cleanupTestCase() {
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
            testHarness.inject("appController", null)
        }

        function results() {
            return findChild(shell, "resultsPage")
        }

        // Scrolls the item's flickable until the item stands inside the window.
        function reveal(item) {
            Driver.settled(this, item)
            let flick = item.parent
            while (flick && (flick.contentY === undefined || flick.flickableDirection === undefined))
                flick = flick.parent
            if (flick && flick.contentY !== undefined) {
                const p = item.mapToItem(flick.contentItem, 0, 0)
                if (p.y < flick.contentY || p.y + item.height > flick.contentY + flick.height)
                    flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, p.y + item.height - flick.height + 40))
                Driver.settled(this, item)
            }
            return item
        }

        function click(name) {
            const item = findChild(results(), name)
            verify(item, name)
            mouseClick(reveal(item))
        }

        function clickCell(hand) {
            const matrix = reveal(findChild(results(), "strategyHandMatrix"))
            const step = matrix.effectiveCellSize + matrix.cellSpacing
            for (let r = 0; r < matrix.rankCount; ++r) {
                for (let c = 0; c < matrix.rankCount; ++c) {
                    if (matrix.handAt(r, c) === hand) {
                        mouseClick(matrix, (matrix.width - matrix.effectiveMatrixSize) / 2 + c * step + matrix.effectiveCellSize / 2,
                                   r * step + matrix.effectiveCellSize / 2)
                        return
                    }
                }
            }
            fail("no cell " + hand)
        }

        function typeFirst(text) {
            click("nodeLockFreq0")
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of text)
                keyClick(c)
        }

        function read(what) {
            const page = results()
            const lock = controller.nodeLocks(0).filter(function (l) { return l.hand === "99" })[0]
            console.log("READ " + suffix + " " + what + ": fields "
                        + JSON.stringify([findChild(page, "nodeLockFreq0").text, findChild(page, "nodeLockFreq1").text])
                        + " lock of 99 " + JSON.stringify(lock ? lock.actionProbs : null)
                        + " note \"" + findChild(page, "nodeLockFreqNote").text + "\"")
        }

        function shoot(name) {
            reveal(findChild(results(), "nodeLockPanel"))
            waitForRendering(shell, 5000)
            wait(300)
            grabImage(stage).save("/tmp/lockfields/" + name + "-" + suffix + ".png")
        }

        function test_mixedFields() {
            for (const language of ["en", "ru", "de", "fr"]) {
                for (const dark of [true, false]) {
                    for (const width of [1100, 1600]) {
                        stage.width = width
                        stage.height = width === 1600 ? 1000 : 800
                        languages.setLanguage(language)
                        shell = createTemporaryObject(shellComponent, stage, { controller: controller })
                        shell.theme.dark = dark
                        suffix = language + "-" + (dark ? "dark" : "light") + "-" + width

                        shell.resetToDefaults()
                        shell.applyProjectState({ boardText: "AdJd8s5sKh", startingStreet: "river" })
                        controller.startSolveWithConfig(shell._solveMemCfg())
                        tryVerify(function () { return !controller.running }, 600000)
                        compare(controller.statusText, "Done")
                        shell.navIndex = 3
                        click("nodeLockModeButton")
                        click("nodeLockMixed")
                        typeFirst("0,8")
                        keyClick(Qt.Key_Tab)
                        clickCell("99")
                        read("0,8")
                        shoot("mixed-comma")
                        typeFirst("0,8,1")
                        clickCell("99")
                        read("0,8,1")
                        shoot("mixed-refused")
                        shell.destroy()
                        wait(50)
                    }
                }
            }
        }
    }
}
