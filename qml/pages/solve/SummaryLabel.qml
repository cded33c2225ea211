import QtQuick
import Varnholt
import "../../components/form/tokens.js" as Tokens

// The muted label of a line of the configuration summary.
Text {
    id: summaryLabel

    property var theme
    property Typography type: Typography {}

    font.pixelSize: summaryLabel.type.bodySm
    color: Tokens.color(summaryLabel.theme, "textMuted", "#8B949E")
}
