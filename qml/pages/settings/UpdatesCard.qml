import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "settings.js" as Rules

// The update check: the current version, the latest one, and the download.
Card {
    id: updatesCard

    // Rules.updatePanel of the manager: what shows, with the texts it needs.
    property var panel: Rules.updatePanel(null)

    signal checkClicked()
    signal updateClicked()

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        CardHeading {
            Layout.fillWidth: true
            theme: updatesCard.theme
            iconName: "trend-up"
            title: qsTranslate("SettingsPage", "Updates")
        }

        Column {
            id: statusColumn

            Layout.fillWidth: true
            spacing: 6

            StatusLine {
                objectName: "versionLine"
                text: qsTranslate("SettingsPage", "Current version: %1").arg(updatesCard.panel.version !== "" ? updatesCard.panel.version : qsTranslate("SettingsPage", "Unknown"))
                color: updatesCard.theme.textMuted
            }

            StatusLine {
                objectName: "lastCheckedLine"
                visible: updatesCard.panel.checked
                text: updatesCard.panel.checked
                      ? qsTranslate("SettingsPage", "Last checked: %1").arg(updatesCard.panel.checkedAt.toLocaleString(Qt.locale(), Locale.ShortFormat))
                      : ""
                color: updatesCard.theme.textMuted
            }

            StatusLine {
                objectName: "errorLine"
                visible: updatesCard.panel.showError
                text: updatesCard.panel.error
                color: updatesCard.theme.danger
            }

            StatusLine {
                objectName: "availableLine"
                visible: updatesCard.panel.showAvailable
                text: qsTranslate("SettingsPage", "Update available: %1").arg(updatesCard.panel.latestVersion)
                color: updatesCard.theme.success
            }

            StatusLine {
                objectName: "noUpdatesLine"
                visible: updatesCard.panel.showNoUpdates
                text: qsTranslate("SettingsPage", "No updates available.")
                color: updatesCard.theme.textMuted
            }

            StatusLine {
                objectName: "notesLine"
                visible: updatesCard.panel.showNotes
                text: updatesCard.panel.notes
                color: updatesCard.theme.textMuted
            }

            Column {
                objectName: "downloadBlock"
                width: statusColumn.width
                visible: updatesCard.panel.showDownload
                spacing: 6

                ProgressBar {
                    id: downloadBar
                    objectName: "downloadBar"

                    width: parent.width
                    from: 0
                    to: 1
                    value: updatesCard.panel.progress

                    background: Rectangle {
                        implicitHeight: 8
                        radius: 4
                        color: updatesCard.theme.surface3
                    }

                    contentItem: Item {
                        implicitHeight: 8

                        Rectangle {
                            width: downloadBar.visualPosition * parent.width
                            height: parent.height
                            radius: 4
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0.0; color: updatesCard.theme.accent }
                                GradientStop { position: 1.0; color: updatesCard.theme.accentMuted }
                            }

                            Behavior on width {
                                NumberAnimation { duration: 150 }
                            }
                        }
                    }
                }

                StatusLine {
                    objectName: "downloadLine"
                    text: updatesCard.panel.downloadState === "done" ? qsTranslate("SettingsPage", "Downloaded")
                        : updatesCard.panel.downloadState === "percent" ? qsTranslate("SettingsPage", "Downloading: %1%").arg(updatesCard.panel.percent)
                        : qsTranslate("SettingsPage", "Downloading…")
                    color: updatesCard.theme.textMuted
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            SecondaryButton {
                objectName: "checkButton"
                horizontalPadding: 16
                theme: updatesCard.theme
                text: updatesCard.panel.checkBusy ? qsTranslate("SettingsPage", "Checking...") : qsTranslate("SettingsPage", "Check for updates")
                enabled: updatesCard.panel.checkEnabled
                onClicked: updatesCard.checkClicked()
            }

            PrimaryButton {
                objectName: "updateButton"
                horizontalPadding: 16
                theme: updatesCard.theme
                text: updatesCard.panel.primaryState === "updating" ? qsTranslate("SettingsPage", "Updating…")
                    : updatesCard.panel.primaryState === "install" ? qsTranslate("SettingsPage", "Install update")
                    : qsTranslate("SettingsPage", "Update")
                enabled: updatesCard.panel.primaryEnabled
                onClicked: updatesCard.updateClicked()
            }

            Item {
                Layout.fillWidth: true
            }
        }
    }
}
