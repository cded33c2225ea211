import QtQuick
import Varnholt
import "tokens.js" as Tokens

// The muted label before a field.
Text {
    id: fieldLabel

    property var theme
    property Typography type: Typography {}

    font.pixelSize: fieldLabel.type.labelMd
    color: Tokens.color(fieldLabel.theme, "textMuted", "#8B949E")
    elide: Text.ElideRight
}
