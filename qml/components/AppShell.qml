import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.settings
import "../pages/home"
import "../pages/project"
import "../pages/solve"
import "../pages/results"
import "../pages/settings"
import "../theme"
import Varnholt
import "form"
import "solvemap.js" as SolveMap
import "reasontext.js" as Reasons
import "labelled.js" as Labelled
import "presets.js" as Presets
import "projectvalues.js" as ProjectValues

// The interface's one owner of the spot being set up. It holds the project state with its presets
// and a pair of ranges per deck variant, decides whether a solve may start, builds the solve
// request, and hosts the five pages under the top bar with the navigation rules and shortcuts.
// The set-up page edits the state through two-way bindings; the other pages only read it.
Item {
    id: shell

    property var controller: null

    // The one Theme and Typography of the interface, handed to every page.
    readonly property alias theme: theme
    readonly property alias type: type

    // ---- project state (the projectState record, in its order) --------------------------------------
    property string gameVariant: "holdem"
    property string boardText: ""
    property string oopRangeText: ""
    property string ipRangeText: ""
    // Stored and shown to the pages, never sent to a solve.
    property string betSizesText: ""
    property int maxIterations: 0
    property real startingPot: 0
    property real effectiveStack: 0
    property string utilityModel: "cash"
    property real oopStack: 0
    property real ipStack: 0
    property string icmPayoutsText: ""
    property string icmOtherStacksText: ""
    property int threadCount: shell._machineThreadCount > 0 ? shell._machineThreadCount : 1
    property string startingStreet: "flop"
    // Percent of the starting pot.
    property real targetExploitability: 0.0
    property real rakePercent: 0.0
    property int rakeCap: 0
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

    readonly property bool isShortDeck: SolveMap.isShortDeck(shell.gameVariant)
    readonly property var variantRanks: SolveMap.variantRanks(shell.gameVariant)
    readonly property string rankAlphabet: shell.variantRanks.join("")
    readonly property bool developerMode: !!(shell.controller && shell.controller.developerMode)

    // ---- navigation ------------------------------------------------------------------------------
    property int navIndex: 0
    // A project was started, loaded or quick-solved; the Setup page is reachable only then.
    property bool hasProject: false
    readonly property int projectRecommendedWidth: projectPage.recommendedWindowWidth > 0
                                                   ? projectPage.recommendedWindowWidth : 1540

    // ---- presets (constant for a run: their only inputs are the controller's constants) -------------
    readonly property var startupBlankPreset: Presets.startupBlankPreset(shell._machineThreadCount)
    readonly property var defaultPreset: Presets.defaultPreset(shell._machineThreadCount)
    readonly property var defaultPresetShortDeck: Presets.defaultPresetShortDeck(shell._machineThreadCount)
    readonly property var customerQuickSolvePreset: Presets.customerQuickSolvePreset(shell._machineThreadCount)
    readonly property var customerQuickSolvePresetShortDeck: Presets.customerQuickSolvePresetShortDeck(
                                                                 shell._machineThreadCount)
    readonly property var newProjectPreset: Presets.newProjectPreset(shell._machineThreadCount)

    // ---- per-variant range memory ------------------------------------------------------------------
    // The normalised variant whose ranges the range properties hold.
    property string _lastGameVariant: "holdem"
    property bool _variantSwapInProgress: false
    property bool _holdemRangesInitialized: false
    property string _holdemOopRangeText: ""
    property string _holdemIpRangeText: ""
    property bool _shortDeckRangesInitialized: false
    property string _shortDeckOopRangeText: ""
    property string _shortDeckIpRangeText: ""

    // ---- solve gate ------------------------------------------------------------------------------
    // The engine's own bet grammar judges the twelve sizing texts: key → its reason ({text, args},
    // translated where it is shown), for those it refuses.
    readonly property var sizingErrors: shell._checkSizingTexts(shell)
    // The first input that keeps the spot from being solved ({ key, problem, message }), or null.
    readonly property var solveGateProblem: SolveMap.solveGateProblem(shell.exportProjectState(), shell.sizingErrors)
    readonly property bool _canSolveBase: shell.solveGateProblem === null
    readonly property bool canSolve: shell._canSolveBase && shell._hasEnoughRamToSolve()
    // Why Solve is refused, in words, or "" when it is not: shown beside the disabled button, in
    // the Solve tab's tip and, on F5, in the top bar.
    readonly property string solveRefusalReason: shell._refusalText(shell.solveGateProblem, shell.canSolve)
    // The projectState key of the input the reason is about ("" for memory).
    readonly property string solveRefusalKey: shell.solveGateProblem ? shell.solveGateProblem.key : ""

    readonly property bool solveRunning: !!(shell.controller && shell.controller.running)
    readonly property bool _running: shell.solveRunning
    // What runs once the solve has stopped (closing the window), and whether the user chose to stop it.
    property var _afterSolveStops: null
    property bool _stopRequested: false
    // While a solve runs on the Solve page, the user stays there.
    readonly property bool _navigationLocked: shell.navIndex === 2 && shell._running
    readonly property int _machineThreadCount: shell.controller && shell.controller.systemThreadCount > 0
                                               ? shell.controller.systemThreadCount : 0

    // ---- unsaved work ------------------------------------------------------------------------------
    // The record as last saved, opened or freshly started, whether a solve has produced results
    // since, and what a save would then have written of the node locks: together they say whether
    // replacing the project would lose anything. Locks edited and set back are no loss.
    property string _savedStateText: ""
    property bool _resultsUnsaved: false
    property string _savedLocksDigest: ""
    readonly property string _locksDigest: shell.controller && shell.controller.nodeLocksDigest !== undefined
                                           ? String(shell.controller.nodeLocksDigest) : ""
    // Locks a plain start would drop that are in no file.
    readonly property bool _locksUnsaved: shell._locksDigest !== "" && shell._locksDigest !== shell._savedLocksDigest
    readonly property bool hasUnsavedWork: shell.hasProject
                                           && (shell._resultsUnsaved
                                               || shell._locksDigest !== shell._savedLocksDigest
                                               || JSON.stringify(shell.exportProjectState()) !== shell._savedStateText)
    property var _afterUnsavedPrompt: null
    // The last opened project's (or loaded settings profile's) refused numbers, one line each
    // ("<field>: <reason>"), and which of the two held them: "project" or "profile".
    property var refusedProjectValues: []
    property string _refusedValuesSource: "project"

    // ---- project record ----------------------------------------------------------------------------
    function exportProjectState() {
        return SolveMap.stateRecord(shell)
    }

    // Keys the record lacks, and values that cannot be read as the key's type, keep the current
    // value; one bad value never stops the rest. The variant comes first, so a record of the other
    // deck swaps the range memory before its own ranges land.
    function applyProjectState(p) {
        if (!p)
            return
        for (const key of SolveMap.projectStateKeys) {
            const value = SolveMap.coerceValue(key, p[key])
            if (value === undefined)
                continue
            try {
                shell[key] = value
            } catch (error) {
                console.warn("applyProjectState: kept", key, "-", error)
            }
        }
    }

    // An opened project's record: each number checked against its field's range first, a refused
    // one replaced by the new-project default and told to the user with the reason a typed number
    // gets. The rest of the record loads.
    function applyLoadedProjectState(p) {
        const result = ProjectValues.checked(p, shell.newProjectPreset)
        shell.applyProjectState(result.record)
        shell.tellRefusedValues(result.refused, "project")
        return result.refused
    }

    // Tells the refused numbers of an opened project or a loaded settings profile in one box, each
    // with the reason a typed number gets; with none, nothing opens.
    function tellRefusedValues(refused, source) {
        shell._refusedValuesSource = source
        shell.refusedProjectValues = ProjectValues.refusalLines(
                    refused, qsTranslate("NumberField", "Out of range: %1 to %2. Kept %3."),
                    shell.numberFieldName)
        if (shell.refusedProjectValues.length > 0)
            refusedValuesDialog.open()
    }

    // The name of a number field (or a tournament list) as the set-up and solve pages show it; the
    // tournament layout labels the pot field "Pot size".
    function numberFieldName(key) {
        switch (key) {
        case "maxIterations": return qsTranslate("SolvePage", "Iteration limit")
        case "threadCount": return qsTranslate("HomePage", "Threads")
        case "startingPot": return SolveMap.isIcm(shell.utilityModel) ? qsTranslate("ProjectPage", "Pot size")
                                                                       : qsTranslate("ProjectPage", "Starting Pot")
        case "effectiveStack": return qsTranslate("ProjectPage", "Effective Stack")
        case "oopStack": return qsTranslate("ProjectPage", "OOP stack")
        case "ipStack": return qsTranslate("ProjectPage", "IP stack")
        case "icmPayoutsText": return qsTranslate("ProjectPage", "Payouts")
        case "icmOtherStacksText": return qsTranslate("ProjectPage", "Other stack sizes")
        case "targetExploitability": return qsTranslate("ProjectPage", "Target Exploitability (%)")
        case "rakePercent": return qsTranslate("ProjectPage", "Rake (%)")
        case "rakeCap": return qsTranslate("ProjectPage", "Rake Cap")
        case "oopAddAllInIfJamLtPct": return qsTr("OOP: %1").arg(qsTranslate("ProjectPage", "Add all-in if jam less than"))
        case "ipAddAllInIfJamLtPct": return qsTr("IP: %1").arg(qsTranslate("ProjectPage", "Add all-in if jam less than"))
        }
        return key
    }

    // The current project counts as safe: just saved, opened or started.
    function markProjectSaved() {
        shell._savedStateText = JSON.stringify(shell.exportProjectState())
        shell._resultsUnsaved = false
        shell._savedLocksDigest = shell._locksDigest
    }

    // Runs `proceed` at once when nothing would be lost; otherwise asks Save / Discard / Cancel
    // first, and runs it after a successful save or a discard.
    function whenWorkIsSafe(proceed) {
        if (!shell.hasUnsavedWork) {
            proceed()
            return
        }
        shell._afterUnsavedPrompt = proceed
        unsavedWorkDialog.open()
    }

    // A start other than the lock panel's re-solve drops the node locks: when some are in no file,
    // the user is asked first, as before replacing the project.
    function whenLocksAreSafe(proceed) {
        if (!shell._locksUnsaved) {
            proceed()
            return
        }
        shell._afterUnsavedPrompt = proceed
        unsavedWorkDialog.open()
    }

    // Runs `proceed` at once when no solve runs; otherwise asks whether to stop the solve first,
    // and runs it once the solve has stopped. Cancel keeps the solve and drops `proceed`.
    function whenNoSolveRuns(proceed) {
        if (!shell._running) {
            proceed()
            return
        }
        shell._afterSolveStops = proceed
        // Asked again while the solve is stopping (a second close): it already will go on.
        if (!shell._stopRequested)
            runningSolveDialog.open()
    }

    function _stopSolveChosen() {
        if (!shell._running) {
            shell._continueAfterSolveStops()
            return
        }
        shell._stopRequested = true
        shell.controller.cancelSolve()
    }

    function _continueAfterSolveStops() {
        const proceed = shell._afterSolveStops
        shell._afterSolveStops = null
        shell._stopRequested = false
        if (typeof proceed === "function")
            proceed()
    }

    function _continueAfterPrompt() {
        const proceed = shell._afterUnsavedPrompt
        shell._afterUnsavedPrompt = null
        if (typeof proceed === "function")
            proceed()
    }

    function quickSolvePresetForVariant(variant) {
        const v = String(variant === undefined || variant === null ? "holdem" : variant).trim().toLowerCase()
        return v === "shortdeck" ? shell.customerQuickSolvePresetShortDeck : shell.customerQuickSolvePreset
    }

    // ---- range memory ------------------------------------------------------------------------------
    function _normVariant(v) {
        return SolveMap.normVariant(v)
    }

    function _saveRangesForVariant(v) {
        if (shell._normVariant(v) === "shortdeck") {
            shell._shortDeckOopRangeText = shell.oopRangeText
            shell._shortDeckIpRangeText = shell.ipRangeText
            shell._shortDeckRangesInitialized = true
        } else {
            shell._holdemOopRangeText = shell.oopRangeText
            shell._holdemIpRangeText = shell.ipRangeText
            shell._holdemRangesInitialized = true
        }
    }

    function _ensureRangesInitialized(v) {
        const variant = shell._normVariant(v)
        const preset = shell.quickSolvePresetForVariant(variant)
        if (variant === "shortdeck" && !shell._shortDeckRangesInitialized) {
            shell._shortDeckOopRangeText = preset.oopRangeText || ""
            shell._shortDeckIpRangeText = preset.ipRangeText || ""
            shell._shortDeckRangesInitialized = true
        } else if (variant === "holdem" && !shell._holdemRangesInitialized) {
            shell._holdemOopRangeText = preset.oopRangeText || ""
            shell._holdemIpRangeText = preset.ipRangeText || ""
            shell._holdemRangesInitialized = true
        }
    }

    function _restoreRangesForVariant(v) {
        const shortDeck = shell._normVariant(v) === "shortdeck"
        shell.oopRangeText = shortDeck ? shell._shortDeckOopRangeText : shell._holdemOopRangeText
        shell.ipRangeText = shortDeck ? shell._shortDeckIpRangeText : shell._holdemIpRangeText
    }

    function _onRangeTextChanged() {
        if (shell._variantSwapInProgress)
            return
        shell._saveRangesForVariant(shell.gameVariant)
        shell._scheduleSolveMemEstimate()
    }

    onOopRangeTextChanged: shell._onRangeTextChanged()
    onIpRangeTextChanged: shell._onRangeTextChanged()
    onUtilityModelChanged: shell._scheduleSolveMemEstimate()

    onGameVariantChanged: {
        const next = shell._normVariant(shell.gameVariant)
        const prev = shell._normVariant(shell._lastGameVariant)
        if (next === prev)
            return
        shell._variantSwapInProgress = true
        shell._saveRangesForVariant(prev)
        shell._ensureRangesInitialized(next)
        shell._restoreRangesForVariant(next)
        shell._lastGameVariant = next
        shell._variantSwapInProgress = false
        // A page whose range fields the user edited holds plain values: point it at the incoming
        // variant's ranges again, so it never shows or writes back the other deck's range.
        shell._bindPages(["oopRangeText", "ipRangeText"])
        shell._scheduleSolveMemEstimate()
    }

    // ---- resets ------------------------------------------------------------------------------------
    // The variant switches before the preset applies, so a reset under short deck keeps the short-deck
    // ranges in their slot and starts from the preset's own (blank) ranges.
    function resetToStartupBlank() {
        homePage.projectFileUrl = ""
        shell.gameVariant = "holdem"
        shell.applyProjectState(shell.startupBlankPreset)
        shell.hasProject = false
        shell._clearControllerResults()
        shell._scheduleSolveMemEstimate()
        shell.syncPagesFromRoot()
    }

    function resetToNewProject() {
        homePage.projectFileUrl = ""
        shell.gameVariant = "holdem"
        shell.applyProjectState(shell.newProjectPreset)
        shell.hasProject = true
        shell._clearControllerResults()
        shell._scheduleSolveMemEstimate()
        shell.syncPagesFromRoot()
        shell.markProjectSaved()
    }

    // Quick Solve, on the current deck.
    function resetToDefaults() {
        homePage.projectFileUrl = ""
        const v = String(shell.gameVariant || "holdem").trim().toLowerCase()
        shell.applyProjectState(shell.quickSolvePresetForVariant(v))
        shell.gameVariant = v === "shortdeck" ? "shortdeck" : "holdem"
        shell.hasProject = true
        shell._clearControllerResults()
        shell._scheduleSolveMemEstimate()
        shell.syncPagesFromRoot()
        shell.markProjectSaved()
    }

    function _clearControllerResults() {
        solvePage.reSolvedConfig = null
        if (shell.controller && typeof shell.controller.clearResults === "function")
            shell.controller.clearResults()
    }

    // ---- page wiring -------------------------------------------------------------------------------
    // A page's own assignment replaces the binding from the shell; this restores live bindings on
    // both state pages. The solve page keeps its thread choice.
    function syncPagesFromRoot() {
        shell._bindPages(SolveMap.pageSyncKeys)
    }

    function _bindPages(keys) {
        for (const page of [projectPage, solvePage]) {
            for (const key of keys) {
                if (key in page)
                    page[key] = Qt.binding(function () { return shell[key] })
            }
        }
    }

    // The set-up page writes every edit straight back; the solve page only its thread count.
    function _wirePageWriteBacks() {
        for (const key of SolveMap.pageSyncKeys) {
            const signal = projectPage[key + "Changed"]
            if (signal)
                signal.connect(function () { shell[key] = projectPage[key] })
        }
        solvePage.threadCountChanged.connect(function () { shell.threadCount = solvePage.threadCount })
    }

    // ---- solve gate, estimate and start ------------------------------------------------------------
    function targetExploitabilityAmount() {
        return SolveMap.targetExploitabilityAmount(shell.startingPot, shell.targetExploitability)
    }

    function _normalizeBoardText(s) {
        return SolveMap.normalizeBoardText(s, shell.rankAlphabet)
    }

    function _isStrictBoardReady() {
        return SolveMap.isStrictBoardReady(shell.boardText, shell.rankAlphabet)
    }

    function _hasAnyHand(rangeText) {
        return SolveMap.hasAnyHand(rangeText, shell.rankAlphabet)
    }

    function _checkSizingTexts(state) {
        const out = {}
        if (!shell.controller || typeof shell.controller.checkSizingText !== "function")
            return out
        for (const key of SolveMap.sizingKeys) {
            const reason = shell.controller.checkSizingText(state[key], key.indexOf("Raise") >= 0)
            if (reason && reason.text)
                out[key] = reason
        }
        return out
    }

    // The name of a sizing field as the set-up page shows it.
    function sizingFieldName(key) {
        switch (key) {
        case "oopFlopBetSizesText": return qsTr("OOP flop bet sizes")
        case "oopFlopRaiseSizesText": return qsTr("OOP flop raise sizes")
        case "oopTurnBetSizesText": return qsTr("OOP turn bet sizes")
        case "oopTurnRaiseSizesText": return qsTr("OOP turn raise sizes")
        case "oopRiverBetSizesText": return qsTr("OOP river bet sizes")
        case "oopRiverRaiseSizesText": return qsTr("OOP river raise sizes")
        case "ipFlopBetSizesText": return qsTr("IP flop bet sizes")
        case "ipFlopRaiseSizesText": return qsTr("IP flop raise sizes")
        case "ipTurnBetSizesText": return qsTr("IP turn bet sizes")
        case "ipTurnRaiseSizesText": return qsTr("IP turn raise sizes")
        case "ipRiverBetSizesText": return qsTr("IP river bet sizes")
        case "ipRiverRaiseSizesText": return qsTr("IP river raise sizes")
        }
        return key
    }

    function _refusalText(found, canSolve) {
        if (found === null)
            return canSolve ? "" : shell._memoryRefusalText()
        switch (found.problem) {
        case "cardOutsideDeck": return qsTr("Board card %1 is not in the short deck (6 to A)").arg(found.card)
        case "board": return qsTr("Board needs 3, 4 or 5 cards, each a rank and a suit")
        case "repeatedCard": return qsTr("Board has the same card twice")
        case "sizingEmpty": return qsTr("%1 are empty — type sizes, or \",\" for none").arg(shell.sizingFieldName(found.key))
        case "sizingRefused": return Labelled.labelled(shell.sizingFieldName(found.key), shell.reasonText(found.message))
        case "rangeRefused": return (found.key === "oopRangeText" ? qsTr("OOP range: %1") : qsTr("IP range: %1"))
                                    .arg(projectPage.rangeProblem(shell[found.key]))
        case "noHand": return found.key === "oopRangeText" ? qsTr("OOP range has no hand") : qsTr("IP range has no hand")
        case "boardBlocked": return found.key === "oopRangeText" ? qsTr("OOP range: the board blocks every hand")
                                                                 : qsTr("IP range: the board blocks every hand")
        case "notPositive": return found.key !== "startingPot" ? qsTr("Effective stack must be above 0")
                                 : SolveMap.isIcm(shell.utilityModel) ? qsTr("Pot size must be above 0")
                                 : qsTr("Starting pot must be above 0")
        case "chipStack": return found.key === "oopStack" ? qsTr("OOP stack must be at least one whole chip")
                                                          : qsTr("IP stack must be at least one whole chip")
        case "payouts": return qsTr("ICM payouts: list whole-chip payouts, no more places than players")
        case "otherStacks": return qsTr("Other stacks: whole chips, separated by commas")
        case "outOfRange": return (found.whole ? qsTr("%1 must be a whole number from %2 to %3")
                                               : qsTr("%1 must be from %2 to %3"))
                                  .arg(shell.numberFieldName(found.key))
                                  .arg(ProjectValues.shown(found.key, found.low))
                                  .arg(ProjectValues.shown(found.key, found.high))
        case "chipSum": return qsTr("%1 together cannot exceed %2")
                               .arg(found.fields.map(function (k) { return shell.numberFieldName(k) }).join(", "))
                               .arg(String(found.high))
        }
        return ""
    }

    function _memoryRefusalText() {
        if (!shell.controller)
            return ""
        if (Number(shell.controller.solveRequiredMemoryBytes) > 0)
            return qsTr("Not enough free memory for this spot")
        const problem = shell.reasonText(shell.controller.solveRequiredMemoryProblem)
        return problem !== "" ? qsTr("The memory this spot needs cannot be estimated: %1").arg(problem)
                              : qsTr("Estimating the memory this spot needs…")
    }

    // A reason the controller gives as {text, args}, in the language shown now.
    function reasonText(reason) {
        return Reasons.reasonText(reason)
    }

    function _hasSizingFilled() {
        return SolveMap.hasSizingFilled(shell.exportProjectState())
    }

    function _hasEnoughRamToSolve() {
        if (!shell.controller)
            return false
        return SolveMap.hasEnoughRamToSolve(shell.controller.solveRequiredMemoryBytes,
                                            shell.controller.systemAvailableMemoryBytes,
                                            shell.controller.resultsReclaimableMemoryBytes)
    }

    function _solveMemCfg() {
        return SolveMap.buildSolveConfigMap(shell.exportProjectState())
    }

    // Also called where the set-up is replaced as a whole: a figure is asked for even when the new
    // set-up equals the old in every estimated field; one the gate refuses loses the old figure
    // when the timer runs.
    function _scheduleSolveMemEstimate() {
        solveMemEstimateTimer.arm()
    }

    // A set-up the gate refuses has no figure: the last one was for another set-up.
    function _requestSolveMemEstimate() {
        if (!shell._canSolveBase) {
            shell._clearSolveMemEstimate()
            return
        }
        if (!shell.controller || typeof shell.controller.requestSolveMemoryEstimate !== "function")
            return
        shell.controller.requestSolveMemoryEstimate(shell._solveMemCfg())
    }

    function _clearSolveMemEstimate() {
        if (shell.controller && typeof shell.controller.clearSolveMemoryEstimate === "function")
            shell.controller.clearSolveMemoryEstimate()
    }

    // F5: shows the Solve page and starts; the controller reports a refusal in its status text. A
    // spot the gate refuses says why in the top bar instead, for as long as the reason holds.
    function startSolve() {
        if (!shell.controller || shell._running)
            return
        if (!shell.canSolve) {
            if (shell.hasProject)
                topBar.showRefusal()
            else
                topBar.showNotice(() => qsTr("Start a project first"))
            return
        }
        shell.whenLocksAreSafe(function () {
            if (shell._running || !shell.canSolve)
                return
            shell.navIndex = 2
            shell.controller.startSolveWithConfig(shell._solveMemCfg())
        })
    }

    // ---- navigation --------------------------------------------------------------------------------
    function navigate(i) {
        if (shell._navigationLocked && i !== 2)
            return
        if (i === 3 && !shell._hasResults())
            return
        if (i === 1 && !shell.hasProject)
            return
        if (i === 2 && !shell.canSolve)
            return
        shell.navIndex = i
    }

    function _hasResults() {
        return !!shell.controller && Number(shell.controller.resultIterations) > 0
    }

    // A control on a page the user no longer sees keeps no keyboard focus: typed keys would reach
    // it unseen (a combo box takes a letter as a choice). The shell takes the focus; it handles no
    // keys, and the window's shortcuts still work.
    function _dropFocusOfHiddenPages() {
        const focused = shell.Window.activeFocusItem
        const shown = [homePage, projectPage, solvePage, resultsPage, settingsPage][shell.navIndex]
        for (let it = focused; it; it = it.parent) {
            if (it === shown)
                return
            if (it === pageStack) {
                shell.forceActiveFocus()
                return
            }
        }
    }

    onNavIndexChanged: {
        shell._dropFocusOfHiddenPages()
        shell._layOutShownPageForItsSize()
    }

    // The window size each page was last laid out for ("1100x800"), by page index. A hidden page
    // follows a resize only in part: Qt 6.4's layouts keep the old sizes of the children that
    // changed at once (a card's slots grow with the page's scale), so a page shown at another size
    // than it was last laid out for is measured again, as after a change of language. Replaced
    // whole on every change: a list changed in place may be a copy in compiled code.
    property var _laidOutSizes: []

    function _sizeKey() {
        return Math.round(shell.width) + "x" + Math.round(shell.height)
    }

    // Pages `indices` are laid out for the size now.
    function _noteLaidOut(indices) {
        const sizes = shell._laidOutSizes.slice()
        for (const i of indices)
            sizes[i] = shell._sizeKey()
        shell._laidOutSizes = sizes
    }

    function _layOutShownPageForItsSize() {
        if (shell._laidOutSizes[shell.navIndex] === shell._sizeKey())
            return
        shell._noteLaidOut([shell.navIndex])
        const shown = [homePage, projectPage, solvePage, resultsPage, settingsPage][shell.navIndex]
        Qt.callLater(LayoutMeasure.measureAgain, shown)
    }

    // The page in view lays out live as the window changes size.
    onWidthChanged: shell._noteLaidOut([shell.navIndex])
    onHeightChanged: shell._noteLaidOut([shell.navIndex])

    function _shortcutNavigate(i) {
        if (shell._navigationLocked)
            return
        if ((i === 1 && !shell.hasProject) || (i === 2 && !shell.canSolve) || (i === 3 && !shell._hasResults()))
            return
        shell.navIndex = i
    }

    // ---- objects -----------------------------------------------------------------------------------
    Theme {
        id: theme
    }

    Typography {
        id: type
    }

    // Read once at start-up. No declared properties: Qt Labs Settings writes a declared property's
    // default half a second after it finds the key missing, over what the settings page may have
    // saved in the meantime.
    Settings {
        id: uiSettings

        category: "ui"
    }

    SteadyTimer {
        id: solveMemEstimateTimer
        objectName: "solveMemEstimateTimer"

        duration: 450
        onExpired: shell._requestSolveMemEstimate()
    }

    Rectangle {
        anchors.fill: parent
        color: theme.bg0

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(theme.accent.r, theme.accent.g, theme.accent.b, 0.02) }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopBar {
            id: topBar

            objectName: "topBar"

            Layout.fillWidth: true
            theme: theme
            controller: shell.controller
            canSolve: shell.canSolve
            projectEnabled: shell.hasProject
            currentPage: shell.navIndex
            maxIterations: shell.maxIterations
            targetExploitability: shell.targetExploitability
            solveRefusalReason: shell.hasProject ? shell.solveRefusalReason : ""
            onNavigate: index => shell.navigate(index)
        }

        StackLayout {
            id: pageStack

            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: shell.navIndex

            HomePage {
                id: homePage

                objectName: "homePage"

                theme: theme
                type: type
                projectStateProvider: shell.exportProjectState
                beforeReplacingProject: shell.whenWorkIsSafe
                onProjectSaved: fileUrl => {
                    shell.markProjectSaved()
                    const name = decodeURIComponent(String(fileUrl).split("/").pop())
                    topBar.showNotice(() => qsTr("Saved %1").arg(name))
                }
                onNewProject: shell.whenWorkIsSafe(function () {
                    shell.resetToNewProject()
                    shell.navIndex = 1
                })
                onQuickSolve: shell.whenWorkIsSafe(function () {
                    shell.resetToDefaults()
                    shell.hasProject = true
                    shell.navIndex = 1
                })
                onImportRange: {
                    if (!shell.hasProject)
                        shell.resetToNewProject()
                    shell.hasProject = true
                    shell.navIndex = 1
                    if (typeof projectPage.openImportRangeDialog === "function")
                        projectPage.openImportRangeDialog("oop")
                }
                // The controller has just restored the project's results: no reset, no clearing.
                onProjectLoaded: (projectState, hasResults) => {
                    solvePage.reSolvedConfig = null
                    shell.applyLoadedProjectState(projectState)
                    shell.syncPagesFromRoot()
                    shell.hasProject = true
                    shell.markProjectSaved()
                    // The loaded results are not the last run's: its time and speed go.
                    solvePage.elapsedTime = "00:00"
                    solvePage.iterationsPerSec = 0
                    solvePage.estimatedRemaining = "--:--"
                    shell.navIndex = hasResults ? 3 : 1
                }
            }

            ProjectPage {
                id: projectPage

                objectName: "projectPage"

                theme: theme
                type: type
                canSolve: shell.canSolve
                solveRefusalReason: shell.solveRefusalReason
                solveRefusalKey: shell.solveRefusalKey
                onGoToSolve: shell.navIndex = 2
                onProfileValuesRefused: refused => shell.tellRefusedValues(refused, "profile")
            }

            SolvePage {
                id: solvePage

                objectName: "solvePage"

                theme: theme
                type: type
                controller: shell.controller
                canSolve: shell.canSolve
                beforeStarting: shell.whenLocksAreSafe
                onGoToResults: shell.navIndex = 3
            }

            // A Binding element outlives the page's own writes from its thread box, which would
            // replace a plain binding: the page keeps taking the shell's count (a preset, a loaded
            // project) after the user has picked one.
            Binding {
                target: solvePage
                property: "threadCount"
                value: shell.threadCount
            }

            ResultsPage {
                id: resultsPage

                objectName: "resultsPage"
                theme: theme
                type: type
                controller: shell.controller
                gameVariant: shell.gameVariant
                utilityModel: shell.utilityModel
                boardText: shell.boardText
                rakePercent: shell.rakePercent
                rakeCap: shell.rakeCap
                onGoToSolve: shell.navIndex = 2
                onGoToResults: shell.navIndex = 3
                // The Solve page shows what the re-solve solves, not the set-up.
                onReSolveStarted: config => solvePage.reSolvedConfig = config
            }

            SettingsPage {
                id: settingsPage

                objectName: "settingsPage"

                theme: theme
                type: type
                darkMode: theme.dark
                onDarkModeChanged: theme.dark = settingsPage.darkMode
            }
        }
    }

    MessageBox {
        id: refusedValuesDialog
        objectName: "refusedValuesDialog"

        host: shell
        theme: theme
        type: type
        title: qsTr("Some values were not loaded")
        text: shell._refusedValuesSource === "profile"
              ? qsTr("These values of the profile are outside what their fields accept and were not loaded.")
              : qsTr("These values of the project are outside what their fields accept; each field keeps its default.")
        informativeText: shell.refusedProjectValues.map(function (line) { return "\u2022 " + line }).join("\n")
    }

    UnsavedWorkDialog {
        id: unsavedWorkDialog
        objectName: "unsavedWorkDialog"

        theme: theme
        onDiscardChosen: shell._continueAfterPrompt()
        onSaveChosen: {
            if (typeof homePage.saveProjectWithDialog === "function")
                homePage.saveProjectWithDialog(shell._continueAfterPrompt)
        }
    }

    PageDialog {
        id: runningSolveDialog
        objectName: "runningSolveDialog"

        host: shell
        theme: theme
        title: qsTr("A solve is running. Stop it and close?")
        onRejected: shell._afterSolveStops = null

        contentItem: Item {
            implicitWidth: 380
        }

        footer: DialogFooter {
            Item {
                Layout.fillWidth: true
            }

            DialogButton {
                objectName: "runningSolveCancel"

                theme: theme
                text: qsTr("Cancel")
                onClicked: runningSolveDialog.reject()
            }

            DialogButton {
                objectName: "runningSolveStop"

                theme: theme
                look: "danger"
                text: qsTr("Stop and close")
                onClicked: {
                    runningSolveDialog.close()
                    shell._stopSolveChosen()
                }
            }
        }
    }

    // After a change of language, once the pages have rebuilt what they hold: every layout takes
    // its children's new sizes (Qt 6.4's keep old ones where many change at once).
    Connections {
        target: typeof languageManager !== "undefined" ? languageManager : null
        ignoreUnknownSignals: true

        function onCurrentLanguageChanged() {
            Qt.callLater(shell._measureLayoutsAgain)
        }
    }

    function _measureLayoutsAgain() {
        LayoutMeasure.measureAgain(shell)
        shell._noteLaidOut([0, 1, 2, 3, 4])
    }

    Connections {
        target: shell.controller

        // A finished solve (or re-solve) leaves results nobody has saved yet; a solve the user
        // stopped lets what waited for it go on.
        function onRunningChanged() {
            // Every start shows the set-up on the Solve page; a re-solve then shows its own spot.
            if (shell.controller.running) {
                solvePage.reSolvedConfig = null
                return
            }
            if (Number(shell.controller.resultIterations) > 0)
                shell._resultsUnsaved = true
            if (shell._stopRequested)
                shell._continueAfterSolveStops()
        }
    }

    // Window-wide keys. Escape is taken only while a solve runs, so dialogs keep it otherwise.
    Shortcut {
        sequence: "Ctrl+1"
        onActivated: shell._shortcutNavigate(0)
    }

    Shortcut {
        sequence: "Ctrl+2"
        onActivated: shell._shortcutNavigate(1)
    }

    Shortcut {
        sequence: "Ctrl+3"
        onActivated: shell._shortcutNavigate(2)
    }

    Shortcut {
        sequence: "Ctrl+4"
        onActivated: shell._shortcutNavigate(3)
    }

    Shortcut {
        sequence: "Ctrl+,"
        onActivated: shell._shortcutNavigate(4)
    }

    Shortcut {
        sequence: "F5"
        onActivated: shell.startSolve()
    }

    Shortcut {
        sequence: "Escape"
        enabled: shell._running
        onActivated: shell.controller.cancelSolve()
    }

    Component.onCompleted: {
        const dark = uiSettings.value("darkMode", true)
        theme.dark = !(dark === false || String(dark) === "false")
        const accent = String(uiSettings.value("accentHex", "") || "").trim()
        theme.useAccentOverride = accent !== ""
        if (accent !== "")
            theme.accentOverride = accent
        for (const key of SolveMap.estimateKeys)
            shell[key + "Changed"].connect(shell._scheduleSolveMemEstimate)
        shell._wirePageWriteBacks()
        shell.resetToStartupBlank()
        shell._lastGameVariant = shell._normVariant(shell.gameVariant)
        // Every page is made at the first size.
        shell._noteLaidOut([0, 1, 2, 3, 4])
    }
}
