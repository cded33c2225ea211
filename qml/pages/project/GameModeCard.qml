import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// Under the board: the game variant and the utility model, each opening its option popup, and the
// settings profiles' Load and Save.
Card {
    id: modeCard

    required property Item page
    property Typography type: Typography {}

    readonly property Item variantButton: variantButtonItem
    readonly property Item utilityButton: utilityButtonItem

    signal variantMenuRequested()
    signal utilityMenuRequested()

    padding: 12

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 2
        columnSpacing: 10
        rowSpacing: 10

        SecondaryButton {
            id: variantButtonItem
            objectName: "variantButton"

            Layout.preferredWidth: modeCard.page._scaled(102, 90)
            Layout.fillWidth: true
            theme: modeCard.theme
            text: (modeCard.page.isShortDeck ? qsTranslate("ProjectPage", "Short Deck")
                                             : qsTranslate("ProjectPage", "Holdem")) + "  ▾"
            font.pixelSize: modeCard.type.labelLg
            onClicked: modeCard.variantMenuRequested()
        }

        SecondaryButton {
            id: utilityButtonItem
            objectName: "utilityButton"

            Layout.preferredWidth: modeCard.page._scaled(93, 82)
            Layout.fillWidth: true
            theme: modeCard.theme
            text: (modeCard.page.isIcm ? qsTranslate("ProjectPage", "ICM") : qsTranslate("ProjectPage", "Cash")) + "  ▾"
            font.pixelSize: modeCard.type.labelLg
            onClicked: modeCard.utilityMenuRequested()
        }

        SecondaryButton {
            objectName: "openLoadProfileButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            theme: modeCard.theme
            text: qsTranslate("ProjectPage", "Load")
            font.pixelSize: modeCard.type.labelLg
            enabled: modeCard.page._profilesAvailable
            onClicked: modeCard.page.openLoadProfileDialog()
        }

        PrimaryButton {
            objectName: "openSaveProfileButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            theme: modeCard.theme
            text: qsTranslate("ProjectPage", "Save")
            font.pixelSize: modeCard.type.labelLg
            enabled: modeCard.page._profilesAvailable
            onClicked: modeCard.page.openSaveProfileDialog()
        }
    }
}
