import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../../components"
import "handlog.js" as HandLog

// The selected logged hand under the practice table: its steps by street, both hands, the
// winner, the amount won and the rake, and for a mistake the wrong and the right action.
// Each column is as wide as its contents ask; when the five do not fit side by side they wrap
// to further rows, and the panel scrolls when those outgrow its height.
Rectangle {
    id: root

    property var theme
    property var type
    property var entry: ({})
    property var details: ({})
    readonly property real contentHeight: handDetailsViewport.implicitHeight

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _muted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _divider: root.theme ? root.theme.stroke : "#30363D"
    readonly property int _bodySize: root.type ? root.type.labelMd : 12
    readonly property int _smallSize: root.type ? root.type.labelSm : 11
    readonly property bool _mistake: root.entry && isFinite(Number(root.entry.evLoss)) && Number(root.entry.evLoss) > 0
    // Room between a column's edge and its contents, so also half the room between two rows.
    readonly property int _pad: 10

    function _list(v) {
        return v && typeof v.length === "number" ? v : []
    }

    radius: root.theme ? root.theme.radiusMd : 12
    color: root.theme ? root.theme.surface2 : "#21262D"
    border.width: 1
    border.color: root._divider
    clip: true

    // In the panel's right margin, and shown whenever there is more below, so a second row of
    // columns is never out of sight unnoticed.
    ScrollBar {
        id: detailsScrollBar
        objectName: "handDetailsScrollBar"

        anchors.top: flick.top
        anchors.bottom: flick.bottom
        anchors.right: root.right
        policy: flick.contentHeight > flick.height + 0.5 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    Flickable {
        id: flick
        objectName: "handDetailsFlick"

        anchors.fill: parent
        anchors.margins: 10
        contentWidth: width
        contentHeight: handDetailsViewport.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: detailsScrollBar

        Item {
            id: handDetailsViewport
            objectName: "handDetailsViewport"

            readonly property var columns: [flopColumn, turnColumn, riverColumn, handsColumn, summaryColumn]
            readonly property var placement: HandLog.detailsColumns(
                handDetailsViewport.columns.map(function (c) { return c ? c.implicitWidth + 2 * root._pad : 0 }),
                handDetailsViewport.width, 1)
            // Each row's top and height: as tall as its tallest column, 2 × _pad + 1 apart for the rule.
            readonly property var rowTops: {
                const heights = []
                for (let i = 0; i < handDetailsViewport.columns.length; ++i) {
                    const r = handDetailsViewport.slotOf(i).row
                    const c = handDetailsViewport.columns[i]
                    heights[r] = Math.max(heights[r] || 0, c ? c.implicitHeight : 0)
                }
                const tops = []
                let y = 0
                for (let r = 0; r < heights.length; ++r) {
                    tops.push({ y: y, height: heights[r] })
                    y += heights[r] + 2 * root._pad + 1
                }
                return tops
            }

            // While the columns are being made the placement can lag behind them by a column.
            function slotOf(i) {
                return handDetailsViewport.placement.slots[i] || { row: 0, x: 0, width: 0 }
            }

            width: flick.width
            height: implicitHeight
            implicitHeight: rowTops.length > 0 ? rowTops[rowTops.length - 1].y + rowTops[rowTops.length - 1].height : 0

            // A divider before each column that has a neighbour on its left; a rule above each further row.
            Repeater {
                model: handDetailsViewport.columns.length

                Rectangle {
                    required property int index

                    readonly property var slot: handDetailsViewport.slotOf(index)
                    readonly property var rowTop: handDetailsViewport.rowTops[slot.row] || { y: 0, height: 0 }

                    visible: slot.x > 0
                    x: slot.x - 1
                    y: rowTop.y
                    width: 1
                    height: rowTop.height
                    color: root._divider
                    opacity: 0.9
                }
            }

            Repeater {
                model: Math.max(0, handDetailsViewport.rowTops.length - 1)

                Rectangle {
                    required property int index

                    objectName: "handDetailsRowRule"
                    y: handDetailsViewport.rowTops[index + 1].y - root._pad - 1
                    width: handDetailsViewport.width
                    height: 1
                    color: root._divider
                    opacity: 0.9
                }
            }

            StreetColumn {
                id: flopColumn
                objectName: "flopColumn"
                slot: 0
                title: qsTranslate("ResultsPage", "Flop")
                board: root.details.flopBoard || ""
                steps: root._list(root.details.flopActions)
            }

            StreetColumn {
                id: turnColumn
                objectName: "turnColumn"
                slot: 1
                title: qsTranslate("ResultsPage", "Turn")
                board: root.details.turnCard || ""
                steps: root._list(root.details.turnActions)
            }

            StreetColumn {
                id: riverColumn
                objectName: "riverColumn"
                slot: 2
                title: qsTranslate("ResultsPage", "River")
                board: root.details.riverCard || ""
                steps: root._list(root.details.riverActions)
            }

            DetailsColumn {
                id: handsColumn
                objectName: "handsColumn"
                slot: 3
                spacing: 10

                Title { text: qsTranslate("ResultsPage", "Hands") }
                HandRow { label: "IP"; cards: root.details.ipText || "" }
                HandRow { label: "OOP"; cards: root.details.oopText || "" }
            }

            DetailsColumn {
                id: summaryColumn
                objectName: "summaryColumn"
                slot: 4
                spacing: 10

                Title { text: qsTranslate("ResultsPage", "Summary") }

                Line {
                    objectName: "winnerText"
                    text: qsTranslate("ResultsPage", "Winner: %1").arg(HandLog.winnerLabel(root.details.winner))
                }

                Line {
                    objectName: "wonText"
                    text: qsTranslate("ResultsPage", "Won: %1   Rake: %2").arg(HandLog.fixed(root.details.wonAmount, 0))
                                                                         .arg(HandLog.fixed(root.details.rakeTaken, 0))
                    color: root._muted
                }

                Line {
                    objectName: "evLostText"
                    visible: root._mistake
                    text: qsTranslate("ResultsPage", "EV lost: %1").arg(HandLog.fixed(root.entry.evLoss, 3))
                    font.weight: Font.DemiBold
                    color: root.theme ? root.theme.danger : "#F85149"
                }

                Line {
                    objectName: "incorrectText"
                    visible: root._mistake
                    text: qsTranslate("ResultsPage", "Incorrect: %1").arg(root.entry.mistakeAction ? HandLog.stepLabel(root.entry.mistakeAction) : "\u2014")
                    font.pixelSize: root._smallSize
                    font.weight: Font.DemiBold
                    color: root.theme ? root.theme.danger : "#F85149"
                }

                Line {
                    objectName: "correctText"
                    visible: root._mistake && !!root.entry.correctAction
                    text: qsTranslate("ResultsPage", "Correct: %1").arg(HandLog.stepLabel(root.entry.correctAction))
                    font.pixelSize: root._smallSize
                    font.weight: Font.DemiBold
                    color: root.theme ? root.theme.success : "#3FB950"
                }
            }
        }
    }

    // A text of a column: as wide as the column, wrapped when the column is narrower than the text.
    component Line: Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font.pixelSize: root._bodySize
        color: root._text
    }

    component Title: Line {
        font.weight: Font.DemiBold
    }

    // A column placed in its slot of the viewport's rows; its implicit width is what it asks for.
    component DetailsColumn: ColumnLayout {
        id: column

        property int slot

        readonly property var _slot: handDetailsViewport.slotOf(column.slot)

        x: column._slot.x + root._pad
        y: (handDetailsViewport.rowTops[column._slot.row] || { y: 0 }).y
        width: Math.max(0, column._slot.width - 2 * root._pad)
    }

    component HandRow: Row {
        id: handRow

        property string label
        property string cards

        spacing: 8

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: handRow.label
            font.pixelSize: root._bodySize
            color: root._muted
        }

        Row {
            spacing: 6

            Repeater {
                model: 2

                PlayingCard {
                    required property int index
                    theme: root.theme
                    mini: true
                    hoverable: false
                    enableHoverScale: false
                    rank: handRow.cards.length > 2 * index ? handRow.cards.charAt(2 * index) : ""
                    suit: handRow.cards.length > 2 * index + 1 ? handRow.cards.charAt(2 * index + 1) : ""
                }
            }
        }
    }

    component StreetColumn: DetailsColumn {
        id: street

        property string title
        property string board
        property var steps: []
        // The widest step chip unwrapped, so the column can ask for it.
        readonly property real stepsWidth: {
            let widest = 0
            for (let i = 0; i < street.steps.length; ++i)
                widest = Math.max(widest, Math.ceil(chipMetrics.advanceWidth(HandLog.stepLabel(street.steps[i]))))
            return widest > 0 ? widest + 13 : 0
        }

        spacing: 8

        FontMetrics {
            id: chipMetrics
            font.pixelSize: root._smallSize
        }

        Title { text: street.title }

        // The flop as a compact board; a turn or river card alone as one mini card.
        BoardDisplay {
            visible: street.board.length > 2
            theme: root.theme
            boardText: street.board
            compact: true
        }

        PlayingCard {
            visible: street.board.length === 2
            theme: root.theme
            mini: true
            hoverable: false
            enableHoverScale: false
            rank: street.board.length === 2 ? street.board.charAt(0) : ""
            suit: street.board.length === 2 ? street.board.charAt(1) : ""
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: root.theme ? root.theme.strokeLight : "#21262D"
            opacity: 0.8
        }

        Flickable {
            id: stepsView

            Layout.fillWidth: true
            Layout.preferredWidth: street.stepsWidth
            Layout.preferredHeight: Math.min(120, Math.max(28, stepsCol.implicitHeight))
            contentHeight: stepsCol.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            // The panel scrolls on when the steps are at their end or fit.
            NestedWheel {
                view: stepsView
            }

            Column {
                id: stepsCol

                width: parent.width
                spacing: 6

                Text {
                    visible: street.steps.length === 0
                    text: "\u2014"
                    font.pixelSize: root._smallSize
                    color: root._muted
                }

                Repeater {
                    model: street.steps

                    Rectangle {
                        required property string modelData

                        objectName: "stepChipFrame"
                        width: stepsCol.width
                        height: stepText.implicitHeight + 6
                        radius: root.theme ? root.theme.radiusXs : 4
                        color: root.theme ? root.theme.surface3 : "#2D333B"

                        Text {
                            id: stepText
                            objectName: "stepChip"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 6
                            anchors.rightMargin: 6
                            text: HandLog.stepLabel(modelData)
                            wrapMode: Text.Wrap
                            font.pixelSize: root._smallSize
                            color: root._text
                        }
                    }
                }
            }
        }
    }
}
