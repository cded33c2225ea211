import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "tokens.js" as Tokens

// A message in the look of the application's other dialogs, in either palette: a title, a
// sentence, an optional detail (the cause a controller names) and OK, or OK and Cancel. The
// platform's message box would draw a plain white box inside the dark window.
PageDialog {
    id: box

    property string text: ""
    property string informativeText: ""
    property bool cancellable: false

    width: Math.min(480, box.parent ? box.parent.width - 48 : 480)

    onOpened: okButton.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: 10

        Text {
            objectName: "messageText"

            Layout.fillWidth: true
            text: box.text
            wrapMode: Text.Wrap
            font.pixelSize: box.type.bodySm
            color: Tokens.color(box.theme, "text", "#F0F6FC")
        }

        Text {
            objectName: "messageDetail"

            Layout.fillWidth: true
            visible: box.informativeText !== ""
            text: box.informativeText
            wrapMode: Text.Wrap
            font.pixelSize: box.type.labelMd
            color: Tokens.color(box.theme, "textMuted", "#8B949E")
        }
    }

    footer: DialogFooter {
        Item {
            Layout.fillWidth: true
        }

        DialogButton {
            objectName: "messageCancel"

            visible: box.cancellable
            theme: box.theme
            text: qsTr("Cancel")
            onClicked: box.reject()
        }

        DialogButton {
            id: okButton
            objectName: "messageOk"

            theme: box.theme
            look: "confirm"
            text: qsTr("OK")
            onClicked: box.accept()
            Keys.onReturnPressed: box.accept()
            Keys.onEnterPressed: box.accept()
        }
    }
}
