import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../components"
import "handdetails.js" as HandDetails
import "layout.js" as Sizes

// "Buckets": the hand categories of the player to act with their combo counts and action mix. A
// click on a bucket filters the matrix and the hand details by it; a second click clears it.
Card {
    id: panel

    property real uiScale: 1.0
    property var buckets: []
    // The current node's actions, for the bars.
    property var actions: []
    property string selectedBucket: ""

    signal bucketClicked(string name)

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: qsTranslate("ResultsPage", "Buckets")
                font.pixelSize: 14
                font.bold: true
                color: panel.theme ? panel.theme.text : "#F0F6FC"
                elide: Text.ElideRight
            }

            Text {
                objectName: "bucketsShown"
                text: panel.buckets && panel.buckets.length !== undefined
                      ? qsTranslate("ResultsPage", "%1 shown").arg(panel.buckets.length) : ""
                font.pixelSize: 11
                color: panel.theme ? panel.theme.textMuted : "#8B949E"
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120
            radius: panel.theme ? panel.theme.radiusSm : 8
            color: panel.theme ? panel.theme.bg0 : "#080B12"
            border.width: 1
            border.color: panel.theme ? panel.theme.strokeLight : "#21262D"

            ListView {
                id: bucketList

                objectName: "bucketList"
                anchors.fill: parent
                anchors.margins: 8
                spacing: 6
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // A count, not the list: a new node's buckets update the rows instead of rebuilding them.
                model: panel.buckets && panel.buckets.length !== undefined ? panel.buckets.length : 0

                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                NestedWheel {
                    view: bucketList
                }

                delegate: Rectangle {
                    id: bucketRow

                    required property int index
                    readonly property var bucket: panel.buckets[bucketRow.index] || ({})
                    readonly property bool isSelected: panel.selectedBucket !== "" && panel.selectedBucket === String(bucketRow.bucket.name)

                    objectName: "bucketRow_" + String(bucketRow.bucket.name)
                    width: bucketList.width - (bucketList.ScrollBar.vertical.visible ? 8 : 0)
                    height: rowContent.implicitHeight + 12
                    radius: panel.theme ? panel.theme.radiusSm : 8
                    color: bucketRow.isSelected ? (panel.theme ? panel.theme.surface3 : "#2D333B")
                                                : (panel.theme ? panel.theme.surface2 : "#21262D")
                    border.width: 1
                    border.color: bucketRow.isSelected && panel.theme ? panel.theme.strokeFocus : (panel.theme ? panel.theme.stroke : "#30363D")

                    RowLayout {
                        id: rowContent

                        anchors.fill: parent
                        anchors.margins: 6
                        spacing: 10

                        ColumnLayout {
                            // Never narrower than the name's longest word, which would break inside.
                            readonly property real _nameWidth: Math.max(Sizes.scaled(150, 110, panel.uiScale),
                                                                        Math.ceil(nameMetrics.longestWord(bucketName.text, nameMetrics.font)) + 1)

                            Layout.preferredWidth: _nameWidth
                            Layout.minimumWidth: _nameWidth
                            Layout.maximumWidth: _nameWidth
                            spacing: 2

                            FontMetrics {
                                id: nameMetrics

                                // `font` is passed only so that a binding calling this follows the font.
                                function longestWord(text, font) {
                                    return Math.max(0, ...String(text).split(/\s+/).map(w => nameMetrics.advanceWidth(w)))
                                }

                                font: bucketName.font
                            }

                            Text {
                                id: bucketName

                                objectName: "bucketName"
                                Layout.fillWidth: true
                                text: bucketRow.bucket.displayName ? String(bucketRow.bucket.displayName) : String(bucketRow.bucket.name)
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: panel.theme ? panel.theme.text : "#F0F6FC"
                                // Long names ("open ended straight draw") take a second line.
                                wrapMode: Text.WordWrap
                            }

                            Text {
                                objectName: "bucketCombos"
                                text: {
                                    const n = Number(bucketRow.bucket.combos)
                                    return isFinite(n) && bucketRow.bucket.combos !== null
                                           ? qsTranslate("ActionBar", "%1 combos").arg(n.toFixed(1)) : ""
                                }
                                font.pixelSize: 10
                                color: panel.theme ? panel.theme.textMuted : "#8B949E"
                            }
                        }

                        ActionBar {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 16
                            theme: panel.theme
                            showLabels: false
                            actions: HandDetails.handActionsForProbs(panel.actions, bucketRow.bucket.actionProbs)
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: panel.bucketClicked(String(bucketRow.bucket.name))
                    }
                }
            }
        }
    }
}
