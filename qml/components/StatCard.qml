import QtQuick
import QtQuick.Layouts

// Tile with one statistic: upper-case label with an optional trend arrow, then the value and its unit.
Rectangle {
    id: root

    // At least the base size; wider for a label that needs it in one line where the tile is free
    // to grow, taller when a narrow tile wraps its label onto a second line.
    implicitWidth: Math.max(root.compact ? 120 : 160, labelMetrics.advanceWidth + 2 * root._margin + (root.compact ? 0 : 10))
    implicitHeight: Math.max(root.compact ? 64 : 80, tileLayout.implicitHeight + 2 * root._margin)

    property var theme
    property string label: ""
    property string value: ""
    property string unit: ""
    property string trend: ""
    property color accentColor: root.theme ? root.theme.accent : "#3FB950"
    property bool compact: false

    // The width that shows the value and its unit at full size; the tile's own width may be less,
    // and the value is then set smaller.
    readonly property real valueFitWidth: Math.ceil(valueMetrics.advanceWidth
                                                    + (root.unit !== "" ? valueRow.spacing + unitText.implicitWidth : 0)
                                                    + 2 * root._margin) + 1
    readonly property color _muted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property int _margin: root.compact ? 10 : 14

    radius: root.theme ? root.theme.radiusMd : 12
    color: root.theme ? root.theme.surface : "#1C2128"
    border.width: 1
    border.color: root.theme ? root.theme.stroke : "#30363D"

    TextMetrics {
        id: labelMetrics

        text: root.label.toUpperCase()
        font.pixelSize: root.compact ? 10 : 11
        font.letterSpacing: 0.5
    }

    ColumnLayout {
        id: tileLayout

        objectName: "layout"
        anchors.fill: parent
        anchors.margins: root._margin
        spacing: root.compact ? 4 : 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            Rectangle {
                objectName: "accentDot"
                Layout.alignment: Qt.AlignVCenter
                visible: !root.compact
                implicitWidth: 6
                implicitHeight: 6
                radius: 3
                color: root.accentColor
            }

            Text {
                objectName: "label"
                Layout.fillWidth: true
                text: root.label
                font.pixelSize: root.compact ? 10 : 11
                font.weight: Font.Normal
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.5
                color: root._muted
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Text {
                objectName: "trendArrow"
                visible: root.trend !== ""
                text: root.trend === "up" ? "↑" : root.trend === "down" ? "↓" : ""
                color: root.trend === "up" ? (root.theme ? root.theme.success : "#3FB950")
                     : root.trend === "down" ? (root.theme ? root.theme.danger : "#F85149")
                     : "transparent"
                font.pixelSize: 12
            }
        }

        RowLayout {
            id: valueRow

            Layout.fillWidth: true
            spacing: 4

            // A value wider than the tile (a long word in a narrow grid, a translation) is set
            // smaller to fit instead of running over the border.
            TextMetrics {
                id: valueMetrics

                text: root.value
                font.pixelSize: root.compact ? 18 : 24
                font.bold: true
            }

            Text {
                readonly property real room: Math.max(0, root.width - 2 * (root.compact ? 10 : 14)
                                                          - (root.unit !== "" ? unitText.implicitWidth + valueRow.spacing : 0))

                objectName: "value"
                text: root.value
                font.pixelSize: valueMetrics.advanceWidth > room && room > 0
                                ? Math.max(9, Math.floor(valueMetrics.font.pixelSize * room / valueMetrics.advanceWidth))
                                : valueMetrics.font.pixelSize
                font.bold: true
                color: root.theme ? root.theme.text : "#F0F6FC"
                elide: Text.ElideNone
            }

            Text {
                id: unitText
                objectName: "unit"
                Layout.alignment: Qt.AlignBottom
                visible: root.unit !== ""
                text: root.unit
                font.pixelSize: root.compact ? 12 : 14
                font.weight: Font.Normal
                color: root._muted
                bottomPadding: root.compact ? 1 : 2
            }
        }
    }
}
