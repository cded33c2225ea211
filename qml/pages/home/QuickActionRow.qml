import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// One quick action: icon, title and description, the whole row clickable.
Rectangle {
    id: action

    property var theme
    property Typography type: Typography {}
    property string iconName: ""
    property string title: ""
    property string description: ""

    signal clicked()

    implicitHeight: 64
    radius: action.theme.radiusSm
    color: hover.containsMouse ? action.theme.surfaceHover : action.theme.surface2
    border.width: 1
    border.color: action.theme.stroke

    Behavior on color {
        ColorAnimation { duration: 150 }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Icon {
            name: action.iconName
            size: 20
            color: action.theme.text
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 2

            Text {
                objectName: "title"
                Layout.fillWidth: true
                text: action.title
                font.pixelSize: action.type.bodySm
                font.weight: action.type.weightSemibold
                color: action.theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Text {
                objectName: "description"
                Layout.fillWidth: true
                text: action.description
                font.pixelSize: action.type.labelSm
                color: action.theme.textMuted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Text {
            text: "→"
            font.pixelSize: action.type.headingSm
            color: action.theme.textFaint
        }
    }

    MouseArea {
        id: hover

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: action.clicked()
    }
}
