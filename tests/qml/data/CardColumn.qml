import QtQuick
import QtQuick.Layouts
import Varnholt

// Two cards stacked in a layout without explicit sizes; each must reserve its content's height.
ColumnLayout {
    property var theme

    spacing: 8

    Card {
        theme: parent.theme

        Text { text: "First"; font.pixelSize: 20 }
    }
    Card {
        theme: parent.theme

        Text { text: "Second"; font.pixelSize: 20 }
    }
}
