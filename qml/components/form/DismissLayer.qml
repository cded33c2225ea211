import QtQuick
import QtQuick.Controls

// A press anywhere outside an option popup closes it and goes no further, so the button that
// opened it does not open it again on the same press.
Item {
    id: dismissLayer

    required property Popup popup

    parent: dismissLayer.popup.parent
    anchors.fill: parent
    z: 9999
    visible: dismissLayer.popup.visible

    MouseArea {
        anchors.fill: parent
        onPressed: dismissLayer.popup.close()
    }
}
