import QtQuick
import "cards.js" as Cards

// The community cards of a spot: the flop on a tray, then turn and river, with the street named
// above. When editable it reports clicks on slots; the board text itself stays the page's.
Item {
    id: root

    implicitWidth: cardRow.implicitWidth
    implicitHeight: cardRow.implicitHeight
                    + (root._streetLabelVisible ? streetText.implicitHeight + root._spaceXs : 0)

    property var theme
    property string boardText: ""
    property bool editable: false
    property bool showStreetLabel: true
    property var clickableIndices: null
    property bool compact: false
    property real cardScale: 1.0
    property int horizontalPadding: root.compact ? 0 : 10

    readonly property var cards: Cards.parseBoard(root.boardText)
    readonly property string streetLabel: Cards.streetLabel(root.cards)
    readonly property bool _streetLabelVisible: root.showStreetLabel && !root.compact

    // The street's name in the interface language; `streetLabel` keeps the fixed English word.
    function _streetWord(label) {
        switch (label) {
        case "Flop": return qsTr("Flop")
        case "Turn": return qsTr("Turn")
        case "River": return qsTr("River")
        }
        return qsTr("Preflop")
    }

    readonly property int _spaceXs: root.theme ? root.theme.spaceXs : 4
    readonly property bool _turnDealt: root.cards[3].rank !== ""
    readonly property bool _riverDealt: root.cards[4].rank !== ""

    signal cardClicked(int index)

    function _isClickable(i) {
        return Cards.isClickable(root.editable, root.clickableIndices, i)
    }

    component Slot: PlayingCard {
        required property int slotIndex

        theme: root.theme
        rank: root.cards[slotIndex].rank
        suit: root.cards[slotIndex].suit
        mini: root.compact
        sizeScale: root.cardScale
        hoverable: root._isClickable(slotIndex)
        enableHoverScale: false
        onClicked: {
            if (root._isClickable(slotIndex))
                root.cardClicked(slotIndex)
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: root._streetLabelVisible ? root._spaceXs : 0

        Text {
            id: streetText
            objectName: "streetLabel"

            anchors.horizontalCenter: parent.horizontalCenter
            visible: root._streetLabelVisible
            text: root._streetWord(root.streetLabel)
            color: root.theme ? root.theme.textFaint : "#6E7681"
            opacity: 0.8
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
        }

        Row {
            id: cardRow
            objectName: "cardRow"

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.compact ? 4 : 8

            // End paddings; a Row passes over them while they are 0 wide, spacing included.
            Item {
                width: root.horizontalPadding
                height: 1
            }

            Rectangle {
                id: tray
                objectName: "flopTray"

                width: trayCards.implicitWidth + (root.compact ? 8 : 16)
                height: trayCards.implicitHeight + (root.compact ? 8 : 12)
                anchors.verticalCenter: parent.verticalCenter
                visible: root.cards[0].rank !== "" || root.editable
                radius: root.theme ? root.theme.radiusMd : 12
                color: root.theme ? root.theme.surface2 : "#21262D"
                border.width: 1
                border.color: root.theme ? root.theme.strokeLight : "#21262D"

                Row {
                    id: trayCards

                    anchors.centerIn: parent
                    spacing: root.compact ? 2 : 4

                    Slot { objectName: "slot0"; slotIndex: 0 }
                    Slot { objectName: "slot1"; slotIndex: 1 }
                    Slot { objectName: "slot2"; slotIndex: 2 }
                }
            }

            Slot {
                objectName: "slot3"
                slotIndex: 3
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.compact || root.editable || root._turnDealt
            }

            Slot {
                objectName: "slot4"
                slotIndex: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.compact || root.editable || root._riverDealt
                // The river cannot be chosen before the turn, but its outline shows.
                disabled: root.editable && !root._turnDealt && !root._riverDealt
            }

            Item {
                width: root.horizontalPadding
                height: 1
            }
        }
    }
}
