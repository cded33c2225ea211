import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.settings
import Varnholt
import "support"

// The settings page: accent colours applied at once and stored only on request, Reset to
// Defaults, the dark-mode switch, the language combo box against the real language manager (a
// run-time switch that reaches every text) and the update confirmation. The licences and update
// cards have their own files (tst_licensescard, tst_updatescard).
Item {
    id: stage

    width: 1280
    height: 1100

    Theme {
        id: appTheme
    }

    Component {
        id: pageComponent

        SettingsPage {
            anchors.fill: parent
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

    Component {
        id: fakeControllerComponent

        FakeController {}
    }

    Component {
        id: languagesComponent

        LanguageDouble {}
    }

    Component {
        id: updatesComponent

        UpdatesDouble {}
    }

    Component {
        id: storeComponent

        Settings {
            category: "ui"
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        id: testCase

        name: "SettingsPage"
        when: windowShown

        function init() {
            testHarness.clearSettings()
            appTheme.dark = true
            appTheme.useAccentOverride = false
            appTheme.accentOverride = "#3FB950"
        }

        // A real language manager of a test; its translator is the process's, so it goes back.
        property var realLanguages: null

        function cleanup() {
            if (realLanguages) {
                realLanguages.setLanguage("system")
                realLanguages = null
            }
            for (const name of ["appController", "languageManager", "updates"])
                testHarness.inject(name, null)
        }

        // What the store holds now, read through a settings object of its own.
        function stored(key) {
            const store = createTemporaryObject(storeComponent, testCase)
            const v = store.value(key, undefined)
            return v === undefined ? undefined : String(v)
        }

        function store(key, value) {
            const s = createTemporaryObject(storeComponent, testCase)
            s.setValue(key, value)
            s.sync()
        }

        function makePage(props) {
            const page = createTemporaryObject(pageComponent, stage, props || {})
            waitForRendering(page)
            return page
        }

        function test_invalidAccentTextsChangeNothing_data() {
            return [{ tag: "no hash", text: "58A6FF" }, { tag: "short", text: "#FFF" }, { tag: "word", text: "blue" },
                    { tag: "not hexadecimal", text: "#12345G" }]
        }

        function test_invalidAccentTextsChangeNothing(data) {
            const page = makePage()
            page.applyAccentHex("#A371F7")
            page.applyAccentHex(data.text)
            compare(appTheme.useAccentOverride, true)
            compare(appTheme.accentOverride, "#A371F7")
            compare(page._isValidHexColor(data.text), false)
        }

        // Swatches and Reset change the running theme only; the store keeps its value.
        function test_swatchesAndResetApplyWithoutStoring() {
            store("accentHex", "#F0883E")
            const page = makePage()
            const reset = findChild(page, "accentReset")
            verify(!reset.enabled, "the default accent is in use")
            compare(findChild(page, "swatchGreen").border.color, appTheme.strokeFocus)

            mouseMove(findChild(page, "swatchBlue"), 14, 14)
            const tip = findChild(findChild(page, "swatchBlue"), "swatchTip")
            tryVerify(() => tip.visible, 5000)
            compare(tip.text, "Blue (#58A6FF)")
            mouseClick(findChild(page, "swatchBlue"))
            compare(appTheme.useAccentOverride, true)
            verify(Qt.colorEqual(appTheme.accent, "#58A6FF"))
            compare(findChild(page, "swatchBlue").border.color, appTheme.strokeFocus)
            compare(findChild(page, "swatchGreen").border.color, appTheme.stroke)
            // Blue is the dark palette's focus colour: only the outer ring tells it is chosen.
            verify(findChild(findChild(page, "swatchBlue"), "swatchRing").visible)
            verify(!findChild(findChild(page, "swatchGreen"), "swatchRing").visible)
            verify(reset.enabled)

            mouseClick(reset)
            compare(appTheme.useAccentOverride, false)
            verify(Qt.colorEqual(appTheme.accent, "#3FB950"))
            verify(!reset.enabled)
            compare(stored("accentHex"), "#F0883E")
        }

        // The default accent in light mode is the green swatch's darker shade: Green stays marked,
        // so the chosen swatch shows in both palettes; a picked swatch moves the mark.
        function test_lightModeMarksTheChosenSwatch() {
            appTheme.dark = false
            const page = makePage({ darkMode: false })
            for (const label of ["Green", "Blue", "Purple", "Gold", "Orange", "Red"]) {
                const marked = label === "Green"
                compare(findChild(page, "swatch" + label).border.color, marked ? appTheme.strokeFocus : appTheme.stroke, label)
                compare(findChild(findChild(page, "swatch" + label), "swatchRing").visible, marked, label)
            }
            mouseClick(findChild(page, "swatchGold"))
            verify(findChild(findChild(page, "swatchGold"), "swatchRing").visible)
            verify(!findChild(findChild(page, "swatchGreen"), "swatchRing").visible)
        }

        function test_saveSettingsStoresAtOnce() {
            const page = makePage({ darkMode: true })
            page.applyAccentHex("#80F0B429")
            page.darkMode = false
            mouseClick(findChild(page, "saveSettings"))
            compare(stored("darkMode"), "false")
            compare(stored("accentHex"), "#80F0B429")
        }

        // The settings file refusing the write, or another window keeping it busy past the wait:
        // "Save Settings" and "Reset to Defaults" say which under the buttons, in the language the
        // page shows (a switch after the refusal included), and store nothing; a save that reaches
        // the file takes the line away.
        function test_refusedSaveIsTold_data() {
            const refused = { text: "The appearance was not saved: the settings folder or file cannot be written.",
                              de: "Das Erscheinungsbild wurde nicht gespeichert: Der Einstellungsordner oder die Einstellungsdatei kann nicht beschrieben werden." }
            const busy = { text: "Another Varnholt window is busy with the settings. Please try again.",
                           de: "Ein anderes Varnholt-Fenster bearbeitet gerade die Einstellungen. Bitte versuchen Sie es erneut." }
            return [{ tag: "Save Settings, file refused", button: "saveSettings", busy: false, said: refused },
                    { tag: "Reset to Defaults, file refused", button: "resetDefaults", busy: false, said: refused },
                    { tag: "Save Settings, another window busy", button: "saveSettings", busy: true, said: busy },
                    { tag: "Reset to Defaults, another window busy", button: "resetDefaults", busy: true, said: busy }]
        }

        function test_refusedSaveIsTold(data) {
            const manager = testHarness.createLanguageManager()
            realLanguages = manager
            manager.setLanguage("en")
            store("darkMode", true)
            store("accentHex", "#F85149")
            const page = makePage({ darkMode: true, languages: manager })
            page.applyAccentHex("#58A6FF")
            page.darkMode = false
            const line = findChild(page, "saveProblem")
            verify(!line.visible)
            verify(data.busy ? testHarness.holdSettingsWriteLock(true) : testHarness.blockSettings(true))
            mouseClick(findChild(page, data.button))
            verify(data.busy ? testHarness.holdSettingsWriteLock(false) : testHarness.blockSettings(false))
            compare(line.text, data.said.text)
            verify(line.visible)
            manager.setLanguage("de")
            compare(line.text, data.said.de)
            manager.setLanguage("en")
            compare(line.text, data.said.text)
            compare(stored("darkMode"), "true")
            compare(stored("accentHex"), "#F85149")
            mouseClick(findChild(page, "saveSettings"))
            verify(!line.visible)
            compare(stored("darkMode"), String(page.darkMode))
        }

        // A language the store refused is still shown, with the note that it lasts for this run only.
        function test_languageNotStoredIsTold() {
            const languages = createTemporaryObject(languagesComponent, testCase, { currentLanguage: "es" })
            const page = makePage({ languages: languages })
            const note = findChild(page, "languageNotStored")
            verify(!note.visible)
            languages.languageNotStored = true
            verify(note.visible)
            compare(note.text, "This language applies until Varnholt closes: the settings folder or file cannot be written.")
            compare(findChild(page, "languageBox").currentText, "Español")
        }

        function test_resetToDefaultsStoresDefaultsAndKeepsTheLanguage() {
            store("darkMode", false)
            store("accentHex", "#F85149")
            const languages = createTemporaryObject(languagesComponent, testCase, { currentLanguage: "fr" })
            const page = makePage({ darkMode: false, languages: languages })
            page.applyAccentHex("#F85149")
            mouseClick(findChild(page, "resetDefaults"))
            compare(page.darkMode, true)
            compare(appTheme.useAccentOverride, false)
            compare(stored("darkMode"), "true")
            compare(stored("accentHex"), "")
            compare(languages.currentLanguage, "fr")
            compare(languages.requested.length, 0)
        }

        // The switch follows the page both ways, also after the user has clicked it.
        function test_darkModeSwitch() {
            const page = makePage({ darkMode: true })
            const toggle = findChild(page, "darkModeSwitch")
            mouseClick(toggle, 22, 12)
            compare(page.darkMode, false)
            compare(toggle.checked, false)
            page.darkMode = true
            compare(toggle.checked, true)
            wait(700)                                   // past the settings objects' delayed writes
            compare(stored("darkMode"), undefined, "nothing stored before Save Settings")
            compare(stored("accentHex"), undefined)
        }

        function test_unknownStoredLanguageShowsSystemDefault() {
            const languages = createTemporaryObject(languagesComponent, testCase, { currentLanguage: "xx" })
            const page = makePage({ languages: languages })
            const box = findChild(page, "languageBox")
            compare(box.currentIndex, 0)
            compare(box.displayText, "System default")
            languages.currentLanguage = "pl"
            compare(box.displayText, "Polski")
        }

        function test_keyboardPickCallsTheManager() {
            const languages = createTemporaryObject(languagesComponent, testCase, { currentLanguage: "en" })
            const page = makePage({ languages: languages })
            const box = findChild(page, "languageBox")
            box.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(languages.requested, ["es"])
            compare(box.displayText, "Español")
        }

        // The real manager: a switch reaches every text at once (models included) and is stored;
        // picking the current language again sends nothing.
        function test_languageRoundTrip() {
            const manager = testHarness.createLanguageManager()
            realLanguages = manager
            testHarness.inject("languageManager", manager)
            manager.setLanguage("en")
            const controller = createTemporaryObject(fakeControllerComponent, testCase)
            controller.answers = { solveActivityGridLastSixMonths: [], solveHistoryDaily: [] }
            const page = makePage()
            const home = createTemporaryObject(homeComponent, stage, { controller: controller, visible: false })
            const box = findChild(page, "languageBox")
            compare(box.displayText, "English")
            const changes = createTemporaryObject(spyComponent, testCase, { target: manager, signalName: "currentLanguageChanged" })

            box.currentIndex = 4
            box.activated(4)
            compare(manager.currentLanguage, "de")
            compare(changes.count, 1)
            compare(stored("language"), "de")
            compare(box.displayText, "Deutsch")
            compare(findChild(page, "versionLine").text, "Aktuelle Version: Unbekannt")
            compare(box.model[0].label, "Systemstandard")
            compare(findChild(findChild(page, "updatesCard"), "checkButton").text, "Nach Updates suchen")
            compare(home._monthNames[2], "Mär")
            compare(home.formatDurationSeconds(90), "1 min 30 s")
            compare(findChild(findChild(home, "quickNew"), "title").text, "Neue Lösung")
            compare(findChild(home, "totalSolvesLabel").text, "Lösungen gesamt")
            compare(findChild(home, "threads").text, "8 verfügbar")

            box.activated(4)
            compare(changes.count, 1, "the same language again sends nothing")

            box.activated(1)
            compare(manager.currentLanguage, "en")
            compare(findChild(page, "versionLine").text, "Current version: Unknown")
            compare(box.model[0].label, "System default")
            compare(home._monthNames[2], "Mar")
            compare(findChild(home, "totalSolvesLabel").text, "Total solves")
        }

        // The confirmation says what really happens, and only its OK starts the update.
        function test_updateConfirmation() {
            const updates = createTemporaryObject(updatesComponent, testCase,
                                                  { updateAvailable: true, latestVersion: "1.0.4" })
            const page = makePage({ updateService: updates })
            const dialog = findChild(page, "updateConfirmDialog")
            mouseClick(findChild(page, "updateButton"))
            verify(dialog.visible)
            compare(dialog.text, "Varnholt will download version 1.0.4 and then open the installer with your "
                                 + "system's default application. Continue?")
            dialog.reject()
            compare(updates.calls, [])
            updates.downloaded = true
            compare(findChild(page, "updateButton").text, "Install update")
            mouseClick(findChild(page, "updateButton"))
            compare(dialog.text, "The downloaded installer will be opened with your system's default application. Continue?")
            dialog.accept()
            compare(updates.calls, ["updateNow"])
        }

        function test_withoutContextObjects() {
            const page = makePage()
            compare(findChild(page, "versionLine").text, "Current version: Unknown")
            verify(!findChild(page, "checkButton").enabled)
            verify(!findChild(page, "updateButton").enabled)
            compare(findChild(page, "languageBox").displayText, "System default")
            page.chooseLanguage("de")   // nothing to call, nothing breaks
            mouseClick(findChild(page, "openLicenses"))
        }
    }
}
