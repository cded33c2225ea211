import QtQuick
import QtTest
import Varnholt

// Developer tool, not part of the suite: screenshots of the range library and its dialogs.
//   mkdir -p /tmp/libshots && QML_XHR_ALLOW_FILE_READ=1 xvfb-run -a -s "-screen 0 1600x1800x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/LibraryShots.qml
// writes /tmp/libshots/<language>-<palette>-<shot>.png
Item {
    id: stage

    width: 1540
    height: 1500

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

    TestCase {
        id: testCase

        name: "LibraryShots"
        when: windowShown

        function save(page, item, name) {
            waitForRendering(page, 2000)
            wait(150)
            const win = page.Window.window
            const image = grabImage(win.contentItem)
            const at = item.mapToItem(win.contentItem, 0, 0)
            image.save("/tmp/libshots/" + name + ".png")
            console.log("SHOT", name, Math.round(at.x), Math.round(at.y), Math.round(item.width), Math.round(item.height))
        }

        function rowOf(page, player, name) {
            return page.listModelFor(player).filter(r => r.name === name)[0]
        }

        function open(page, player, names) {
            names.forEach(n => {
                waitForRendering(page)
                page.selectRangeRow(player, rowOf(page, player, n))
            })
        }

        function test_shots() {
            const controller = testHarness.createRealController()
            testHarness.inject("appController", controller)
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            ;[["en", true], ["en", false], ["de", true], ["de", false]].forEach(run => {
                testHarness.clearSettings()
                languages.setLanguage(run[0])
                appTheme.dark = run[1]
                const tag = run[0] + "-" + (run[1] ? "dark" : "light")
                const page = createTemporaryObject(pageComponent, stage, {
                    boardText: "Ks9h4c", oopRangeText: "AA, KK, QQ, AKs, AQs:0.5", ipRangeText: "JJ-22, ATs+, KQs" })
                const flick = findChild(page, "pageFlickable")
                const panel = findChild(page, "oopMatrix").parent.parent.parent
                flick.contentY = Math.max(0, panel.mapToItem(flick.contentItem, 0, 0).y - 20)

                page.oopRangeCategory = 0
                open(page, "oop", ["6-max, 100bb", "No rake", "vs RFI", "vs BTN RFI"])
                page.ipRangeCategory = 1
                open(page, "ip", ["Passive (VPIP 18\u201365)", "Passive tight (VPIP 18\u201325)", "BU"])
                save(page, panel.parent, tag + "-standard-population")

                page.oopRangeCategory = 2
                page.openAddFolderDialog("oop")
                findChild(page, "addFolderNameField").text = "BTN vs BB"
                page.commitAddFolder()
                findChild(page, "addFolderDialog").close()
                page.openSaveRangeDialog("oop")
                findChild(page, "saveRangeNameField").text = "Premium 3-bet"
                page.commitSaveRange()
                findChild(page, "saveRangeDialog").close()
                page.oopSelectedId = page.oopCustomRanges[0].id
                page.openSaveRangeDialog("oop")
                findChild(page, "saveRangeNameField").text = "Flat"
                page.commitSaveRange()
                findChild(page, "saveRangeDialog").close()
                page.ipRangeCategory = 2
                save(page, panel.parent, tag + "-custom")

                page.openSaveRangeDialog("oop")
                findChild(page, "saveRangeNameField").text = "BTN"
                page._saveRangeError = ""
                save(page, panel.parent, tag + "-dialog-save-range")
                findChild(page, "saveRangeDialog").close()

                page.openAddFolderDialog("ip")
                page._addFolderError = "Please enter a folder name."
                save(page, panel.parent, tag + "-dialog-add-folder")
                findChild(page, "addFolderDialog").close()

                page._importRangeFocusPlayer = "oop"
                page._importRangeNormalizedText = ""
                page._importRangeError = qsTranslate("ProjectPage", "Import failed: file contained no recognizable hands.")
                findChild(page, "importRangeNameField").text = "notes"
                findChild(page, "importRangeNameDialog").open()
                save(page, panel.parent, tag + "-dialog-import")
                findChild(page, "importRangeNameDialog").close()

                // a short-deck import of a file with decimal commas, a word and low pairs
                const folder = testHarness.makeTempFolder()
                const file = String(folder) + "/BTN%20open.txt"
                testHarness.writeFile(file, "AA:0,5; KK; QJs:0,25\nA9s:0,75 55 Hände 44:0,5 A5s")
                page.gameVariant = "shortdeck"
                page._importRangeFileChosen(file)
                save(page, panel.parent, tag + "-dialog-import-note")
                findChild(page, "importRangeNameDialog").close()
                page.gameVariant = "holdem"

                page.oopSelectedId = page.oopCustomRanges[0].id
                page.openDeleteSelectedDialog("oop")
                save(page, panel.parent, tag + "-dialog-delete")
                findChild(page, "confirmDeleteDialog").close()

                flick.contentY = 0
                page.openSaveProfileDialog()
                findChild(page, "saveProfileNameField").text = "100bb rake-free"
                page.commitSaveProfile()
                findChild(page, "saveProfileDialog").close()
                ;["Turn spots, 2 sizes", "ICM final table with a very long profile name that has to elide"].forEach(n => {
                    page.openSaveProfileDialog()
                    findChild(page, "saveProfileNameField").text = n
                    page.commitSaveProfile()
                    findChild(page, "saveProfileDialog").close()
                })
                page.openLoadProfileDialog()
                page._loadProfileSelectedId = page.settingsProfiles[1].id
                save(page, page, tag + "-dialog-load-profile")
                page.requestDeleteSelectedProfile()
                save(page, page, tag + "-dialog-delete-profile")
                findChild(page, "deleteProfileDialog").close()
                findChild(page, "loadProfileDialog").close()
                page.openSaveProfileDialog()
                page._saveProfileError = qsTranslate("ProjectPage", "Please enter a name.")
                save(page, page, tag + "-dialog-save-profile")
                findChild(page, "saveProfileDialog").close()
                page.destroy()
                wait(50)
            })
            languages.setLanguage("en")
            testHarness.clearSettings()
        }
    }
}
