import QtQuick
import QtQuick.Layouts
import "../../../components"
import "handlog.js" as HandLog

// The hand log column beside the practice table: the logged hands, newest first, each marked as
// perfect or with the EV it lost, and the buttons to the practice settings and statistics.
ColumnLayout {
    id: root

    property var theme
    property var model: null
    property int selectedIndex: -1
    readonly property alias settingsButton: handLogSettingsButton

    signal entryClicked(int index)
    signal settingsClicked(var anchorItem)
    signal statisticsClicked()

    spacing: 10

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: root.theme ? root.theme.radiusMd : 12
        color: root.theme ? root.theme.surface2 : "#21262D"
        border.width: 1
        border.color: root.theme ? root.theme.stroke : "#30363D"

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10

            RowLayout {
                Layout.fillWidth: true

                Text {
                    text: qsTranslate("ResultsPage", "Hand Log")
                    font.pixelSize: 14
                    font.bold: true
                    color: root.theme ? root.theme.text : "#F0F6FC"
                }

                Item { Layout.fillWidth: true }

                Text {
                    objectName: "handLogCount"
                    text: root.model && root.model.count > 0
                          ? qsTranslate("ResultsPage", "%n hands", "", root.model.count) : ""
                    font.pixelSize: 11
                    color: root.theme ? root.theme.textMuted : "#8B949E"
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: root.theme ? root.theme.radiusSm : 8
                color: root.theme ? root.theme.bg0 : "#080B12"
                border.width: 1
                border.color: root.theme ? root.theme.strokeLight : "#21262D"

                ListView {
                    id: list
                    objectName: "handLogList"

                    anchors.fill: parent
                    anchors.margins: 8
                    clip: true
                    spacing: 8
                    model: root.model
                    boundsBehavior: Flickable.StopAtBounds

                    delegate: Rectangle {
                        id: entry

                        required property int index
                        required property string board
                        required property string role
                        required property string oop
                        required property string ip
                        required property real evLoss
                        required property bool isMistake

                        readonly property bool mistake: HandLog.isMistakeEntry({ isMistake: entry.isMistake,
                                                                                 evLoss: entry.evLoss })
                        readonly property color base: entry.mistake ? (root.theme ? root.theme.danger : "#F85149")
                                                                    : (root.theme ? root.theme.success : "#3FB950")
                        readonly property bool selected: root.selectedIndex === entry.index
                        readonly property string hero: entry.role === "IP" ? entry.ip : entry.oop

                        objectName: "handLogEntry_" + index
                        width: ListView.view.width
                        height: entryCol.implicitHeight + 12
                        radius: root.theme ? root.theme.radiusSm : 8
                        color: root.theme ? root.theme.withOpacity(entry.base, entry.selected ? 0.18 : 0.12)
                                          : Qt.rgba(entry.base.r, entry.base.g, entry.base.b, entry.selected ? 0.18 : 0.12)
                        border.width: entry.selected ? 2 : 1
                        border.color: entry.base

                        Column {
                            id: entryCol

                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            spacing: 8

                            // Shrunk as a whole on a narrow column, so a river board and two cards fit.
                            Row {
                                id: entryRow

                                spacing: 10
                                transformOrigin: Item.Left
                                scale: entryRow.implicitWidth > 0 ? Math.min(1, entryCol.width / entryRow.implicitWidth) : 1

                                BoardDisplay {
                                    anchors.verticalCenter: parent.verticalCenter
                                    theme: root.theme
                                    boardText: entry.board
                                    compact: true
                                }

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "|"
                                    font.pixelSize: 14
                                    font.bold: true
                                    color: root.theme ? root.theme.textMuted : "#8B949E"
                                }

                                Row {
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 6

                                    Repeater {
                                        model: 2

                                        PlayingCard {
                                            required property int index
                                            theme: root.theme
                                            mini: true
                                            hoverable: false
                                            enableHoverScale: false
                                            rank: entry.hero.length > 2 * index ? entry.hero.charAt(2 * index) : ""
                                            suit: entry.hero.length > 2 * index + 1 ? entry.hero.charAt(2 * index + 1) : ""
                                        }
                                    }
                                }
                            }

                            Text {
                                objectName: "entryFooter"
                                width: parent.width
                                horizontalAlignment: Text.AlignRight
                                text: HandLog.footerText({ isMistake: entry.isMistake, evLoss: entry.evLoss })
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                color: entry.mistake ? (root.theme ? root.theme.text : "#F0F6FC")
                                                     : (root.theme ? root.theme.textMuted : "#8B949E")
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.entryClicked(entry.index)
                        }
                    }
                }
            }
        }
    }

    // Side by side in equal halves while both words fit, else one under the other.
    GridLayout {
        id: logButtons

        Layout.fillWidth: true
        columns: 2 * Math.max(handLogSettingsButton.implicitWidth, handLogStatisticsButton.implicitWidth) + columnSpacing
                 <= logButtons.width ? 2 : 1
        columnSpacing: 10
        rowSpacing: 8

        SecondaryButton {
            id: handLogSettingsButton
            objectName: "handLogSettingsButton"

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            theme: root.theme
            text: qsTranslate("ResultsPage", "Settings")
            onClicked: root.settingsClicked(handLogSettingsButton)
        }

        SecondaryButton {
            id: handLogStatisticsButton
            objectName: "handLogStatisticsButton"

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            theme: root.theme
            text: qsTranslate("ResultsPage", "Statistics")
            onClicked: root.statisticsClicked()
        }
    }
}
