import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens

// The card picker of one board slot, placed under the board by the page and, unlike the other
// dialogs, not modal; cards on the board are greyed out.
PageDialog {
    id: cardPickerDialog

    required property Item page

    host: cardPickerDialog.page
    modal: false
    title: qsTranslate("ProjectPage", "Select card")

    contentItem: ColumnLayout {
        spacing: 10

        Text {
            objectName: "cardPickerStreet"
            text: cardPickerDialog.page.editingCardIndex === 3 ? qsTranslate("ProjectPage", "Turn card")
                : cardPickerDialog.page.editingCardIndex === 4 ? qsTranslate("ProjectPage", "River card") : qsTranslate("ProjectPage", "Flop card")
            font.pixelSize: cardPickerDialog.type.labelMd
            color: Tokens.color(cardPickerDialog.theme, "textMuted", "#8B949E")
        }

        CardPicker {
            id: cardPicker
            objectName: "cardPicker"

            Layout.fillWidth: true
            Layout.minimumWidth: Math.max(360, cardPicker.implicitWidth + 28) - 28
            theme: cardPickerDialog.theme
            usedCards: cardPickerDialog.page.usedBoardCards
            ranks: cardPickerDialog.page.variantRanks
            onCardSelected: card => {
                cardPickerDialog.page.setBoardCardAt(cardPickerDialog.page.editingCardIndex, card)
                cardPickerDialog.close()
            }
        }
    }

    footer: Item {
        implicitWidth: 360
        implicitHeight: 32 + 14

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            anchors.bottomMargin: 14
            spacing: 10

            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                objectName: "clearCardButton"
                theme: cardPickerDialog.theme
                baseWidth: 110
                text: qsTranslate("ProjectPage", "Clear card")
                enabled: cardPickerDialog.page.editingCardIndex >= 0
                onClicked: {
                    cardPickerDialog.page.clearBoardFrom(cardPickerDialog.page.editingCardIndex)
                    cardPickerDialog.close()
                }
            }

            DialogButton {
                theme: cardPickerDialog.theme
                text: qsTranslate("ProjectPage", "Cancel")
                onClicked: cardPickerDialog.close()
            }
        }
    }
}
