import QtQuick
import QtQuick.Layouts
import Varnholt
import "../support"
import "qrc:/Varnholt/pages/settings/settings.js" as Rules

// The update card in each of its states side by side, for screenshots:
//   xvfb-run -a qml_screenshot tests/qml/gallery/UpdatePanelStates.qml out.png --size 1280x900 [--light]
Rectangle {
    id: showcase

    readonly property var checkedAt: new Date(2026, 11, 12, 9, 41)
    readonly property var states: [
        { title: "Idle (no check yet)" },
        { title: "Checking", busy: true, lastCheckedAt: checkedAt },
        { title: "Up to date", lastCheckedAt: checkedAt },
        { title: "Check failed", lastCheckedAt: checkedAt,
          lastError: "Update check failed: Connection refused" },
        { title: "Update available", lastCheckedAt: checkedAt, updateAvailable: true, latestVersion: "1.0.4",
          releaseNotes: "Faster river solves." },
        { title: "Downloading, size known", lastCheckedAt: checkedAt, updateAvailable: true, latestVersion: "1.0.4",
          downloadBusy: true, downloadProgress: 0.429, downloadBytesTotal: 84000000 },
        { title: "Downloading, size unknown", lastCheckedAt: checkedAt, updateAvailable: true, latestVersion: "1.0.4",
          downloadBusy: true },
        { title: "Downloaded", lastCheckedAt: checkedAt, updateAvailable: true, latestVersion: "1.0.4",
          downloaded: true, downloadProgress: 1, downloadBytesTotal: 84000000 },
        { title: "Download failed", lastCheckedAt: checkedAt, updateAvailable: true, latestVersion: "1.0.4",
          lastError: "Download failed: Connection closed" }
    ]

    implicitWidth: 1280
    implicitHeight: 900
    // Follows the window the screenshot tool opens, so --size shows the page at that width.
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    color: appTheme.bg0

    Theme {
        id: appTheme

        dark: typeof screenshotLight === "undefined" || !screenshotLight
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 20
        columns: 3
        rowSpacing: 16
        columnSpacing: 16

        Repeater {
            model: showcase.states

            ColumnLayout {
                id: cell

                required property var modelData

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 6

                UpdatesDouble {
                    id: manager

                    Component.onCompleted: {
                        for (const key in cell.modelData) {
                            if (key !== "title")
                                manager[key] = cell.modelData[key]
                        }
                    }
                }

                Text {
                    text: cell.modelData.title
                    color: appTheme.textMuted
                    font.pixelSize: 11
                }

                UpdatesCard {
                    Layout.fillWidth: true
                    theme: appTheme
                    panel: Rules.updatePanel(manager)
                }
            }
        }
    }
}
