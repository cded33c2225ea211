import QtQuick
import QtQuick.Layouts
import "../../components"
import "layout.js" as Sizes

// "Strategy by Hand": the hand matrix of the player to act, its legend, the node's read-outs and the
// two mode buttons. A click selects a hand class; in node-lock mode presses and drags lock hands.
ColumnLayout {
    id: panel

    property var theme
    property real uiScale: 1.0
    property var ranks: []
    property var weights: ({})
    property var colors: ({})
    property var actionTypes: []
    property var actionProbs: ({})
    // The current node's actions taken more than 5 % of the time.
    property var legendActions: []
    // Action names in the interface language.
    property var actionName: function (name) { return String(name) }
    property bool nodeLockMode: false
    property string selectedPlayer: "OOP"
    property string potText: "\u2014"
    property string stackText: "\u2014"
    property string toCallText: "\u2014"
    property string rakeText: "\u2014"
    property string sprText: "\u2014"
    property string potOddsText: "\u2014"
    // The node-lock panel stands under the read-outs in node-lock mode.
    default property alias lockPanelContent: lockPanelSlot.data

    signal handClicked(string hand)
    signal handLocked(string hand)
    signal standardModeRequested()
    signal nodeLockModeRequested()

    // Never narrower than the wider button's text with the check mark the chosen mode shows (and a
    // little room for the font's hinting), so neither label is cut and a change of mode moves
    // nothing.
    readonly property int _modeButtonsWidth: Math.ceil(Math.max(
        Sizes.scaled(150, 120, panel.uiScale),
        standardButton.implicitWidth + (standardButton.iconText === "" ? panel._checkRoom : 0) + 8,
        lockButton.implicitWidth + (lockButton.iconText === "" ? panel._checkRoom : 0) + 8))
    readonly property real _checkRoom: checkMetrics.advanceWidth + 8

    // A press on a cell takes the focus, as a press on a field or a button does: a frequency typed
    // in the lock panel without Return is finished, and taken, before the hand is locked with it.
    function _takeFocus() {
        if (!strategyHandMatrix.activeFocus)
            strategyHandMatrix.forceActiveFocus(Qt.MouseFocusReason)
    }

    TextMetrics {
        id: checkMetrics

        text: "\u2713"
        font: standardButton.font
    }

    spacing: 12

    Text {
        text: qsTranslate("ResultsPage", "Strategy by Hand")
        font.pixelSize: 14
        font.bold: true
        color: panel.theme ? panel.theme.text : "#F0F6FC"
    }

    HandMatrix {
        id: strategyHandMatrix

        objectName: "strategyHandMatrix"
        Layout.fillWidth: true
        Layout.preferredHeight: strategyHandMatrix.effectiveMatrixSize
        Layout.minimumHeight: strategyHandMatrix.effectiveMatrixSize
        theme: panel.theme
        ranks: panel.ranks
        weights: panel.weights
        colors: panel.colors
        actionTypes: panel.actionTypes
        actionProbs: panel.actionProbs
        weightDisplayMode: "verticalFill"
        cellSize: 34
        autoFitToWidth: true
        showLabels: true
        selectable: true
        dragSelectable: panel.nodeLockMode
        onHandClicked: (hand, currentWeight) => {
            panel._takeFocus()
            if (panel.nodeLockMode)
                panel.handLocked(hand)
            else
                panel.handClicked(hand)
        }
        onHandDragged: (hand, currentWeight) => {
            panel._takeFocus()
            if (panel.nodeLockMode)
                panel.handLocked(hand)
        }
    }

    Flow {
        objectName: "strategyLegend"
        Layout.fillWidth: true
        spacing: 16

        Repeater {
            model: panel.legendActions

            delegate: Row {
                id: entry

                required property var modelData

                spacing: 6

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    radius: 2
                    color: panel.theme ? panel.theme.actionColor(entry.modelData.actionType) : "#888"
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.actionName(entry.modelData.name)
                    font.pixelSize: 11
                    color: panel.theme ? panel.theme.textMuted : "#8B949E"
                }
            }
        }
    }

    // The read-outs beside the mode buttons where both fit in a row; otherwise the read-outs take
    // the row and the buttons stand under them, side by side where they fit. Placed by hand: the
    // form depends on the width the panel gives this row, and its implicit width never does.
    Item {
        id: readOutRow

        readonly property int _spacing: 10
        readonly property bool _beside: readOutRow.width >= infoBox.twoColumnWidth + readOutRow._spacing + panel._modeButtonsWidth
        readonly property bool _buttonsSideBySide: readOutRow.width >= 2 * panel._modeButtonsWidth + modeButtons.spacing

        Layout.fillWidth: true
        Layout.minimumWidth: Math.max(infoBox.oneColumnWidth, panel._modeButtonsWidth)
        implicitWidth: infoBox.twoColumnWidth + readOutRow._spacing + panel._modeButtonsWidth
        implicitHeight: readOutRow._beside ? Math.max(infoBox.implicitHeight, modeButtons.implicitHeight)
                                           : infoBox.implicitHeight + readOutRow._spacing + modeButtons.implicitHeight

        NodeInfoBox {
            id: infoBox

            objectName: "nodeInfoBox"
            width: readOutRow._beside ? readOutRow.width - readOutRow._spacing - panel._modeButtonsWidth : readOutRow.width
            height: infoBox.implicitHeight
            theme: panel.theme
            selectedPlayer: panel.selectedPlayer
            potText: panel.potText
            stackText: panel.stackText
            toCallText: panel.toCallText
            rakeText: panel.rakeText
            sprText: panel.sprText
            potOddsText: panel.potOddsText
        }

        Grid {
            id: modeButtons

            readonly property real _buttonWidth: readOutRow._beside ? panel._modeButtonsWidth
                                               : readOutRow._buttonsSideBySide ? (readOutRow.width - modeButtons.spacing) / 2
                                               : readOutRow.width

            x: readOutRow._beside ? readOutRow.width - panel._modeButtonsWidth : 0
            y: readOutRow._beside ? 0 : infoBox.height + readOutRow._spacing
            columns: !readOutRow._beside && readOutRow._buttonsSideBySide ? 2 : 1
            spacing: 6

            SecondaryButton {
                id: standardButton

                objectName: "standardModeButton"
                width: modeButtons._buttonWidth
                theme: panel.theme
                text: qsTranslate("ResultsPage", "Standard mode")
                iconText: panel.nodeLockMode ? "" : "\u2713"
                selected: !panel.nodeLockMode
                onClicked: panel.standardModeRequested()
            }

            SecondaryButton {
                id: lockButton

                objectName: "nodeLockModeButton"
                width: modeButtons._buttonWidth
                theme: panel.theme
                text: qsTranslate("ResultsPage", "Node-lock mode")
                iconText: panel.nodeLockMode ? "\u2713" : ""
                selected: panel.nodeLockMode
                onClicked: panel.nodeLockModeRequested()
            }
        }
    }

    Item {
        id: lockPanelSlot

        objectName: "nodeLockPanelSlot"
        Layout.fillWidth: true
        Layout.preferredHeight: childrenRect.height
        visible: panel.nodeLockMode
    }
}
