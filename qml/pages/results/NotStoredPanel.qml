import QtQuick
import QtQuick.Layouts
import "../../components"

// Stands in for the matrix, the buckets, the hand details and the action legend at a node an opened
// project holds no figures for: the file keeps only the nodes studied before it was saved, and
// empty panels would read as a solution without hands. One click solves the stored spot again.
// The practice table shows it where a hand cannot go on, with its own words.
Rectangle {
    id: panel

    property var theme
    // False while a solve runs: the button waits for it.
    property bool canReSolve: true
    property string message: qsTranslate("ResultsPage", "Not stored in this project — re-solve to study every node")
    // Without the icon and with less room around: the practice table's felt between the seats.
    property bool compact: false
    readonly property int _padding: panel.compact ? (panel.theme ? panel.theme.spaceMd : 12)
                                                  : (panel.theme ? panel.theme.space2Xl : 32)

    signal reSolveRequested()

    implicitHeight: content.implicitHeight + 2 * panel._padding
    radius: panel.theme ? panel.theme.radiusMd : 12
    color: panel.theme ? panel.theme.bg2 : "#161B22"
    border.width: 1
    border.color: panel.theme ? panel.theme.strokeLight : "#21262D"

    ColumnLayout {
        id: content

        anchors.centerIn: parent
        width: Math.min(parent.width - (panel.compact ? 32 : 48), 520)
        spacing: panel.compact ? 10 : (panel.theme ? panel.theme.spaceLg : 16)

        Icon {
            Layout.alignment: Qt.AlignHCenter
            visible: !panel.compact
            name: "file-text"
            size: 28
            color: panel.theme ? panel.theme.textMuted : "#8B949E"
        }

        Text {
            objectName: "notStoredText"
            Layout.fillWidth: true
            text: panel.message
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: panel.theme ? panel.theme.text : "#F0F6FC"
        }

        PrimaryButton {
            objectName: "notStoredReSolve"
            Layout.alignment: Qt.AlignHCenter
            Layout.minimumWidth: 140
            theme: panel.theme
            iconName: "bolt"
            text: qsTranslate("ResultsPage", "Re-solve")
            enabled: panel.canReSolve
            onClicked: panel.reSolveRequested()
        }
    }
}
