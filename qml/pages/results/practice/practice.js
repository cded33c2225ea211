.pragma library

// The practice session's rules, free of the page: card texts, dealing, weighted picks, the
// chance cards' odds under suit isomorphism, the EV sources and the grading, the action line.
// Every random choice takes its uniform number r in [0, 1) as an argument, so the page draws
// them from the interface's one random source and a test can give them directly.

var SUITS_BY_CODE = "cdhs"   // the engine's suit order: a representative has the lowest code

function _text(v) {
    return v === undefined || v === null ? "" : String(v)
}

function _finite(v) {
    return typeof v === "number" ? isFinite(v) : (v !== null && v !== undefined && v !== "" && isFinite(Number(v)))
}

// "ah", "AH" → "Ah"; shorter than two characters → ""; characters after the second are dropped.
function normalizeCardText(t) {
    const s = _text(t)
    if (s.length < 2)
        return ""
    return s.charAt(0).toUpperCase() + s.charAt(1).toLowerCase()
}

// Board text → normalised card texts; white space removed, a trailing single character ignored.
function parseBoardCards(text) {
    const compact = _text(text).replace(/\s+/g, "")
    const cards = []
    for (let i = 0; i + 1 < compact.length; i += 2)
        cards.push(normalizeCardText(compact.substr(i, 2)))
    return cards
}

// The board's places a click may deal again in a running hand (3 the turn, 4 the river): the cards
// the hand has dealt past the spot's own board. The spot's cards belong to its set-up and stay.
function redealableBoardIndices(spotBoardText, handBoardText) {
    const indices = []
    const end = Math.min(5, parseBoardCards(handBoardText).length)
    for (let i = Math.max(3, parseBoardCards(spotBoardText).length); i < end; ++i)
        indices.push(i)
    return indices
}

function isHeroSeat(role, seat) {
    const r = _text(role)
    return r !== "" && (r === "BOTH" || r === _text(seat))
}

// A map card text → true of every non-empty card in the given lists.
function usedCardMap(cardLists) {
    const used = {}
    for (let i = 0; i < cardLists.length; ++i) {
        const list = cardLists[i] || []
        for (let k = 0; k < list.length; ++k) {
            const c = normalizeCardText(list[k])
            if (c !== "")
                used[c] = true
        }
    }
    return used
}

// Walks the weights in order subtracting them from r × total; -1 when nothing can be drawn.
function pickWeightedIndex(weights, r) {
    let total = 0
    let last = -1
    for (let i = 0; i < weights.length; ++i) {
        if (weights[i] > 0 && isFinite(weights[i])) {
            total += weights[i]
            last = i
        }
    }
    if (!(total > 0))
        return -1
    let rest = Number(r) * total
    for (let i = 0; i < weights.length; ++i) {
        if (!(weights[i] > 0 && isFinite(weights[i])))
            continue
        rest -= weights[i]
        if (rest <= 0)
            return i
    }
    return last
}

function eligibleCombosForDeal(comboList, used) {
    const out = []
    const list = comboList || []
    const blocked = used || {}
    for (let i = 0; i < list.length; ++i) {
        const e = list[i] || {}
        const c1 = normalizeCardText(e.c1)
        const c2 = normalizeCardText(e.c2)
        const w = Number(e.weight)
        if (c1 === "" || c2 === "" || c1 === c2 || blocked[c1] === true || blocked[c2] === true)
            continue
        if (!(isFinite(w) && w > 0))
            continue
        out.push({ c1: c1, c2: c2, weight: w })
    }
    return out
}

function pickWeightedCombo(combos, r) {
    const list = combos || []
    const i = pickWeightedIndex(list.map(function (c) { return Number(c.weight) }), r)
    return i < 0 ? null : list[i]
}

