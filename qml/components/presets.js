.pragma library

// The shell's presets: partial project records that a reset applies key by key. None of them holds
// the utility model or the tournament inputs, so a reset never changes those. `threads` is the
// machine's thread count (0 when unknown); each preset has its own fallback.

function _threads(machineThreads, fallback) {
    const n = Number(machineThreads)
    return n > 0 ? Math.floor(n) : fallback
}

function _sizing(record, bets, raises) {
    for (const seat of ["oop", "ip"]) {
        const streets = ["Flop", "Turn", "River"]
        for (let i = 0; i < 3; ++i) {
            record[seat + streets[i] + "BetSizesText"] = bets[i]
            record[seat + streets[i] + "RaiseSizesText"] = raises[i]
        }
    }
    return record
}

function _flagsOff(record) {
    for (const seat of ["oop", "ip"]) {
        for (const street of ["Flop", "Turn", "River"])
            record[seat + street + "AddAllIn"] = false
    }
    for (const street of ["Flop", "Turn", "River"])
        record["oop" + street + "DontDonk"] = false
    record.oopAddAllInIfJamLtEnabled = false
    record.oopAddAllInIfJamLtPct = 0.0
    record.ipAddAllInIfJamLtEnabled = false
    record.ipAddAllInIfJamLtPct = 0.0
    return record
}

// Board, texts and numbers as given; sizing texts and flags blank.
function _record(board, game) {
    const r = { boardText: board, oopRangeText: "", ipRangeText: "", betSizesText: "" }
    for (const key in game)
        r[key] = game[key]
    _sizing(r, ["", "", ""], ["", "", ""])
    return _flagsOff(r)
}

function startupBlankPreset(machineThreads) {
    return _record("", { maxIterations: 0, startingPot: 0, effectiveStack: 0, threadCount: _threads(machineThreads, 1),
                         startingStreet: "flop", targetExploitability: 0.0, rakePercent: 0.0, rakeCap: 0 })
}

var defaultOopRange = "88+,A8s+,A5s-A2s:0.5,AJo+,ATo:0.75,K9s+,KQo,KJo:0.75,KTo:0.25,Q9s+,QJo:0.5,J8s+,JTo:0.25,"
        + "T8s+,T7s:0.45,97s+,96s:0.45,87s,86s:0.75,85s:0.45,75s+:0.75,74s:0.45,65s:0.75,64s:0.5,63s:0.45,54s:0.75,"
        + "53s:0.5,52s:0.45,43s:0.5,42s:0.45,32s:0.45"
var defaultIpRange = "AA:0.25,99-22,AJs-A2s,AQo-A8o,K2s+,K9o+,Q2s+,Q9o+,J6s+,J9o+,T6s+,T9o,96s+,95s:0.5,98o,86s+,"
        + "85s:0.5,75s+,74s:0.5,64s+,63s:0.5,54s,53s:0.5,43s"
var shortDeckOopRange = "AA-66,AKs-A6s,AKo,AQo,AJo,ATo:0.5,KQs-K9s,KQo,KJo:0.5,QJs-Q9s,QJo:0.5,JTs-J9s,JTo:0.5,T9s,"
        + "T8s:0.5,98s,87s,76s,97s:0.5,86s:0.5"
var shortDeckIpRange = "AA-66,AKs-A6s,AKo,AQo,AJo:0.5,KQs-K8s,KQo,KJo:0.5,QJs-Q8s,QJo:0.5,JTs-J8s,JTo:0.5,T9s,T8s,"
        + "98s,87s,76s,86s:0.5,97s:0.5,T9o:0.5,98o:0.25"

function defaultPreset(machineThreads) {
    const r = _record("QsJh2h", { maxIterations: 400, startingPot: 180, effectiveStack: 910,
                                  threadCount: _threads(machineThreads, 12), startingStreet: "flop",
                                  targetExploitability: 0.5, rakePercent: 5.0, rakeCap: 30 })
    r.gameVariant = "holdem"
    r.betSizesText = "52"
    r.oopRangeText = defaultOopRange
    r.ipRangeText = defaultIpRange
    return _sizing(r, ["52", "55", "70"], ["45", "45", "45"])
}

