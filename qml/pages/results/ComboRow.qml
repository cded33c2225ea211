import QtQuick
import QtQuick.Layouts
import "../../components"
import "handdetails.js" as HandDetails
import "layout.js" as Sizes

// One combo of the hand details: its two cards, its EV per action (from folding where the node has
// a fold) and its action mix.
Rectangle {
    id: row

    property var theme
    property real uiScale: 1.0
    property var combo: ({})
    property var actions: []
    property var actionDefs: []

    readonly property var _lines: HandDetails.evLines(row.combo, row.actionDefs)

    implicitHeight: content.implicitHeight + 12
    color: row.theme ? row.theme.surface2 : "#21262D"
    border.width: 1
    border.color: row.theme ? row.theme.stroke : "#30363D"
    radius: row.theme ? row.theme.radiusSm : 8
    clip: true

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 6
        spacing: Sizes.scaled(8, 6, row.uiScale)

        Row {
            spacing: 3

            PlayingCard {
                theme: row.theme
                rank: HandDetails.cardRank(row.combo ? row.combo.c1 : "")
                suit: HandDetails.cardSuit(row.combo ? row.combo.c1 : "")
                mini: true
                sizeScale: row.uiScale
                hoverable: false
                enableHoverScale: false
            }

            PlayingCard {
                theme: row.theme
                rank: HandDetails.cardRank(row.combo ? row.combo.c2 : "")
                suit: HandDetails.cardSuit(row.combo ? row.combo.c2 : "")
                mini: true
                sizeScale: row.uiScale
                hoverable: false
                enableHoverScale: false
            }
        }

        Text {
            objectName: "evLabel"
            Layout.preferredWidth: Math.max(Sizes.scaled(26, 22, row.uiScale), implicitWidth)
            text: qsTranslate("ResultsPage", "EV:")
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: row.theme ? row.theme.textMuted : "#8B949E"
        }

        Column {
            objectName: "evColumn"
            Layout.maximumWidth: Sizes.scaled(80, 60, row.uiScale)
            Layout.preferredWidth: implicitWidth
            clip: true

            Repeater {
                model: row._lines

                delegate: Text {
                    required property var modelData

                    text: modelData.text
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: modelData.key === "" ? (row.theme ? row.theme.text : "#F0F6FC")
                                                : (row.theme ? row.theme.actionColor(modelData.key) : "#888")
                }
            }
        }

        ActionBar {
            Layout.fillWidth: true
            Layout.preferredHeight: Sizes.scaled(16, 14, row.uiScale)
            theme: row.theme
            showLabels: false
            actions: HandDetails.handActionsForProbs(row.actions, row.combo ? row.combo.actionProbs : [])
        }
    }
}
