import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// A label over a description on the left; the control goes on the right. A Column, not a
// layout: wrapped text inside nested layouts keeps the height of its first, narrow pass.
Column {
    id: settingLabel

    property var theme
    property Typography type: Typography {}
    property string label: ""
    property string description: ""

    Layout.alignment: Qt.AlignVCenter
    spacing: 2

    Text {
        width: settingLabel.width
        text: settingLabel.label
        font.pixelSize: settingLabel.type.bodyMd
        color: settingLabel.theme.text
        elide: Text.ElideRight
    }

    Text {
        width: settingLabel.width
        text: settingLabel.description
        font.pixelSize: settingLabel.type.labelMd
        color: settingLabel.theme.textMuted
        wrapMode: Text.WordWrap
    }
}
