.pragma library

// The chance-card picker's card logic. At a chance node the engine lists one card per group of
// interchangeable suits (two suits absent from the board play alike), so the card a user clicks
// may stand for a listed card of another suit. The page keeps showing the clicked card (the
// display card) while the tree goes on with the listed one; a suit display map, built from those
// choices, translates every later listed card into the suits the user sees, and every hand the
// views of single hands list below them.

var RANKS = "AKQJT98765432"
var SUITS = "shdc"
var RANK_ORDER = ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]
var SUIT_ORDER = ["s", "h", "d", "c"]

var _SYMBOLS = { "s": "\u2660", "h": "\u2665", "d": "\u2666", "c": "\u2663" }

function _text(value) {
    return value === undefined || value === null ? "" : String(value)
}

function suitSymbol(suit) {
    const key = _text(suit).toLowerCase()
    return _SYMBOLS.hasOwnProperty(key) ? _SYMBOLS[key] : ""
}

// First character upper-cased, second lower-cased; a text of another length stays as it is.
function normalizeCard(cardText) {
    const t = _text(cardText)
    return t.length === 2 ? t.charAt(0).toUpperCase() + t.charAt(1).toLowerCase() : t
}

function identityMap() {
    return { s: "s", h: "h", d: "d", c: "c" }
}

// A copy of the map with the images of suits a and b exchanged; the map itself when nothing swaps.
function swapSuitMap(map, a, b) {
    if (!map)
        return map
    const x = _text(a).toLowerCase()
    const y = _text(b).toLowerCase()
    if (x === y || !map[x] || !map[y])
        return map
    const out = Object.assign({}, map)
    out[x] = map[y]
    out[y] = map[x]
    return out
}

// The map implied by the chance choices made along the path, in path order: each choice is
// {internal: the listed card the tree took, display: the card shown}. A choice whose display card
// has another rank, or the same suit, implies no swap. A choice exchanges two suits as they are
// shown (the clicked one and the one the listed card was shown in, both absent from the board
// shown): the engine suit shown as the clicked one now shows as the listed card's, so the map
// still sends the engine's board to the board on show, whatever it sent there before.
function mapFromChoices(choices) {
    let map = identityMap()
    const list = choices || []
    for (let i = 0; i < list.length; ++i) {
        const internal = _text(list[i].internal)
        const display = _text(list[i].display)
        if (internal.length !== 2 || display.length !== 2)
            continue
        if (internal.charAt(0).toUpperCase() !== display.charAt(0).toUpperCase())
            continue
        const a = internal.charAt(1).toLowerCase()
        const b = display.charAt(1).toLowerCase()
        if (SUITS.indexOf(a) < 0 || SUITS.indexOf(b) < 0 || a === b)
            continue
        map = swapSuitMap(map, a, _suitShownAs(map, b))
    }
    return map
}

// The engine suit a map shows as `shown`.
function _suitShownAs(map, shown) {
    for (let i = 0; i < SUITS.length; ++i) {
        if (map[SUITS.charAt(i)] === shown)
            return SUITS.charAt(i)
    }
    return shown
}

function _moves(suitMap) {
    return !!suitMap && SUITS.split("").some(function (s) { return !!suitMap[s] && suitMap[s] !== s })
}

// A hand's text of two cards ("6h7h") as shown.
function handShown(handText, suitMap) {
    const t = _text(handText)
    if (t.length !== 4)
        return t
    return applySuitDisplayMap(t.substr(0, 2), suitMap) + applySuitDisplayMap(t.substr(2, 2), suitMap)
}

// The hand details' combos with their cards as shown: the list itself under a map that changes
// no suit, else copies with `c1` and `c2` mapped.
function combosShown(combos, suitMap) {
    const list = combos || []
    if (!_moves(suitMap))
        return list
    return list.map(function (combo) {
        return Object.assign({}, combo, { c1: applySuitDisplayMap(combo.c1, suitMap),
                                          c2: applySuitDisplayMap(combo.c2, suitMap) })
    })
}

// A distributions payload with each seat's hands as shown.
function distributionsShown(payload, suitMap) {
    const d = payload || {}
    if (!_moves(suitMap))
        return d
    const hands = function (list) {
        if (!list || typeof list.length !== "number")
            return list
        return Array.prototype.map.call(list, function (h) { return handShown(h, suitMap) })
    }
    return Object.assign({}, d, { oopHands: hands(d.oopHands), ipHands: hands(d.ipHands) })
}

