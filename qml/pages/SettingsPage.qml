import QtQuick
import QtQuick.Layouts
import "../components"

// Stand-in for the settings page until the real one lands: its dark-mode switch, which the shell
// keeps in step with the theme.
Item {
    id: root

    property var theme
    property var type
    property bool darkMode: false

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "gear"
            size: 48
            color: root.theme ? root.theme.textFaint : "#6E7681"
        }

        ToggleSwitch {
            objectName: "darkModeSwitch"
            Layout.alignment: Qt.AlignHCenter
            theme: root.theme
            checked: root.darkMode
            onToggled: root.darkMode = checked
        }
    }
}
