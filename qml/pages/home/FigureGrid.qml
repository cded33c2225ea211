import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// Label and value pairs in two columns, each value findable by its object name.
RowLayout {
    id: figures

    property var theme
    property Typography type: Typography {}
    // [label, value, objectName] triples
    property var rows: []

    spacing: 12

    Column {
        Layout.alignment: Qt.AlignTop
        spacing: 8

        Repeater {
            model: figures.rows

            Text {
                required property var modelData

                objectName: modelData[2] + "Label"
                text: modelData[0]
                font.pixelSize: figures.type.labelMd
                color: figures.theme.textMuted
            }
        }
    }

    Column {
        id: values

        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 8

        Repeater {
            model: figures.rows

            Text {
                required property var modelData

                objectName: modelData[2]
                width: values.width
                text: modelData[1]
                font.pixelSize: figures.type.labelMd
                color: figures.theme.text
                elide: Text.ElideRight
            }
        }
    }
}
