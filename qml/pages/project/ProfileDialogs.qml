import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens

// The settings profiles' dialogs: save the current settings under a name, load or delete a saved
// profile, confirm the delete. The page opens them and keeps their state.
Item {
    id: profileDialogs

    required property Item page
    property Typography type: Typography {}
    property var theme

    readonly property alias saveProfileDialog: saveProfileDialog
    readonly property alias saveProfileNameField: saveProfileNameField
    readonly property alias loadProfileDialog: loadProfileDialog
    readonly property alias deleteProfileDialog: deleteProfileDialog

    PageDialog {
        id: saveProfileDialog
        objectName: "saveProfileDialog"

        host: profileDialogs.page
        theme: profileDialogs.theme
        title: qsTranslate("ProjectPage", "Save Settings Profile")
        onOpened: {
            profileDialogs.page._saveProfileError = ""
            saveProfileNameField.forceActiveFocus()
        }

        function confirm() {
            if (profileDialogs.page.commitSaveProfile())
                saveProfileDialog.close()
        }

        contentItem: ColumnLayout {
            spacing: 10

            FieldLabel {
                theme: profileDialogs.theme
                text: qsTranslate("ProjectPage", "Profile name:")
            }

            PageField {
                id: saveProfileNameField
                objectName: "saveProfileNameField"

                theme: profileDialogs.theme
                Layout.preferredWidth: 380
                placeholderText: qsTranslate("ProjectPage", "e.g., 100bb rake-free (fast)")
                // Return saves even while the button is disabled, so an empty name shows why.
                onAccepted: saveProfileDialog.confirm()
            }

            ProblemLine {
                theme: profileDialogs.theme
                Layout.preferredWidth: 380
                text: profileDialogs.page._saveProfileError
            }
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                theme: profileDialogs.theme
                text: qsTranslate("ProjectPage", "Cancel")
                onClicked: saveProfileDialog.close()
            }

            DialogButton {
                objectName: "saveProfileButton"

                theme: profileDialogs.theme
                look: "confirm"
                text: qsTranslate("ProjectPage", "Save")
                enabled: saveProfileNameField.text.trim() !== ""
                onClicked: saveProfileDialog.confirm()
            }
        }
    }

    PageDialog {
        id: loadProfileDialog
        objectName: "loadProfileDialog"

        host: profileDialogs.page
        theme: profileDialogs.theme
        title: qsTranslate("ProjectPage", "Load Settings Profile")

        function confirm() {
            if (profileDialogs.page.commitLoadProfile())
                loadProfileDialog.close()
        }

        contentItem: ColumnLayout {
            spacing: 10

            FieldLabel {
                theme: profileDialogs.theme
                text: qsTranslate("ProjectPage", "Choose a saved profile:")
            }

            Column {
                id: profileList

                Layout.preferredWidth: 420
                spacing: 6

                Repeater {
                    model: profileDialogs.page.settingsProfiles

                    AbstractButton {
                        id: profileRow

                        required property var modelData
                        readonly property bool selected: profileDialogs.page._loadProfileSelectedId === String(profileRow.modelData.id)

                        objectName: "profileRow_" + profileRow.modelData.name
                        width: profileList.width
                        implicitHeight: 30
                        hoverEnabled: true
                        leftPadding: 10
                        rightPadding: 10
                        onClicked: profileDialogs.page._loadProfileSelectedId = String(profileRow.modelData.id)
                        onDoubleClicked: {
                            profileDialogs.page._loadProfileSelectedId = String(profileRow.modelData.id)
                            loadProfileDialog.confirm()
                        }

                        background: Rectangle {
                            radius: profileDialogs.theme ? profileDialogs.theme.radiusSm : 8
                            color: profileRow.selected ? Tokens.color(profileDialogs.theme, "surface3", "#2D333B")
                                 : profileRow.hovered ? Tokens.color(profileDialogs.theme, "surfaceHover", "#30363D")
                                 : Tokens.color(profileDialogs.theme, "surface2", "#21262D")
                            border.width: 1
                            border.color: profileRow.selected ? Tokens.color(profileDialogs.theme, "strokeFocus", "#58A6FF")
                                                              : Tokens.color(profileDialogs.theme, "stroke", "#30363D")
                        }

                        contentItem: Text {
                            text: profileRow.modelData.name
                            font.pixelSize: profileDialogs.type.labelMd
                            color: Tokens.color(profileDialogs.theme, "text", "#F0F6FC")
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }

                Text {
                    visible: profileDialogs.page.settingsProfiles.length === 0
                    text: qsTranslate("ProjectPage", "No saved profiles yet.")
                    font.pixelSize: profileDialogs.type.labelSm
                    color: Tokens.color(profileDialogs.theme, "textFaint", "#6E7681")
                }
            }

            ProblemLine {
                theme: profileDialogs.theme
                Layout.preferredWidth: 420
                text: profileDialogs.page._loadProfileError
            }
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                theme: profileDialogs.theme
                text: qsTranslate("ProjectPage", "Cancel")
                onClicked: loadProfileDialog.close()
            }

            FlatButton {
                objectName: "deleteProfileButton"

                theme: profileDialogs.theme
                implicitWidth: 90
                implicitHeight: 32
                pixelSize: profileDialogs.type.labelMd
                text: qsTranslate("ProjectPage", "Delete")
                danger: true
                enabled: profileDialogs.page._loadProfileSelectedId !== ""
                onClicked: profileDialogs.page.requestDeleteSelectedProfile()
            }

            DialogButton {
                objectName: "loadProfileButton"

                theme: profileDialogs.theme
                look: "confirm"
                text: qsTranslate("ProjectPage", "Load")
                enabled: profileDialogs.page._loadProfileSelectedId !== ""
                onClicked: loadProfileDialog.confirm()
            }
        }
    }

    PageDialog {
        id: deleteProfileDialog
        objectName: "deleteProfileDialog"

        host: profileDialogs.page
        theme: profileDialogs.theme
        title: qsTranslate("ProjectPage", "Delete settings profile")

        contentItem: ColumnLayout {
            spacing: 10

            DeletePrompt {
                theme: profileDialogs.theme
                type: profileDialogs.type
                textWidth: 420
                question: qsTranslate("ProjectPage", "Are you sure you want to delete this saved profile?")
                name: profileDialogs.page._deleteProfileName
                note: qsTranslate("ProjectPage", "This cannot be undone.")
            }

            ProblemLine {
                theme: profileDialogs.theme
                Layout.preferredWidth: 420
                text: profileDialogs.page._deleteProfileError
            }
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                theme: profileDialogs.theme
                text: qsTranslate("ProjectPage", "Cancel")
                onClicked: deleteProfileDialog.close()
            }

            DialogButton {
                objectName: "confirmDeleteProfileButton"

                theme: profileDialogs.theme
                look: "danger"
                text: qsTranslate("ProjectPage", "Delete")
                // A deletion the store refused keeps the dialog open with its reason.
                onClicked: {
                    if (profileDialogs.page.deleteSettingsProfileById(profileDialogs.page._deleteProfileId))
                        deleteProfileDialog.close()
                }
            }
        }
    }
}
