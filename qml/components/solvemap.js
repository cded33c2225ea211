.pragma library
.import "rangetext.js" as RangeText
.import "settingranges.js" as SettingRanges

// The project state as the shell holds it, the test that decides whether it may be solved, and the
// snake_case map the controller reads for an estimate and for a solve. Pure functions of a state
// record (the 43 camelCase keys below), so the shell and the solve page build the same map.

// The record's keys in the order a saved project lists them, with the type each is held as.
var projectStateFields = [
    ["gameVariant", "string"], ["boardText", "string"], ["oopRangeText", "string"], ["ipRangeText", "string"],
    ["betSizesText", "string"], ["maxIterations", "int"], ["startingPot", "real"], ["effectiveStack", "real"],
    ["utilityModel", "string"], ["oopStack", "real"], ["ipStack", "real"], ["icmPayoutsText", "string"],
    ["icmOtherStacksText", "string"], ["threadCount", "int"], ["startingStreet", "string"],
    ["targetExploitability", "real"], ["rakePercent", "real"], ["rakeCap", "int"],
    ["oopFlopBetSizesText", "string"], ["oopTurnBetSizesText", "string"], ["oopRiverBetSizesText", "string"],
    ["oopFlopRaiseSizesText", "string"], ["oopTurnRaiseSizesText", "string"], ["oopRiverRaiseSizesText", "string"],
    ["oopFlopAddAllIn", "bool"], ["oopTurnAddAllIn", "bool"], ["oopRiverAddAllIn", "bool"],
    ["oopFlopDontDonk", "bool"], ["oopTurnDontDonk", "bool"], ["oopRiverDontDonk", "bool"],
    ["ipFlopBetSizesText", "string"], ["ipTurnBetSizesText", "string"], ["ipRiverBetSizesText", "string"],
    ["ipFlopRaiseSizesText", "string"], ["ipTurnRaiseSizesText", "string"], ["ipRiverRaiseSizesText", "string"],
    ["ipFlopAddAllIn", "bool"], ["ipTurnAddAllIn", "bool"], ["ipRiverAddAllIn", "bool"],
    ["oopAddAllInIfJamLtEnabled", "bool"], ["oopAddAllInIfJamLtPct", "real"],
    ["ipAddAllInIfJamLtEnabled", "bool"], ["ipAddAllInIfJamLtPct", "real"]
]

var projectStateKeys = projectStateFields.map(function (f) { return f[0] })

// Every key but the thread count, which the solve page owns once the user has picked one.
var pageSyncKeys = projectStateKeys.filter(function (k) { return k !== "threadCount" })

// Changes that alter the tree or the memory it needs. The ranges, the variant and the utility
// model reschedule through their own handlers; the iteration limit, the target and the legacy
// sizing text never do.
var estimateKeys = projectStateKeys.filter(function (k) {
    return ["gameVariant", "oopRangeText", "ipRangeText", "utilityModel", "maxIterations",
            "targetExploitability", "betSizesText"].indexOf(k) < 0
})

// In the order the gate tests them: OOP flop, turn, river (bet, raise), then IP.
var sizingKeys = ["oopFlopBetSizesText", "oopFlopRaiseSizesText", "oopTurnBetSizesText", "oopTurnRaiseSizesText",
                  "oopRiverBetSizesText", "oopRiverRaiseSizesText", "ipFlopBetSizesText", "ipFlopRaiseSizesText",
                  "ipTurnBetSizesText", "ipTurnRaiseSizesText", "ipRiverBetSizesText", "ipRiverRaiseSizesText"]

// The engine keeps chips as 32-bit hundredths: whole chips above this are clamped, not kept.
var maxChips = 21474836

var holdemRanks = ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]
var shortDeckRanks = ["A", "K", "Q", "J", "T", "9", "8", "7", "6"]

// The record of an object that carries the state as properties (the shell, the solve page), in
// the record's key order; a binding that calls it follows every one of those properties.
function stateRecord(source) {
    const record = {}
    for (let i = 0; i < projectStateKeys.length; ++i)
        record[projectStateKeys[i]] = source[projectStateKeys[i]]
    return record
}

