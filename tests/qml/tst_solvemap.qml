import QtQuick
import QtTest
import "../../qml/components/solvemap.js" as SolveMap

// The solve gate and the configuration map, as pure functions of a state record.
TestCase {
    name: "SolveMap"

    // A state that passes the gate: the hold'em Quick Solve spot.
    function readyState(overrides) {
        const s = {
            gameVariant: "holdem", boardText: "AdJd8s", oopRangeText: "88+,A8s+", ipRangeText: "99-22,AJs-A2s",
            betSizesText: "50", maxIterations: 400, startingPot: 18, effectiveStack: 91, utilityModel: "cash",
            oopStack: 0, ipStack: 0, icmPayoutsText: "", icmOtherStacksText: "", threadCount: 4,
            startingStreet: "flop", targetExploitability: 0.5, rakePercent: 5, rakeCap: 3,
            oopAddAllInIfJamLtEnabled: false, oopAddAllInIfJamLtPct: 0, ipAddAllInIfJamLtEnabled: true,
            ipAddAllInIfJamLtPct: 12.5
        }
        for (const key of SolveMap.sizingKeys)
            s[key] = "50"
        for (const key in overrides)
            s[key] = overrides[key]
        return s
    }

    function test_recordKeys() {
        compare(SolveMap.projectStateKeys.length, 43)
        compare(SolveMap.projectStateKeys[0], "gameVariant")
        compare(SolveMap.projectStateKeys[13], "threadCount")
        compare(SolveMap.projectStateKeys[42], "ipAddAllInIfJamLtPct")
        compare(SolveMap.pageSyncKeys.length, 42)
        verify(SolveMap.pageSyncKeys.indexOf("threadCount") < 0)
        for (const quiet of ["maxIterations", "targetExploitability", "betSizesText"])
            verify(SolveMap.estimateKeys.indexOf(quiet) < 0, quiet)
        compare(SolveMap.estimateKeys.length, 36)
    }

    function test_stateRecord() {
        const source = readyState({ extra: 1 })
        const record = SolveMap.stateRecord(source)
        compare(Object.keys(record), SolveMap.projectStateKeys)
        compare(record.boardText, "AdJd8s")
        compare(record.oopTurnDontDonk, undefined)
        compare(SolveMap.buildSolveConfigMap(record), SolveMap.buildSolveConfigMap(source))
    }

    function test_mapKeysInOrder() {
        const keys = Object.keys(SolveMap.buildSolveConfigMap(readyState({})))
        compare(keys, ["variant", "board", "oop_range", "ip_range", "max_iterations", "target_exploitability",
                       "starting_pot", "effective_stack", "rake_percent", "rake_cap", "starting_street",
                       "thread_count", "utility_model", "oop_stack", "ip_stack", "icm_payouts", "icm_other_stacks",
                       "oop_flop_bet_sizes", "oop_flop_raise_sizes", "oop_flop_add_all_in", "oop_flop_dont_donk",
                       "oop_turn_bet_sizes", "oop_turn_raise_sizes", "oop_turn_add_all_in", "oop_turn_dont_donk",
                       "oop_river_bet_sizes", "oop_river_raise_sizes", "oop_river_add_all_in", "oop_river_dont_donk",
                       "ip_flop_bet_sizes", "ip_flop_raise_sizes", "ip_flop_add_all_in",
                       "ip_turn_bet_sizes", "ip_turn_raise_sizes", "ip_turn_add_all_in",
                       "ip_river_bet_sizes", "ip_river_raise_sizes", "ip_river_add_all_in",
                       "oop_add_all_in_jam_threshold_enabled", "oop_add_all_in_jam_threshold_pct",
                       "ip_add_all_in_jam_threshold_enabled", "ip_add_all_in_jam_threshold_pct"])
    }

    function test_mapValues() {
        const cash = SolveMap.buildSolveConfigMap(readyState({ boardText: "ad jd 8s", oopTurnDontDonk: true }))
        compare(cash.board, "ad jd 8s")
        compare(cash.effective_stack, 91)
        compare(cash.utility_model, "cash")
        compare(cash.oop_turn_dont_donk, true)
        compare(cash.ip_add_all_in_jam_threshold_pct, 12.5)
        fuzzyCompare(cash.target_exploitability, 18 * 0.5 / 100, 1e-12)
        compare(SolveMap.buildSolveConfigMap(readyState({ startingPot: 0 })).target_exploitability, 0)

        const icm = SolveMap.buildSolveConfigMap(readyState({ utilityModel: " ICM ", oopStack: 1500.7, ipStack: 900.2,
                                                             effectiveStack: 5000, icmPayoutsText: " 50, 30" }))
        compare([icm.utility_model, icm.oop_stack, icm.ip_stack, icm.effective_stack], ["icm", 1500, 900, 900])
        compare(icm.icm_payouts, " 50, 30")
        compare([icm.rake_percent, icm.rake_cap], [0, 0], "the hidden cash rake stays out of a tournament")
        compare([cash.rake_percent, cash.rake_cap], [5, 3])
        compare(SolveMap.buildSolveConfigMap(readyState({ utilityModel: "" })).utility_model, "cash")
        // The deck goes out as the shell shows it.
        compare(SolveMap.buildSolveConfigMap(readyState({ gameVariant: " 6+ " })).variant, "shortdeck")
    }

    function test_board_data() {
        return [
            { tag: "flop", board: "AdJd8s", variant: "holdem", ready: true },
            { tag: "blanks and case", board: "ad jd 8s", variant: "holdem", ready: true },
            { tag: "turn", board: "AdJd8sKc", variant: "holdem", ready: true },
            { tag: "river", board: "AdJd8sKc2h", variant: "holdem", ready: true },
            { tag: "odd length", board: "AdJd8", variant: "holdem", ready: false },
            { tag: "bad suit", board: "AdJd8x", variant: "holdem", ready: false },
            { tag: "placeholder", board: "AdJd?s", variant: "holdem", ready: false },
            { tag: "gap", board: "AdJd__Kc", variant: "holdem", ready: false },
            { tag: "empty", board: "", variant: "holdem", ready: false },
            { tag: "deuce in short deck", board: "Ad2c5h", variant: "shortdeck", ready: false },
            { tag: "short deck flop", board: "Ad6c9h", variant: "shortdeck", ready: true },
        ]
    }

    function test_board(data) {
        compare(SolveMap.isStrictBoardReady(data.board, SolveMap.rankAlphabet(data.variant)), data.ready)
    }

    function test_hand_data() {
        return [
            { tag: "suited hand", text: "AKs", variant: "holdem", hand: true },
            { tag: "lower case", text: "a5s", variant: "holdem", hand: true },
            { tag: "weight only", text: "0.5", variant: "holdem", hand: false },
            { tag: "colon", text: ":", variant: "holdem", hand: false },
            { tag: "empty", text: "  ", variant: "holdem", hand: false },
            { tag: "deuces in short deck", text: "22", variant: "shortdeck", hand: false },
            { tag: "50 %", text: "50%", variant: "holdem", hand: true },
            { tag: "100 %", text: " 100% ", variant: "holdem", hand: true },
            { tag: "12.5 %", text: "12.5%", variant: "holdem", hand: true },
            { tag: "20 % short deck", text: "20%", variant: "shortdeck", hand: true },
            { tag: "0 %", text: "0%", variant: "holdem", hand: false },
            { tag: "above 100 %", text: "100.5%", variant: "holdem", hand: false },
            { tag: "250 % is no pair of ranks", text: "250%", variant: "holdem", hand: false },
            { tag: "25 %", text: "25%", variant: "holdem", hand: true },
            { tag: "longest number prefix", text: "12.5.3%", variant: "holdem", hand: true },
            { tag: "dots only", text: "..%", variant: "holdem", hand: false },
            { tag: "lone percent", text: "%", variant: "holdem", hand: false },
            { tag: "percent in a list", text: "50%,AA", variant: "holdem", hand: true },
            { tag: "every weight zero", text: "88:0, AKs:0", variant: "holdem", hand: false },
            { tag: "a zero and a hand", text: "88:0, AKs", variant: "holdem", hand: true },
            { tag: "short deck hands only below its ranks", text: "A5s, 66:0", variant: "shortdeck", hand: false },
            // Exact cards name a hand without two rank letters side by side: the reading decides.
            { tag: "exact cards", text: "AhKh,QhQs,Th8h,6h5h", variant: "holdem", hand: true },
            { tag: "one exact hand", text: "As8h", variant: "holdem", hand: true },
            { tag: "exact cards at weight 0", text: "AhKh:0", variant: "holdem", hand: false },
            { tag: "exact cards, one weighed", text: "AhKh:0, 6h5h:0.25", variant: "holdem", hand: true },
            { tag: "exact cards below the short deck", text: "6h5h", variant: "shortdeck", hand: false },
            { tag: "exact cards of the short deck", text: "9h8h", variant: "shortdeck", hand: true },
            { tag: "refused text with a pair of ranks", text: "AA KK", variant: "holdem", hand: true },
            { tag: "refused text without one", text: "AhK", variant: "holdem", hand: false },
        ]
    }

    function test_hand(data) {
        compare(SolveMap.hasAnyHand(data.text, SolveMap.rankAlphabet(data.variant)), data.hand)
    }

    function test_gate_data() {
        return [
            { tag: "ready cash", o: {}, failure: "" },
            { tag: "board first", o: { boardText: "Ad", oopRangeText: "" }, failure: "boardText" },
            { tag: "sizing before ranges", o: { ipRiverRaiseSizesText: " ", oopRangeText: "" }, failure: "sizing" },
            { tag: "oop range", o: { oopRangeText: "0.5" }, failure: "oopRangeText" },
            { tag: "ip range", o: { ipRangeText: "" }, failure: "ipRangeText" },
            { tag: "percent ranges", o: { oopRangeText: "50%", ipRangeText: "100%" }, failure: "" },
            { tag: "no pot", o: { startingPot: 0 }, failure: "startingPot" },
            { tag: "NaN stack", o: { effectiveStack: NaN }, failure: "effectiveStack" },
            // The shared table judges what the start would refuse, in its own order.
            { tag: "iterations, threads and rake: the limit first", o: { rakePercent: -5, maxIterations: 0, threadCount: 0 },
              failure: "maxIterations" },
            { tag: "a negative rake", o: { rakePercent: -5 }, failure: "rakePercent" },
            { tag: "icm three places two players", o: { utilityModel: "icm", oopStack: 1000, ipStack: 800,
                icmPayoutsText: "50,30,20" }, failure: "icmPayoutsText" },
            { tag: "icm with a third player", o: { utilityModel: "icm", oopStack: 1000, ipStack: 800,
                icmPayoutsText: "50,30,20", icmOtherStacksText: "1000" }, failure: "" },
            { tag: "icm negative payout", o: { utilityModel: "icm", oopStack: 1000, ipStack: 800,
                icmPayoutsText: "50,-1" }, failure: "icmPayoutsText" },
            { tag: "icm unreadable payout", o: { utilityModel: "icm", oopStack: 1000, ipStack: 800,
                icmPayoutsText: "50,x" }, failure: "icmPayoutsText" },
            { tag: "icm decimal payout", o: { utilityModel: "icm", oopStack: 1000, ipStack: 800,
                icmPayoutsText: "50.5, 30, 20", icmOtherStacksText: "500" }, failure: "icmPayoutsText" },
            { tag: "icm no payouts", o: { utilityModel: "icm", oopStack: 1000, ipStack: 800,
                icmPayoutsText: " , " }, failure: "icmPayoutsText" },
            { tag: "icm others comma only", o: { utilityModel: "icm", oopStack: 1000, ipStack: 800,
                icmPayoutsText: "60,40", icmOtherStacksText: "," }, failure: "" },
            { tag: "icm other stack above chip range", o: { utilityModel: "icm", oopStack: 1000, ipStack: 800,
                icmPayoutsText: "60,40", icmOtherStacksText: "21474837" }, failure: "icmOtherStacksText" },
            { tag: "icm other stack at chip range", o: { utilityModel: "icm", oopStack: 1000, ipStack: 800,
                icmPayoutsText: "60,40", icmOtherStacksText: "21474836" }, failure: "" },
            { tag: "icm stack above chip range", o: { utilityModel: "icm", oopStack: 1e9, ipStack: 800,
                icmPayoutsText: "60,40" }, failure: "oopStack" },
            { tag: "icm stack below one chip", o: { utilityModel: "icm", oopStack: 1000, ipStack: 0.5,
                icmPayoutsText: "60,40" }, failure: "ipStack" },
        ]
    }

    function test_gate(data) {
        const state = readyState(data.o)
        compare(SolveMap.solveGateFailure(state), data.failure)
        compare(SolveMap.canSolveBase(state), data.failure === "")
    }

    // The reason the set-up page names and the field it marks: the first problem in the gate's
    // order, a repeated board card and a text the bet grammar refuses included.
    function test_gateProblem_data() {
        return [
            { tag: "ready", o: {}, refused: {}, key: "", problem: "" },
            { tag: "repeated card", o: { boardText: "AsAs7d" }, refused: {}, key: "boardText", problem: "repeatedCard" },
            { tag: "repeated card across case", o: { boardText: "Ks9hKS" }, refused: {}, key: "boardText", problem: "repeatedCard" },
            { tag: "short board", o: { boardText: "Ks9h" }, refused: {}, key: "boardText", problem: "board" },
            { tag: "short deck: a 2 is no card of its deck", o: { gameVariant: "shortdeck", boardText: "Ks9h2c" }, refused: {},
              key: "boardText", problem: "cardOutsideDeck", card: "2c" },
            { tag: "short deck: the first card outside, as shown", o: { gameVariant: "shortdeck", boardText: "ks 5d 9h 2C" },
              refused: {}, key: "boardText", problem: "cardOutsideDeck", card: "5d" },
            { tag: "short deck: outside before incomplete", o: { gameVariant: "shortdeck", boardText: "Ks3c" }, refused: {},
              key: "boardText", problem: "cardOutsideDeck", card: "3c" },
            { tag: "short deck: a board of its own cards", o: { gameVariant: "shortdeck", boardText: "Ks9h6c" }, refused: {},
              key: "", problem: "" },
            { tag: "hold'em: a 2 is a card", o: { boardText: "Ks9h2c" }, refused: {}, key: "", problem: "" },
            { tag: "first empty sizing by order", o: { ipTurnRaiseSizesText: "", ipRiverBetSizesText: "" }, refused: {},
              key: "ipTurnRaiseSizesText", problem: "sizingEmpty" },
            { tag: "commas alone are sizes", o: { ipRiverRaiseSizesText: "," }, refused: {}, key: "", problem: "" },
            { tag: "refused text", o: {}, refused: { oopFlopBetSizesText: { text: "\"%1\" is not a size", args: ["abc"] } },
              key: "oopFlopBetSizesText", problem: "sizingRefused", message: { text: "\"%1\" is not a size", args: ["abc"] } },
            { tag: "empty before a later refusal", o: { oopFlopBetSizesText: "" }, refused: { oopTurnBetSizesText: "x" },
              key: "oopFlopBetSizesText", problem: "sizingEmpty" },
            { tag: "ip range", o: { ipRangeText: "" }, refused: {}, key: "ipRangeText", problem: "noHand" },
            // A range is judged as the solver reads it: text first, then its hands, then the board.
            { tag: "a blank joins a weight", o: { oopRangeText: "KK:0.5 92, QQ" }, refused: {}, key: "oopRangeText",
              problem: "rangeRefused" },
            { tag: "a weight below a float", o: { ipRangeText: "KK:1e-400" }, refused: {}, key: "ipRangeText",
              problem: "rangeRefused" },
            { tag: "a weight below a float, more hands", o: { oopRangeText: "KK:1e-400,QQ" }, refused: {},
              key: "oopRangeText", problem: "rangeRefused" },
            { tag: "a decimal comma", o: { oopRangeText: "AA:0.5,KK:0,5" }, refused: {}, key: "oopRangeText",
              problem: "rangeRefused" },
            { tag: "the board holds the exact cards", o: { boardText: "Ks9h4c7d2s", oopRangeText: "Ks9s" }, refused: {},
              key: "oopRangeText", problem: "boardBlocked" },
            { tag: "three aces out", o: { boardText: "AsAhAd7c2s", ipRangeText: "AA" }, refused: {}, key: "ipRangeText",
              problem: "boardBlocked" },
            { tag: "one hand the board leaves", o: { boardText: "Ks9h4c7d2s", oopRangeText: "Ks9s, Kh9s" }, refused: {},
              key: "", problem: "" },
            { tag: "a refused text before a blocked one", o: { boardText: "Ks9h4c", oopRangeText: "Ks9s", ipRangeText: "A K" },
              refused: {}, key: "oopRangeText", problem: "boardBlocked" },
            { tag: "negative pot", o: { startingPot: -10 }, refused: {}, key: "startingPot", problem: "notPositive" },
            { tag: "icm payouts", o: { utilityModel: "icm", oopStack: 1000, ipStack: 800, icmPayoutsText: "" }, refused: {},
              key: "icmPayoutsText", problem: "payouts" },
            // The shared table, as the controller's start reads the request.
            { tag: "an iteration limit of 0", o: { maxIterations: 0 }, refused: {}, key: "maxIterations", problem: "outOfRange",
              low: 1, high: 1000000, whole: true },
            { tag: "no threads", o: { threadCount: 0 }, refused: {}, key: "threadCount", problem: "outOfRange",
              low: 1, high: 1024, whole: true },
            { tag: "a pot past the largest", o: { startingPot: 100000.01 }, refused: {}, key: "startingPot",
              problem: "outOfRange", low: 0.01, high: 100000, whole: false },
            { tag: "a pot of three decimals", o: { startingPot: 33.335 }, refused: {}, key: "", problem: "" },
            { tag: "a rake cap with a fraction", o: { rakeCap: 2.5 }, refused: {}, key: "rakeCap", problem: "outOfRange",
              low: 0, high: 1000000, whole: true },
            { tag: "a target past the pot", o: { targetExploitability: 100.5 }, refused: {}, key: "targetExploitability",
              problem: "outOfRange", low: 0, high: 100, whole: false },
            { tag: "the whole pot as the target", o: { targetExploitability: 100 }, refused: {}, key: "", problem: "" },
            { tag: "a cash spot's tournament stacks stay 0", o: { oopStack: 0, ipStack: 0 }, refused: {}, key: "", problem: "" },
            // Sums the engine holds as one chip amount, each number within its own range.
            { tag: "the largest tournament stacks", o: { utilityModel: "icm", oopStack: 21474836, ipStack: 21474836,
                startingPot: 100000, icmPayoutsText: "100,50", icmOtherStacksText: "300" }, refused: {}, key: "oopStack",
              problem: "chipSum", fields: ["oopStack", "ipStack", "startingPot"], high: 21474836.47 },
            { tag: "one tournament stack the largest", o: { utilityModel: "icm", oopStack: 21474836, ipStack: 1,
                startingPot: 1, icmPayoutsText: "100,50", icmOtherStacksText: "300" }, refused: {}, key: "oopStack",
              problem: "chipSum", fields: ["oopStack", "ipStack", "startingPot"], high: 21474836.47 },
            { tag: "stacks and pot at the chip range", o: { utilityModel: "icm", oopStack: 21474000, ipStack: 836,
                startingPot: 0.47, icmPayoutsText: "100,50", icmOtherStacksText: "300" }, refused: {}, key: "", problem: "" },
            { tag: "a hundredth past it", o: { utilityModel: "icm", oopStack: 21474000, ipStack: 836,
                startingPot: 0.48, icmPayoutsText: "100,50", icmOtherStacksText: "300" }, refused: {}, key: "oopStack",
              problem: "chipSum", fields: ["oopStack", "ipStack", "startingPot"], high: 21474836.47 },
            { tag: "other stacks summed past the chip range", o: { utilityModel: "icm", oopStack: 500, ipStack: 500,
                icmPayoutsText: "100,50", icmOtherStacksText: "21474836, 1" }, refused: {}, key: "icmOtherStacksText",
              problem: "chipSum", fields: ["icmOtherStacksText"], high: 21474836.47 },
            { tag: "a cash spot adds up no stacks", o: { startingPot: 100000, effectiveStack: 100000 }, refused: {},
              key: "", problem: "" },
        ]
    }

    function test_gateProblem(data) {
        const found = SolveMap.solveGateProblem(readyState(data.o), data.refused)
        if (data.key === "") {
            compare(found, null)
            return
        }
        compare(found.key, data.key)
        compare(found.problem, data.problem)
        if (data.message !== undefined)
            compare(found.message, data.message)
        if (data.card !== undefined)
            compare(found.card, data.card)
        if (data.low !== undefined)
            compare([found.low, found.high, found.whole], [data.low, data.high, data.whole])
        if (data.fields !== undefined)
            compare([found.fields, found.high], [data.fields, data.high])
        compare(SolveMap.canSolveBase(readyState(data.o), data.refused), false)
    }

    function test_memory_data() {
        const gb = 1073741824
        return [
            { tag: "equal is not enough", req: 2 * gb, avail: gb, reclaim: gb, ok: false },
            { tag: "one byte more passes", req: 2 * gb - 1, avail: gb, reclaim: gb, ok: true },
            { tag: "no estimate yet", req: 0, avail: 8 * gb, reclaim: 0, ok: false },
            { tag: "no memory figure", req: gb, avail: 0, reclaim: 4 * gb, ok: false },
            { tag: "reclaim ignored when negative", req: gb, avail: gb, reclaim: -1, ok: false },
            { tag: "missing figures", req: undefined, avail: undefined, reclaim: undefined, ok: false },
        ]
    }

    function test_memory(data) {
        compare(SolveMap.hasEnoughRamToSolve(data.req, data.avail, data.reclaim), data.ok)
    }

    function test_variant_data() {
        return [
            { tag: "holdem", v: "holdem", norm: "holdem" },
            { tag: "upper case", v: "HOLDEM", norm: "holdem" },
            { tag: "blanks and case", v: " ShortDeck ", norm: "shortdeck" },
            { tag: "6+", v: "6+", norm: "shortdeck" },
            { tag: "6plus", v: "6PLUS", norm: "shortdeck" },
            { tag: "short_deck", v: "short_deck", norm: "shortdeck" },
            { tag: "empty", v: "", norm: "holdem" },
            { tag: "missing", v: undefined, norm: "holdem" },
            { tag: "unknown", v: "omaha", norm: "holdem" },
        ]
    }

    function test_variant(data) {
        compare(SolveMap.normVariant(data.v), data.norm)
        compare(SolveMap.rankAlphabet(data.v), data.norm === "shortdeck" ? "AKQJT9876" : "AKQJT98765432")
    }

    function test_coerce_data() {
        return [
            { tag: "missing", key: "maxIterations", value: undefined, out: undefined },
            { tag: "null", key: "boardText", value: null, out: undefined },
            { tag: "NaN to int", key: "maxIterations", value: NaN, out: undefined },
            { tag: "infinite real", key: "startingPot", value: Infinity, out: undefined },
            { tag: "numeric text", key: "maxIterations", value: "400", out: 400 },
            { tag: "blank text to real", key: "startingPot", value: "  ", out: undefined },
            { tag: "fraction to int", key: "rakeCap", value: 2.7, out: 2 },
            { tag: "negative fraction to int", key: "rakeCap", value: -2.7, out: -2 },
            { tag: "huge int", key: "maxIterations", value: 1e12, out: 2147483647 },
            { tag: "object to real", key: "startingPot", value: { a: 1 }, out: undefined },
            { tag: "number to text", key: "boardText", value: 12, out: "12" },
            { tag: "object to text", key: "boardText", value: [1], out: undefined },
            { tag: "bool text", key: "oopFlopAddAllIn", value: " TRUE ", out: true },
            { tag: "bool number", key: "oopFlopAddAllIn", value: 0, out: false },
            { tag: "bool garbage", key: "oopFlopAddAllIn", value: "yes please", out: undefined },
            { tag: "variant normalised", key: "gameVariant", value: " 6plus ", out: "shortdeck" },
            { tag: "unknown key", key: "nothing", value: 1, out: undefined },
        ]
    }

    function test_coerce(data) {
        compare(SolveMap.coerceValue(data.key, data.value), data.out)
    }

    function test_csvLists() {
        compare(SolveMap.parsePositiveCsvNumbers("50, 30,,20"), [50, 30, 20])
        compare(SolveMap.parsePositiveCsvNumbers(" , "), [])
        compare(SolveMap.parsePositiveCsvNumbers("50.5,x"), null)
        compare(SolveMap.parseChipList("50, 30,,20"), [50, 30, 20])
        compare(SolveMap.parseChipList("50.5, 30"), null)
        compare(SolveMap.parseChipList("0"), null)
        compare(SolveMap.parseChipList(""), [])
    }

    // A map read back gives the state it was built from, as far as the map holds it; the target
    // comes back in percent of the pot although the map carries chips (18 × 0.1 % is
    // 0.018000000000000002 chips).
    function test_stateFromSolveConfigMap_data() {
        return [
            { tag: "quick solve", state: readyState({}) },
            { tag: "a target that does not divide evenly", state: readyState({ targetExploitability: 0.1 }) },
            { tag: "options and a river", state: readyState({ boardText: "KhKd9h8h6c", startingStreet: "river",
                                                               oopRiverDontDonk: true, oopTurnAddAllIn: true,
                                                               oopAddAllInIfJamLtEnabled: true,
                                                               oopAddAllInIfJamLtPct: 7.5 }) },
        ]
    }

    function test_stateFromSolveConfigMap(data) {
        const back = SolveMap.stateFromSolveConfigMap(SolveMap.buildSolveConfigMap(data.state))
        for (const key of SolveMap.projectStateKeys) {
            if (key === "betSizesText" || key.indexOf("ip") === 0 && key.indexOf("DontDonk") > 0)
                continue
            const want = data.state[key] === undefined ? (SolveMap.fieldType(key) === "bool" ? false : "") : data.state[key]
            compare(back[key], want, key)
        }
        compare(SolveMap.solveMapDifferences(SolveMap.buildSolveConfigMap(back),
                                             SolveMap.buildSolveConfigMap(data.state)), [])
    }

    // A map of an older project lacks keys: each reads as the controller's default.
    function test_stateFromAnOldMap() {
        const back = SolveMap.stateFromSolveConfigMap({ board: "Ks9h4c", oop_range: "AA", ip_range: "KK" })
        compare([back.gameVariant, back.startingStreet, back.startingPot, back.effectiveStack, back.maxIterations,
                 back.utilityModel, back.oopFlopBetSizesText, back.ipAddAllInIfJamLtEnabled],
                ["holdem", "flop", 100, 100, 2000, "cash", "", false])
        compare(back.targetExploitability, 0.1)
    }

    // What makes the set-up another spot than the one solved; how it is solved does not.
    function test_solveMapDifferences_data() {
        return [
            { tag: "the same", edits: {}, keys: [] },
            { tag: "another river", edits: { board: "KhKd9h8h7c" }, keys: ["board"] },
            { tag: "the same board written otherwise", edits: { board: "kh kd 9H 8h 6C" }, keys: [] },
            { tag: "threads and the lock flag", edits: { thread_count: 2, apply_node_locks: true }, keys: [] },
            { tag: "a range and the pot", edits: { oop_range: "AA", starting_pot: 45 }, keys: ["oop_range", "starting_pot"] },
            { tag: "an option", edits: { ip_river_add_all_in: true }, keys: ["ip_river_add_all_in"] },
            { tag: "integers as JSON reads them", edits: { starting_pot: 30.0, max_iterations: "400" }, keys: [] },
            { tag: "sizes with blanks around", edits: { oop_river_bet_sizes: " 50 " }, keys: [] },
            { tag: "a cash game's rake", edits: { rake_percent: 4.5, rake_cap: 30 }, keys: ["rake_percent", "rake_cap"] },
            { tag: "a cash game's unused tournament stacks", edits: { oop_stack: 500, icm_payouts: "100" }, keys: [] },
            { tag: "a tournament's rake, which it does not take", tournament: true, edits: { rake_percent: 5, rake_cap: 30 },
              keys: [] },
            { tag: "a tournament's stacks", tournament: true, edits: { oop_stack: 400, ip_stack: 300 },
              keys: ["oop_stack", "ip_stack"] },
            { tag: "a jam share switched off", edits: { oop_add_all_in_jam_threshold_pct: 12 }, keys: [] },
            { tag: "a jam share in force", edits: { oop_add_all_in_jam_threshold_enabled: true,
                                                    oop_add_all_in_jam_threshold_pct: 12 },
              keys: ["oop_add_all_in_jam_threshold_enabled", "oop_add_all_in_jam_threshold_pct"] },
        ]
    }

    function test_solveMapDifferences(data) {
        const tournament = { utilityModel: "icm", oopStack: 500, ipStack: 500, icmPayoutsText: "100,50",
                             icmOtherStacksText: "300" }
        const solved = SolveMap.buildSolveConfigMap(readyState(Object.assign({ boardText: "KhKd9h8h6c", startingPot: 30 },
                                                                             data.tournament ? tournament : {})))
        const setUp = Object.assign({}, solved, data.edits)
        compare(SolveMap.solveMapDifferences(solved, setUp), data.keys)
        // A key the older map lacks counts as its default.
        const older = Object.assign({}, solved)
        delete older.ip_add_all_in_jam_threshold_enabled
        delete older.ip_add_all_in_jam_threshold_pct
        compare(SolveMap.solveMapDifferences(older, Object.assign({}, solved, { ip_add_all_in_jam_threshold_enabled: false,
                                                                                 ip_add_all_in_jam_threshold_pct: 0 })), [])
    }
}
