import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens

// The three lines of a delete confirmation: question, quoted name, consequence.
ColumnLayout {
    id: deletePrompt

    property var theme
    property Typography type: Typography {}

    property string question: ""
    property string name: ""
    property string note: ""
    property int textWidth: 380

    spacing: 10

    Text {
        objectName: "deleteQuestion"

        Layout.preferredWidth: deletePrompt.textWidth
        text: parent.question
        wrapMode: Text.Wrap
        font.pixelSize: deletePrompt.type.labelMd
        color: Tokens.color(deletePrompt.theme, "text", "#F0F6FC")
    }

    Text {
        Layout.preferredWidth: deletePrompt.textWidth
        visible: parent.name !== ""
        text: "\u201C" + parent.name + "\u201D"
        elide: Text.ElideRight
        font.pixelSize: deletePrompt.type.labelMd
        font.weight: deletePrompt.type.weightSemibold
        color: Tokens.color(deletePrompt.theme, "textMuted", "#8B949E")
    }

    Text {
        Layout.preferredWidth: deletePrompt.textWidth
        text: parent.note
        wrapMode: Text.Wrap
        font.pixelSize: deletePrompt.type.labelSm
        color: Tokens.color(deletePrompt.theme, "textFaint", "#6E7681")
    }
}
