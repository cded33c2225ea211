import QtQuick
import QtQuick.Layouts
import "../../components"
import "figures.js" as Figures
import "layout.js" as Sizes

// The Strategy View's header row: the board of the node, the player to act, the view buttons and
// the solve's EVs and exploitability. Where the row is too narrow for both groups (a window about
// 1100 px wide) the buttons and figures go under the board instead of being cut off, and where even
// that row is too narrow (a tournament's figures name their unit) the figures go under the buttons.
// A plain item placing its two groups, not a grid switching its columns: nested layouts settle
// their implicit sizes inside the enclosing layout's pass, so a grid deciding its columns on them
// changed form in the middle of the page column's pass (a polish loop after a language change or
// resize while the page was hidden). Here each group settles in its own pass.
Item {
    id: header

    // The narrowest form: the buttons and the figures each on a row of their own.
    implicitWidth: Math.max(titleColumn.implicitWidth, buttons.implicitWidth, figures.implicitWidth)
    implicitHeight: header._oneRow ? Math.max(titleColumn.implicitHeight, buttons.implicitHeight, figures.implicitHeight)
                                   : titleColumn.implicitHeight + header._rowSpacing + header._figuresHeight

    property var theme
    property real uiScale: 1.0
    property string boardText: ""
    property string selectedPlayer: "OOP"
    // False at a chance node, where nobody acts: the player pill is hidden.
    property bool playerToAct: true
    // A finished practice hand's outcome ("OOP wins 32.50"), shown instead of the player to act.
    property string outcomeText: ""
    property bool playMode: false
    property bool hasController: false
    property real evOop: NaN
    property real evIp: NaN
    property real startingPot: NaN
    property real exploitability: NaN
    // A tournament's EVs and exploitability are in the payouts' unit (changes in prize equity),
    // which the cards name.
    property bool tournament: false

    signal distributionsRequested()
    signal viewModeToggled()

    readonly property int _buttonWidth: Sizes.scaled(140, 110, header.uiScale)
    readonly property string _evUnit: header.tournament ? qsTranslate("ResultsPage", "payout units") : ""
    readonly property color _playerColor: header.theme ? (header.selectedPlayer === "OOP" ? header.theme.actionBet : header.theme.info)
                                                       : (header.selectedPlayer === "OOP" ? "#A371F7" : "#58A6FF")
    readonly property int _minimumGap: 32
    readonly property int _rowSpacing: 12
    readonly property int _spacing: 12
    // The buttons and the figures side by side.
    readonly property real _figuresWidth: buttons.implicitWidth + header._spacing + figures.implicitWidth
    // Decided on the room the parent offers: this item's own width is assigned in the parent's pass.
    readonly property real _room: header.parent ? header.parent.width : header.width
    readonly property bool _oneRow: header._room >= titleColumn.implicitWidth + header._minimumGap + header._figuresWidth
    readonly property bool _oneRowOfFigures: header._oneRow || header._room >= header._figuresWidth
    readonly property real _figuresHeight: header._oneRowOfFigures
                                           ? Math.max(buttons.implicitHeight, figures.implicitHeight)
                                           : buttons.implicitHeight + header._rowSpacing + figures.implicitHeight
    // Where the buttons and the figures start under the board.
    readonly property real _secondRowY: titleColumn.implicitHeight + header._rowSpacing

    ColumnLayout {
        id: titleColumn

        y: header._oneRow ? Math.round((header.height - titleColumn.height) / 2) : 0
        spacing: 4

        Text {
            text: qsTranslate("ResultsPage", "Strategy View")
            font.pixelSize: 18
            font.bold: true
            color: header.theme ? header.theme.text : "#F0F6FC"
        }

        RowLayout {
            spacing: 8

            BoardDisplay {
                objectName: "headerBoard"
                theme: header.theme
                boardText: header.boardText
                compact: true
            }

            Rectangle {
                Layout.preferredWidth: 1
                Layout.preferredHeight: 30
                visible: header.playerToAct
                color: header.theme ? header.theme.stroke : "#30363D"
            }

            Rectangle {
                objectName: "playerPill"
                visible: header.playerToAct
                Layout.preferredWidth: pillText.implicitWidth + 20
                Layout.preferredHeight: 26
                radius: header.theme ? header.theme.radiusFull : 9999
                color: header.theme ? header.theme.withOpacity(header._playerColor, 0.15) : Qt.rgba(0.64, 0.44, 0.97, 0.15)
                border.width: 1
                border.color: header._playerColor

                Text {
                    id: pillText

                    anchors.centerIn: parent
                    text: header.outcomeText !== "" ? header.outcomeText
                                                    : qsTranslate("ResultsPage", "%1 to act").arg(header.selectedPlayer)
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: header._playerColor
                }
            }
        }
    }

    RowLayout {
        id: buttons

        x: header._oneRow ? figures.x - header._spacing - buttons.width : 0
        y: header._oneRow ? Math.round((header.height - buttons.height) / 2)
                          : header._oneRowOfFigures ? header._secondRowY + Math.round((header._figuresHeight - buttons.height) / 2)
                                                    : header._secondRowY
        spacing: header._spacing

        SecondaryButton {
            objectName: "distributionsButton"
            Layout.preferredWidth: Math.max(header._buttonWidth, implicitWidth + 8)
            Layout.minimumWidth: Math.max(header._buttonWidth, implicitWidth + 8)
            theme: header.theme
            text: qsTranslate("ResultsPage", "Distributions")
            enabled: header.hasController
            onClicked: header.distributionsRequested()
        }

        SecondaryButton {
            objectName: "viewModeButton"
            Layout.preferredWidth: Math.max(header._buttonWidth, implicitWidth + 8)
            Layout.minimumWidth: Math.max(header._buttonWidth, implicitWidth + 8)
            theme: header.theme
            text: header.playMode ? qsTranslate("ResultsPage", "Range view") : qsTranslate("ResultsPage", "Play vs solution")
            onClicked: header.viewModeToggled()
        }
    }

    RowLayout {
        id: figures

        x: header._oneRow ? header.width - figures.width : header._oneRowOfFigures ? buttons.width + header._spacing : 0
        y: header._oneRow ? Math.round((header.height - figures.height) / 2)
                          : header._oneRowOfFigures ? header._secondRowY + Math.round((header._figuresHeight - figures.height) / 2)
                                                    : header._secondRowY + buttons.height + header._rowSpacing
        spacing: header._spacing

        StatCard {
            objectName: "evOopCard"
            Layout.preferredWidth: header.tournament ? Math.max(implicitWidth, valueFitWidth) : -1
            compact: true
            theme: header.theme
            label: qsTranslate("ResultsPage", "EV (OOP)")
            value: header.hasController ? Figures.seatEvText(header.evOop, header.startingPot, header.tournament)
                                        : "\u2014"
            unit: header._evUnit
            accentColor: header.theme ? header.theme.success : "#3FB950"
        }

        StatCard {
            objectName: "evIpCard"
            Layout.preferredWidth: header.tournament ? Math.max(implicitWidth, valueFitWidth) : -1
            compact: true
            theme: header.theme
            label: qsTranslate("ResultsPage", "EV (IP)")
            value: header.hasController ? Figures.seatEvText(header.evIp, header.startingPot, header.tournament)
                                        : "\u2014"
            unit: header._evUnit
            accentColor: header.theme ? header.theme.info : "#58A6FF"
        }

        StatCard {
            objectName: "exploitabilityCard"
            Layout.preferredWidth: header.tournament ? Math.max(implicitWidth, valueFitWidth) : -1
            compact: true
            theme: header.theme
            label: qsTranslate("ResultsPage", "Exploitability")
            value: header.hasController ? Figures.fmt(header.exploitability, 4) : "\u2014"
            unit: header._evUnit
            accentColor: header.theme ? header.theme.gold : "#F0B429"
        }
    }
}
