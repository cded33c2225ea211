import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// Framed surface panel. Sizes itself to its content, optionally reacts to the pointer or casts a shadow.
Frame {
    id: root

    implicitWidth: __contentImplicitWidth + leftPadding + rightPadding
    implicitHeight: __contentImplicitHeight + topPadding + bottomPadding

    property var theme
    property bool hoverable: false
    property bool elevated: false
    property color accentColor: "transparent"

    // Frame sizes itself to a single child only; the card takes the largest implicit size among the
    // stacked children of its content item instead, so it never lays out 0 px tall.
    readonly property real __contentImplicitWidth: _largestChild("implicitWidth")
    readonly property real __contentImplicitHeight: _largestChild("implicitHeight")

    readonly property bool _hovered: root.hoverable && pointerArea.containsMouse
    // Only transparent black means "no accent"; any other colour, even fully transparent, is the border.
    readonly property bool _hasAccent: accentColor.r !== 0 || accentColor.g !== 0
                                       || accentColor.b !== 0 || accentColor.a !== 0

    padding: root.theme ? root.theme.spaceLg : 16
    scale: root._hovered ? 1.01 : 1.0

    Behavior on scale {
        NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
    }

    function _largestChild(dimension) {
        if (!root.contentItem)
            return 0
        const children = root.contentItem.children
        let largest = 0
        for (let i = 0; i < children.length; ++i) {
            const size = children[i][dimension]
            if (size !== undefined && !isNaN(size))
                largest = Math.max(largest, size)
        }
        return largest
    }

    // The pointer area is the content item itself, so the user's content lies inside it: hovering a
    // hover-taking child (a button) still counts as hovering the card. It declines every press, so
    // presses reach the content.
    contentItem: MouseArea {
        id: pointerArea
        objectName: "pointerArea"

        hoverEnabled: root.hoverable
        cursorShape: root.hoverable ? Qt.PointingHandCursor : Qt.ArrowCursor
        propagateComposedEvents: true
        acceptedButtons: Qt.AllButtons
        onPressed: mouse => mouse.accepted = false
    }

    background: Item {
        id: panel
        objectName: "panel"

        readonly property real radius: root.theme ? root.theme.radiusMd : 12

        layer.enabled: root.elevated
        layer.effect: DropShadow {
            color: Qt.rgba(0, 0, 0, root.theme ? root.theme.shadowOpacity : 0.3)
            horizontalOffset: 0
            verticalOffset: 4
            radius: 16
            samples: 33
            transparentBorder: true
        }

        Rectangle {
            objectName: "panelBase"
            anchors.fill: parent
            radius: panel.radius
            color: root.theme ? root.theme.surface : "#1C2128"
            border.width: 1
            border.color: root._hasAccent ? root.accentColor : (root.theme ? root.theme.stroke : "#30363D")
        }

        Rectangle {
            anchors.fill: parent
            radius: panel.radius
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0.02) }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }

        Rectangle {
            objectName: "hoverTint"
            anchors.fill: parent
            radius: panel.radius
            color: root.theme ? root.theme.surfaceHover : "#30363D"
            opacity: root._hovered ? 0.3 : 0

            Behavior on opacity {
                NumberAnimation { duration: 150 }
            }
        }
    }
}
