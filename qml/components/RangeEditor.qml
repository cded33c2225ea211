import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "rangeeditor.js" as RangeText
import "fonts.js" as Fonts

// A self-contained range editor: header with presets, an editable hand matrix and the range text
// with a hand count. It never writes `rangeText` itself: every edit is reported by
// `rangeChanged`, and the owner hands the new text back before the next edit.
Item {
    id: root

    implicitWidth: 480
    implicitHeight: content.implicitHeight

    property var theme: null
    property string rangeText: ""
    property string label: qsTr("Range")
    property var ranks: ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]
    property var weights: root.parseRangeText(root.rangeText)

    readonly property int _handCount: RangeText.handCount(root.weights)

    signal rangeChanged(string newRange)

    function parseRangeText(text) {
        return RangeText.parseRangeText(text, root.ranks)
    }

    function expandHand(hand) {
        return RangeText.expandHand(hand, root.ranks)
    }

    function weightsToText(w) {
        return RangeText.weightsToText(w)
    }

    function handleMatrixClick(hand, currentWeight) {
        root.rangeChanged(root.weightsToText(RangeText.toggled(root.weights, hand, currentWeight)))
    }

    function applyPreset(preset) {
        root.rangeChanged(preset)
    }

    component PresetButton: Rectangle {
        id: button

        required property string text
        required property string value

        implicitWidth: 48
        implicitHeight: 26
        radius: root.theme ? root.theme.radiusSm : 8
        color: buttonArea.pressed ? (root.theme ? root.theme.surface3 : "#2D333B")
                                  : (root.theme ? root.theme.surface2 : "#21262D")
        border.width: 1
        border.color: root.theme ? root.theme.stroke : "#30363D"

        Text {
            anchors.centerIn: parent
            text: button.text
            color: root.theme ? root.theme.textMuted : "#8B949E"
            font.pixelSize: 11
            font.weight: Font.DemiBold
        }

        MouseArea {
            id: buttonArea

            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.applyPreset(button.value)
        }
    }

    ColumnLayout {
        id: content

        width: root.width
        spacing: root.theme ? root.theme.spaceMd : 12

        RowLayout {
            Layout.fillWidth: true
            spacing: root.theme ? root.theme.spaceSm : 8

            Text {
                objectName: "label"

                text: root.label
                color: root.theme ? root.theme.text : "#F0F6FC"
                font.pixelSize: 14
                font.bold: true
            }

            Item {
                Layout.fillWidth: true
            }

            PresetButton { objectName: "preset100"; text: "100%"; value: "100%" }
            PresetButton { objectName: "preset50"; text: "50%"; value: "50%" }
            PresetButton { objectName: "preset25"; text: "25%"; value: "25%" }
            PresetButton { objectName: "presetClear"; text: qsTr("Clear"); value: "" }
        }

        HandMatrix {
            id: matrix
            objectName: "matrix"

            Layout.alignment: Qt.AlignHCenter
            theme: root.theme
            weights: root.weights
            ranks: root.ranks
            editable: true
            cellSize: 30
            onHandPainted: (hand, desiredOn, currentWeight) => {
                if ((desiredOn && !(currentWeight > 0)) || (!desiredOn && currentWeight > 0))
                    root.handleMatrixClick(hand, currentWeight)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: root.theme ? root.theme.spaceSm : 8

            TextField {
                id: field
                objectName: "rangeField"

                Layout.fillWidth: true
                text: root.rangeText
                placeholderText: qsTr("e.g., AA, KK, AKs, QQ+ or 50%")
                color: root.theme ? root.theme.text : "#F0F6FC"
                placeholderTextColor: root.theme ? root.theme.textFaint : "#6E7681"
                selectedTextColor: root.theme ? root.theme.text : "#F0F6FC"
                selectionColor: root.theme ? Qt.rgba(root.theme.accent.r, root.theme.accent.g, root.theme.accent.b, 0.35)
                                           : Qt.rgba(0.247, 0.725, 0.314, 0.35)
                font.family: Fonts.family(root.theme ? root.theme.fontMono : "JetBrains Mono")
                font.pixelSize: 13
                background: Rectangle {
                    objectName: "fieldBackground"

                    radius: root.theme ? root.theme.radiusSm : 8
                    color: root.theme ? root.theme.surface : "#1C2128"
                    border.width: field.activeFocus ? 2 : 1
                    border.color: field.activeFocus ? (root.theme ? root.theme.strokeFocus : "#58A6FF")
                                                    : (root.theme ? root.theme.stroke : "#30363D")
                }
                onTextEdited: root.rangeChanged(field.text)
            }

            Rectangle {
                objectName: "countBox"

                Layout.preferredWidth: 64
                Layout.preferredHeight: field.height
                radius: root.theme ? root.theme.radiusSm : 8
                color: root.theme ? root.theme.surface2 : "#21262D"
                border.width: 1
                border.color: root.theme ? root.theme.stroke : "#30363D"

                Text {
                    objectName: "countText"

                    anchors.centerIn: parent
                    text: qsTr("%n hands", "", root._handCount)
                    color: root.theme ? root.theme.textMuted : "#8B949E"
                    font.pixelSize: 11
                }
            }
        }
    }
}
