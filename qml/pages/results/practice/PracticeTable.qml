import QtQuick
import QtQuick.Layouts
import "../../../components"
import ".."
import "practice.js" as Practice
import "handlog.js" as HandLog

// The practice panel: a poker table with both seats, the board and pot, the other seat's last
// action, the drill controls and the action prompt, with the hand log beside it and the selected
// hand's details under it. It keeps no state: it reads the practice session `practice` and
// reports each control as a signal.
Rectangle {
    id: root

    property var theme
    property var type
    property var practice
    property real uiScale: 1.0
    // The last action OOP took on the viewer's path (the context of an IP drill).
    property string oopContextAction: ""
    // Whether the notice's "Re-solve" may start a solve now.
    property bool canReSolve: false

    readonly property bool _started: !!root.practice && root.practice.playSessionStarted
    readonly property bool _complete: !!root.practice && root.practice.playHandComplete
    readonly property bool _drilling: !!root.practice && root.practice.playDrillMode
    readonly property bool _notStored: !!root.practice && root.practice.playHandNotStored
    readonly property bool _dealt: !!root.practice && root.practice.oopCard1 !== "" && root.practice.ipCard1 !== ""
    readonly property var _meta: root.practice ? (root.practice.practiceMeta || {}) : ({})
    readonly property bool _drillEnabled: root._meta.nodeType === "decision"
                                          && (root._meta.player === "OOP" || root._meta.player === "IP")
    readonly property alias handLogColumn: handLog
    readonly property alias tableArea: tableArea
    readonly property alias detailsPanel: detailsPanel

    signal roleChosen(string role)
    signal actionChosen(int actionIndex)
    signal anotherHandClicked()
    signal drillClicked()
    // A turn (3) or river (4) card of the board was clicked while it may be dealt again.
    signal boardCardClicked(int index)
    signal settingsClicked(var anchorItem)
    signal statisticsClicked()
    signal logEntryClicked(int index)
    signal reSolveRequested()

    function _shown(card) {
        return root.practice ? Practice.applySuitMap(card, root.practice.playSuitDisplayMap) : ""
    }

    function _rank(card) {
        const t = card === undefined || card === null ? "" : String(card)
        return t.length > 0 ? t.charAt(0) : ""
    }

    function _suit(card) {
        const t = card === undefined || card === null ? "" : String(card)
        return t.length > 1 ? t.charAt(1) : ""
    }

    function _faceUp(seat) {
        return !!root.practice && root.practice._isFaceUpSeat(seat)
    }

    // An item of the table's overlay as drawn, its scale taken about its centre; null while hidden.
    // A corner button is drawn where its placement put it, shrunk from its top left corner.
    function _drawnBox(item) {
        if (!item || !item.visible)
            return null
        if (item.at !== undefined)
            return { x: item.at.x, y: item.at.y, width: item.at.scale * item.width, height: item.at.scale * item.height }
        const s = item.scale
        return { x: item.x + 0.5 * (1 - s) * item.width, y: item.y + 0.5 * (1 - s) * item.height,
                 width: s * item.width, height: s * item.height }
    }

    // The hint over the board names the cards a click deals again, and only those.
    function _boardHintText(indices) {
        const turn = indices.indexOf(3) >= 0
        const river = indices.indexOf(4) >= 0
        return turn && river ? qsTranslate("ResultsPage", "Click Turn/River to change")
             : turn ? qsTranslate("ResultsPage", "Click Turn to change")
             : qsTranslate("ResultsPage", "Click River to change")
    }

    function _stackText(invested) {
        const v = Practice.stackValue(root._meta.effectiveStack, invested)
        return qsTranslate("ResultsPage", "Stack: %1").arg(isFinite(v) ? v.toFixed(2) : "\u2014")
    }

    radius: root.theme ? root.theme.radiusMd : 12
    color: root.theme ? root.theme.bg0 : "#080B12"
    border.width: 1
    border.color: root.theme ? root.theme.stroke : "#30363D"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            Layout.fillWidth: true

            Text {
                text: qsTranslate("ResultsPage", "Play vs. Solution")
                font.pixelSize: 14
                font.bold: true
                color: root.theme ? root.theme.text : "#F0F6FC"
            }

            Item { Layout.fillWidth: true }

            Text {
                objectName: "practiceRoleText"
                text: root._started ? qsTranslate("ResultsPage", "Role: %1").arg(root.practice.playRole)
                                    : qsTranslate("ResultsPage", "Choose a role to start")
                font.pixelSize: 11
                color: root.theme ? root.theme.textMuted : "#8B949E"
            }
        }

        RowLayout {
            id: tableStage

            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 12

            // The table over the selected hand's details; placed by hand, not by a layout, so the
            // details take their height at once however early a log entry is selected.
            Item {
                id: tableAreaCol

                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    id: tableArea
                    objectName: "tableArea"

                    width: parent.width
                    height: parent.height - (detailsPanel.shown ? detailsPanel.wantedHeight + 10 : 0)

                    Image {
                        id: playModeTableImage

                        anchors.fill: parent
                        source: "../../../assets/poker_table.svg"
                        sourceSize: Qt.size(1200, 700)
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        smooth: true
                    }

                    Item {
                        id: playModeTablePaintedRect
                        objectName: "playModeTablePaintedRect"

                        x: (playModeTableImage.width - playModeTableImage.paintedWidth) / 2
                        y: (playModeTableImage.height - playModeTableImage.paintedHeight) / 2
                        width: playModeTableImage.paintedWidth
                        height: playModeTableImage.paintedHeight
                    }

                    SecondaryButton {
                        objectName: "playAsOopButton"
                        theme: root.theme
                        visible: !root._started
                        text: qsTranslate("ResultsPage", "Play as OOP")
                        anchors.horizontalCenter: playModeTablePaintedRect.horizontalCenter
                        anchors.top: playModeTablePaintedRect.top
                        anchors.topMargin: 10
                        onClicked: root.roleChosen("OOP")
                    }

                    SecondaryButton {
                        objectName: "playAsBothButton"
                        theme: root.theme
                        visible: !root._started
                        text: qsTranslate("ResultsPage", "Play as both")
                        anchors.centerIn: parent
                        onClicked: root.roleChosen("BOTH")
                    }

                    SecondaryButton {
                        objectName: "playAsIpButton"
                        theme: root.theme
                        visible: !root._started
                        text: qsTranslate("ResultsPage", "Play as IP")
                        anchors.horizontalCenter: playModeTablePaintedRect.horizontalCenter
                        anchors.bottom: playModeTablePaintedRect.bottom
                        anchors.bottomMargin: 10
                        onClicked: root.roleChosen("IP")
                    }

                    Item {
                        id: overlay
                        objectName: "practiceOverlay"

                        // One column down the table, each piece placed from the one before so none
                        // overlaps at any size: OOP's seat, the pot, the board on the felt, the hint
                        // or the outcome, IP's seat. The board shrinks to the felt, the seats to the
                        // room left above and below it.
                        readonly property var fit: Practice.tableFit(
                            { x: playModeTablePaintedRect.x, y: playModeTablePaintedRect.y,
                              width: playModeTablePaintedRect.width, height: playModeTablePaintedRect.height },
                            overlay.height, playBoardDisplay.implicitWidth, playBoardDisplay.implicitHeight,
                            potPill.height, playBoardHint.height, oopSeatGroup.implicitHeight)

                        // A button of that size in the felt's lower left corner, clear of IP's seat:
                        // {x, y, scale}, the drawn box's top left corner after the scale.
                        function cornerButtonAt(w, h) {
                            const s = overlay.fit.seatScale
                            const seat = { x: ipSeatPos.x - 0.5 * s * ipSeatGroup.width, y: ipSeatPos.y - 0.5 * s * ipSeatGroup.height,
                                           width: s * ipSeatGroup.width, height: s * ipSeatGroup.height }
                            const table = { x: playModeTablePaintedRect.x, y: playModeTablePaintedRect.y,
                                            width: playModeTablePaintedRect.width, height: playModeTablePaintedRect.height }
                            return Practice.cornerButtonPosition(table, w, h, seat, 8)
                        }

                        anchors.fill: parent
                        // A hand that could not be dealt has no table to show.
                        visible: root._started && (root._dealt || !root._notStored)

                        Item {
                            id: oopSeatPos
                            width: 1
                            height: 1
                            x: playModeTablePaintedRect.x + playModeTablePaintedRect.width / 2
                            y: overlay.fit.oopSeatCenter
                        }

                        Item {
                            id: ipSeatPos
                            objectName: "ipSeatPos"
                            width: 1
                            height: 1
                            x: playModeTablePaintedRect.x + playModeTablePaintedRect.width / 2
                            y: overlay.fit.ipSeatCenter
                        }

                        BoardDisplay {
                            id: playBoardDisplay
                            objectName: "playBoardDisplay"

                            x: playModeTablePaintedRect.x + (playModeTablePaintedRect.width - width) / 2
                            y: overlay.fit.boardCenter - height / 2
                            scale: overlay.fit.boardScale
                            // The notice takes the board's place.
                            visible: !root._notStored
                            theme: root.theme
                            boardText: root.practice ? root.practice.playBoardShownText : ""
                            compact: false
                            showStreetLabel: false
                            cardScale: 1.05
                            editable: root._started && !root._complete && !root._drilling
                            clickableIndices: root.practice ? root.practice.redealableBoardIndices : []
                            onCardClicked: function (index) { root.boardCardClicked(index) }
                        }

                        SecondaryButton {
                            id: anotherHandButton
                            objectName: "anotherHandButton"

                            readonly property var at: overlay.cornerButtonAt(width, height)

                            theme: root.theme
                            visible: root._complete
                            text: qsTranslate("ResultsPage", "Another hand")
                            // Where the drill button stands while a hand runs. Shrunk by a transform:
                            // the button's own scale is its hover growth, animated.
                            x: anotherHandButton.at.x
                            y: anotherHandButton.at.y
                            transform: Scale {
                                xScale: anotherHandButton.at.scale
                                yScale: anotherHandButton.at.scale
                            }
                            onClicked: root.anotherHandClicked()
                        }

                        SecondaryButton {
                            id: drillButton
                            objectName: "drillButton"

                            readonly property var at: overlay.cornerButtonAt(width, height)

                            theme: root.theme
                            visible: root._started && !root._complete
                            enabled: root._drillEnabled
                            text: root._drilling ? qsTranslate("ResultsPage", "Stop drill")
                                                 : qsTranslate("ResultsPage", "Drill spot")
                            x: drillButton.at.x
                            y: drillButton.at.y
                            transform: Scale {
                                xScale: drillButton.at.scale
                                yScale: drillButton.at.scale
                            }
                            onClicked: root.drillClicked()
                        }

                        Bubble {
                            id: drillFeedbackToast
                            objectName: "drillFeedbackToast"

                            visible: root._drilling && root.practice.playDrillFeedbackText !== ""
                            text: root.practice ? root.practice.playDrillFeedbackText : ""
                            marginW: 18
                            marginH: 10
                            pixelSize: 12
                            fill: root.theme ? root.theme.surface2 : "#21262D"
                            textColor: root.practice && root.practice.playDrillFeedbackWrong
                                       ? (root.theme ? root.theme.danger : "#F85149")
                                       : (root.theme ? root.theme.success : "#3FB950")
                            edge: textColor
                            x: playModeTablePaintedRect.x + 10
                            y: playModeTablePaintedRect.y + playModeTablePaintedRect.height - height - 10 - 48
                        }

                        Bubble {
                            id: oopContextBubble
                            objectName: "oopContextBubble"
                            visible: root._drilling && root.practice.playDrillActor === "IP"
                            // The action's own words held together: a wrap falls after the colon.
                            text: qsTranslate("ResultsPage", "OOP action: %1")
                                  .arg(root.oopContextAction !== "" ? HandLog.stepLabel(root.oopContextAction).replace(/ /g, "\u00a0")
                                                                    : "\u2014")
                            marginW: 18
                            marginH: 10
                            pixelSize: 11
                            maxWidth: overlay.width - Practice.PROMPT_CLEARANCE - (oopSeatGroup.x + oopSeatGroup.width + 14)
                            anchors.left: oopSeatGroup.right
                            anchors.leftMargin: 14
                            anchors.verticalCenter: oopSeatGroup.verticalCenter
                        }

                        Bubble {
                            id: playBoardHint
                            objectName: "playBoardHint"

                            visible: root._started && !root._complete && root.practice.boardCardsChangeable
                            text: root._boardHintText(root.practice ? root.practice.redealableBoardIndices : [])
                            marginW: 14
                            marginH: 8
                            pixelSize: 11
                            opacity: 0.95
                            y: overlay.fit.hintTop
                            anchors.horizontalCenter: playBoardDisplay.horizontalCenter
                        }

                        Bubble {
                            id: outcomeBubble
                            objectName: "outcomeBubble"
                            visible: root._complete && text !== ""
                            text: root.practice ? root.practice.playOutcomeText
                                                  + (isFinite(root.practice.playLastHandDetails.rakeTaken)
                                                     && root.practice.playLastHandDetails.rakeTaken > 0
                                                     ? "   " + qsTranslate("ResultsPage", "Rake: %1")
                                                             .arg(HandLog.fixed(root.practice.playLastHandDetails.rakeTaken, 2))
                                                     : "")
                                                : ""
                            marginW: 14
                            marginH: 8
                            pixelSize: 12
                            edge: root.theme ? root.theme.success : "#3FB950"
                            y: overlay.fit.hintTop
                            anchors.horizontalCenter: playBoardDisplay.horizontalCenter
                        }

                        Bubble {
                            id: potPill
                            objectName: "potPill"

                            readonly property real pot: Number(root._meta.pot)

                            visible: !root._notStored
                            text: qsTranslate("ResultsPage", "Pot: %1").arg(root._meta.pot !== undefined && isFinite(pot) ? pot.toFixed(2) : "\u2014")
                            marginW: 14
                            marginH: 8
                            pixelSize: 12
                            opacity: 0.92
                            bold: false
                            y: overlay.fit.potTop
                            anchors.horizontalCenter: playBoardDisplay.horizontalCenter
                        }

                        SeatGroup {
                            id: oopSeatGroup
                            objectName: "oopSeatGroup"

                            anchors.centerIn: oopSeatPos
                            scale: overlay.fit.seatScale
                            card1: root._shown(root.practice ? root.practice.oopCard1 : "")
                            card2: root._shown(root.practice ? root.practice.oopCard2 : "")
                            faceUp: root._faceUp("OOP")
                            stackText: root._stackText(root._meta.investedOop)
                        }

                        SeatGroup {
                            id: ipSeatGroup
                            objectName: "ipSeatGroup"

                            anchors.centerIn: ipSeatPos
                            scale: overlay.fit.seatScale
                            card1: root._shown(root.practice ? root.practice.ipCard1 : "")
                            card2: root._shown(root.practice ? root.practice.ipCard2 : "")
                            faceUp: root._faceUp("IP")
                            stackText: root._stackText(root._meta.investedIp)
                        }

                        Rectangle {
                            id: dealerButton
                            objectName: "dealerButton"
                            width: 26
                            height: 26
                            radius: 13
                            color: root.theme ? root.theme.surface3 : "#2D333B"
                            border.width: 1
                            border.color: root.theme ? root.theme.strokeFocus : "#58A6FF"
                            anchors.centerIn: ipSeatPos
                            anchors.horizontalCenterOffset: 86

                            Text {
                                anchors.centerIn: parent
                                text: "D"
                                font.pixelSize: 12
                                font.bold: true
                                color: root.theme ? root.theme.text : "#F0F6FC"
                            }
                        }

                        Bubble {
                            id: oppActionBubble
                            objectName: "oppActionBubble"

                            readonly property Item seat: root.practice && root.practice.playLastActionActor === "OOP"
                                                         ? oopSeatPos : ipSeatPos

                            visible: !!root.practice && root.practice.playLastActionText !== ""
                                     && !root.practice._isHeroSeat(root.practice.playLastActionActor)
                            text: root.practice ? HandLog.stepLabel(root.practice.playLastActionText) : ""
                            marginW: 18
                            marginH: 10
                            pixelSize: 12
                            fill: root.theme ? root.theme.surface3 : "#2D333B"
                            // Centred where it stands, so as wide as twice the room to its right.
                            maxWidth: 2 * (overlay.width - Practice.PROMPT_CLEARANCE - (seat.x + seat.width / 2 + 140))
                            anchors.centerIn: seat
                            anchors.horizontalCenterOffset: 140
                        }

                        Item {
                            id: actionPrompt
                            objectName: "actionPrompt"

                            readonly property Item seatGroup: root._meta.player === "OOP" ? oopSeatGroup : ipSeatGroup
                            // Beside the acting seat, wrapping in the room the table leaves there,
                            // clear of the dealer button, the other seat, the board and the rest.
                            // Measured from the buttons' contents, which the form taken leaves as
                            // they are. The buttons are read through the flow's children, which
                            // report every button made and dropped, and by their implicit sizes and
                            // paddings alone: Qt 6.4 keeps a record of each bindable property a
                            // binding has ever read (objectName, x, y, width, height) for the
                            // binding's whole life, buttons long gone included, and walks the lot at
                            // every read, so reading one of the buttons each node makes anew would
                            // slow every later placement by all the buttons of the session.
                            readonly property var place: {
                                const contents = []
                                let verticalPadding = 0
                                for (let i = 0; i < promptFlow.children.length; ++i) {
                                    const button = promptFlow.children[i]
                                    if (button === promptButtons)
                                        continue
                                    contents.push({ width: button.implicitContentWidth, height: button.implicitContentHeight })
                                    verticalPadding = button.topPadding + button.bottomPadding
                                }
                                const others = [dealerButton, actionPrompt.seatGroup === oopSeatGroup ? ipSeatGroup : oopSeatGroup,
                                                playBoardDisplay, potPill, playBoardHint, outcomeBubble, oppActionBubble,
                                                oopContextBubble, drillFeedbackToast, drillButton, anotherHandButton]
                                const forms = Practice.promptForms(contents, verticalPadding)
                                const place = Practice.promptPlacement({ width: overlay.width, height: overlay.height },
                                                                       root._drawnBox(actionPrompt.seatGroup),
                                                                       others.map(root._drawnBox), forms, promptFlow.spacing,
                                                                       Practice.promptWidth(overlay.width))
                                place.buttonHeight = forms[place.form].height
                                return place
                            }
                            readonly property var form: Practice.PROMPT_FORMS[actionPrompt.place.form]

                            visible: !!root.practice && root.practice.playAwaitingUserAction && !root._complete
                            x: actionPrompt.place.x
                            y: actionPrompt.place.y
                            width: actionPrompt.place.width
                            height: promptCol.implicitHeight
                            scale: actionPrompt.place.scale
                            transformOrigin: Item.TopLeft

                            Column {
                                id: promptCol
                                width: parent.width

                                Flow {
                                    id: promptFlow

                                    width: parent.width
                                    spacing: 6

                                    Repeater {
                                        id: promptButtons

                                        model: root.practice ? root.practice.promptActions : []

                                        delegate: SecondaryButton {
                                            required property var modelData
                                            required property int index

                                            objectName: "practiceAction_" + index
                                            horizontalPadding: actionPrompt.form.padding
                                            implicitHeight: actionPrompt.place.buttonHeight
                                            theme: root.theme
                                            text: modelData && modelData.name !== undefined
                                                  ? HandLog.stepLabel(String(modelData.name)) : ""
                                            onClicked: root.actionChosen(index)
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // The opened project holds too little for this hand to go on: the notice stands
                    // on the felt in the board's place, between the seats.
                    NotStoredPanel {
                        objectName: "practiceNotStored"

                        x: playModeTablePaintedRect.x + (playModeTablePaintedRect.width - width) / 2
                        y: overlay.fit.boardCenter - height / 2
                        width: Math.min(560, Math.max(280, 0.75 * playModeTablePaintedRect.width))
                        height: implicitHeight
                        visible: root._notStored
                        theme: root.theme
                        compact: true
                        message: qsTranslate("ResultsPage", "Not stored in this project — re-solve to practise")
                        canReSolve: root.canReSolve
                        onReSolveRequested: root.reSolveRequested()
                    }
                }

                PracticeHandDetails {
                    id: detailsPanel
                    objectName: "handDetailsPanel"

                    // At most 0.55 × the table's height, solved for the column's height (table, 10,
                    // panel) so that the panel's height does not feed back into its own limit.
                    readonly property real maxH: Math.max(140, Math.min(360, 0.55 * (tableAreaCol.height - 10) / 1.55))
                    readonly property bool shown: !!root.practice && root.practice.playSelectedLogIndex >= 0
                    readonly property real wantedHeight: shown ? Math.min(maxH, Math.max(120, contentHeight + 20)) : 0

                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: wantedHeight
                    visible: shown
                    theme: root.theme
                    type: root.type
                    entry: root.practice ? root.practice.playSelectedLog : ({})
                    details: root.practice ? root.practice.playSelectedDetails : ({})
                }
            }

            PracticeHandLog {
                id: handLog

                Layout.fillHeight: true
                Layout.preferredWidth: Math.max(240, Math.round(340 * root.uiScale))
                Layout.minimumWidth: Math.max(220, Math.round(300 * root.uiScale))
                Layout.maximumWidth: Layout.preferredWidth
                theme: root.theme
                model: root.practice ? root.practice.playHandLog : null
                selectedIndex: root.practice ? root.practice.playSelectedLogIndex : -1
                onEntryClicked: function (index) { root.logEntryClicked(index) }
                onSettingsClicked: function (anchor) { root.settingsClicked(anchor) }
                onStatisticsClicked: root.statisticsClicked()
            }
        }
    }

    // A pill, bubble or toast: a rectangle sized to its text plus a fixed margin. Where the table
    // leaves it less than `maxWidth`, its text wraps between words, as the answers wrap in rows.
    component Bubble: Rectangle {
        id: bubble

        property alias text: label.text
        property real marginW: 14
        property real marginH: 8
        property int pixelSize: 11
        property bool bold: true
        property color fill: root.theme ? root.theme.surface2 : "#21262D"
        property color edge: root.theme ? root.theme.stroke : "#30363D"
        property color textColor: root.theme ? root.theme.text : "#F0F6FC"
        property real maxWidth: Infinity

        width: label.width + marginW
        height: label.implicitHeight + marginH
        radius: root.theme ? root.theme.radiusSm : 8
        color: fill
        border.width: 1
        border.color: edge

        // The text's one-line width, measured apart: a wrapped Text's own implicit width follows
        // the width it is given, a binding loop once it wraps.
        TextMetrics {
            id: oneLine
            font: label.font
            text: label.text
        }

        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(Math.ceil(oneLine.advanceWidth), Math.max(0, bubble.maxWidth - bubble.marginW))
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: bubble.pixelSize
            font.weight: Font.DemiBold
            color: bubble.textColor
        }
    }

    // A seat: its two cards, face up or backs, and its stack under them.
    component SeatGroup: Column {
        id: seat

        property string card1: ""
        property string card2: ""
        property bool faceUp: false
        property string stackText: ""

        spacing: 6

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            PlayingCard {
                objectName: "seatCard1"
                theme: root.theme
                rank: root._rank(seat.card1)
                suit: root._suit(seat.card1)
                faceDown: !seat.faceUp
                sizeScale: 0.95
                hoverable: false
                enableHoverScale: false
            }

            PlayingCard {
                objectName: "seatCard2"
                theme: root.theme
                rank: root._rank(seat.card2)
                suit: root._suit(seat.card2)
                faceDown: !seat.faceUp
                sizeScale: 0.95
                hoverable: false
                enableHoverScale: false
            }
        }

        Bubble {
            objectName: "stackPill"
            anchors.horizontalCenter: parent.horizontalCenter
            text: seat.stackText
            marginW: 12
            marginH: 6
            pixelSize: 11
            opacity: 0.92
        }
    }
}
