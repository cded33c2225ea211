import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "home.js" as Home

// Practice against the solution: hands played, accuracy and EV loss, and the clear button.
Card {
    id: practice

    property var stats: ({})
    // Why the figures miss the last change (a hand, a clear); empty when they do not.
    property string notStored: ""
    readonly property var _tiles: Home.practiceTiles(practice.stats)
    // In a narrow window the figures ("0.084 / 0.131 EV") would run out of three tiles side by
    // side: first the tiles turn compact, then they stack.
    readonly property bool _stackTiles: practice.availableWidth < 3 * 175 + 2 * 16
    readonly property bool _compactTiles: !practice._stackTiles && practice.availableWidth < 3 * 230 + 2 * 16

    signal clearRequested()

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            CardHeading {
                Layout.fillWidth: true
                theme: practice.theme
                iconName: "gamepad"
                title: qsTranslate("HomePage", "Play vs. Solution")
            }

            SecondaryButton {
                objectName: "clearStats"
                // 80 px, or wider where a translation would not fit.
                implicitWidth: Math.max(80, implicitContentWidth + leftPadding + rightPadding)
                implicitHeight: 28
                theme: practice.theme
                danger: true
                text: qsTranslate("HomePage", "Clear")
                onClicked: practice.clearRequested()
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: practice._stackTiles ? 1 : 3
            columnSpacing: 16
            rowSpacing: 12

            StatCard {
                objectName: "handsTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                theme: practice.theme
                compact: practice._compactTiles
                label: qsTranslate("HomePage", "Hands (Today / Total)")
                value: practice._tiles.hands
            }

            StatCard {
                objectName: "accuracyTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                theme: practice.theme
                compact: practice._compactTiles
                label: qsTranslate("HomePage", "Accuracy (Today / Total)")
                value: practice._tiles.accuracy
                unit: "%"
            }

            StatCard {
                objectName: "evLossTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                theme: practice.theme
                compact: practice._compactTiles
                label: qsTranslate("HomePage", "Avg EV Loss (Today / Total)")
                value: practice._tiles.evLoss
                unit: qsTranslate("HomePage", "EV")
            }
        }

        ProblemLine {
            objectName: "practiceNotStored"
            Layout.fillWidth: true
            theme: practice.theme
            text: practice.notStored
        }
    }
}
