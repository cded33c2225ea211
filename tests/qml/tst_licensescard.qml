import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.settings
import Varnholt
import "support"

// The settings page's licences card: the notices and the buttons that open them.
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

        name: "LicensesCard"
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
        function test_noticesAndTheirButtons() {
            const controller = createTemporaryObject(fakeControllerComponent, testCase)
            const page = makePage({ controller: controller })
            const rows = findChild(page, "noticeRows")
            compare(rows.count, 1)
            compare(rows.itemAt(0).modelData.name, "Qt Framework")
            compare(rows.itemAt(0).modelData.licence, "LGPL v3")
            mouseClick(findChild(page, "openLicenses"))
            mouseClick(findChild(page, "openNotices"))
            compare(controller.callsTo("openLicensesFolder").length, 1)
            compare(controller.callsTo("openThirdPartyNotices").length, 1)
        }
    }
}
