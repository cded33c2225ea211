import QtQuick
import QtQuick.Controls
import Varnholt

// A tooltip in the theme's colours; the theme must be set.
ToolTip {
    id: tip

    property var theme
    property Typography type: Typography {}

    delay: 150
    padding: 8

    contentItem: Text {
        text: tip.text
        font.pixelSize: tip.type.labelMd
        color: tip.theme.text
        lineHeight: 1.15
    }

    background: Rectangle {
        radius: tip.theme.radiusSm
        color: tip.theme.surface3
        border.width: 1
        border.color: tip.theme.stroke
    }
}
