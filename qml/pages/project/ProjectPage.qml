import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Dialogs
import Qt.labs.settings
import Varnholt
import "../../components/rangetext.js" as RangeText
import "board.js" as Board
import "../../components/form/fields.js" as Fields
import "rangelibrary.js" as RangeLibrary
import "profiles.js" as Profiles
import "../../components/solvemap.js" as SolveMap
import "../../components/reasontext.js" as Reasons
import "../../components/presets.js" as Presets

// The set-up page: board, game settings, sizing and both ranges of the spot to solve. Every value
// is the shell's, bound in one way and written back by the shell's change handlers; the page's
// own edits assign these properties directly.
Item {
    id: root

    // ---- inputs from the shell --------------------------------------------------------------------
    property var theme
    property Typography type: Typography {}
    property bool canSolve: true
    // Why the shell refuses to solve ("" when it does not), and the state key of the input to mark.
    property string solveRefusalReason: ""
    property string solveRefusalKey: ""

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
    property string _deleteRangeError: ""
    property string _deleteRangePlayer: ""
    property string _deleteRangeName: ""
    property string _deleteRangeKind: ""
    property int _deleteFolderChildCount: 0
    // The player an import will select; the shell aims its home-page import at OOP.
    property string _importRangeFocusPlayer: "oop"
    readonly property string importRangePlayer: root._importRangeFocusPlayer
    property string _importRangeError: ""
    property string _importRangeNormalizedText: ""
    // What the import left out of the file, shown before the user confirms; empty when nothing was.
    property string _importRangeNote: ""

    // ---- settings profiles (persisted in "settings_profiles") and their dialogs ------------------
    property var settingsProfiles: []
    property string _saveProfileError: ""
    property string _loadProfileSelectedId: ""
    property string _loadProfileError: ""
    property string _deleteProfileError: ""
    property string _deleteProfileId: ""
    property string _deleteProfileName: ""
    // The lists follow the store only once the page has read it at its start.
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
    // Payout and stack lists hold several numbers: wider than the number fields, and never
    // narrower than the longer of their hints in the language shown.
    readonly property int _listFieldWidth: Math.max(root._scaled(150, 120), Math.ceil(listHintMetrics.advanceWidth) + 18)
    readonly property int recommendedWindowWidth: flickable
                                                  ? Math.ceil(Math.max(flickable._row1RequiredWidth,
                                                                       flickable._rangesRequiredWidth))
                                                  : 1540

    signal goToSolve()
    // A loaded profile held numbers its fields refuse: each kept the set-up's value (`refused` as
    // ProjectValues.checked gives it). The shell tells the user as it does for an opened project.
    signal profileValuesRefused(var refused)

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
        return root.readImportedRangeText(rawText).text
    }

    // {text, skipped, offDeck}: the range text and what the import leaves out.
    function readImportedRangeText(rawText) {
        return RangeText.readImportedRangeText(rawText, root.variantRanks)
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
        if (String(text).trim() === "")
            return ""
        if (!RangeText.rangeHasHand(text, root.variantRanks))
            return qsTr("No hand of this deck has a weight above 0")
        const board = SolveMap.normalizeBoardText(root.boardText, root.rankAlphabet)
        if (!RangeText.rangeHasHand(text, root.variantRanks, board))
            return qsTr("The board blocks every hand of this range")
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

    // {text, tree, unreadable} of the player's stored tree (`readStoredTree`); a settings file that
    // cannot be read counts as unreadable text with nothing to keep (`unreachable`).
    function _readStoredCustomTree(player) {
        const text = RangeLibrary.storedText(rangeSettings, root._playerKey(player) + "CustomRangesJson")
        if (text === undefined)
            return { text: "", tree: null, unreadable: true, unreachable: true }
        return Object.assign({ text: text }, RangeLibrary.readStoredTree(text))
    }

    // The stored custom tree, or null when nothing usable is stored; unreadable text is kept.
    function _loadPersistedCustomRanges(player) {
        return root._keptStoredCustomTree(player).tree
    }

    // `_readStoredCustomTree`, with `kept` telling whether unreadable text has its copy.
    function _keptStoredCustomTree(player) {
        const stored = root._readStoredCustomTree(player)
        if (stored.unreadable && !stored.unreachable)
            stored.kept = RangeLibrary.keepUnreadable(rangeSettings, root._playerKey(player) + "CustomRangesJson", stored.text, root._log)
        return stored
    }

    // Writes the trees of `players` (["oop", "ip"]) as `trees` holds them under "<player>CustomRanges",
    // all or none; whether the store holds them.
    function _storeCustomTrees(players, trees) {
        const entries = {}
        players.forEach(player => {
            const text = RangeLibrary.storedTreeText(trees[player + "CustomRanges"])
            if (RangeLibrary.storedText(rangeSettings, player + "CustomRangesJson") !== text)
                entries[player + "CustomRangesJson"] = text
        })
        return Object.keys(entries).length === 0 || RangeLibrary.writeSettings(rangeSettings, entries)
    }

    // What an edit says when it wrote nothing: the settings file could not be read (`refusal`
    // "unreadable"), the store refused its write, or another window kept the settings file busy;
    // the list it changed stays as stored.
    function _notWrittenText(what, refusal) {
        if (refusal === "unreadable") {
            switch (what) {
            case "profile":
                return qsTr("The profile was not saved: the settings file cannot be read.")
            case "range":
                return qsTr("The range was not saved: the settings file cannot be read.")
            case "folder":
                return qsTr("The folder was not saved: the settings file cannot be read.")
            default:
                return qsTr("Nothing was deleted: the settings file cannot be read.")
            }
        }
        if (SettingsStore.lastWriteBusy)
            return qsTr("Another Varnholt window is busy with the settings. Please try again.")
        switch (what) {
        case "profile":
            return qsTr("The profile was not saved: the settings folder or file cannot be written.")
        case "range":
            return qsTr("The range was not saved: the settings folder or file cannot be written.")
        case "folder":
            return qsTr("The folder was not saved: the settings folder or file cannot be written.")
        default:
            return qsTr("Nothing was deleted: the settings folder or file cannot be written.")
        }
    }

    // Runs one edit of a stored list, from reading the store to writing it, while no other window
    // of the application can edit (`SettingsLock`). While another window keeps the lock past the
    // bounded wait, nothing is edited: `tell` gets the message and the edit counts as refused.
    function _underStoreLock(edit, tell) {
        return SettingsLock.hold(edit, () => {
            tell(qsTr("Another Varnholt window is busy with the settings. Please try again."))
            return false
        })
    }

    // What an edit of a stored list starts from: the `list` a read of the store (`stored`) gave, as
    // another window may have written it since this one last read. Stored text that cannot be
    // parsed holds no list: once its copy is kept, this window's own list (`own`) stands for it.
    // {list}, or {refusal} when the edit must write nothing: "unreadable" while the settings file
    // cannot be read, "unwritten" when the unreadable text's copy could not be stored.
    function _storedList(stored, list, own) {
        if (stored.unreachable)
            return { refusal: "unreadable" }
        if (stored.unreadable)
            return stored.kept ? { list: own } : { refusal: "unwritten" }
        return { list: list }
    }

    // The side of the range library an edit of `key`'s tree starts from (`_storedList`), or
    // {refusal}.
    function _librarySide(key) {
        const stored = root._keptStoredCustomTree(key)
        const tree = root._storedList(stored, stored.tree || [], root[key + "CustomRanges"])
        if (tree.refusal)
            return tree
        return { tree: tree.list, openFolderIds: root[key + "OpenFolderIds"],
                 selectedId: root[key + "SelectedId"], category: root[key + "RangeCategory"] }
    }

    // The lists follow what other windows stored; a list that did not change is left as it is, so
    // its rows keep their places. An unreadable store leaves the lists alone (the edits keep its copy),
    // and so does a settings file that cannot be read at all. Reading never writes: a list read here
    // may already be older than the file, and written back it would take another window's edit away.
    function refreshStoredLibrary() {
        if (!root._storeReady)
            return
        const text = RangeLibrary.storedText(settingsProfileStore, "profilesJson")
        const profiles = text === undefined ? { unreadable: true } : Profiles.readStoredProfiles(text)
        if (!profiles.unreadable && JSON.stringify(profiles.list) !== JSON.stringify(root.settingsProfiles))
            root.settingsProfiles = profiles.list
        RangeLibrary.PLAYERS.forEach(key => {
            const stored = root._readStoredCustomTree(key)
            const tree = stored.tree || []
            if (!stored.unreadable && RangeLibrary.storedTreeText(tree) !== RangeLibrary.storedTreeText(root[key + "CustomRanges"]))
                root[key + "CustomRanges"] = tree
        })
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
        libraryDialogs.saveRangeNameField.text = ""
        libraryDialogs.saveRangeDialog.open()
    }

    function openAddFolderDialog(player) {
        root._addFolderPlayer = player
        root._addFolderError = ""
        libraryDialogs.addFolderNameField.text = ""
        libraryDialogs.addFolderDialog.open()
    }

    function openDeleteSelectedDialog(player) {
        if (player !== "oop" && player !== "ip" || root[player + "RangeCategory"] !== 2)
            return
        const prompt = RangeLibrary.deletePrompt(root[player + "CustomRanges"], root[player + "SelectedId"])
        if (!prompt)
            return
        root._deleteRangePlayer = player
        root._deleteRangeError = ""
        root._deleteRangeKind = prompt.kind
        root._deleteRangeName = prompt.name
        root._deleteFolderChildCount = prompt.childCount
        libraryDialogs.confirmDeleteDialog.open()
    }

    // The engine's grammar on one sizing text, for the mark on its field while typing: why a solve
    // cannot read it, as {text, args} for `reasonText` (empty when it reads, or without a controller).
    function sizingTextReason(text, raises) {
        const c = root._controller
        const reason = c && typeof c.checkSizingText === "function" ? c.checkSizingText(text, raises) : null
        return reason && reason.text ? reason : ({})
    }

    // A reason of the controller in the language shown now; read in a binding, it follows a change
    // of language.
    function reasonText(reason) {
        return Reasons.reasonText(reason)
    }

    function openImportRangeDialog(focusPlayer) {
        root._importRangeFocusPlayer = focusPlayer === "ip" ? "ip" : "oop"
        root._importRangeError = ""
        root._importRangeNormalizedText = ""
        root._importRangeNote = ""
        libraryDialogs.importRangeNameField.text = ""
        libraryDialogs.importRangeFileDialog.active = true
    }

    // The accepted file of the import: read, normalised, a name suggested, the name dialog opened.
    function _importRangeFileChosen(fileUrl) {
        root._importRangeError = ""
        root._importRangeNormalizedText = ""
        root._importRangeNote = ""
        const read = root._controller ? root._controller.readTextFile(fileUrl) : { ok: false }
        const imported = RangeLibrary.importedFile(read, text => root.readImportedRangeText(text))
        root._importRangeNormalizedText = imported.normalizedText
        root._importRangeError = imported.error
        root._importRangeNote = imported.note
        if (read && read.ok)
            libraryDialogs.importRangeNameField.text = RangeLibrary.suggestedImportName(String(fileUrl))
        libraryDialogs.importRangeNameDialog.open()
    }

    function commitSaveRange() {
        return root._underStoreLock(() => {
            const player = root._saveRangePlayer
            const key = root._playerKey(player)
            const side = root._librarySide(key)
            if (side.refusal) {
                root._saveRangeError = root._notWrittenText("range", side.refusal)
                return false
            }
            const edit = RangeLibrary.saveRange(side, libraryDialogs.saveRangeNameField.text, root._saveRangeValue, player)
            if (!edit.ok) {
                root._saveRangeError = edit.error
                return false
            }
            if (!root._storeCustomTrees([key], { [key + "CustomRanges"]: edit.tree })) {
                root._saveRangeError = root._notWrittenText("range")
                return false
            }
            root._applyLibraryEdit(key, edit)
            return true
        }, message => root._saveRangeError = message)
    }

    function commitAddFolder() {
        return root._underStoreLock(() => {
            const key = root._playerKey(root._addFolderPlayer)
            const side = root._librarySide(key)
            if (side.refusal) {
                root._addFolderError = root._notWrittenText("folder", side.refusal)
                return false
            }
            const edit = RangeLibrary.addFolder(side, libraryDialogs.addFolderNameField.text)
            if (!edit.ok) {
                root._addFolderError = edit.error
                return false
            }
            if (!root._storeCustomTrees([key], { [key + "CustomRanges"]: edit.tree })) {
                root._addFolderError = root._notWrittenText("folder")
                return false
            }
            root._applyLibraryEdit(key, edit)
            return true
        }, message => root._addFolderError = message)
    }

    function commitImportRange() {
        return root._underStoreLock(() => {
            const sides = { oop: root._librarySide("oop"), ip: root._librarySide("ip") }
            const refused = sides.oop.refusal || sides.ip.refusal
            if (refused) {
                root._importRangeError = root._notWrittenText("range", refused)
                return false
            }
            const edit = RangeLibrary.importRange(sides, root._importRangeFocusPlayer, libraryDialogs.importRangeNameField.text,
                                                  root._importRangeNormalizedText)
            if (!edit.ok) {
                root._importRangeError = edit.error
                return false
            }
            if (!root._storeCustomTrees(RangeLibrary.PLAYERS, { oopCustomRanges: edit.oop.tree, ipCustomRanges: edit.ip.tree })) {
                root._importRangeError = root._notWrittenText("range")
                return false
            }
            root._applyLibraryEdit(edit.focus, edit[edit.focus])
            const other = edit.focus === "oop" ? "ip" : "oop"
            root._applyLibraryEdit(other, edit[other])
            root._importRangeError = ""
            return true
        }, message => root._importRangeError = message)
    }

    // Moves the selection only: the player's working range is not a library node. Whether the
    // entry is gone (nothing selected counts as done).
    function deleteSelectedItem(player) {
        root._deleteRangeError = ""
        return root._underStoreLock(() => {
            const key = root._playerKey(player)
            if (root[key + "RangeCategory"] !== 2 || root[key + "SelectedId"] === "")
                return true
            const side = root._librarySide(key)
            if (side.refusal) {
                root._deleteRangeError = root._notWrittenText("delete", side.refusal)
                return false
            }
            const edit = RangeLibrary.deleteSelected(side)
            if (!root._storeCustomTrees([key], { [key + "CustomRanges"]: edit.tree })) {
                root._deleteRangeError = root._notWrittenText("delete")
                return false
            }
            root[key + "OpenFolderIds"] = edit.openFolderIds
            root[key + "CustomRanges"] = edit.tree
            root[key + "SelectedId"] = edit.selectedId
            return true
        }, message => root._deleteRangeError = message)
    }

    // ---- settings profiles ----------------------------------------------------------------------
    // {list, unreadable}: as `_readStoredCustomTree`, with `unreachable` while the settings file cannot
    // be read and `kept` telling whether unreadable text has its copy.
    function _readStoredSettingsProfiles() {
        const text = RangeLibrary.storedText(settingsProfileStore, "profilesJson")
        if (text === undefined)
            return { list: [], unreadable: true, unreachable: true }
        const stored = Profiles.readStoredProfiles(text)
        if (stored.unreadable)
            stored.kept = RangeLibrary.keepUnreadable(settingsProfileStore, "profilesJson", text, root._log)
        return stored
    }

    // The profiles an edit starts from (`_storedList`).
    function _storedSettingsProfiles() {
        const stored = root._readStoredSettingsProfiles()
        return root._storedList(stored, stored.list, root.settingsProfiles)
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

    // Whether the store holds `list`.
    function _storeSettingsProfiles(list) {
        return RangeLibrary.writeChangedSetting(settingsProfileStore, "profilesJson", JSON.stringify(Profiles.sanitizeProfiles(list)))
    }

    function currentSettingsSnapshot() {
        return Profiles.snapshotOf(root)
    }

    // Key by key through the shell's coercion: a value that does not fit its property is skipped.
    // Numbers are checked against their fields' ranges first; gives the refused ones.
    function applySettingsSnapshot(data) {
        if (data === undefined || data === null)
            return []
        const load = Profiles.loadAssignments(data, root, Presets.newProjectPreset(0))
        load.assignments.forEach(pair => {
            const value = SolveMap.coerceValue(pair[0], pair[1])
            if (value !== undefined)
                root[pair[0]] = value
        })
        return load.refused
    }

    // Whether the profile is gone.
    function deleteSettingsProfileById(id) {
        root._deleteProfileError = ""
        return root._underStoreLock(() => {
            const stored = root._storedSettingsProfiles()
            if (stored.refusal) {
                root._deleteProfileError = root._notWrittenText("delete", stored.refusal)
                return false
            }
            const list = Profiles.withoutProfile(stored.list, id)
            if (!root._storeSettingsProfiles(list)) {
                root._deleteProfileError = root._notWrittenText("delete")
                return false
            }
            root.settingsProfiles = list
            if (root._loadProfileSelectedId === String(id))
                root._loadProfileSelectedId = ""
            return true
        }, message => root._deleteProfileError = message)
    }

    function openLoadProfileDialog() {
        root.refreshStoredLibrary()
        root._loadProfileError = ""
        root._loadProfileSelectedId = ""
        profileDialogs.loadProfileDialog.open()
    }

    function openSaveProfileDialog() {
        root._saveProfileError = ""
        profileDialogs.saveProfileNameField.text = ""
        profileDialogs.saveProfileDialog.open()
    }

    function commitSaveProfile() {
        return root._underStoreLock(() => {
            const stored = root._storedSettingsProfiles()
            if (stored.refusal) {
                root._saveProfileError = root._notWrittenText("profile", stored.refusal)
                return false
            }
            const list = Profiles.saveProfile(stored.list, profileDialogs.saveProfileNameField.text,
                                              root.currentSettingsSnapshot(), Date.now())
            if (list === null) {
                root._saveProfileError = qsTr("Please enter a name.")
                return false
            }
            if (!root._storeSettingsProfiles(list)) {
                root._saveProfileError = root._notWrittenText("profile")
                return false
            }
            root.settingsProfiles = list
            return true
        }, message => root._saveProfileError = message)
    }

    function commitLoadProfile() {
        const profile = Profiles.findProfile(root.settingsProfiles, root._loadProfileSelectedId)
        if (!profile) {
            root._loadProfileError = qsTr("Please select a profile.")
            return false
        }
        const refused = root.applySettingsSnapshot(profile.data)
        if (refused.length > 0)
            root.profileValuesRefused(refused)
        return true
    }

    function requestDeleteSelectedProfile() {
        const profile = Profiles.findProfile(root.settingsProfiles, root._loadProfileSelectedId)
        if (!profile)
            return
        root._deleteProfileId = profile.id
        root._deleteProfileName = profile.name
        root._deleteProfileError = ""
        profileDialogs.deleteProfileDialog.open()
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
        root._placeUnder(cardPickerDialog, boardCard.boardDisplay, 8)
    }

    function _positionVariantPopupUnderButton() {
        root._placeUnder(variantPopup, modeCard.variantButton, 2)
    }

    function _positionUtilityPopupUnderButton() {
        root._placeUnder(utilityPopup, modeCard.utilityButton, 2)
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
    // Another window may have stored profiles or ranges while this one was in the background.
    readonly property bool _windowActive: root.Window.active
    on_WindowActiveChanged: {
        if (root._windowActive)
            root.refreshStoredLibrary()
    }

    Component.onCompleted: {
        root.oopStandardOverrides = root._loadPersistedStandardOverrides("oop")
        root.ipStandardOverrides = root._loadPersistedStandardOverrides("ip")
        root.oopExploitOverrides = root._loadPersistedExploitOverrides("oop")
        root.ipExploitOverrides = root._loadPersistedExploitOverrides("ip")
        root._loadBundledPresetRanges()
        // Only the edits write the lists, each under the edit lock from the file as it is then;
        // an unreadable store stays as it is until the user saves.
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

    // The other stacks' hint, in the list fields' font (8 px of padding each side).
    TextMetrics {
        id: listHintMetrics

        font.family: root.theme ? root.theme.fontMono : "monospace"
        font.pixelSize: root.type.labelMd
        text: qsTr("e.g., 1200, 800, 400")
    }

    // =============================================================================================
    // The page
    // =============================================================================================

    Flickable {
        id: flickable
        objectName: "pageFlickable"

        readonly property real _row1RequiredWidth: 24 + 24
                                                   + Math.max(boardCard.boardDisplay.implicitWidth + 27, 240) + 16
                                                   + (gameSettingsCard ? gameSettingsCard.implicitWidth : 420) + 16
                                                   + (oopSizingCard ? oopSizingCard.implicitWidth : 520) + 16
                                                   + (ipSizingCard ? ipSizingCard.implicitWidth : 520)
        readonly property real _rangesRequiredWidth: 24 + 24
                                                     + (oopRangePanel ? oopRangePanel.matrix.implicitWidth : 0) + 16
                                                     + (ipRangePanel ? ipRangePanel.matrix.implicitWidth : 0)
        // What the page really needs before it scrolls sideways: row 1 on two lines, the range
        // cards one above the other.
        readonly property real _row1WrappedWidth: 24 + 24 + 16
                                                  + Math.max(boardCard.boardDisplay.implicitWidth + 27, oopSizingCard.implicitWidth)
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
                        // "Ready" only when a solve may start; a board alone is not enough.
                        badge: root.canSolve ? qsTr("Ready") : qsTr("Setup Required")
                        badgeColor: root.canSolve ? root._tokenColor("success", "#3FB950")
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
                            font.pixelSize: root.type.labelSm
                            color: memoryColumn.warning ? root._tokenColor("danger", "#F85149") : root._tokenColor("textMuted", "#8B949E")
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                        }

                        Text {
                            objectName: "availableRamLine"
                            Layout.alignment: Qt.AlignRight
                            text: qsTr("Available RAM: %1").arg(memoryColumn.c && memoryColumn.c.effectiveAvailableMemoryText
                                                                ? memoryColumn.c.effectiveAvailableMemoryText : qsTr("—"))
                            font.pixelSize: root.type.labelSm
                            color: root._tokenColor("textMuted", "#8B949E")
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                        }
                    }

                    Item {
                        implicitWidth: 12
                    }

                    // The first thing that keeps Continue disabled, beside it: up to 340 px wide,
                    // and wrapped into what the row has left where a long translation needs more,
                    // so that the row never grows wider than the page.
                    Text {
                        objectName: "solveRefusalLine"

                        Layout.alignment: Qt.AlignVCenter
                        Layout.fillWidth: true
                        Layout.preferredWidth: Math.min(implicitWidth, 340)
                        Layout.maximumWidth: 340
                        visible: !root.canSolve && root.solveRefusalReason !== ""
                        text: root.solveRefusalReason
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignRight
                        font.pixelSize: root.type.labelSm
                        color: root._tokenColor("warn", "#F0883E")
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

                    // The board, and under it the variant, utility and profile buttons.
                    ColumnLayout {
                        id: boardColumn

                        readonly property real _cardMin: boardCard.boardDisplay.implicitWidth + 27
                        readonly property real _cardMax: row1.wide ? Math.max(240, boardColumn._cardMin)
                                                                   : Number.POSITIVE_INFINITY

                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: !row1.wide
                        Layout.preferredHeight: row1.wide ? -1 : row1.line1Height
                        spacing: 12

                        BoardCard {
                            id: boardCard
                            objectName: "boardCard"

                            Layout.minimumWidth: boardColumn._cardMin
                            Layout.maximumWidth: boardColumn._cardMax
                            Layout.fillWidth: true
                            page: root
                            theme: root.theme
                            type: root.type
                        }

                        GameModeCard {
                            id: modeCard

                            Layout.minimumWidth: boardColumn._cardMin
                            Layout.maximumWidth: boardColumn._cardMax
                            Layout.fillWidth: true
                            page: root
                            theme: root.theme
                            type: root.type
                            onVariantMenuRequested: root._togglePopup(variantPopup, root._positionVariantPopupUnderButton)
                            onUtilityMenuRequested: root._togglePopup(utilityPopup, root._positionUtilityPopupUnderButton)
                        }

                        // Keeps both cards at the top when the row is taller than the column.
                        Item {
                            Layout.fillHeight: true
                        }
                    }

                    GameSettingsCard {
                        id: gameSettingsCard

                        page: root
                        theme: root.theme
                        type: root.type
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.minimumWidth: gameSettingsCard.implicitWidth
                        Layout.preferredHeight: row1.wide ? row1.uniformColumnHeight : row1.line1Height
                        Layout.minimumHeight: Layout.preferredHeight
                    }

                    SizingCard {
                        id: oopSizingCard

                        page: root
                        theme: root.theme
                        type: root.type
                        player: "oop"
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.minimumWidth: oopSizingCard.implicitWidth
                        Layout.preferredHeight: row1.wide ? row1.uniformColumnHeight : row1.line2Height
                        Layout.minimumHeight: Layout.preferredHeight
                    }

                    SizingCard {
                        id: ipSizingCard

                        page: root
                        theme: root.theme
                        type: root.type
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

                        page: root
                        theme: root.theme
                        type: root.type
                        player: "oop"
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                    }

                    RangePanel {
                        id: ipRangePanel

                        page: root
                        theme: root.theme
                        type: root.type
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

    CardPickerDialog {
        id: cardPickerDialog
        objectName: "cardPickerDialog"

        page: root
        theme: root.theme
        type: root.type
    }

    RangeLibraryDialogs {
        id: libraryDialogs

        page: root
        theme: root.theme
        type: root.type
    }

    ProfileDialogs {
        id: profileDialogs

        page: root
        theme: root.theme
        type: root.type
    }

    // Stored as JSON texts; the settings objects name the file and category that `SettingsStore` writes
    // and reads on disk (`RangeLibrary.writeSettings`, `storedText`).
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