function _text(v) {
    return v === undefined || v === null ? "" : String(v)
}

// "shortdeck" for the engine's short-deck names in any case and with blanks around, else "holdem".
function normVariant(v) {
    const t = _text(v).trim().toLowerCase()
    return t === "shortdeck" || t === "short_deck" || t === "6+" || t === "6plus" ? "shortdeck" : "holdem"
}

function isShortDeck(v) {
    return normVariant(v) === "shortdeck"
}

function variantRanks(v) {
    return isShortDeck(v) ? shortDeckRanks.slice() : holdemRanks.slice()
}

function rankAlphabet(v) {
    return variantRanks(v).join("")
}

function utilityOf(u) {
    const t = _text(u).trim().toLowerCase()
    return t === "" ? "cash" : t
}

function isIcm(u) {
    return utilityOf(u) === "icm"
}

function _number(v) {
    if (v === undefined || v === null)
        return 0
    const n = Number(v)
    return isNaN(n) ? 0 : n
}

// The target is kept in percent of the starting pot and sent in chips.
function targetExploitabilityAmount(startingPot, targetPct) {
    const pot = Number(startingPot)
    const pct = Number(targetPct)
    if (!isFinite(pot) || !isFinite(pct) || pot <= 0)
        return 0.0
    return pot * pct / 100
}

function normalizeBoardText(s, alphabet) {
    const raw = _text(s).replace(/\s+/g, "")
    let out = ""
    for (let i = 0; i + 1 < raw.length; i += 2) {
        const rank = raw[i].toUpperCase()
        const suit = raw[i + 1].toLowerCase()
        if (alphabet.indexOf(rank) >= 0 && "shdc".indexOf(suit) >= 0)
            out += rank + suit
    }
    return out
}

function isStrictBoardReady(boardText, alphabet) {
    const raw = _text(boardText).replace(/\s+/g, "")
    const n = raw.length
    return normalizeBoardText(raw, alphabet).length === n && (n === 6 || n === 8 || n === 10)
}

// The engine's percent shortcut ("50%": every pocket at p / 100): the trimmed text is digits and
// full stops with one trailing "%". Gives p as the engine reads it (the longest number prefix,
// "12.5.3%" is 12.5; NaN when there is none), or null for any other text.
function percentRangeValue(text) {
    const t = _text(text).trim()
    if (!/^[0-9.]+%$/.test(t))
        return null
    return parseFloat(t)
}

function isPercentRange(text) {
    const p = percentRangeValue(text)
    return p !== null && isFinite(p) && p > 0 && p <= 100
}

// The test that the text holds some hand, as the controller's start makes it: a percent shortcut
// of 0 < p <= 100; any other text the engine reads gives some pocket of the deck a weight above 0
// (exact cards "AhKh,QhQs" do, "88:0" does not); a text the engine refuses is left to the page's
// own mark on the range field when two rank characters stand side by side ("AA KK").
function hasAnyHand(rangeText, alphabet) {
    const t = _text(rangeText).trim()
    if (t === "")
        return false
    const ranks = alphabet ? String(alphabet) : holdemRanks.join("")
    const read = RangeText.rangeTextError(t) === ""
    if (percentRangeValue(t) !== null)
        return isPercentRange(t) && (!read || RangeText.rangeHasHand(t, ranks.split("")))
    if (read)
        return RangeText.rangeHasHand(t, ranks.split(""))
    const upper = t.toUpperCase()
    for (let i = 0; i + 1 < upper.length; ++i) {
        if (ranks.indexOf(upper[i]) >= 0 && ranks.indexOf(upper[i + 1]) >= 0)
            return true
    }
    return false
}

function hasSizingFilled(state) {
    for (let i = 0; i < sizingKeys.length; ++i) {
        if (_text(state[sizingKeys[i]]).trim() === "")
            return false
    }
    return true
}

