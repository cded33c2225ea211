import QtQuick
import QtQuick.Controls

// Outlined surface button for every action but the main one; `danger` marks destructive actions and
// `selected` the active option in a row of buttons used as a choice.
Button {
    id: root

    property var theme
    property string iconText: ""
    property string iconName: ""
    property bool danger: false
    property bool selected: false

    readonly property color _contentColor: root.danger ? (root.theme ? root.theme.danger : "#F85149")
                                                       : (root.theme ? root.theme.text : "#F0F6FC")
    readonly property real _contentOpacity: root.enabled ? 1.0 : 0.5

    font.pixelSize: 14
    font.weight: Font.DemiBold
    scale: root.hovered && root.enabled ? 1.02 : 1.0

    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.OutCubic }
    }

    contentItem: Item {
        id: content

        // Computed from the conditions, not from `visible`, which is also false while the button is hidden.
        readonly property real leadWidth: (root.iconName !== "" ? icon.width + row.spacing : 0)
                                          + (root.iconText !== "" && root.iconName === ""
                                             ? glyph.implicitWidth + row.spacing : 0)

        implicitWidth: leadWidth + label.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 8

            Icon {
                id: icon
                objectName: "icon"

                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconName !== ""
                name: root.iconName
                size: 16
                color: root._contentColor
                iconOpacity: root._contentOpacity
            }

            Text {
                id: glyph
                objectName: "glyph"

                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconText !== "" && root.iconName === ""
                text: root.iconText
                font.pixelSize: 14
                color: root._contentColor
                opacity: root._contentOpacity
            }

            Text {
                id: label
                objectName: "label"

                width: Math.max(0, Math.min(implicitWidth, content.width - content.leadWidth))
                text: root.text
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: root._contentColor
                opacity: root._contentOpacity
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }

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
