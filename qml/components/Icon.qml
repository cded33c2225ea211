import QtQuick
import Qt5Compat.GraphicalEffects

// One icon of the set, tinted. The files are drawn in white and take their colour only here,
// so one file serves every colour of both palettes.
Item {
    id: root

    // Implicit, so a layout holding the icon reads its size from it (a layout measuring an item
    // without an implicit size keeps the width it first found, and may later take it as 0).
    implicitWidth: root.size
    implicitHeight: root.size

    property string name: ""
    property int size: 16
    property color color: "white"
    property real iconOpacity: 1.0

    Image {
        id: image
        objectName: "image"

        anchors.fill: parent
        visible: root.name !== ""
        source: root.name ? Qt.resolvedUrl("../assets/icons/" + root.name + ".svg") : ""
        // Rasterise the vector drawing at twice the shown size; mipmapping scales it down cleanly.
        sourceSize.width: 2 * Math.max(root.width, root.height, 1)
        sourceSize.height: 2 * Math.max(root.width, root.height, 1)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        opacity: root.iconOpacity

        layer.enabled: true
        layer.effect: ColorOverlay {
            color: root.color
        }
    }
}
