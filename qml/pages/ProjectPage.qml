import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Varnholt
import "rangetext.js" as RangeText
import "board.js" as Board
import "fields.js" as Fields
import "../components/solvemap.js" as SolveMap

// The set-up page: board, game settings, sizing and both ranges of the spot to solve. Every value
// is the shell's, bound in one way and written back by the shell's change handlers; the page's
// own edits assign these properties directly.
Item {
    id: root

    // ---- inputs from the shell --------------------------------------------------------------------
    property var theme
    property var type
    property bool canSolve: true

    // ---- the spot (the shell's state, less the thread count) -------------------------------------
    property string gameVariant: "holdem"
    property string boardText: ""
    property string oopRangeText: ""
    property string ipRangeText: ""
    property string betSizesText: ""
    property int maxIterations: 2000
    property real startingPot: 100
    property real effectiveStack: 100
    property string startingStreet: "flop"
    property real targetExploitability: 0.10
    property real rakePercent: 0.0
    property int rakeCap: 0
    property string utilityModel: "cash"
    property real oopStack: 100
    property real ipStack: 100
    property string icmPayoutsText: ""
    property string icmOtherStacksText: ""

    property string oopFlopBetSizesText: ""
    property string oopTurnBetSizesText: ""
    property string oopRiverBetSizesText: ""
    property string oopFlopRaiseSizesText: ""
    property string oopTurnRaiseSizesText: ""
    property string oopRiverRaiseSizesText: ""
    property bool oopFlopAddAllIn: false
    property bool oopTurnAddAllIn: false
    property bool oopRiverAddAllIn: false
    property bool oopFlopDontDonk: false
    property bool oopTurnDontDonk: false
    property bool oopRiverDontDonk: false
    property string ipFlopBetSizesText: ""
    property string ipTurnBetSizesText: ""
    property string ipRiverBetSizesText: ""
    property string ipFlopRaiseSizesText: ""
    property string ipTurnRaiseSizesText: ""
    property string ipRiverRaiseSizesText: ""
    property bool ipFlopAddAllIn: false
    property bool ipTurnAddAllIn: false
    property bool ipRiverAddAllIn: false
    property bool oopAddAllInIfJamLtEnabled: false
    property real oopAddAllInIfJamLtPct: 0.0
    property bool ipAddAllInIfJamLtEnabled: false
    property real ipAddAllInIfJamLtPct: 0.0

    // ---- range panels: per player category (0 Standard, 1 Population, 2 Custom), click weight,
    // selected library row and open folders. The library fills the trees behind the categories.
    property int oopRangeCategory: 2
    property int ipRangeCategory: 2
    property real oopClickWeightPct: 100.0
    property real ipClickWeightPct: 100.0
    property string oopSelectedId: ""
    property string ipSelectedId: ""
    property var oopOpenFolderIds: ({})
    property var ipOpenFolderIds: ({})
    property string _presetLoadError: ""
    // The player an import will select; the shell aims its home-page import at OOP.
    property string _importRangeFocusPlayer: "oop"
    readonly property string importRangePlayer: root._importRangeFocusPlayer
    // Settings profiles are not offered yet: their buttons stay disabled.
    readonly property bool _profilesAvailable: false

    // ---- derived --------------------------------------------------------------------------------
    // The application controller; tests put a double here.
    property var _controller: typeof appController !== "undefined" ? appController : null
    // The deck and the utility model read as the shell and the controller read them.
    readonly property bool isShortDeck: SolveMap.isShortDeck(root.gameVariant)
    readonly property var variantRanks: SolveMap.variantRanks(root.gameVariant)
    readonly property string rankAlphabet: root.variantRanks.join("")
    readonly property bool developerMode: root._controller ? !!root._controller.developerMode : false
    readonly property bool isIcm: SolveMap.isIcm(root.utilityModel)
    readonly property var usedBoardCards: Board.usedCards(root.boardText, root.rankAlphabet)

    property int editingCardIndex: -1
    property int _i18nRev: 0

    // ---- responsive metrics ---------------------------------------------------------------------
    readonly property real _uiBaselineWidth: 1540.0
    readonly property real uiScale: Math.max(0.80, Math.min(1.0, root.width / root._uiBaselineWidth))
    readonly property int sizingStreetColumnWidth: root._scaled(70 * 1.10, 56)
    readonly property int gameSettingsInputColumnWidth: root._scaled(60, 52)
    // Payout and stack lists hold several numbers: wider than the number fields.
    readonly property int _listFieldWidth: root._scaled(150, 120)
    readonly property int recommendedWindowWidth: flickable
                                                  ? Math.ceil(Math.max(flickable._row1RequiredWidth,
                                                                       flickable._rangesRequiredWidth))
                                                  : 1540

    signal goToSolve()

    // Halves round upward.
    function _scaled(base, floor) {
        return Math.max(floor, Math.floor(base * root.uiScale + 0.5))
    }

    function _tokenColor(name, fallback) {
        return root.theme ? root.theme[name] : fallback
    }

    // ---- board --------------------------------------------------------------------------------
    function validBoard(s) {
        return Board.validBoard(s, root.rankAlphabet)
    }

    function inferStreetFromBoardText(s) {
        return Board.inferStreet(s, root.rankAlphabet)
    }

    function _boardCardsArray() {
        return Board.cardsArray(root.boardText)
    }

    function _setBoardFromCards(cards) {
        root.boardText = Board.fromCards(cards)
    }

    function setBoardCardAt(index, card) {
        root.boardText = Board.setCardAt(root.boardText, index, card)
    }

    function clearBoardFrom(index) {
        root.boardText = Board.clearFrom(root.boardText, index)
    }

    function targetExploitabilityAmount() {
        return SolveMap.targetExploitabilityAmount(root.startingPot, root.targetExploitability)
    }

    // ---- sizing -------------------------------------------------------------------------------
    function copyOopSizingToIp() {
        root.ipFlopBetSizesText = root.oopFlopBetSizesText
        root.ipTurnBetSizesText = root.oopTurnBetSizesText
        root.ipRiverBetSizesText = root.oopRiverBetSizesText
        root.ipFlopRaiseSizesText = root.oopFlopRaiseSizesText
        root.ipTurnRaiseSizesText = root.oopTurnRaiseSizesText
        root.ipRiverRaiseSizesText = root.oopRiverRaiseSizesText
        root.ipFlopAddAllIn = root.oopFlopAddAllIn
        root.ipTurnAddAllIn = root.oopTurnAddAllIn
        root.ipRiverAddAllIn = root.oopRiverAddAllIn
        root.ipAddAllInIfJamLtEnabled = root.oopAddAllInIfJamLtEnabled
        root.ipAddAllInIfJamLtPct = root.oopAddAllInIfJamLtPct
    }

    // ---- range text ---------------------------------------------------------------------------
    function parseRangeWeights(text) {
        return RangeText.parseRangeWeights(text)
    }

    function expandHand(hand) {
        return RangeText.expandHand(hand)
    }

    function toggleHand(rangeText, hand, currentWeight, addWeight) {
        return RangeText.toggleHand(rangeText, hand, currentWeight, addWeight)
    }

    function normalizeImportedRangeText(rawText) {
        return RangeText.normalizeImportedRangeText(rawText, root.variantRanks)
    }

    function _playerKey(player) {
        return player === "oop" ? "oop" : "ip"
    }

    // Why the solver will not take a player's range, or "" when it will.
    function rangeProblem(text) {
        const parsed = RangeText.parseRangeCombos(text)
        const entry = parsed.entry
        switch (parsed.error) {
        case "separator": return qsTr("“%1”: separate hands with commas").arg(entry)
        case "pattern": return qsTr("“%1” is not a hand (write AA, AKs, T9o or AsKh)").arg(entry)
        case "order": return qsTr("“%1”: write the higher rank first").arg(entry)
        case "pairSuffix": return qsTr("“%1”: a pair has no suited or offsuit form").arg(entry)
        case "duplicate": return qsTr("“%1” holds the same card twice").arg(entry)
        case "mismatch": return qsTr("“%1”: both ends of a span need the same form").arg(entry)
        case "span": return qsTr("“%1” is not a span the solver reads").arg(entry)
        case "weight": return qsTr("“%1”: a weight is a number from 0 to 1").arg(entry)
        case "missing": return qsTr("“%1”: a weight needs a hand before it").arg(entry)
        case "percent": return qsTr("“%1”: a percentage runs from 0 to 100").arg(entry)
        }
        if (String(text).trim() !== "" && !RangeText.rangeHasHand(text, root.variantRanks))
            return qsTr("No hand of this deck has a weight above 0")
        return ""
    }

    function chipListProblem(text) {
        const r = Fields.chipList(text)
        if (r.error === "number")
            return qsTr("“%1” is not a whole number of chips above 0").arg(r.item)
        if (r.error === "range")
            return qsTr("“%1” is above the largest stack, %2 chips").arg(r.item).arg(Fields.MAX_CHIPS)
        return ""
    }

    function _paint(player, hand, desiredOn, currentWeight) {
        const key = root._playerKey(player)
        const addWeight = root[key + "ClickWeightPct"] / 100
        if (desiredOn && currentWeight <= 0)
            root[key + "RangeText"] = RangeText.toggleHand(root[key + "RangeText"], hand, 0, addWeight)
        else if (!desiredOn && currentWeight > 0)
            root[key + "RangeText"] = RangeText.toggleHand(root[key + "RangeText"], hand, currentWeight, addWeight)
    }

    // ---- range library: the place of the preset packs and the custom trees ---------------------
    function categoryLabel(category) {
        switch (Number(category)) {
        case 0: return qsTr("Standard Ranges")
        case 1: return qsTr("Population Ranges")
        }
        return qsTr("Custom Ranges")
    }

    function rangesFor(player, category) {
        return []
    }

    function listModelFor(player) {
        return []
    }

    function _toggleOpenFolder(player, id) {
    }

    function setRangeCategory(player, category) {
        const key = root._playerKey(player)
        root[key + "RangeCategory"] = category
        root[key + "SelectedId"] = ""
        root[key + "OpenFolderIds"] = ({})
    }

    function selectRangeRow(player, row) {
        const key = root._playerKey(player)
        root[key + "SelectedId"] = row.id
        if (row.kind === "folder")
            root._toggleOpenFolder(key, row.id)
        else
            root[key + "RangeText"] = row.value
    }

    function openSaveRangeDialog(player) {
    }

    function openImportRangeDialog(player) {
        root._importRangeFocusPlayer = player === "ip" ? "ip" : "oop"
    }

    function openAddFolderDialog(player) {
    }

    function openDeleteSelectedDialog(player) {
    }

    // ---- settings profiles: their place -----------------------------------------------------------
    function openLoadProfileDialog() {
    }

    function openSaveProfileDialog() {
    }

    // ---- popups ---------------------------------------------------------------------------------
    function _overlayParent() {
        return root.Window.window ? root.Window.window.contentItem : root
    }

    function _placeUnder(popup, control, gap) {
        const win = root.Window.window
        if (!win || !control)
            return
        const corner = control.mapToItem(win.contentItem, 0, control.height)
        const at = Board.placeBelow(corner.x, corner.y, gap, popup.implicitWidth, popup.implicitHeight,
                                    win.contentItem.width, win.contentItem.height)
        popup.x = at.x
        popup.y = at.y
    }

    function positionCardPickerDialogUnderBoard() {
        root._placeUnder(cardPickerDialog, boardColumn.boardDisplay, 8)
    }

    function _positionVariantPopupUnderButton() {
        root._placeUnder(variantPopup, boardColumn.variantButton, 2)
    }

    function _positionUtilityPopupUnderButton() {
        root._placeUnder(utilityPopup, boardColumn.utilityButton, 2)
    }

    function openCardPicker(index) {
        root.editingCardIndex = index
        root.positionCardPickerDialogUnderBoard()
        cardPickerDialog.open()
    }

    function _togglePopup(popup, place) {
        if (popup.visible) {
            popup.close()
            return
        }
        place()
        popup.open()
    }

    onBoardTextChanged: root.startingStreet = root.inferStreetFromBoardText(root.boardText)

    // The Standard and Population packs are hold'em ranges.
    onIsShortDeckChanged: {
        if (!root.isShortDeck)
            return
        if (root.oopRangeCategory !== 2)
            root.setRangeCategory("oop", 2)
        if (root.ipRangeCategory !== 2)
            root.setRangeCategory("ip", 2)
    }

    Connections {
        target: typeof languageManager !== "undefined" ? languageManager : null
        ignoreUnknownSignals: true

        function onCurrentLanguageChanged() {
            root._i18nRev += 1
        }
    }

    // =============================================================================================
    // Panels
    // =============================================================================================

    // A text field in the page's look; `mono` for hand and size lists.
    component PageField: TextField {
        id: pageField

        property bool mono: false
        property bool invalid: false

        font.family: pageField.mono && root.theme ? root.theme.fontMono : (root.theme ? root.theme.fontFamily : font.family)
        font.pixelSize: 12
        color: root._tokenColor("text", "#F0F6FC")
        placeholderTextColor: root._tokenColor("textFaint", "#6E7681")
        selectionColor: root.theme ? root.theme.withOpacity(root.theme.accent, 0.35) : Qt.rgba(0.247, 0.725, 0.314, 0.35)
        selectedTextColor: root._tokenColor("text", "#F0F6FC")
        leftPadding: 8
        rightPadding: 8
        topPadding: 6
        bottomPadding: 6
        selectByMouse: true

        background: Rectangle {
            implicitHeight: 30
            radius: root.theme ? root.theme.radiusSm : 8
            color: root._tokenColor("surface2", "#21262D")
            border.width: pageField.activeFocus ? 2 : 1
            border.color: pageField.invalid ? root._tokenColor("danger", "#F85149")
                        : pageField.activeFocus ? root._tokenColor("strokeFocus", "#58A6FF")
                        : root._tokenColor("stroke", "#30363D")
        }
    }

    // A number field: shows the stored value while unfocused, commits on Return, Enter or focus
    // loss only when the validator accepts, then clamps and stores.
    component NumberField: PageField {
        id: numberField

        property real value: 0
        property bool integer: false
        property real low: 0
        property real high: 100
        property int decimals: 2
        property real fallback: 0
        // Store every acceptable keystroke while focused, unclamped (painting reads it at once).
        property bool live: false
        readonly property string shown: numberField.integer ? Fields.showInteger(numberField.value)
                                                            : Fields.showDecimal(numberField.value)

        signal committed(real value)

        inputMethodHints: numberField.integer ? Qt.ImhDigitsOnly : Qt.ImhFormattedNumbersOnly
        validator: numberField.integer ? intValidator : doubleValidator
        text: numberField.shown

        onShownChanged: {
            if (!numberField.activeFocus)
                numberField.text = numberField.shown
        }
        onActiveFocusChanged: {
            if (!numberField.activeFocus)
                numberField.text = numberField.shown
        }
        onTextEdited: {
            if (!numberField.live || !numberField.acceptableInput)
                return
            const v = Fields.leadingDecimal(numberField.text)
            if (isFinite(v))
                numberField.committed(v)
        }
        onEditingFinished: {
            const v = numberField.integer
                    ? Fields.commitInteger(numberField.text, numberField.low, numberField.high, numberField.fallback)
                    : Fields.commitDecimal(numberField.text, numberField.low, numberField.high, numberField.fallback)
            numberField.committed(v)
            numberField.text = numberField.integer ? Fields.showInteger(v) : Fields.showDecimal(v)
        }

        IntValidator {
            id: intValidator

            bottom: numberField.low
            top: numberField.high
            locale: "C"
        }

        DoubleValidator {
            id: doubleValidator

            bottom: numberField.low
            top: numberField.high
            decimals: numberField.decimals
            notation: DoubleValidator.StandardNotation
            locale: "C"
        }
    }

    // A list field stored exactly as typed when editing ends.
    component TextCommitField: PageField {
        id: textCommitField

        property string value: ""

        signal committed(string value)

        text: textCommitField.value
        onValueChanged: {
            if (!textCommitField.activeFocus)
                textCommitField.text = textCommitField.value
        }
        onActiveFocusChanged: {
            if (!textCommitField.activeFocus)
                textCommitField.text = textCommitField.value
        }
        onEditingFinished: textCommitField.committed(textCommitField.text)
    }

    component CardTitle: RowLayout {
        property string icon: ""
        property string title: ""

        spacing: 8

        Icon {
            name: parent.icon
            size: 16
            color: root._tokenColor("accent", "#3FB950")
        }

        Text {
            text: parent.title
            font.pixelSize: 15
            font.bold: true
            color: root._tokenColor("text", "#F0F6FC")
        }
    }

    component FieldLabel: Text {
        font.pixelSize: 12
        color: root._tokenColor("textMuted", "#8B949E")
        elide: Text.ElideRight
    }

    component ProblemLine: Text {
        visible: text !== ""
        font.pixelSize: 11
        color: root._tokenColor("danger", "#F85149")
        wrapMode: Text.Wrap
    }

    // Small flat button of the sidebars and quick targets.
    component FlatButton: AbstractButton {
        id: flatButton

        property color textColor: root._tokenColor("text", "#F0F6FC")
        property color borderColor: root._tokenColor("stroke", "#30363D")
        property int radius: root.theme ? root.theme.radiusSm : 8
        property int pixelSize: 11
        property int weight: Font.DemiBold

        implicitHeight: 28
        hoverEnabled: true

        contentItem: Text {
            text: flatButton.text
            font.pixelSize: flatButton.pixelSize
            font.weight: flatButton.weight
            color: flatButton.textColor
            opacity: flatButton.enabled ? 1.0 : 0.7
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            radius: flatButton.radius
            opacity: flatButton.enabled ? 1.0 : 0.55
            color: flatButton.down ? root._tokenColor("surface3", "#2D333B")
                 : flatButton.hovered ? root._tokenColor("surfaceHover", "#30363D")
                 : root._tokenColor("surface2", "#21262D")
            border.width: 1
            border.color: flatButton.borderColor
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    // Plain, confirm and danger buttons of the page's dialogs.
    component DialogButton: AbstractButton {
        id: dialogButton

        property string look: "plain"

        implicitHeight: 32
        implicitWidth: 90
        hoverEnabled: true

        contentItem: Text {
            text: dialogButton.text
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: dialogButton.look === "plain" ? root._tokenColor("text", "#F0F6FC") : "white"
            opacity: dialogButton.enabled ? 1.0 : 0.7
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            radius: root.theme ? root.theme.radiusSm : 8
            opacity: dialogButton.enabled ? 1.0 : 0.6
            color: dialogButton.look === "plain"
                   ? (dialogButton.down ? root._tokenColor("surface3", "#2D333B")
                      : dialogButton.hovered ? root._tokenColor("surfaceHover", "#30363D")
                      : root._tokenColor("surface2", "#21262D"))
                   : dialogButton.look === "danger"
                     ? (dialogButton.down ? Qt.darker(root._tokenColor("danger", "#F85149"), 1.05)
                        : root._tokenColor("danger", "#F85149"))
                     : (!dialogButton.enabled ? root._tokenColor("surface3", "#2D333B")
                        : dialogButton.down ? root._tokenColor("accentMuted", "#238636")
                        : root._tokenColor("accent", "#3FB950"))
            border.width: 1
            border.color: dialogButton.look === "plain" ? root._tokenColor("stroke", "#30363D")
                                                        : Qt.rgba(1, 1, 1, 0.10)
        }
    }

    // Board card and the settings-buttons card under it.
    component BoardColumn: ColumnLayout {
        id: boardColumnItem

        property bool stretch: false

        readonly property Item boardDisplay: boardDisplayItem
        readonly property Item variantButton: variantButtonItem
        readonly property Item utilityButton: utilityButtonItem
        readonly property real _cardMin: boardDisplayItem.implicitWidth + 27
        readonly property real _cardMax: Math.max(240, boardColumnItem._cardMin)

        spacing: 12

        Card {
            theme: root.theme
            padding: 12
            Layout.minimumWidth: boardColumnItem._cardMin
            Layout.maximumWidth: boardColumnItem.stretch ? Number.POSITIVE_INFINITY : boardColumnItem._cardMax
            Layout.fillWidth: true

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 10

                CardTitle {
                    icon: "cards"
                    title: qsTr("Board")
                }

                BoardDisplay {
                    id: boardDisplayItem
                    objectName: "boardDisplay"

                    Layout.alignment: Qt.AlignHCenter
                    theme: root.theme
                    boardText: root.boardText
                    editable: true
                    horizontalPadding: 0
                    cardScale: 1.25 * root.uiScale
                    onCardClicked: index => root.openCardPicker(index)
                }
            }
        }

        Card {
            theme: root.theme
            padding: 12
            Layout.minimumWidth: boardColumnItem._cardMin
            Layout.maximumWidth: boardColumnItem.stretch ? Number.POSITIVE_INFINITY : boardColumnItem._cardMax
            Layout.fillWidth: true

            GridLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                columns: 2
                columnSpacing: 10
                rowSpacing: 10

                SecondaryButton {
                    id: variantButtonItem
                    objectName: "variantButton"

                    Layout.preferredWidth: root._scaled(102, 90)
                    Layout.fillWidth: true
                    theme: root.theme
                    text: (root.isShortDeck ? qsTr("Short Deck") : qsTr("Holdem")) + "  ▾"
                    font.pixelSize: 13
                    onClicked: root._togglePopup(variantPopup, root._positionVariantPopupUnderButton)
                }

                SecondaryButton {
                    id: utilityButtonItem
                    objectName: "utilityButton"

                    Layout.preferredWidth: root._scaled(93, 82)
                    Layout.fillWidth: true
                    theme: root.theme
                    text: (root.isIcm ? qsTr("ICM") : qsTr("Cash")) + "  ▾"
                    font.pixelSize: 13
                    onClicked: root._togglePopup(utilityPopup, root._positionUtilityPopupUnderButton)
                }

                SecondaryButton {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    theme: root.theme
                    text: qsTr("Load")
                    font.pixelSize: 13
                    enabled: root._profilesAvailable
                    onClicked: root.openLoadProfileDialog()
                }

                PrimaryButton {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    theme: root.theme
                    text: qsTr("Save")
                    font.pixelSize: 13
                    enabled: root._profilesAvailable
                    onClicked: root.openSaveProfileDialog()
                }
            }
        }

        // Keeps both cards at the top when the row is taller than the column.
        Item {
            Layout.fillHeight: true
        }
    }

    component HelpMark: Rectangle {
        id: helpMark

        property string tip: ""

        implicitWidth: 16
        implicitHeight: 16
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: root._tokenColor("textFaint", "#6E7681")

        Text {
            anchors.centerIn: parent
            text: "?"
            font.pixelSize: 11
            font.bold: true
            color: root._tokenColor("textMuted", "#8B949E")
        }

        HoverHandler {
            id: helpHover

            cursorShape: Qt.PointingHandCursor
        }

        ToolTip.visible: helpHover.hovered
        ToolTip.text: helpMark.tip
        ToolTip.delay: 300
    }

    // A number field of the game settings: the input column's width.
    component GameField: NumberField {
        Layout.preferredWidth: root.gameSettingsInputColumnWidth
        Layout.minimumWidth: root.gameSettingsInputColumnWidth
        Layout.maximumWidth: root.gameSettingsInputColumnWidth
        Layout.alignment: Qt.AlignLeft
    }

    component GameSettingsCard: Card {
        id: gameCard

        theme: root.theme
        padding: 12

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 10

            CardTitle {
                icon: "chips"
                title: qsTr("Game Settings")
            }

            // Keeps its own width on a wide card, so every field stays next to its label.
            GridLayout {
                Layout.fillWidth: false
                columns: 2
                columnSpacing: 12
                rowSpacing: 8

                FieldLabel {
                    text: root.isIcm ? qsTr("Pot size") : qsTr("Starting Pot")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "startingPotField"
                    value: root.startingPot
                    low: 0.01
                    high: 100000.0
                    decimals: 2
                    fallback: 100.0
                    placeholderText: qsTr("e.g., 100.0")
                    onCommitted: v => root.startingPot = v
                }

                FieldLabel {
                    visible: !root.isIcm
                    text: qsTr("Effective Stack")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "effectiveStackField"
                    visible: !root.isIcm
                    value: root.effectiveStack
                    low: 0.01
                    high: 100000.0
                    decimals: 2
                    fallback: 100.0
                    placeholderText: qsTr("e.g., 100.0")
                    onCommitted: v => root.effectiveStack = v
                }

                FieldLabel {
                    visible: root.isIcm
                    text: qsTr("OOP stack")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "oopStackField"
                    visible: root.isIcm
                    integer: true
                    value: root.oopStack
                    low: 1
                    high: Fields.MAX_CHIPS
                    fallback: 100
                    placeholderText: qsTr("e.g., 1000")
                    onCommitted: v => root.oopStack = v
                }

                FieldLabel {
                    visible: root.isIcm
                    text: qsTr("IP stack")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "ipStackField"
                    visible: root.isIcm
                    integer: true
                    value: root.ipStack
                    low: 1
                    high: Fields.MAX_CHIPS
                    fallback: 100
                    placeholderText: qsTr("e.g., 1000")
                    onCommitted: v => root.ipStack = v
                }

                RowLayout {
                    visible: root.isIcm
                    spacing: 6
                    Layout.fillWidth: true

                    FieldLabel {
                        text: qsTr("Payouts")
                    }
                    HelpMark {
                        tip: qsTr("Enter comma-separated payout amounts for each paid place, in finishing order. Example: 50, 30, 20")
                    }
                }
                TextCommitField {
                    objectName: "payoutsField"
                    visible: root.isIcm
                    mono: true
                    Layout.preferredWidth: root._listFieldWidth
                    Layout.alignment: Qt.AlignLeft
                    value: root.icmPayoutsText
                    invalid: root.chipListProblem(root.icmPayoutsText) !== ""
                    placeholderText: qsTr("e.g., 50, 30, 20")
                    onCommitted: v => root.icmPayoutsText = v
                }
                ProblemLine {
                    objectName: "payoutsProblem"
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    visible: root.isIcm && text !== ""
                    text: root.chipListProblem(root.icmPayoutsText)
                }

                RowLayout {
                    visible: root.isIcm
                    spacing: 6
                    Layout.fillWidth: true

                    FieldLabel {
                        text: qsTr("Other stack sizes")
                    }
                    HelpMark {
                        tip: qsTr("Enter comma-separated stack sizes for the remaining players only, excluding OOP and IP. Example: 1200, 800, 400")
                    }
                }
                TextCommitField {
                    objectName: "otherStacksField"
                    visible: root.isIcm
                    mono: true
                    Layout.preferredWidth: root._listFieldWidth
                    Layout.alignment: Qt.AlignLeft
                    value: root.icmOtherStacksText
                    invalid: root.chipListProblem(root.icmOtherStacksText) !== ""
                    placeholderText: qsTr("e.g., 1200, 800, 400")
                    onCommitted: v => root.icmOtherStacksText = v
                }
                ProblemLine {
                    objectName: "otherStacksProblem"
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    visible: root.isIcm && text !== ""
                    text: root.chipListProblem(root.icmOtherStacksText)
                }

                FieldLabel {
                    visible: !root.isIcm
                    text: qsTr("Rake (%)")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "rakePercentField"
                    visible: !root.isIcm
                    value: root.rakePercent
                    low: 0.0
                    high: 100.0
                    decimals: 3
                    fallback: 0.0
                    placeholderText: qsTr("e.g., 5.0")
                    onCommitted: v => root.rakePercent = v
                }

                FieldLabel {
                    visible: !root.isIcm
                    text: qsTr("Rake Cap")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "rakeCapField"
                    visible: !root.isIcm
                    integer: true
                    value: root.rakeCap
                    low: 0
                    high: 1000000
                    fallback: 0
                    placeholderText: qsTr("e.g., 0")
                    onCommitted: v => root.rakeCap = v
                }

                FieldLabel {
                    text: qsTr("Target Exploitability (%)")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "targetField"
                    value: root.targetExploitability
                    low: 0.0
                    high: 100.0
                    decimals: 6
                    fallback: 0.10
                    placeholderText: qsTr("e.g., 0.10")
                    onCommitted: v => root.targetExploitability = v
                }
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 6

                Repeater {
                    model: [{ label: qsTr("1%"), value: 1.0 }, { label: qsTr("0.5%"), value: 0.5 }, { label: qsTr("0.1%"), value: 0.1 }]

                    FlatButton {
                        required property var modelData

                        objectName: "quickTarget" + modelData.value
                        width: 52
                        height: 24
                        radius: 6
                        pixelSize: 10
                        text: modelData.label
                        textColor: root._tokenColor("textMuted", "#8B949E")
                        onClicked: root.targetExploitability = modelData.value
                    }
                }
            }

            Item {
                Layout.fillHeight: true
            }
        }
    }

    // A size list; on a wide card it grows to twice the street column so longer lists stay legible.
    component SizeField: TextCommitField {
        mono: true
        horizontalAlignment: TextInput.AlignHCenter
        Layout.preferredWidth: root.sizingStreetColumnWidth
        Layout.maximumWidth: root.sizingStreetColumnWidth * 2
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignHCenter
    }

    component FlagSwitch: ToggleSwitch {
        theme: root.theme
        Layout.alignment: Qt.AlignHCenter
    }

    component SizingCard: Card {
        id: sizingCard

        required property string player
        readonly property bool isOop: sizingCard.player === "oop"
        readonly property var streets: ["Flop", "Turn", "River"]

        theme: root.theme
        padding: 12

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 8

            CardTitle {
                icon: "sliders"
                title: sizingCard.isOop ? qsTr("OOP Sizing") : qsTr("IP Sizing")
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 4
                columnSpacing: 8
                rowSpacing: 8

                Item {
                    implicitWidth: 1
                    implicitHeight: 1
                }
                FieldLabel {
                    text: qsTr("Flop")
                    font.weight: Font.DemiBold
                    Layout.alignment: Qt.AlignHCenter
                }
                FieldLabel {
                    text: qsTr("Turn")
                    font.weight: Font.DemiBold
                    Layout.alignment: Qt.AlignHCenter
                }
                FieldLabel {
                    text: qsTr("River")
                    font.weight: Font.DemiBold
                    Layout.alignment: Qt.AlignHCenter
                }

                FieldLabel {
                    text: qsTr("Bet sizes (%)")
                }
                Repeater {
                    model: sizingCard.streets

                    SizeField {
                        required property string modelData
                        readonly property string prop: sizingCard.player + modelData + "BetSizesText"

                        objectName: prop + "Field"
                        value: root[prop]
                        placeholderText: qsTr("33, 75, 125")
                        onCommitted: v => root[prop] = v
                    }
                }

                FieldLabel {
                    text: qsTr("Raise sizes (%)")
                }
                Repeater {
                    model: sizingCard.streets

                    SizeField {
                        required property string modelData
                        readonly property string prop: sizingCard.player + modelData + "RaiseSizesText"

                        objectName: prop + "Field"
                        value: root[prop]
                        placeholderText: qsTr("75, 125, 200")
                        onCommitted: v => root[prop] = v
                    }
                }

                FieldLabel {
                    text: qsTr("Add All-In")
                }
                Repeater {
                    model: sizingCard.streets

                    FlagSwitch {
                        required property string modelData
                        readonly property string prop: sizingCard.player + modelData + "AddAllIn"

                        objectName: prop + "Switch"
                        checked: root[prop]
                        onToggled: root[prop] = checked
                    }
                }

                FieldLabel {
                    text: sizingCard.isOop ? qsTr("Don't donk") : ""
                }
                Repeater {
                    model: sizingCard.isOop ? sizingCard.streets : []

                    FlagSwitch {
                        required property string modelData
                        readonly property string prop: "oop" + modelData + "DontDonk"

                        objectName: prop + "Switch"
                        checked: root[prop]
                        onToggled: root[prop] = checked
                    }
                }
                FlatButton {
                    objectName: sizingCard.isOop ? "" : "copyOopSizingButton"
                    visible: !sizingCard.isOop
                    Layout.columnSpan: 3
                    Layout.fillWidth: true
                    text: qsTr("Copy OOP settings")
                    onClicked: root.copyOopSizingToIp()
                }
            }

            RowLayout {
                spacing: 10

                FlagSwitch {
                    objectName: sizingCard.player + "JamSwitch"
                    checked: root[sizingCard.player + "AddAllInIfJamLtEnabled"]
                    onToggled: root[sizingCard.player + "AddAllInIfJamLtEnabled"] = checked
                }

                FieldLabel {
                    text: qsTr("Add all-in if jam less than")
                }

                NumberField {
                    id: jamField
                    objectName: sizingCard.player + "JamField"

                    Layout.preferredWidth: 65
                    enabled: root[sizingCard.player + "AddAllInIfJamLtEnabled"]
                    live: true
                    value: root[sizingCard.player + "AddAllInIfJamLtPct"]
                    low: 0.0
                    high: 1000.0
                    decimals: 3
                    fallback: 0.0
                    placeholderText: qsTr("e.g. 30")
                    color: jamField.enabled ? root._tokenColor("text", "#F0F6FC") : root._tokenColor("textFaint", "#6E7681")
                    onCommitted: v => root[sizingCard.player + "AddAllInIfJamLtPct"] = v

                    background: Rectangle {
                        implicitHeight: 30
                        radius: root.theme ? root.theme.radiusSm : 8
                        opacity: jamField.enabled ? 1.0 : 0.75
                        color: jamField.enabled ? root._tokenColor("surface2", "#21262D") : root._tokenColor("surface3", "#2D333B")
                        border.width: jamField.enabled && jamField.activeFocus ? 2 : 1
                        border.color: !jamField.enabled ? root._tokenColor("strokeLight", "#21262D")
                                    : jamField.activeFocus ? root._tokenColor("strokeFocus", "#58A6FF")
                                    : root._tokenColor("stroke", "#30363D")
                    }
                }

                FieldLabel {
                    text: qsTr("% pot")
                }
            }

            Item {
                Layout.fillHeight: true
            }
        }
    }

    component RangeRow: AbstractButton {
        id: rangeRow

        required property var row
        required property string player
        readonly property bool selected: root[rangeRow.player + "SelectedId"] === rangeRow.row.id
        readonly property bool isFolder: rangeRow.row.kind === "folder"
        readonly property bool isOpen: rangeRow.isFolder && !!root[rangeRow.player + "OpenFolderIds"][rangeRow.row.id]

        implicitHeight: 26
        hoverEnabled: true
        onClicked: root.selectRangeRow(rangeRow.player, rangeRow.row)

        background: Rectangle {
            radius: root.theme ? root.theme.radiusSm : 8
            color: rangeRow.selected ? root._tokenColor("surface3", "#2D333B")
                 : rangeRow.hovered ? root._tokenColor("surfaceHover", "#30363D")
                 : root._tokenColor("surface2", "#21262D")
            border.width: 1
            border.color: rangeRow.selected ? root._tokenColor("strokeFocus", "#58A6FF") : root._tokenColor("stroke", "#30363D")
        }

        contentItem: RowLayout {
            spacing: 6

            Item {
                implicitWidth: 14 * (rangeRow.row.depth || 0)
            }

            Icon {
                name: rangeRow.isFolder ? "folder-open" : "file-text"
                size: 14
                color: root._tokenColor("textMuted", "#8B949E")
                iconOpacity: rangeRow.isOpen ? 1.0 : 0.75
            }

            Text {
                Layout.fillWidth: true
                text: rangeRow.row.displayName ? rangeRow.row.displayName : rangeRow.row.name
                font.pixelSize: 11
                color: root._tokenColor("text", "#F0F6FC")
                elide: Text.ElideRight
            }
        }
        leftPadding: 10
        rightPadding: 10

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    component RangePanel: Card {
        id: rangePanel

        required property string player
        readonly property bool isOop: rangePanel.player === "oop"
        readonly property string rangeText: root[rangePanel.player + "RangeText"]
        readonly property int category: root[rangePanel.player + "RangeCategory"]
        readonly property string problem: root.rangeProblem(rangePanel.rangeText)
        readonly property Item matrix: matrixItem

        theme: root.theme
        padding: 12
        Layout.minimumWidth: rangePanel.implicitWidth

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 12

            RowLayout {
                spacing: 8

                Rectangle {
                    implicitWidth: 10
                    implicitHeight: 10
                    radius: 5
                    color: rangePanel.isOop ? root._tokenColor("actionBet", "#A371F7") : root._tokenColor("info", "#58A6FF")
                }

                Text {
                    text: rangePanel.isOop ? qsTr("OOP Range") : qsTr("IP Range")
                    font.pixelSize: 15
                    font.bold: true
                    color: root._tokenColor("text", "#F0F6FC")
                }

                Item {
                    Layout.fillWidth: true
                }

                FlatButton {
                    objectName: rangePanel.player + "ClearButton"
                    implicitWidth: 42
                    implicitHeight: 24
                    radius: 6
                    pixelSize: 10
                    weight: Font.Normal
                    text: qsTr("Clear")
                    textColor: root._tokenColor("textMuted", "#8B949E")
                    onClicked: root[rangePanel.player + "RangeText"] = ""
                }
            }

            RowLayout {
                spacing: 12

                HandMatrix {
                    id: matrixItem
                    objectName: rangePanel.player + "Matrix"

                    Layout.preferredWidth: matrixItem.implicitWidth
                    Layout.fillWidth: true
                    Layout.preferredHeight: matrixItem.effectiveMatrixSize
                    Layout.minimumHeight: matrixItem.effectiveMatrixSize
                    Layout.alignment: Qt.AlignTop
                    theme: root.theme
                    ranks: root.variantRanks
                    weights: root.parseRangeWeights(rangePanel.rangeText)
                    editable: true
                    autoFitToWidth: true
                    cellSize: root._scaled(36, 28)
                    onHandPainted: (hand, desiredOn, currentWeight) => root._paint(rangePanel.player, hand, desiredOn, currentWeight)
                }

                ColumnLayout {
                    id: sidebar

                    Layout.preferredWidth: sidebar.implicitWidth
                    Layout.minimumWidth: root._scaled(180, 150)
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 8

                    Repeater {
                        model: [{ category: 0, label: qsTr("Standard Ranges") },
                                { category: 1, label: qsTr("Population Ranges") },
                                { category: 2, label: qsTr("Custom Ranges") }]

                        AbstractButton {
                            id: categoryButton

                            required property var modelData

                            objectName: rangePanel.player + "Category" + modelData.category
                            visible: modelData.category === 2 || !root.isShortDeck
                            checkable: true
                            checked: rangePanel.category === modelData.category
                            hoverEnabled: true
                            Layout.fillWidth: true
                            implicitHeight: 28
                            text: modelData.label
                            onClicked: root.setRangeCategory(rangePanel.player, modelData.category)

                            contentItem: Text {
                                text: categoryButton.text
                                font.pixelSize: 11
                                font.weight: categoryButton.checked ? Font.DemiBold : Font.Normal
                                color: categoryButton.checked ? root._tokenColor("text", "#F0F6FC") : root._tokenColor("textMuted", "#8B949E")
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }

                            background: Rectangle {
                                radius: root.theme ? root.theme.radiusSm : 8
                                color: categoryButton.checked ? root._tokenColor("surface3", "#2D333B")
                                     : categoryButton.hovered ? root._tokenColor("surfaceHover", "#30363D")
                                     : root._tokenColor("surface2", "#21262D")
                                border.width: 1
                                border.color: categoryButton.checked ? root._tokenColor("strokeFocus", "#58A6FF") : root._tokenColor("stroke", "#30363D")
                            }
                        }
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: root._tokenColor("stroke", "#30363D")
                        opacity: 0.4
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: 6

                        Text {
                            text: root.categoryLabel(rangePanel.category)
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: root._tokenColor("textMuted", "#8B949E")
                        }

                        Repeater {
                            model: root._i18nRev >= 0 ? root.listModelFor(rangePanel.player) : []

                            RangeRow {
                                required property var modelData

                                Layout.fillWidth: true
                                row: modelData
                                player: rangePanel.player
                            }
                        }

                        Text {
                            visible: {
                                const tree = root.rangesFor(rangePanel.player, rangePanel.category)
                                return !tree || tree.length === 0
                            }
                            text: qsTr("No ranges yet.")
                            font.pixelSize: 11
                            color: root._tokenColor("textFaint", "#6E7681")
                        }

                        Text {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                            visible: rangePanel.category === 0 && root._presetLoadError.trim() !== ""
                            text: root._presetLoadError
                            font.pixelSize: 10
                            wrapMode: Text.Wrap
                            color: root._tokenColor("danger", "#F85149")
                        }

                        Item {
                            Layout.fillHeight: true
                        }

                        ColumnLayout {
                            visible: rangePanel.category === 2
                            Layout.fillWidth: true
                            spacing: 6

                            FlatButton {
                                Layout.fillWidth: true
                                text: qsTr("Save current range…")
                                enabled: rangePanel.rangeText.trim() !== ""
                                onClicked: root.openSaveRangeDialog(rangePanel.player)
                            }
                            FlatButton {
                                Layout.fillWidth: true
                                text: qsTr("Import range…")
                                onClicked: root.openImportRangeDialog(rangePanel.player)
                            }
                            FlatButton {
                                Layout.fillWidth: true
                                text: qsTr("Add folder…")
                                onClicked: root.openAddFolderDialog(rangePanel.player)
                            }
                            FlatButton {
                                Layout.fillWidth: true
                                text: qsTr("Delete selected…")
                                enabled: root[rangePanel.player + "SelectedId"] !== ""
                                textColor: root._tokenColor("danger", "#F85149")
                                borderColor: enabled ? root._tokenColor("danger", "#F85149") : root._tokenColor("stroke", "#30363D")
                                onClicked: root.openDeleteSelectedDialog(rangePanel.player)
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.preferredWidth: matrixItem.implicitWidth
                Layout.minimumWidth: matrixItem.implicitWidth
                Layout.maximumWidth: matrixItem.implicitWidth
                Layout.alignment: Qt.AlignLeft
                spacing: 8

                FieldLabel {
                    text: qsTr("Weight")
                }

                NumberField {
                    objectName: rangePanel.player + "ClickWeightField"
                    Layout.preferredWidth: root._scaled(70, 56)
                    live: true
                    value: root[rangePanel.player + "ClickWeightPct"]
                    low: 0.0
                    high: 100.0
                    decimals: 3
                    fallback: 100.0
                    placeholderText: "100"
                    onCommitted: v => root[rangePanel.player + "ClickWeightPct"] = v
                }

                FieldLabel {
                    text: "%"
                }

                PageField {
                    id: rangeField
                    objectName: rangePanel.player + "RangeInput"

                    Layout.fillWidth: true
                    mono: true
                    invalid: rangePanel.problem !== ""
                    text: rangePanel.rangeText
                    placeholderText: qsTr("e.g., AA, KK, AKs, QQ+ or 50%")
                    color: rangeField.activeFocus ? root._tokenColor("text", "#F0F6FC") : "transparent"
                    onTextEdited: root[rangePanel.player + "RangeText"] = rangeField.text

                    Connections {
                        target: rangePanel

                        function onRangeTextChanged() {
                            if (rangeField.text !== rangePanel.rangeText)
                                rangeField.text = rangePanel.rangeText
                        }
                    }

                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        visible: !rangeField.activeFocus
                        text: rangeField.text !== "" ? rangeField.text : rangeField.placeholderText
                        color: rangeField.text !== "" ? root._tokenColor("text", "#F0F6FC") : root._tokenColor("textFaint", "#6E7681")
                        font: rangeField.font
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                }
            }

            ProblemLine {
                objectName: rangePanel.player + "RangeProblem"
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                text: rangePanel.problem
            }
        }
    }

    // =============================================================================================
    // The page
    // =============================================================================================

    Flickable {
        id: flickable
        objectName: "pageFlickable"

        readonly property real _row1RequiredWidth: 24 + 24
                                                   + Math.max(boardColumn.boardDisplay.implicitWidth + 27, 240) + 16
                                                   + (gameSettingsCard ? gameSettingsCard.implicitWidth : 420) + 16
                                                   + (oopSizingCard ? oopSizingCard.implicitWidth : 520) + 16
                                                   + (ipSizingCard ? ipSizingCard.implicitWidth : 520)
        readonly property real _rangesRequiredWidth: 24 + 24
                                                     + (oopRangePanel ? oopRangePanel.matrix.implicitWidth : 0) + 16
                                                     + (ipRangePanel ? ipRangePanel.matrix.implicitWidth : 0)
        // What the page really needs before it scrolls sideways: row 1 on two lines, the range
        // cards one above the other.
        readonly property real _row1WrappedWidth: 24 + 24 + 16
                                                  + Math.max(boardColumn.boardDisplay.implicitWidth + 27, oopSizingCard.implicitWidth)
                                                  + Math.max(gameSettingsCard.implicitWidth, ipSizingCard.implicitWidth)
        readonly property real _rangesSideBySideWidth: 24 + 24 + oopRangePanel.implicitWidth + 16 + ipRangePanel.implicitWidth
        readonly property real _rangesStackedWidth: 24 + 24 + Math.max(oopRangePanel.implicitWidth, ipRangePanel.implicitWidth)

        anchors.fill: parent
        contentWidth: contentRoot.width
        contentHeight: contentRoot.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.HorizontalAndVerticalFlick

        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
        }
        ScrollBar.horizontal: ScrollBar {
            policy: ScrollBar.AsNeeded
            visible: flickable.contentWidth - flickable.width > 1
        }

        // Takes every wheel turn itself, so the Flickable's own wheel handling never adds a second
        // step; text areas under the pointer still see the event first.
        WheelHandler {
            objectName: "pageWheel"

            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                const dx = event.angleDelta.x
                const dy = event.angleDelta.y
                const step = (dy !== 0 ? dy : dx) / 2
                if (event.modifiers & Qt.ShiftModifier) {
                    const maxX = Math.max(0, flickable.contentWidth - flickable.width)
                    flickable.contentX = Math.max(0, Math.min(maxX, flickable.contentX - step))
                } else {
                    const maxY = Math.max(0, flickable.contentHeight - flickable.height)
                    flickable.contentY = Math.max(0, Math.min(maxY, flickable.contentY - step))
                }
                event.accepted = true
            }
        }

        Item {
            id: contentRoot

            width: Math.max(flickable.width, flickable._row1WrappedWidth, flickable._rangesStackedWidth)
            height: mainColumn.implicitHeight

            ColumnLayout {
                id: mainColumn

                width: contentRoot.width
                spacing: 24

                Item {
                    implicitHeight: 8
                }

                RowLayout {
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.fillWidth: true

                    SectionHeader {
                        objectName: "pageHeader"

                        Layout.alignment: Qt.AlignVCenter
                        theme: root.theme
                        title: qsTr("Project Setup")
                        badge: root.validBoard(root.boardText) ? qsTr("Ready") : qsTr("Setup Required")
                        badgeColor: root.validBoard(root.boardText) ? root._tokenColor("success", "#3FB950")
                                                                    : root._tokenColor("warn", "#F0883E")
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    ColumnLayout {
                        id: memoryColumn

                        readonly property var c: root._controller
                        readonly property real required: memoryColumn._bytes(memoryColumn.c ? memoryColumn.c.solveRequiredMemoryBytes : 0)
                        readonly property real available: memoryColumn._bytes(memoryColumn.c ? memoryColumn.c.effectiveAvailableMemoryBytes : 0)
                        readonly property bool warning: memoryColumn.required > 0 && memoryColumn.available > 0
                                                        && memoryColumn.required > memoryColumn.available

                        function _bytes(v) {
                            const n = Number(v)
                            return isFinite(n) ? n : 0
                        }

                        Layout.alignment: Qt.AlignVCenter
                        spacing: 2

                        Text {
                            objectName: "solveRamLine"
                            Layout.alignment: Qt.AlignRight
                            text: qsTr("Solve RAM: %1").arg(memoryColumn.c && memoryColumn.c.solveRequiredMemoryText
                                                            ? memoryColumn.c.solveRequiredMemoryText : qsTr("—"))
                            font.pixelSize: 11
                            color: memoryColumn.warning ? root._tokenColor("danger", "#F85149") : root._tokenColor("textMuted", "#8B949E")
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                        }

                        Text {
                            objectName: "availableRamLine"
                            Layout.alignment: Qt.AlignRight
                            text: qsTr("Available RAM: %1").arg(memoryColumn.c && memoryColumn.c.effectiveAvailableMemoryText
                                                                ? memoryColumn.c.effectiveAvailableMemoryText : qsTr("—"))
                            font.pixelSize: 11
                            color: root._tokenColor("textMuted", "#8B949E")
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                        }
                    }

                    Item {
                        implicitWidth: 12
                    }

                    PrimaryButton {
                        objectName: "continueButton"
                        theme: root.theme
                        text: qsTr("Continue to Solve →")
                        enabled: root.canSolve
                        onClicked: root.goToSolve()
                    }
                }

                // Four cards in a row; on a narrow window the sizing cards go to a second line.
                GridLayout {
                    id: row1

                    readonly property bool wide: flickable.width >= flickable._row1RequiredWidth
                    readonly property real line1Height: Math.max(boardColumn.implicitHeight, gameSettingsCard.implicitHeight)
                    readonly property real line2Height: Math.max(oopSizingCard.implicitHeight, ipSizingCard.implicitHeight)
                    readonly property real uniformColumnHeight: Math.max(row1.line1Height, row1.line2Height)

                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.fillWidth: true
                    columns: row1.wide ? 4 : 2
                    columnSpacing: 16
                    rowSpacing: 16

                    BoardColumn {
                        id: boardColumn

                        stretch: !row1.wide
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: !row1.wide
                        Layout.preferredHeight: row1.wide ? -1 : row1.line1Height
                    }

                    GameSettingsCard {
                        id: gameSettingsCard

                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.minimumWidth: gameSettingsCard.implicitWidth
                        Layout.preferredHeight: row1.wide ? row1.uniformColumnHeight : row1.line1Height
                        Layout.minimumHeight: Layout.preferredHeight
                    }

                    SizingCard {
                        id: oopSizingCard

                        player: "oop"
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.minimumWidth: oopSizingCard.implicitWidth
                        Layout.preferredHeight: row1.wide ? row1.uniformColumnHeight : row1.line2Height
                        Layout.minimumHeight: Layout.preferredHeight
                    }

                    SizingCard {
                        id: ipSizingCard

                        player: "ip"
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.minimumWidth: ipSizingCard.implicitWidth
                        Layout.preferredHeight: row1.wide ? row1.uniformColumnHeight : row1.line2Height
                        Layout.minimumHeight: Layout.preferredHeight
                    }
                }

                // The two range cards side by side, or one above the other when they do not fit.
                GridLayout {
                    id: rangesRow

                    readonly property bool wide: flickable.width >= flickable._rangesSideBySideWidth

                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.fillWidth: true
                    columns: rangesRow.wide ? 2 : 1
                    columnSpacing: 16
                    rowSpacing: 16

                    RangePanel {
                        id: oopRangePanel

                        player: "oop"
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }

                    RangePanel {
                        id: ipRangePanel

                        player: "ip"
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }
                }

                Item {
                    implicitHeight: 24
                }
            }
        }
    }

    // =============================================================================================
    // Popups
    // =============================================================================================

    Dialog {
        id: cardPickerDialog
        objectName: "cardPickerDialog"

        parent: root._overlayParent()
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        title: qsTr("Select card")
        padding: 14
        topPadding: 4

        background: Rectangle {
            radius: root.theme ? root.theme.radiusSm : 8
            color: root._tokenColor("surface", "#1C2128")
            border.width: 1
            border.color: root._tokenColor("stroke", "#30363D")
        }

        header: Text {
            text: cardPickerDialog.title
            padding: 14
            bottomPadding: 4
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: root._tokenColor("text", "#F0F6FC")
        }

        contentItem: ColumnLayout {
            spacing: 10

            Text {
                objectName: "cardPickerStreet"
                text: root.editingCardIndex === 3 ? qsTr("Turn card")
                    : root.editingCardIndex === 4 ? qsTr("River card") : qsTr("Flop card")
                font.pixelSize: 12
                color: root._tokenColor("textMuted", "#8B949E")
            }

            CardPicker {
                id: cardPicker
                objectName: "cardPicker"

                Layout.fillWidth: true
                Layout.minimumWidth: Math.max(360, cardPicker.implicitWidth + 28) - 28
                theme: root.theme
                usedCards: root.usedBoardCards
                ranks: root.variantRanks
                onCardSelected: card => {
                    root.setBoardCardAt(root.editingCardIndex, card)
                    cardPickerDialog.close()
                }
            }
        }

        footer: Item {
            implicitWidth: 360
            implicitHeight: 32 + 14

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                anchors.bottomMargin: 14
                spacing: 10

                Item {
                    Layout.fillWidth: true
                }

                DialogButton {
                    objectName: "clearCardButton"
                    implicitWidth: 110
                    text: qsTr("Clear card")
                    enabled: root.editingCardIndex >= 0
                    onClicked: {
                        root.clearBoardFrom(root.editingCardIndex)
                        cardPickerDialog.close()
                    }
                }

                DialogButton {
                    text: qsTr("Cancel")
                    onClicked: cardPickerDialog.close()
                }
            }
        }
    }

    component OptionPopup: Popup {
        id: optionPopup

        property string label: ""
        property string action: ""

        signal chosen()

        parent: root._overlayParent()
        modal: false
        focus: true
        z: 10000
        closePolicy: Popup.CloseOnEscape
        width: 220
        padding: 10

        background: Rectangle {
            radius: root.theme ? root.theme.radiusSm : 8
            color: root._tokenColor("surface", "#1C2128")
            border.width: 1
            border.color: root._tokenColor("stroke", "#30363D")
        }

        contentItem: ColumnLayout {
            spacing: 8

            Text {
                text: optionPopup.label
                font.pixelSize: 12
                color: root._tokenColor("textMuted", "#8B949E")
            }

            SecondaryButton {
                objectName: "optionButton"
                Layout.fillWidth: true
                theme: root.theme
                text: optionPopup.action
                font.pixelSize: 13
                onClicked: {
                    optionPopup.chosen()
                    optionPopup.close()
                }
            }
        }
    }

    // A press anywhere outside an option popup closes it and goes no further, so the button that
    // opened it does not open it again on the same press.
    component DismissLayer: Item {
        required property Popup popup

        parent: root._overlayParent()
        anchors.fill: parent
        z: 9999
        visible: popup.visible

        MouseArea {
            anchors.fill: parent
            onPressed: parent.popup.close()
        }
    }

    OptionPopup {
        id: variantPopup
        objectName: "variantPopup"

        label: qsTr("Game variant")
        action: root.isShortDeck ? qsTr("Switch to Holdem") : qsTr("Switch to Short Deck")
        onChosen: root.gameVariant = root.isShortDeck ? "holdem" : "shortdeck"
    }

    DismissLayer {
        objectName: "variantDismissLayer"
        popup: variantPopup
    }

    OptionPopup {
        id: utilityPopup
        objectName: "utilityPopup"

        label: qsTr("Utility model")
        action: root.isIcm ? qsTr("Switch to Cash") : qsTr("Switch to ICM")
        onChosen: root.utilityModel = root.isIcm ? "cash" : "icm"
    }

    DismissLayer {
        objectName: "utilityDismissLayer"
        popup: utilityPopup
    }
}
