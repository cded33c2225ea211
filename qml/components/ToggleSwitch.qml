import QtQuick
import QtQuick.Controls

// On/off switch without a label of its own; forms place their text beside it.
Switch {
    id: root

    implicitWidth: 44
    implicitHeight: 24
    // Focus comes from the keyboard only, so a click does not leave the focus ring behind.
    focusPolicy: Qt.TabFocus

    property var theme

    readonly property int _duration: root.theme ? root.theme.durationFast : 100

    text: ""
    spacing: 0
    contentItem: Item {
        implicitWidth: 0
        implicitHeight: 0
    }

    // Always 44 x 24 at the top-left corner, whatever size the switch is given.
    indicator: Item {
        id: indicator
        objectName: "indicator"

        readonly property int trackH: 18
        readonly property int thumbD: 14
        readonly property int pad: 3

        x: 0
        y: 0
        implicitWidth: 44
        implicitHeight: 24

        Rectangle {
            id: track
            objectName: "track"

            anchors.centerIn: parent
            width: indicator.implicitWidth
            height: indicator.trackH
            radius: height / 2
            color: root.checked ? (root.theme ? root.theme.accent : "#3FB950")
                                : (root.theme ? root.theme.surface3 : "#2D333B")
            border.width: 1
            border.color: root.checked ? (root.theme ? root.theme.accentMuted : "#238636")
                                       : (root.theme ? root.theme.stroke : "#30363D")
            opacity: root.enabled ? 1.0 : 0.45

            Behavior on color {
                ColorAnimation { duration: root._duration }
            }
            Behavior on border.color {
                ColorAnimation { duration: root._duration }
            }
            Behavior on opacity {
                NumberAnimation { duration: root._duration }
            }
        }

        Rectangle {
            id: thumb
            objectName: "thumb"

            x: root.checked ? indicator.implicitWidth - indicator.pad - indicator.thumbD : indicator.pad
            y: (indicator.implicitHeight - indicator.thumbD) / 2
            width: indicator.thumbD
            height: indicator.thumbD
            radius: width / 2
            color: root.theme ? root.theme.text : "#F0F6FC"
            border.width: 1
            border.color: root.theme ? root.theme.strokeLight : "#21262D"
            opacity: root.enabled ? 1.0 : 0.6

            Behavior on x {
                NumberAnimation { duration: root._duration; easing.type: Easing.OutCubic }
            }
            Behavior on opacity {
                NumberAnimation { duration: root._duration }
            }
        }

        Rectangle {
            id: focusRing
            objectName: "focusRing"

            anchors.centerIn: track
            width: track.width + 6
            height: track.height + 6
            radius: height / 2
            color: "transparent"
            border.width: root.activeFocus || root.visualFocus ? 2 : 0
            border.color: root.theme ? root.theme.strokeFocus : "#58A6FF"
            opacity: root.enabled ? 0.9 : 0
            visible: border.width > 0
        }
    }
}
