import QtQuick
import Varnholt
import "../support"

// The settings page with an update found and its notes, for screenshots in both palettes:
//   xvfb-run -a qml_screenshot tests/qml/gallery/SettingsShowcase.qml out.png --size 1280x1000 [--light]
Rectangle {
    id: showcase

    // The store refused the language chosen and "Save Settings"; or another window kept it busy.
    property bool notStored: false
    property bool busy: false

    implicitWidth: 1280
    implicitHeight: 1100
    // Follows the window the screenshot tool opens, so --size shows the page at that width.
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    color: appTheme.bg0

    Theme {
        id: appTheme

        dark: typeof screenshotLight === "undefined" || !screenshotLight
    }

    LanguageDouble {
        id: languages

        currentLanguage: "de"
        languageNotStored: showcase.notStored || showcase.busy
        languageNotStoredBusy: showcase.busy
    }

    UpdatesDouble {
        id: updates

        lastCheckedAt: new Date(2026, 11, 12, 9, 41)
        updateAvailable: true
        latestVersion: "1.0.4"
        releaseNotes: "Faster river solves; the hand matrix remembers its zoom."
    }

    FakeController {
        id: controller
    }

    SettingsPage {
        id: page

        anchors.fill: parent
        theme: appTheme
        darkMode: appTheme.dark
        controller: controller
        languages: languages
        updateService: updates
    }

    // As "Save Settings" leaves it when the store refuses the write or another window keeps it busy.
    Component.onCompleted: {
        if (showcase.notStored || showcase.busy)
            page._saveRefusal = showcase.busy ? "busy" : "refused"
    }
}
