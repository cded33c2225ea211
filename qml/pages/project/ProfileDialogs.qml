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

        // No taller than the window leaves (as the file dialog): past that the list scrolls and
        // the footer stays on screen.
        height: loadProfileDialog.parent ? Math.min(loadProfileDialog.implicitHeight, loadProfileDialog.parent.height - 48)
                                         : loadProfileDialog.implicitHeight
        host: profileDialogs.page
        theme: profileDialogs.theme
        title: qsTranslate("ProjectPage", "Load Settings Profile")
        // Each opening starts at the first profile, as the selection starts empty; the list takes
        // the keys.
        onAboutToShow: profileList.contentY = 0
        onOpened: profileList.forceActiveFocus()

        function confirm() {
            if (profileDialogs.page.commitLoadProfile())
                loadProfileDialog.close()
        }

        // Selects the profile at `index` (kept within the list) and brings its row into view.
        function selectRow(index) {
            const profiles = profileDialogs.page.settingsProfiles
            if (profiles.length === 0)
                return
            const row = Math.max(0, Math.min(profiles.length - 1, index))
            profileDialogs.page._loadProfileSelectedId = String(profiles[row].id)
            profileList.showRow(row)
        }

        function selectedRow() {
            const wanted = profileDialogs.page._loadProfileSelectedId
            return profileDialogs.page.settingsProfiles.findIndex(p => String(p.id) === wanted)
        }

        contentItem: ColumnLayout {
            spacing: 10

            FieldLabel {
                theme: profileDialogs.theme
                text: qsTranslate("ProjectPage", "Choose a saved profile:")
            }

            // A column of every row in a view that scrolls once the window leaves them too little
            // room: the rows exist as soon as the list is read, as the dialog's callers expect.
            Flickable {
                id: profileList
                objectName: "profileList"

                readonly property int rowHeight: 30
                readonly property int rowSpacing: 6
                readonly property int count: profileRows.count
                readonly property int rowsInView: Math.max(1, Math.floor((profileList.height + profileList.rowSpacing)
                                                                         / (profileList.rowHeight + profileList.rowSpacing)))
                readonly property bool scrolls: profileList.contentHeight > profileList.height + 0.5

                // Moves the view as little as it takes to show row `index` whole.
                function showRow(index) {
                    const top = index * (profileList.rowHeight + profileList.rowSpacing)
                    if (top < profileList.contentY)
                        profileList.contentY = top
                    else if (top + profileList.rowHeight > profileList.contentY + profileList.height)
                        profileList.contentY = top + profileList.rowHeight - profileList.height
                }

                Layout.preferredWidth: 420
                // All rows while the window has the room; the rest of the dialog keeps its own.
                Layout.preferredHeight: profileList.contentHeight
                Layout.minimumHeight: Math.min(profileList.contentHeight, profileList.rowHeight)
                Layout.fillHeight: true
                visible: profileList.count > 0
                contentWidth: profileList.width
                contentHeight: Math.max(0, profileList.count * (profileList.rowHeight + profileList.rowSpacing)
                                           - profileList.rowSpacing)
                clip: true
                focus: true
                interactive: profileList.scrolls
                boundsBehavior: Flickable.StopAtBounds

                Keys.onUpPressed: loadProfileDialog.selectRow(loadProfileDialog.selectedRow() < 0 ? profileList.count - 1
                                                                                              : loadProfileDialog.selectedRow() - 1)
                Keys.onDownPressed: loadProfileDialog.selectRow(loadProfileDialog.selectedRow() + 1)
                // Return loads the selection, as the Load button does; with none, the dialog says why.
                Keys.onReturnPressed: loadProfileDialog.confirm()
                Keys.onEnterPressed: loadProfileDialog.confirm()
                Keys.onPressed: event => {
                    const row = loadProfileDialog.selectedRow()
                    if (event.key === Qt.Key_PageUp)
                        loadProfileDialog.selectRow((row < 0 ? profileList.count : row) - profileList.rowsInView)
                    else if (event.key === Qt.Key_PageDown)
                        loadProfileDialog.selectRow(row + profileList.rowsInView)
                    else if (event.key === Qt.Key_Home)
                        loadProfileDialog.selectRow(0)
                    else if (event.key === Qt.Key_End)
                        loadProfileDialog.selectRow(profileList.count - 1)
                    else
                        return
                    event.accepted = true
                }

                ScrollBar.vertical: ScrollBar {
                    objectName: "profileScrollBar"
                    policy: profileList.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }

                NestedWheel {
                    view: profileList
                }

                Column {
                    id: profileRowsColumn

                    width: profileList.width - (profileList.scrolls ? 12 : 0)
                    spacing: profileList.rowSpacing

                    Repeater {
                        id: profileRows

                        model: profileDialogs.page.settingsProfiles

                        AbstractButton {
                            id: profileRow

                            required property var modelData
                            readonly property bool selected: profileDialogs.page._loadProfileSelectedId === String(profileRow.modelData.id)

                            objectName: "profileRow_" + profileRow.modelData.name
                            width: profileRowsColumn.width
                            implicitHeight: profileList.rowHeight
                            hoverEnabled: true
                            // The list keeps the keys' focus.
                            focusPolicy: Qt.NoFocus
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
                }
            }

            Text {
                Layout.preferredWidth: 420
                visible: profileList.count === 0
                text: qsTranslate("ProjectPage", "No saved profiles yet.")
                font.pixelSize: profileDialogs.type.labelSm
                color: Tokens.color(profileDialogs.theme, "textFaint", "#6E7681")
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
                objectName: "cancelLoadProfileButton"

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