function isPositiveFiniteNumber(value) {
    if (value === undefined || value === null || value === "")
        return false
    const n = Number(value)
    return isFinite(n) && n > 0
}

// The trimmed, non-empty pieces between the commas.
function _csvPieces(text) {
    return _text(text).split(",").map(function (p) { return p.trim() }).filter(function (p) { return p !== "" })
}

// "50, 30,,20" → [50, 30, 20]; no pieces → []; one piece that is not a positive number → null.
function parsePositiveCsvNumbers(text) {
    const pieces = _csvPieces(text)
    const out = []
    for (let i = 0; i < pieces.length; ++i) {
        if (!isPositiveFiniteNumber(pieces[i]))
            return null
        out.push(Number(pieces[i]))
    }
    return out
}

// The tournament lists as the controller reads them: whole chips only, each within the engine's
// range. Anything it would drop or clamp makes the whole list invalid (null) instead.
function parseChipList(text) {
    const pieces = _csvPieces(text)
    const out = []
    for (let i = 0; i < pieces.length; ++i) {
        if (!/^\+?[0-9]+$/.test(pieces[i]))
            return null
        const n = Number(pieces[i])
        if (!(n >= 1 && n <= maxChips))
            return null
        out.push(n)
    }
    return out
}

function _wholeStack(v) {
    return Math.max(0, Math.floor(_number(v)))
}

// A tournament stack is sent as whole chips: it must stay at least one chip after flooring and
// within the engine's range.
function isChipStack(value) {
    if (!isPositiveFiniteNumber(value))
        return false
    const n = Number(value)
    return Math.floor(n) >= 1 && n <= maxChips
}

function _cashFailure(s) {
    if (!isPositiveFiniteNumber(s.startingPot))
        return "startingPot"
    if (!isPositiveFiniteNumber(s.effectiveStack))
        return "effectiveStack"
    return ""
}

function _icmFailure(s) {
    if (!isPositiveFiniteNumber(s.startingPot))
        return "startingPot"
    if (!isChipStack(s.oopStack))
        return "oopStack"
    if (!isChipStack(s.ipStack))
        return "ipStack"
    const payouts = parseChipList(s.icmPayoutsText)
    if (payouts === null || payouts.length === 0)
        return "icmPayoutsText"
    const others = parseChipList(s.icmOtherStacksText)
    if (others === null)
        return "icmOtherStacksText"
    if (payouts.length > 2 + others.length)
        return "icmPayoutsText"
    return ""
}

// Two equal cards ("AsAs7d"): the engine refuses such a board however well formed.
function hasRepeatedCard(boardText, alphabet) {
    const cards = normalizeBoardText(boardText, alphabet)
    const seen = {}
    for (let i = 0; i + 1 < cards.length; i += 2) {
        const card = cards.substring(i, i + 2)
        if (seen[card])
            return true
        seen[card] = true
    }
    return false
}

// The first card of the board that the full deck has and the variant's deck (`alphabet`) lacks,
// as the board shows it ("2c"), or "": a short-deck board with a 5 to 2 on it.
function cardOutsideDeck(boardText, alphabet) {
    const raw = _text(boardText).replace(/\s+/g, "")
    const full = holdemRanks.join("")
    for (let i = 0; i + 1 < raw.length; i += 2) {
        const rank = raw[i].toUpperCase()
        const suit = raw[i + 1].toLowerCase()
        if (full.indexOf(rank) >= 0 && "shdc".indexOf(suit) >= 0 && alphabet.indexOf(rank) < 0)
            return rank + suit
    }
    return ""
}

// Why a player's range keeps the spot from being solved, as the controller's start judges it: ""
// when it does not, "rangeRefused" for a text the solver does not read (the range field says why),
// "noHand" when no hand of the deck weighs above 0, "boardBlocked" when every such hand holds a
// card of the board, which the solver drops before it deals. The text is read as written, as the
// field and the solver read it: only ASCII blanks are blanks to them, so a no-break space at either
// end stays part of an entry.
function rangeProblem(rangeText, boardText, alphabet) {
    const t = _text(rangeText)
    if (RangeText.rangeTextError(t) !== "")
        return "rangeRefused"
    if (!hasAnyHand(t, alphabet))
        return "noHand"
    const ranks = (alphabet ? String(alphabet) : holdemRanks.join("")).split("")
    return RangeText.rangeHasHand(t, ranks, normalizeBoardText(boardText, alphabet)) ? "" : "boardBlocked"
}

