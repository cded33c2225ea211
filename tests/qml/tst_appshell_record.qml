import QtQuick
import QtTest
import Varnholt
import "support"
import "../../qml/components/solvemap.js" as SolveMap

// The shell's project record: the fresh record and the presets, a record applied (bad values
// included), the theme read from the store, the range memory per deck, and the pages bound to the
// shell's state, on the controller double.
Item {
    id: stage

    width: 1400
    height: 900

    ShellTestCase {
        id: testCase

        name: "AppShellRecord"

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
            compare(shell.customerQuickSolvePreset.oopRangeText, testCase.quickOop)
            compare(shell.customerQuickSolvePreset.ipRangeText, testCase.quickIp)
            compare(Object.keys(shell.startupBlankPreset).length, 37)
            compare(Object.keys(shell.newProjectPreset).length, 37)
            for (const p of [shell.defaultPreset, shell.defaultPresetShortDeck, shell.customerQuickSolvePreset,
                             shell.customerQuickSolvePresetShortDeck])
                compare(Object.keys(p).length, 38)
            const sd = shell.customerQuickSolvePresetShortDeck
            compare([sd.gameVariant, sd.boardText, sd.startingPot, sd.effectiveStack, sd.rakeCap, sd.oopRangeText],
                    ["shortdeck", "AdJd8s", 18, 91, 3, testCase.shortOop])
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

        function test_darkModeFromSettingsPage() {
            const settings = findPage("SettingsPage")
            compare(settings.darkMode, true)
            settings.darkMode = false
            compare(shell.theme.dark, false)
            compare(findPage("HomePage").theme.dark, false)
        }

        function test_variantMemory() {
            shell.resetToNewProject()
            compare([shell.oopRangeText, shell.ipRangeText], ["", ""])
            shell.gameVariant = "shortdeck"
            compare(shell.oopRangeText, testCase.shortOop)
            shell.oopRangeText = "AA,KK"
            shell.gameVariant = "holdem"
            compare([shell.oopRangeText, shell.ipRangeText], ["", ""])
            shell.gameVariant = "shortdeck"
            compare(shell.oopRangeText, "AA,KK")

            // Quick Solve keeps the deck.
            shell.resetToDefaults()
            compare(shell.gameVariant, "shortdeck")
            compare(shell.boardText, "AdJd8s")
            compare(shell.oopRangeText, testCase.shortOop)
            shell.gameVariant = "HOLDEM "
            shell.resetToDefaults()
            compare(shell.gameVariant, "holdem")
            compare(shell.oopRangeText, testCase.quickOop)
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
            compare([shell.oopRangeText, shell.ipRangeText], ["QQ+", testCase.quickIp])
            shell.gameVariant = "shortdeck"
            compare([shell.oopRangeText, shell.ipRangeText], ["AA", "KK"])
        }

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
            compare(setup.oopRangeText, testCase.shortOop)
            compare(solvePage().oopRangeText, testCase.shortOop)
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
    }
}
