import QtQuick
import QtQuick.Layouts

// The six money read-outs of the current node in two columns: pot, stack and amount to call; rake
// taken, stack-to-pot ratio and pot odds.
Rectangle {
    id: box

    property var theme
    property string selectedPlayer: "OOP"
    property string potText: "\u2014"
    property string stackText: "\u2014"
    property string toCallText: "\u2014"
    property string rakeText: "\u2014"
    property string sprText: "\u2014"
    property string potOddsText: "\u2014"

    readonly property color _muted: box.theme ? box.theme.textMuted : "#8B949E"
    readonly property color _text: box.theme ? box.theme.text : "#F0F6FC"

    implicitHeight: columns.implicitHeight + 20
    implicitWidth: columns.implicitWidth + 20
    radius: box.theme ? box.theme.radiusSm : 8
    color: box.theme ? box.theme.surface2 : "#21262D"
    border.width: 1
    border.color: box.theme ? box.theme.stroke : "#30363D"

    component ReadOut: RowLayout {
        id: readOut

        property string label: ""
        property string value: ""

        Layout.fillWidth: true
        spacing: 8

        // A label longer than its column ("Stack (OOP)", most Russian ones) wraps instead of
        // losing its end.
        Text {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: readOut.label
            font.pixelSize: 12
            color: box._muted
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "value"
            Layout.alignment: Qt.AlignTop
            text: readOut.value
            font.pixelSize: 12
            color: box._text
        }
    }

    RowLayout {
        id: columns

        anchors.fill: parent
        anchors.margins: 10
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 8

            ReadOut {
                objectName: "potReadOut"
                label: qsTranslate("ResultsPage", "Pot")
                value: box.potText
            }

            ReadOut {
                objectName: "stackReadOut"
                label: qsTranslate("ResultsPage", "Stack (%1)").arg(box.selectedPlayer)
                value: box.stackText
            }

            ReadOut {
                objectName: "toCallReadOut"
                label: qsTranslate("ResultsPage", "To call")
                value: box.toCallText
            }
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: box.theme ? box.theme.stroke : "#30363D"
            opacity: 0.5
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 8

            ReadOut {
                objectName: "rakeReadOut"
                label: qsTranslate("ResultsPage", "Rake taken")
                value: box.rakeText
            }

            ReadOut {
                objectName: "sprReadOut"
                label: qsTranslate("ResultsPage", "SPR")
                value: box.sprText
            }

            ReadOut {
                objectName: "potOddsReadOut"
                label: qsTranslate("ResultsPage", "Pot odds")
                value: box.potOddsText
            }
        }
    }
}