// The first thing that keeps the state from being solved, as { key, problem }: `key` is the
// projectState key of the input to mark, `problem` one of "cardOutsideDeck" (with `card`),
// "board", "repeatedCard", "sizingEmpty", "sizingRefused" (with `message`, the grammar's reason
// as {text, args}), "rangeRefused", "noHand", "boardBlocked", "notPositive", "chipStack", "payouts", "otherStacks", "outOfRange"
// (with `low`, `high` and `whole`, the shared table's), "chipSum" (with the sum's `fields`, by
// their projectState keys, and its `high`). null when the inputs pass. `sizingErrors` maps a
// sizing key to the reason the engine's bet grammar gives for its text (absent: the text reads).
// Memory is tested apart.
function solveGateProblem(state, sizingErrors) {
    const s = state || {}
    const refused = sizingErrors || {}
    const alphabet = rankAlphabet(s.gameVariant)
    const outside = cardOutsideDeck(s.boardText, alphabet)
    if (outside !== "")
        return { key: "boardText", problem: "cardOutsideDeck", card: outside }
    if (!isStrictBoardReady(s.boardText, alphabet))
        return { key: "boardText", problem: "board" }
    if (hasRepeatedCard(s.boardText, alphabet))
        return { key: "boardText", problem: "repeatedCard" }
    for (let i = 0; i < sizingKeys.length; ++i) {
        const key = sizingKeys[i]
        if (_text(s[key]).trim() === "")
            return { key: key, problem: "sizingEmpty" }
        if (refused[key])
            return { key: key, problem: "sizingRefused", message: refused[key] }
    }
    const ranges = ["oopRangeText", "ipRangeText"]
    for (let r = 0; r < ranges.length; ++r) {
        const found = rangeProblem(s[ranges[r]], s.boardText, alphabet)
        if (found !== "")
            return { key: ranges[r], problem: found }
    }
    const money = isIcm(s.utilityModel) ? _icmFailure(s) : _cashFailure(s)
    if (money === "") {
        const map = buildSolveConfigMap(s)
        const refused = refusedNumber(map)
        if (refused !== null)
            return { key: refused.stateKey, problem: "outOfRange", low: refused.low, high: refused.high,
                     whole: refused.whole }
        const sum = refusedSum(map)
        return sum === null ? null : { key: sum.stateKey, problem: "chipSum", fields: sum.mapKeys.map(_stateKeyOf),
                                       high: sum.high }
    }
    const problems = { startingPot: "notPositive", effectiveStack: "notPositive", oopStack: "chipStack",
                       ipStack: "chipStack", icmPayoutsText: "payouts", icmOtherStacksText: "otherStacks" }
    return { key: money, problem: problems[money] }
}

// The first number of a request (`buildSolveConfigMap`) outside what the shared table lets it hold,
// as that table's entry, or null: the controller's start refuses the same request for the same
// number. The target is held in percent of the pot; a cash request's unused tournament stacks are
// 0, and a tournament's effective stack is the smaller of its two.
function refusedNumber(map) {
    const m = map || {}
    const icm = m.utility_model === "icm"
    const pot = _number(m.starting_pot)
    for (const entry of SettingRanges.table) {
        const key = entry.mapKey
        if (m[key] === undefined)
            continue
        let value = _number(m[key])
        if (key === "target_exploitability")
            value = pot > 0 ? value / pot * 100 : 0
        if ((key === "effective_stack" && icm) || ((key === "oop_stack" || key === "ip_stack") && !icm && value === 0))
            continue
        const inside = value >= entry.low && value <= entry.high * (1 + 1e-12)
        if (!inside || (entry.whole && value !== Math.trunc(value)))
            return entry
    }
    return null
}

