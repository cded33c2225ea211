import QtQuick
import QtQuick.Layouts
import "../../../components"
import "handlog.js" as HandLog

// The selected logged hand under the practice table: its steps by street, both hands, the
// winner, the amount won and the rake, and for a mistake the wrong and the right action.
Rectangle {
    id: root

    property var theme
    property var entry: ({})
    property var details: ({})
    readonly property real contentHeight: Math.max(flopColumn.implicitHeight, turnColumn.implicitHeight,
                                                   riverColumn.implicitHeight, handsColumn.implicitHeight,
                                                   summaryColumn.implicitHeight, summaryColumn.childrenRect.height)

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _muted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property bool _mistake: root.entry && isFinite(Number(root.entry.evLoss)) && Number(root.entry.evLoss) > 0

    function _list(v) {
        return v && typeof v.length === "number" ? v : []
    }

    radius: root.theme ? root.theme.radiusMd : 12
    color: root.theme ? root.theme.surface2 : "#21262D"
    border.width: 1
    border.color: root.theme ? root.theme.stroke : "#30363D"
    clip: true

    Flickable {
        anchors.fill: parent
        anchors.margins: 10
        contentHeight: root.contentHeight
        contentWidth: width
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        RowLayout {
            id: handDetailsViewport
            objectName: "handDetailsViewport"

            readonly property real columnWidth: Math.max(170, Math.floor((width - 4) / 5))

            width: parent.width
            spacing: 0

            StreetColumn {
                id: flopColumn
                objectName: "flopColumn"
                title: qsTranslate("ResultsPage", "Flop")
                board: root.details.flopBoard || ""
                steps: root._list(root.details.flopActions)
            }
            Divider {}
            StreetColumn {
                id: turnColumn
                objectName: "turnColumn"
                title: qsTranslate("ResultsPage", "Turn")
                board: root.details.turnCard || ""
                steps: root._list(root.details.turnActions)
            }
            Divider {}
            StreetColumn {
                id: riverColumn
                objectName: "riverColumn"
                title: qsTranslate("ResultsPage", "River")
                board: root.details.riverCard || ""
                steps: root._list(root.details.riverActions)
            }
            Divider {}

            ColumnLayout {
                id: handsColumn

                Layout.preferredWidth: handDetailsViewport.columnWidth
                Layout.alignment: Qt.AlignTop
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                spacing: 10

                Title { text: qsTranslate("ResultsPage", "Hands") }
                HandRow { label: "IP"; cards: root.details.ipText || "" }
                HandRow { label: "OOP"; cards: root.details.oopText || "" }
            }
            Divider {}

            ColumnLayout {
                id: summaryColumn

                Layout.preferredWidth: handDetailsViewport.columnWidth
                Layout.alignment: Qt.AlignTop
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                spacing: 10

                Title { text: qsTranslate("ResultsPage", "Summary") }

                Text {
                    objectName: "winnerText"
                    text: qsTranslate("ResultsPage", "Winner: %1").arg(HandLog.winnerLabel(root.details.winner))
                    font.pixelSize: 12
                    color: root._text
                }

                Text {
                    objectName: "wonText"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: qsTranslate("ResultsPage", "Won: %1   Rake: %2").arg(HandLog.fixed(root.details.wonAmount, 0))
                                                                         .arg(HandLog.fixed(root.details.rakeTaken, 0))
                    font.pixelSize: 12
                    color: root._muted
                }

                Text {
                    objectName: "evLostText"
                    visible: root._mistake
                    text: qsTranslate("ResultsPage", "EV lost: %1").arg(HandLog.fixed(root.entry.evLoss, 3))
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: root.theme ? root.theme.danger : "#F85149"
                }

                Text {
                    objectName: "incorrectText"
                    Layout.fillWidth: true
                    visible: root._mistake
                    wrapMode: Text.WordWrap
                    text: qsTranslate("ResultsPage", "Incorrect: %1").arg(root.entry.mistakeAction ? HandLog.stepLabel(root.entry.mistakeAction) : "\u2014")
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: root.theme ? root.theme.danger : "#F85149"
                }

                Text {
                    objectName: "correctText"
                    Layout.fillWidth: true
                    visible: root._mistake && !!root.entry.correctAction
                    wrapMode: Text.WordWrap
                    text: qsTranslate("ResultsPage", "Correct: %1").arg(HandLog.stepLabel(root.entry.correctAction))
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: root.theme ? root.theme.success : "#3FB950"
                }
            }
        }
    }

    component Title: Text {
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: root._text
    }

    component Divider: Rectangle {
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        color: root.theme ? root.theme.stroke : "#30363D"
        opacity: 0.9
    }

    component HandRow: Row {
        id: handRow

        property string label
        property string cards

        spacing: 8

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: handRow.label
            font.pixelSize: 12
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

    component StreetColumn: ColumnLayout {
        id: street

        property string title
        property string board
        property var steps: []

        Layout.preferredWidth: handDetailsViewport.columnWidth
        Layout.alignment: Qt.AlignTop
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        spacing: 8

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
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(120, Math.max(28, stepsCol.implicitHeight))
            contentHeight: stepsCol.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: stepsCol

                width: parent.width
                spacing: 6

                Text {
                    visible: street.steps.length === 0
                    text: "\u2014"
                    font.pixelSize: 11
                    color: root._muted
                }

                Repeater {
                    model: street.steps

                    Rectangle {
                        required property string modelData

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
                            wrapMode: Text.WordWrap
                            font.pixelSize: 11
                            color: root._text
                        }
                    }
                }
            }
        }
    }
}
