import QtQuick
import Varnholt

// A list field stored exactly as typed when editing ends.
PageField {
    id: textCommitField

    property string value: ""

    signal committed(string value)

    text: textCommitField.value
    onValueChanged: {
        if (!textCommitField.activeFocus)
            textCommitField.text = textCommitField.value
    }
    onActiveFocusChanged: {
        if (!textCommitField.activeFocus)
            textCommitField.text = textCommitField.value
    }
    onEditingFinished: textCommitField.committed(textCommitField.text)
}
