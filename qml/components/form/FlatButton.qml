import QtQuick
import QtQuick.Controls
import Varnholt
import "tokens.js" as Tokens

// Small flat button of the side columns and quick targets.
AbstractButton {
    id: flatButton

    property var theme
    property Typography type: Typography {}
    property color textColor: Tokens.color(flatButton.theme, "text", "#F0F6FC")
    property color borderColor: Tokens.color(flatButton.theme, "stroke", "#30363D")
    property int radius: flatButton.theme ? flatButton.theme.radiusSm : 8
    property int pixelSize: flatButton.type.labelSm
    property int weight: flatButton.type.weightSemibold

    implicitHeight: 28
    hoverEnabled: true

    contentItem: Text {
        text: flatButton.text
        font.pixelSize: flatButton.pixelSize
        font.weight: flatButton.weight
        color: flatButton.textColor
        opacity: flatButton.enabled ? 1.0 : 0.7
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: flatButton.radius
        opacity: flatButton.enabled ? 1.0 : 0.55
        color: flatButton.down ? Tokens.color(flatButton.theme, "surface3", "#2D333B")
             : flatButton.hovered ? Tokens.color(flatButton.theme, "surfaceHover", "#30363D")
             : Tokens.color(flatButton.theme, "surface2", "#21262D")
        border.width: 1
        border.color: flatButton.borderColor
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
