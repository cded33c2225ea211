import QtQuick
import QtTest
import Varnholt
import "support"

// The shell's navigation: the shortcuts on a fresh start and while a solve runs elsewhere, the home
// page's requests (open, Quick Solve, import a range), and the unsaved-work prompt with the save
// dialog's name, on the controller double.
Item {
    id: stage

    width: 1400
    height: 900

    ShortcutKeys {
        id: shortcutKeys

        test: testCase
    }

    ShellTestCase {
        id: testCase

        name: "AppShellNavigation"

        function test_freshShortcuts() {
            for (const key of [Qt.Key_2, Qt.Key_3, Qt.Key_4]) {
                shortcutKeys.click(key, Qt.ControlModifier)
                compare(shell.navIndex, 0)
            }
            shortcutKeys.click(Qt.Key_Comma, Qt.ControlModifier)
            compare(shell.navIndex, 4)
            shortcutKeys.click(Qt.Key_1, Qt.ControlModifier)
            compare(shell.navIndex, 0)
            for (const i of [1, 2, 3]) {
                shell.navigate(i)
                compare(shell.navIndex, 0)
            }
            shortcutKeys.click(Qt.Key_F5)
            compare(shell.navIndex, 0)
            compare(fake.callsTo("startSolveWithConfig").length, 0)
            shortcutKeys.click(Qt.Key_Escape)
            compare(fake.callsTo("cancelSolve").length, 0)
        }

        function test_runningElsewhereDoesNotLock() {
            makeReady()
            fake.startSolveWithConfig(shell._solveMemCfg())
            compare(shell.navIndex, 0)
            shell.navigate(4)
            compare(shell.navIndex, 4)
            shortcutKeys.click(Qt.Key_Escape)
            compare(fake.callsTo("cancelSolve").length, 1)
        }

        function test_homeRequests() {
            const home = findPage("HomePage")
            home.projectLoaded({ gameVariant: "holdem", boardText: "Ks9h4c", oopRangeText: "KK" }, true)
            compare([shell.navIndex, shell.hasProject, shell.boardText, shell.oopRangeText], [3, true, "Ks9h4c", "KK"])
            compare(fake.callsTo("clearResults").length, 0)
            home.projectLoaded({ boardText: "Ks9h4c2d" }, false)
            compare(shell.navIndex, 1)
            compare(projectPage().boardText, "Ks9h4c2d")

            shell.navIndex = 0
            home.quickSolve()
            compare([shell.navIndex, shell.hasProject, shell.boardText], [1, true, "AdJd8s"])
            compare(fake.callsTo("clearResults").length, 1)
            compare(home.projectStateProvider().boardText, "AdJd8s")
        }

        function test_importRangeStartsAProject() {
            const home = findPage("HomePage")
            home.importRange()
            compare([shell.navIndex, shell.hasProject, shell.boardText, shell.startingPot], [1, true, "", 18])
            compare(projectPage().importRangePlayer, "oop")
            closeFileDialog()
            shell.boardText = "AdJd8s"
            shell.navIndex = 0
            home.importRange()                       // with a project, the project stays
            compare([shell.navIndex, shell.boardText], [1, "AdJd8s"])
            closeFileDialog()
        }

        // The import opens the page's file dialog; a modal dialog left open would take the keys
        // of the tests after this one.
        function closeFileDialog() {
            const chooser = findChild(projectPage(), "importRangeFileDialog")
            tryVerify(() => chooser.item && chooser.item.visible, 5000, "the file dialog opens")
            chooser.item.reject()
            tryCompare(chooser, "active", false)
        }

        // Save offers the opened project's name and folder; once the home page's New or Quick
        // Solve has replaced that project, it offers no name, and a name typed goes to a new file.
        function test_saveOffersTheOpenedName_data() {
            return [
                { tag: "the opened project", then: "", name: "river lock.varnholtproj" },
                { tag: "New after Open", then: "quickNew", name: "" },
                { tag: "Quick Solve after Open", then: "quickSolve", name: "" }
            ]
        }

        function test_saveOffersTheOpenedName(data) {
            const folder = testHarness.makeTempFolder()
            const url = String(folder) + "/river%20lock.varnholtproj"
            verify(testHarness.writeFile(url, "{}"))
            fake.projectHasResults = true
            const home = findPage("HomePage")
            verify(home.openProjectFrom(url))
            compare(shell.navIndex, 3)
            shell.navIndex = 0
            if (data.then !== "") {
                mouseClick(findChild(home, data.then))
                compare(shell.navIndex, 1, "nothing unsaved: no prompt")
                shell.navIndex = 0
            }
            const saveDialog = findChild(home, "saveDialog")
            mouseClick(findChild(home, "heroSave"))
            tryCompare(saveDialog, "opened", true)
            const field = findChild(saveDialog.contentItem, "nameField")
            compare(field.text, data.name)
            if (data.name !== "") {
                compare(String(saveDialog.currentFolder), String(folder))
                saveDialog.reject()
                tryCompare(saveDialog, "visible", false)
                return
            }
            tryCompare(field, "activeFocus", true)
            for (const c of "fresh")
                keyClick(c)
            keyClick(Qt.Key_Return)
            tryCompare(saveDialog, "visible", false)
            const calls = fake.callsTo("saveProject")
            compare(calls.length, 1)
            verify(/\/fresh\.varnholtproj$/.test(String(calls[0][0])), String(calls[0][0]))
        }

        // Quick Solve and New Solve replaced a project whose results were not saved without a word.
        // Through the home page's real rows: nothing asks while nothing would be lost; after a
        // solve the prompt comes, Cancel keeps everything, Discard goes on.
        function test_unsavedWorkAsksFirst() {
            const home = findPage("HomePage")
            const prompt = findChild(shell, "unsavedWorkDialog")
            mouseClick(findChild(home, "quickSolve"))
            compare([shell.navIndex, shell.hasProject], [1, true])
            verify(!prompt.visible, "a fresh quick solve loses nothing")
            shell.navIndex = 0
            mouseClick(findChild(home, "quickNew"))
            compare(shell.navIndex, 1)
            verify(!prompt.visible, "an unchanged preset loses nothing either")

            shell.resetToDefaults()
            fake.startSolveWithConfig(shell._solveMemCfg())
            fake.playSolve(5)
            verify(shell.hasUnsavedWork)
            shell.navIndex = 0
            fake.clearCalls()
            mouseClick(findChild(home, "quickNew"))
            tryCompare(prompt, "opened", true)
            compare(shell.navIndex, 0)
            mouseClick(findChild(prompt.contentItem, "unsavedCancel"))
            tryCompare(prompt, "visible", false)
            compare([shell.navIndex, fake.resultIterations, fake.callsTo("clearResults").length], [0, 5, 0])

            mouseClick(findChild(home, "quickSolve"))
            tryCompare(prompt, "opened", true)
            mouseClick(findChild(prompt.contentItem, "unsavedDiscard"))
            tryCompare(prompt, "visible", false)
            compare([shell.navIndex, fake.callsTo("clearResults").length], [1, 1])
            verify(!shell.hasUnsavedWork)

            // A set-up edit counts as well.
            shell.boardText = "AsKd2c"
            verify(shell.hasUnsavedWork)
        }

        // Save in the prompt saves through the home page's dialog and then goes on; a cancelled save
        // dialog goes nowhere.
        function test_unsavedWorkSavedFirst() {
            const folder = testHarness.makeTempFolder()
            const home = findPage("HomePage")
            const prompt = findChild(shell, "unsavedWorkDialog")
            const saveDialog = findChild(home, "saveDialog")
            saveDialog.currentFolder = folder
            shell.resetToDefaults()
            fake.startSolveWithConfig(shell._solveMemCfg())
            fake.playSolve(5)
            shell.navIndex = 0
            fake.clearCalls()

            mouseClick(findChild(home, "quickNew"))
            tryCompare(prompt, "opened", true)
            mouseClick(findChild(prompt.contentItem, "unsavedSave"))
            tryCompare(saveDialog, "opened", true)
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(saveDialog, "visible", false)
            compare([shell.navIndex, fake.callsTo("clearResults").length], [0, 0], "no save, no new project")

            mouseClick(findChild(home, "quickNew"))
            tryCompare(prompt, "opened", true)
            mouseClick(findChild(prompt.contentItem, "unsavedSave"))
            tryCompare(saveDialog, "opened", true)
            tryCompare(findChild(saveDialog.contentItem, "nameField"), "activeFocus", true)
            for (const c of "before-new")
                keyClick(c)
            keyClick(Qt.Key_Return)
            compare(String(fake.callsTo("saveProject")[0][0]), String(folder) + "/before-new.varnholtproj")
            compare(findChild(shell, "statusLabel").text, "Saved before-new.varnholtproj")
            compare([shell.navIndex, fake.callsTo("clearResults").length], [1, 1], "saved, then the new project")
        }
    }
}
