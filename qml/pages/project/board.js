.pragma library
.import "../../components/solvemap.js" as SolveMap

// Board text: rank+suit pairs in dealing order, whitespace ignored, "__" for an empty slot that a
// later filled slot follows. `alphabet` is the variant's rank letters ("AKQJT98765432" when empty).
// The gate's own reading (solvemap.js) decides what a card and a complete board are.

function _compact(s) {
    return (s === undefined || s === null ? "" : String(s)).replace(/\s+/g, "")
}

function _alphabet(alphabet) {
    return alphabet ? String(alphabet) : SolveMap.holdemRanks.join("")
}

// Real cards of the board in order, rank upper case and suit lower case.
function usedCards(s, alphabet) {
    var cards = SolveMap.normalizeBoardText(s, _alphabet(alphabet))
    var out = []
    for (var i = 0; i + 1 < cards.length; i += 2)
        out.push(cards.substring(i, i + 2))
    return out
}

// A complete flop, turn or river: 6, 8 or 10 characters, every pair a card of the variant.
function validBoard(s, alphabet) {
    return SolveMap.isStrictBoardReady(s, _alphabet(alphabet))
}

function inferStreet(s, alphabet) {
    var count = usedCards(s, alphabet).length
    return count >= 5 ? "river" : (count === 4 ? "turn" : "flop")
}

// Slots as written, "" for a gap; at least five.
function cardsArray(s) {
    var text = _compact(s)
    var out = []
    for (var i = 0; i + 1 < text.length; i += 2) {
        var pair = text.substring(i, i + 2)
        out.push(pair === "__" ? "" : pair)
    }
    while (out.length < 5)
        out.push("")
    return out
}

function fromCards(cards) {
    var last = -1
    for (var i = Math.min(4, cards.length - 1); i >= 0; --i) {
        if (cards[i]) {
            last = i
            break
        }
    }
    var out = ""
    for (var j = 0; j <= last; ++j)
        out += cards[j] ? cards[j] : "__"
    return out
}

function setCardAt(s, index, card) {
    var cards = cardsArray(s)
    if (index < 0 || index > 4)
        return fromCards(cards)
    cards[index] = card
    return fromCards(cards)
}

function clearFrom(s, index) {
    var cards = cardsArray(s)
    for (var i = Math.max(0, index); i < cards.length; ++i)
        cards[i] = ""
    return fromCards(cards)
}

// Keeps a popup of the given size inside the window, 12 px from every edge, below `corner` by `gap`.
function placeBelow(cornerX, cornerY, gap, popupWidth, popupHeight, windowWidth, windowHeight) {
    return {
        x: Math.max(12, Math.min(cornerX, windowWidth - popupWidth - 12)),
        y: Math.max(12, Math.min(cornerY + gap, windowHeight - popupHeight - 12))
    }
}
