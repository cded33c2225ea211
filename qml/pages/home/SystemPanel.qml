import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// The engine, its threads and the machine's memory.
ColumnLayout {
    id: system

    property var theme
    property string threadsText: ""
    property string memoryText: ""

    spacing: 12

    CardHeading {
        Layout.fillWidth: true
        theme: system.theme
        iconName: "monitor"
        title: qsTranslate("HomePage", "System")
    }

    FigureGrid {
        Layout.fillWidth: true
        theme: system.theme
        rows: [[qsTranslate("HomePage", "Engine"), qsTranslate("HomePage", "Varnholt Core"), "engine"],
               [qsTranslate("HomePage", "Threads"), system.threadsText, "threads"],
               [qsTranslate("HomePage", "Memory"), system.memoryText, "memory"]]
    }
}
