import QtQuick
import QtQuick.Layouts
import Varnholt

// The heading of a card: its icon in the accent colour and its title. The set-up page's cards use
// the compact size (16 px icon, 15 px title).
RowLayout {
    id: heading

    property var theme
    property Typography type: Typography {}
    property string iconName: ""
    property string title: ""
    property bool compact: false

    spacing: 8

    Icon {
        name: heading.iconName
        size: heading.compact ? 16 : 18
        color: heading.theme ? heading.theme.accent : "#3FB950"
    }

    Text {
        Layout.fillWidth: !heading.compact
        text: heading.title
        font.pixelSize: heading.compact ? heading.type.bodyLg : heading.type.headingSm
        font.weight: heading.type.weightBold
        color: heading.theme ? heading.theme.text : "#F0F6FC"
        elide: heading.compact ? Text.ElideNone : Text.ElideRight
    }
}
