import QtQuick
import QtQuick.Controls
import Varnholt
import "form/tokens.js" as Tokens

// A tooltip in the theme's colours; without a theme, in the dark palette's.
ToolTip {
    id: tip

    property var theme
    property Typography type: Typography {}

    delay: 150
    padding: 8

    contentItem: Text {
        text: tip.text
        font.pixelSize: tip.type.labelMd
        color: Tokens.color(tip.theme, "text", "#F0F6FC")
        lineHeight: 1.15
    }

    background: Rectangle {
        radius: tip.theme ? tip.theme.radiusSm : 8
        color: Tokens.color(tip.theme, "surface3", "#2D333B")
        border.width: 1
        border.color: Tokens.color(tip.theme, "stroke", "#30363D")
    }
}
