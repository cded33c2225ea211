import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components"
import "suitmap.js" as SuitMap

// The turn or river card choice at a chance node: every card of the deck in a 4 × 13 grid, the
// cards the node offers clickable. A cell of a suit absent from the board also stands for an
// offered card of the same rank in another absent suit, the engine listing one card per group of
// such suits. Reports the choice; the page records it and walks the tree.
Popup {
    id: root

    x: root.parent ? Math.round((root.parent.width - root.width) / 2) : 0
    y: root.parent ? Math.round((root.parent.height - root.height) / 2) : 0
    width: Math.min(root._maxWidth, root._contentWidth + 2 * root.padding + 28)
    height: Math.min(root._maxHeight, content.implicitHeight + 2 * root.padding)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 14
    // Measured when shown: the layouts of a closed popup keep the sizes its texts had before.
    onOpened: LayoutMeasure.measureAgain(root)

    property var theme
    // The deal's title as the page names it, in English: "Choose Turn Card" or "Choose River Card".
    property string title: ""
    readonly property var _titles: [QT_TRANSLATE_NOOP("ResultsPage", "Choose Turn Card"),
                                    QT_TRANSLATE_NOOP("ResultsPage", "Choose River Card")]
    // The displayed board before the chance level, and display card → offered action index.
    property string boardText: ""
    property var indexByCard: ({})
    // Cards out of the deck that the board does not show (a practice hand's face-up cards).
    property var blockedCards: []
    // Why the last card chosen was not taken; "" when it was.
    property string message: ""
    // The page's size bounds the pop-up's.
    property real pageWidth: 1280
    property real pageHeight: 800

    readonly property int _cellW: 32
    readonly property int _cellH: 44
    readonly property int _cellGap: 3
    readonly property int _badge: 22
    readonly property int _badgeGap: 6
    readonly property int _contentWidth: Math.round(root._badge + root._badgeGap + SuitMap.RANK_ORDER.length * root._cellW
                                                    + (SuitMap.RANK_ORDER.length - 1) * root._cellGap)
    readonly property real _maxWidth: Math.max(240, Math.min(640, root.pageWidth - 40))
    readonly property real _maxHeight: Math.max(240, Math.min(520, root.pageHeight - 40))

    signal cardChosen(int actionIndex, string cardText)
    signal randomRequested()

    function _color(token, fallback) {
        return root.theme ? root.theme[token] : fallback
    }

    function _suitColor(suit) {
        if (!root.theme)
            return "#F0F6FC"
        return suit === "s" && root.theme.dark ? root.theme.text : root.theme.suitColor(suit)
    }

    background: Rectangle {
        radius: root.theme ? root.theme.radiusSm : 8
        color: root._color("surface", "#1C2128")
        border.width: 1
        border.color: root._color("stroke", "#30363D")
    }

    contentItem: ColumnLayout {
        id: content

        spacing: 10

        RowLayout {
            id: header

            Layout.fillWidth: true
            spacing: 8

            Text {
                objectName: "chancePickerTitle"
                text: qsTranslate("ResultsPage", root.title)
                font.pixelSize: 14
                font.bold: true
                color: root._color("text", "#F0F6FC")
            }

            Item {
                Layout.fillWidth: true
            }

            SecondaryButton {
                objectName: "chancePickerRandom"
                // At least 90 px, and as wide as a long translation needs.
                Layout.preferredWidth: Math.max(90, implicitWidth)
                theme: root.theme
                text: qsTranslate("ResultsPage", "Random")
                onClicked: root.randomRequested()
            }

            Button {
                id: closeButton
                objectName: "chancePickerClose"

                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                text: "\u2715"
                font.pixelSize: 13
                onClicked: root.close()

                contentItem: Text {
                    text: closeButton.text
                    font: closeButton.font
                    color: root._color("textMuted", "#8B949E")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    radius: root.theme ? root.theme.radiusXs : 4
                    color: closeButton.hovered ? root._color("surfaceHover", "#30363D") : "transparent"
                }
            }
        }

        Text {
            objectName: "chancePickerMessage"
            Layout.fillWidth: true
            Layout.preferredWidth: root._contentWidth
            visible: root.message !== ""
            text: root.message
            wrapMode: Text.WordWrap
            font.pixelSize: 13
            color: root._color("warn", "#F0883E")
        }

        Flickable {
            id: gridArea

            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(grid.implicitHeight,
                                             Math.max(120, root._maxHeight - header.implicitHeight - 2 * root.padding - 20))
            contentWidth: grid.implicitWidth
            contentHeight: grid.implicitHeight
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            Column {
                id: grid

                width: Math.max(root._contentWidth, gridArea.width)
                spacing: 10

                Repeater {
                    model: SuitMap.SUIT_ORDER

                    Row {
                        id: suitRow

                        required property string modelData

                        spacing: root._cellGap

                        Rectangle {
                            width: root._badge
                            height: root._badge
                            anchors.verticalCenter: parent.verticalCenter
                            radius: 6
                            color: root._color("surface2", "#21262D")
                            border.width: 1
                            border.color: root._color("stroke", "#30363D")

                            Text {
                                anchors.centerIn: parent
                                text: SuitMap.suitSymbol(suitRow.modelData)
                                font.pixelSize: 14
                                font.bold: true
                                color: root._suitColor(suitRow.modelData)
                            }
                        }

                        // The badge stands 6 px from the first card.
                        Item {
                            width: root._badgeGap - 2 * root._cellGap
                            height: 1
                        }

                        Repeater {
                            model: SuitMap.RANK_ORDER

                            PlayingCard {
                                id: cell

                                required property string modelData
                                readonly property string cardText: cell.modelData + suitRow.modelData
                                readonly property int actionIndex: SuitMap.indexForCell(cell.cardText, root.indexByCard,
                                                                                        root.boardText, root.blockedCards)

                                objectName: "chanceCell_" + cell.cardText
                                theme: root.theme
                                rank: cell.modelData
                                suit: suitRow.modelData
                                mini: true
                                enableHoverScale: false
                                disabled: cell.actionIndex < 0
                                hoverable: cell.actionIndex >= 0
                                onClicked: {
                                    if (cell.actionIndex >= 0)
                                        root.cardChosen(cell.actionIndex, cell.cardText)
                                }
                            }
                        }

                        Item {
                            width: 10
                            height: 1
                        }
                    }
                }

                Item {
                    width: 1
                    height: 8
                }
            }
        }
    }
}