// The projectState key of a request key that a refusal names.
function _stateKeyOf(mapKey) {
    for (const entry of SettingRanges.table) {
        if (entry.mapKey === mapKey)
            return entry.stateKey
    }
    return { icm_payouts: "icmPayoutsText", icm_other_stacks: "icmOtherStacksText" }[mapKey] || mapKey
}

// The first sum of a request (`buildSolveConfigMap`) past what the engine holds as one amount, as
// the shared table's entry, or null: the controller's start refuses the same request for the same
// sum. Each amount is counted in hundredths of a chip as the controller converts it.
function refusedSum(map) {
    const m = map || {}
    for (const entry of SettingRanges.sums) {
        if (utilityOf(m.utility_model) !== entry.utility)
            continue
        let hundredths = 0
        for (const key of entry.mapKeys) {
            const items = typeof m[key] === "string" ? (parseChipList(m[key]) || []) : [_number(m[key])]
            for (const chips of items)
                hundredths += Math.round(chips * 100)
        }
        if (hundredths > Math.round(entry.high * 100))
            return entry
    }
    return null
}

// The first input that keeps the state from being solved, by its projectState key ("sizing" for
// any of the twelve sizing texts), or "" when the inputs pass. Memory is tested apart.
function solveGateFailure(state, sizingErrors) {
    const found = solveGateProblem(state, sizingErrors)
    if (found === null)
        return ""
    return sizingKeys.indexOf(found.key) >= 0 ? "sizing" : found.key
}

function canSolveBase(state, sizingErrors) {
    return solveGateProblem(state, sizingErrors) === null
}

// Memory a new solve may use: what the system has free plus what clearing the current results
// frees. Equal is not enough.
function hasEnoughRamToSolve(requiredBytes, availableBytes, reclaimableBytes) {
    const req = _number(requiredBytes)
    const avail = _number(availableBytes)
    const reclaim = _number(reclaimableBytes)
    if (!isFinite(req) || !isFinite(avail) || req <= 0 || avail <= 0)
        return false
    const effective = avail + (isFinite(reclaim) && reclaim > 0 ? reclaim : 0)
    return effective > req
}

// The stack a request built from the state solves with: under the tournament model the smaller
// of the two seats' stacks in whole chips, else the effective stack.
function solvedStack(state) {
    const s = state || {}
    return isIcm(s.utilityModel) ? Math.max(0, Math.min(_wholeStack(s.oopStack), _wholeStack(s.ipStack)))
                                 : _number(s.effectiveStack)
}

// The street a request built from the state is solved from. The engine starts where the board it
// is given ends; a settings profile can leave another street in the state until the board changes.
function solvedStreet(state) {
    const s = state || {}
    const cards = normalizeBoardText(s.boardText, rankAlphabet(s.gameVariant)).length / 2
    return cards >= 5 ? "river" : cards === 4 ? "turn" : "flop"
}

