import QtQuick
import QtTest
import Varnholt

// Developer tool, not part of the suite: the set-up page's dialogs telling that the settings file
// refused a save or a delete, that it cannot be read, or that another window is busy with the
// settings, at 1100 x 800.
//   mkdir -p /tmp/refusalshots && xvfb-run -a -s "-screen 0 1100x800x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/StoreRefusalShots.qml
// writes /tmp/refusalshots/<language>-<palette>-<shot>.png
Item {
    id: stage

    width: 1100
    height: 800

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

        name: "StoreRefusalShots"
        when: windowShown

        function save(page, name) {
            waitForRendering(page, 2000)
            wait(150)
            grabImage(page.Window.window.contentItem).save("/tmp/refusalshots/" + name + ".png")
        }

        function test_shots() {
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            ;[["en", true], ["en", false], ["de", true], ["de", false], ["ru", true]].forEach(run => {
                testHarness.clearSettings()
                languages.setLanguage(run[0])
                appTheme.dark = run[1]
                const tag = run[0] + "-" + (run[1] ? "dark" : "light")
                const page = createTemporaryObject(pageComponent, stage)

                page.openSaveProfileDialog()
                findChild(page, "saveProfileNameField").text = "100bb rake-free"
                page._saveProfileError = page._notWrittenText("profile")
                save(page, tag + "-save-profile-refused")
                page._saveProfileError = page._notWrittenText("profile", "unreadable")
                save(page, tag + "-save-profile-unreadable")
                page._saveProfileError = qsTranslate("ProjectPage", "Another Varnholt window is busy with the settings. Please try again.")
                save(page, tag + "-save-profile-busy")
                findChild(page, "saveProfileDialog").close()

                page.openSaveRangeDialog("oop")
                findChild(page, "saveRangeNameField").text = "Premium 3-bet"
                page._saveRangeError = page._notWrittenText("range")
                save(page, tag + "-save-range-refused")
                page._saveRangeError = page._notWrittenText("range", "unreadable")
                save(page, tag + "-save-range-unreadable")
                findChild(page, "saveRangeDialog").close()

                page._deleteRangePlayer = "oop"
                page._deleteRangeKind = "folder"
                page._deleteRangeName = "BTN vs BB"
                page._deleteFolderChildCount = 3
                findChild(page, "confirmDeleteDialog").open()
                page._deleteRangeError = page._notWrittenText("delete")
                save(page, tag + "-delete-range-refused")
                page._deleteRangeError = page._notWrittenText("delete", "unreadable")
                save(page, tag + "-delete-range-unreadable")
                findChild(page, "confirmDeleteDialog").close()

                page._deleteProfileName = "Turn spots, 2 sizes"
                findChild(page, "deleteProfileDialog").open()
                page._deleteProfileError = page._notWrittenText("delete")
                save(page, tag + "-delete-profile-refused")
                findChild(page, "deleteProfileDialog").close()
                page.destroy()
                wait(50)
            })
            languages.setLanguage("en")
            testHarness.clearSettings()
        }
    }
}
