.pragma library

// Range text as the set-up page reads and writes it. Reading follows the solver's own range
// grammar to the letter, so a cell the matrix lights is a hand the solver deals, and a text the
// solver refuses is reported with the entry at fault instead of being drawn half-right:
// - whitespace anywhere is dropped and entries are separated by commas only ("AA KK" is one entry);
// - an entry is an expression, optionally ":" and a weight in [0, 1];
// - expressions: "QQ", "AK", "AKs", "AKo", exact cards "AsKh", spans with equal gaps ("KQs-54s",
//   "99-22"), kicker spans ("A5s-A2s"), rectangles ("A5s-K2s"), and plus forms that climb the kicker
//   when the gap is two or more ("A8s+") and both ranks otherwise ("JTs+", "77+");
// - a whole text of digits and points closed by "%" (blanks around it allowed) is every pocket at
//   that percentage.
// Ranks always run over the full 2..A alphabet, as the solver's do; the variant's rank list only
// decides which hands are cells of the grid.

var RANK_CHARS = "23456789TJQKA"           // index = solver rank, 2 = 0 … A = 12
var HOLDEM_RANKS = ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]
var KIND_ANY = 0
var KIND_SUITED = 1
var KIND_OFFSUIT = 2
var KIND_EXACT = 3
var FLT_MAX = 3.4028234663852886e38
var FLT_MIN = 1.1754943508222875e-38

function _isSpace(c) {
    return c === " " || c === "\t" || c === "\n" || c === "\v" || c === "\f" || c === "\r"
}

function _compact(text) {
    var out = ""
    for (var i = 0; i < text.length; ++i) {
        if (!_isSpace(text[i]))
            out += text[i]
    }
    return out
}

function _trimSpaces(text) {
    var a = 0
    var b = text.length
    while (a < b && _isSpace(text[a]))
        ++a
    while (b > a && _isSpace(text[b - 1]))
        --b
    return text.substring(a, b)
}

function _ranksOrHoldem(ranks) {
    return (ranks && ranks.length > 0) ? ranks : HOLDEM_RANKS
}

function _rankIndex(c) {
    var i = RANK_CHARS.indexOf(String(c).toUpperCase())
    return c === undefined || c.length !== 1 ? -1 : i
}

function _suitIndex(c) {
    return "cdhs".indexOf(String(c).toLowerCase())
}

function _isLetter(c) {
    return /^[A-Za-z]$/.test(c)
}

// Thrown inside the parser only; callers get { code, entry }.
function ParseFailure(code) {
    this.code = code
}

function _fail(code) {
    throw new ParseFailure(code)
}

function _parsePattern(token) {
    if (token.length === 4) {
        if (!_isLetter(token[1]) || !_isLetter(token[3]))
            _fail("pattern")
        var r1 = _rankIndex(token[0])
        var s1 = _suitIndex(token[1])
        var r2 = _rankIndex(token[2])
        var s2 = _suitIndex(token[3])
        if (r1 < 0 || r2 < 0 || s1 < 0 || s2 < 0)
            _fail("pattern")
        if (r1 < r2)
            _fail("order")
        if (r1 === r2 && s1 === s2)
            _fail("duplicate")
        return { first: r1, second: r2, kind: KIND_EXACT, suit1: s1, suit2: s2 }
    }
    if (token.length !== 2 && token.length !== 3)
        _fail("pattern")
    var a = _rankIndex(token[0])
    var b = _rankIndex(token[1])
    if (a < 0 || b < 0)
        _fail("pattern")
    var kind = KIND_ANY
    if (token.length === 3) {
        var suffix = token[2].toLowerCase()
        if (suffix === "s")
            kind = KIND_SUITED
        else if (suffix === "o")
            kind = KIND_OFFSUIT
        else
            _fail("pattern")
    }
    if (a < b)
        _fail("order")
    if (a === b && kind !== KIND_ANY)
        _fail("pairSuffix")
    return { first: a, second: b, kind: kind, suit1: 0, suit2: 0 }
}

