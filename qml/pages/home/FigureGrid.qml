import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// Label and value pairs in two columns, each value findable by its object name.
GridLayout {
    id: figures

    property var theme
    property Typography type: Typography {}
    // [label, value, objectName] triples
    property var rows: []

    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Repeater {
        model: figures.rows.length * 2

        Text {
            required property int index

            readonly property var _row: figures.rows[Math.floor(index / 2)]
            readonly property bool _isLabel: index % 2 === 0

            objectName: _isLabel ? _row[2] + "Label" : _row[2]
            Layout.fillWidth: !_isLabel
            text: _isLabel ? _row[0] : _row[1]
            font.pixelSize: figures.type.labelMd
            color: _isLabel ? figures.theme.textMuted : figures.theme.text
            elide: Text.ElideRight
        }
    }
}