// The 42-key request in the controller's order. The variant goes out normalised, so the deck the
// interface shows is the deck the engine solves.
function buildSolveConfigMap(state) {
    const s = state || {}
    const util = utilityOf(s.utilityModel)
    const oopS = _wholeStack(s.oopStack)
    const ipS = _wholeStack(s.ipStack)
    const m = {}
    m.variant = normVariant(s.gameVariant)
    m.board = _text(s.boardText)
    m.oop_range = _text(s.oopRangeText)
    m.ip_range = _text(s.ipRangeText)
    m.max_iterations = s.maxIterations
    m.target_exploitability = targetExploitabilityAmount(s.startingPot, s.targetExploitability)
    m.starting_pot = s.startingPot
    m.effective_stack = solvedStack(s)
    // A tournament hand pays prizes, not a raked pot: the cash fields, hidden then, send no rake.
    m.rake_percent = util === "icm" ? 0 : s.rakePercent
    m.rake_cap = util === "icm" ? 0 : s.rakeCap
    m.starting_street = s.startingStreet
    m.thread_count = s.threadCount
    m.utility_model = util
    m.oop_stack = oopS
    m.ip_stack = ipS
    m.icm_payouts = _text(s.icmPayoutsText)
    m.icm_other_stacks = _text(s.icmOtherStacksText)
    for (const seat of ["oop", "ip"]) {
        for (const st of ["Flop", "Turn", "River"]) {
            const key = seat + "_" + st.toLowerCase()
            m[key + "_bet_sizes"] = _text(s[seat + st + "BetSizesText"])
            m[key + "_raise_sizes"] = _text(s[seat + st + "RaiseSizesText"])
            m[key + "_add_all_in"] = !!s[seat + st + "AddAllIn"]
            // The no-donk choice is OOP's alone: only OOP acts first into the previous aggressor.
            if (seat === "oop")
                m[key + "_dont_donk"] = !!s[seat + st + "DontDonk"]
        }
    }
    m.oop_add_all_in_jam_threshold_enabled = !!s.oopAddAllInIfJamLtEnabled
    m.oop_add_all_in_jam_threshold_pct = s.oopAddAllInIfJamLtPct
    m.ip_add_all_in_jam_threshold_enabled = !!s.ipAddAllInIfJamLtEnabled
    m.ip_add_all_in_jam_threshold_pct = s.ipAddAllInIfJamLtPct
    return m
}

function fieldType(key) {
    for (let i = 0; i < projectStateFields.length; ++i) {
        if (projectStateFields[i][0] === key)
            return projectStateFields[i][1]
    }
    return ""
}

// A stored record's value made fit for the key's property, or undefined when it cannot be read
// (missing, null, not finite, the wrong kind): the caller then keeps its current value. Whole
// numbers truncate toward zero within the 32-bit range, so NaN or 1e12 never reach an int.
function coerceValue(key, value) {
    if (value === undefined || value === null)
        return undefined
    const kind = fieldType(key)
    if (kind === "string") {
        if (typeof value !== "string" && typeof value !== "number" && typeof value !== "boolean")
            return undefined
        return key === "gameVariant" ? normVariant(value) : String(value)
    }
    if (kind === "bool") {
        if (typeof value === "boolean")
            return value
        if (typeof value === "number")
            return isFinite(value) ? value !== 0 : undefined
        if (typeof value === "string") {
            const t = value.trim().toLowerCase()
            return t === "true" ? true : t === "false" ? false : undefined
        }
        return undefined
    }
    if (kind === "int" || kind === "real") {
        if (typeof value === "string" && value.trim() === "")
            return undefined
        if (typeof value !== "number" && typeof value !== "string")
            return undefined
        const n = Number(value)
        if (!isFinite(n))
            return undefined
        return kind === "int" ? Math.max(-2147483647, Math.min(2147483647, Math.trunc(n))) : n
    }
    return undefined
}

// ---- a solve configuration map read back -----------------------------------------------------------

// What the controller takes for a key a map lacks (the keys of buildSolveConfigMap not listed
// default to "", false or 0).
var solveMapDefaults = { variant: "holdem", utility_model: "cash", starting_street: "flop", max_iterations: 2000,
                         target_exploitability: 0.1, starting_pot: 100, effective_stack: 100, thread_count: 1 }

function _mapValue(map, key) {
    const v = map[key]
    return v === undefined || v === null ? solveMapDefaults[key] : v
}

