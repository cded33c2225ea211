import QtQuick
import QtQuick.Controls

// Filled accent button for the main action of a screen; can spin a loading indicator in place of its icon.
ButtonBase {
    id: root

    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _accentMuted: root.theme ? root.theme.accentMuted : "#238636"

    // The label takes the light or dark foreground that reads better on the accent.
    _contentColor: root.enabled ? (root.theme ? root.theme.textOnAccent : "white") : (root.theme ? root.theme.text : "#F0F6FC")
    _contentOpacity: root.enabled ? 1.0 : 0.85

    background: Rectangle {
        implicitHeight: 40
        radius: root.theme ? root.theme.radiusSm : 8
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: !root.enabled ? (root.theme ? root.theme.surface3 : "#2D333B")
                     : root.down ? Qt.darker(root._accent, 1.1)
                     : root.hovered ? Qt.lighter(root._accent, 1.1)
                     : root._accent
            }
            GradientStop {
                position: 1.0
                color: !root.enabled ? (root.theme ? root.theme.surface2 : "#21262D")
                     : root.down ? Qt.darker(root._accentMuted, 1.1)
                     : root._accentMuted
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.1)
        }
    }
}
