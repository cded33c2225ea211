import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.settings
import Varnholt
import "support"

// The settings page's updates card: the lines it shows for each state of the update check.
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

        name: "UpdatesCard"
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
        function test_updateLines() {
            const updates = createTemporaryObject(updatesComponent, testCase)
            const page = makePage({ updateService: updates })
            const card = findChild(page, "updatesCard")
            const line = name => findChild(card, name)
            const check = line("checkButton")
            const update = line("updateButton")
            compare(line("versionLine").text, "Current version: 1.0.3")
            verify(!line("lastCheckedLine").visible)
            verify(!line("noUpdatesLine").visible)

            mouseClick(check)
            compare(updates.calls, ["checkNow"])
            updates.lastCheckedAt = new Date(2026, 11, 12, 9, 41)
            updates.busy = true
            verify(line("lastCheckedLine").visible)
            compare(check.text, "Checking...")
            verify(!check.enabled)
            verify(!line("noUpdatesLine").visible)
            updates.busy = false
            verify(line("noUpdatesLine").visible)
            compare(line("noUpdatesLine").text, "No updates available.")

            updates.updateAvailable = true
            updates.latestVersion = "1.0.4"
            updates.releaseNotes = "Faster river solves."
            compare(line("availableLine").text, "Update available: 1.0.4")
            verify(line("notesLine").visible)
            verify(!line("noUpdatesLine").visible)
            verify(update.enabled)
            compare(update.text, "Update")

            updates.downloadBusy = true
            updates.downloadBytesTotal = 1000
            updates.downloadProgress = 0.429
            verify(line("downloadBlock").visible)
            compare(line("downloadLine").text, "Downloading: 42%")
            compare(update.text, "Updating…")
            verify(!update.enabled)
            verify(check.enabled, "a check may run during a download")
            updates.downloadBytesTotal = -1
            updates.downloadProgress = 0
            compare(line("downloadLine").text, "Downloading…")

            updates.downloadBusy = false
            updates.lastError = "Download failed: Connection closed"
            verify(!line("downloadBlock").visible)
            verify(line("errorLine").visible)
            compare(update.text, "Update")
            verify(update.enabled)
        }
    }
}