// The opponent's (or a plain chance) pick over the actions' frequencies; with `usedCardMap` a card
// action whose card is in play is skipped.
function pickWeightedActionIndex(actions, usedCardMap, r) {
    const list = actions || []
    const weights = []
    for (let i = 0; i < list.length; ++i) {
        const a = list[i] || {}
        const name = _text(a.name)
        const f = Number(a.frequency)
        let w = isFinite(f) && f > 0 ? f : 0
        if (usedCardMap && name.length === 2 && usedCardMap[normalizeCardText(name)] === true)
            w = 0
        weights.push(w)
    }
    return pickWeightedIndex(weights, r)
}

// The opponent plays the solution for the pocket it holds: the action probabilities of its combo
// row at the node, found in either card order. null when the pocket has no row there or the row
// gives these actions no usable weight; the caller then falls back to the node's frequencies.
function pocketActionWeights(combos, c1, c2, actionCount) {
    const a = normalizeCardText(c1)
    const b = normalizeCardText(c2)
    if (a === "" || b === "")
        return null
    const list = combos || []
    for (let i = 0; i < list.length; ++i) {
        const e = list[i] || {}
        const x = normalizeCardText(e.c1)
        const y = normalizeCardText(e.c2)
        if (!((x === a && y === b) || (x === b && y === a)))
            continue
        const probs = e.actionProbs ? Array.prototype.slice.call(e.actionProbs).map(Number) : []
        if (probs.length !== actionCount)
            return null
        const weights = probs.map(function (p) { return isFinite(p) && p > 0 ? p : 0 })
        return weights.some(function (w) { return w > 0 }) ? weights : null
    }
    return null
}

// A seat's hands past one of its decisions, weighted by their reach there: each combo row's
// weight (its range weight times its reach at the decision) times the probability that its
// strategy takes `actionIndex`. Rows the action leaves without weight are dropped.
function reachAfterAction(combos, actionIndex) {
    const out = []
    const list = combos || []
    for (let i = 0; i < list.length; ++i) {
        const e = list[i] || {}
        const probs = e.actionProbs ? Array.prototype.slice.call(e.actionProbs).map(Number) : []
        const w = Number(e.weight) * (actionIndex >= 0 && actionIndex < probs.length ? probs[actionIndex] : NaN)
        if (isFinite(w) && w > 0)
            out.push({ c1: e.c1, c2: e.c2, weight: w })
    }
    return out
}

// The deal a card action makes on a board of `cardCount` cards: the run-out after an all-in
// deals the same streets as the tree's chance nodes.
function dealForBoard(cardCount) {
    return cardCount === 3 ? "turn" : cardCount === 4 ? "river" : ""
}

// True when the node's actions are cards: a chance node, or the run-out below an all-in.
function dealsCards(actions) {
    const list = actions || []
    return list.length > 0 && list.every(function (a) { return _text((a || {}).name).length === 2 })
}

// The hand's EVs: the optimal one is the best EV at its first graded decision; the actual one is
// that minus the EV lost at every graded decision, so the gap is exactly the losses logged.
function handEvs(firstBestEv, evLost) {
    const best = Number(firstBestEv)
    if (!_finite(firstBestEv))
        return { optimal: NaN, actual: NaN }
    const lost = _finite(evLost) ? Math.max(0, Number(evLost)) : 0
    return { optimal: best, actual: best - lost }
}

// ---- chance cards under suit isomorphism ------------------------------------------------------
// Where suits cannot be told apart the engine lists only the card of the lowest such suit and
// skips the others (a skipped suit has no card in the list at all). A listed card therefore stands
// for itself and the same rank in every suit it represents. Dealing draws uniformly over the live
// real cards, each mapped onto the action of its representative; a real card that is not the
// listed one comes with the suit exchange that carries the hand into the engine's frame.

function _suitCode(s) {
    return SUITS_BY_CODE.indexOf(_text(s).toLowerCase())
}

function _boardRanksOfSuit(boardCards, suit) {
    const ranks = []
    for (let i = 0; i < boardCards.length; ++i) {
        const c = normalizeCardText(boardCards[i])
        if (c !== "" && c.charAt(1) === suit)
            ranks.push(c.charAt(0))
    }
    return ranks.sort().join("")
}

