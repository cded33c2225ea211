import QtQuick
import QtQuick.Layouts

// A faint full-width rule between the sections of a card or a column.
Rectangle {
    id: divider

    property var theme

    Layout.fillWidth: true
    implicitHeight: 1
    color: divider.theme ? divider.theme.stroke : "#30363D"
    opacity: 0.5
}