function _withRanks(p, first, second) {
    return { first: first, second: second, kind: p.kind, suit1: p.suit1, suit2: p.suit2 }
}

function labelOf(first, second, kind) {
    var hi = RANK_CHARS[first]
    var lo = RANK_CHARS[second]
    if (first === second)
        return hi + lo
    return hi + lo + (kind === KIND_SUITED ? "s" : "o")
}

// Combos of one cell in a fixed order: pairs by suit pairs (c<d<h<s), suited by suit, offsuit by
// (suit of the higher card, suit of the lower card). The cross-parser test uses the same order.
function comboCount(label) {
    return label.length === 2 ? 6 : (label[2] === "s" ? 4 : 12)
}

function comboSlot(first, second, suitHi, suitLo) {
    if (first === second) {
        var a = Math.min(suitHi, suitLo)
        var b = Math.max(suitHi, suitLo)
        return [0, 3, 5][a] + (b - a - 1)
    }
    if (suitHi === suitLo)
        return suitHi
    return suitHi * 3 + (suitLo < suitHi ? suitLo : suitLo - 1)
}

// Writes the weight of every combo the pattern covers into `cells` (label → combo weights).
function _apply(cells, p, weight) {
    var r1 = p.first
    var r2 = p.second
    var label
    if (p.kind === KIND_EXACT) {
        if (r1 === r2 && p.suit1 === p.suit2)
            _fail("duplicate")
        label = labelOf(r1, r2, p.suit1 === p.suit2 ? KIND_SUITED : KIND_OFFSUIT)
        _combos(cells, label, undefined)[comboSlot(r1, r2, p.suit1, p.suit2)] = weight
        return
    }
    if (p.kind === KIND_ANY) {
        if (r1 === r2) {
            _fill(cells, labelOf(r1, r2, KIND_ANY), weight)
        } else {
            _fill(cells, labelOf(r1, r2, KIND_SUITED), weight)
            _fill(cells, labelOf(r1, r2, KIND_OFFSUIT), weight)
        }
        return
    }
    if (r1 === r2)
        _fail("pairSuffix")
    _fill(cells, labelOf(r1, r2, p.kind), weight)
}

function _combos(cells, label, initial) {
    var combos = cells[label]
    if (!combos) {
        combos = []
        for (var i = 0; i < comboCount(label); ++i)
            combos.push(initial)
        cells[label] = combos
    }
    return combos
}

function _fill(cells, label, weight) {
    var combos = _combos(cells, label, undefined)
    for (var i = 0; i < combos.length; ++i)
        combos[i] = weight
}

function _applySpan(cells, expression, hyphen, weight) {
    var a = _parsePattern(expression.substring(0, hyphen))
    var b = _parsePattern(expression.substring(hyphen + 1))
    if (a.kind !== b.kind)
        _fail("mismatch")
    var r
    var gapA = a.first - a.second
    if (gapA === b.first - b.second) {
        for (r = Math.min(a.first, b.first); r <= Math.max(a.first, b.first); ++r)
            _apply(cells, _withRanks(a, r, r - gapA), weight)
        return
    }
    if (a.first === b.first) {
        for (r = Math.min(a.second, b.second); r <= Math.max(a.second, b.second); ++r)
            _apply(cells, _withRanks(a, a.first, r), weight)
        return
    }
    if (a.first === a.second || b.first === b.second)
        _fail("span")
    if (a.kind !== KIND_SUITED && a.kind !== KIND_OFFSUIT)
        _fail("span")
    for (var r1 = Math.min(a.first, b.first); r1 <= Math.max(a.first, b.first); ++r1) {
        for (var r2 = Math.min(a.second, b.second); r2 <= Math.max(a.second, b.second); ++r2) {
            if (r1 > r2)
                _apply(cells, _withRanks(a, r1, r2), weight)
        }
    }
}

