import QtQuick
import QtQuick.Layouts

// Small pill holding a short tag; optionally clickable as a whole or with a remove mark.
Rectangle {
    id: root

    implicitWidth: content.implicitWidth + 16
    height: 28

    property var theme
    property string text: ""
    property color tint: root.theme ? root.theme.surface2 : "#21262D"
    property color stroke: root.theme ? root.theme.stroke : "#30363D"
    property color textColor: root.theme ? root.theme.text : "#F0F6FC"
    property string iconText: ""
    property bool removable: false
    property bool clickable: false

    readonly property bool _hovered: root.clickable && pointerArea.containsMouse

    signal clicked()
    signal removeClicked()

    radius: root.theme ? root.theme.radiusFull : 9999
    color: root._hovered ? Qt.lighter(root.tint, 1.1) : root.tint
    border.width: 1
    border.color: root.stroke
    clip: true
    scale: root._hovered ? 1.05 : 1.0

    Behavior on color {
        ColorAnimation { duration: 100 }
    }
    Behavior on scale {
        NumberAnimation { duration: 80 }
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        Text {
            objectName: "glyph"
            Layout.alignment: Qt.AlignVCenter
            visible: root.iconText !== ""
            text: root.iconText
            font.pixelSize: 12
            color: root.textColor
        }

        Text {
            objectName: "label"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.text
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: root.textColor
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        Rectangle {
            id: removeMark
            objectName: "removeMark"

            Layout.alignment: Qt.AlignVCenter
            visible: root.removable
            implicitWidth: 16
            implicitHeight: 16
            radius: 8
            color: removeArea.containsMouse ? (root.theme ? root.theme.danger : "#F85149") : "transparent"

            Text {
                objectName: "removeGlyph"
                anchors.centerIn: parent
                text: qsTr("×")
                font.pixelSize: 12
                font.bold: true
                color: removeArea.containsMouse ? "white" : (root.theme ? root.theme.textMuted : "#8B949E")
            }

            MouseArea {
                id: removeArea
                objectName: "removeArea"

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.removeClicked()
            }
        }
    }

    // Disabled on a removable chip, so the remove mark beneath it gets the pointer.
    MouseArea {
        id: pointerArea
        objectName: "pointerArea"

        anchors.fill: parent
        enabled: root.clickable && !root.removable
        hoverEnabled: root.clickable
        cursorShape: root.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (root.clickable)
                root.clicked()
        }
    }
}
