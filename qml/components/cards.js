.pragma library

// Card texts as the widgets read them: a rank from RANKS, a suit from SUITS, either case accepted.
var RANKS = "AKQJT98765432"
var SUITS = "shdc"

var SUIT_SYMBOLS = { "s": "\u2660", "h": "\u2665", "d": "\u2666", "c": "\u2663" }

function suitSymbol(suit) {
    const key = String(suit === undefined || suit === null ? "" : suit).toLowerCase()
    return SUIT_SYMBOLS.hasOwnProperty(key) ? SUIT_SYMBOLS[key] : ""
}

function _isOneOf(ch, alphabet) {
    return ch.length === 1 && alphabet.indexOf(ch) >= 0
}

// Board text to slots {rank, suit}, at least five. A pair that is no card ("__", "1h") is an
// empty slot, so later cards keep their places; a trailing odd character is ignored.
function parseBoard(text) {
    const compact = String(text === undefined || text === null ? "" : text).replace(/\s+/g, "")
    const slots = []
    for (let i = 0; i + 1 < compact.length; i += 2) {
        const rank = compact.charAt(i).toUpperCase()
        const suit = compact.charAt(i + 1).toLowerCase()
        if (_isOneOf(rank, RANKS) && _isOneOf(suit, SUITS))
            slots.push({ rank: rank, suit: suit })
        else
            slots.push({ rank: "", suit: "" })
    }
    while (slots.length < 5)
        slots.push({ rank: "", suit: "" })
    return slots
}

// Not translated: the board's street names are drawn in capitals as labels.
function streetLabel(slots) {
    let count = 0
    for (let i = 0; i < slots.length; ++i) {
        if (slots[i].rank !== "")
            ++count
    }
    if (count >= 5)
        return "River"
    if (count === 4)
        return "Turn"
    if (count === 3)
        return "Flop"
    return "Preflop"
}

// null or undefined lets every slot react; anything without a length (a number) lets none.
function isClickable(editable, clickableIndices, index) {
    if (!editable)
        return false
    if (clickableIndices === null || clickableIndices === undefined)
        return true
    const length = clickableIndices.length
    if (typeof length !== "number")
        return false
    for (let k = 0; k < length; ++k) {
        if (Number(clickableIndices[k]) === index)
            return true
    }
    return false
}

// The suit may come in upper case ("AH"), the rank must be as listed ("ah" is no match).
function isCardUsed(usedCards, rank, suit) {
    if (!usedCards || typeof usedCards.length !== "number")
        return false
    const exact = String(rank) + String(suit)
    const upperSuit = String(rank) + String(suit).toUpperCase()
    for (let k = 0; k < usedCards.length; ++k) {
        const card = String(usedCards[k])
        if (card === exact || card === upperSuit)
            return true
    }
    return false
}