// Per skipped suit its representative suit: the lowest listed suit below it that the board
// cannot tell apart from it. {} when every suit is listed.
function chanceSuitRepresentatives(actions, boardCards) {
    const listedSuits = {}
    const list = actions || []
    for (let i = 0; i < list.length; ++i) {
        const name = _text((list[i] || {}).name)
        if (name.length === 2)
            listedSuits[normalizeCardText(name).charAt(1)] = true
    }
    const board = boardCards || []
    const reps = {}
    for (let t = 1; t < 4; ++t) {
        const suit = SUITS_BY_CODE.charAt(t)
        if (listedSuits[suit])
            continue
        for (let r = 0; r < t; ++r) {
            const rep = SUITS_BY_CODE.charAt(r)
            if (listedSuits[rep] && _boardRanksOfSuit(board, rep) === _boardRanksOfSuit(board, suit)) {
                reps[suit] = rep
                break
            }
        }
    }
    return reps
}

// One entry per live real card: {card, actionIndex, listedCard}. Actions without a positive
// finite frequency and cards in `used` are left out.
function chanceCardCandidates(actions, boardCards, used) {
    const list = actions || []
    const blocked = used || {}
    const reps = chanceSuitRepresentatives(list, boardCards)
    const out = []
    for (let i = 0; i < list.length; ++i) {
        const a = list[i] || {}
        const name = _text(a.name)
        const f = Number(a.frequency)
        if (name.length !== 2 || !(isFinite(f) && f > 0))
            continue
        const listed = normalizeCardText(name)
        const members = [listed]
        for (let t = 0; t < 4; ++t) {
            const suit = SUITS_BY_CODE.charAt(t)
            if (reps[suit] === listed.charAt(1))
                members.push(listed.charAt(0) + suit)
        }
        for (let k = 0; k < members.length; ++k) {
            if (blocked[members[k]] !== true)
                out.push({ card: members[k], actionIndex: i, listedCard: listed })
        }
    }
    return out
}

// A uniform draw over the live real cards; null when there is none.
function pickChanceCard(actions, boardCards, used, r) {
    const candidates = chanceCardCandidates(actions, boardCards, used)
    if (candidates.length === 0)
        return null
    const k = Math.min(candidates.length - 1, Math.floor(Number(r) * candidates.length))
    return candidates[Math.max(0, k)]
}

// The best-for-a-seat deal: `evByAction` maps an action index to the seat's EV at its child (a
// finite number, else the action takes no part). The top `topN` listed cards by EV (highest
// first, the earlier action on a tie) are drawn with the odds of their live real cards; r1 picks
// the real card. null when no card has an EV.
function pickBestChanceCard(actions, boardCards, used, evByAction, topN, r1) {
    const n = Math.max(1, Math.floor(Number(topN)) || 5)
    const candidates = chanceCardCandidates(actions, boardCards, used).filter(function (c) {
        return _finite(evByAction[c.actionIndex])
    })
    const listed = []
    for (let i = 0; i < candidates.length; ++i) {
        if (listed.indexOf(candidates[i].actionIndex) < 0)
            listed.push(candidates[i].actionIndex)
    }
    if (listed.length === 0)
        return null
    listed.sort(function (a, b) {
        const d = Number(evByAction[b]) - Number(evByAction[a])
        return d !== 0 ? d : a - b
    })
    const top = listed.slice(0, Math.min(n, listed.length))
    const pool = candidates.filter(function (c) { return top.indexOf(c.actionIndex) >= 0 })
    const k = Math.min(pool.length - 1, Math.floor(Number(r1) * pool.length))
    return pool[Math.max(0, k)]
}

// ---- suit frames ----------------------------------------------------------------------------------
// The practice hand lives in the engine's suit frame; what the user sees is that frame through a
// suit map (engine suit → shown suit), the identity until a skipped real card is dealt.

function identitySuitMap() {
    return { s: "s", h: "h", d: "d", c: "c" }
}

