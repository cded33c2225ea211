import QtQuick
import QtTest
import Varnholt
import "../support"

// Developer tool, not part of the suite: texts that must follow a change of language or the state
// they describe, photographed in both palettes at 1100 × 800 into /tmp/switchedtexts/: the set-up
// page with a raise size typed as OOP's river bet and "x" as IP's flop bet, in Polish and then
// switched to Russian, in English and then switched to German (the real controller's grammar);
// the results header of a tournament whose EVs round to zero (English, German, Russian); a
// short-deck project whose board holds a 2 (English, Russian); the file dialog's message about a
// typed name whose folder is missing, and the dialog after a double click into another folder.
//   mkdir -p /tmp/switchedtexts && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/SwitchedTextsShots.qml
Item {
    id: stage

    width: 1100
    height: 800

    Theme {
        id: appTheme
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

    Component {
        id: chooserComponent

        FileChooserDialog {
            theme: appTheme
            saveMode: true
            title: qsTranslate("HomePage", "Save Project")
            nameFilters: [qsTranslate("HomePage", "Varnholt Project (*.varnholtproj)"), qsTranslate("HomePage", "All Files (*)")]
        }
    }

    TestCase {
        name: "SwitchedTextsShots"
        when: windowShown

        function shoot(item, name) {
            waitForRendering(item, 2000)
            wait(400)
            grabImage(item).save("/tmp/switchedtexts/" + name + ".png")
        }

        function typeSizes(page, name, text) {
            const field = findChild(page, name)
            mouseClick(field)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of text)
                keyClick(c)
            keyClick(Qt.Key_Tab)
        }

        function test_setUpReasonsAfterASwitch() {
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            const controller = testHarness.createRealController()
            testHarness.inject("appController", controller)
            for (const dark of [true, false]) {
                for (const pair of [["pl", "ru"], ["en", "de"]]) {
                    languages.setLanguage(pair[0])
                    const shell = createTemporaryObject(shellComponent, stage, { controller: controller })
                    shell.theme.dark = dark
                    shell.resetToDefaults()
                    shell.navIndex = 1
                    const page = findChild(shell, "projectPage")
                    waitForRendering(shell)
                    typeSizes(page, "oopRiverBetSizesTextField", "33, 3x")
                    typeSizes(page, "ipFlopBetSizesTextField", "x")
                    const palette = dark ? "dark" : "light"
                    shoot(shell, palette + "-setup-" + pair[0])
                    languages.setLanguage(pair[1])
                    // The reason beside Continue, and IP's flop field with its mark's tip.
                    mouseClick(findChild(page, "ipFlopBetSizesTextField"))
                    shoot(shell, palette + "-setup-" + pair[0] + "-to-" + pair[1])
                    console.log("READ", pair.join("→"), findChild(page, "solveRefusalLine").text, "|",
                                findChild(page, "ipFlopBetSizesTextField").problem)
                    shell.destroy()
                    wait(50)
                }
            }
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
            testHarness.inject("appController", null)
        }

        function test_headerAtAZeroFigure() {
            const fake = createTemporaryObject(fakeComponent, stage)
            testHarness.inject("appController", fake)
            const shell = createTemporaryObject(shellComponent, stage, { controller: fake })
            shell.resetToDefaults()
            fake.answerEstimate(1073741824)
            fake.lastUiCfg = shell._solveMemCfg()
            fake.lastUiCfg.utility_model = "icm"
            fake.loadCannedResults(200)
            fake.resultEvOop = -0.0004
            fake.resultEvIp = 0.0004
            fake.resultsChanged()
            shell.navIndex = 3
            // The icons and cards load once shown.
            wait(1500)
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            for (const code of ["en", "de", "ru"]) {
                languages.setLanguage(code)
                for (const dark of [true, false]) {
                    shell.theme.dark = dark
                    shoot(shell, (dark ? "dark" : "light") + "-header-zero-ev-" + code)
                    console.log("READ header", code, findChild(findChild(shell, "evOopCard"), "value").text,
                                findChild(findChild(shell, "evIpCard"), "value").text)
                }
            }
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
            testHarness.inject("appController", null)
        }

        function test_shortDeckBoardWithATwo() {
            const fake = createTemporaryObject(fakeComponent, stage)
            testHarness.inject("appController", fake)
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            const shell = createTemporaryObject(shellComponent, stage, { controller: fake })
            shell.resetToDefaults()
            const record = shell.exportProjectState()
            record.gameVariant = "shortdeck"
            record.boardText = "Ks9h2c"
            findChild(shell, "homePage").projectLoaded(record, false)
            wait(1500)
            for (const code of ["en", "ru"]) {
                languages.setLanguage(code)
                for (const dark of [true, false]) {
                    shell.theme.dark = dark
                    shoot(shell, (dark ? "dark" : "light") + "-short-deck-board-" + code)
                    console.log("READ board", code, shell.solveRefusalReason)
                }
            }
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
            testHarness.inject("appController", null)
        }

        function test_fileDialogMessageGoesWithItsFolder() {
            const folder = testHarness.makeTempFolder()
            verify(testHarness.makeFolder(String(folder) + "/projects"))
            for (const dark of [true, false]) {
                appTheme.dark = dark
                const palette = dark ? "dark" : "light"
                const dialog = createTemporaryObject(chooserComponent, stage, { currentFolder: folder })
                dialog.open()
                tryCompare(dialog, "opened", true)
                for (const c of "missing/spot")
                    keyClick(c)
                keyClick(Qt.Key_Return)
                shoot(stage, palette + "-file-dialog-message")
                const list = findChild(dialog.contentItem, "fileList")
                tryVerify(() => list.count === 1)
                waitForItemPolished(list)
                mouseDoubleClickSequence(list.itemAtIndex(0))
                tryVerify(() => String(dialog.currentFolder).endsWith("/projects"))
                shoot(stage, palette + "-file-dialog-after-double-click")
                dialog.close()
            }
            appTheme.dark = true
        }
    }
}
