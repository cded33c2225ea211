.pragma library
.import "../../components/solvestatus.js" as Status

// The node header's money read-outs and the action list around them. `meta` is a node's
// TreeNodeMeta (chips); every absent or non-finite amount counts as 0 unless said otherwise.

function num(v) {
    if (v === undefined || v === null || v === "")
        return 0
    const n = Number(v)
    return isFinite(n) ? n : 0
}

function isSeat(player) {
    return player === "OOP" || player === "IP"
}

function seatIndexFromPlayer(player) {
    return player === "OOP" ? 0 : 1
}

function potSize(meta) {
    return num(meta ? meta.pot : 0)
}

function effectiveStack(meta) {
    return num(meta ? meta.effectiveStack : 0)
}

function investedFor(meta, seat) {
    if (!meta)
        return 0
    return num(seat === 0 ? meta.investedOop : meta.investedIp)
}

function toCallAmount(meta) {
    if (!meta || !isSeat(meta.player))
        return 0
    const mine = investedFor(meta, seatIndexFromPlayer(meta.player))
    return Math.max(0, Math.max(investedFor(meta, 0), investedFor(meta, 1)) - mine)
}

// Chips behind for the seat to act; at a chance node, where both seats have matched, for either.
function stackRemaining(meta) {
    if (!meta)
        return 0
    if (isSeat(meta.player))
        return Math.max(0, effectiveStack(meta) - investedFor(meta, seatIndexFromPlayer(meta.player)))
    if (meta.nodeType === "chance")
        return Math.max(0, effectiveStack(meta) - Math.max(investedFor(meta, 0), investedFor(meta, 1)))
    return 0
}

// The tournament ("icm" in any letter case) model, whose EVs are changes in prize equity in the
// payouts' unit; any other model, an empty one included, is cash.
function isTournament(utilityModel) {
    return String(utilityModel === undefined || utilityModel === null ? "" : utilityModel).toLowerCase() === "icm"
}

// The rake the current pot would pay; none under the tournament model.
function rakeTaken(meta, utilityModel, rakePercent, rakeCap) {
    if (isTournament(utilityModel))
        return 0
    const pot = meta ? Number(meta.pot) : NaN
    const pct = Number(rakePercent)
    if (!isFinite(pot) || pot <= 0 || !isFinite(pct) || pct <= 0)
        return 0
    const raw = pot * pct / 100
    const capNumber = Number(rakeCap)
    const cap = isFinite(capNumber) && capNumber > 0 ? capNumber : raw
    return Math.max(0, Math.min(raw, cap))
}

function spr(meta) {
    const pot = meta ? Number(meta.pot) : NaN
    const remaining = stackRemaining(meta)
    if (!isFinite(pot) || pot <= 0 || !isFinite(remaining) || remaining < 0)
        return NaN
    return remaining / pot
}

// The call's share of the pot after calling.
function potOdds(meta) {
    const pot = meta ? Number(meta.pot) : NaN
    const call = toCallAmount(meta)
    if (!isFinite(pot) || pot <= 0 || !isFinite(call) || call <= 0)
        return NaN
    return call / (pot + call)
}

function fmt(x, decimals) {
    const n = Number(x)
    if (x === undefined || x === null || x === "" || !isFinite(n))
        return "\u2014"
    return Status.fixedText(n, decimals)
}

function fmtAmt2(x) {
    return fmt(x, 2)
}

function fmtPct1(fraction) {
    const n = Number(fraction)
    return isFinite(n) && fraction !== null && fraction !== undefined ? (n * 100).toFixed(1) + "%" : "\u2014"
}

// The first number followed (after optional blanks) by "%", or NaN.
function parsePctFromActionName(name) {
    const m = /(\d+(?:\.\d+)?)\s*%/.exec(String(name === undefined || name === null ? "" : name))
    return m ? Number(m[1]) : NaN
}

// A field-by-field copy of every item; the source list stays untouched.
function colorizeBetRaiseActions(list) {
    if (!list || !list.length)
        return []
    const out = []
    for (let i = 0; i < list.length; ++i)
        out.push(Object.assign({}, list[i]))
    return out
}

function isFoldAction(item) {
    if (!item)
        return false
    const type = String(item.actionType === undefined || item.actionType === null ? "" : item.actionType).trim().toLowerCase()
    const name = String(item.name === undefined || item.name === null ? "" : item.name).trim().toLowerCase()
    return type === "fold" || name === "fold" || name.indexOf("fold") >= 0
}

// Index of the first fold-like item among the first `limit` items, or -1.
function foldIndex(list, limit) {
    const n = Math.min(list ? list.length : 0, limit === undefined ? Infinity : limit)
    for (let i = 0; i < n; ++i) {
        if (isFoldAction(list[i]))
            return i
    }
    return -1
}

// Fold reads 0 and every other action its EV above folding; without a finite fold EV nothing moves.
function normalizeActionEvsAroundFold(list) {
    if (!list || !list.length)
        return []
    const fi = foldIndex(list)
    const foldEv = fi >= 0 ? Number(list[fi].ev) : NaN
    const hasFold = fi >= 0 && list[fi].ev !== null && list[fi].ev !== undefined && isFinite(foldEv)
    const out = []
    for (let i = 0; i < list.length; ++i) {
        const copy = Object.assign({}, list[i])
        const ev = Number(copy.ev)
        if (hasFold && copy.ev !== null && copy.ev !== undefined && isFinite(ev))
            copy.ev = i === fi ? 0 : ev - foldEv
        out.push(copy)
    }
    return out
}

// The current node's action items: a chance node gets one "Random … card" item.
function currentActions(meta, stats, actions) {
    if (meta && meta.nodeType === "chance") {
        return [{ name: "Random " + (meta.chanceDeal || "") + " card", actionType: "chance", frequency: 1.0,
                  combos: NaN, equity: NaN, ev: NaN }]
    }
    return colorizeBetRaiseActions(stats && stats.length > 0 ? stats : actions)
}

// The action definitions fetched fresh for a node: its stats when there are any, else its actions.
function actionDefs(stats, actions) {
    return colorizeBetRaiseActions(stats && stats.length > 0 ? stats : actions)
}

// The colour key of an action: a plain "bet"/"raise" named with a size is keyed by its name, so each
// size takes its own colour; otherwise its type (its name when it has none).
function colorKeyOf(action) {
    if (!action)
        return "none"
    const type = action.actionType === undefined || action.actionType === null ? "" : String(action.actionType)
    const name = action.name === undefined || action.name === null ? "" : String(action.name)
    const lower = type.toLowerCase()
    if ((lower === "bet" || lower === "raise") && name.indexOf("%") >= 0)
        return name
    return type !== "" ? type : name
}

// The header's EV cards, three decimals: the solve's EV of a seat plus half the starting pot in
// chips; a tournament's EV is its change in prize equity, in the payouts' unit, with no chips added.
// A figure that rounds to zero reads without a sign.
function seatEvText(ev, startingPot, tournament) {
    const v = Number(ev) + (tournament ? 0 : Number(startingPot) / 2)
    return isFinite(v) ? Status.fixedText(v, 3) : "\u2014"
}