function _applyPlus(cells, expression, weight) {
    if (expression.length === 1)
        _fail("pattern")
    var p = _parsePattern(expression.substring(0, expression.length - 1))
    var gap = p.first - p.second
    var r
    if (gap >= 2) {
        for (r = p.second; r < p.first; ++r)
            _apply(cells, _withRanks(p, p.first, r), weight)
        return
    }
    for (r = p.first; r < RANK_CHARS.length; ++r)
        _apply(cells, _withRanks(p, r, r - gap), weight)
}

// The solver's weight reading: a whole decimal or hexadecimal float with an optional sign, which
// as a 32-bit float lies in [0, 1].
function _parseWeight(text) {
    if (text.length === 0)
        _fail("weight")
    var value
    var dec = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/
    var hex = /^([+-]?)0[xX]([0-9a-fA-F]+\.?[0-9a-fA-F]*|\.[0-9a-fA-F]+)([pP][+-]?\d+)?$/
    var h = hex.exec(text)
    if (h) {
        var digits = h[2]
        var point = digits.indexOf(".")
        var whole = point < 0 ? digits : digits.substring(0, point)
        var frac = point < 0 ? "" : digits.substring(point + 1)
        value = whole.length > 0 ? parseInt(whole, 16) : 0
        for (var i = 0; i < frac.length; ++i)
            value += parseInt(frac[i], 16) / Math.pow(16, i + 1)
        if (h[3])
            value *= Math.pow(2, Number(h[3].substring(1)))
        if (h[1] === "-")
            value = -value
    } else if (dec.test(text)) {
        value = Number(text)
    } else {
        _fail("weight")
    }
    if (!isFinite(value) || Math.abs(value) > FLT_MAX || (value !== 0 && Math.abs(value) < FLT_MIN))
        _fail("weight")
    var weight = Math.fround(value)
    if (!(weight >= 0 && weight <= 1))
        _fail("weight")
    return weight
}

function _applyEntry(cells, entry) {
    var expression = entry
    var weight = 1
    var colon = entry.indexOf(":")
    if (colon >= 0) {
        expression = entry.substring(0, colon)
        weight = _parseWeight(entry.substring(colon + 1))
        if (expression.length === 0)
            _fail("missing")
    }
    var hyphen = expression.indexOf("-")
    if (hyphen >= 0)
        _applySpan(cells, expression, hyphen, weight)
    else if (expression[expression.length - 1] === "+")
        _applyPlus(cells, expression, weight)
    else
        _apply(cells, _parsePattern(expression), weight)
}

// The solver's percent shortcut: trimmed, digits and points, one closing "%".
function percentValue(text) {
    var t = _trimSpaces(text === undefined || text === null ? "" : String(text))
    if (t.length < 2 || t[t.length - 1] !== "%")
        return NaN
    var body = t.substring(0, t.length - 1)
    if (!/^[0-9.]*$/.test(body))
        return NaN
    var lead = /^(\d+\.?\d*|\.\d+)/.exec(body)   // the longest prefix a C strtod reads
    return lead ? Number(lead[1]) : -1
}

function isPercentForm(text) {
    return !isNaN(percentValue(text))
}

// The cells of the grid over a rank list, row by row.
function allLabels(ranks) {
    var list = _ranksOrHoldem(ranks)
    var out = []
    for (var i = 0; i < list.length; ++i) {
        for (var j = 0; j < list.length; ++j) {
            if (i === j)
                out.push(list[i] + list[i])
            else if (i < j)
                out.push(list[i] + list[j] + "s")
            else
                out.push(list[j] + list[i] + "o")
        }
    }
    return out
}

