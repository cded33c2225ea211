import QtQuick
import QtQuick.Controls
import QtTest
import Varnholt
import "support"

// The notes a record the settings store did not take leaves where it is shown (the home page's
// practice and solve notes, the practice statistics dialog, the language note): each says whether
// the folder or file refused it, another window kept the settings busy or the file could not be
// read, and goes once stored.
Item {
    id: stage

    width: 1280
    height: 1000

    Theme {
        id: appTheme
    }

    Component {
        id: controllerComponent

        FakeController {}
    }

    Component {
        id: languagesComponent

        LanguageDouble {}
    }

    Component {
        id: homeComponent

        HomePage {
            anchors.fill: parent
            theme: appTheme
        }
    }

    Component {
        id: statsComponent

        PracticeStatsDialog {}
    }

    Component {
        id: settingsComponent

        SettingsPage {
            anchors.fill: parent
            theme: appTheme
        }
    }

    TestCase {
        id: testCase

        name: "SettingsNotes"
        when: windowShown

        // Where each note shows, the double's flag that raises it, and what it says when the folder
        // or file refused the record, when another window kept the settings busy, and when the file
        // the record counts on from cannot be read. A practice hand or a solve cannot be made again:
        // its note says it is gone; a clear nothing was lost by, and a language, can be made again.
        function test_noteSaysWhyNothingWasStored_data() {
            return [
                { tag: "home, practice", where: "home", note: "practiceNotStored", flag: "practiceNotRecorded",
                  refused: "Practice statistics could not be stored: the settings folder or file cannot be written.",
                  busy: "Practice statistics could not be stored: another Varnholt window was busy with the settings.",
                  unreadable: "Practice statistics could not be stored: the settings file cannot be read." },
                { tag: "home, practice cleared", where: "home", note: "practiceNotStored", flag: "practiceNotCleared",
                  refused: "Practice statistics were not cleared: the settings folder or file cannot be written.",
                  busy: "Practice statistics were not cleared: another Varnholt window was busy with the settings. Please try again." },
                { tag: "home, solve", where: "home", note: "solveNotStored", flag: "solveNotRecorded",
                  refused: "The last solve was not recorded: the settings folder or file cannot be written.",
                  busy: "The last solve was not recorded: another Varnholt window was busy with the settings.",
                  unreadable: "The last solve was not recorded: the settings file cannot be read." },
                { tag: "statistics dialog", where: "stats", note: "practiceNotStored", flag: "practiceNotRecorded",
                  refused: "Practice statistics could not be stored: the settings folder or file cannot be written.",
                  busy: "Practice statistics could not be stored: another Varnholt window was busy with the settings.",
                  unreadable: "Practice statistics could not be stored: the settings file cannot be read." },
                { tag: "language", where: "settings", note: "languageNotStored", flag: "languageNotStored",
                  refused: "This language applies until Varnholt closes: the settings folder or file cannot be written.",
                  busy: "Another Varnholt window is busy with the settings. Please try again." }
            ]
        }

        function test_noteSaysWhyNothingWasStored(data) {
            const controller = createTemporaryObject(controllerComponent, testCase)
            controller.answers = { solveActivityGridLastSixMonths: [], solveHistoryDaily: [] }
            const languages = createTemporaryObject(languagesComponent, testCase)
            let shown = null
            if (data.where === "home") {
                shown = createTemporaryObject(homeComponent, stage, { controller: controller })
            } else if (data.where === "stats") {
                shown = createTemporaryObject(statsComponent, stage, { theme: appTheme, controller: controller })
                shown.open()
                tryCompare(shown, "opened", true)
            } else {
                shown = createTemporaryObject(settingsComponent, stage, { languages: languages })
            }
            const source = data.where === "settings" ? languages : controller
            const note = findChild(data.where === "stats" ? shown.contentItem : shown, data.note)
            verify(note !== null)
            compare(note.text, "")

            source[data.flag + "Busy"] = true
            source[data.flag] = true
            compare(note.text, data.busy)
            source[data.flag + "Busy"] = false
            compare(note.text, data.refused)
            if (data.unreadable) {
                source[data.flag + "Unreadable"] = true
                compare(note.text, data.unreadable)
                source[data.flag + "Unreadable"] = false
            }
            source[data.flag] = false
            compare(note.text, "")
            if (data.where === "stats")
                shown.close()
        }
    }
}