function swapSuitsInCard(card, a, b) {
    const c = normalizeCardText(card)
    if (c === "")
        return ""
    if (c.charAt(1) === a)
        return c.charAt(0) + b
    if (c.charAt(1) === b)
        return c.charAt(0) + a
    return c
}

// The map after the engine frame has been exchanged in suits a and b: a card shows as before.
function composeSuitSwap(map, a, b) {
    const out = Object.assign(identitySuitMap(), map || {})
    const t = out[a]
    out[a] = out[b]
    out[b] = t
    return out
}

function inverseSuitMap(map) {
    const out = {}
    const m = Object.assign(identitySuitMap(), map || {})
    for (const k in m)
        out[m[k]] = k
    return out
}

// The hand in the frame it had before the suit exchanges made at tree level `level` or later:
// {cards, map, swaps}, the cards and the suit map of that frame and the exchanges still in force.
// `swaps` lists {level, a, b} in the order they were made.
function frameBeforeLevel(cards, map, swaps, level) {
    const kept = (swaps || []).slice()
    let inFrame = (cards || []).slice()
    let frameMap = Object.assign(identitySuitMap(), map || {})
    while (kept.length > 0 && kept[kept.length - 1].level >= level) {
        const s = kept.pop()
        inFrame = inFrame.map(function (c) { return swapSuitsInCard(c, s.a, s.b) })
        frameMap = composeSuitSwap(frameMap, s.a, s.b)
    }
    return { cards: inFrame, map: frameMap, swaps: kept }
}

function applySuitMap(card, map) {
    const c = normalizeCardText(card)
    if (c === "" || !map)
        return c
    const image = map[c.charAt(1)]
    return image ? c.charAt(0) + image : c
}

function applySuitMapToText(text, map) {
    return parseBoardCards(text).map(function (c) { return applySuitMap(c, map) }).join("")
}

// ---- EV sources and grading -------------------------------------------------------------------

function pocketKey(c1, c2) {
    return normalizeCardText(c1) + normalizeCardText(c2)
}

// Pocket text (both card orders) → per-action EV list, from a node's hand combos.
function comboEvMap(combos) {
    const map = {}
    const list = combos || []
    for (let i = 0; i < list.length; ++i) {
        const e = list[i] || {}
        const a = normalizeCardText(e.c1)
        const b = normalizeCardText(e.c2)
        if (a === "" || b === "")
            continue
        const evs = e.actionEvs ? Array.prototype.slice.call(e.actionEvs).map(Number) : []
        map[a + b] = evs
        map[b + a] = evs
    }
    return map
}

// SuboptimalEvInfo from one per-action EV list; null when the chosen value is missing or not
// finite (the caller then tries the next source).
function evInfoFromList(evs, actionIndex) {
    if (!evs || typeof evs.length !== "number")
        return null
    const i = Number(actionIndex)
    if (!(i >= 0 && i < evs.length) || !_finite(evs[i]))
        return null
    return _infoOf(evs.map(Number), i)
}

function _infoOf(values, i) {
    let best = -1e100
    let bestIndex = -1
    for (let k = 0; k < values.length; ++k) {
        if (isFinite(values[k]) && values[k] > best) {
            best = values[k]
            bestIndex = k
        }
    }
    if (bestIndex < 0)
        return null
    const chosen = values[i]
    return { ok: true, chosenEv: chosen, bestEv: best, evLoss: best - chosen, bestIndex: bestIndex }
}

// The range-averaged source: `ev` of each action stat entry.
function evInfoFromStats(stats, actionIndex) {
    if (!stats || typeof stats.length !== "number")
        return { ok: false }
    const i = Number(actionIndex)
    if (!(i >= 0 && i < stats.length))
        return { ok: false }
    const values = []
    for (let k = 0; k < stats.length; ++k)
        values.push(Number((stats[k] || {}).ev))
    if (!isFinite(values[i]))
        return { ok: false }
    return _infoOf(values, i) || { ok: false }
}

