import QtQuick
import QtTest
import Varnholt
import "support"

// The shell's solve gate: the memory estimate's timer and its figure, the reasons the gate gives
// in the set-up page's and the top bar's words, and the range fields that agree with it, on the
// controller double.
Item {
    id: stage

    width: 1400
    height: 900

    ShellTestCase {
        id: testCase

        name: "AppShellGate"

        // Ten quick edits make one request, for the last one's set-up: none before the pause after
        // the last edit has run out, and none after it.
        function test_tenEditsOneEstimate() {
            makeReadyAndQuiet()
            const requestedAt = []
            fake.answers.requestSolveMemoryEstimate = () => { requestedAt.push(testHarness.monotonicMs()) }
            // A pause the edits cannot outlast even when a busy machine holds this process a while;
            // the shell's own applies again from the next edit.
            const pause = estimatePause()
            const ownDuration = pause.duration
            const stretched = 3000
            pause.duration = stretched
            let lastEdit = 0
            for (let i = 0; i < 10; ++i) {
                lastEdit = testHarness.monotonicMs()
                shell.startingPot = 20 + i
                wait(30)
            }
            pause.duration = ownDuration
            waitForEstimatePause()
            // Room for a second request, from the pause or any other way to one.
            wait(600)
            const calls = fake.callsTo("requestSolveMemoryEstimate")
            compare(calls.length, 1)
            verify(requestedAt[0] - lastEdit >= stretched,
                   "asked for " + (requestedAt[0] - lastEdit) + " ms after the last edit, before its pause ran out")
            compare(calls[0][0].starting_pot, 29)
            compare(Object.keys(calls[0][0]).length, 42)
        }

        // The system clock set back during the pause after an edit leaves the pause its length:
        // a pause on the time of day asked for the estimate only once the clock caught up. The
        // estimate is asked for within a bound far above the pause and far below a pause so long
        // that every edit leaves "Estimating…" and a refused Solve for seconds.
        function test_estimatePauseLastsItsTimeWhenTheClockIsSetBack() {
            makeReadyAndQuiet()
            const editedAt = testHarness.monotonicMs()
            shell.startingPot = 25
            testHarness.shiftSystemClock(-3600000)
            tryVerify(() => estimateRequests() === 1, 60000, "the estimate is asked for")
            const asked = testHarness.monotonicMs() - editedAt
            verify(asked >= 450, "not before the pause is over")
            verify(asked < 2500, "asked for within 2.5 s of the edit, not after " + Math.round(asked) + " ms")
            compare(fake.callsTo("requestSolveMemoryEstimate")[0][0].starting_pot, 25)
        }

        function test_quietEditsRequestNothing() {
            makeReadyAndQuiet()
            shell.maxIterations = 1000
            shell.targetExploitability = 0.2
            shell.betSizesText = "33"
            verify(!estimatePause().running, "quiet edits start no pause")
            compare(estimateRequests(), 0)
            shell.boardText = "AdJd8"                // fails the gate: scheduled, not requested
            waitForEstimatePause()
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

        // An estimate the engine cannot make says why, where "Estimating…" used to stay for good.
        function test_failedEstimateSaysWhy() {
            makeReady()
            fake.answerEstimate(0, "Integer value is out of range")
            compare(shell.canSolve, false)
            compare(shell.solveRefusalReason, "The memory this spot needs cannot be estimated: Integer value is out of range")
            fake.answerEstimate(2 * 1073741824)
            compare(shell.solveRefusalReason, "")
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

        // The set-up page read "Ready" while the gate refused; now the badge, the line beside the
        // disabled Continue button and the field itself say what is missing, typed the user's way.
        function test_setupPageSaysWhySolveIsRefused() {
            makeReady()
            fake.answerEstimates = false             // the test answers the estimate it waits for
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
            // The user stops here a while: the pause runs out and the refused set-up loses its figure.
            waitForEstimatePause()
            fake.clearCalls()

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
            compare([header.badge, cont.enabled, bet.invalid, raise.invalid], ["Setup Required", false, false, false],
                    "the fields pass; Solve waits for the set-up's figure")
            waitForEstimatePause()
            const asked = fake.callsTo("requestSolveMemoryEstimate")
            compare(asked.length, 1)
            compare([asked[0][0].oop_flop_bet_sizes, asked[0][0].ip_turn_raise_sizes], [",", ","])
            fake.answerEstimate(2 * 1073741824)
            compare([header.badge, cont.enabled, bet.invalid, raise.invalid], ["Ready", true, false, false])
        }
    }
}
