import QtQuick
import QtQuick.Controls
import Varnholt
import "tokens.js" as Tokens

// Small flat button of the side columns and quick targets.
AbstractButton {
    id: flatButton

    property var theme
    property Typography type: Typography {}
    // A button that deletes: red while it can be pressed, grey like any other when disabled, so
    // that it never looks ready to delete when it is not.
    property bool danger: false
    property color textColor: !flatButton.danger ? Tokens.color(flatButton.theme, "text", "#F0F6FC")
                            : flatButton.enabled ? Tokens.color(flatButton.theme, "danger", "#F85149")
                            : Tokens.color(flatButton.theme, "textFaint", "#6E7681")
    property color borderColor: flatButton.danger && flatButton.enabled ? Tokens.color(flatButton.theme, "danger", "#F85149")
                                                                        : Tokens.color(flatButton.theme, "stroke", "#30363D")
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

    FocusRing {
        control: flatButton
        theme: flatButton.theme
        controlRadius: flatButton.radius
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
