import QtQuick
import QtQuick.Controls

// Outlined surface button for every action but the main one; `danger` marks destructive actions and
// `selected` the active option in a row of buttons used as a choice.
ButtonBase {
    id: root

    property bool danger: false
    property bool selected: false

    _contentColor: root.danger ? (root.theme ? root.theme.danger : "#F85149")
                               : (root.theme ? root.theme.text : "#F0F6FC")

    // The look does not change with `enabled`; a disabled button only dims its content.
    background: Rectangle {
        implicitHeight: 40
        radius: root.theme ? root.theme.radiusSm : 8
        color: root.down ? (root.theme ? root.theme.surface3 : "#2D333B")
             : root.selected ? (root.theme ? root.theme.surface2 : "#21262D")
             : root.hovered ? (root.theme ? root.theme.surfaceHover : "#30363D")
             : (root.theme ? root.theme.surface : "#1C2128")
        border.width: root.selected ? 2 : 1
        border.color: root.danger ? (root.theme ? root.theme.danger : "#F85149")
                    : root.selected || root.hovered ? (root.theme ? root.theme.strokeFocus : "#58A6FF")
                    : (root.theme ? root.theme.stroke : "#30363D")

        Behavior on color {
            ColorAnimation { duration: 100 }
        }
        Behavior on border.color {
            ColorAnimation { duration: 100 }
        }
    }
}
