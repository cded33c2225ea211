import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens

// A value of the configuration summary, elided to the column; the whole value shows on hover.
Text {
    id: summaryValue

    property var theme
    property Typography type: Typography {}

    Layout.fillWidth: true
    font.pixelSize: summaryValue.type.bodySm
    font.weight: summaryValue.type.weightSemibold
    color: Tokens.color(summaryValue.theme, "text", "#F0F6FC")
    elide: Text.ElideRight
    ToolTip.visible: summaryValue.truncated && summaryHover.hovered
    ToolTip.text: summaryValue.text
    ToolTip.delay: 300

    HoverHandler {
        id: summaryHover
    }
}
