import QtQuick
import QtQuick.Layouts

// Title block that opens a section: bold title, optional status pill, optional wrapped subtitle.
Item {
    id: root

    property var theme
    property string title: ""
    property string subtitle: ""
    property string badge: ""
    property color badgeColor: root.theme ? root.theme.accent : "#3FB950"

    // Reserve the natural size so siblings in a layout never overlap the header.
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4

        RowLayout {
            spacing: 12

            Text {
                objectName: "title"
                text: root.title
                font.pixelSize: 20
                font.bold: true
                color: root.theme ? root.theme.text : "#F0F6FC"
                wrapMode: Text.NoWrap
                elide: Text.ElideNone
            }

            Rectangle {
                objectName: "badge"
                visible: root.badge !== ""
                implicitWidth: badgeLabel.implicitWidth + 14
                implicitHeight: 22
                radius: root.theme ? root.theme.radiusFull : 9999
                color: Qt.rgba(root.badgeColor.r, root.badgeColor.g, root.badgeColor.b, 0.15)
                border.width: 1
                border.color: root.badgeColor

                Text {
                    id: badgeLabel
                    objectName: "badgeLabel"

                    anchors.centerIn: parent
                    text: root.badge
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: root.badgeColor
                }
            }
        }

        Text {
            objectName: "subtitle"
            Layout.fillWidth: true
            visible: root.subtitle !== ""
            text: root.subtitle
            font.pixelSize: 13
            color: root.theme ? root.theme.textMuted : "#8B949E"
            wrapMode: Text.WordWrap
            lineHeight: 1.4
            lineHeightMode: Text.ProportionalHeight
        }
    }
}