function gradingTolerance(bestEv, chosenEv, epsilon, relativeTol) {
    const eps = isFinite(epsilon) ? Math.max(0, epsilon) : 0
    const rel = isFinite(relativeTol) ? Math.max(0, relativeTol) : 0
    const scale = Math.max(Math.abs(bestEv), Math.abs(chosenEv), 1e-9)
    return Math.max(eps, rel * scale)
}

function isMistake(info, epsilon, relativeTol) {
    if (!info || info.ok !== true || !isFinite(info.evLoss))
        return false
    return info.evLoss > gradingTolerance(info.bestEv, info.chosenEv, epsilon, relativeTol)
}

// ---- the action line --------------------------------------------------------------------------
// The line is kept as steps, each with the tree level it was taken at, so that a re-picked turn or
// river cuts the steps taken after it together with the tree.

var STEP_SEPARATOR = " \u2192 "

function stepText(actor, actionName) {
    const a = _text(actor)
    const name = _text(actionName)
    return a !== "" ? a + ": " + name : name
}

function joinSteps(steps) {
    return (steps || []).map(function (s) { return s.text }).join(STEP_SEPARATOR)
}

// The steps taken at levels before `level`.
function cutSteps(steps, level) {
    return (steps || []).filter(function (s) { return s.level < level })
}

// ---- the hand record ------------------------------------------------------------------------------
// Every key with its final type, so that the log model's roles are right from the first row.

function handRecordDefaults() {
    return { time: "", board: "", role: "", oop: "", ip: "", line: "", endedReason: "", mistakeActor: "",
             mistakeAction: "", correctAction: "", chosenActionIndex: -1, correctActionIndex: -1, evLoss: NaN,
             bestEv: NaN, chosenEv: NaN, pot: 0, investedOop: 0, investedIp: 0, handActualEv: NaN,
             handOptimalEv: NaN, isMistake: false }
}

var RECORD_TYPES = { time: "string", board: "string", role: "string", oop: "string", ip: "string", line: "string",
                     endedReason: "string", mistakeActor: "string", mistakeAction: "string",
                     correctAction: "string", chosenActionIndex: "int", correctActionIndex: "int",
                     evLoss: "number", bestEv: "number", chosenEv: "number", pot: "number",
                     investedOop: "number", investedIp: "number", handActualEv: "number",
                     handOptimalEv: "number", isMistake: "bool" }

function _numberOr(v, fallback) {
    const n = Number(v)
    return v === undefined || v === null || v === "" || !isFinite(n) ? fallback : n
}

// The defaults, then `base`, then `extra`, each value coerced to its key's type; `isMistake`
// follows `evLoss`.
function buildHandRecord(base, extra) {
    const rec = handRecordDefaults()
    const sources = [base || {}, extra || {}]
    for (let s = 0; s < sources.length; ++s) {
        const src = sources[s]
        for (const key in src) {
            if (!RECORD_TYPES.hasOwnProperty(key))
                continue
            const type = RECORD_TYPES[key]
            const v = src[key]
            if (type === "string")
                rec[key] = _text(v)
            else if (type === "int")
                rec[key] = Math.round(_numberOr(v, -1))
            else if (type === "bool")
                rec[key] = !!v
            else if (key === "pot" || key === "investedOop" || key === "investedIp")
                rec[key] = _numberOr(v, 0)
            else
                rec[key] = v === undefined || v === null || v === "" ? NaN : Number(v)
        }
    }
    rec.isMistake = isFinite(rec.evLoss) && rec.evLoss > 0
    return rec
}

// ---- small formats ------------------------------------------------------------------------------

function fixedOrDash(v, decimals) {
    const n = Number(v)
    return v === null || v === undefined || v === "" || !isFinite(n) ? "\u2014" : n.toFixed(decimals)
}

function stackValue(effectiveStack, invested) {
    const eff = Number(effectiveStack)
    const inv = Number(invested)
    if (effectiveStack === undefined || invested === undefined || !isFinite(eff) || !isFinite(inv))
        return NaN
    return Math.max(0, eff - inv)
}

