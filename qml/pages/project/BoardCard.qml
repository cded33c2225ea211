import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// The board: five card slots, each opens the card picker.
Card {
    id: boardCard

    required property Item page
    property Typography type: Typography {}

    readonly property Item boardDisplay: boardDisplayItem

    padding: 12

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10

        CardHeading {
            theme: boardCard.theme
            type: boardCard.type
            compact: true
            iconName: "cards"
            title: qsTranslate("ProjectPage", "Board")
        }

        BoardDisplay {
            id: boardDisplayItem
            objectName: "boardDisplay"

            Layout.alignment: Qt.AlignHCenter
            theme: boardCard.theme
            boardText: boardCard.page.boardText
            editable: true
            horizontalPadding: 0
            cardScale: 1.25 * boardCard.page.uiScale
            onCardClicked: index => boardCard.page.openCardPicker(index)
        }

        // A board the engine refuses (a repeated card from a hand-edited project) says so here.
        ProblemLine {
            objectName: "boardProblem"

            Layout.fillWidth: true
            Layout.preferredWidth: 0
            theme: boardCard.theme
            text: boardCard.page.solveRefusalKey === "boardText" ? boardCard.page.solveRefusalReason : ""
        }
    }
}
