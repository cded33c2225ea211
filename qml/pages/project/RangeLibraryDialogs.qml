import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens

// The range library's dialogs: save the working range, add a folder, import a range file, confirm a
// delete. The page opens them and keeps their state; they show it and call the page's commits.
Item {
    id: libraryDialogs

    required property Item page
    property Typography type: Typography {}
    property var theme

    readonly property alias saveRangeDialog: saveRangeDialog
    readonly property alias saveRangeNameField: saveRangeNameField
    readonly property alias addFolderDialog: addFolderDialog
    readonly property alias addFolderNameField: addFolderNameField
    readonly property alias importRangeFileDialog: importRangeFileDialog
    readonly property alias importRangeNameDialog: importRangeNameDialog
    readonly property alias importRangeNameField: importRangeNameField
    readonly property alias confirmDeleteDialog: confirmDeleteDialog

    PageDialog {
        id: saveRangeDialog
        objectName: "saveRangeDialog"

        host: libraryDialogs.page
        theme: libraryDialogs.theme
        title: libraryDialogs.page._saveRangePlayer === "oop" ? qsTranslate("ProjectPage", "Save OOP range") : qsTranslate("ProjectPage", "Save IP range")
        onOpened: {
            libraryDialogs.page._saveRangeError = ""
            saveRangeNameField.forceActiveFocus()
        }

        function confirm() {
            if (saveRangeButton.enabled && libraryDialogs.page.commitSaveRange())
                saveRangeDialog.close()
        }

        contentItem: ColumnLayout {
            spacing: 10

            FieldLabel {
                theme: libraryDialogs.theme
                text: qsTranslate("ProjectPage", "Name this range:")
            }

            PageField {
                id: saveRangeNameField
                objectName: "saveRangeNameField"

                theme: libraryDialogs.theme
                Layout.preferredWidth: 360
                placeholderText: qsTranslate("ProjectPage", "e.g., BTN vs BB (default)")
                onAccepted: saveRangeDialog.confirm()
            }

            ProblemLine {
                theme: libraryDialogs.theme
                Layout.preferredWidth: 360
                text: libraryDialogs.page._saveRangeError
            }
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                theme: libraryDialogs.theme
                text: qsTranslate("ProjectPage", "Cancel")
                onClicked: saveRangeDialog.close()
            }

            DialogButton {
                id: saveRangeButton
                objectName: "saveRangeButton"

                theme: libraryDialogs.theme
                look: "confirm"
                text: qsTranslate("ProjectPage", "Save")
                enabled: saveRangeNameField.text.trim() !== ""
                onClicked: saveRangeDialog.confirm()
            }
        }
    }

    PageDialog {
        id: addFolderDialog
        objectName: "addFolderDialog"

        host: libraryDialogs.page
        theme: libraryDialogs.theme
        title: libraryDialogs.page._addFolderPlayer === "oop" ? qsTranslate("ProjectPage", "Add folder (OOP)") : qsTranslate("ProjectPage", "Add folder (IP)")
        onOpened: {
            libraryDialogs.page._addFolderError = ""
            addFolderNameField.forceActiveFocus()
        }

        function confirm() {
            if (addFolderButton.enabled && libraryDialogs.page.commitAddFolder())
                addFolderDialog.close()
        }

        contentItem: ColumnLayout {
            spacing: 10

            FieldLabel {
                theme: libraryDialogs.theme
                text: qsTranslate("ProjectPage", "Folder name:")
            }

            PageField {
                id: addFolderNameField
                objectName: "addFolderNameField"

                theme: libraryDialogs.theme
                Layout.preferredWidth: 360
                placeholderText: qsTranslate("ProjectPage", "e.g., BTN vs BB")
                onAccepted: addFolderDialog.confirm()
            }

            ProblemLine {
                theme: libraryDialogs.theme
                Layout.preferredWidth: 360
                text: libraryDialogs.page._addFolderError
            }
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                theme: libraryDialogs.theme
                text: qsTranslate("ProjectPage", "Cancel")
                onClicked: addFolderDialog.close()
            }

            DialogButton {
                id: addFolderButton
                objectName: "addFolderButton"

                theme: libraryDialogs.theme
                look: "confirm"
                text: qsTranslate("ProjectPage", "Add")
                enabled: addFolderNameField.text.trim() !== ""
                onClicked: addFolderDialog.confirm()
            }
        }
    }

    // Exists only while a file is being chosen; the folder last chosen from is kept for the next.
    property url _importFolder: LocalFiles.homeFolder()

    Loader {
        id: importRangeFileDialog
        objectName: "importRangeFileDialog"

        active: false
        onLoaded: importRangeFileDialog.item.open()

        sourceComponent: FileChooserDialog {
            objectName: "importRangeChooser"

            theme: libraryDialogs.theme
            title: qsTranslate("ProjectPage", "Import Range")
            currentFolder: libraryDialogs._importFolder
            nameFilters: [qsTranslate("ProjectPage", "Range text (*.txt)"), qsTranslate("ProjectPage", "All Files (*)")]
            onAccepted: {
                const chosen = selectedFile
                libraryDialogs._importFolder = currentFolder
                libraryDialogs.page._importRangeFileChosen(chosen)
            }
            onClosed: Qt.callLater(() => importRangeFileDialog.active = false)
        }
    }

    PageDialog {
        id: importRangeNameDialog
        objectName: "importRangeNameDialog"

        host: libraryDialogs.page
        theme: libraryDialogs.theme
        title: qsTranslate("ProjectPage", "Import Range")
        onOpened: {
            if (libraryDialogs.page._importRangeError.trim() === "")
                importRangeNameField.forceActiveFocus()
        }

        function confirm() {
            if (importRangeButton.enabled && libraryDialogs.page.commitImportRange())
                importRangeNameDialog.close()
        }

        contentItem: ColumnLayout {
            spacing: 10

            FieldLabel {
                theme: libraryDialogs.theme
                text: qsTranslate("ProjectPage", "Name this range:")
            }

            PageField {
                id: importRangeNameField
                objectName: "importRangeNameField"

                theme: libraryDialogs.theme
                Layout.preferredWidth: 420
                placeholderText: qsTranslate("ProjectPage", "e.g., BTN open (custom)")
                onAccepted: importRangeNameDialog.confirm()
            }

            ProblemLine {
                theme: libraryDialogs.theme
                Layout.preferredWidth: 420
                text: libraryDialogs.page._importRangeError.trim() !== "" ? libraryDialogs.page._importRangeError : ""
            }

            Text {
                objectName: "importRangeNote"
                Layout.preferredWidth: 420
                visible: text !== ""
                text: libraryDialogs.page._importRangeNote
                font.pixelSize: libraryDialogs.type.labelSm
                color: Tokens.color(libraryDialogs.theme, "warn", "#F0883E")
                wrapMode: Text.Wrap
            }
        }

        footer: DialogFooter {
            DialogButton {
                theme: libraryDialogs.theme
                text: qsTranslate("ProjectPage", "Cancel")
                onClicked: importRangeNameDialog.close()
            }

            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                id: importRangeButton
                objectName: "importRangeButton"

                theme: libraryDialogs.theme
                implicitWidth: 110
                look: "import"
                text: qsTranslate("ProjectPage", "Import")
                enabled: importRangeNameField.text.trim() !== "" && libraryDialogs.page._importRangeNormalizedText.trim() !== ""
                onClicked: importRangeNameDialog.confirm()
            }
        }
    }

    PageDialog {
        id: confirmDeleteDialog
        objectName: "confirmDeleteDialog"

        host: libraryDialogs.page
        theme: libraryDialogs.theme
        title: libraryDialogs.page._deleteRangeKind === "folder" ? qsTranslate("ProjectPage", "Delete folder")
                                                                 : qsTranslate("ProjectPage", "Delete range")

        contentItem: ColumnLayout {
            spacing: 10

            DeletePrompt {
                theme: libraryDialogs.theme
                type: libraryDialogs.type
                question: libraryDialogs.page._deleteRangeKind === "folder"
                          ? qsTranslate("ProjectPage", "Are you sure you want to delete this folder?")
                          : qsTranslate("ProjectPage", "Are you sure you want to delete this range?")
                name: libraryDialogs.page._deleteRangeName
                note: libraryDialogs.page._deleteRangeKind === "folder" && libraryDialogs.page._deleteFolderChildCount > 0
                      ? qsTranslate("ProjectPage", "This will also delete %n ranges. This cannot be undone.", "",
                                    libraryDialogs.page._deleteFolderChildCount)
                      : qsTranslate("ProjectPage", "This cannot be undone.")
            }

            ProblemLine {
                theme: libraryDialogs.theme
                Layout.preferredWidth: 380
                text: libraryDialogs.page._deleteRangeError
            }
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                theme: libraryDialogs.theme
                text: qsTranslate("ProjectPage", "Cancel")
                onClicked: confirmDeleteDialog.close()
            }

            DialogButton {
                objectName: "confirmDeleteButton"

                theme: libraryDialogs.theme
                look: "danger"
                text: qsTranslate("ProjectPage", "Delete")
                // A deletion the store refused keeps the dialog open with its reason.
                onClicked: {
                    if (libraryDialogs.page.deleteSelectedItem(libraryDialogs.page._deleteRangePlayer))
                        confirmDeleteDialog.close()
                }
            }
        }
    }
}