// The felt of the table picture: its centre and half-axes as fractions of the painted picture.
var FELT = { cx: 0.5, cy: 0.543, rx: 0.383, ry: 0.286 }
var TABLE_GAP = 6
var SEAT_READABLE = 0.75   // the smallest seat scale whose stack text still reads well

// The table's column in the overlay's coordinates. `table` is the painted picture's rectangle;
// the board (its unscaled size) is scaled so its corners stay inside the felt's ellipse (0.78 of
// the half-width and 0.58 of the half-height: 0.78² + 0.58² < 1); the pot sits above it and the
// hint below, and each seat (unscaled height `seatHeight`) takes the room left between them and
// the overlay's edge, shrunk when that room is short.
function tableFit(table, overlayHeight, boardWidth, boardHeight, potHeight, hintHeight, seatHeight) {
    const w = Math.max(1, Number(table.width) || 0)
    const h = Math.max(1, Number(table.height) || 0)
    const bw = Math.max(1, Number(boardWidth) || 0)
    const bh = Math.max(1, Number(boardHeight) || 0)
    const boardCenter = Number(table.y) + FELT.cy * h
    const sh = Math.max(1, Number(seatHeight) || 0)
    // On a short table the board gives up height before the seats shrink below SEAT_READABLE.
    const roomForBoard = Math.min(boardCenter - 2 * TABLE_GAP - potHeight - SEAT_READABLE * sh,
                                  overlayHeight - boardCenter - 2 * TABLE_GAP - hintHeight - SEAT_READABLE * sh)
    const boardScale = Math.max(0.55, Math.min(1, 2 * 0.78 * FELT.rx * w / bw, 2 * 0.58 * FELT.ry * h / bh,
                                               2 * roomForBoard / bh))
    const half = 0.5 * boardScale * bh
    const potTop = boardCenter - half - TABLE_GAP - potHeight
    const hintTop = boardCenter + half + TABLE_GAP
    const above = potTop - TABLE_GAP
    const below = Math.max(0, overlayHeight - (hintTop + hintHeight + TABLE_GAP))
    const seatScale = Math.max(0.5, Math.min(1, Math.min(above, below) / sh))
    return {
        boardScale: boardScale,
        boardCenter: boardCenter,
        potTop: potTop,
        hintTop: hintTop,
        seatScale: seatScale,
        oopSeatCenter: above - 0.5 * seatScale * sh,
        ipSeatCenter: hintTop + hintHeight + TABLE_GAP + 0.5 * seatScale * sh
    }
}

// Where "Another hand", "Drill spot" and "Stop drill" stand, as drawn ({x, y, scale}: the top left
// corner after the scale): at the felt's lower left, 10 px in; when that height is also IP's seat's,
// moved left to keep `gap` px clear of the seat, but never off the table area. A label too long for
// the room left of the seat (a long translation) shrinks the button as far as the answers may
// shrink, its lower left corner kept; only a button that would have to shrink further stands above
// the seat, full size.
function cornerButtonPosition(table, buttonWidth, buttonHeight, seat, gap) {
    const x = Number(table.x) + 10
    const bottom = Number(table.y) + Number(table.height) - 10
    const y = bottom - buttonHeight
    if (!(y < seat.y + seat.height && seat.y < bottom))
        return { x: x, y: y, scale: 1 }
    const room = seat.x - gap
    if (room >= buttonWidth)
        return { x: Math.min(x, room - buttonWidth), y: y, scale: 1 }
    const smallest = PROMPT_SCALES[PROMPT_SCALES.length - 1]
    if (room >= smallest * buttonWidth) {
        const scale = room / buttonWidth
        return { x: 0, y: bottom - scale * buttonHeight, scale: scale }
    }
    return { x: x, y: seat.y - gap - buttonHeight, scale: 1 }
}

function promptWidth(overlayWidth) {
    return Math.min(380, 0.45 * overlayWidth)
}

