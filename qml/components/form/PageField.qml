import QtQuick
import QtQuick.Controls
import Varnholt
import "tokens.js" as Tokens

// A text field in the pages' look; `mono` for hand and size lists, `invalid` frames it in red.
// Unfocused it shows its text from the start, wherever the cursor was last.
TextField {
    id: pageField

    property var theme
    property Typography type: Typography {}
    property bool mono: false
    property bool invalid: false

    font.family: pageField.mono && pageField.theme ? pageField.theme.fontMono
                                                   : (pageField.theme ? pageField.theme.fontFamily : font.family)
    font.pixelSize: pageField.type.labelMd
    color: Tokens.color(pageField.theme, "text", "#F0F6FC")
    placeholderTextColor: Tokens.color(pageField.theme, "textFaint", "#6E7681")
    selectionColor: pageField.theme ? pageField.theme.withOpacity(pageField.theme.accent, 0.35)
                                    : Qt.rgba(0.247, 0.725, 0.314, 0.35)
    selectedTextColor: Tokens.color(pageField.theme, "text", "#F0F6FC")
    leftPadding: 8
    rightPadding: 8
    topPadding: 6
    bottomPadding: 6
    selectByMouse: true

    onActiveFocusChanged: {
        if (!pageField.activeFocus)
            pageField.cursorPosition = 0
    }
    onTextChanged: {
        if (!pageField.activeFocus)
            pageField.cursorPosition = 0
    }

    background: Rectangle {
        implicitHeight: 30
        radius: pageField.theme ? pageField.theme.radiusSm : 8
        color: Tokens.color(pageField.theme, "surface2", "#21262D")
        border.width: pageField.activeFocus ? 2 : 1
        border.color: pageField.invalid ? Tokens.color(pageField.theme, "danger", "#F85149")
                    : pageField.activeFocus ? Tokens.color(pageField.theme, "strokeFocus", "#58A6FF")
                    : Tokens.color(pageField.theme, "stroke", "#30363D")
    }
}
