import QtQuick
import QtQuick.Window
import QtTest
import Qt.labs.settings
import Varnholt
import "support"
import "support/pagedriver.js" as Drive
import "qrc:/Varnholt/pages/project/rangelibrary.js" as PageLibrary

// The range library and the settings profiles on the set-up page, driven as a user drives them:
// category buttons, list rows, the library dialogs and the profile dialogs, with the settings
// store read back by a second settings object and the page created again for a restart.
Item {
    id: stage

    width: 1540
    height: 1000

    Theme {
        id: appTheme
    }

    Component {
        id: pageComponent

        ProjectPage {
            width: stage.width
            height: stage.height
            theme: appTheme
        }
    }

    // A second window of the application, with a set-up page of its own.
    Component {
        id: windowComponent

        Window {
            readonly property Item page: windowPage

            width: 1400
            height: 900
            visible: true

            ProjectPage {
                id: windowPage

                anchors.fill: parent
                theme: appTheme
            }
        }
    }

    // A window of the smallest size users have, with the set-up page.
    Component {
        id: smallWindowComponent

        Window {
            readonly property Item page: smallWindowPage

            width: 1100
            height: 800
            visible: true

            ProjectPage {
                id: smallWindowPage

                anchors.fill: parent
                theme: appTheme
            }
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    Component {
        id: fakeComponent

        FakeController {}
    }

    Component {
        id: rangeStoreComponent

        Settings {
            category: "ranges"
        }
    }

    Component {
        id: profileStoreComponent

        Settings {
            category: "settings_profiles"
        }
    }

    ShortcutKeys {
        id: shortcutKeys

        test: testCase
    }

    TestCase {
        id: testCase

        name: "ProjectPageLibrary"
        when: windowShown

        property var controller: null
        property var languages: null

        function init() {
            testHarness.clearSettings()
            testCase.controller = testHarness.createRealController()
            testHarness.inject("appController", testCase.controller)
        }

        function cleanup() {
            if (testCase.languages)
                testCase.languages.setLanguage("en")
            testCase.languages = null
            testHarness.inject("appController", null)
            testHarness.inject("languageManager", null)
            testHarness.clearSettings()
        }

        // Pixels of the item drawn in a clear red, as the danger colour draws on the dialog; read
        // from the stage, where the dialog's overlay is drawn.
        function redPixels(item) {
            waitForRendering(item)
            const image = grabImage(stage)
            const at = item.mapToItem(stage, 0, 0)
            let count = 0
            for (let y = Math.floor(at.y); y < at.y + item.height; ++y) {
                for (let x = Math.floor(at.x); x < at.x + item.width; ++x) {
                    const c = image.pixel(x, y)
                    if (c.r - Math.max(c.g, c.b) > 0.2)
                        ++count
                }
            }
            return count
        }

        function makePage(props) {
            const page = createTemporaryObject(pageComponent, stage, props || {})
            verify(page)
            waitForRendering(page)
            return page
        }

        function child(page, name) {
            const item = findChild(page, name)
            verify(item, name)
            return item
        }

        function stored(component, key) {
            const store = createTemporaryObject(component, testCase)
            return String(store.value(key, ""))
        }

        function putStored(component, key, text) {
            const store = createTemporaryObject(component, testCase)
            store.setValue(key, text)
            store.sync()
        }

        function press(page, name) {
            const item = child(page, name)
            Drive.reveal(testCase, item)
            mouseClick(item)
        }

        function typeText(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function rowNames(page, player) {
            return page.listModelFor(player).map(r => r.displayName)
        }

        // The list is rebuilt after every click; revealing a row waits until the rows have their places.
        function clickRow(page, player, name) {
            const row = page.listModelFor(player).filter(r => r.name === name)[0]
            verify(row, name)
            const item = child(page, player + "Row_" + row.id)
            Drive.reveal(testCase, item)
            mouseClick(item)
            return row
        }

        // With the real controller the packs come from the application's resources.
        function test_packsLoadAndTheListsBrowse() {
            const page = makePage({ oopRangeText: "AA" })
            compare(page._presetLoadError, "")
            compare(page.oopRangeCategory, 2)
            compare(page.oopStandardRanges.length, 5)
            compare(page.ipExploitRanges.length, 5)
            compare(page.listModelFor("oop"), [], "Custom starts empty")

            press(page, "oopCategory0")
            compare(page.oopRangeCategory, 0)
            compare(rowNames(page, "oop"), ["6-max, 50bb", "6-max, 100bb", "6-max, 150bb", "6-max, 200bb", "Heads up"])
            clickRow(page, "oop", "6-max, 100bb")
            clickRow(page, "oop", "No rake")
            clickRow(page, "oop", "RFI")
            compare(rowNames(page, "oop"), ["6-max, 100bb", "No rake", "RFI", "UTG", "HJ", "CO", "BTN", "SB"])
            const utg = clickRow(page, "oop", "UTG")
            compare(page.oopSelectedId, utg.id)
            compare(page.oopRangeText, utg.value, "a range row replaces the working range")
            verify(Object.keys(page.parseRangeWeights(page.oopRangeText)).length > 20, "the matrix shows the pack's range")
            compare(page.rangeProblem(page.oopRangeText), "", "and the solver reads it")

            const rfi = clickRow(page, "oop", "RFI")
            compare(page.oopSelectedId, rfi.id, "a click on the open folder closes it and keeps it selected")
            compare(rowNames(page, "oop"), ["6-max, 100bb", "No rake", "RFI", "vs RFI", "vs 3bet", "vs 4bet"])

            press(page, "oopCategory1")
            compare(page.oopSelectedId, "")
            compare(page.oopOpenFolderIds, {})
            compare(page.oopRangeText, utg.value, "a category change keeps the range")
            compare(rowNames(page, "oop")[3], "Overfolder (VPIP 10-22)")
            compare(page.ipRangeCategory, 2, "the other player is untouched")
        }

        // The page's own reading agrees with the solver's, so every pack value must read cleanly.
        function test_everyPackValueReadsOnThePage() {
            const page = makePage()
            let count = 0
            function walk(nodes, path) {
                nodes.forEach(n => {
                    if (n.type === "folder") {
                        walk(n.children, path + n.name + " / ")
                    } else {
                        compare(page.rangeProblem(n.value), "", path + n.name + ": " + n.value)
                        count += 1
                    }
                })
            }
            ;["oopStandardRanges", "ipStandardRanges", "oopExploitRanges", "ipExploitRanges"].forEach(p => walk(page[p], ""))
            compare(count, 875 + 855 + 193 + 202)
        }

        function test_missingPackShowsItsErrorUnderStandardOnly() {
            const fake = createTemporaryObject(fakeComponent, testCase)
            testHarness.inject("appController", fake)
            const page = makePage()
            compare(page._presetLoadError, "Failed to load bundled standard presets (resource file missing/empty).")
            compare(page.oopStandardRanges, [])
            compare(page.oopExploitRanges.length, 5, "the template stands in for the population pack")
            verify(fake.callsTo("readTextResource").length === 4)
        }

        function test_saveRangeThroughTheDialogPersistsAtOnce() {
            const page = makePage({ oopRangeText: "AA, KK, AKs" })
            press(page, "oopSaveRangeButton")
            const dialog = child(page, "saveRangeDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Save OOP range")
            const field = child(page, "saveRangeNameField")
            verify(field.activeFocus)
            compare(child(page, "saveRangeButton").enabled, false)
            typeText("   ")
            keyClick(Qt.Key_Return)
            verify(dialog.opened, "Return does nothing while Save is disabled")
            typeText("Premiums")
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)

            compare(page.oopCustomRanges.length, 1)
            compare(page.oopCustomRanges[0].name, "Premiums")
            compare(page.oopCustomRanges[0].value, "AA, KK, AKs")
            compare(page.oopSelectedId, page.oopCustomRanges[0].id)
            compare(JSON.parse(stored(rangeStoreComponent, "oopCustomRangesJson")), page.oopCustomRanges,
                    "the store holds the tree before anything else happens")

            // a name wider than the sidebar elides; the list still lays its rows out
            page.openSaveRangeDialog("oop")
            tryCompare(dialog, "opened", true)
            typeText("A name much wider than the sidebar of the panel")
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
            const rows = page.listModelFor("oop").map(r => child(page, "oopRow_" + r.id))
            compare(rows.length, 2)
            Drive.settled(testCase, rows[1])
            compare(rows[1].y, rows[0].y + rows[0].height + 6)
            compare(rows[1].width, rows[0].width)

            // the next start reads it back with the same ids
            const ids = page.oopCustomRanges.map(n => n.id)
            const again = makePage()
            compare(again.oopCustomRanges.map(n => n.id), ids)
            compare(again.listModelFor("oop").length, 2)
        }

        // The range import through the application's file dialog with the real controller: a bare
        // name typed into it finds the .txt file, whose hands reach the name dialog.
        function test_importThroughTheFileDialog() {
            const folder = testHarness.makeTempFolder()
            verify(testHarness.writeFile(String(folder) + "/btn%20open.txt", "AA,KK"))
            const page = makePage()
            page.openImportRangeDialog("oop")
            const loader = child(page, "importRangeFileDialog")
            tryVerify(() => loader.item && loader.item.opened, 5000, "the file dialog opens")
            loader.item.currentFolder = folder
            const field = findChild(loader.item.contentItem, "nameField")
            tryCompare(field, "activeFocus", true)
            typeText("btn open")
            keyClick(Qt.Key_Return)
            const importDialog = child(page, "importRangeNameDialog")
            tryCompare(importDialog, "opened", true)
            compare(page._importRangeError, "")
            compare(child(page, "importRangeNameField").text, "btn open")
            tryCompare(loader, "active", false)
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(importDialog, "visible", false)
        }

        // A file that repeats its hands is stored as the page writes the range: each hand once,
        // with its last weight, in both players' libraries.
        function test_importStoresTheMergedRange() {
            const fake = createTemporaryObject(fakeComponent, testCase)
            fake.textFiles = { "file:///home/u/loop.txt": "AA:0.5,KK,".repeat(20000) + "QQ:0.25;AA:0.75\n" }
            testHarness.inject("appController", fake)
            const page = makePage()
            page._importRangeFileChosen("file:///home/u/loop.txt")
            const importDialog = child(page, "importRangeNameDialog")
            tryCompare(importDialog, "opened", true)
            compare(page._importRangeNormalizedText, "KK, QQ:0.25, AA:0.75")
            mouseClick(child(page, "importRangeButton"))
            tryCompare(importDialog, "visible", false)
            compare(page.oopCustomRanges.map(n => [n.name, n.value]), [["loop", "KK, QQ:0.25, AA:0.75"]])
            compare(page.ipCustomRanges.map(n => [n.name, n.value]), [["loop", "KK, QQ:0.25, AA:0.75"]])
        }

        // An editor's "ANSI" range file through the file dialog with the real controller: its hands
        // imported, its words named with their own letters.
        function test_importAnsiFileThroughTheFileDialog() {
            const folder = testHarness.makeTempFolder()
            verify(testHarness.writeLatin1File(String(folder) + "/btn.txt", "AA,KK,QQ:0.5,AKs,AQo:0.75\r\n# Ranges für BTN\r\n"))
            const page = makePage()
            page.openImportRangeDialog("oop")
            const loader = child(page, "importRangeFileDialog")
            tryVerify(() => loader.item && loader.item.opened, 5000, "the file dialog opens")
            loader.item.currentFolder = folder
            tryCompare(findChild(loader.item.contentItem, "nameField"), "activeFocus", true)
            typeText("btn")
            keyClick(Qt.Key_Return)
            const importDialog = child(page, "importRangeNameDialog")
            tryCompare(importDialog, "opened", true)
            compare(page._importRangeError, "")
            compare(page._importRangeNormalizedText, "AA, KK, QQ:0.5, AKs, AQo:0.75")
            compare(child(page, "importRangeNote").text, "Not read, left out: #, Ranges, für, BTN")
            mouseClick(child(page, "importRangeButton"))
            tryCompare(importDialog, "visible", false)
            compare(page.oopCustomRanges.length, 1)
            compare(page.oopCustomRanges[0].value, "AA, KK, QQ:0.5, AKs, AQo:0.75")
        }

        // Files as editors and documents leave them, read by the real controller: 8-bit text,
        // old Mac line ends, characters pasted from a document; only a file that is not text is
        // refused.
        function test_importReadsEveryTextFile_data() {
            return [
                { tag: "Latin-1", latin1: true, text: "AA,KK,QQ:0.5,AKs,AQo:0.75\n# Ranges für BTN",
                  normalized: "AA, KK, QQ:0.5, AKs, AQo:0.75", note: "Not read, left out: #, Ranges, für, BTN", error: "" },
                // U+0096 is written as the byte 0x96, Windows-1252's en dash.
                { tag: "Windows-1252 en dash", latin1: true, text: "AA, A5s\u0096A2s",
                  normalized: "AA", note: "Not read, left out: A5s\u2013A2s", error: "" },
                { tag: "Windows-1252 curly quotes", latin1: true, text: "\u0093KK\u0094, \u0091QQ\u0092, AA",
                  normalized: "AA", note: "Not read, left out: \u201cKK\u201d, \u2018QQ\u2019", error: "" },
                { tag: "Latin-1 no-break space", latin1: true, text: "AA,\u00a0KK",
                  normalized: "AA, KK", note: "", error: "" },
                { tag: "CR alone ends a line", latin1: false, text: "AA\rKK\rQQ:0.5",
                  normalized: "AA, KK, QQ:0.5", note: "", error: "" },
                { tag: "not text", latin1: true, text: "\u0089PNG\r\n\u001a\n\u0000\u0000\u0000\rIHDR",
                  normalized: "", note: "", error: "Import failed: The file is not text." },
            ]
        }

        function test_importReadsEveryTextFile(data) {
            const file = String(testHarness.makeTempFolder()) + "/range.txt"
            verify(data.latin1 ? testHarness.writeLatin1File(file, data.text) : testHarness.writeFile(file, data.text))
            const page = makePage()
            page._importRangeFileChosen(file)
            const dialog = child(page, "importRangeNameDialog")
            tryCompare(dialog, "opened", true)
            compare(page._importRangeError, data.error)
            compare(page._importRangeNormalizedText, data.normalized)
            compare(child(page, "importRangeNote").text, data.note)
            compare(child(page, "importRangeButton").enabled, data.normalized !== "")
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
        }

        function test_foldersImportAndDelete() {
            const fake = createTemporaryObject(fakeComponent, testCase)
            fake.textFiles = { "file:///home/u/BTN%20open.TXT": "AA,KK\r\nQQ:0.5", "file:///home/u/notes.txt": "hello" }
            testHarness.inject("appController", fake)
            const page = makePage({ oopRangeText: "22+", ipRangeCategory: 0 })

            press(page, "oopAddFolderButton")
            const folderDialog = child(page, "addFolderDialog")
            tryCompare(folderDialog, "opened", true)
            compare(folderDialog.title, "Add folder (OOP)")
            typeText("Opens")
            mouseClick(child(page, "addFolderButton"))
            tryCompare(folderDialog, "visible", false)
            const folderId = page.oopSelectedId
            compare(page.oopOpenFolderIds[folderId], true)

            // an import goes into the selected folder for the focus player, to the top for the other
            page._importRangeFileChosen("file:///home/u/BTN%20open.TXT")
            const importDialog = child(page, "importRangeNameDialog")
            tryCompare(importDialog, "opened", true)
            compare(child(page, "importRangeNameField").text, "BTN open")
            compare(page._importRangeNormalizedText, "AA, KK, QQ:0.5")
            mouseClick(child(page, "importRangeButton"))
            tryCompare(importDialog, "visible", false)
            const folder = page.oopCustomRanges[0]
            compare(folder.children.map(n => n.name), ["BTN open"])
            compare(page.oopSelectedId, folder.children[0].id)
            compare(page.ipRangeCategory, 2)
            compare(page.ipSelectedId, "")
            compare(page.ipCustomRanges.map(n => n.name), ["BTN open"])
            verify(page.ipCustomRanges[0].id !== folder.children[0].id)
            compare(page.oopRangeText, "22+", "an import leaves the working ranges alone")
            const rows = page.listModelFor("oop").map(r => child(page, "oopRow_" + r.id))
            compare(rows.length, 2)
            Drive.settled(testCase, rows[1])
            verify(rows[1].y >= rows[0].y + rows[0].height, "the new row stands below its folder: " + rows[0].y + ", " + rows[1].y)

            // a file without hands: the dialog shows why and cannot import
            page._importRangeFileChosen("file:///home/u/notes.txt")
            tryCompare(importDialog, "opened", true)
            compare(child(page, "importRangeNameField").text, "notes")
            compare(page._importRangeError, "Import failed: file contained no recognizable hands.")
            compare(child(page, "importRangeButton").enabled, false)
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(importDialog, "visible", false)
            page.openImportRangeDialog("ip")
            const fileDialog = child(page, "importRangeFileDialog")
            tryVerify(() => fileDialog.item && fileDialog.item.visible, 5000, "the file dialog opens")
            compare(page._importRangeFocusPlayer, "ip")
            compare(page._importRangeError, "")
            compare(child(page, "importRangeNameField").text, "")
            fileDialog.item.reject()
            tryCompare(fileDialog, "active", false)
            compare(page._importRangeNormalizedText, "", "a cancelled choice changes nothing")
            page._importRangeFileChosen("file:///home/u/missing.txt")
            tryCompare(importDialog, "opened", true)
            compare(page._importRangeError, "Import failed: File does not exist.")
            compare(child(page, "importRangeNameField").text, "")
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(importDialog, "visible", false)

            // deleting the folder: the prompt counts what goes with it; the range stays
            page.oopSelectedId = folderId
            Drive.reveal(testCase, child(page, "oopDeleteSelectedButton"))
            verify(redPixels(child(page, "oopDeleteSelectedButton")) > 0, "red while it can delete")
            press(page, "oopDeleteSelectedButton")
            const confirm = child(page, "confirmDeleteDialog")
            tryCompare(confirm, "opened", true)
            compare(page._deleteRangeKind, "folder")
            compare(page._deleteFolderChildCount, 1)
            mouseClick(child(page, "confirmDeleteButton"))
            tryCompare(confirm, "visible", false)
            compare(page.oopCustomRanges, [])
            compare(page.oopSelectedId, "")
            compare(redPixels(child(page, "oopDeleteSelectedButton")), 0, "nothing selected: grey like the buttons above it")
            compare(page.oopRangeText, "22+", "deleting a library node never touches the working range")
            compare(stored(rangeStoreComponent, "oopCustomRangesJson"), "[]")
        }

        // The delete prompt's title and question name what the selected row is, in the language
        // shown: a folder is not called a range.
        function test_deletePromptNamesWhatItDeletes_data() {
            return [
                { tag: "a range, English", row: "Wide", language: "en", title: "Delete range",
                  question: "Are you sure you want to delete this range?" },
                { tag: "a folder, English", row: "BTN vs BB", language: "en", title: "Delete folder",
                  question: "Are you sure you want to delete this folder?" },
                { tag: "a folder, German", row: "BTN vs BB", language: "de", title: "Ordner löschen",
                  question: "Diesen Ordner wirklich löschen?" },
                { tag: "a range, German", row: "Wide", language: "de", title: "Range löschen",
                  question: "Diese Range wirklich löschen?" },
            ]
        }

        function test_deletePromptNamesWhatItDeletes(data) {
            const manager = testHarness.createLanguageManager()
            testCase.languages = manager
            testHarness.inject("languageManager", manager)
            manager.setLanguage(data.language)
            putStored(rangeStoreComponent, "oopCustomRangesJson", JSON.stringify([
                { id: "f1", type: "folder", name: "BTN vs BB", children: [{ id: "r1", type: "range", name: "Tight", value: "AA" }] },
                { id: "r2", type: "range", name: "Wide", value: "22+" }]))
            const page = makePage()
            page.oopRangeCategory = 2
            clickRow(page, "oop", data.row)
            press(page, "oopDeleteSelectedButton")
            const confirm = child(page, "confirmDeleteDialog")
            tryCompare(confirm, "opened", true)
            compare(confirm.title, data.title)
            compare(confirm.header.text, data.title, "the title as drawn")
            verify(findChild(confirm.contentItem, "deleteQuestion"), "the question")
            compare(findChild(confirm.contentItem, "deleteQuestion").text, data.question)
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(confirm, "visible", false)
        }

        // A save or delete the settings file refuses keeps its dialog open with the reason, and the
        // lists as stored; once the file can be written the same click does it and closes the dialog.
        // A settings file that cannot be read is never written over from this window's lists: the
        // edit says so and writes nothing.
        function test_refusedWriteKeepsItsDialogOpen_data() {
            return [
                { tag: "save profile, file unreadable", dialog: "saveProfileDialog", button: "saveProfileButton",
                  way: "unreadable", message: "The profile was not saved: the settings file cannot be read.",
                  open: page => { press(page, "openSaveProfileButton"); typeText("New") },
                  shown: page => page.settingsProfiles.map(p => p.name), after: ["Old", "New"] },
                { tag: "delete range, file unreadable", dialog: "confirmDeleteDialog", button: "confirmDeleteButton",
                  way: "unreadable", message: "Nothing was deleted: the settings file cannot be read.",
                  open: page => { page.oopSelectedId = page.oopCustomRanges[0].id; press(page, "oopDeleteSelectedButton") },
                  shown: page => page.oopCustomRanges.map(n => n.name), after: [] },
                { tag: "save profile", dialog: "saveProfileDialog", button: "saveProfileButton",
                  message: "The profile was not saved: the settings folder or file cannot be written.",
                  open: page => { press(page, "openSaveProfileButton"); typeText("New") },
                  shown: page => page.settingsProfiles.map(p => p.name), after: ["Old", "New"] },
                { tag: "save range", dialog: "saveRangeDialog", button: "saveRangeButton",
                  message: "The range was not saved: the settings folder or file cannot be written.",
                  open: page => { press(page, "oopSaveRangeButton"); typeText("New") },
                  shown: page => page.oopCustomRanges.map(n => n.name), after: ["Old", "New"] },
                { tag: "delete range", dialog: "confirmDeleteDialog", button: "confirmDeleteButton",
                  message: "Nothing was deleted: the settings folder or file cannot be written.",
                  open: page => { page.oopSelectedId = page.oopCustomRanges[0].id; press(page, "oopDeleteSelectedButton") },
                  shown: page => page.oopCustomRanges.map(n => n.name), after: [] },
                { tag: "delete profile", dialog: "deleteProfileDialog", button: "confirmDeleteProfileButton",
                  message: "Nothing was deleted: the settings folder or file cannot be written.",
                  open: page => { page._loadProfileSelectedId = page.settingsProfiles[0].id; page.requestDeleteSelectedProfile() },
                  shown: page => page.settingsProfiles.map(p => p.name), after: [] },
            ]
        }

        function test_refusedWriteKeepsItsDialogOpen(data) {
            const page = makePage({ oopRangeText: "AA, KK" })
            page.openSaveProfileDialog()
            child(page, "saveProfileNameField").text = "Old"
            verify(page.commitSaveProfile())
            child(page, "saveProfileDialog").close()
            page.openSaveRangeDialog("oop")
            child(page, "saveRangeNameField").text = "Old"
            verify(page.commitSaveRange())
            child(page, "saveRangeDialog").close()
            const before = [stored(profileStoreComponent, "profilesJson"), stored(rangeStoreComponent, "oopCustomRangesJson")]

            data.open(page)
            const dialog = child(page, data.dialog)
            tryCompare(dialog, "opened", true)
            verify(testHarness.blockSettings(true, data.way || "unwritable"))
            mouseClick(child(page, data.button))
            const shown = data.shown(page)
            verify(testHarness.blockSettings(false))
            verify(dialog.opened, "the dialog stays open")
            compare(page._saveProfileError + page._saveRangeError + page._deleteRangeError + page._deleteProfileError,
                    data.message)
            compare(shown, ["Old"])
            compare([stored(profileStoreComponent, "profilesJson"), stored(rangeStoreComponent, "oopCustomRangesJson")], before)

            mouseClick(child(page, data.button))
            tryCompare(dialog, "visible", false)
            compare(data.shown(page), data.after)
        }

        function test_unreadableStoredTextIsKept() {
            putStored(rangeStoreComponent, "oopCustomRangesJson", "[{\"id\":")
            putStored(profileStoreComponent, "profilesJson", "{oops")
            const page = makePage({ oopRangeText: "AA" })
            compare(page.oopCustomRanges, [])
            compare(page.settingsProfiles, [])
            compare(stored(rangeStoreComponent, "oopCustomRangesJson"), "[{\"id\":", "not written over at start")
            compare(stored(profileStoreComponent, "profilesJson"), "{oops", "not written over at start")
            compare(stored(rangeStoreComponent, "oopCustomRangesJsonUnreadable"), "[{\"id\":")
            compare(stored(profileStoreComponent, "profilesJsonUnreadable"), "{oops")

            page.openSaveRangeDialog("oop")
            typeText("Aces")
            keyClick(Qt.Key_Return)
            tryCompare(child(page, "saveRangeDialog"), "visible", false)
            compare(JSON.parse(stored(rangeStoreComponent, "oopCustomRangesJson")).length, 1)
            compare(stored(rangeStoreComponent, "oopCustomRangesJsonUnreadable"), "[{\"id\":", "the copy stays")
        }

        function test_storedOverridesReachThePackTrees() {
            putStored(rangeStoreComponent, "oopStandardOverridesJson",
                      JSON.stringify({ "6-max / No rake / RFI / UTG": "QQ+, AKs" }))
            putStored(rangeStoreComponent, "ipExploitOverridesJson", "[{\"key\":\"Other / Bomb pot\",\"value\":\"50%\"}]")
            const page = makePage()
            compare(page.oopStandardOverrides, { "6-max / No rake / RFI / UTG": "QQ+, AKs" })
            page.oopRangeCategory = 0
            clickRow(page, "oop", "6-max, 100bb")
            clickRow(page, "oop", "No rake")
            clickRow(page, "oop", "RFI")
            clickRow(page, "oop", "UTG")
            compare(page.oopRangeText, "QQ+, AKs")
            page.ipRangeCategory = 1
            clickRow(page, "ip", "Other")
            clickRow(page, "ip", "Bomb pot")
            compare(page.ipRangeText, "50%")
        }

        function test_languageSwitchRebuildsTheLists() {
            const manager = testHarness.createLanguageManager()
            testCase.languages = manager
            testHarness.inject("languageManager", manager)
            const page = makePage()
            page.oopRangeCategory = 0
            const top = clickRow(page, "oop", "6-max, 100bb")
            compare(rowNames(page, "oop")[1], "No rake")
            manager.setLanguage("de")
            tryCompare(page, "_i18nRev", 1)
            compare(rowNames(page, "oop")[1], "Ohne Rake")
            compare(page.oopSelectedId, top.id, "the selection stays")
            compare(page.oopOpenFolderIds[top.id], true, "open folders stay")
            compare(page.categoryLabel(0), "Standard-Ranges")
        }

        function test_profilesSaveLoadAndDelete() {
            const page = makePage({ startingPot: 40, oopFlopBetSizesText: "33, 75", maxIterations: 300 })
            press(page, "openSaveProfileButton")
            const saveDialog = child(page, "saveProfileDialog")
            tryCompare(saveDialog, "opened", true)
            keyClick(Qt.Key_Return)
            compare(page._saveProfileError, "Please enter a name.", "Return in an empty field says why")
            verify(saveDialog.opened)
            typeText(" Fast ")
            keyClick(Qt.Key_Return)
            tryCompare(saveDialog, "visible", false)
            page.openSaveProfileDialog()
            tryCompare(saveDialog, "opened", true)
            typeText("Fast")
            mouseClick(child(page, "saveProfileButton"))
            tryCompare(saveDialog, "visible", false)
            compare(page.settingsProfiles.map(p => p.name), ["Fast", "Fast (2)"])
            compare(JSON.parse(stored(profileStoreComponent, "profilesJson")).map(p => p.name), ["Fast", "Fast (2)"])
            compare(page.settingsProfiles[0].data.starting_pot, 40)

            page.startingPot = 90
            page.oopFlopBetSizesText = ""
            page.maxIterations = 5000
            press(page, "openLoadProfileButton")
            const loadDialog = child(page, "loadProfileDialog")
            tryCompare(loadDialog, "opened", true)
            compare(child(page, "loadProfileButton").enabled, false)
            mouseClick(Drive.settled(testCase, child(loadDialog.contentItem, "profileRow_Fast")))
            compare(page._loadProfileSelectedId, page.settingsProfiles[0].id)
            mouseClick(child(page, "loadProfileButton"))
            tryCompare(loadDialog, "visible", false)
            compare(page.startingPot, 40)
            compare(page.oopFlopBetSizesText, "33, 75")
            compare(page.maxIterations, 300)

            page.openLoadProfileDialog()
            tryCompare(loadDialog, "opened", true)
            mouseClick(Drive.settled(testCase, child(loadDialog.contentItem, "profileRow_Fast (2)")))
            verify(redPixels(child(page, "deleteProfileButton")) > 0, "Delete is red while it can delete")
            mouseClick(child(page, "deleteProfileButton"))
            const confirm = child(page, "deleteProfileDialog")
            tryCompare(confirm, "opened", true)
            compare(page._deleteProfileName, "Fast (2)")
            mouseClick(child(page, "confirmDeleteProfileButton"))
            tryCompare(confirm, "visible", false)
            verify(loadDialog.opened, "the load dialog stays open")
            compare(page._loadProfileSelectedId, "")
            compare(child(page, "loadProfileButton").enabled, false)
            compare(child(page, "deleteProfileButton").enabled, false)
            compare(redPixels(child(page, "deleteProfileButton")), 0, "disabled, Delete does not look ready to delete")
            compare(page.settingsProfiles.map(p => p.name), ["Fast"])
            compare(JSON.parse(stored(profileStoreComponent, "profilesJson")).map(p => p.name), ["Fast"])
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(loadDialog, "visible", false)

            // the next start reads the list back; an entry without an id gets one, the same at every
            // start, without the start writing it
            putStored(profileStoreComponent, "profilesJson", JSON.stringify([{ name: "Old", data: { rake_cap: 3 } }]))
            const again = makePage()
            const id = again.settingsProfiles[0].id
            verify(id !== "")
            compare(makePage().settingsProfiles[0].id, id)
            compare(JSON.parse(stored(profileStoreComponent, "profilesJson"))[0].id, undefined)
            again.applySettingsSnapshot(again.settingsProfiles[0].data)
            compare(again.rakeCap, 3)
        }

        // `count` stored profiles, "Profile 1" onwards, the n-th with an iteration limit of 100 + n.
        function storeProfiles(count) {
            const list = []
            for (let i = 1; i <= count; ++i)
                list.push({ id: "p" + i, name: "Profile " + i, createdAt: "", data: { max_iterations: 100 + i } })
            putStored(profileStoreComponent, "profilesJson", JSON.stringify(list))
        }

        // The item's box in the window's content.
        function boxIn(item, win) {
            const p = item.mapToItem(win.contentItem, 0, 0)
            return { x: p.x, y: p.y, w: item.width, h: item.height }
        }

        function insideBox(inner, outer) {
            return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.x + inner.w <= outer.x + outer.w + 0.5
                   && inner.y + inner.h <= outer.y + outer.h + 0.5
        }

        // More profiles than a 1100 × 800 window has room for: the dialog stays in the window with
        // its buttons, the list scrolls under the wheel, by drag and by keys, and the newest
        // profile, at the end, can be selected, loaded and deleted. A short list does not scroll
        // and the dialog is as tall as its rows.
        function test_longProfileListScrolls_data() {
            return [
                { tag: "24 profiles, English", count: 24, language: "en" },
                { tag: "24 profiles, Russian", count: 24, language: "ru" },
                { tag: "40 profiles, English", count: 40, language: "en" },
                { tag: "3 profiles, English", count: 3, language: "en" },
            ]
        }

        function test_longProfileListScrolls(data) {
            const manager = testHarness.createLanguageManager()
            testCase.languages = manager
            testHarness.inject("languageManager", manager)
            manager.setLanguage(data.language)
            storeProfiles(data.count)
            const win = createTemporaryObject(smallWindowComponent, testCase)
            win.requestActivate()
            tryCompare(win, "active", true)
            const page = win.page
            waitForRendering(page)
            press(page, "openLoadProfileButton")
            const dialog = child(page, "loadProfileDialog")
            tryCompare(dialog, "opened", true)
            Drive.settled(testCase, dialog.contentItem)
            waitForRendering(dialog.contentItem)
            const screen = { x: 0, y: 0, w: win.width, h: win.height }
            verify(insideBox(boxIn(dialog.contentItem, win), screen), "the dialog in the window "
                   + JSON.stringify(boxIn(dialog.contentItem, win)))
            for (const name of ["loadProfileButton", "deleteProfileButton"])
                verify(insideBox(boxIn(child(page, name), win), screen), name + " in the window " + JSON.stringify(boxIn(child(page, name), win)))
            // Where a row can be seen and clicked: in the dialog's content, above its footer.
            const content = boxIn(dialog.contentItem, win)
            const seen = { x: content.x, y: content.y, w: content.w,
                           h: Math.min(content.y + content.h, boxIn(dialog.footer, win).y) - content.y }
            const last = "profileRow_Profile " + data.count
            const newest = () => findChild(dialog.contentItem, last)

            // The wheel over the rows, notch by notch, until the newest shows.
            for (let i = 0; i < 40 && !(newest() && insideBox(boxIn(newest(), win), seen)); ++i)
                mouseWheel(dialog.contentItem, content.w / 2, content.h / 2, 0, -120)
            const row = Drive.settled(testCase, newest())
            verify(insideBox(boxIn(row, win), seen), "the newest row in view " + JSON.stringify([boxIn(row, win), seen]))
            mouseClick(row)
            compare(page._loadProfileSelectedId, "p" + data.count)
            verify(child(page, "deleteProfileButton").enabled)
            mouseClick(child(page, "loadProfileButton"))
            tryCompare(dialog, "visible", false)
            compare(page.maxIterations, 100 + data.count)

            page.openLoadProfileDialog()
            tryCompare(dialog, "opened", true)
            const list = child(dialog.contentItem, "profileList")
            if (data.count <= 10) {
                compare(list.interactive, false, "a short list does not scroll")
                compare(dialog.height, dialog.implicitHeight, "the dialog as tall as its rows")
                compare(list.height, data.count * 36 - 6)
                compare(child(list, "profileScrollBar").visible, false)
                shortcutKeys.click(Qt.Key_Escape, Qt.NoModifier, page)
                tryCompare(dialog, "visible", false)
                return
            }
            verify(list.contentHeight > list.height + 100, "more rows than room")
            verify(child(list, "profileScrollBar").visible, "a scroll bar says there is more")

            // Keys: End selects the last row and shows it; Home the first; Down the next.
            compare(list.contentY, 0, "the list opens at its top")
            keyClick(Qt.Key_End)
            compare(page._loadProfileSelectedId, "p" + data.count)
            verify(insideBox(boxIn(Drive.settled(testCase, child(list, last)), win), boxIn(list, win)), "End shows it")
            keyClick(Qt.Key_Home)
            keyClick(Qt.Key_Down)
            compare(page._loadProfileSelectedId, "p2")
            compare(list.contentY, 0)
            keyClick(Qt.Key_PageDown)
            verify(list.contentY > 0, "Page Down scrolls")

            // A drag up moves the list down by as much.
            keyClick(Qt.Key_Home)
            mouseDrag(list, list.width / 2, list.height - 20, 0, -200)
            tryVerify(() => list.contentY > 100 && !list.moving, 3000, "dragged: " + list.contentY)
            shortcutKeys.click(Qt.Key_Escape, Qt.NoModifier, page)
            tryCompare(dialog, "visible", false)
        }

        // Keys only: the arrows select a profile and Return (or the keypad's Enter) loads it and
        // closes the dialog, as the Load button does; with nothing selected the dialog says why.
        function test_returnLoadsTheSelectedProfile_data() {
            return [
                { tag: "Return on the second row", downs: 2, key: Qt.Key_Return, loaded: 102 },
                { tag: "Enter on the first row", downs: 1, key: Qt.Key_Enter, loaded: 101 },
                { tag: "Return with nothing selected", downs: 0, key: Qt.Key_Return, loaded: 0,
                  error: "Please select a profile." },
            ]
        }

        function test_returnLoadsTheSelectedProfile(data) {
            storeProfiles(3)
            const page = makePage({ maxIterations: 7 })
            press(page, "openLoadProfileButton")
            const dialog = child(page, "loadProfileDialog")
            tryCompare(dialog, "opened", true)
            for (let i = 0; i < data.downs; ++i)
                keyClick(Qt.Key_Down)
            keyClick(data.key)
            if (data.loaded === 0) {
                verify(dialog.opened, "the dialog stays open")
                compare(page._loadProfileError, data.error)
                compare(page.maxIterations, 7)
                shortcutKeys.click(Qt.Key_Escape)
            } else {
                compare(page.maxIterations, data.loaded)
            }
            tryCompare(dialog, "visible", false)
        }

        // Tab walks the dialog's buttons with a ring in the focus colour on the one it reached, so
        // that Space never presses a button the user cannot see: Tab, Tab reaches Delete.
        function test_tabShowsTheFocusedButton() {
            storeProfiles(2)
            const page = makePage()
            press(page, "openLoadProfileButton")
            const dialog = child(page, "loadProfileDialog")
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Down)
            const cancel = child(dialog.footer, "cancelLoadProfileButton")
            const remove = child(page, "deleteProfileButton")
            const ringOf = button => child(button, "focusRing")
            compare([ringOf(cancel).visible, ringOf(remove).visible], [false, false], "no ring before a Tab")
            keyClick(Qt.Key_Tab)
            verify(cancel.activeFocus, "the first Tab reaches Cancel")
            compare([ringOf(cancel).visible, ringOf(remove).visible], [true, false])
            keyClick(Qt.Key_Tab)
            verify(remove.activeFocus, "the second reaches Delete")
            compare([ringOf(cancel).visible, ringOf(remove).visible], [false, true])
            const image = grabImage(stage)
            const at = remove.mapToItem(stage, 0, remove.height / 2)
            const ring = image.pixel(Math.floor(at.x) - 2, Math.floor(at.y))
            verify(Math.abs(ring.r - appTheme.strokeFocus.r) < 0.08 && Math.abs(ring.g - appTheme.strokeFocus.g) < 0.08
                   && Math.abs(ring.b - appTheme.strokeFocus.b) < 0.08, "the ring drawn in the focus colour: " + ring)
            keyClick(Qt.Key_Space)
            const confirm = child(page, "deleteProfileDialog")
            tryCompare(confirm, "opened", true)
            compare(page._deleteProfileName, "Profile 1")
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(confirm, "visible", false)
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
        }

        // A stored profile with an iteration limit of 0 (as the start-up state saves it) and a rake
        // above 100 %: loaded over the start-up state, the limit takes the new project's and the
        // rake stays the set-up's; the page reports both for the note, the rest loads.
        function test_profileNumbersOutOfRangeKeepTheSetupsValues() {
            putStored(profileStoreComponent, "profilesJson", JSON.stringify([
                { id: "old", name: "Old", createdAt: "", data: { max_iterations: 0, rake_percent: 150, starting_pot: 40,
                                                                 oop_flop_bet_sizes: "33" } }]))
            const page = makePage({ maxIterations: 0, rakePercent: 5 })
            const spy = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "profileValuesRefused" })
            press(page, "openLoadProfileButton")
            const dialog = child(page, "loadProfileDialog")
            tryCompare(dialog, "opened", true)
            mouseClick(Drive.settled(testCase, child(dialog.contentItem, "profileRow_Old")))
            mouseClick(child(page, "loadProfileButton"))
            tryCompare(dialog, "visible", false)
            compare([page.maxIterations, page.rakePercent, page.startingPot, page.oopFlopBetSizesText], [400, 5, 40, "33"])
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0].map(r => [r.key, r.value, r.kept]), [["maxIterations", 0, 400], ["rakePercent", 150, 5]])
        }

        function storedNames(component, key) {
            const text = stored(component, key)
            return text === "" ? [] : JSON.parse(text).map(n => n.name)
        }

        // Keys only: the later window lies over the earlier, and the dialogs stand above both.
        function saveProfileIn(page, name) {
            page.openSaveProfileDialog()
            const dialog = child(page, "saveProfileDialog")
            tryCompare(dialog, "opened", true)
            typeText(name)
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
        }

        function saveRangeIn(page, player, name) {
            page.openSaveRangeDialog(player)
            const dialog = child(page, "saveRangeDialog")
            tryCompare(dialog, "opened", true)
            typeText(name)
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
        }

        // Two windows of the application on one settings store, each with the list it read at its
        // start: every save and delete applies its one change to what is stored now, so neither
        // window loses the other's entries, and each shows them after its next read.
        function test_twoWindowsKeepEachOthersEntries() {
            const a = makePage({ oopRangeText: "AA, KK" })
            const b = makePage({ oopRangeText: "QQ:0.5", ipRangeText: "22+" })
            saveProfileIn(b, "From B")
            saveProfileIn(a, "From A")
            compare(storedNames(profileStoreComponent, "profilesJson"), ["From B", "From A"])
            saveRangeIn(b, "oop", "B range")
            saveRangeIn(a, "oop", "A range")
            saveRangeIn(b, "ip", "B ip")
            compare(storedNames(rangeStoreComponent, "oopCustomRangesJson"), ["B range", "A range"])
            compare(a.oopCustomRanges.map(n => n.name), ["B range", "A range"], "a save shows what the store holds")
            compare(b.oopCustomRanges.map(n => n.name), ["B range"], "until its next read B shows what it had")

            // B adds while A, still showing its older list, deletes its own range and profile
            saveProfileIn(b, "From B 2")
            a.oopSelectedId = a.oopCustomRanges[1].id
            a.openDeleteSelectedDialog("oop")
            const confirm = child(a, "confirmDeleteDialog")
            tryCompare(confirm, "opened", true)
            compare(a._deleteRangeName, "A range")
            mouseClick(child(a, "confirmDeleteButton"))
            tryCompare(confirm, "visible", false)
            saveRangeIn(b, "oop", "B range 2")

            a.openLoadProfileDialog()
            const loadDialog = child(a, "loadProfileDialog")
            tryCompare(loadDialog, "opened", true)
            compare(a.settingsProfiles.map(p => p.name), ["From B", "From A", "From B 2"], "opening the list reads the store")
            mouseClick(Drive.settled(testCase, child(loadDialog.contentItem, "profileRow_From A")))
            mouseClick(child(a, "deleteProfileButton"))
            const confirmProfile = child(a, "deleteProfileDialog")
            tryCompare(confirmProfile, "opened", true)
            mouseClick(child(a, "confirmDeleteProfileButton"))
            tryCompare(confirmProfile, "visible", false)
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(loadDialog, "visible", false)

            compare(storedNames(profileStoreComponent, "profilesJson"), ["From B", "From B 2"])
            compare(storedNames(rangeStoreComponent, "oopCustomRangesJson"), ["B range", "B range 2"])
            compare(storedNames(rangeStoreComponent, "ipCustomRangesJson"), ["B ip"])
            ;[a, b].forEach(page => {
                page.refreshStoredLibrary()
                compare(page.settingsProfiles.map(p => p.name), ["From B", "From B 2"])
                compare(page.oopCustomRanges.map(n => n.name), ["B range", "B range 2"])
                compare(page.ipCustomRanges.map(n => n.name), ["B ip"])
            })
            compare(rowNames(a, "oop"), ["B range", "B range 2"], "the list shows them")
            compare(a.oopRangeText, "AA, KK", "reading the store leaves the working ranges alone")
        }

        // Has `during` run right after the pages' next read of `key` in the settings file, as if the
        // window reading were stopped there while another one runs on; gives what undoes it.
        function afterNextRead(key, during) {
            const read = PageLibrary.storedText
            let done = false
            PageLibrary.storedText = function (settings, name) {
                const text = read(settings, name)
                if (!done && name === key) {
                    done = true
                    during()
                }
                return text
            }
            return () => PageLibrary.storedText = read
        }

        function saveProfileNamed(page, name) {
            child(page, "saveProfileNameField").text = name
            return page.commitSaveProfile()
        }

        function saveRangeNamed(page, name) {
            page.openSaveRangeDialog("oop")
            child(page, "saveRangeNameField").text = name
            const saved = page.commitSaveRange()
            child(page, "saveRangeDialog").close()
            return saved
        }

        // Window A saves "RACE X"; window B reads the store as it comes to the front, and A saves
        // "RACE Y" between B's read and whatever B does next. A read never writes, so "RACE Y"
        // stays in the file and both windows show it after their next read.
        function test_readInOneWindowKeepsAnEditOfTheOther_data() {
            return [
                { tag: "profiles", key: "profilesJson", store: profileStoreComponent, save: saveProfileNamed,
                  shown: page => page.settingsProfiles.map(p => p.name) },
                { tag: "saved ranges", key: "oopCustomRangesJson", store: rangeStoreComponent, save: saveRangeNamed,
                  shown: page => page.oopCustomRanges.map(n => n.name) },
            ]
        }

        function test_readInOneWindowKeepsAnEditOfTheOther(data) {
            const a = makePage({ oopRangeText: "AA, KK" })
            const b = makePage({ oopRangeText: "QQ" })
            verify(data.save(a, "RACE X"))
            const undo = afterNextRead(data.key, () => verify(data.save(a, "RACE Y")))
            b.refreshStoredLibrary()
            undo()
            compare(storedNames(data.store, data.key), ["RACE X", "RACE Y"])
            a.refreshStoredLibrary()
            b.refreshStoredLibrary()
            compare(data.shown(a), ["RACE X", "RACE Y"])
            compare(data.shown(b), ["RACE X", "RACE Y"])
        }

        function settingsFile() {
            return "file://" + testHarness.settingsDirectory + "/VarnholtTest/qml_tests.conf"
        }

        // Reading the store, at the start and whenever the lists follow it, never writes the file,
        // not even for entries an older version stored without ids and with untrimmed names; those
        // read with the same ids every time, so an edit by the id shown finds its entry.
        function test_readingNeverWritesTheStore() {
            putStored(profileStoreComponent, "profilesJson", '[{"name":" Old one ","data":{}},{"name":"Old two"}]')
            putStored(rangeStoreComponent, "oopCustomRangesJson",
                      '[{"name":"Folder","children":[{"name":"Inside","value":"AA"}]},{"name":"Loose","value":"KK"}]')
            const before = testHarness.fileIdentity(settingsFile())
            verify(before !== "")
            const text = testHarness.readFile(settingsFile())

            const page = makePage()
            compare(page.settingsProfiles.map(p => p.name), ["Old one", "Old two"])
            compare(page.oopCustomRanges.map(n => n.name), ["Folder", "Loose"])
            const ids = JSON.stringify([page.settingsProfiles.map(p => p.id), page.oopCustomRanges])
            page.refreshStoredLibrary()
            const other = makePage()
            other.refreshStoredLibrary()
            compare(testHarness.fileIdentity(settingsFile()), before, "the start and the reads wrote nothing")
            compare(testHarness.readFile(settingsFile()), text)
            compare(JSON.stringify([page.settingsProfiles.map(p => p.id), page.oopCustomRanges]), ids, "same ids at each read")
            compare(JSON.stringify([other.settingsProfiles.map(p => p.id), other.oopCustomRanges]), ids, "and in each window")

            // another window stores a list in the older shape: following it writes nothing either
            putStored(profileStoreComponent, "profilesJson", '[{"name":"Old two"},{"name":" Third "}]')
            const changed = testHarness.fileIdentity(settingsFile())
            page.refreshStoredLibrary()
            compare(page.settingsProfiles.map(p => p.name), ["Old two", "Third"])
            compare(testHarness.fileIdentity(settingsFile()), changed)

            // an edit by the id the window shows finds an entry stored without one
            other.refreshStoredLibrary()
            verify(other.deleteSettingsProfileById(other.settingsProfiles[0].id))
            compare(storedNames(profileStoreComponent, "profilesJson"), ["Third"])
            other.oopRangeCategory = 2
            other.oopSelectedId = other.oopCustomRanges[0].children[0].id
            verify(other.deleteSelectedItem("oop"))
            compare(JSON.parse(stored(rangeStoreComponent, "oopCustomRangesJson")).map(n => [n.name, (n.children || []).length]),
                    [["Folder", 0], ["Loose", 0]])
        }

        // A window that comes to the front reads what the other window stored meanwhile.
        function test_windowComingToTheFrontShowsTheOthersEntries() {
            if (Qt.platform.pluginName === "offscreen")
                skip("offscreen windows stay active when hidden; the OpenGL run under Xvfb has this test")
            const other = createTemporaryObject(windowComponent, testCase)
            other.requestActivate()
            tryCompare(other, "active", true)
            const page = makePage({ oopRangeText: "AA" })
            page.openSaveProfileDialog()
            child(page, "saveProfileNameField").text = "Stored meanwhile"
            verify(page.commitSaveProfile())
            page.openSaveRangeDialog("oop")
            child(page, "saveRangeNameField").text = "Aces"
            verify(page.commitSaveRange())
            child(page, "saveProfileDialog").close()
            child(page, "saveRangeDialog").close()
            compare(other.page.settingsProfiles, [], "the other window still shows what it read")

            other.hide()
            tryCompare(other, "active", false)
            other.show()
            other.requestActivate()
            tryCompare(other, "active", true)
            tryCompare(other.page, "settingsProfiles", page.settingsProfiles)
            compare(other.page.oopCustomRanges, page.oopCustomRanges)
        }

        // A file the controller refuses: the reason in the user's language, its figures as German
        // writes them, nothing to import and nothing stored.
        function test_refusedFileSaysWhyInTheUsersLanguage_data() {
            return [
                { tag: "3 MB", name: "big.txt", text: "x".repeat(3000000),
                  error: "Import fehlgeschlagen: Die Datei ist zu groß (3.000.000 Bytes; erlaubt sind höchstens 2.097.152 Bytes)." },
                { tag: "not text", name: "nul.txt", text: "AA\u0000KK,QQ",
                  error: "Import fehlgeschlagen: Die Datei ist kein Text." },
                { tag: "missing", name: "missing.txt", text: null, error: "Import fehlgeschlagen: Die Datei existiert nicht." },
            ]
        }

        function test_refusedFileSaysWhyInTheUsersLanguage(data) {
            const manager = testHarness.createLanguageManager()
            testCase.languages = manager
            testHarness.inject("languageManager", manager)
            const page = makePage()
            const url = "file://" + testHarness.settingsDirectory + "/" + data.name
            if (data.text !== null)
                verify(testCase.controller.saveTextFile(url, data.text).ok)
            manager.setLanguage("de")
            page._importRangeFileChosen(url)
            const dialog = child(page, "importRangeNameDialog")
            tryCompare(dialog, "opened", true)
            compare(page._importRangeError, data.error)
            compare(page._importRangeNormalizedText, "")
            compare(child(page, "importRangeNote").visible, false)
            compare(child(page, "importRangeButton").enabled, false)
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(page.oopCustomRanges.length, 0)
        }

        // A range file with decimal commas, a token that is no hand and a hand short deck lacks:
        // the dialog names what was left out before the user confirms, in the user's language.
        function test_importNamesWhatItLeavesOut() {
            const fake = createTemporaryObject(fakeComponent, testCase)
            const file = "file:///home/u/de.txt"
            fake.textFiles = { [file]: "AA:0,5;KK;QJs:0,25\n55 Hände" }
            testHarness.inject("appController", fake)
            const manager = testHarness.createLanguageManager()
            testCase.languages = manager
            testHarness.inject("languageManager", manager)
            const page = makePage({ gameVariant: "shortdeck" })
            page._importRangeFileChosen(file)
            const dialog = child(page, "importRangeNameDialog")
            tryCompare(dialog, "opened", true)
            compare(page._importRangeNormalizedText, "AA:0.5, KK, QJs:0.25")
            const note = child(page, "importRangeNote")
            compare(note.text, "Not read, left out: Hände\nNot in short deck, left out: 55")
            verify(note.visible)
            verify(child(page, "importRangeButton").enabled, "what was read can still be imported")
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)

            manager.setLanguage("de")
            page._importRangeFileChosen(file)
            tryCompare(dialog, "opened", true)
            compare(note.text, "Nicht gelesen, ausgelassen: Hände\nNicht im Short Deck, ausgelassen: 55")
            mouseClick(child(page, "importRangeButton"))
            tryCompare(dialog, "visible", false)
            compare(page.oopCustomRanges[0].value, "AA:0.5, KK, QJs:0.25")

            page.openImportRangeDialog("oop")
            compare(note.visible, false, "a new import starts without the last one's note")
            child(page, "importRangeFileDialog").active = false
        }
    }
}
