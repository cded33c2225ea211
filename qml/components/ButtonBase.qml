import QtQuick
import QtQuick.Controls
import Varnholt

// What the primary and secondary buttons share: an optional leading spinner, icon or glyph before
// the label, the type, the hover growth. Each sets its colours and its background.
Button {
    id: root

    property var theme
    property Typography type: Typography {}
    property string iconText: ""
    property string iconName: ""
    // Only the primary button offers it: a spinner in place of the icon while work runs.
    property bool loading: false
    property color _contentColor: root.theme ? root.theme.text : "#F0F6FC"
    property real _contentOpacity: root.enabled ? 1.0 : 0.5

    readonly property bool _showIcon: root.iconName !== "" && !root.loading
    readonly property bool _showGlyph: root.iconText !== "" && root.iconName === "" && !root.loading

    font.pixelSize: root.type.bodyMd
    font.weight: root.type.weightSemibold
    scale: root.hovered && root.enabled ? 1.02 : 1.0

    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.OutCubic }
    }

    contentItem: Item {
        id: content

        // Width of what stands before the label; hidden items take no room and no spacing. Computed from
        // the conditions, not from `visible`, which is also false while the button itself is hidden.
        readonly property real leadWidth: (root.loading ? spinner.width + row.spacing : 0)
                                          + (root._showIcon ? icon.width + row.spacing : 0)
                                          + (root._showGlyph ? glyph.implicitWidth + row.spacing : 0)

        implicitWidth: leadWidth + label.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 8

            Item {
                id: spinner
                objectName: "spinner"

                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                visible: root.loading

                // A faint full ring under a solid three-quarter ring; the solid one is three clipped
                // quadrants, so the open quarter shows the faint ring against any fill.
                Rectangle {
                    anchors.centerIn: parent
                    width: 14
                    height: 14
                    radius: 7
                    color: "transparent"
                    border.width: 2
                    border.color: root._contentColor
                    opacity: 0.3
                }

                Repeater {
                    model: [Qt.point(8, 0), Qt.point(8, 8), Qt.point(0, 8)]

                    Item {
                        required property point modelData

                        x: modelData.x
                        y: modelData.y
                        width: 8
                        height: 8
                        clip: true

                        Rectangle {
                            x: 1 - parent.x
                            y: 1 - parent.y
                            width: 14
                            height: 14
                            radius: 7
                            color: "transparent"
                            border.width: 2
                            border.color: root._contentColor
                        }
                    }
                }

                RotationAnimator on rotation {
                    objectName: "spinnerTurn"
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                    running: root.loading
                }
            }

            Icon {
                id: icon
                objectName: "icon"

                anchors.verticalCenter: parent.verticalCenter
                visible: root._showIcon
                name: root.iconName
                size: 16
                color: root._contentColor
                iconOpacity: root._contentOpacity
            }

            Text {
                id: glyph
                objectName: "glyph"

                anchors.verticalCenter: parent.verticalCenter
                visible: root._showGlyph
                text: root.iconText
                font.pixelSize: root.type.bodyMd
                color: root._contentColor
                opacity: root._contentOpacity
            }

            Text {
                id: label
                objectName: "label"

                width: Math.max(0, Math.min(implicitWidth, content.width - content.leadWidth))
                text: root.text
                font.pixelSize: root.type.bodyMd
                font.weight: root.type.weightSemibold
                color: root._contentColor
                opacity: root._contentOpacity
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }

    FocusRing {
        control: root
        theme: root.theme
        controlRadius: root.theme ? root.theme.radiusSm : 8
    }
}
