import QtQuick
import QtQuick.Layouts
import "../../components"

// Above the node header of results opened from a file: where they came from and how many nodes
// the file holds figures for (the others need a re-solve).
RowLayout {
    id: line

    property var theme
    property string fileName: ""
    property int storedNodes: 0

    spacing: 8

    Icon {
        name: "folder-open"
        size: 14
        color: line.theme ? line.theme.textMuted : "#8B949E"
    }

    Text {
        objectName: "openedProjectText"
        Layout.fillWidth: true
        text: qsTranslate("ResultsPage", "Opened from %1 · nodes stored: %2").arg(line.fileName).arg(line.storedNodes)
        elide: Text.ElideMiddle
        font.pixelSize: 12
        color: line.theme ? line.theme.textMuted : "#8B949E"
    }
}
