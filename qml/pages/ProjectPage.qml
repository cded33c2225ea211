import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Dialogs
import Qt.labs.settings
import Varnholt
import "rangetext.js" as RangeText
import "board.js" as Board
import "../components/form/fields.js" as Fields
import "rangelibrary.js" as RangeLibrary
import "profiles.js" as Profiles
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

    // ---- range library: pack trees with the user's overrides laid over them, the custom trees
    // (persisted in "ranges"), and the state of the library dialogs. Trees are values: every edit
    // assigns a new one.
    property var oopStandardRanges: []
    property var ipStandardRanges: []
    property var oopExploitRanges: []
    property var ipExploitRanges: []
    property var oopCustomRanges: []
    property var ipCustomRanges: []
    property var oopStandardOverrides: ({})
    property var ipStandardOverrides: ({})
    property var oopExploitOverrides: ({})
    property var ipExploitOverrides: ({})
    property string _saveRangePlayer: ""
    property string _saveRangeValue: ""
    property string _saveRangeError: ""
    property string _addFolderPlayer: ""
    property string _addFolderError: ""
    property string _deleteRangePlayer: ""
    property string _deleteRangeName: ""
    property string _deleteRangeKind: ""
    property int _deleteFolderChildCount: 0
    // The player an import will select; the shell aims its home-page import at OOP.
    property string _importRangeFocusPlayer: "oop"
    readonly property string importRangePlayer: root._importRangeFocusPlayer
    property string _importRangeError: ""
    property string _importRangeNormalizedText: ""

    // ---- settings profiles (persisted in "settings_profiles") and their dialogs ------------------
    property var settingsProfiles: []
    property string _saveProfileError: ""
    property string _loadProfileSelectedId: ""
    property string _loadProfileError: ""
    property string _deleteProfileId: ""
    property string _deleteProfileName: ""
    // Stored trees and profiles are written only once the page has read what is stored.
    property bool _storeReady: false
    readonly property bool _profilesAvailable: true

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

    // ---- range library ---------------------------------------------------------------------------
    function _log(line) {
        console.log(line)
    }

    function categoryLabel(category) {
        return RangeLibrary.categoryLabel(category)
    }

    function rangeDisplayName(category, rawName) {
        return RangeLibrary.rangeDisplayName(category, rawName)
    }

    function _newNodeId() {
        return RangeLibrary.newNodeId()
    }

    // The stored tree itself: 0 Standard, 1 Population, anything else Custom.
    function rangesFor(player, category) {
        const key = root._playerKey(player)
        const cat = Number(category)
        return root[key + (cat === 0 ? "StandardRanges" : cat === 1 ? "ExploitRanges" : "CustomRanges")]
    }

    // Reads the language revision so a binding on it rebuilds the translated names.
    function listModelFor(player) {
        const key = root._playerKey(player)
        const category = root[key + "RangeCategory"]
        return root._i18nRev >= 0
                ? RangeLibrary.flattenTree(root.rangesFor(key, category), root[key + "OpenFolderIds"], category) : []
    }

    function _toggleOpenFolder(player, folderId) {
        if (String(folderId) === "")
            return
        const key = root._playerKey(player)
        root[key + "OpenFolderIds"] = RangeLibrary.toggleOpenFolder(root.rangesFor(key, root[key + "RangeCategory"]),
                                                                    root[key + "OpenFolderIds"], folderId)
    }

    function setRangeCategory(player, category) {
        root[root._playerKey(player) + "RangeCategory"] = category
    }

    function selectRangeRow(player, row) {
        const key = root._playerKey(player)
        root[key + "SelectedId"] = row.id
        if (row.kind === "folder")
            root._toggleOpenFolder(key, row.id)
        else
            root[key + "RangeText"] = row.value
    }

    function _loadStoredOverrides(player, kind) {
        const key = root._playerKey(player) + kind + "OverridesJson"
        const text = String(rangeSettings.value(key, "") ?? "")
        const stored = RangeLibrary.readOverrideText(text)
        if (stored.unreadable)
            RangeLibrary.keepUnreadable(rangeSettings, key, text, root._log)
        return stored.map
    }

    function _loadPersistedStandardOverrides(player) {
        return root._loadStoredOverrides(player, "Standard")
    }

    function _loadPersistedExploitOverrides(player) {
        return root._loadStoredOverrides(player, "Exploit")
    }

    function _loadBundledPresetRanges() {
        root._presetLoadError = ""
        const controller = root._controller
        const overrides = { oopStandard: root.oopStandardOverrides, ipStandard: root.ipStandardOverrides,
                            oopExploit: root.oopExploitOverrides, ipExploit: root.ipExploitOverrides }
        const loaded = RangeLibrary.loadBundledPacks(path => controller ? controller.readTextResource(path) : "",
                                                     overrides, root._log)
        loaded.assigned.forEach(pair => root[pair[0]] = pair[1])
        root._presetLoadError = loaded.error
    }

    // The stored custom tree, or null when nothing usable is stored; unreadable text is kept.
    function _loadPersistedCustomRanges(player) {
        const key = root._playerKey(player) + "CustomRangesJson"
        const text = String(rangeSettings.value(key, "") ?? "")
        const stored = RangeLibrary.readStoredTree(text)
        if (stored.unreadable)
            RangeLibrary.keepUnreadable(rangeSettings, key, text, root._log)
        return stored.tree
    }

    function persistCustomRanges(player) {
        if (player !== "oop" && player !== "ip")
            return
        RangeLibrary.writeSetting(rangeSettings, player + "CustomRangesJson",
                                  RangeLibrary.storedTreeText(root[player + "CustomRanges"]))
    }

    function _librarySide(key) {
        return { tree: root[key + "CustomRanges"], openFolderIds: root[key + "OpenFolderIds"],
                 selectedId: root[key + "SelectedId"], category: root[key + "RangeCategory"] }
    }

    // Switching to Custom empties the selection and open folders; the edit's own come after.
    function _applyLibraryEdit(key, edit) {
        root[key + "CustomRanges"] = edit.tree
        root[key + "RangeCategory"] = 2
        root[key + "OpenFolderIds"] = edit.openFolderIds
        if (edit.selectedId !== undefined)
            root[key + "SelectedId"] = edit.selectedId
    }

    function openSaveRangeDialog(player) {
        root._saveRangePlayer = player
        root._saveRangeError = ""
        root._saveRangeValue = root[root._playerKey(player) + "RangeText"]
        saveRangeNameField.text = ""
        saveRangeDialog.open()
    }

    function openAddFolderDialog(player) {
        root._addFolderPlayer = player
        root._addFolderError = ""
        addFolderNameField.text = ""
        addFolderDialog.open()
    }

    function openDeleteSelectedDialog(player) {
        if (player !== "oop" && player !== "ip" || root[player + "RangeCategory"] !== 2)
            return
        const prompt = RangeLibrary.deletePrompt(root[player + "CustomRanges"], root[player + "SelectedId"])
        if (!prompt)
            return
        root._deleteRangePlayer = player
        root._deleteRangeKind = prompt.kind
        root._deleteRangeName = prompt.name
        root._deleteFolderChildCount = prompt.childCount
        confirmDeleteDialog.open()
    }

    function openImportRangeDialog(focusPlayer) {
        root._importRangeFocusPlayer = focusPlayer === "ip" ? "ip" : "oop"
        root._importRangeError = ""
        root._importRangeNormalizedText = ""
        importRangeNameField.text = ""
        importRangeFileDialog.active = true
    }

    // The accepted file of the import: read, normalised, a name suggested, the name dialog opened.
    function _importRangeFileChosen(fileUrl) {
        root._importRangeError = ""
        root._importRangeNormalizedText = ""
        const read = root._controller ? root._controller.readTextFile(fileUrl) : { ok: false }
        const imported = RangeLibrary.importedFile(read, text => root.normalizeImportedRangeText(text))
        root._importRangeNormalizedText = imported.normalizedText
        root._importRangeError = imported.error
        if (read && read.ok)
            importRangeNameField.text = RangeLibrary.suggestedImportName(String(fileUrl))
        importRangeNameDialog.open()
    }

    function commitSaveRange() {
        const player = root._saveRangePlayer
        const key = root._playerKey(player)
        const edit = RangeLibrary.saveRange(root._librarySide(key), saveRangeNameField.text, root._saveRangeValue, player)
        if (!edit.ok) {
            root._saveRangeError = edit.error
            return false
        }
        root._applyLibraryEdit(key, edit)
        return true
    }

    function commitAddFolder() {
        const key = root._playerKey(root._addFolderPlayer)
        const edit = RangeLibrary.addFolder(root._librarySide(key), addFolderNameField.text)
        if (!edit.ok) {
            root._addFolderError = edit.error
            return false
        }
        root._applyLibraryEdit(key, edit)
        return true
    }

    function commitImportRange() {
        const edit = RangeLibrary.importRange({ oop: root._librarySide("oop"), ip: root._librarySide("ip") },
                                              root._importRangeFocusPlayer, importRangeNameField.text,
                                              root._importRangeNormalizedText)
        if (!edit.ok) {
            root._importRangeError = edit.error
            return false
        }
        root._applyLibraryEdit(edit.focus, edit[edit.focus])
        const other = edit.focus === "oop" ? "ip" : "oop"
        root._applyLibraryEdit(other, edit[other])
        root._importRangeError = ""
        return true
    }

    // Moves the selection only: the player's working range is not a library node.
    function deleteSelectedItem(player) {
        const key = root._playerKey(player)
        if (root[key + "RangeCategory"] !== 2 || root[key + "SelectedId"] === "")
            return
        const edit = RangeLibrary.deleteSelected(root._librarySide(key))
        root[key + "OpenFolderIds"] = edit.openFolderIds
        root[key + "CustomRanges"] = edit.tree
        root[key + "SelectedId"] = edit.selectedId
    }

    // ---- settings profiles ----------------------------------------------------------------------
    function _readStoredSettingsProfiles() {
        const text = String(settingsProfileStore.value("profilesJson", "") ?? "")
        const stored = Profiles.readStoredProfiles(text)
        if (stored.unreadable)
            RangeLibrary.keepUnreadable(settingsProfileStore, "profilesJson", text, root._log)
        return stored
    }

    function _loadPersistedSettingsProfiles() {
        return root._readStoredSettingsProfiles().list
    }

    function _sanitizeSettingsProfiles(arr) {
        return Profiles.sanitizeProfiles(arr)
    }

    function _uniqueProfileName(existingProfiles, desiredName) {
        return Profiles.uniqueProfileName(existingProfiles, desiredName)
    }

    function persistSettingsProfiles() {
        RangeLibrary.writeSetting(settingsProfileStore, "profilesJson",
                                  JSON.stringify(Profiles.sanitizeProfiles(root.settingsProfiles)))
    }

    function currentSettingsSnapshot() {
        return Profiles.snapshotOf(root)
    }

    // Key by key through the shell's coercion: a value that does not fit its property is skipped.
    function applySettingsSnapshot(data) {
        Profiles.snapshotAssignments(data, root.startingPot).forEach(pair => {
            const value = SolveMap.coerceValue(pair[0], pair[1])
            if (value !== undefined)
                root[pair[0]] = value
        })
    }

    function deleteSettingsProfileById(id) {
        root.settingsProfiles = Profiles.withoutProfile(root.settingsProfiles, id)
        if (root._loadProfileSelectedId === String(id))
            root._loadProfileSelectedId = ""
    }

    function openLoadProfileDialog() {
        root._loadProfileError = ""
        root._loadProfileSelectedId = ""
        loadProfileDialog.open()
    }

    function openSaveProfileDialog() {
        root._saveProfileError = ""
        saveProfileNameField.text = ""
        saveProfileDialog.open()
    }

    function commitSaveProfile() {
        const list = Profiles.saveProfile(root.settingsProfiles, saveProfileNameField.text,
                                          root.currentSettingsSnapshot(), Date.now())
        if (list === null) {
            root._saveProfileError = qsTr("Please enter a name.")
            return false
        }
        root.settingsProfiles = list
        return true
    }

    function commitLoadProfile() {
        const profile = Profiles.findProfile(root.settingsProfiles, root._loadProfileSelectedId)
        if (!profile) {
            root._loadProfileError = qsTr("Please select a profile.")
            return false
        }
        root.applySettingsSnapshot(profile.data)
        return true
    }

    function requestDeleteSelectedProfile() {
        const profile = Profiles.findProfile(root.settingsProfiles, root._loadProfileSelectedId)
        if (!profile)
            return
        root._deleteProfileId = profile.id
        root._deleteProfileName = profile.name
        deleteProfileDialog.open()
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

    // A new category shows its tree from the top.
    onOopRangeCategoryChanged: {
        root.oopSelectedId = ""
        root.oopOpenFolderIds = ({})
    }
    onIpRangeCategoryChanged: {
        root.ipSelectedId = ""
        root.ipOpenFolderIds = ({})
    }
    onOopCustomRangesChanged: {
        if (root._storeReady)
            root.persistCustomRanges("oop")
    }
    onIpCustomRangesChanged: {
        if (root._storeReady)
            root.persistCustomRanges("ip")
    }
    onSettingsProfilesChanged: {
        if (root._storeReady)
            root.persistSettingsProfiles()
    }

    Component.onCompleted: {
        root.oopStandardOverrides = root._loadPersistedStandardOverrides("oop")
        root.ipStandardOverrides = root._loadPersistedStandardOverrides("ip")
        root.oopExploitOverrides = root._loadPersistedExploitOverrides("oop")
        root.ipExploitOverrides = root._loadPersistedExploitOverrides("ip")
        root._loadBundledPresetRanges()
        // What is read is written back at once (older entries gain ids); an unreadable store
        // stays as it is until the user saves.
        root._storeReady = true
        const profiles = root._readStoredSettingsProfiles()
        if (!profiles.unreadable)
            root.settingsProfiles = profiles.list
        const oopTree = root._loadPersistedCustomRanges("oop")
        if (oopTree)
            root.oopCustomRanges = oopTree
        const ipTree = root._loadPersistedCustomRanges("ip")
        if (ipTree)
            root.ipCustomRanges = ipTree
    }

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

                CardHeading {
                    theme: root.theme
                    compact: true
                    iconName: "cards"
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
                    objectName: "openLoadProfileButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    theme: root.theme
                    text: qsTr("Load")
                    font.pixelSize: 13
                    enabled: root._profilesAvailable
                    onClicked: root.openLoadProfileDialog()
                }

                PrimaryButton {
                    objectName: "openSaveProfileButton"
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

            CardHeading {
                theme: root.theme
                compact: true
                iconName: "chips"
                title: qsTr("Game Settings")
            }

            // Keeps its own width on a wide card, so every field stays next to its label.
            GridLayout {
                Layout.fillWidth: false
                columns: 2
                columnSpacing: 12
                rowSpacing: 8

                FieldLabel {
                    theme: root.theme
                    text: root.isIcm ? qsTr("Pot size") : qsTr("Starting Pot")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "startingPotField"
                    theme: root.theme
                    value: root.startingPot
                    low: 0.01
                    high: 100000.0
                    decimals: 2
                    fallback: 100.0
                    placeholderText: qsTr("e.g., 100.0")
                    onCommitted: v => root.startingPot = v
                }

                FieldLabel {
                    theme: root.theme
                    visible: !root.isIcm
                    text: qsTr("Effective Stack")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "effectiveStackField"
                    theme: root.theme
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
                    theme: root.theme
                    visible: root.isIcm
                    text: qsTr("OOP stack")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "oopStackField"
                    theme: root.theme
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
                    theme: root.theme
                    visible: root.isIcm
                    text: qsTr("IP stack")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "ipStackField"
                    theme: root.theme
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
                        theme: root.theme
                        text: qsTr("Payouts")
                    }
                    HelpMark {
                        theme: root.theme
                        tip: qsTr("Enter comma-separated payout amounts for each paid place, in finishing order. Example: 50, 30, 20")
                    }
                }
                TextCommitField {
                    objectName: "payoutsField"
                    theme: root.theme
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
                    theme: root.theme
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
                        theme: root.theme
                        text: qsTr("Other stack sizes")
                    }
                    HelpMark {
                        theme: root.theme
                        tip: qsTr("Enter comma-separated stack sizes for the remaining players only, excluding OOP and IP. Example: 1200, 800, 400")
                    }
                }
                TextCommitField {
                    objectName: "otherStacksField"
                    theme: root.theme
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
                    theme: root.theme
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    visible: root.isIcm && text !== ""
                    text: root.chipListProblem(root.icmOtherStacksText)
                }

                FieldLabel {
                    theme: root.theme
                    visible: !root.isIcm
                    text: qsTr("Rake (%)")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "rakePercentField"
                    theme: root.theme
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
                    theme: root.theme
                    visible: !root.isIcm
                    text: qsTr("Rake Cap")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "rakeCapField"
                    theme: root.theme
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
                    theme: root.theme
                    text: qsTr("Target Exploitability (%)")
                    Layout.fillWidth: true
                }
                GameField {
                    objectName: "targetField"
                    theme: root.theme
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
                        theme: root.theme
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

            CardHeading {
                theme: root.theme
                compact: true
                iconName: "sliders"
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
                    theme: root.theme
                    text: qsTr("Flop")
                    font.weight: Font.DemiBold
                    Layout.alignment: Qt.AlignHCenter
                }
                FieldLabel {
                    theme: root.theme
                    text: qsTr("Turn")
                    font.weight: Font.DemiBold
                    Layout.alignment: Qt.AlignHCenter
                }
                FieldLabel {
                    theme: root.theme
                    text: qsTr("River")
                    font.weight: Font.DemiBold
                    Layout.alignment: Qt.AlignHCenter
                }

                FieldLabel {
                    theme: root.theme
                    text: qsTr("Bet sizes (%)")
                }
                Repeater {
                    model: sizingCard.streets

                    SizeField {
                        theme: root.theme
                        required property string modelData
                        readonly property string prop: sizingCard.player + modelData + "BetSizesText"

                        objectName: prop + "Field"
                        value: root[prop]
                        placeholderText: qsTr("33, 75, 125")
                        onCommitted: v => root[prop] = v
                    }
                }

                FieldLabel {
                    theme: root.theme
                    text: qsTr("Raise sizes (%)")
                }
                Repeater {
                    model: sizingCard.streets

                    SizeField {
                        theme: root.theme
                        required property string modelData
                        readonly property string prop: sizingCard.player + modelData + "RaiseSizesText"

                        objectName: prop + "Field"
                        value: root[prop]
                        placeholderText: qsTr("75, 125, 200")
                        onCommitted: v => root[prop] = v
                    }
                }

                FieldLabel {
                    theme: root.theme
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
                    theme: root.theme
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
                    theme: root.theme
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
                    theme: root.theme
                    text: qsTr("Add all-in if jam less than")
                }

                NumberField {
                    id: jamField
                    objectName: sizingCard.player + "JamField"

                    theme: root.theme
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
                    theme: root.theme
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

        objectName: rangeRow.player + "Row_" + rangeRow.row.id
        // Rows fill the sidebar and elide; a long name must not widen the sidebar, which would lay
        // the list out again while it is being laid out.
        implicitWidth: 0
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
                    theme: root.theme
                    // 42 px fits the English word; translations such as "Очистить" need more.
                    implicitWidth: Math.max(42, contentItem.implicitWidth + 12)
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
                            text: root._i18nRev >= 0 ? root.categoryLabel(rangePanel.category) : ""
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
                                theme: root.theme

                                objectName: rangePanel.player + "SaveRangeButton"
                                Layout.fillWidth: true
                                text: qsTr("Save current range…")
                                enabled: rangePanel.rangeText.trim() !== ""
                                onClicked: root.openSaveRangeDialog(rangePanel.player)
                            }
                            FlatButton {
                                objectName: rangePanel.player + "ImportRangeButton"
                                theme: root.theme
                                Layout.fillWidth: true
                                text: qsTr("Import range…")
                                onClicked: root.openImportRangeDialog(rangePanel.player)
                            }
                            FlatButton {
                                objectName: rangePanel.player + "AddFolderButton"
                                theme: root.theme
                                Layout.fillWidth: true
                                text: qsTr("Add folder…")
                                onClicked: root.openAddFolderDialog(rangePanel.player)
                            }
                            FlatButton {
                                objectName: rangePanel.player + "DeleteSelectedButton"
                                theme: root.theme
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
                    theme: root.theme
                    text: qsTr("Weight")
                }

                NumberField {
                    objectName: rangePanel.player + "ClickWeightField"
                    theme: root.theme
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
                    theme: root.theme
                    text: "%"
                }

                PageField {
                    id: rangeField
                    objectName: rangePanel.player + "RangeInput"

                    theme: root.theme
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
                theme: root.theme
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
                    theme: root.theme
                    implicitWidth: 110
                    text: qsTr("Clear card")
                    enabled: root.editingCardIndex >= 0
                    onClicked: {
                        root.clearBoardFrom(root.editingCardIndex)
                        cardPickerDialog.close()
                    }
                }

                DialogButton {
                    theme: root.theme
                    text: qsTr("Cancel")
                    onClicked: cardPickerDialog.close()
                }
            }
        }
    }

    // ---- range library and settings profile dialogs ------------------------------------------------

    // The three lines of a delete confirmation: question, quoted name, consequence.
    component DeletePrompt: ColumnLayout {
        id: deletePrompt

        property string question: ""
        property string name: ""
        property string note: ""
        property int textWidth: 380

        spacing: 10

        Text {
            Layout.preferredWidth: deletePrompt.textWidth
            text: parent.question
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root._tokenColor("text", "#F0F6FC")
        }

        Text {
            Layout.preferredWidth: deletePrompt.textWidth
            visible: parent.name !== ""
            text: "\u201C" + parent.name + "\u201D"
            elide: Text.ElideRight
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: root._tokenColor("textMuted", "#8B949E")
        }

        Text {
            Layout.preferredWidth: deletePrompt.textWidth
            text: parent.note
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: root._tokenColor("textFaint", "#6E7681")
        }
    }

    PageDialog {
        id: saveRangeDialog
        objectName: "saveRangeDialog"

        host: root
        theme: root.theme
        title: root._saveRangePlayer === "oop" ? qsTr("Save OOP range") : qsTr("Save IP range")
        onOpened: {
            root._saveRangeError = ""
            saveRangeNameField.forceActiveFocus()
        }

        function confirm() {
            if (saveRangeButton.enabled && root.commitSaveRange())
                saveRangeDialog.close()
        }

        contentItem: ColumnLayout {
            spacing: 10

            FieldLabel {
                theme: root.theme
                text: qsTr("Name this range:")
            }

            PageField {
                id: saveRangeNameField
                objectName: "saveRangeNameField"

                theme: root.theme
                Layout.preferredWidth: 360
                placeholderText: qsTr("e.g., BTN vs BB (default)")
                onAccepted: saveRangeDialog.confirm()
            }

            ProblemLine {
                theme: root.theme
                Layout.preferredWidth: 360
                text: root._saveRangeError
            }
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                theme: root.theme
                text: qsTr("Cancel")
                onClicked: saveRangeDialog.close()
            }

            DialogButton {
                id: saveRangeButton
                objectName: "saveRangeButton"

                theme: root.theme
                look: "confirm"
                text: qsTr("Save")
                enabled: saveRangeNameField.text.trim() !== ""
                onClicked: saveRangeDialog.confirm()
            }
        }
    }

    PageDialog {
        id: addFolderDialog
        objectName: "addFolderDialog"

        host: root
        theme: root.theme
        title: root._addFolderPlayer === "oop" ? qsTr("Add folder (OOP)") : qsTr("Add folder (IP)")
        onOpened: {
            root._addFolderError = ""
            addFolderNameField.forceActiveFocus()
        }

        function confirm() {
            if (addFolderButton.enabled && root.commitAddFolder())
                addFolderDialog.close()
        }

        contentItem: ColumnLayout {
            spacing: 10

            FieldLabel {
                theme: root.theme
                text: qsTr("Folder name:")
            }

            PageField {
                id: addFolderNameField
                objectName: "addFolderNameField"

                theme: root.theme
                Layout.preferredWidth: 360
                placeholderText: qsTr("e.g., BTN vs BB")
                onAccepted: addFolderDialog.confirm()
            }

            ProblemLine {
                theme: root.theme
                Layout.preferredWidth: 360
                text: root._addFolderError
            }
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                theme: root.theme
                text: qsTr("Cancel")
                onClicked: addFolderDialog.close()
            }

            DialogButton {
                id: addFolderButton
                objectName: "addFolderButton"

                theme: root.theme
                look: "confirm"
                text: qsTr("Add")
                enabled: addFolderNameField.text.trim() !== ""
                onClicked: addFolderDialog.confirm()
            }
        }
    }

    // Exists only while a file is being chosen: on Qt 6.4 a file dialog kept in the window, open or
    // not, takes the shell's F5 and Escape shortcuts away.
    Loader {
        id: importRangeFileDialog
        objectName: "importRangeFileDialog"

        active: false
        onLoaded: importRangeFileDialog.item.open()

        sourceComponent: FileDialog {
            title: qsTr("Import Range")
            fileMode: FileDialog.OpenFile
            nameFilters: [qsTr("Range text (*.txt)"), qsTr("All Files (*)")]
            onAccepted: {
                const chosen = selectedFile
                Qt.callLater(() => importRangeFileDialog.active = false)
                root._importRangeFileChosen(chosen)
            }
            onRejected: Qt.callLater(() => importRangeFileDialog.active = false)
        }
    }

    PageDialog {
        id: importRangeNameDialog
        objectName: "importRangeNameDialog"

        host: root
        theme: root.theme
        title: qsTr("Import Range")
        onOpened: {
            if (root._importRangeError.trim() === "")
                importRangeNameField.forceActiveFocus()
        }

        function confirm() {
            if (importRangeButton.enabled && root.commitImportRange())
                importRangeNameDialog.close()
        }

        contentItem: ColumnLayout {
            spacing: 10

            FieldLabel {
                theme: root.theme
                text: qsTr("Name this range:")
            }

            PageField {
                id: importRangeNameField
                objectName: "importRangeNameField"

                theme: root.theme
                Layout.preferredWidth: 420
                placeholderText: qsTr("e.g., BTN open (custom)")
                onAccepted: importRangeNameDialog.confirm()
            }

            ProblemLine {
                theme: root.theme
                Layout.preferredWidth: 420
                text: root._importRangeError.trim() !== "" ? root._importRangeError : ""
            }
        }

        footer: DialogFooter {
            DialogButton {
                theme: root.theme
                text: qsTr("Cancel")
                onClicked: importRangeNameDialog.close()
            }

            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                id: importRangeButton
                objectName: "importRangeButton"

                theme: root.theme
                implicitWidth: 110
                look: "import"
                text: qsTr("Import")
                enabled: importRangeNameField.text.trim() !== "" && root._importRangeNormalizedText.trim() !== ""
                onClicked: importRangeNameDialog.confirm()
            }
        }
    }

    PageDialog {
        id: confirmDeleteDialog
        objectName: "confirmDeleteDialog"

        host: root
        theme: root.theme
        title: qsTr("Delete range")

        contentItem: DeletePrompt {
            question: root._deleteRangeKind === "folder" ? "Are you sure you want to delete this folder?"
                                                         : "Are you sure you want to delete this range?"
            name: root._deleteRangeName
            note: root._deleteRangeKind === "folder" && root._deleteFolderChildCount > 0
                  ? qsTr("This will also delete %1 range(s). This cannot be undone.").arg(root._deleteFolderChildCount)
                  : qsTr("This cannot be undone.")
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                theme: root.theme
                text: qsTr("Cancel")
                onClicked: confirmDeleteDialog.close()
            }

            DialogButton {
                objectName: "confirmDeleteButton"

                theme: root.theme
                look: "danger"
                text: qsTr("Delete")
                onClicked: {
                    const player = root._deleteRangePlayer
                    confirmDeleteDialog.close()
                    root.deleteSelectedItem(player)
                }
            }
        }
    }

    PageDialog {
        id: saveProfileDialog
        objectName: "saveProfileDialog"

        host: root
        theme: root.theme
        title: qsTr("Save Settings Profile")
        onOpened: {
            root._saveProfileError = ""
            saveProfileNameField.forceActiveFocus()
        }

        function confirm() {
            if (root.commitSaveProfile())
                saveProfileDialog.close()
        }

        contentItem: ColumnLayout {
            spacing: 10

            FieldLabel {
                theme: root.theme
                text: qsTr("Profile name:")
            }

            PageField {
                id: saveProfileNameField
                objectName: "saveProfileNameField"

                theme: root.theme
                Layout.preferredWidth: 380
                placeholderText: qsTr("e.g., 100bb rake-free (fast)")
                // Return saves even while the button is disabled, so an empty name shows why.
                onAccepted: saveProfileDialog.confirm()
            }

            ProblemLine {
                theme: root.theme
                Layout.preferredWidth: 380
                text: root._saveProfileError
            }
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                theme: root.theme
                text: qsTr("Cancel")
                onClicked: saveProfileDialog.close()
            }

            DialogButton {
                objectName: "saveProfileButton"

                theme: root.theme
                look: "confirm"
                text: qsTr("Save")
                enabled: saveProfileNameField.text.trim() !== ""
                onClicked: saveProfileDialog.confirm()
            }
        }
    }

    PageDialog {
        id: loadProfileDialog
        objectName: "loadProfileDialog"

        host: root
        theme: root.theme
        title: qsTr("Load Settings Profile")

        function confirm() {
            if (root.commitLoadProfile())
                loadProfileDialog.close()
        }

        contentItem: ColumnLayout {
            spacing: 10

            FieldLabel {
                theme: root.theme
                text: qsTr("Choose a saved profile:")
            }

            ColumnLayout {
                Layout.preferredWidth: 420
                spacing: 6

                Repeater {
                    model: root.settingsProfiles

                    AbstractButton {
                        id: profileRow

                        required property var modelData
                        readonly property bool selected: root._loadProfileSelectedId === String(profileRow.modelData.id)

                        objectName: "profileRow_" + profileRow.modelData.name
                        Layout.fillWidth: true
                        implicitHeight: 30
                        hoverEnabled: true
                        leftPadding: 10
                        rightPadding: 10
                        onClicked: root._loadProfileSelectedId = String(profileRow.modelData.id)
                        onDoubleClicked: {
                            root._loadProfileSelectedId = String(profileRow.modelData.id)
                            loadProfileDialog.confirm()
                        }

                        background: Rectangle {
                            radius: root.theme ? root.theme.radiusSm : 8
                            color: profileRow.selected ? root._tokenColor("surface3", "#2D333B")
                                 : profileRow.hovered ? root._tokenColor("surfaceHover", "#30363D")
                                 : root._tokenColor("surface2", "#21262D")
                            border.width: 1
                            border.color: profileRow.selected ? root._tokenColor("strokeFocus", "#58A6FF")
                                                              : root._tokenColor("stroke", "#30363D")
                        }

                        contentItem: Text {
                            text: profileRow.modelData.name
                            font.pixelSize: 12
                            color: root._tokenColor("text", "#F0F6FC")
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }

                Text {
                    visible: root.settingsProfiles.length === 0
                    text: qsTr("No saved profiles yet.")
                    font.pixelSize: 11
                    color: root._tokenColor("textFaint", "#6E7681")
                }
            }

            ProblemLine {
                theme: root.theme
                Layout.preferredWidth: 420
                text: root._loadProfileError
            }
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                theme: root.theme
                text: qsTr("Cancel")
                onClicked: loadProfileDialog.close()
            }

            FlatButton {
                objectName: "deleteProfileButton"

                theme: root.theme
                implicitWidth: 90
                implicitHeight: 32
                pixelSize: 12
                text: qsTr("Delete")
                textColor: root._tokenColor("danger", "#F85149")
                borderColor: root._tokenColor("danger", "#F85149")
                enabled: root._loadProfileSelectedId !== ""
                onClicked: root.requestDeleteSelectedProfile()
            }

            DialogButton {
                objectName: "loadProfileButton"

                theme: root.theme
                look: "confirm"
                text: qsTr("Load")
                enabled: root._loadProfileSelectedId !== ""
                onClicked: loadProfileDialog.confirm()
            }
        }
    }

    PageDialog {
        id: deleteProfileDialog
        objectName: "deleteProfileDialog"

        host: root
        theme: root.theme
        title: qsTr("Delete settings profile")

        contentItem: DeletePrompt {
            textWidth: 420
            question: qsTr("Are you sure you want to delete this saved profile?")
            name: root._deleteProfileName
            note: qsTr("This cannot be undone.")
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                theme: root.theme
                text: qsTr("Cancel")
                onClicked: deleteProfileDialog.close()
            }

            DialogButton {
                objectName: "confirmDeleteProfileButton"

                theme: root.theme
                look: "danger"
                text: qsTr("Delete")
                onClicked: {
                    deleteProfileDialog.close()
                    root.deleteSettingsProfileById(root._deleteProfileId)
                }
            }
        }
    }

    // Stored as JSON texts, written key by key with setValue and sync.
    Settings {
        id: rangeSettings

        category: "ranges"
    }

    Settings {
        id: settingsProfileStore

        category: "settings_profiles"
    }

    OptionPopup {
        id: variantPopup
        objectName: "variantPopup"

        host: root
        theme: root.theme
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

        host: root
        theme: root.theme
        label: qsTr("Utility model")
        action: root.isIcm ? qsTr("Switch to Cash") : qsTr("Switch to ICM")
        onChosen: root.utilityModel = root.isIcm ? "cash" : "icm"
    }

    DismissLayer {
        objectName: "utilityDismissLayer"
        popup: utilityPopup
    }
}
