import QtQuick
import "cards.js" as Cards

// Grid for choosing one card: a row per suit, a button per rank. Cards in use are dimmed and
// refuse clicks; the picker keeps no selection of its own.
Item {
    id: root

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    property var theme
    property var usedCards: []
    property bool showSuitHeaders: true
    property var ranks: ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]

    readonly property var suits: ["s", "h", "d", "c"]
    readonly property var suitSymbols: Cards.SUIT_SYMBOLS

    signal cardSelected(string card)

    function isCardUsed(rank, suit) {
        return Cards.isCardUsed(root.usedCards, rank, suit)
    }

    // The grid sits on dark surfaces in dark mode, where the card-face spade colour would vanish.
    function _rowColor(suit) {
        if (!root.theme)
            return "white"
        if (root.theme.dark && suit === "s")
            return root.theme.text
        return root.theme.suitColor(suit)
    }

    Column {
        id: grid

        spacing: root.theme ? root.theme.spaceSm : 8

        Repeater {
            model: root.suits

            Row {
                id: suitRow

                required property string modelData
                readonly property color rowColor: root._rowColor(modelData)

                objectName: "row_" + modelData
                spacing: 4

                // Room for a button growing on hover.
                Item { width: 4; height: 28 }

                Rectangle {
                    objectName: "suitHeader"

                    width: 28
                    height: 28
                    visible: root.showSuitHeaders
                    radius: root.theme ? root.theme.radiusXs : 4
                    color: root.theme ? root.theme.surface2 : "#21262D"

                    Text {
                        anchors.centerIn: parent
                        text: root.suitSymbols[suitRow.modelData]
                        color: suitRow.rowColor
                        font.pixelSize: 16
                    }
                }

                Repeater {
                    model: root.ranks

                    Rectangle {
                        id: button

                        required property var modelData
                        readonly property string rank: String(modelData)
                        readonly property bool used: root.isCardUsed(rank, suitRow.modelData)
                        readonly property bool hovered: !used && buttonArea.containsMouse

                        objectName: "card_" + rank + suitRow.modelData
                        width: 28
                        height: 28
                        z: hovered ? 1 : 0
                        scale: hovered ? 1.1 : 1.0
                        opacity: used ? 0.3 : 1.0
                        radius: root.theme ? root.theme.radiusXs : 4
                        color: used ? (root.theme ? root.theme.surface3 : "#2D333B")
                                    : hovered ? (root.theme ? root.theme.surfaceHover : "#30363D")
                                              : (root.theme ? root.theme.surface : "#1C2128")
                        border.width: 1
                        border.color: hovered ? suitRow.rowColor : (root.theme ? root.theme.strokeLight : "#21262D")

                        Behavior on scale {
                            NumberAnimation { duration: 80 }
                        }

                        Text {
                            objectName: "rankText"

                            anchors.centerIn: parent
                            text: button.rank
                            color: button.used ? (root.theme ? root.theme.textFaint : "#6E7681") : suitRow.rowColor
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                        }

                        MouseArea {
                            id: buttonArea
                            objectName: "buttonArea"

                            anchors.fill: parent
                            hoverEnabled: !button.used
                            cursorShape: button.used ? Qt.ForbiddenCursor : Qt.PointingHandCursor
                            onClicked: {
                                if (!button.used)
                                    root.cardSelected(button.rank + suitRow.modelData)
                            }
                        }
                    }
                }

                Item { width: 4; height: 28 }
            }
        }
    }
}
