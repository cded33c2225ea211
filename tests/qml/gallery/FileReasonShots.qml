import QtQuick
import QtTest
import Varnholt

// Developer tool, not part of the suite: the reasons the real controller gives for files it
// cannot read or write, as the user meets them, in German and English, both palettes: the set-up
// page's range import of a file over the size limit and of a file that is not text, and the home
// page's "Save failed" box for a folder and, when VARNHOLT_LOCKED_FILE names a file this user
// cannot write (for root: one made immutable with chattr +i), for that file.
//   mkdir -p /tmp/filereasons && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/FileReasonShots.qml
// writes /tmp/filereasons/<language>-<palette>-<shot>.png
Item {
    id: stage

    width: 1280
    height: 900

    Theme {
        id: appTheme
    }

    Component {
        id: projectComponent

        ProjectPage {
            width: stage.width
            height: stage.height
            theme: appTheme
        }
    }

    Component {
        id: homeComponent

        HomePage {
            anchors.fill: parent
            theme: appTheme
        }
    }

    TestCase {
        id: testCase

        name: "FileReasonShots"
        when: windowShown

        function save(page, name, detail) {
            waitForRendering(page, 2000)
            wait(200)
            grabImage(page.Window.window.contentItem).save("/tmp/filereasons/" + name + ".png")
            console.log("SHOT", name, detail)
        }

        function test_shots() {
            const controller = testHarness.createRealController()
            testHarness.inject("appController", controller)
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            const folder = testHarness.makeTempFolder()
            verify(controller.saveTextFile(folder + "/big.txt", "AA,KK ".repeat(500000)).ok)
            verify(controller.saveTextFile(folder + "/binary.txt", "\u0089PNG\r\n\u001a\n\u0000\u0000\u0000\rIHDR").ok)
            const locked = testHarness.environment("VARNHOLT_LOCKED_FILE")
            const saves = { "save-folder": folder }
            if (locked !== "")
                saves["save-locked"] = "file://" + locked
            ;[["de", true], ["de", false], ["en", true]].forEach(run => {
                languages.setLanguage(run[0])
                appTheme.dark = run[1]
                const tag = run[0] + "-" + (run[1] ? "dark" : "light")
                for (const name of ["big", "binary"]) {
                    const page = createTemporaryObject(projectComponent, stage, { boardText: "Ks9h4c" })
                    page._importRangeFileChosen(folder + "/" + name + ".txt")
                    const dialog = findChild(page, "importRangeNameDialog")
                    tryVerify(() => dialog.opened)
                    save(page, tag + "-import-" + name, page._importRangeError)
                    dialog.close()
                    page.destroy()
                }
                for (const name in saves) {
                    const page = createTemporaryObject(homeComponent, stage, { controller: controller })
                    ignoreWarning(/saveProject: failed to open:/)
                    ignoreWarning(/Save failed:/)
                    verify(!page.saveProjectTo(saves[name]))
                    const box = findChild(page, "projectErrorDialog")
                    tryVerify(() => box.visible)
                    save(page, tag + "-" + name, page.projectErrorDetail)
                    box.close()
                    page.destroy()
                }
            })
        }
    }
}
