import QtQuick
import QtQuick.Layouts
import "../components"

// Stand-in for the home page until the real one lands: the members the shell uses and the three
// start actions, so the window can be walked through.
Item {
    id: root

    property var theme
    property var type
    // A function without arguments returning the project record that a save writes.
    property var projectStateProvider

    signal newProject()
    signal quickSolve()
    signal importRange()
    signal projectLoaded(var projectState, bool hasResults)

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "home"
            size: 48
            color: root.theme ? root.theme.textFaint : "#6E7681"
        }

        RowLayout {
            spacing: 12

            PrimaryButton {
                objectName: "newSolveButton"
                theme: root.theme
                text: qsTr("New Solve")
                onClicked: root.newProject()
            }

            SecondaryButton {
                objectName: "quickSolveButton"
                theme: root.theme
                text: qsTr("Quick Solve")
                onClicked: root.quickSolve()
            }

            SecondaryButton {
                objectName: "importRangeButton"
                theme: root.theme
                text: qsTr("Import Range")
                onClicked: root.importRange()
            }
        }
    }
}
