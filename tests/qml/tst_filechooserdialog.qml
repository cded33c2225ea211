import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.folderlistmodel
import Varnholt
import "support"

// The application's file dialog driven with the keyboard, as a user saves and opens: the name
// field has the cursor, Enter confirms, a typed name, relative path or absolute path lands
// against the shown folder, the chosen filter supplies a missing suffix, and replacing asks.
Item {
    id: stage

    width: 1000
    height: 760

    Theme {
        id: appTheme
    }

    Component {
        id: dialogComponent

        FileChooserDialog {
            theme: appTheme
            nameFilters: [qsTr("Varnholt Project (*.varnholtproj)"), qsTr("JSON (*.json)"), qsTr("All Files (*)")]
        }
    }

    // Filters as long as a translation makes them.
    Component {
        id: longFilterComponent

        FileChooserDialog {
            theme: appTheme
            nameFilters: ["Proyecto de Varnholt (*.varnholtproj)", "JSON (*.json)", "Todos los archivos (*)"]
        }
    }

    Component {
        id: rangeDialogComponent

        FileChooserDialog {
            theme: appTheme
            nameFilters: [qsTr("Range text (*.txt)"), qsTr("All Files (*)")]
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    ShortcutKeys {
        id: shortcutKeys

        test: testCase
    }

    TestCase {
        id: testCase

        name: "FileChooserDialog"
        when: windowShown

        property url folder

        function init() {
            testCase.folder = testHarness.makeTempFolder()
        }

        function child(url, name) {
            return String(url) + "/" + name
        }

        function makeDialog(saveMode) {
            const dialog = createTemporaryObject(dialogComponent, stage, { saveMode: saveMode, currentFolder: testCase.folder })
            verify(dialog)
            return dialog
        }

        function find(dialog, name) {
            const item = findChild(dialog.contentItem, name)
            verify(item, name)
            return item
        }

        function typeText(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function openAndWait(dialog) {
            dialog.open()
            tryCompare(dialog, "opened", true)
            const field = find(dialog, "nameField")
            tryCompare(field, "activeFocus", true)
            return field
        }

        // A filter as long as the languages make it shows whole in the closed box and in the list;
        // the name field keeps the rest of the row.
        function test_longFilterShowsWhole() {
            const dialog = createTemporaryObject(longFilterComponent, stage, { currentFolder: testCase.folder })
            openAndWait(dialog)
            const box = find(dialog, "filterBox")
            waitForRendering(box)
            verify(!box.contentItem.truncated, box.contentItem.implicitWidth + " in " + box.contentItem.width)
            verify(find(dialog, "nameField").width >= 250, "the name field keeps its room")
            dialog.close()
        }

        function test_opensWithTheCursorInAnEmptyNameField() {
            const dialog = makeDialog(true)
            const field = openAndWait(dialog)
            compare(field.text, "")
            typeText("draft")
            dialog.close()
            tryCompare(dialog, "visible", false)
            openAndWait(dialog)
            compare(field.text, "", "a second opening starts empty again")
        }

        function test_typedNamesSaveWhereTheUserMeant_data() {
            return [
                { tag: "bare name gets the project suffix", typed: "spot", filter: 0, expected: "spot.varnholtproj" },
                { tag: "relative path into a subfolder", typed: "sub/deep", filter: 0, expected: "sub/deep.varnholtproj" },
                { tag: "name with its own suffix kept", typed: "notes.txt", filter: 0, expected: "notes.txt" },
                { tag: "JSON filter gives .json", typed: "export", filter: 1, expected: "export.json" },
                { tag: "all files adds nothing", typed: "plain", filter: 2, expected: "plain" },
                { tag: "dot-dot climbs out of a subfolder", typed: "sub/../up", filter: 0, expected: "up.varnholtproj" },
            ]
        }
        function test_typedNamesSaveWhereTheUserMeant(data) {
            verify(testHarness.makeFolder(child(testCase.folder, "sub")))
            const dialog = makeDialog(true)
            dialog.selectedNameFilterIndex = data.filter
            const accepted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" })
            openAndWait(dialog)
            typeText(data.typed)
            keyClick(Qt.Key_Return)
            compare(accepted.count, 1)
            compare(String(dialog.selectedFile), child(testCase.folder, data.expected))
        }

        // An absolute path ignores the shown folder; the typed folder must exist.
        function test_anAbsolutePathIgnoresTheShownFolder() {
            const other = testHarness.makeTempFolder()
            const dialog = makeDialog(true)
            const accepted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" })
            openAndWait(dialog)
            const otherPath = decodeURIComponent(String(other).substring("file://".length))
            typeText(otherPath + "/abs")
            keyClick(Qt.Key_Enter)
            compare(accepted.count, 1)
            compare(String(dialog.selectedFile), child(other, "abs.varnholtproj"))
            compare(String(dialog.currentFolder), String(other), "the next opening starts where the file went")

            openAndWait(dialog)
            typeText(otherPath + "/missing/x")
            keyClick(Qt.Key_Return)
            compare(accepted.count, 1, "no folder, no save")
            compare(find(dialog, "errorLine").text, "The folder of \"" + otherPath + "/missing/x\" does not exist.")
            verify(dialog.opened)
        }

        function test_replacingAFileAsksFirst() {
            verify(testHarness.writeFile(child(testCase.folder, "spot.varnholtproj"), "{}"))
            const dialog = makeDialog(true)
            const accepted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" })
            openAndWait(dialog)
            typeText("spot")
            keyClick(Qt.Key_Return)
            const replace = findChild(dialog, "replaceDialog")
            tryCompare(replace, "opened", true)
            compare(accepted.count, 0, "nothing replaced before the answer")
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(replace, "visible", false)
            compare(accepted.count, 0)
            verify(dialog.opened, "Escape in the question keeps the file dialog")

            keyClick(Qt.Key_Return)
            tryCompare(replace, "opened", true)
            keyClick(Qt.Key_Return)
            compare(accepted.count, 1)
            compare(String(dialog.selectedFile), child(testCase.folder, "spot.varnholtproj"))
        }

        function test_openFindsTheFileTheUserNames() {
            verify(testHarness.writeFile(child(testCase.folder, "spot.varnholtproj"), "{}"))
            verify(testHarness.writeFile(child(testCase.folder, "range.txt"), "AA"))
            verify(testHarness.makeFolder(child(testCase.folder, "library")))
            const dialog = makeDialog(false)
            const accepted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" })
            openAndWait(dialog)
            const list = find(dialog, "fileList")
            tryCompare(list, "count", 2)  // the folder and the project; the text file is filtered out

            typeText("nothing")
            keyClick(Qt.Key_Return)
            compare(accepted.count, 0)
            compare(find(dialog, "errorLine").text, "\"nothing\" does not exist.")

            const field = find(dialog, "nameField")
            field.selectAll()
            typeText("library")
            keyClick(Qt.Key_Return)
            compare(String(dialog.currentFolder), child(testCase.folder, "library"), "a folder name enters it")
            compare(field.text, "")

            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            dialog.currentFolder = testCase.folder
            openAndWait(dialog)
            typeText("spot")
            keyClick(Qt.Key_Return)
            compare(accepted.count, 1, "the suffix is found for a bare name")
            compare(String(dialog.selectedFile), child(testCase.folder, "spot.varnholtproj"))
        }

        // The names the list shows, once it has read its folder.
        function listed(dialog) {
            const list = find(dialog, "fileList")
            tryVerify(() => list.model.status === FolderListModel.Ready)
            const names = []
            for (let i = 0; i < list.model.count; ++i)
                names.push(list.model.get(i, "fileName"))
            return names
        }

        // Waits until the list shows exactly `names`, in order.
        function compareListed(dialog, names) {
            tryVerify(() => JSON.stringify(listed(dialog)) === JSON.stringify(names), 5000,
                      JSON.stringify(listed(dialog)) + " listed, not " + JSON.stringify(names))
        }

        function doubleClickEntry(dialog, name) {
            const list = find(dialog, "fileList")
            tryVerify(() => listed(dialog).indexOf(name) >= 0, 5000, name + " listed")
            const index = listed(dialog).indexOf(name)
            // The view makes the rows of a new listing on its next polish: a click before it finds no row.
            waitForItemPolished(list)
            const entry = list.itemAtIndex(index)
            verify(entry && entry.fileName === name, name)
            mouseDoubleClickSequence(entry)
        }

        // Wherever the path line goes, the list goes: a double click on a folder, Up, Home and a
        // typed folder, also after the dialog was closed and opened again.
        function test_theListFollowsTheFolder() {
            verify(testHarness.makeFolder(child(testCase.folder, "projects/sub")))
            verify(testHarness.writeFile(child(testCase.folder, "projects/spot.varnholtproj"), "{}"))
            verify(testHarness.writeFile(child(testCase.folder, "projects/sub/deep.varnholtproj"), "{}"))
            const dialog = makeDialog(false)
            openAndWait(dialog)
            compareListed(dialog, ["projects"])
            dialog.close()
            tryCompare(dialog, "visible", false)
            openAndWait(dialog)
            const list = find(dialog, "fileList")

            doubleClickEntry(dialog, "projects")
            compare(String(dialog.currentFolder), child(testCase.folder, "projects"))
            compareListed(dialog, ["sub", "spot.varnholtproj"])

            doubleClickEntry(dialog, "sub")
            compareListed(dialog, ["deep.varnholtproj"])

            mouseClick(find(dialog, "upButton"))
            compare(String(dialog.currentFolder), child(testCase.folder, "projects"))
            compareListed(dialog, ["sub", "spot.varnholtproj"])

            mouseClick(find(dialog, "homeButton"))
            compare(String(dialog.currentFolder), String(LocalFiles.homeFolder()))
            tryCompare(list.model, "folder", dialog.currentFolder)

            const path = decodeURIComponent(child(testCase.folder, "projects/sub").substring("file://".length))
            typeText(path)
            keyClick(Qt.Key_Return)
            compare(String(dialog.currentFolder), child(testCase.folder, "projects/sub"))
            compareListed(dialog, ["deep.varnholtproj"])
            dialog.close()
        }

        // A message about the typed name holds for the folder and filter it was found in: a double
        // click into another folder, Up, or another filter takes it away, and the typed name stays
        // for the folder the user goes on to.
        function test_theMessageGoesWithItsFolder_data() {
            return [
                { tag: "double click into a folder", how: "doubleClick", folder: "projects" },
                { tag: "up", how: "up", folder: "" },
                { tag: "another filter", how: "filter", folder: "projects" },
            ]
        }

        function test_theMessageGoesWithItsFolder(data) {
            verify(testHarness.makeFolder(child(testCase.folder, "projects")))
            const dialog = makeDialog(true)
            const accepted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" })
            if (data.how !== "doubleClick")
                dialog.currentFolder = child(testCase.folder, "projects")
            const field = openAndWait(dialog)
            typeText("missing/spot")
            keyClick(Qt.Key_Return)
            const message = find(dialog, "errorLine")
            compare(message.text, "The folder of \"missing/spot\" does not exist.")
            verify(message.visible)

            if (data.how === "doubleClick") {
                doubleClickEntry(dialog, "projects")
            } else if (data.how === "up") {
                mouseClick(find(dialog, "upButton"))
            } else {
                const box = find(dialog, "filterBox")
                mouseClick(box)
                tryCompare(box.popup, "opened", true)
                const entries = box.popup.contentItem
                waitForItemPolished(entries)
                mouseClick(entries.itemAtIndex(1))
                tryCompare(dialog, "selectedNameFilterIndex", 1)
            }
            const folder = data.folder === "" ? String(testCase.folder) : child(testCase.folder, data.folder)
            compare(String(dialog.currentFolder), folder)
            verify(!message.visible, "the message goes")
            compare(message.text, "")
            compare(field.text, "missing/spot", "the typed name stays")

            field.selectAll()
            typeText("spot")
            keyClick(Qt.Key_Return)
            compare(accepted.count, 1)
            compare(String(dialog.selectedFile), folder + (data.how === "filter" ? "/spot.json" : "/spot.varnholtproj"))
        }

        // A filter matches names in any letter case.
        function test_filtersIgnoreLetterCase() {
            verify(testHarness.writeFile(child(testCase.folder, "UTG.TXT"), "AA"))
            verify(testHarness.writeFile(child(testCase.folder, "co.txt"), "KK"))
            verify(testHarness.writeFile(child(testCase.folder, "notes.md"), "x"))
            const dialog = createTemporaryObject(rangeDialogComponent, stage, { currentFolder: testCase.folder })
            openAndWait(dialog)
            compareListed(dialog, ["co.txt", "UTG.TXT"])
            dialog.close()
        }

        // Down from the name field walks the list; Enter on a file takes it.
        function test_theListIsReachableFromTheKeyboard() {
            verify(testHarness.writeFile(child(testCase.folder, "a.varnholtproj"), "{}"))
            verify(testHarness.writeFile(child(testCase.folder, "b.varnholtproj"), "{}"))
            const dialog = makeDialog(false)
            const accepted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" })
            openAndWait(dialog)
            tryCompare(find(dialog, "fileList"), "count", 2)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(find(dialog, "nameField").text, "b.varnholtproj")
            keyClick(Qt.Key_Return)
            compare(accepted.count, 1)
            compare(String(dialog.selectedFile), child(testCase.folder, "b.varnholtproj"))
        }
    }
}