function defaultPresetShortDeck(machineThreads) {
    const r = defaultPreset(machineThreads)
    r.gameVariant = "shortdeck"
    r.boardText = "QsJh8h"
    r.oopRangeText = shortDeckOopRange
    r.ipRangeText = shortDeckIpRange
    return r
}

// ---- token editing of the Quick Solve ranges ---------------------------------------------------

function splitTokens(t) {
    return String(t === undefined || t === null ? "" : t).split(",")
        .map(function (p) { return p.trim() }).filter(function (p) { return p !== "" })
}

function joinTokens(arr) {
    return arr.map(function (p) { return String(p).trim() }).filter(function (p) { return p !== "" }).join(",")
}

// Drops "42s" and "42s:0.45" for the hand "42s", never "42s+".
function removeHands(tokens, hands) {
    return tokens.filter(function (token) {
        return !hands.some(function (h) { return h !== "" && (token === h || token.indexOf(h + ":") === 0) })
    })
}

// A replacement whose pattern is absent leaves the text as it is.
function _replaceFirst(text, from, to) {
    const i = text.indexOf(from)
    return i < 0 ? text : text.slice(0, i) + to + text.slice(i + from.length)
}

function quickSolveOopRange(base) {
    let t = _replaceFirst(base, "A5s-A2s:0.5", "A5s,A4s,A3s-A2s:0.5")
    t = _replaceFirst(t, "ATo:0.75", "ATo")
    const tokens = splitTokens(t).concat(["A9o:0.5", "K8s:0.5", "Q8s:0.5", "77:0.5", "66:0.5", "55:0.25"])
    return joinTokens(removeHands(tokens, ["42s", "52s", "63s", "74s"]))
}

function quickSolveIpRange(base) {
    let t = _replaceFirst(base, "AQo-A8o", "AQo-A7o")
    t = _replaceFirst(t, "AJs-A2s", "AJs-A6s,A5s-A4s:0.5,A3s-A2s")
    t = _replaceFirst(t, "Q2s+", "Q4s+,Q3s-Q2s:0.5")
    return joinTokens(splitTokens(t).concat(["QQ:0.25", "JJ:0.25", "TT:0.5", "A5o:0.5", "A4o:0.5", "J5s:0.5", "T5s:0.5"]))
}

function customerQuickSolvePreset(machineThreads) {
    const r = defaultPreset(machineThreads)
    r.gameVariant = "holdem"
    r.boardText = "AdJd8s"
    r.startingPot = 18
    r.effectiveStack = 91
    r.rakeCap = 3
    r.betSizesText = "50"
    r.oopRangeText = quickSolveOopRange(r.oopRangeText)
    r.ipRangeText = quickSolveIpRange(r.ipRangeText)
    return _sizing(r, ["50", "75", "75"], ["50", "50", "75"])
}

function customerQuickSolvePresetShortDeck(machineThreads) {
    const r = customerQuickSolvePreset(machineThreads)
    const sd = defaultPresetShortDeck(machineThreads)
    r.gameVariant = "shortdeck"
    r.boardText = "AdJd8s"
    r.oopRangeText = sd.oopRangeText
    r.ipRangeText = sd.ipRangeText
    return r
}

// Blank board, ranges and sizing with the Quick Solve game settings.
function newProjectPreset(machineThreads) {
    const base = defaultPreset(machineThreads)
    const quick = customerQuickSolvePreset(machineThreads)
    return _record("", { maxIterations: base.maxIterations, startingPot: quick.startingPot,
                         effectiveStack: quick.effectiveStack, threadCount: base.threadCount,
                         startingStreet: base.startingStreet, targetExploitability: base.targetExploitability,
                         rakePercent: base.rakePercent, rakeCap: quick.rakeCap })
}
