import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// The welcome band: logo, greeting, and the new solve, save and open buttons.
Rectangle {
    id: hero

    property var theme
    property Typography type: Typography {}
    property bool themeGiven: true

    signal newSolveClicked()
    signal saveClicked()
    signal openClicked()

    radius: hero.theme.radiusLg
    border.width: 1
    border.color: hero.theme.stroke
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: hero.theme.surface }
        GradientStop { position: 1.0; color: hero.themeGiven ? Qt.darker(hero.theme.accent, 1.5) : "#0F2818" }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 0

        Text {
            objectName: "heroTitle"
            text: qsTranslate("HomePage", "Varnholt")
            font.pixelSize: 28
            font.weight: hero.type.weightBold
            color: hero.theme.text
        }

        Text {
            Layout.topMargin: 4
            Layout.fillWidth: true
            text: qsTranslate("HomePage", "A modern, high-performance holdem solver")
            font.pixelSize: hero.type.bodyMd
            color: hero.theme.textMuted
            elide: Text.ElideRight
        }

        RowLayout {
            Layout.topMargin: 16
            spacing: 12

            PrimaryButton {
                objectName: "heroNewSolve"
                theme: hero.theme
                type: hero.type
                text: qsTranslate("HomePage", "New Solve")
                iconText: "+"
                onClicked: hero.newSolveClicked()
            }

            SecondaryButton {
                objectName: "heroSave"
                Layout.preferredWidth: Math.round(implicitWidth * 3 / 2)
                theme: hero.theme
                type: hero.type
                text: qsTranslate("HomePage", "Save")
                iconName: "save"
                onClicked: hero.saveClicked()
            }

            SecondaryButton {
                objectName: "heroOpen"
                Layout.preferredWidth: Math.round(implicitWidth * 5 / 4)
                theme: hero.theme
                type: hero.type
                text: qsTranslate("HomePage", "Open File")
                iconName: "folder-open"
                onClicked: hero.openClicked()
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
