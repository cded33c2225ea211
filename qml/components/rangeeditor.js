.pragma library
.import "handmatrix.js" as Matrix

// The range editor's own small range-text grammar: a percentage of every cell, or a list of hands,
// pairs-plus and hands with a weight after ":". Nothing is rejected: a part it does not know
// becomes a label that matches no cell, or a weight that is not a number.

function _ranks(ranks) {
    return ranks && typeof ranks.length === "number" && ranks.length > 0 ? ranks : Matrix.HOLDEM_RANKS
}

// The longest leading decimal number after blanks (sign, fraction, exponent), else NaN.
function _leadingNumber(text) {
    const match = /^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)/.exec(text)
    return match ? Number(match[1]) : NaN
}

function expandHand(hand, ranks) {
    const list = _ranks(ranks)
    const text = String(hand)
    if (text.length === 3 && text.charAt(2) === "+" && text.charAt(0) === text.charAt(1)) {
        const lowest = list.indexOf(text.charAt(0).toUpperCase())
        if (lowest < 0)
            return [text]
        const pairs = []
        for (let i = 0; i <= lowest; ++i)
            pairs.push(list[i] + list[i])
        return pairs
    }
    if (text.length === 2) {
        const a = text.charAt(0).toUpperCase()
        const b = text.charAt(1).toUpperCase()
        return a === b ? [a + b] : [a + b + "s", a + b + "o"]
    }
    if (text.length === 3)
        return [text.slice(0, 2).toUpperCase() + text.charAt(2).toLowerCase()]
    return [text]
}

function parseRangeText(text, ranks) {
    const weights = {}
    if (text === undefined || text === null || String(text).trim() === "")
        return weights
    const raw = String(text)
    const percent = /^(\d+(?:\.\d+)?)\s*%$/.exec(raw)
    if (percent) {
        const weight = Number(percent[1]) / 100
        const list = _ranks(ranks)
        for (let r = 0; r < list.length; ++r)
            for (let c = 0; c < list.length; ++c)
                weights[Matrix.handAt(list, r, c)] = weight
        return weights
    }
    const tokens = raw.split(/[,\s]+/).filter(token => token.length > 0)
    for (const token of tokens) {
        if (token.length < 2)
            continue
        const colon = token.indexOf(":")
        const handPart = colon < 0 ? token : token.slice(0, colon)
        let weight = 1.0
        if (colon >= 0) {
            const rest = token.slice(colon + 1)
            const next = rest.indexOf(":")
            weight = _leadingNumber(next < 0 ? rest : rest.slice(0, next))
        }
        for (const label of expandHand(handPart, ranks))
            weights[label] = weight
    }
    return weights
}

// Labels in range, in the map's key order (JavaScript puts the all-digit pairs "22".."99" first,
// ascending); weights are not written.
function weightsToText(w) {
    if (!w || typeof w !== "object")
        return ""
    return Object.keys(w).filter(label => w[label] > 0).join(", ")
}

function handCount(w) {
    if (!w || typeof w !== "object")
        return 0
    return Object.keys(w).filter(label => w[label] > 0).length
}

function toggled(w, hand, currentWeight) {
    const copy = Object.assign({}, w)
    if (currentWeight > 0)
        delete copy[hand]
    else
        copy[hand] = 1.0
    return copy
}
