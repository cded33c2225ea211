import QtQuick
import QtQuick.Controls
import Varnholt
import "tokens.js" as Tokens

// A small ringed "?" that shows `tip` while hovered.
Rectangle {
    id: helpMark

    property var theme
    property Typography type: Typography {}
    property string tip: ""

    implicitWidth: 16
    implicitHeight: 16
    radius: 8
    color: "transparent"
    border.width: 1
    border.color: Tokens.color(helpMark.theme, "textFaint", "#6E7681")

    Text {
        anchors.centerIn: parent
        text: "?"
        font.pixelSize: helpMark.type.labelSm
        font.weight: helpMark.type.weightBold
        color: Tokens.color(helpMark.theme, "textMuted", "#8B949E")
    }

    HoverHandler {
        id: helpHover

        cursorShape: Qt.PointingHandCursor
    }

    ToolTip.visible: helpHover.hovered
    ToolTip.text: helpMark.tip
    ToolTip.delay: 300
}
