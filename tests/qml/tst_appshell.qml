import QtQuick
import QtTest
import Qt.labs.settings
import Varnholt
import "support"
import "../../qml/components/solvemap.js" as SolveMap

// The shell: project record and presets, range memory per deck, page bindings, the gate with its
// estimate timer, navigation rules and shortcuts, on the controller double; one road on the real
// controller.
Item {
    id: stage

    width: 1400
    height: 900

    readonly property string quickOop: "88+,A8s+,A5s,A4s,A3s-A2s:0.5,AJo+,ATo,K9s+,KQo,KJo:0.75,KTo:0.25,Q9s+,QJo:0.5,"
                                       + "J8s+,JTo:0.25,T8s+,T7s:0.45,97s+,96s:0.45,87s,86s:0.75,85s:0.45,75s+:0.75,"
                                       + "65s:0.75,64s:0.5,54s:0.75,53s:0.5,43s:0.5,32s:0.45,A9o:0.5,K8s:0.5,Q8s:0.5,"
                                       + "77:0.5,66:0.5,55:0.25"
    readonly property string quickIp: "AA:0.25,99-22,AJs-A6s,A5s-A4s:0.5,A3s-A2s,AQo-A7o,K2s+,K9o+,Q4s+,Q3s-Q2s:0.5,"
                                      + "Q9o+,J6s+,J9o+,T6s+,T9o,96s+,95s:0.5,98o,86s+,85s:0.5,75s+,74s:0.5,64s+,"
                                      + "63s:0.5,54s,53s:0.5,43s,QQ:0.25,JJ:0.25,TT:0.5,A5o:0.5,A4o:0.5,J5s:0.5,T5s:0.5"
    readonly property string shortOop: "AA-66,AKs-A6s,AKo,AQo,AJo,ATo:0.5,KQs-K9s,KQo,KJo:0.5,QJs-Q9s,QJo:0.5,"
                                       + "JTs-J9s,JTo:0.5,T9s,T8s:0.5,98s,87s,76s,97s:0.5,86s:0.5"

    Component {
        id: fakeComponent

        FakeController {}
    }

    Component {
        id: shellComponent

        AppShell {
            width: stage.width
            height: stage.height
        }
    }

    Component {
        id: profileStoreComponent

        Settings {
            category: "settings_profiles"
        }
    }

    Component {
        id: uiSettingsComponent

        Settings {
            category: "ui"
        }
    }

    TestCase {
        id: testCase

        name: "AppShell"
        when: windowShown

        property var fake
        property var shell

        function init() {
            testHarness.clearSettings()
            fake = createTemporaryObject(fakeComponent, stage)
            testHarness.inject("appController", fake)
            shell = createTemporaryObject(shellComponent, stage, { controller: fake })
            fake.clearCalls()
        }

        function cleanup() {
            testHarness.inject("appController", null)
        }

        function findPage(name) {
            return findChild(shell, name.charAt(0).toLowerCase() + name.slice(1))
        }

        function projectPage() {
            return findPage("ProjectPage")
        }

        function solvePage() {
            return findPage("SolvePage")
        }

        // The quick-solve spot with an estimate that fits.
        function makeReady() {
            shell.resetToDefaults()
            fake.answerEstimate(2 * 1073741824)
            verify(shell.canSolve)
        }

        function estimateRequests() {
            return fake.callsTo("requestSolveMemoryEstimate").length
        }

        // makeReady, once the estimate it scheduled has gone out: later requests are the test's own.
        function makeReadyAndQuiet() {
            makeReady()
            tryVerify(() => estimateRequests() > 0, 5000, "the quick-solve spot's estimate goes out")
            fake.clearCalls()
        }

        // ---- record and presets ----------------------------------------------------------------
        function test_freshRecord() {
            const record = shell.exportProjectState()
            compare(Object.keys(record), SolveMap.projectStateKeys)
            compare(record.gameVariant, "holdem")
            compare(record.threadCount, 8)
            compare(record.startingStreet, "flop")
            compare(record.utilityModel, "cash")
            for (const key of SolveMap.projectStateKeys) {
                const kind = SolveMap.fieldType(key)
                if (kind === "bool")
                    compare(record[key], false, key)
                else if (kind === "string" && ["gameVariant", "startingStreet", "utilityModel"].indexOf(key) < 0)
                    compare(record[key], "", key)
                else if (kind !== "string" && key !== "threadCount")
                    compare(record[key], 0, key)
            }
            compare(shell.navIndex, 0)
            compare(shell.hasProject, false)
            compare(shell.canSolve, false)
            compare(fake.callsTo("clearResults").length, 0)     // counted from after creation
        }

        function test_presets() {
            compare(shell.customerQuickSolvePreset.oopRangeText, stage.quickOop)
            compare(shell.customerQuickSolvePreset.ipRangeText, stage.quickIp)
            compare(Object.keys(shell.startupBlankPreset).length, 37)
            compare(Object.keys(shell.newProjectPreset).length, 37)
            for (const p of [shell.defaultPreset, shell.defaultPresetShortDeck, shell.customerQuickSolvePreset,
                             shell.customerQuickSolvePresetShortDeck])
                compare(Object.keys(p).length, 38)
            const sd = shell.customerQuickSolvePresetShortDeck
            compare([sd.gameVariant, sd.boardText, sd.startingPot, sd.effectiveStack, sd.rakeCap, sd.oopRangeText],
                    ["shortdeck", "AdJd8s", 18, 91, 3, stage.shortOop])
            compare([shell.defaultPreset.threadCount, shell.startupBlankPreset.threadCount], [8, 8])
            compare(shell.quickSolvePresetForVariant(" ShortDeck ").gameVariant, "shortdeck")
            compare(shell.quickSolvePresetForVariant("6+").gameVariant, "holdem")
            compare(shell.quickSolvePresetForVariant("").gameVariant, "holdem")
            const np = shell.newProjectPreset
            compare([np.maxIterations, np.startingPot, np.effectiveStack, np.rakeCap, np.targetExploitability, np.boardText],
                    [400, 18, 91, 3, 0.5, ""])
        }

        function test_applyRecord() {
            shell.resetToDefaults()
            const before = shell.exportProjectState()
            shell.applyProjectState({ boardText: "Kh7d2c", somethingElse: 1 })
            const after = shell.exportProjectState()
            for (const key of SolveMap.projectStateKeys)
                compare(after[key], key === "boardText" ? "Kh7d2c" : before[key], key)
            shell.applyProjectState(null)
            compare(shell.boardText, "Kh7d2c")

            // A preset never touches the tournament inputs.
            shell.applyProjectState({ utilityModel: "icm", oopStack: 1500, ipStack: 900, icmPayoutsText: "50,30",
                                      icmOtherStacksText: "800" })
            shell.resetToDefaults()
            compare([shell.utilityModel, shell.oopStack, shell.ipStack, shell.icmPayoutsText, shell.icmOtherStacksText],
                    ["icm", 1500, 900, "50,30", "800"])

            const round = shell.exportProjectState()
            shell.resetToNewProject()
            shell.applyProjectState(round)
            compare(shell.exportProjectState(), round)
        }

        // One unreadable value keeps its key and never stops the others.
        function test_applyRecordWithBadValues() {
            shell.resetToDefaults()
            shell.applyProjectState({ gameVariant: " 6+ ", boardText: null, maxIterations: NaN, startingPot: "abc",
                                      rakeCap: { x: 1 }, effectiveStack: "250", oopRangeText: "AA,KK",
                                      threadCount: 1e12, oopFlopAddAllIn: "true", ipRiverRaiseSizesText: 75 })
            compare(shell.gameVariant, "shortdeck")
            compare(shell.boardText, "AdJd8s")
            compare(shell.maxIterations, 400)
            compare(shell.startingPot, 18)
            compare(shell.rakeCap, 3)
            compare(shell.effectiveStack, 250)
            compare(shell.oopRangeText, "AA,KK")
            compare(shell.threadCount, 2147483647)
            compare(shell.oopFlopAddAllIn, true)
            compare(shell.ipRiverRaiseSizesText, "75")
            verify(shell.isShortDeck)
        }

        function test_themeFromSettings() {
            compare(shell.theme.dark, true)
            compare(shell.theme.useAccentOverride, false)
            const ui = createTemporaryObject(uiSettingsComponent, stage)
            ui.setValue("darkMode", false)
            ui.setValue("accentHex", "  #58A6FF ")
            ui.sync()
            const other = createTemporaryObject(shellComponent, stage, { controller: fake })
            compare(other.theme.dark, false)
            compare(other.theme.useAccentOverride, true)
            compare(String(other.theme.accentOverride), "#58A6FF")
            compare(String(other.theme.accent), "#58a6ff")
        }

        // The settings page saves at once after a first start; the shell, which only reads the
        // store, never writes its own defaults over that choice later.
        function test_savedChoiceKeptAfterFirstStart() {
            const ui = createTemporaryObject(uiSettingsComponent, stage)
            ui.setValue("darkMode", false)
            ui.setValue("accentHex", "#F0883E")
            ui.sync()
            wait(800)
            shell.destroy()
            wait(50)
            const again = createTemporaryObject(uiSettingsComponent, stage)
            compare(String(again.value("darkMode", true)), "false")
            compare(String(again.value("accentHex", "")), "#F0883E")
        }

        // ---- range memory per deck ---------------------------------------------------------------
        function test_variantMemory() {
            shell.resetToNewProject()
            compare([shell.oopRangeText, shell.ipRangeText], ["", ""])
            shell.gameVariant = "shortdeck"
            compare(shell.oopRangeText, stage.shortOop)
            shell.oopRangeText = "AA,KK"
            shell.gameVariant = "holdem"
            compare([shell.oopRangeText, shell.ipRangeText], ["", ""])
            shell.gameVariant = "shortdeck"
            compare(shell.oopRangeText, "AA,KK")

            // Quick Solve keeps the deck.
            shell.resetToDefaults()
            compare(shell.gameVariant, "shortdeck")
            compare(shell.boardText, "AdJd8s")
            compare(shell.oopRangeText, stage.shortOop)
            shell.gameVariant = "HOLDEM "
            shell.resetToDefaults()
            compare(shell.gameVariant, "holdem")
            compare(shell.oopRangeText, stage.quickOop)
        }

        function test_caseChangeNeitherSwapsNorReschedules() {
            makeReadyAndQuiet()
            shell.oopRangeText = "AA"
            shell.gameVariant = "HOLDEM"
            compare(shell.oopRangeText, "AA")
            tryVerify(() => estimateRequests() === 1, 5000, "the range edit's estimate")
            wait(600)
            compare(estimateRequests(), 1, "the range edit alone")
        }

        // A new project under short deck is blank, and the short-deck ranges stay remembered.
        function test_newProjectUnderShortDeck() {
            shell.resetToDefaults()
            shell.gameVariant = "shortdeck"
            shell.oopRangeText = "AA,KK"
            shell.resetToNewProject()
            compare([shell.gameVariant, shell.oopRangeText, shell.ipRangeText, shell.boardText], ["holdem", "", "", ""])
            shell.gameVariant = "shortdeck"
            compare(shell.oopRangeText, "AA,KK")
        }

        function test_loadShortDeckRecordOnHoldem() {
            shell.resetToDefaults()
            shell.oopRangeText = "QQ+"
            shell.applyProjectState({ gameVariant: "shortdeck", oopRangeText: "AA", ipRangeText: "KK" })
            compare([shell.oopRangeText, shell.ipRangeText], ["AA", "KK"])
            shell.gameVariant = "holdem"
            compare([shell.oopRangeText, shell.ipRangeText], ["QQ+", stage.quickIp])
            shell.gameVariant = "shortdeck"
            compare([shell.oopRangeText, shell.ipRangeText], ["AA", "KK"])
        }

        // ---- page bindings -----------------------------------------------------------------------
        function test_setupPageTwoWay() {
            shell.resetToDefaults()
            const setup = projectPage()
            compare(setup.boardText, "AdJd8s")
            compare(setup.maxIterations, 400)
            setup.boardText = "Kh7d2c"              // the page's own edit
            compare(shell.boardText, "Kh7d2c")
            shell.boardText = "2c3d4h"              // the shell moves on; the edited field no longer follows
            compare(setup.boardText, "Kh7d2c")
            shell.resetToNewProject()
            compare(setup.boardText, "")
            shell.boardText = "9s8s7s"
            compare(setup.boardText, "9s8s7s")
            compare(solvePage().boardText, "9s8s7s")
        }

        // A range typed on the page, then a deck switch: page and shell hold the same text, and
        // the next edit lands in the right deck's slot.
        function test_variantSwitchRebindsPageRanges() {
            shell.resetToDefaults()
            const setup = projectPage()
            setup.oopRangeText = "AA,KK,QQ"
            compare(shell.oopRangeText, "AA,KK,QQ")
            setup.gameVariant = "shortdeck"
            compare(shell.gameVariant, "shortdeck")
            compare(setup.oopRangeText, shell.oopRangeText)
            compare(setup.oopRangeText, stage.shortOop)
            compare(solvePage().oopRangeText, stage.shortOop)
            setup.oopRangeText = "AKs"
            setup.gameVariant = "holdem"
            compare([setup.oopRangeText, shell.oopRangeText], ["AA,KK,QQ", "AA,KK,QQ"])
            shell.gameVariant = "shortdeck"
            compare([setup.oopRangeText, shell.oopRangeText], ["AKs", "AKs"])
        }

        function test_solvePageThreadCount() {
            shell.resetToDefaults()
            const solve = solvePage()
            compare(solve.threadCount, 8)
            solve.threadCount = 3
            compare(shell.threadCount, 3)
            shell.resetToNewProject()
            compare(shell.threadCount, 8)
            compare(solve.threadCount, 8)       // the two stay equal after the page's own choice
            solve.threadCount = 5
            compare(shell.threadCount, 5)
        }

        // ---- gate and estimate -------------------------------------------------------------------
        function test_tenEditsOneEstimate() {
            makeReadyAndQuiet()
            for (let i = 0; i < 10; ++i) {
                shell.startingPot = 20 + i
                wait(30)
            }
            compare(estimateRequests(), 0)
            tryVerify(() => estimateRequests() === 1, 5000)
            wait(600)
            const calls = fake.callsTo("requestSolveMemoryEstimate")
            compare(calls.length, 1)
            compare(calls[0][0].starting_pot, 29)
            compare(Object.keys(calls[0][0]).length, 42)
        }

        function test_quietEditsRequestNothing() {
            makeReadyAndQuiet()
            shell.maxIterations = 1000
            shell.targetExploitability = 0.2
            shell.betSizesText = "33"
            wait(600)
            compare(estimateRequests(), 0)
            shell.boardText = "AdJd8"                // fails the gate: scheduled, not requested
            wait(600)
            compare(estimateRequests(), 0)
            shell.boardText = "AdJd8c"
            tryVerify(() => estimateRequests() === 1, 5000)
        }

        function test_memoryGate() {
            makeReady()
            const gb = 1073741824
            fake.systemAvailableMemoryBytes = gb
            fake.resultsReclaimableMemoryBytes = gb
            fake.answerEstimate(2 * gb)
            compare(shell.canSolve, false)
            fake.answerEstimate(2 * gb - 1)
            compare(shell.canSolve, true)
            fake.resultsReclaimableMemoryBytes = 0
            compare(shell.canSolve, false)
            fake.answerEstimate(0)
            compare(shell.canSolve, false)
        }

        // The gate names the first thing missing, in the words the set-up page and the top bar
        // show; the engine's grammar (here the double's table) judges the sizing texts.
        function test_refusalReasons_data() {
            return [
                { tag: "grammar", edits: { oopFlopBetSizesText: "abc" }, key: "oopFlopBetSizesText",
                  reason: "OOP flop bet sizes: \"abc\" is not a size" },
                { tag: "empty raise sizes", edits: { ipTurnRaiseSizesText: "" }, key: "ipTurnRaiseSizesText",
                  reason: "IP turn raise sizes are empty — type sizes, or \",\" for none" },
                { tag: "repeated card", edits: { boardText: "AsAs7d", oopFlopBetSizesText: "abc" }, key: "boardText",
                  reason: "Board has the same card twice" },
                { tag: "short deck board with a 2", edits: { gameVariant: "shortdeck", boardText: "Ks9h2c" }, key: "boardText",
                  reason: "Board card 2c is not in the short deck (6 to A)" },
                { tag: "empty range", edits: { oopRangeText: "" }, key: "oopRangeText", reason: "OOP range has no hand" },
                { tag: "exact cards", edits: { oopRangeText: "AhKh,QhQs,Th8h,6h5h" }, key: "", reason: "" },
                { tag: "exact cards at weight 0", edits: { ipRangeText: "AhKh:0" }, key: "ipRangeText",
                  reason: "IP range has no hand" },
                { tag: "the largest tournament stacks", edits: { utilityModel: "icm", oopStack: 21474836, ipStack: 21474836,
                    startingPot: 100000, icmPayoutsText: "100,50", icmOtherStacksText: "300" }, key: "oopStack",
                  reason: "OOP stack, IP stack, Pot size together cannot exceed 21474836.47" },
                // The tournament layout labels the pot field "Pot size": its reasons say so.
                { tag: "the largest tournament stacks, German", language: "de", edits: { utilityModel: "icm", oopStack: 21474836,
                    ipStack: 21474836, startingPot: 100000, icmPayoutsText: "100,50", icmOtherStacksText: "300" }, key: "oopStack",
                  reason: "OOP-Stack, IP-Stack, Potgröße dürfen zusammen 21474836.47 nicht übersteigen" },
                { tag: "a tournament's pot of 0", edits: { utilityModel: "icm", oopStack: 500, ipStack: 500, startingPot: 0,
                    icmPayoutsText: "100,50", icmOtherStacksText: "300" }, key: "startingPot", reason: "Pot size must be above 0" },
                { tag: "a tournament's pot past the largest", edits: { utilityModel: "icm", oopStack: 500, ipStack: 500,
                    startingPot: 100000.01, icmPayoutsText: "100,50", icmOtherStacksText: "300" }, key: "startingPot",
                  reason: "Pot size must be from 0.01 to 100000" },
                { tag: "a cash pot past the largest", edits: { startingPot: 100000.01 }, key: "startingPot",
                  reason: "Starting Pot must be from 0.01 to 100000" },
                { tag: "other stacks summed", edits: { utilityModel: "icm", oopStack: 500, ipStack: 500,
                    icmPayoutsText: "100,50", icmOtherStacksText: "21474836,21474836" }, key: "icmOtherStacksText",
                  reason: "Other stack sizes together cannot exceed 21474836.47" },
                { tag: "negative pot", edits: { startingPot: -10 }, key: "startingPot", reason: "Starting pot must be above 0" },
                { tag: "commas mean none", edits: { ipRiverRaiseSizesText: "," }, key: "", reason: "" },
                // It read "…: Ungültige Länge eines Kombo-Musters", the memory estimate's engine text.
                { tag: "a no-break space after the last hand, German", language: "de",
                  edits: { oopRangeText: "AA, KK\u00a0" }, key: "oopRangeText",
                  reason: "OOP-Range: „KK\u00a0“ ist keine Hand (z. B. AA, AKs, T9o oder AsKh)" },
            ]
        }

        // A range the solver would refuse, or that the board leaves empty: the field says why and the
        // gate names the player, in place of the memory estimate's technical text.
        function test_rangeFieldAndGateAgree_data() {
            return [
                { tag: "a blank inside a weight", edits: { oopRangeText: "KK:0.5 92, QQ" }, player: "oop",
                  problem: "“KK:0.5 92”: separate hands with commas",
                  reason: "OOP range: “KK:0.5 92”: separate hands with commas" },
                { tag: "a weight below a float", edits: { ipRangeText: "KK:1e-400,QQ" }, player: "ip",
                  problem: "“KK:1e-400”: a weight is a number from 0 to 1",
                  reason: "IP range: “KK:1e-400”: a weight is a number from 0 to 1" },
                { tag: "a decimal comma", edits: { oopRangeText: "AA:0.5,KK:0,5" }, player: "oop",
                  problem: "“5” is not a hand (write AA, AKs, T9o or AsKh)",
                  reason: "OOP range: “5” is not a hand (write AA, AKs, T9o or AsKh)" },
                { tag: "exact cards the river holds", edits: { boardText: "Ks9h4c7d2s", oopRangeText: "Ks9s" }, player: "oop",
                  problem: "The board blocks every hand of this range", reason: "OOP range: the board blocks every hand" },
                { tag: "aces on three aces", edits: { boardText: "AsAhAd7c2s", ipRangeText: "AA" }, player: "ip",
                  problem: "The board blocks every hand of this range", reason: "IP range: the board blocks every hand" },
                { tag: "one hand the board leaves", edits: { boardText: "Ks9h4c7d2s", oopRangeText: "Ks9s, Kh9s" },
                  player: "oop", problem: "", reason: "" },
                // A no-break, thin or ideographic space at either end (a paste from a web page or a
                // document) is part of an entry to the field and the solver: the gate names it too.
                { tag: "a no-break space after the last hand", edits: { oopRangeText: "AA, KK\u00a0" }, player: "oop",
                  problem: "“KK\u00a0” is not a hand (write AA, AKs, T9o or AsKh)",
                  reason: "OOP range: “KK\u00a0” is not a hand (write AA, AKs, T9o or AsKh)" },
                { tag: "a no-break space before the first hand", edits: { ipRangeText: "\u00a0QQ, JJ" }, player: "ip",
                  problem: "“\u00a0QQ” is not a hand (write AA, AKs, T9o or AsKh)",
                  reason: "IP range: “\u00a0QQ” is not a hand (write AA, AKs, T9o or AsKh)" },
                { tag: "a thin space after the last hand", edits: { ipRangeText: "QQ, JJ\u2009" }, player: "ip",
                  problem: "“JJ\u2009” is not a hand (write AA, AKs, T9o or AsKh)",
                  reason: "IP range: “JJ\u2009” is not a hand (write AA, AKs, T9o or AsKh)" },
                { tag: "a thin space before the first hand", edits: { oopRangeText: "\u2009AA, KK" }, player: "oop",
                  problem: "“\u2009AA” is not a hand (write AA, AKs, T9o or AsKh)",
                  reason: "OOP range: “\u2009AA” is not a hand (write AA, AKs, T9o or AsKh)" },
                { tag: "an ideographic space after the last hand", edits: { oopRangeText: "AA, KK\u3000" }, player: "oop",
                  problem: "“KK\u3000” is not a hand (write AA, AKs, T9o or AsKh)",
                  reason: "OOP range: “KK\u3000” is not a hand (write AA, AKs, T9o or AsKh)" },
                { tag: "an ideographic space before the first hand", edits: { ipRangeText: "\u3000QQ, JJ" }, player: "ip",
                  problem: "“\u3000QQ” is not a hand (write AA, AKs, T9o or AsKh)",
                  reason: "IP range: “\u3000QQ” is not a hand (write AA, AKs, T9o or AsKh)" },
            ]
        }

        function test_rangeFieldAndGateAgree(data) {
            makeReady()
            for (const key in data.edits)
                shell[key] = data.edits[key]
            const page = projectPage()
            compare(findChild(page, data.player + "RangeProblem").text, data.problem)
            compare(findChild(page, data.player + "RangeInput").invalid, data.problem !== "")
            compare(shell.solveRefusalKey, data.problem === "" ? "" : data.player + "RangeText")
            compare(shell.solveRefusalReason, data.reason)
            compare(shell.canSolve, data.reason === "")
        }

        // Typed as a user types it, a blank after a weight is marked at once, and Solve stays refused.
        function test_typedBlankInsideAWeight() {
            makeReady()
            shell.navIndex = 1
            const field = findChild(projectPage(), "oopRangeInput")
            tryVerify(() => field.visible && field.width > 0)
            field.forceActiveFocus()
            tryCompare(field, "activeFocus", true)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            const typed = "KK:0.5 92, QQ"
            for (let i = 0; i < typed.length; ++i)
                keyClick(typed[i])
            compare(shell.oopRangeText, "KK:0.5 92, QQ")
            compare(findChild(projectPage(), "oopRangeProblem").text, "“KK:0.5 92”: separate hands with commas")
            verify(!shell.canSolve)
            compare(shell.solveRefusalReason, "OOP range: “KK:0.5 92”: separate hands with commas")
        }

        function test_refusalReasons(data) {
            makeReady()
            const languages = testHarness.createLanguageManager()
            try {
                languages.setLanguage(data.language || "en")
                for (const key in data.edits)
                    shell[key] = data.edits[key]
                compare(shell.solveRefusalKey, data.key)
                compare(shell.solveRefusalReason, data.reason)
                compare(shell.canSolve, data.reason === "")
            } finally {
                languages.setLanguage("en")
            }
        }

        // F5 before the memory estimate has answered: the chip says why, and reads what the set-up
        // page reads as soon as the estimate is in (it kept "Estimating…" for six seconds).
        function test_f5WhileTheEstimateIsPending() {
            fake.answerEstimates = false
            shell.resetToDefaults()
            shell.navIndex = 1
            const label = findChild(shell, "statusLabel")
            const badge = findChild(findChild(projectPage(), "pageHeader"), "badgeLabel")
            verify(!shell.canSolve)
            keyClick(Qt.Key_F5)
            compare(fake.callsTo("startSolveWithConfig").length, 0)
            compare(shell.navIndex, 1)
            compare(label.text, "Estimating the memory this spot needs…")
            compare(label.text, shell.solveRefusalReason, "the chip and the set-up page give one reason")
            compare(badge.text, "Setup Required")

            fake.answerEstimate(2 * 1073741824)
            compare(badge.text, "Ready")
            compare(label.text, "Ready")
            compare(String(label.color), String(shell.theme.success))
            keyClick(Qt.Key_F5)
            compare(fake.callsTo("startSolveWithConfig").length, 1)
            compare(shell.navIndex, 2)
        }

        // A refusal's reason that changes while it is shown is shown as it now stands.
        function test_f5RefusalFollowsTheEstimate() {
            fake.answerEstimates = false
            shell.resetToDefaults()
            keyClick(Qt.Key_F5)
            const label = findChild(shell, "statusLabel")
            compare(label.text, "Estimating the memory this spot needs…")
            fake.answerEstimate(0, { text: "Betting tree too large: more than %1 nodes", args: ["5000000"] })
            compare(label.text, "The memory this spot needs cannot be estimated: Betting tree too large: more than 5000000 nodes")
            fake.answerEstimate(64 * 1073741824)
            compare(label.text, "Not enough free memory for this spot")
        }

        // After a re-solve the Solve page shows the spot that was solved, the results' own, and says
        // when the set-up has changed since (it showed the set-up's river beside the results').
        function test_reSolveShowsTheSpotItSolves_data() {
            const tournament = { utilityModel: "icm", oopStack: 500, ipStack: 500, icmPayoutsText: "100,50",
                                 icmOtherStacksText: "300", rakePercent: 5, rakeCap: 30 }
            return [
                { tag: "set-up changed since", river: "7c", notice: true },
                { tag: "set-up as solved", river: "6c", notice: false },
                // An earlier version kept the cash rake in a tournament's stored map; the set-up now
                // sends none, and a tournament takes none either way.
                { tag: "an earlier version's tournament with the cash rake", river: "6c", notice: false,
                  setup: tournament, stored: { rake_percent: 5, rake_cap: 30 } },
            ]
        }

        function test_reSolveShowsTheSpotItSolves(data) {
            makeReady()
            shell.applyProjectState(Object.assign({ boardText: "KhKd9h8h6c", startingStreet: "river", startingPot: 30 },
                                                  data.setup || {}))
            fake.answerEstimate(1073741824)
            const solved = Object.assign(shell._solveMemCfg(), data.stored || {})
            fake.startSolveWithConfig(solved)
            fake.playSolve(20)
            compare(fake.solvedConfig.board, "KhKd9h8h6c")
            shell.boardText = "KhKd9h8h" + data.river
            if (data.notice)
                shell.startingPot = 45

            findPage("ResultsPage").reSolveWithNodeLocks()
            compare(shell.navIndex, 2)
            const sent = fake.callsTo("startSolveWithConfig")
            compare(sent[sent.length - 1][0].board, "KhKd9h8h6c", "the controller solves the results' spot")
            const card = findChild(solvePage(), "configurationCard")
            const notice = findChild(card, "reSolveNotice")
            const shown = function () {
                return [findChild(card, "boardDisplay").boardText, findChild(card, "potStackValue").text, notice.visible]
            }
            const setUpPot = data.notice ? "45" : "30"
            const stack = SolveMap.solvedStack(shell)
            compare(shown(), ["KhKd9h8h6c", "30 / " + stack, data.notice])
            fake.playSolve(20)
            compare(shown(), ["KhKd9h8h6c", "30 / " + stack, data.notice], "after the re-solve")

            // F5 solves the set-up as before, and the page shows it again.
            keyClick(Qt.Key_F5)
            const f5 = fake.callsTo("startSolveWithConfig")
            compare(f5[f5.length - 1][0].board, "KhKd9h8h" + data.river)
            compare(shown(), ["KhKd9h8h" + data.river, setUpPot + " / " + stack, false])
            fake.finishCancelled()
        }

        // F5 on a refused spot used to do nothing; it now says why in the top bar.
        function test_f5OnARefusedSpotSaysWhy() {
            makeReady()
            shell.ipTurnRaiseSizesText = ""
            keyClick(Qt.Key_F5)
            compare(fake.callsTo("startSolveWithConfig").length, 0)
            compare(findChild(shell, "statusLabel").text, "IP turn raise sizes are empty — type sizes, or \",\" for none")
            compare(String(findChild(shell, "statusLabel").color), String(shell.theme.warn))
            shell.ipTurnRaiseSizesText = "60"
            // A refused set-up has no figure once the estimate timer has run: the mended one's comes anew.
            tryVerify(function () { return shell.canSolve }, 5000, "the mended spot's estimate answers")
            keyClick(Qt.Key_F5)
            compare(fake.callsTo("startSolveWithConfig").length, 1)
            compare(shell.navIndex, 2)
        }

        // The set-up page read "Ready" while the gate refused; now the badge, the line beside the
        // disabled Continue button and the field itself say what is missing, typed the user's way.
        function test_setupPageSaysWhySolveIsRefused() {
            makeReady()
            shell.navIndex = 1
            const page = projectPage()
            const header = findChild(page, "pageHeader")
            const reasonLine = findChild(page, "solveRefusalLine")
            const cont = findChild(page, "continueButton")
            waitForRendering(page)
            compare([header.badge, reasonLine.visible, cont.enabled], ["Ready", false, true])

            const raise = findChild(page, "ipTurnRaiseSizesTextField")
            mouseClick(raise)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            keyClick(Qt.Key_Tab)
            compare(shell.ipTurnRaiseSizesText, "")
            compare([header.badge, cont.enabled], ["Setup Required", false])
            compare(reasonLine.text, "IP turn raise sizes are empty — type sizes, or \",\" for none")
            verify(reasonLine.visible)
            verify(raise.invalid, "the empty field is marked")

            // The grammar's verdict shows while typing, before the text is committed.
            const bet = findChild(page, "oopFlopBetSizesTextField")
            mouseClick(bet)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of "abc")
                keyClick(c)
            verify(bet.invalid, "marked while typing")
            compare(bet.problem, "\"abc\" is not a size")
            keyClick(Qt.Key_Tab)
            compare(reasonLine.text, "OOP flop bet sizes: \"abc\" is not a size")

            // "," reads as no sizes: both fields pass again.
            mouseClick(bet)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Comma)
            keyClick(Qt.Key_Tab)
            mouseClick(raise)
            keyClick(Qt.Key_Comma)
            keyClick(Qt.Key_Tab)
            compare([header.badge, cont.enabled, bet.invalid, raise.invalid], ["Ready", true, false, false])
        }

        // A project file with a board the engine refuses, or a negative pot, opened: the page names
        // the problem instead of a green "Ready".
        function test_openedProjectWithARefusedBoardOrPot() {
            makeReady()
            const home = findPage("HomePage")
            const record = shell.exportProjectState()
            record.boardText = "AsAs7d"
            home.projectLoaded(record, false)
            const page = projectPage()
            compare(shell.navIndex, 1)
            compare(findChild(page, "pageHeader").badge, "Setup Required")
            compare(findChild(page, "boardProblem").text, "Board has the same card twice")
            compare(findChild(page, "solveRefusalLine").text, "Board has the same card twice")

            // A short-deck project whose board holds a 2: the card is named, not the board's form.
            record.gameVariant = "shortdeck"
            record.boardText = "Ks9h2c"
            home.projectLoaded(record, false)
            compare(findChild(page, "boardProblem").text, "Board card 2c is not in the short deck (6 to A)")
            compare(findChild(page, "solveRefusalLine").text, "Board card 2c is not in the short deck (6 to A)")
            record.gameVariant = "holdem"

            // A pot the project never filled in (0) loads, and the gate names it.
            record.boardText = "AsKd7d"
            record.startingPot = 0
            home.projectLoaded(record, false)
            compare(shell.refusedProjectValues, [])
            compare(findChild(page, "solveRefusalLine").text, "Starting pot must be above 0")
            verify(findChild(page, "startingPotField").invalid)
        }

        // Numbers read from a project are checked like typed ones: outside the field's range (or no
        // number at all) the value is refused with the typed number's reason, naming the field; the
        // new-project default stays, and everything else in the record loads.
        function test_openedProjectRefusesNumbersOutOfRange_data() {
            return [
                { tag: "huge pot", key: "startingPot", value: 1e308, kept: 18,
                  line: "Starting Pot: Out of range: 0.01 to 100000. Kept 18." },
                { tag: "negative stack", key: "effectiveStack", value: -5, kept: 91,
                  line: "Effective Stack: Out of range: 0.01 to 100000. Kept 91." },
                { tag: "NaN as text", key: "rakePercent", value: "NaN", kept: 5,
                  line: "Rake (%): Out of range: 0 to 100. Kept 5." },
                { tag: "infinity as text", key: "targetExploitability", value: "Infinity", kept: 0.5,
                  line: "Target Exploitability (%): Out of range: 0 to 100. Kept 0.5." },
                { tag: "a word", key: "rakeCap", value: "abc", kept: 3,
                  line: "Rake Cap: Out of range: 0 to 1000000. Kept 3." },
                { tag: "a boolean", key: "maxIterations", value: true, kept: 400,
                  line: "Iteration limit: Out of range: 1 to 1000000. Kept 400." },
                // The start-up state's limit: it would run once, so the new project's is kept.
                { tag: "an iteration limit of 0", key: "maxIterations", value: 0, kept: 400,
                  line: "Iteration limit: Out of range: 1 to 1000000. Kept 400." },
                { tag: "an object", key: "oopStack", value: { chips: 100 }, kept: 1,
                  line: "OOP stack: Out of range: 1 to 21474836. Kept 1." },
                { tag: "a list", key: "ipAddAllInIfJamLtPct", value: [30], kept: 0,
                  line: "IP: Add all-in if jam less than: Out of range: 0 to 1000. Kept 0." },
                { tag: "too many threads", key: "threadCount", value: 1e12, kept: 8,
                  line: "Threads: Out of range: 1 to 1024. Kept 8." },
                { tag: "a number as text in range", key: "startingPot", value: "250", kept: 250, line: "" }
            ]
        }

        function test_openedProjectRefusesNumbersOutOfRange(data) {
            makeReady()
            const home = findPage("HomePage")
            const record = shell.exportProjectState()
            record.boardText = "Qs8d3c"
            record.oopRangeText = "AA,KK"
            record.ipStack = 500
            record[data.key] = data.value
            const dialog = findChild(shell, "refusedValuesDialog")
            home.projectLoaded(record, false)
            compare(shell.refusedProjectValues, data.line === "" ? [] : [data.line])
            compare(dialog.visible, data.line !== "")
            compare(shell[data.key], data.kept)
            // The rest of the project is there.
            compare([shell.boardText, shell.oopRangeText, shell.ipStack], ["Qs8d3c", "AA,KK", 500])
            if (dialog.visible)
                dialog.close()
        }

        // The refusal's line in the interface language, joined by the language's own separator: French
        // puts a no-break space before each colon, its reason's as well as the field's.
        function test_openedProjectRefusalInTheInterfaceLanguage_data() {
            return [
                { tag: "fr", language: "fr",
                  line: "Limite d’itérations\u00a0: Hors limites\u00a0: de 1 à 1000000. 400 conservé." },
                { tag: "de", language: "de", line: "Iterationslimit: Außerhalb des Bereichs: 1 bis 1000000. 400 beibehalten." },
                { tag: "ru", language: "ru", line: "Лимит итераций: Вне диапазона: от 1 до 1000000. Оставлено 400." },
            ]
        }

        function test_openedProjectRefusalInTheInterfaceLanguage(data) {
            makeReady()
            const record = shell.exportProjectState()
            record.boardText = "Qs8d3c"
            record.maxIterations = 0
            const languages = testHarness.createLanguageManager()
            const dialog = findChild(shell, "refusedValuesDialog")
            try {
                languages.setLanguage(data.language)
                findPage("HomePage").projectLoaded(record, false)
                compare(shell.refusedProjectValues, [data.line])
                compare(dialog.informativeText, "\u2022 " + data.line)
            } finally {
                dialog.close()
                languages.setLanguage("en")
            }
        }

        // A fraction in a whole-number field (the set-up never writes one) reads as the field shows
        // it: the record, the field, the solve and the next save all hold the whole part, as an
        // integer field already did. A tournament stack of 3.5 showed 3, solved 3 and saved 3.5.
        function test_openedProjectFractionsOfWholeNumbers_data() {
            return [
                { tag: "an OOP stack of 3.5", key: "oopStack", value: 3.5, whole: 3, field: "oopStackField",
                  request: "oop_stack" },
                { tag: "an IP stack of 500.9 as text", key: "ipStack", value: "500.9", whole: 500, field: "ipStackField",
                  request: "ip_stack" },
                { tag: "a rake cap of 2.5", key: "rakeCap", value: 2.5, whole: 2, field: "rakeCapField",
                  request: "rake_cap" },
                { tag: "an iteration limit of 400.7", key: "maxIterations", value: 400.7, whole: 400, field: "",
                  request: "max_iterations" },
            ]
        }

        function test_openedProjectFractionsOfWholeNumbers(data) {
            makeReady()
            const record = shell.exportProjectState()
            Object.assign(record, { boardText: "Qs8d3c", utilityModel: data.key === "rakeCap" ? "cash" : "icm",
                                    oopStack: 500, ipStack: 500, icmPayoutsText: "100,50", icmOtherStacksText: "300" })
            record[data.key] = data.value
            findPage("HomePage").projectLoaded(record, false)
            compare(shell.refusedProjectValues, [])
            compare(shell[data.key], data.whole)
            if (data.field !== "")
                compare(findChild(projectPage(), data.field).text, String(data.whole))
            compare(SolveMap.buildSolveConfigMap(SolveMap.stateRecord(shell))[data.request], data.whole)
            compare(shell.exportProjectState()[data.key], data.whole)
        }

        // Several bad numbers: each named, in the record's order; the set-up page shows the kept value.
        function test_openedProjectWithSeveralBadNumbers() {
            makeReady()
            const record = shell.exportProjectState()
            Object.assign(record, { startingPot: 1e308, rakeCap: -1, oopAddAllInIfJamLtPct: 5000, boardText: "Jh7c2d" })
            findPage("HomePage").projectLoaded(record, false)
            compare(shell.refusedProjectValues, ["Starting Pot: Out of range: 0.01 to 100000. Kept 18.",
                                                 "Rake Cap: Out of range: 0 to 1000000. Kept 3.",
                                                 "OOP: Add all-in if jam less than: Out of range: 0 to 1000. Kept 0."])
            compare(shell.boardText, "Jh7c2d")
            compare(findChild(projectPage(), "startingPotField").text, "18")
            compare(shell.solveRefusalReason, "")
            const dialog = findChild(shell, "refusedValuesDialog")
            compare(dialog.informativeText, "\u2022 " + shell.refusedProjectValues.join("\n\u2022 "))
            dialog.close()
        }

        // A settings profile's numbers are checked as an opened project's: a profile saved from the
        // start-up state holds an iteration limit of 0, which no field shows and the gate refuses.
        // Loaded, it is told with the kept value, here with a rake above 100 %, and the set-up is
        // left solvable.
        function test_loadedProfileNumbersOutOfRange_data() {
            return [
                { tag: "over the start-up state", ready: false, own: 0,
                  lines: ["Iteration limit: Out of range: 1 to 1000000. Kept 400.", "Rake (%): Out of range: 0 to 100. Kept 0."],
                  kept: 400 },
                { tag: "over a set-up limit of 1500", ready: true, own: 1500,
                  lines: ["Iteration limit: Out of range: 1 to 1000000. Kept 1500.", "Rake (%): Out of range: 0 to 100. Kept 5."],
                  kept: 1500 },
            ]
        }

        function test_loadedProfileNumbersOutOfRange(data) {
            if (data.ready) {
                makeReady()
                shell.maxIterations = data.own
            }
            const page = projectPage()
            const saved = Object.assign(page.currentSettingsSnapshot(), { max_iterations: 0, rake_percent: 150, effective_stack: 50 })
            const store = createTemporaryObject(profileStoreComponent, testCase)
            store.setValue("profilesJson", JSON.stringify([{ id: "p0", name: "Saved at start", createdAt: "", data: saved }]))
            store.sync()
            shell.navIndex = 1
            page.openLoadProfileDialog()
            const load = findChild(shell, "loadProfileDialog")
            tryCompare(load, "opened", true)
            mouseClick(findChild(load.contentItem, "profileRow_Saved at start"))
            mouseClick(findChild(shell, "loadProfileButton"))
            tryCompare(load, "visible", false)
            const note = findChild(shell, "refusedValuesDialog")
            tryCompare(note, "opened", true)
            compare(note.text, "These values of the profile are outside what their fields accept and were not loaded.")
            compare(shell.refusedProjectValues, data.lines)
            compare(note.informativeText, "\u2022 " + data.lines.join("\n\u2022 "))
            compare([shell.maxIterations, page.maxIterations, shell.effectiveStack], [data.kept, data.kept, 50])
            verify(shell.solveRefusalReason.indexOf("Iteration limit") < 0, shell.solveRefusalReason)
            if (data.ready)
                compare(shell.solveRefusalReason, "")
            note.close()

            // An opened project's refusals still read as the project's.
            const record = shell.exportProjectState()
            record.rakePercent = 300
            findPage("HomePage").projectLoaded(record, false)
            tryCompare(note, "opened", true)
            compare(note.text, "These values of the project are outside what their fields accept; each field keeps its default.")
            note.close()
        }

        // An estimate the engine cannot make says why, where "Estimating…" used to stay for good.
        function test_failedEstimateSaysWhy() {
            makeReady()
            fake.answerEstimate(0, "Integer value is out of range")
            compare(shell.canSolve, false)
            compare(shell.solveRefusalReason, "The memory this spot needs cannot be estimated: Integer value is out of range")
            fake.answerEstimate(2 * 1073741824)
            compare(shell.solveRefusalReason, "")
        }

        // After opening a project with results the solve page showed the previous run's Elapsed and
        // Speed beside the loaded result.
        function test_projectLoadClearsTheLastRunsClock() {
            makeReady()
            keyClick(Qt.Key_F5)
            fake.emitProgress(0.01, "Iter 20 | exploitability\u22481.0")
            const page = solvePage()
            tryCompare(page, "elapsedTime", "00:01", 5000)
            fake.finishSolve(20)
            verify(page.iterationsPerSec > 0)
            verify(findChild(page, "speedCard").value !== "—")

            fake.loadCannedResults(200)
            findPage("HomePage").projectLoaded(shell.exportProjectState(), true)
            compare(findChild(page, "elapsedCard").value, "00:00")
            compare(findChild(page, "speedCard").value, "—")
            compare(findChild(page, "remainingCard").value, "--:--")
        }

        // Opening a project with results and showing the solve page printed "Polish loop detected".
        function test_solvePageAfterAProjectLoadLaysOutOnce() {
            failOnWarning(/Polish loop/)
            makeReady()
            fake.loadCannedResults(200)
            fake.statusText = "Loaded project (12 strategy nodes, 0 combo nodes)"
            findPage("HomePage").projectLoaded(shell.exportProjectState(), true)
            keyClick(Qt.Key_3, Qt.ControlModifier)
            compare(shell.navIndex, 2)
            waitForRendering(solvePage())
            wait(200)
        }

        // An empty range field drew its placeholder twice, one over the other.
        function test_emptyRangeFieldShowsOnePlaceholder() {
            makeReady()
            shell.oopRangeText = ""
            shell.navIndex = 1
            const page = projectPage()
            const field = findChild(page, "oopRangeInput")
            const readout = findChild(field, "rangeReadout")
            compare(field.placeholderText, "", "unfocused, the field's own placeholder is off")
            verify(readout.visible)
            compare(readout.text, "e.g., AA, KK, AKs, QQ+ or 50%")
            field.forceActiveFocus()
            verify(!readout.visible)
            compare(field.placeholderText, "e.g., AA, KK, AKs, QQ+ or 50%")
        }

        // Quick Solve and New Solve replaced a project whose results were not saved without a word.
        // Through the home page's real rows: nothing asks while nothing would be lost; after a
        // solve the prompt comes, Cancel keeps everything, Discard goes on.
        function test_unsavedWorkAsksFirst() {
            const home = findPage("HomePage")
            const prompt = findChild(shell, "unsavedWorkDialog")
            mouseClick(findChild(home, "quickSolve"))
            compare([shell.navIndex, shell.hasProject], [1, true])
            verify(!prompt.visible, "a fresh quick solve loses nothing")
            shell.navIndex = 0
            mouseClick(findChild(home, "quickNew"))
            compare(shell.navIndex, 1)
            verify(!prompt.visible, "an unchanged preset loses nothing either")

            shell.resetToDefaults()
            fake.startSolveWithConfig(shell._solveMemCfg())
            fake.playSolve(5)
            verify(shell.hasUnsavedWork)
            shell.navIndex = 0
            fake.clearCalls()
            mouseClick(findChild(home, "quickNew"))
            tryCompare(prompt, "opened", true)
            compare(shell.navIndex, 0)
            mouseClick(findChild(prompt.contentItem, "unsavedCancel"))
            tryCompare(prompt, "visible", false)
            compare([shell.navIndex, fake.resultIterations, fake.callsTo("clearResults").length], [0, 5, 0])

            mouseClick(findChild(home, "quickSolve"))
            tryCompare(prompt, "opened", true)
            mouseClick(findChild(prompt.contentItem, "unsavedDiscard"))
            tryCompare(prompt, "visible", false)
            compare([shell.navIndex, fake.callsTo("clearResults").length], [1, 1])
            verify(!shell.hasUnsavedWork)

            // A set-up edit counts as well.
            shell.boardText = "AsKd2c"
            verify(shell.hasUnsavedWork)
        }

        // The set-up page's memory figure is the set-up's own: an edit the gate refuses takes it
        // away, and a set-up replaced by an equal one is estimated again.
        function test_memoryFigureGoesWithItsSetUp() {
            const line = findChild(projectPage(), "solveRamLine")
            makeReadyAndQuiet()
            verify(line.text !== "Solve RAM: —", line.text)
            shell.boardText = ""
            tryCompare(line, "text", "Solve RAM: —")
            compare(fake.solveRequiredMemoryBytes, 0)
            compare(estimateRequests(), 0, "a board the gate refuses is not estimated")

            makeReadyAndQuiet()
            fake.answerEstimates = false
            shell.resetToDefaults()                  // the same spot again
            tryVerify(() => estimateRequests() === 1, 5000, "asked for anew")
        }

        // While a solve runs, what waits for it (closing the window) asks first: Cancel keeps the solve
        // and drops the wait; "Stop and close" cancels the solve and goes on only once it has stopped.
        function test_runningSolveAsksBeforeGoingOn() {
            makeReadyAndQuiet()
            let proceeded = 0
            shell.whenNoSolveRuns(() => ++proceeded)
            compare(proceeded, 1, "no solve runs: at once")

            fake.startSolveWithConfig(shell._solveMemCfg())
            verify(shell.solveRunning)
            const prompt = findChild(shell, "runningSolveDialog")
            shell.whenNoSolveRuns(() => ++proceeded)
            tryCompare(prompt, "opened", true)
            compare(prompt.title, "A solve is running. Stop it and close?")
            mouseClick(findChild(prompt.footer, "runningSolveCancel"))
            tryCompare(prompt, "visible", false)
            // Escape answers the question as Cancel; it does not reach the window's stop key.
            shell.whenNoSolveRuns(() => ++proceeded)
            tryCompare(prompt, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(prompt, "visible", false)
            fake.finishCancelled()
            compare([proceeded, fake.callsTo("cancelSolve").length], [1, 0], "Cancel keeps the solve and drops the wait")

            fake.startSolveWithConfig(shell._solveMemCfg())
            shell.whenNoSolveRuns(() => ++proceeded)
            tryCompare(prompt, "opened", true)
            mouseClick(findChild(prompt.footer, "runningSolveStop"))
            tryCompare(prompt, "visible", false)
            compare([proceeded, fake.callsTo("cancelSolve").length], [1, 1], "the solve is asked to stop, nothing goes on yet")
            shell.whenNoSolveRuns(() => ++proceeded)
            wait(50)
            verify(!prompt.visible, "asked again while the solve stops: no second question")
            fake.finishCancelled()
            compare(proceeded, 2, "goes on once the solve has stopped")
            fake.startSolveWithConfig(shell._solveMemCfg())
            fake.finishCancelled()
            compare(proceeded, 2, "and only once")
        }

        // Save in the prompt saves through the home page's dialog and then goes on; a cancelled save
        // dialog goes nowhere.
        function test_unsavedWorkSavedFirst() {
            const folder = testHarness.makeTempFolder()
            const home = findPage("HomePage")
            const prompt = findChild(shell, "unsavedWorkDialog")
            const saveDialog = findChild(home, "saveDialog")
            saveDialog.currentFolder = folder
            shell.resetToDefaults()
            fake.startSolveWithConfig(shell._solveMemCfg())
            fake.playSolve(5)
            shell.navIndex = 0
            fake.clearCalls()

            mouseClick(findChild(home, "quickNew"))
            tryCompare(prompt, "opened", true)
            mouseClick(findChild(prompt.contentItem, "unsavedSave"))
            tryCompare(saveDialog, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(saveDialog, "visible", false)
            compare([shell.navIndex, fake.callsTo("clearResults").length], [0, 0], "no save, no new project")

            mouseClick(findChild(home, "quickNew"))
            tryCompare(prompt, "opened", true)
            mouseClick(findChild(prompt.contentItem, "unsavedSave"))
            tryCompare(saveDialog, "opened", true)
            tryCompare(findChild(saveDialog.contentItem, "nameField"), "activeFocus", true)
            for (const c of "before-new")
                keyClick(c)
            keyClick(Qt.Key_Return)
            compare(String(fake.callsTo("saveProject")[0][0]), String(folder) + "/before-new.varnholtproj")
            compare(findChild(shell, "statusLabel").text, "Saved before-new.varnholtproj")
            compare([shell.navIndex, fake.callsTo("clearResults").length], [1, 1], "saved, then the new project")
        }

        // ---- shortcuts and navigation ------------------------------------------------------------
        function test_freshShortcuts() {
            for (const key of [Qt.Key_2, Qt.Key_3, Qt.Key_4]) {
                keyClick(key, Qt.ControlModifier)
                compare(shell.navIndex, 0)
            }
            keyClick(Qt.Key_Comma, Qt.ControlModifier)
            compare(shell.navIndex, 4)
            keyClick(Qt.Key_1, Qt.ControlModifier)
            compare(shell.navIndex, 0)
            for (const i of [1, 2, 3]) {
                shell.navigate(i)
                compare(shell.navIndex, 0)
            }
            keyClick(Qt.Key_F5)
            compare(shell.navIndex, 0)
            compare(fake.callsTo("startSolveWithConfig").length, 0)
            keyClick(Qt.Key_Escape)
            compare(fake.callsTo("cancelSolve").length, 0)
        }

        function test_solveWithF5() {
            makeReady()
            keyClick(Qt.Key_2, Qt.ControlModifier)
            compare(shell.navIndex, 1)
            keyClick(Qt.Key_F5)
            compare(shell.navIndex, 2)
            const starts = fake.callsTo("startSolveWithConfig")
            compare(starts.length, 1)
            compare(starts[0][0], shell._solveMemCfg())
            compare(fake.running, true)

            // Running on the Solve page: every move but Solve is refused, F5 does nothing, Escape cancels.
            keyClick(Qt.Key_1, Qt.ControlModifier)
            keyClick(Qt.Key_Comma, Qt.ControlModifier)
            shell.navigate(0)
            shell.navigate(4)
            compare(shell.navIndex, 2)
            keyClick(Qt.Key_F5)
            compare(fake.callsTo("startSolveWithConfig").length, 1)
            keyClick(Qt.Key_Escape)
            compare(fake.callsTo("cancelSolve").length, 1)
            compare(shell.navIndex, 2)

            fake.playSolve(5)
            compare(shell.navIndex, 2)               // nothing moves the page by itself
            keyClick(Qt.Key_4, Qt.ControlModifier)
            compare(shell.navIndex, 3)
            shell.navigate(0)
            compare(shell.navIndex, 0)
            fake.clearResults()
            shell.navigate(3)
            compare(shell.navIndex, 0)
        }

        function test_runningElsewhereDoesNotLock() {
            makeReady()
            fake.startSolveWithConfig(shell._solveMemCfg())
            compare(shell.navIndex, 0)
            shell.navigate(4)
            compare(shell.navIndex, 4)
            keyClick(Qt.Key_Escape)
            compare(fake.callsTo("cancelSolve").length, 1)
        }

        // Save offers the opened project's name and folder; once the home page's New or Quick
        // Solve has replaced that project, it offers no name, and a name typed goes to a new file.
        function test_saveOffersTheOpenedName_data() {
            return [
                { tag: "the opened project", then: "", name: "river lock.varnholtproj" },
                { tag: "New after Open", then: "quickNew", name: "" },
                { tag: "Quick Solve after Open", then: "quickSolve", name: "" }
            ]
        }

        function test_saveOffersTheOpenedName(data) {
            const folder = testHarness.makeTempFolder()
            const url = String(folder) + "/river%20lock.varnholtproj"
            verify(testHarness.writeFile(url, "{}"))
            fake.projectHasResults = true
            const home = findPage("HomePage")
            verify(home.openProjectFrom(url))
            compare(shell.navIndex, 3)
            shell.navIndex = 0
            if (data.then !== "") {
                mouseClick(findChild(home, data.then))
                compare(shell.navIndex, 1, "nothing unsaved: no prompt")
                shell.navIndex = 0
            }
            const saveDialog = findChild(home, "saveDialog")
            mouseClick(findChild(home, "heroSave"))
            tryCompare(saveDialog, "opened", true)
            const field = findChild(saveDialog.contentItem, "nameField")
            compare(field.text, data.name)
            if (data.name !== "") {
                compare(String(saveDialog.currentFolder), String(folder))
                saveDialog.reject()
                tryCompare(saveDialog, "visible", false)
                return
            }
            tryCompare(field, "activeFocus", true)
            for (const c of "fresh")
                keyClick(c)
            keyClick(Qt.Key_Return)
            tryCompare(saveDialog, "visible", false)
            const calls = fake.callsTo("saveProject")
            compare(calls.length, 1)
            verify(/\/fresh\.varnholtproj$/.test(String(calls[0][0])), String(calls[0][0]))
        }

        function test_homeRequests() {
            const home = findPage("HomePage")
            home.projectLoaded({ gameVariant: "holdem", boardText: "Ks9h4c", oopRangeText: "KK" }, true)
            compare([shell.navIndex, shell.hasProject, shell.boardText, shell.oopRangeText], [3, true, "Ks9h4c", "KK"])
            compare(fake.callsTo("clearResults").length, 0)
            home.projectLoaded({ boardText: "Ks9h4c2d" }, false)
            compare(shell.navIndex, 1)
            compare(projectPage().boardText, "Ks9h4c2d")

            shell.navIndex = 0
            home.quickSolve()
            compare([shell.navIndex, shell.hasProject, shell.boardText], [1, true, "AdJd8s"])
            compare(fake.callsTo("clearResults").length, 1)
            compare(home.projectStateProvider().boardText, "AdJd8s")
        }

        function test_importRangeStartsAProject() {
            const home = findPage("HomePage")
            home.importRange()
            compare([shell.navIndex, shell.hasProject, shell.boardText, shell.startingPot], [1, true, "", 18])
            compare(projectPage().importRangePlayer, "oop")
            closeFileDialog()
            shell.boardText = "AdJd8s"
            shell.navIndex = 0
            home.importRange()                       // with a project, the project stays
            compare([shell.navIndex, shell.boardText], [1, "AdJd8s"])
            closeFileDialog()
        }

        // The import opens the page's file dialog; a modal dialog left open would take the keys
        // of the tests after this one.
        function closeFileDialog() {
            const chooser = findChild(projectPage(), "importRangeFileDialog")
            tryVerify(() => chooser.item && chooser.item.visible, 5000, "the file dialog opens")
            chooser.item.reject()
            tryCompare(chooser, "active", false)
        }

        function test_darkModeFromSettingsPage() {
            const settings = findPage("SettingsPage")
            compare(settings.darkMode, true)
            settings.darkMode = false
            compare(shell.theme.dark, false)
            compare(findPage("HomePage").theme.dark, false)
        }

        // ---- the real controller -----------------------------------------------------------------
        function test_realControllerRoad() {
            shell.destroy()                          // one shell per window, or its shortcuts are ambiguous
            wait(0)
            const real = testHarness.createRealController()
            testHarness.inject("appController", real)
            const road = createTemporaryObject(shellComponent, stage, { controller: real })
            const spot = { boardText: "Ks9h4c7d2s", startingStreet: "river", oopRangeText: "KK,65s", ipRangeText: "QQ",
                           startingPot: 100, effectiveStack: 1000, maxIterations: 50, targetExploitability: 0,
                           threadCount: 1 }
            for (const key of SolveMap.sizingKeys)
                spot[key] = key.indexOf("Raise") >= 0 ? "60" : "100"
            road.resetToNewProject()
            road.applyProjectState(spot)
            tryVerify(function () { return road.canSolve }, 10000, "the estimate answers and fits")
            road.navIndex = 1
            keyClick(Qt.Key_F5)
            compare(road.navIndex, 2)
            tryVerify(function () { return real.statusText === "Done" && !real.running }, 30000)
            verify(real.resultIterations > 0)
            keyClick(Qt.Key_4, Qt.ControlModifier)
            compare(road.navIndex, 3)
        }

        // Solved, then Home, New Solve and Discard in the unsaved-work prompt: the empty set-up's
        // header shows no figure once the estimate timer has run, and no answer to an estimate of
        // the solved spot brings one back.
        function test_memoryFigureAfterNewAndDiscard() {
            shell.destroy()
            wait(0)
            const real = testHarness.createRealController()
            testHarness.inject("appController", real)
            const road = createTemporaryObject(shellComponent, stage, { controller: real })
            const spot = { boardText: "Ks9h4c7d2s", startingStreet: "river", oopRangeText: "KK,65s", ipRangeText: "QQ",
                           startingPot: 100, effectiveStack: 1000, maxIterations: 50, targetExploitability: 0,
                           threadCount: 1 }
            for (const key of SolveMap.sizingKeys)
                spot[key] = key.indexOf("Raise") >= 0 ? "60" : "100"
            road.resetToNewProject()
            road.applyProjectState(spot)
            tryVerify(function () { return road.canSolve }, 10000, "the estimate answers and fits")
            const line = findChild(findChild(road, "projectPage"), "solveRamLine")
            verify(/^Solve RAM: [0-9.]+ [MG]B$/.test(line.text), line.text)
            road.navIndex = 1
            keyClick(Qt.Key_F5)
            tryVerify(function () { return real.statusText === "Done" && !real.running }, 30000)
            // The solved spot's estimate is asked for again on the way out, as an edit would.
            real.requestSolveMemoryEstimate(road._solveMemCfg())

            mouseClick(findChild(road, "tab0"))
            compare(road.navIndex, 0)
            mouseClick(findChild(findChild(road, "homePage"), "quickNew"))
            const prompt = findChild(road, "unsavedWorkDialog")
            tryCompare(prompt, "opened", true)
            mouseClick(findChild(prompt.contentItem, "unsavedDiscard"))
            tryCompare(prompt, "visible", false)
            compare(road.navIndex, 1)
            compare(road.boardText, "")
            tryCompare(line, "text", "Solve RAM: —", 5000)
            wait(1000)
            compare(line.text, "Solve RAM: —", "after the estimate timer")
            compare(real.solveRequiredMemoryBytes, 0)
        }
    }
}
