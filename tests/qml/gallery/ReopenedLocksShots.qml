import QtQuick
import QtTest
import Varnholt
import "../support/pagedriver.js" as Driver

// Developer tool, not part of the suite: the strategy matrix in node-lock mode on a project
// reopened after a restart, in the shell with the real controller. The Quick Solve river spot
// (Ad Jd 8s 5s Kh) solved, AKo locked to its last action, QQ 0.8 / 0.2 and TT 0.3 / 0.7 mixed at
// the root, saved; a new shell on a new controller opens the file and enters node-lock mode:
//   mkdir -p /tmp/reopenedlocks && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/ReopenedLocksShots.qml
// writes /tmp/reopenedlocks/{standard,nodelock,practice-settings,distributions}-<palette>.png (the
// practice settings, whose best cards an opened project cannot deal; the distributions dialog, which
// needs the solve itself) and prints what the matrix draws for the three hands ("READ" lines).
// VARNHOLT_SHOT_LANGUAGE (e.g. "ru") and VARNHOLT_SHOT_SIZE (e.g. "1100x800") set the language and
// the window; the names then carry both.
Item {
    id: stage

    readonly property var shotSize: (testHarness.environment("VARNHOLT_SHOT_SIZE") || "1600x1000").split("x").map(Number)

    width: shotSize[0]
    height: shotSize[1]

    Component {
        id: shellComponent

        AppShell {
            width: stage.width
            height: stage.height
        }
    }

    TestCase {
        name: "ReopenedLocksShots"
        when: windowShown

        property var controller: null
        property var shell: null
        property string file: ""

        function results() {
            return findChild(shell, "resultsPage")
        }

        function reveal(item) {
            Driver.settled(this, item)
            let flick = item.parent
            while (flick && (flick.contentY === undefined || flick.flickableDirection === undefined))
                flick = flick.parent
            if (flick && flick.contentY !== undefined) {
                const p = item.mapToItem(flick.contentItem, 0, 0)
                flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, p.y - 80))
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

        function mixed(first, hand) {
            click("nodeLockFreq0")
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of first)
                keyClick(c)
            keyClick(Qt.Key_Return)
            clickCell(hand)
        }

        function newShell() {
            controller = testHarness.createRealController()
            testHarness.inject("appController", controller)
            shell = createTemporaryObject(shellComponent, stage, { controller: controller })
        }

        function read(what) {
            const probs = findChild(results(), "strategyHandMatrix").actionProbs
            console.log("READ " + what + " " + JSON.stringify({ AKo: probs.AKo, QQ: probs.QQ, TT: probs.TT }))
        }

        readonly property string language: testHarness.environment("VARNHOLT_SHOT_LANGUAGE") || ""

        function save(name) {
            waitForRendering(shell, 5000)
            wait(300)
            const suffix = language ? "-" + language + "-" + stage.width : ""
            grabImage(stage).save("/tmp/reopenedlocks/" + name + suffix + ".png")
        }

        function shoot(name) {
            reveal(findChild(results(), "strategyHandMatrix"))
            save(name)
        }

        function test_reopenedMatrix() {
            if (language) {
                const languages = testHarness.createLanguageManager()
                testHarness.inject("languageManager", languages)
                languages.setLanguage(language)
            }
            newShell()
            shell.resetToDefaults()
            shell.applyProjectState({ boardText: "AdJd8s5sKh", startingStreet: "river" })
            controller.startSolveWithConfig(shell._solveMemCfg())
            tryVerify(function () { return !controller.running }, 600000)
            compare(controller.statusText, "Done")
            shell.navIndex = 3
            click("nodeLockModeButton")
            const last = results().nodeLockActionList.length - 1
            click("nodeLockAction" + last)
            clickCell("AKo")
            click("nodeLockMixed")
            mixed("0.8", "QQ")
            mixed("0.3", "TT")
            file = String(testHarness.makeTempFolder()) + "/reopened.varnholtproj"
            verify(findChild(shell, "homePage").saveProjectTo(file))
            shell.destroy()
            testHarness.inject("appController", null)
            controller.destroy()
            wait(50)

            for (const dark of [true, false]) {
                newShell()
                shell.theme.dark = dark
                verify(findChild(shell, "homePage").openProjectFrom(file))
                tryCompare(shell, "navIndex", 3)
                const palette = dark ? "dark" : "light"
                read("standard-" + palette)
                shoot("standard-" + palette)
                click("nodeLockModeButton")
                read("nodelock-" + palette)
                shoot("nodelock-" + palette)
                // The practice settings: Random, the best cards off with their note.
                click("viewModeButton")
                tryCompare(results(), "playMode", true)
                mouseClick(findChild(results(), "playAsOopButton"))
                mouseClick(findChild(results(), "handLogSettingsButton"))
                tryCompare(findChild(results(), "playSettingsDialog"), "opened", true)
                save("practice-settings-" + palette)
                keyClick(Qt.Key_Escape)
                click("viewModeButton")
                tryCompare(results(), "playMode", false)
                results().openDistributions()
                save("distributions-" + palette)
                keyClick(Qt.Key_Escape)
                shell.destroy()
                testHarness.inject("appController", null)
                controller.destroy()
                wait(50)
            }
        }
    }
}
