import QtQuick
import Varnholt
import "tokens.js" as Tokens

// A field's problem in red under it; takes no room while there is none.
Text {
    id: problemLine

    property var theme
    property Typography type: Typography {}

    visible: problemLine.text !== ""
    font.pixelSize: problemLine.type.labelSm
    color: Tokens.color(problemLine.theme, "danger", "#F85149")
    wrapMode: Text.Wrap
}