// The rows a Flow of items this wide makes within `width`, `spacing` apart: how many, and the
// widest row. An item starts a new row when it would end past the width (as Qt's Flow does).
function flowRows(widths, width, spacing) {
    let rows = 0
    let end = 0
    let widest = 0
    for (let i = 0; i < widths.length; ++i) {
        const w = Math.max(0, Number(widths[i]) || 0)
        if (rows === 0 || end + spacing + w > width) {
            rows += 1
            end = w
        } else {
            end += spacing + w
        }
        widest = Math.max(widest, end)
    }
    return { rows: rows, widest: widest }
}

var PROMPT_SEAT_GAP = 14   // from the acting seat
var PROMPT_CLEARANCE = 8   // from everything else on the table and from the table area's edge
// How far the prompt may shrink where the table leaves it too little room at full size.
var PROMPT_SCALES = [1, 0.9, 0.8, 0.7]
// The answers' two forms: the kit's button, and a compact one with less padding and height. At
// each scale the compact form comes second, so that the buttons give up their frames' room before
// their text gives up size.
var PROMPT_FORMS = [{ padding: 8, height: 40 }, { padding: 6, height: 30 }]

// The widths and height of the answers in each form, from their contents' sizes (`contents`:
// {width, height} each) and the buttons' top and bottom padding.
function promptForms(contents, verticalPadding) {
    return PROMPT_FORMS.map(function (form) {
        let height = form.height
        const widths = contents.map(function (c) {
            height = Math.max(height, (Number(c.height) || 0) + verticalPadding)
            return (Number(c.width) || 0) + 2 * form.padding
        })
        return { widths: widths, height: height }
    })
}

