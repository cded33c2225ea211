import QtQuick

// The six money read-outs of the current node in two columns: pot, stack and amount to call; rake
// taken, stack-to-pot ratio and pot odds. Where the box is narrower than the two columns need
// (long labels, a narrow window) the second group stands under the first, so no label wraps or
// loses its end.
// Positioned by hand, not by layouts: which form the box takes depends on the width its parent
// gives it, and its implicit sizes never depend on the form.
Rectangle {
    id: box

    property var theme
    property string selectedPlayer: "OOP"
    property string potText: "\u2014"
    property string stackText: "\u2014"
    property string toCallText: "\u2014"
    property string rakeText: "\u2014"
    property string sprText: "\u2014"
    property string potOddsText: "\u2014"

    readonly property color _muted: box.theme ? box.theme.textMuted : "#8B949E"
    readonly property color _text: box.theme ? box.theme.text : "#F0F6FC"
    readonly property int _margin: 10
    readonly property int _gap: 12
    readonly property int _rowSpacing: 8
    // The widest read-out of either group: both columns are that wide.
    readonly property real _columnWidth: Math.ceil(Math.max(pot.implicitWidth, stack.implicitWidth, toCall.implicitWidth,
                                                            rake.implicitWidth, spr.implicitWidth, potOdds.implicitWidth))
    // The width the two columns need side by side, and one of them alone.
    readonly property real twoColumnWidth: 2 * box._columnWidth + 2 * box._gap + 1 + 2 * box._margin
    readonly property real oneColumnWidth: box._columnWidth + 2 * box._margin
    readonly property bool twoColumns: box.width >= box.twoColumnWidth - 0.5
    readonly property real _shownColumnWidth: box.twoColumns ? (box.width - 2 * box._margin - 2 * box._gap - 1) / 2
                                                             : box.width - 2 * box._margin

    implicitWidth: box.twoColumnWidth
    implicitHeight: (box.twoColumns ? Math.max(leftGroup.height, rightGroup.height)
                                    : leftGroup.height + 2 * box._gap + 1 + rightGroup.height) + 2 * box._margin
    radius: box.theme ? box.theme.radiusSm : 8
    color: box.theme ? box.theme.surface2 : "#21262D"
    border.width: 1
    border.color: box.theme ? box.theme.stroke : "#30363D"

    // A label on the left, its value on the right; as wide as both need side by side.
    component ReadOut: Item {
        id: readOut

        property string label: ""
        property string value: ""

        width: box._shownColumnWidth
        implicitWidth: labelText.implicitWidth + 8 + valueText.implicitWidth
        height: Math.max(labelText.implicitHeight, valueText.implicitHeight)

        Text {
            id: labelText
            objectName: "label"

            text: readOut.label
            font.pixelSize: 12
            color: box._muted
        }

        Text {
            id: valueText
            objectName: "value"

            anchors.right: parent.right
            text: readOut.value
            font.pixelSize: 12
            color: box._text
        }
    }

    Column {
        id: leftGroup

        x: box._margin
        y: box._margin
        spacing: box._rowSpacing

        ReadOut {
            id: pot
            objectName: "potReadOut"
            label: qsTranslate("ResultsPage", "Pot")
            value: box.potText
        }

        ReadOut {
            id: stack
            objectName: "stackReadOut"
            label: qsTranslate("ResultsPage", "Stack (%1)").arg(box.selectedPlayer)
            value: box.stackText
        }

        ReadOut {
            id: toCall
            objectName: "toCallReadOut"
            label: qsTranslate("ResultsPage", "To call")
            value: box.toCallText
        }
    }

    // Between the columns, or between the groups where one stands under the other.
    Rectangle {
        objectName: "groupDivider"

        x: box.twoColumns ? leftGroup.x + box._shownColumnWidth + box._gap : box._margin
        y: box.twoColumns ? box._margin : leftGroup.y + leftGroup.height + box._gap
        width: box.twoColumns ? 1 : box._shownColumnWidth
        height: box.twoColumns ? box.height - 2 * box._margin : 1
        color: box.theme ? box.theme.stroke : "#30363D"
        opacity: 0.5
    }

    Column {
        id: rightGroup

        x: box.twoColumns ? leftGroup.x + box._shownColumnWidth + 2 * box._gap + 1 : box._margin
        y: box.twoColumns ? box._margin : leftGroup.y + leftGroup.height + 2 * box._gap + 1
        spacing: box._rowSpacing

        ReadOut {
            id: rake
            objectName: "rakeReadOut"
            label: qsTranslate("ResultsPage", "Rake taken")
            value: box.rakeText
        }

        ReadOut {
            id: spr
            objectName: "sprReadOut"
            label: qsTranslate("ResultsPage", "SPR")
            value: box.sprText
        }

        ReadOut {
            id: potOdds
            objectName: "potOddsReadOut"
            label: qsTranslate("ResultsPage", "Pot odds")
            value: box.potOddsText
        }
    }
}
