import QtQuick
import Varnholt
import "../../components/form/tokens.js" as Tokens

// The title line of a card of the solve page.
Text {
    id: title

    property var theme
    property Typography type: Typography {}

    font.pixelSize: title.type.bodyMd
    font.weight: title.type.weightBold
    color: Tokens.color(title.theme, "text", "#F0F6FC")
}