// Where the action prompt stands in the table area (`area`: its width and height): beside the
// acting seat (`seat`, a box), its left edge 14 px right of the seat, centred on it, its buttons
// wrapping within the room to the area's right edge, at most `maxWidth` wide. `forms` gives the
// buttons' widths and height in each form (promptForms), `spacing` their distance. Where the
// prompt would cover anything else on the table (`obstacles`: the dealer button, the other seat,
// the board, pot and hint, the bubbles and buttons), it moves up or down beside the seat or right
// past what is in the way, whichever moves it less (a pixel up or down counting twice one across);
// where no spot is clear, it takes the next form or a step smaller and looks again. Where none is
// clear with its middle level with the seat in any form and size, it takes one beside some of the
// seat's height, and only where none is, the clear spot nearest to the seat's level, so that it
// never reads as the other seat's while it can stand by its own. Only when no spot is clear at
// all does it stand beside the seat, smallest, inside the area. Gives
// {x, y, width, height, scale, form}: width and height before the scale, which applies from the
// top left corner; `form` is the index of the form taken.
function promptPlacement(area, seat, obstacles, forms, spacing, maxWidth) {
    const gap = PROMPT_CLEARANCE
    const areaW = Math.max(0, Number(area.width) || 0)
    const areaH = Math.max(0, Number(area.height) || 0)
    const widestOf = function (form) {
        return form.widths.reduce(function (m, w) { return Math.max(m, Number(w) || 0) }, 0)
    }
    if (!seat || forms.length === 0)
        return { x: 0, y: 0, width: Math.max(forms.length > 0 ? widestOf(forms[0]) : 0, maxWidth), height: 0, scale: 1,
                 form: 0 }
    const boxes = (obstacles || []).filter(function (b) { return b && b.width > 0 && b.height > 0 })
    const seatMiddle = seat.y + seat.height / 2
    // The prompt in form `f` with its left edge at x, shrunk by `scale`: its size before and after
    // the scale.
    const sized = function (x, f, scale) {
        const form = forms[f]
        const width = Math.max(widestOf(form), Math.min(maxWidth, areaW - gap - x) / scale)
        const rows = flowRows(form.widths, width, spacing)
        const height = rows.rows > 0 ? rows.rows * form.height + (rows.rows - 1) * spacing : 0
        return { x: x, width: width, height: height, scale: scale, form: f, shownWidth: scale * rows.widest,
                 shownHeight: scale * height }
    }
    // The top edge nearest to the seat's middle at which the shown prompt covers no box; at
    // `level` "middle" only where its own middle is level with the seat, at "beside" only where it
    // stands beside some of the seat's height, at "any" anywhere.
    const clearTop = function (p, level) {
        const taken = boxes.filter(function (b) { return b.x < p.x + p.shownWidth + gap && p.x < b.x + b.width + gap })
                           .map(function (b) { return [b.y - gap, b.y + b.height + gap] })
                           .sort(function (a, b) { return a[0] - b[0] })
        const half = p.shownHeight / 2
        const wanted = seatMiddle - half
        let best = null
        let top = gap
        const reach = level === "middle" ? half : level === "beside" ? p.shownHeight : Infinity
        const consider = function (from, to) {
            const lo = Math.max(from, seat.y - reach)
            const hi = Math.min(to - p.shownHeight, seat.y + seat.height + reach - p.shownHeight)
            if (hi < lo)
                return
            const y = Math.max(lo, Math.min(hi, wanted))
            if (best === null || Math.abs(y - wanted) < Math.abs(best - wanted))
                best = y
        }
        taken.forEach(function (t) {
            consider(top, t[0])
            top = Math.max(top, t[1])
        })
        consider(top, areaH - gap)
        return best
    }
    // Each left edge worth trying: beside the seat, then just past each box to its right.
    const besideSeat = seat.x + seat.width + PROMPT_SEAT_GAP
    const lefts = [besideSeat]
    boxes.forEach(function (b) {
        if (b.x + b.width + gap > besideSeat)
            lefts.push(b.x + b.width + gap)
    })
    lefts.sort(function (a, b) { return a - b })
    const placed = function (p) {
        return { x: p.x, y: p.y, width: p.width, height: p.height, scale: p.scale, form: p.form }
    }
    // Level with the seat in every form and size first; only where none is, off its level.
    for (const level of ["middle", "beside", "any"]) {
        for (let k = 0; k < PROMPT_SCALES.length; ++k) {
            for (let f = 0; f < forms.length; ++f) {
                let best = null
                for (let i = 0; i < lefts.length; ++i) {
                    const p = sized(lefts[i], f, PROMPT_SCALES[k])
                    if (p.x + p.shownWidth > areaW - gap + 0.5)
                        break
                    const y = clearTop(p, level)
                    if (y === null)
                        continue
                    const cost = (p.x - besideSeat) + 2 * Math.abs(y - (seatMiddle - p.shownHeight / 2))
                    if (best === null || cost < best.cost)
                        best = Object.assign(p, { y: y, cost: cost })
                }
                if (best !== null)
                    return placed(best)
            }
        }
    }
    const f = forms.length - 1
    const scale = PROMPT_SCALES[PROMPT_SCALES.length - 1]
    const p = sized(Math.max(0, Math.min(besideSeat, areaW - gap - scale * widestOf(forms[f]))), f, scale)
    p.y = Math.max(0, Math.min(areaH - p.shownHeight, seatMiddle - p.shownHeight / 2))
    return placed(p)
}

// The delay of a step: rounded, at least 0, 0 for what is not a finite number.
function stepDelay(ms) {
    const n = Number(ms)
    return isFinite(n) ? Math.max(0, Math.round(n)) : 0
}

// The popup's place: under the anchor, or above it when it would leave the page; kept 12 px in.
function settingsPopupPosition(anchorX, anchorY, w, h, pageWidth, pageHeight) {
    if (!(w > 0) || !(h > 0))
        return null
    const margin = 12
    let x = anchorX
    let y = anchorY
    if (y + h + margin > pageHeight)
        y = y - h - 12
    x = Math.max(12, Math.min(x, pageWidth - w - 12))
    y = Math.max(12, Math.min(y, pageHeight - h - 12))
    return { x: Math.round(x), y: Math.round(y) }
}

function settingsPopupWidth(pageWidth) {
    return Math.min(520, Math.max(280, pageWidth - 60))
}