// The state a solve configuration map was built from, as far as the map holds it (the solve page
// shows a re-solved spot with it): the target goes back from chips to percent of the pot, and
// what the map does not carry (the legacy sizing text, IP's no-donk choices) is empty.
function stateFromSolveConfigMap(map) {
    const m = map || {}
    const num = function (key) { return _number(_mapValue(m, key)) }
    const pot = num("starting_pot")
    const target = num("target_exploitability")
    const s = {
        gameVariant: normVariant(_mapValue(m, "variant")),
        boardText: _text(m.board),
        oopRangeText: _text(m.oop_range),
        ipRangeText: _text(m.ip_range),
        betSizesText: "",
        maxIterations: num("max_iterations"),
        startingPot: pot,
        effectiveStack: num("effective_stack"),
        utilityModel: utilityOf(_mapValue(m, "utility_model")),
        oopStack: num("oop_stack"),
        ipStack: num("ip_stack"),
        icmPayoutsText: _text(m.icm_payouts),
        icmOtherStacksText: _text(m.icm_other_stacks),
        threadCount: num("thread_count"),
        startingStreet: _text(_mapValue(m, "starting_street")),
        // Twelve significant digits undo the rounding of percent → chips → percent.
        targetExploitability: pot > 0 ? Number((target / pot * 100).toPrecision(12)) : 0,
        rakePercent: num("rake_percent"),
        rakeCap: num("rake_cap"),
        oopAddAllInIfJamLtEnabled: !!m.oop_add_all_in_jam_threshold_enabled,
        oopAddAllInIfJamLtPct: num("oop_add_all_in_jam_threshold_pct"),
        ipAddAllInIfJamLtEnabled: !!m.ip_add_all_in_jam_threshold_enabled,
        ipAddAllInIfJamLtPct: num("ip_add_all_in_jam_threshold_pct")
    }
    for (const seat of ["oop", "ip"]) {
        for (const st of ["Flop", "Turn", "River"]) {
            const key = seat + "_" + st.toLowerCase()
            s[seat + st + "BetSizesText"] = _text(m[key + "_bet_sizes"])
            s[seat + st + "RaiseSizesText"] = _text(m[key + "_raise_sizes"])
            s[seat + st + "AddAllIn"] = !!m[key + "_add_all_in"]
            if (seat === "oop")
                s[seat + st + "DontDonk"] = !!m[key + "_dont_donk"]
        }
    }
    return s
}

function _sameSolveValue(key, a, b) {
    if (key === "board")
        return normalizeBoardText(a, holdemRanks.join("")) === normalizeBoardText(b, holdemRanks.join(""))
    if (key === "variant")
        return normVariant(a) === normVariant(b)
    if (key === "utility_model")
        return utilityOf(a) === utilityOf(b)
    if (typeof a === "boolean" || typeof b === "boolean")
        return !!a === !!b
    if (typeof a === "number" || typeof b === "number") {
        const x = _number(a)
        const y = _number(b)
        return Math.abs(x - y) <= 1e-9 * Math.max(1, Math.abs(x), Math.abs(y))
    }
    return _text(a).trim() === _text(b).trim()
}

// Whether a map's key takes part in what it asks to solve: a tournament takes no rake, a cash
// game neither the tournament's stacks nor its payouts, and a jam threshold switched off no share.
// (An earlier version kept the cash rake in a tournament's map, where the set-up now sends none.)
function _solvesWith(map, key) {
    const icm = isIcm(_mapValue(map, "utility_model"))
    if (key === "rake_percent" || key === "rake_cap")
        return !icm
    if (key === "oop_stack" || key === "ip_stack" || key === "icm_payouts" || key === "icm_other_stacks")
        return icm
    if (key === "oop_add_all_in_jam_threshold_pct" || key === "ip_add_all_in_jam_threshold_pct")
        return !!map[key.replace("_pct", "_enabled")]
    return true
}

// The keys in which two solve configuration maps ask for different spots, first a's keys, then
// b's; a key one map lacks counts with the controller's default. The thread count and the
// node-lock flag change how a spot is solved, not which spot; a key neither map solves with
// changes nothing.
function solveMapDifferences(a, b) {
    const x = a || {}
    const y = b || {}
    const keys = []
    for (const key of Object.keys(x).concat(Object.keys(y))) {
        if (keys.indexOf(key) < 0 && key !== "thread_count" && key !== "apply_node_locks")
            keys.push(key)
    }
    return keys.filter(function (key) {
        if (!_solvesWith(x, key) && !_solvesWith(y, key))
            return false
        return !_sameSolveValue(key, _mapValue(x, key), _mapValue(y, key))
    })
}