// Full reading: { cells: label → combo weights, error: "" or a reason code, entry: the entry at
// fault as written }. A refused text keeps the entries before and after the fault, so the matrix
// still shows what the user meant while the field says why the solver will not take it.
function parseRangeCombos(text) {
    var result = { cells: {}, error: "", entry: "" }
    var raw = text === undefined || text === null ? "" : String(text)
    var pct = percentValue(raw)
    if (!isNaN(pct)) {
        var weight = Math.fround(pct / 100)
        if (pct < 0 || !(weight >= 0 && weight <= 1)) {
            result.error = "percent"
            result.entry = _trimSpaces(raw)
            return result
        }
        var labels = allLabels(null)
        for (var k = 0; k < labels.length; ++k)
            _fill(result.cells, labels[k], weight)
        return result
    }
    var rawEntries = raw.split(",")
    for (var i = 0; i < rawEntries.length; ++i) {
        var entry = _compact(rawEntries[i])
        if (entry.length === 0)
            continue
        var scratch = {}
        try {
            _applyEntry(scratch, entry)
        } catch (e) {
            if (!(e instanceof ParseFailure))
                throw e
            if (result.error === "") {
                var written = _trimSpaces(rawEntries[i])
                result.error = written !== entry && e.code === "pattern" ? "separator" : e.code
                result.entry = written
            }
            continue
        }
        _merge(result.cells, scratch)
    }
    return result
}

// Entries are applied to a scratch map first, so a refused entry leaves no half-written cells;
// the scratch holds only the combos the entry wrote (exact cards write one).
function _merge(into, from) {
    for (var label in from) {
        var target = _combos(into, label, 0)
        var source = from[label]
        for (var i = 0; i < source.length; ++i) {
            if (source[i] !== undefined)
                target[i] = source[i]
        }
    }
}

// Weights per cell: a cell's weight is the mean over its combos, which for every form but exact
// cards is simply the entry's weight.
function parseRangeWeights(text) {
    var parsed = parseRangeCombos(text)
    var out = {}
    for (var label in parsed.cells) {
        var combos = parsed.cells[label]
        var sum = 0
        for (var i = 0; i < combos.length; ++i)
            sum += combos[i]
        out[label] = sum / combos.length
    }
    return out
}

// "" when the solver takes the text, else the reason code.
function rangeTextError(text) {
    return parseRangeCombos(text).error
}

// The hand test that the solve gate and the controller share: the solver takes the text and at
// least one pocket of the variant's deck has a weight above 0.
function rangeHasHand(text, ranks) {
    var parsed = parseRangeCombos(text)
    if (parsed.error !== "")
        return false
    var list = _ranksOrHoldem(ranks)
    for (var label in parsed.cells) {
        if (list.indexOf(label[0]) < 0 || list.indexOf(label[1]) < 0)
            continue
        var combos = parsed.cells[label]
        for (var i = 0; i < combos.length; ++i) {
            if (combos[i] > 0)
                return true
        }
    }
    return false
}

// Labels of one expression in the solver's reading, or null when the solver refuses it.
function _labelsOf(expression) {
    var cells = {}
    try {
        _applyEntry(cells, _compact(expression))
    } catch (e) {
        if (!(e instanceof ParseFailure))
            throw e
        return null
    }
    return Object.keys(cells)
}

// The labels an expression (no weight) covers; a form the solver refuses gives the expression
// itself, which names no cell.
function expandHand(hand) {
    var text = hand === undefined || hand === null ? "" : String(hand)
    var labels = _labelsOf(text)
    return labels === null ? [text] : labels
}

// Weight as the page writes it: three decimals at most, trailing zeros dropped.
function formatWeight(w) {
    var text = Number(w).toFixed(3)
    if (text.indexOf(".") >= 0)
        text = text.replace(/0+$/, "").replace(/\.$/, "")
    return text === "-0" ? "0" : text
}

function _paintWeight(addWeight) {
    var w = Number(addWeight)
    if (addWeight === null || addWeight === undefined || addWeight === "" || !isFinite(w))
        return 1
    return Math.max(0, Math.min(1, w))
}

function _token(label, weight) {
    return weight >= 0.999 ? label : label + ":" + formatWeight(weight)
}

function _entries(text) {
    var out = []
    var parts = String(text === undefined || text === null ? "" : text).split(",")
    for (var i = 0; i < parts.length; ++i) {
        var entry = _compact(parts[i])
        if (entry.length > 0)
            out.push(entry)
    }
    return out
}