function applySuitDisplayMap(cardText, suitMap) {
    const t = _text(cardText)
    if (t.length !== 2)
        return t
    const rank = t.charAt(0).toUpperCase()
    const suit = t.charAt(1).toLowerCase()
    if (RANKS.indexOf(rank) < 0 || SUITS.indexOf(suit) < 0)
        return t
    const image = suitMap && suitMap[suit] ? suitMap[suit] : suit
    return rank + image
}

// The normalised cards of a board text, white space ignored, a trailing odd character dropped.
function usedCards(boardText) {
    const compact = _text(boardText).replace(/\s+/g, "")
    const cards = []
    for (let i = 0; i + 1 < compact.length; i += 2)
        cards.push(normalizeCard(compact.substr(i, 2)))
    return cards
}

// What the picker offers: display card → action index, and the offered indices in action order.
// A listed card whose display card is already on the board (or among `blocked`) is not offered.
function offer(actions, boardText, suitMap, blocked) {
    const used = usedCards(boardText).concat((blocked || []).map(normalizeCard))
    const indexByCard = {}
    const indices = []
    const list = actions || []
    for (let i = 0; i < list.length; ++i) {
        const name = _text(list[i] ? list[i].name : "")
        if (name.length !== 2)
            continue
        const display = applySuitDisplayMap(normalizeCard(name), suitMap)
        if (used.indexOf(display) >= 0)
            continue
        indexByCard[display] = i
        indices.push(i)
    }
    return { indexByCard: indexByCard, indices: indices }
}

// The action a grid cell stands for, or -1. Suits absent from the board are interchangeable, so
// a cell of an absent suit stands for a card of that rank offered in another absent suit; a cell
// among `blocked` (cards out of the deck the board does not show) stands for none.
function indexForCell(cardText, indexByCard, boardText, blocked) {
    const t = _text(cardText)
    if ((blocked || []).map(normalizeCard).indexOf(normalizeCard(t)) >= 0)
        return -1
    if (indexByCard && indexByCard.hasOwnProperty(t))
        return indexByCard[t]
    if (!indexByCard || t.length !== 2)
        return -1
    const rank = t.charAt(0).toUpperCase()
    const suit = t.charAt(1).toLowerCase()
    const compact = _text(boardText).replace(/\s+/g, "")
    const present = []
    for (let i = 1; i < compact.length; i += 2)
        present.push(compact.charAt(i).toLowerCase())
    const absent = SUIT_ORDER.filter(function (s) { return present.indexOf(s) < 0 })
    if (absent.length < 2 || absent.indexOf(suit) < 0)
        return -1
    for (let k = 0; k < absent.length; ++k) {
        if (absent[k] === suit)
            continue
        const other = rank + absent[k]
        if (indexByCard.hasOwnProperty(other))
            return indexByCard[other]
    }
    return -1
}

// The automatic choices' candidates: every listed card not on the board, {index, card} with the
// card as displayed.
function candidates(actions, boardText, suitMap, extraUsed) {
    const used = usedCards(boardText).concat((extraUsed || []).map(normalizeCard))
    const out = []
    const list = actions || []
    for (let i = 0; i < list.length; ++i) {
        const name = _text(list[i] ? list[i].name : "")
        if (name.length !== 2)
            continue
        const display = applySuitDisplayMap(normalizeCard(name), suitMap)
        if (display.length !== 2 || used.indexOf(display) >= 0)
            continue
        out.push({ index: i, card: display })
    }
    return out
}

// topN as the practice settings pass it: missing, zero or not a number means 5; at least 1.
function topCount(topN) {
    const n = Number(topN)
    return Math.max(1, !isFinite(n) || n === 0 || topN === undefined || topN === null ? 5 : Math.floor(n))
}

// Candidates with a finite `ev`, best first; equal EVs keep their action order.
function rankedByEv(list) {
    const kept = (list || []).filter(function (c) { return typeof c.ev === "number" && isFinite(c.ev) })
    return kept.map(function (c, k) { return { c: c, k: k } })
               .sort(function (a, b) { return b.c.ev - a.c.ev || a.k - b.k })
               .map(function (x) { return x.c })
}
