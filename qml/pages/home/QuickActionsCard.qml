import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// The quick actions: new project, quick solve, range import.
Card {
    id: quick

    signal actionClicked(string kind)

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        CardHeading {
            Layout.fillWidth: true
            theme: quick.theme
            iconName: "bolt"
            title: qsTranslate("HomePage", "Quick Actions")
        }

        QuickActionRow {
            objectName: "quickNew"
            Layout.fillWidth: true
            theme: quick.theme
            iconName: "target"
            title: qsTranslate("HomePage", "New Solve")
            description: qsTranslate("HomePage", "Configure board, ranges, tree")
            onClicked: quick.actionClicked("new")
        }

        QuickActionRow {
            objectName: "quickSolve"
            Layout.fillWidth: true
            theme: quick.theme
            iconName: "bolt"
            title: qsTranslate("HomePage", "Quick Solve")
            description: qsTranslate("HomePage", "Use default settings")
            onClicked: quick.actionClicked("quick")
        }

        QuickActionRow {
            objectName: "quickImport"
            Layout.fillWidth: true
            theme: quick.theme
            iconName: "chart"
            title: qsTranslate("HomePage", "Import Range")
            description: qsTranslate("HomePage", "Load from file")
            onClicked: quick.actionClicked("import")
        }
    }
}