// Paints one cell on or off. Off removes every entry that covers the cell, whole (a span or plus
// form takes its other hands with it); on appends the cell, which wins as the last entry.
function toggleHand(rangeText, hand, currentWeight, addWeight) {
    var token = _token(hand, _paintWeight(addWeight))
    var turningOff = Number(currentWeight) > 0
    if (isPercentForm(rangeText))
        return turningOff ? "" : token
    var entries = _entries(rangeText)
    if (!turningOff) {
        entries.push(token)
        return entries.join(", ")
    }
    var kept = []
    for (var i = 0; i < entries.length; ++i) {
        var colon = entries[i].indexOf(":")
        var expression = colon >= 0 ? entries[i].substring(0, colon) : entries[i]
        if (expandHand(expression).indexOf(hand) < 0)
            kept.push(entries[i])
    }
    return kept.join(", ")
}

// A weight written with a decimal comma ("AA:0,5", "QQ: 0,25"): digits, a comma and digits
// right after a weight's colon, closing at a separator, that read as a weight in [0, 1]. Read so
// the text can mean nothing else: "0,5" is no hand after a weight, and "AA:1,55" stays the weight
// 1 and the pair 55.
function _pointForDecimalComma(text) {
    return text.replace(/:(\s*)(\d+),(\d+)(?=$|[\s,;])/g, function (whole, space, units, decimals) {
        var value = Number(units + "." + decimals)
        return value >= 0 && value <= 1 ? ":" + space + units + "." + decimals : whole
    })
}

function _addOnce(list, text) {
    if (list.indexOf(text) < 0)
        list.push(text)
}

// Turns a range text file into range text: each "expression:weight" keeps its own weight (also
// when the number stands after the colon as its own word, "AA: 0.5", and when it is written with a
// decimal comma); a bare ":weight" weights the expression just before it when that one had none.
// Commas, semicolons and whitespace separate. Returns {text, skipped, offDeck}: what the solver
// would refuse (and weights that belong to no hand) is left out and listed in `skipped` as written;
// expressions that name no hand of the variant's deck are left out and listed in `offDeck`.
function readImportedRangeText(rawText, ranks) {
    var text = rawText === undefined || rawText === null ? "" : String(rawText)
    text = _pointForDecimalComma(text.replace(/\r/g, "\n"))
    var tokens = text.split(/[,;\s]+/).filter(function (t) { return t.length > 0 })
    var skipped = []
    var out = []
    for (var i = 0; i < tokens.length; ++i) {
        var token = tokens[i]
        var colon = token.indexOf(":")
        if (colon < 0) {
            out.push({ expression: token, weight: 1, explicit: false })
            continue
        }
        var expression = token.substring(0, colon)
        var weightText = token.substring(colon + 1)
        if (weightText === "" && i + 1 < tokens.length && /^[+-]?(\d|\.\d)/.test(tokens[i + 1])) {
            weightText = tokens[++i]
            token += " " + weightText
        }
        var lead = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?/.exec(weightText)
        var weight = _paintWeight(lead ? Number(lead[0]) : 1)
        if (expression !== "") {
            out.push({ expression: expression, weight: weight, explicit: true, written: token })
        } else if (out.length > 0 && !out[out.length - 1].explicit) {
            out[out.length - 1].weight = weight
            out[out.length - 1].explicit = true
        } else {
            _addOnce(skipped, token)
        }
    }
    var list = _ranksOrHoldem(ranks)
    var written = []
    var offDeck = []
    for (var j = 0; j < out.length; ++j) {
        var labels = _labelsOf(out[j].expression)
        var onGrid = (labels || []).some(function (label) {
            return list.indexOf(label[0]) >= 0 && list.indexOf(label[1]) >= 0
        })
        if (onGrid)
            written.push(_token(out[j].expression, out[j].weight))
        else if (labels === null || labels.length === 0)
            _addOnce(skipped, out[j].written || out[j].expression)
        else
            _addOnce(offDeck, out[j].expression)
    }
    return { text: written.join(", "), skipped: skipped, offDeck: offDeck }
}

function normalizeImportedRangeText(rawText, ranks) {
    return readImportedRangeText(rawText, ranks).text
}
