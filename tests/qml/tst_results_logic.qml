import QtQuick
import QtTest
import Varnholt
import "../../qml/pages/results/tree.js" as Tree
import "../../qml/pages/results/figures.js" as Figures
import "../../qml/pages/results/matrix.js" as Matrix
import "../../qml/pages/results/handdetails.js" as HandDetails
import "../../qml/pages/results/layout.js" as Sizes

// The results page's logic as pure functions: the path's board, the node read-outs, EVs around
// fold, the matrix's colours and segments, the hand search and the combo filters.
TestCase {
    name: "ResultsLogic"

    Theme {
        id: dark
    }

    Theme {
        id: light

        dark: false
    }

    // A flop root (OOP: Check, Bet 50%), IP's node after the check (Check ends the street), the
    // turn deal (two listed cards) and OOP's turn node.
    readonly property var nodes: [
        { meta: { nodeType: "decision", player: "OOP", pot: 20 },
          actions: [{ name: "Check", actionType: "check", childIndex: 1 }, { name: "Bet 50%", actionType: "bet 50%", childIndex: 5 }] },
        { meta: { nodeType: "decision", player: "IP", pot: 20 },
          actions: [{ name: "Check", actionType: "check", childIndex: 2 }] },
        { meta: { nodeType: "chance", chanceDeal: "turn", player: "", pot: 20 },
          actions: [{ name: "Td", actionType: "chance", childIndex: 3 }, { name: "2c", actionType: "chance", childIndex: 4 }] },
        { meta: { nodeType: "decision", player: "OOP", pot: 20 }, actions: [] },
        { meta: { nodeType: "decision", player: "OOP", pot: 20 }, actions: [] },
        { meta: { nodeType: "decision", player: "IP", pot: 30 }, actions: [] }
    ]

    function actionsOf(i) { return nodes[i] ? nodes[i].actions : [] }
    function metaOf(i) { return nodes[i] ? nodes[i].meta : {} }

    function test_normalizeCardText_data() {
        return [
            { tag: "lower", input: "ah", want: "Ah" },
            { tag: "upper", input: "AH", want: "Ah" },
            { tag: "longer", input: "tdx", want: "Td" },
            { tag: "short", input: "A", want: "" },
            { tag: "undefined", input: undefined, want: "" }
        ]
    }

    function test_normalizeCardText(row) {
        compare(Tree.normalizeCardText(row.input), row.want)
    }

    function test_boardAlongPath_data() {
        return [
            { tag: "root only", board: "AhKsQd", levels: [{ nodeIndex: 0, selectedActionIndex: -1 }], want: "AhKsQd" },
            { tag: "blanks removed", board: " Ah Ks Qd ", levels: [{ nodeIndex: 0, selectedActionIndex: 0 },
                { nodeIndex: 1, selectedActionIndex: 0 }, { nodeIndex: 2, selectedActionIndex: 0 }], want: "AhKsQdTd" },
            { tag: "second card", board: "AhKsQd", levels: [{ nodeIndex: 0, selectedActionIndex: 0 },
                { nodeIndex: 1, selectedActionIndex: 0 }, { nodeIndex: 2, selectedActionIndex: 1 }], want: "AhKsQd2c" },
            { tag: "undecided deal", board: "AhKsQd", levels: [{ nodeIndex: 0, selectedActionIndex: 0 },
                { nodeIndex: 1, selectedActionIndex: 0 }, { nodeIndex: 2, selectedActionIndex: -1 }], want: "AhKsQd" },
            { tag: "display card of the same rank", board: "AsKd7s", overrides: { "2": "2h" },
              levels: [{ nodeIndex: 2, selectedActionIndex: 1 }], want: "AsKd7s2h" },
            { tag: "stale display card of another rank", board: "AsKd7s", overrides: { "2": "9h" },
              levels: [{ nodeIndex: 2, selectedActionIndex: 1 }], want: "AsKd7s2c" },
            { tag: "up to level 2", board: "AhKsQd", upTo: 2, levels: [{ nodeIndex: 0, selectedActionIndex: 0 },
                { nodeIndex: 1, selectedActionIndex: 0 }, { nodeIndex: 2, selectedActionIndex: 0 }], want: "AhKsQd" },
            { tag: "up to a negative level", board: "AhKsQd", upTo: -3, levels: [{ nodeIndex: 2, selectedActionIndex: 0 }],
              want: "AhKsQd" }
        ]
    }

    function test_boardAlongPath(row) {
        compare(Tree.boardFromSelections(row.board, row.levels, actionsOf, metaOf, row.overrides || {}, row.upTo), row.want)
    }

    function test_lastSelectedActionNameForActor() {
        const levels = [{ nodeIndex: 0, selectedActionIndex: 1 }, { nodeIndex: 1, selectedActionIndex: 0 },
                        { nodeIndex: 2, selectedActionIndex: 0 }]
        compare(Tree.lastSelectedActionNameForActor(levels, actionsOf, metaOf, "OOP"), "Bet 50%")
        compare(Tree.lastSelectedActionNameForActor(levels, actionsOf, metaOf, "IP"), "Check")
        compare(Tree.lastSelectedActionNameForActor([{ nodeIndex: 0, selectedActionIndex: -1 }], actionsOf, metaOf, "OOP"), "")
    }

    // A level is a deal at a chance node and below an all-in before the river, where the betting
    // is over and a terminal node lists the remaining cards; a plain terminal is no deal.
    function test_levelKinds_data() {
        const cards = [{ name: "2c", childIndex: 5 }, { name: "3d", childIndex: 6 }]
        return [
            { tag: "chance node", meta: { nodeType: "chance", chanceDeal: "river" }, actions: cards, chance: true, runOut: false },
            { tag: "all-in run-out", meta: { nodeType: "terminal" }, actions: cards, chance: true, runOut: true },
            { tag: "showdown", meta: { nodeType: "terminal" }, actions: [], chance: false, runOut: false },
            { tag: "decision", meta: { nodeType: "decision" }, actions: [{ name: "Check" }, { name: "Bet 50%" }],
              chance: false, runOut: false },
        ]
    }

    function test_levelKinds(row) {
        const view = Tree.levelView({ selectedActionIndex: -1 }, true, row.meta, row.actions)
        compare([view.isChance, view.isRunOut], [row.chance, row.runOut])
    }

    function test_childIndex_data() {
        return [
            { tag: "usable", action: { childIndex: 3 }, want: 3 },
            { tag: "missing", action: {}, want: -1 },
            { tag: "not a number", action: { childIndex: "x" }, want: -1 },
            { tag: "negative", action: { childIndex: -2 }, want: -1 },
            { tag: "past the tree", action: { childIndex: 6 }, want: -1 },
            { tag: "fractional", action: { childIndex: 2.5 }, want: -1 },
            { tag: "back to the node itself", action: { childIndex: 2 }, want: -1 },
            { tag: "back up the tree", action: { childIndex: 0 }, want: -1 }
        ]
    }

    // From node 2: a walk down the tree only ever goes forward, so it always ends.
    function test_childIndex(row) {
        compare(Tree.childIndexOf(row.action, 6, 2), row.want)
    }

    // ---- node read-outs ----
    function test_headerFigures_data() {
        const facing = { player: "OOP", pot: 10, investedOop: 0, investedIp: 5, effectiveStack: 100 }
        return [
            { tag: "OOP facing a bet", meta: facing, call: "5.00", stack: "100.00", spr: "10.00", odds: "33.3%" },
            { tag: "IP, nothing to call", meta: Object.assign({}, facing, { player: "IP" }), call: "0.00", stack: "95.00",
              spr: "9.50", odds: "\u2014" },
            { tag: "chance node", meta: { nodeType: "chance", player: "", pot: 40, investedOop: 10, investedIp: 10,
              effectiveStack: 100 }, call: "0.00", stack: "90.00", spr: "2.25", odds: "\u2014" },
            { tag: "terminal", meta: { nodeType: "terminal", player: "", pot: 40, investedOop: 10, investedIp: 10,
              effectiveStack: 100 }, call: "0.00", stack: "0.00", spr: "0.00", odds: "\u2014" },
            { tag: "no pot", meta: { player: "OOP", pot: 0, investedOop: 0, investedIp: 5, effectiveStack: 100 },
              call: "5.00", stack: "100.00", spr: "\u2014", odds: "\u2014" },
            { tag: "no node", meta: {}, call: "0.00", stack: "0.00", spr: "\u2014", odds: "\u2014" }
        ]
    }

    function test_headerFigures(row) {
        compare(Figures.fmtAmt2(Figures.toCallAmount(row.meta)), row.call)
        compare(Figures.fmtAmt2(Figures.stackRemaining(row.meta)), row.stack)
        compare(Figures.fmt(Figures.spr(row.meta), 2), row.spr)
        compare(Figures.fmtPct1(Figures.potOdds(row.meta)), row.odds)
    }

    function test_rake_data() {
        return [
            { tag: "capped", model: "cash", pct: 5, cap: 3, pot: 100, want: "3.00" },
            { tag: "no cap", model: "cash", pct: 5, cap: 0, pot: 100, want: "5.00" },
            { tag: "under the cap", model: "cash", pct: 5, cap: 10, pot: 100, want: "5.00" },
            { tag: "icm takes none", model: "ICM", pct: 5, cap: 3, pot: 100, want: "0.00" },
            { tag: "empty model is cash", model: "", pct: 5, cap: 3, pot: 100, want: "3.00" },
            { tag: "no rake", model: "cash", pct: 0, cap: 3, pot: 100, want: "0.00" },
            { tag: "no pot", model: "cash", pct: 5, cap: 3, pot: 0, want: "0.00" }
        ]
    }

    function test_rake(row) {
        compare(Figures.fmt(Figures.rakeTaken({ pot: row.pot }, row.model, row.pct, row.cap), 2), row.want)
    }

    function test_seatEv() {
        compare(Figures.seatEvText(64.306, 100), "114.306")
        compare(Figures.seatEvText(64.306, 100, false), "114.306")
        compare(Figures.seatEvText(NaN, 100), "\u2014")
        // A tournament's EV is a change in prize equity: no chips are added to it.
        compare(Figures.seatEvText(-5.838, 100, true), "-5.838")
        compare(Figures.seatEvText(NaN, 100, true), "\u2014")
        compare(Figures.seatEvText(-0.0004, 1, true), "0.000", "a tournament EV that rounds to zero has no sign")
        compare(Figures.seatEvText(-50.0004, 100), "0.000", "nor a cash EV with half the pot added")
        compare([Figures.isTournament("icm"), Figures.isTournament("ICM"), Figures.isTournament(""),
                 Figures.isTournament(undefined), Figures.isTournament("cash")], [true, true, false, false, false])
        compare(Figures.fmt(0.01234, 4), "0.0123")
    }

    // A figure that rounds to zero reads without a sign, at any number of decimals.
    function test_fmtHasNoNegativeZero_data() {
        return [
            { tag: "a hair below zero", value: -0.00001, decimals: 4, want: "0.0000" },
            { tag: "negative zero", value: -0, decimals: 4, want: "0.0000" },
            { tag: "two decimals", value: -0.004, decimals: 2, want: "0.00" },
            { tag: "rounds away from zero", value: -0.00006, decimals: 4, want: "-0.0001" },
            { tag: "below zero", value: -1.5, decimals: 2, want: "-1.50" }
        ]
    }

    function test_fmtHasNoNegativeZero(row) {
        compare(Figures.fmt(row.value, row.decimals), row.want)
    }

    function test_evsAroundFold_data() {
        return [
            { tag: "fold call raise", list: [{ name: "Fold", actionType: "fold", ev: -1.2 }, { name: "Call", actionType: "call", ev: 0.8 },
                                           { name: "Raise 60%", actionType: "raise 60%", ev: 1.0 }], want: [0, 2.0, 2.2] },
            { tag: "fold EV missing", list: [{ name: "Fold", actionType: "fold" }, { name: "Call", actionType: "call", ev: 0.8 },
                                           { name: "Raise 60%", actionType: "raise 60%", ev: 1.0 }], want: [undefined, 0.8, 1.0] },
            { tag: "no fold", list: [{ name: "Check", actionType: "check", ev: 3 }, { name: "Bet 50%", actionType: "bet 50%", ev: 4 }],
              want: [3, 4] },
            { tag: "fold found by name", list: [{ name: "Call", actionType: "call", ev: 2 }, { name: "Fold (x)", actionType: "", ev: 1 }],
              want: [1, 0] },
            { tag: "empty", list: [], want: [] }
        ]
    }

    function test_evsAroundFold(row) {
        const before = JSON.stringify(row.list)
        const out = Figures.normalizeActionEvsAroundFold(row.list)
        compare(out.length, row.want.length)
        for (let i = 0; i < out.length; ++i) {
            if (row.want[i] === undefined)
                compare(out[i].ev, undefined)
            else
                fuzzyCompare(out[i].ev, row.want[i], 1e-9)
        }
        compare(JSON.stringify(row.list), before, "the source list stays untouched")
    }

    function test_parsePct_data() {
        return [
            { tag: "bet", name: "Bet 33%", want: 33 },
            { tag: "decimal with blank", name: "raise 62.5 %", want: 62.5 },
            { tag: "none", name: "Check", want: NaN }
        ]
    }

    function test_parsePct(row) {
        const got = Figures.parsePctFromActionName(row.name)
        if (isNaN(row.want))
            verify(isNaN(got))
        else
            compare(got, row.want)
    }

    function test_chanceNodeActions() {
        const list = Figures.currentActions({ nodeType: "chance", chanceDeal: "river" }, [], [])
        compare(list.length, 1)
        compare(list[0].name, "Random river card")
        compare(list[0].frequency, 1)
    }

    // ---- matrix ----
    function colorOf(theme) { return function (key) { return theme.actionColor(key) } }

    function test_colourKeys_data() {
        return [
            { tag: "sized types", defs: [{ name: "Check", actionType: "check" }, { name: "Bet 33%", actionType: "bet 33%" },
                                         { name: "Bet 75%", actionType: "bet 75%" }], want: ["check", "bet 33%", "bet 75%"] },
            { tag: "plain bet named with a size", defs: [{ name: "Bet 75%", actionType: "bet" }], want: ["Bet 75%"] },
            { tag: "plain bet without a size", defs: [{ name: "Bet", actionType: "bet" }], want: ["bet"] },
            { tag: "no type", defs: [{ name: "Donk" }], want: ["Donk"] }
        ]
    }

    function test_colourKeys(row) {
        const m = Matrix.build({ weights: { AA: 1 }, actionTypeList: [] }, {}, row.defs, undefined, colorOf(dark), dark.textMuted)
        compare(m.actionTypeList, row.want)
    }

    function test_keysWithoutDefinitions() {
        // No stats and no actions: the controller's type list keys the segments.
        const strategy = { weights: { AA: 1 }, actionTypeList: ["check", "bet 50%"], actionProbs: { AA: [0.2, 0.8] } }
        const m = Matrix.build(strategy, {}, [], undefined, colorOf(dark), dark.textMuted)
        compare(m.actionTypeList, ["check", "bet 50%"])
        // Definitions shorter than the probability lists still force the key list to the action count.
        const typed = Matrix.build({ weights: { AA: 1 }, actionTypeList: ["check", "bet 50%", "allin"] }, {},
                                   [], undefined, colorOf(dark), dark.textMuted)
        compare(typed.actionTypeList.length, 3)
    }

    function test_singleColour_data() {
        const defs = [{ name: "Check", actionType: "check" }, { name: "Bet 33%", actionType: "bet 33%" },
                      { name: "Bet 75%", actionType: "bet 75%" }]
        return [
            { tag: "tie goes to the lower index", probs: [0.5, 0.5, 0], defs: defs, want: "check" },
            { tag: "largest wins", probs: [0.1, 0.3, 0.6], defs: defs, want: "Bet 75%" },
            { tag: "non-finite skipped", probs: [NaN, 0.2, 0.1], defs: defs, want: "Bet 33%" },
            { tag: "dominant type without probabilities", probs: null, defs: defs, dominant: "bet 75%", want: "bet 75%" },
            { tag: "nothing known", probs: null, defs: defs, want: null }
        ]
    }

    function test_singleColour(row) {
        for (const theme of [dark, light]) {
            const strategy = { weights: { AKs: 0.7 }, dominantActionTypes: row.dominant ? { AKs: row.dominant } : {},
                               actionProbs: row.probs ? { AKs: row.probs } : {} }
            const m = Matrix.build(strategy, {}, row.defs, undefined, colorOf(theme), theme.textMuted)
            const want = row.want === null ? theme.textMuted : theme.actionColor(row.want)
            verify(Qt.colorEqual(m.colors.AKs, want), row.tag + " " + m.colors.AKs + " vs " + want)
        }
    }

    function test_sizesGetTheirOwnColour() {
        // One sized bet has one colour whichever way it is keyed; two sizes differ.
        for (const theme of [dark, light]) {
            verify(Qt.colorEqual(theme.actionColor("Bet 33%"), theme.actionColor("bet 33%")))
            verify(!Qt.colorEqual(theme.actionColor("bet 33%"), theme.actionColor("bet 75%")))
        }
    }

    function test_reachReplacesStrategy() {
        const strategy = { weights: { AA: 1, KK: 1 }, actionProbs: { AA: [1, 0], KK: [0, 1] } }
        const reach = { weights: { KK: 0.5 }, actionProbs: { KK: [0.25, 0.75] } }
        const m = Matrix.build(strategy, reach, [{ name: "Check", actionType: "check" }, { name: "Bet 50%", actionType: "bet 50%" }],
                               undefined, colorOf(dark), dark.textMuted)
        compare(m.weights, { KK: 0.5 })
        compare(m.actionProbs, { KK: [0.25, 0.75] })
        // An empty bucket answer empties the matrix.
        const empty = Matrix.build(strategy, { weights: {}, actionProbs: {} }, [], undefined, colorOf(dark), dark.textMuted)
        compare(Object.keys(empty.weights).length, 0)
    }

    function test_lockPreview_data() {
        return [
            { tag: "all zero gives thirds", lock: { actionProbs: [0, 0, 0] }, want: [1 / 3, 1 / 3, 1 / 3] },
            { tag: "normalised", lock: { actionProbs: [2, 0, 2] }, want: [0.5, 0, 0.5] },
            { tag: "negatives and NaN count 0", lock: { actionProbs: [-1, NaN, 4] }, want: [0, 0, 1] },
            { tag: "single action", lock: { actionIndex: 1, actionProb: 0.7 }, want: [0.15, 0.7, 0.15] },
            { tag: "single action default probability", lock: { actionIndex: 2 }, want: [0, 0, 1] },
            { tag: "probability clamped", lock: { actionIndex: 0, actionProb: 1.5 }, want: [1, 0, 0] },
            { tag: "index out of range ignored", lock: { actionIndex: 3, actionProb: 1 }, want: null },
            { tag: "wrong list length falls to the index form", lock: { actionProbs: [1, 0] }, want: null }
        ]
    }

    function test_lockPreview(row) {
        const got = Matrix.lockPreview(row.lock, 3)
        if (row.want === null) {
            compare(got, null)
            return
        }
        compare(got.length, 3)
        for (let i = 0; i < 3; ++i)
            fuzzyCompare(got[i], row.want[i], 1e-12)
    }

    function test_lockPreviewOverlaysOnlyLockedHands() {
        const strategy = { weights: { AA: 1, KK: 1 }, actionProbs: { AA: [1, 0], KK: [0, 1] } }
        const defs = [{ name: "Check", actionType: "check" }, { name: "Bet 50%", actionType: "bet 50%" }]
        const m = Matrix.build(strategy, {}, defs, { AA: { actionProbs: [0, 1] }, QQ: { actionProbs: [1, 0] } },
                               colorOf(dark), dark.textMuted)
        compare(m.actionProbs.AA, [0, 1])
        compare(m.actionProbs.KK, [0, 1])
        verify(!("QQ" in m.actionProbs), "a hand the matrix does not show gets no entry")
        compare(strategy.actionProbs.AA, [1, 0], "the controller's map is not changed")
        verify(Qt.colorEqual(m.colors.AA, dark.actionColor("Bet 50%")))
    }

    function test_legend() {
        const shown = Matrix.legendEntries([{ name: "Check", frequency: 0.9 }, { name: "Bet 33%", frequency: 0.05 },
                                            { name: "Bet 75%", frequency: 0.051 }, { name: "All-In" }])
        compare(shown.map(function (a) { return a.name }), ["Check", "Bet 75%"])
    }

    // ---- hand details ----
    function test_handClass_data() {
        return [
            { tag: "pair", c1: "Jc", c2: "Jd", want: "JJ" },
            { tag: "suited, high first", c1: "Ah", c2: "Kh", want: "AKs" },
            { tag: "suited, low first", c1: "5c", c2: "6c", want: "65s" },
            { tag: "offsuit", c1: "6d", c2: "5c", want: "65o" },
            { tag: "no card", c1: "", c2: "Kh", want: "" }
        ]
    }

    function test_handClass(row) {
        compare(HandDetails.handClassFromCards(row.c1, row.c2), row.want)
    }

    // The combos of one node: AK suited and offsuit, JJ, 65s and a 7-2.
    readonly property var searchCombos: [
        { c1: "Ah", c2: "Kh" }, { c1: "As", c2: "Kd" }, { c1: "Jc", c2: "Jd" }, { c1: "Jh", c2: "Js" },
        { c1: "5c", c2: "6c" }, { c1: "6d", c2: "5h" }, { c1: "7c", c2: "2d" }
    ]

    function test_searchGrammar_data() {
        return [
            { tag: "AK", search: "AK", want: ["AhKh", "AsKd"] },
            { tag: "KA", search: "KA", want: ["AhKh", "AsKd"] },
            { tag: "AKs", search: "AKs", want: ["AhKh"] },
            { tag: "AKo", search: "AKo", want: ["AsKd"] },
            { tag: "ak", search: "ak", want: ["AhKh", "AsKd"] },
            { tag: "56s", search: "56s", want: ["5c6c"] },
            { tag: "JJ,AKo", search: "JJ,AKo", want: ["AsKd", "JcJd", "JhJs"] },
            { tag: "JJ AKo", search: "JJ  AKo", want: ["AsKd", "JcJd", "JhJs"] },
            { tag: "A", search: "A", want: [] },
            { tag: "JJs", search: "JJs", want: [] },
            { tag: "jdJC", search: "jdJC", want: ["JcJd"] },
            { tag: "JcJd", search: "JcJd", want: ["JcJd"] },
            { tag: "range notation", search: "JJ+", want: [] },
            { tag: "not ranks", search: "XY", want: [] },
            { tag: "blank", search: "   ", want: ["AhKh", "AsKd", "JcJd", "JhJs", "5c6c", "6d5h", "7c2d"] }
        ]
    }

    function test_searchGrammar(row) {
        const shown = HandDetails.visibleCombos(searchCombos, row.search, "", "", "Ks9h4c")
        compare(shown.map(function (c) { return c.c1 + c.c2 }), row.want)
    }

    function test_filters() {
        const combos = [
            { c1: "Ah", c2: "Kh", weight: 0.5, buckets: ["top pair"] }, { c1: "As", c2: "Kd", weight: 0.5, buckets: ["air"] },
            { c1: "Jc", c2: "Jd", weight: 1e-12, buckets: ["overpair"] }
        ]
        // No filter on a flop board: the same list, not a copy, small weights included.
        verify(HandDetails.visibleCombos(combos, "", "", "", "Ks9h4c") === combos)
        // A turn board hides what is below a millionth of the largest of the first combos.
        compare(HandDetails.visibleCombos(combos, "", "", "", "Ks9h4c2d").length, 2)
        compare(HandDetails.visibleCombos(combos, "", "AKs", "", "Ks9h4c").map(function (c) { return c.c2 }), ["Kh"])
        compare(HandDetails.visibleCombos(combos, "", "", "air", "Ks9h4c").map(function (c) { return c.c2 }), ["Kd"])
        compare(HandDetails.visibleCombos(combos, "", "", "AIR", "Ks9h4c").length, 0, "bucket names compare exactly")
        compare(HandDetails.visibleCombos(combos, "AK", "AKo", "air", "Ks9h4c").length, 1)
        compare(HandDetails.visibleCombos(null, "", "", "", ""), [])
    }

    function test_cutoffSamplesTheFirstCombos() {
        const combos = []
        for (let i = 0; i < 100; ++i)
            combos.push({ c1: "2c", c2: "3d", weight: 1e-9 })
        combos.push({ c1: "Ah", c2: "Kh", weight: 1 })
        // The large weight lies beyond the sample: the cut-off stays at its floor and keeps every combo.
        compare(HandDetails.visibleCombos(combos, "", "", "", "Ks9h4c2d5s").length, 101)
    }

    function test_evColumn_data() {
        const facing = [{ name: "Fold", actionType: "fold" }, { name: "Call", actionType: "call" },
                        { name: "Raise 60%", actionType: "raise 60%" }]
        return [
            { tag: "relative to fold", defs: facing, combo: { actionEvs: [-0.5, 1.2, 2.0], ev: 1 },
              want: ["0.00", "1.70", "2.50"], keys: ["fold", "call", "raise 60%"] },
            { tag: "fold EV missing", defs: facing, combo: { actionEvs: [null, 1.2, 2.0] }, want: ["\u2014", "1.20", "2.00"] },
            { tag: "no fold", defs: [{ name: "Check", actionType: "check" }, { name: "Bet 75%", actionType: "bet" }],
              combo: { actionEvs: [3.14159, -2] }, want: ["3.14", "-2.00"], keys: ["check", "Bet 75%"] },
            { tag: "rounding to zero, no sign", defs: facing, combo: { actionEvs: [1, 0.998, -0.001] },
              want: ["0.00", "0.00", "-1.00"] },
            { tag: "rounding to zero without a fold, no sign", defs: [{ name: "Check", actionType: "check" }],
              combo: { actionEvs: [-0.004] }, want: ["0.00"] },
            { tag: "no actions: the combo's EV", defs: [], combo: { actionEvs: [], ev: 7.255 }, want: ["7.25"] },
            { tag: "nothing at all", defs: [], combo: {}, want: ["\u2014"] }
        ]
    }

    function test_evColumn(row) {
        const lines = HandDetails.evLines(row.combo, row.defs)
        compare(lines.map(function (l) { return l.text }), row.want)
        if (row.keys)
            compare(lines.map(function (l) { return l.key }), row.keys)
    }

    function test_actionsForProbs() {
        const actions = [{ name: "Check", actionType: "check" }, { name: "Bet 50%", actionType: "bet 50%" }]
        compare(HandDetails.handActionsForProbs(actions, [0.25, 0.75, 9]),
                [{ name: "Check", actionType: "check", frequency: 0.25 }, { name: "Bet 50%", actionType: "bet 50%", frequency: 0.75 }])
        compare(HandDetails.handActionsForProbs(actions, undefined), [])
    }

    function test_uiScale_data() {
        return [
            { tag: "1100", width: 1100, want: 0.75 },
            { tag: "1155", width: 1155, want: 0.75 },
            { tag: "1386", width: 1386, want: 0.9 },
            { tag: "1540", width: 1540, want: 1.0 },
            { tag: "1920", width: 1920, want: 1.0 }
        ]
    }

    function test_uiScale(row) {
        fuzzyCompare(Sizes.uiScale(row.width), row.want, 1e-12)
        compare(Sizes.scaled(320, 220, Sizes.uiScale(row.width)), Math.max(220, Math.round(320 * row.want)))
    }
}
