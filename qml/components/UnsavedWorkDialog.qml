import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// Asked before the current project is replaced or the window closes while its results or set-up
// are not saved. Save, Discard or Cancel; Escape cancels.
Dialog {
    id: prompt

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 16
    title: qsTr("Save the current project?")

    property var theme

    signal saveChosen()
    signal discardChosen()

    function _color(token, fallback) {
        return prompt.theme ? prompt.theme[token] : fallback
    }

    onOpened: {
        // Measured when shown: the layouts of a closed dialog keep the sizes its texts had before.
        LayoutMeasure.measureAgain(prompt)
        saveButton.forceActiveFocus()
    }

    background: Rectangle {
        radius: prompt.theme ? prompt.theme.radiusMd : 12
        color: prompt._color("surface", "#1C2128")
        border.width: 1
        border.color: prompt._color("stroke", "#30363D")
    }

    header: Text {
        text: prompt.title
        padding: 16
        bottomPadding: 0
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: prompt._color("text", "#F0F6FC")
    }

    contentItem: ColumnLayout {
        spacing: 16

        Text {
            objectName: "promptText"

            Layout.preferredWidth: 420
            text: qsTr("The current project has results or set-up changes that are not saved. Save them before going on?")
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: prompt._color("text", "#F0F6FC")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            SecondaryButton {
                objectName: "unsavedDiscard"

                theme: prompt.theme
                text: qsTr("Discard")
                danger: true
                onClicked: {
                    prompt.close()
                    prompt.discardChosen()
                }
            }

            Item {
                Layout.fillWidth: true
            }

            SecondaryButton {
                objectName: "unsavedCancel"

                theme: prompt.theme
                text: qsTr("Cancel")
                onClicked: prompt.close()
            }

            PrimaryButton {
                id: saveButton
                objectName: "unsavedSave"

                Layout.minimumWidth: 96
                theme: prompt.theme
                text: qsTr("Save…")
                Keys.onReturnPressed: saveButton.clicked()
                Keys.onEnterPressed: saveButton.clicked()
                onClicked: {
                    prompt.close()
                    prompt.saveChosen()
                }
            }
        }
    }
}
