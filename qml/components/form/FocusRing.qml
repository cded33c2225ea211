import QtQuick
import "tokens.js" as Tokens

// The mark of a button that has the keyboard's focus (Tab, Backtab, a shortcut): a ring in the
// theme's focus colour just outside its edge, apart from every look's own border and fill. Focus a
// click or the program gave shows none, as a press needs no mark.
Rectangle {
    id: focusRing
    objectName: "focusRing"

    // A control of Qt Quick Controls: it has `visualFocus`.
    required property Item control
    property var theme
    property real controlRadius: 8

    readonly property int gap: 3

    anchors.fill: parent
    anchors.margins: -focusRing.gap
    radius: focusRing.controlRadius + focusRing.gap
    color: "transparent"
    border.width: 2
    border.color: Tokens.color(focusRing.theme, "strokeFocus", "#58A6FF")
    visible: focusRing.control.visualFocus && focusRing.control.enabled
}
