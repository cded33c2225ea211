.pragma library

.import "figures.js" as Figures

// Hand classes, the hand search grammar and the filtered combo list of the hand details.

var rankOrder = ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]

// How many leading combos the noise cut-off samples for the largest weight.
var cutoffSample = 96

function cardRank(cardText) {
    const s = cardText === undefined || cardText === null ? "" : String(cardText)
    return s.length > 0 ? s.charAt(0) : ""
}

function cardSuit(cardText) {
    const s = cardText === undefined || cardText === null ? "" : String(cardText)
    return s.length >= 2 ? s.charAt(1) : ""
}

// "JJ", "AKs", "65o": the pair's ranks, else high rank, low rank and the suitedness.
function handClassFromCards(c1, c2) {
    const r1 = cardRank(c1)
    const r2 = cardRank(c2)
    if (r1 === "" || r2 === "")
        return ""
    if (r1 === r2)
        return r1 + r2
    const i1 = rankOrder.indexOf(r1)
    const i2 = rankOrder.indexOf(r2)
    const firstHigh = i1 >= 0 && i2 >= 0 && i1 < i2
    const high = firstHigh ? r1 : r2
    const low = firstHigh ? r2 : r1
    return high + low + (cardSuit(c1) === cardSuit(c2) ? "s" : "o")
}

function parseSearchTokens(text) {
    const s = String(text === undefined || text === null ? "" : text).replace(/,/g, " ")
    return s.split(/\s+/).map(function (t) { return t.trim() }).filter(function (t) { return t !== "" })
}

function _normCard(t) {
    const s = String(t === undefined || t === null ? "" : t)
    return s.length < 2 ? "" : s.charAt(0).toUpperCase() + s.charAt(1).toLowerCase()
}

// One token against one combo: "JcJd" (either order), "AK"/"JJ" (both suitednesses), "AKs"/"56s".
function matchSearchTokenToCombo(token, c1, c2) {
    const t = String(token === undefined || token === null ? "" : token).trim()
    if (t === "")
        return true
    const a = _normCard(c1)
    const b = _normCard(c2)
    if (t.length === 4) {
        const x = _normCard(t.substring(0, 2))
        const y = _normCard(t.substring(2, 4))
        return (a === x && b === y) || (a === y && b === x)
    }
    const cls = handClassFromCards(a, b)
    if (t.length === 2) {
        const r1 = t.charAt(0).toUpperCase()
        const r2 = t.charAt(1).toUpperCase()
        const i1 = rankOrder.indexOf(r1)
        const i2 = rankOrder.indexOf(r2)
        if (i1 < 0 || i2 < 0)
            return false
        if (r1 === r2)
            return cls === r1 + r2
        const hi = i1 < i2 ? r1 : r2
        const lo = i1 < i2 ? r2 : r1
        return cls === hi + lo + "s" || cls === hi + lo + "o"
    }
    if (t.length === 3) {
        const r1 = t.charAt(0).toUpperCase()
        const r2 = t.charAt(1).toUpperCase()
        const suffix = t.charAt(2).toLowerCase()
        const i1 = rankOrder.indexOf(r1)
        const i2 = rankOrder.indexOf(r2)
        if (i1 < 0 || i2 < 0 || (suffix !== "s" && suffix !== "o") || r1 === r2)
            return false
        const hi = i1 < i2 ? r1 : r2
        const lo = i1 < i2 ? r2 : r1
        return cls === hi + lo + suffix
    }
    return false
}

// The weight below which a combo is noise on a turn or river board, or -1 for none (flop boards).
function noiseCutoff(combos, boardText) {
    const board = String(boardText === undefined || boardText === null ? "" : boardText).replace(/\s+/g, "")
    if (Math.floor(board.length / 2) < 4)
        return -1
    let largest = 0
    const n = Math.min(combos.length, cutoffSample)
    for (let i = 0; i < n; ++i) {
        const w = Number(combos[i].weight)
        if (isFinite(w) && w > largest)
            largest = w
    }
    return Math.max(1e-10, largest * 1e-6)
}

// The combos that pass every active filter, in list order; the list itself when none is active.
function visibleCombos(combos, searchText, handClass, bucket, boardText) {
    if (!combos || combos.length === undefined)
        return []
    const tokens = parseSearchTokens(searchText)
    const cls = handClass ? String(handClass) : ""
    const bkt = bucket ? String(bucket) : ""
    const cutoff = noiseCutoff(combos, boardText)
    if (tokens.length === 0 && cls === "" && bkt === "" && cutoff < 0)
        return combos
    const out = []
    for (let i = 0; i < combos.length; ++i) {
        const c = combos[i]
        if (cutoff >= 0) {
            const w = Number(c.weight)
            if (!isFinite(w) || w <= cutoff)
                continue
        }
        if (cls !== "" && handClassFromCards(c.c1, c.c2) !== cls)
            continue
        if (bkt !== "") {
            const tags = c.buckets || []
            let found = false
            for (let k = 0; k < tags.length && !found; ++k)
                found = String(tags[k]) === bkt
            if (!found)
                continue
        }
        if (tokens.length > 0) {
            let any = false
            for (let k = 0; k < tokens.length && !any; ++k)
                any = matchSearchTokenToCombo(tokens[k], c.c1, c.c2)
            if (!any)
                continue
        }
        out.push(c)
    }
    return out
}

// The EV column of a combo row: one line {text, key} per action, EVs measured from folding when the
// node has a fold; a single {text, key: ""} line of the combo's EV when no action is known.
function evLines(combo, defs) {
    const evs = combo && combo.actionEvs ? combo.actionEvs : []
    const actions = defs || []
    const n = Math.min(evs.length, actions.length)
    if (n === 0)
        return [{ text: Figures.fmt(combo ? combo.ev : NaN, 2), key: "" }]
    const fi = Figures.foldIndex(actions, n)
    const foldEv = fi >= 0 ? Number(evs[fi]) : NaN
    const foldFinite = fi >= 0 && evs[fi] !== null && isFinite(foldEv)
    const lines = []
    for (let i = 0; i < n; ++i) {
        const raw = evs[i]
        const ev = Number(raw)
        let text
        if (raw === null || raw === undefined || !isFinite(ev))
            text = "\u2014"
        else if (i === fi)
            text = "0.00"
        else if (foldFinite)
            text = Figures.fmt(ev - foldEv, 2)
        else
            text = Figures.fmt(ev, 2)
        lines.push({ text: text, key: Figures.colorKeyOf(actions[i]) })
    }
    return lines
}

// An ActionBar's input from one probability list over the node's actions.
function handActionsForProbs(actions, probs) {
    if (!actions || actions.length === undefined || !probs || probs.length === undefined)
        return []
    const n = Math.min(actions.length, probs.length)
    const out = []
    for (let i = 0; i < n; ++i) {
        const a = actions[i] || {}
        out.push({ name: a.name === undefined ? "" : a.name, actionType: a.actionType === undefined ? "" : a.actionType,
                   frequency: Number(probs[i]) })
    }
    return out
}

function toggled(current, value) {
    return current === value ? "" : value
}
