import QtQuick
import QtQuick.Layouts
import "../components"
import "../components/fonts.js" as Fonts

// Stand-in for the results page until the real one lands: the members the shell sets and its signal.
Item {
    id: root

    property var theme
    property var type
    property var controller
    property string gameVariant: "holdem"
    property string utilityModel: "cash"
    property string boardText: ""
    property real rakePercent: 0.0
    property int rakeCap: 0

    // Emitted right before the page asks the controller to re-solve with node locks.
    signal goToSolve()

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "chart"
            size: 48
            color: root.theme ? root.theme.textFaint : "#6E7681"
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: root.controller ? String(root.controller.resultsSummary || "") : ""
            font.family: Fonts.family(root.theme ? root.theme.fontMono : "monospace")
            font.pixelSize: 13
            color: root.theme ? root.theme.textMuted : "#8B949E"
        }
    }
}
