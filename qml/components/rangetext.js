.pragma library

// Range text as the set-up page reads and writes it. Reading follows the solver's own range
// grammar to the letter, so a cell the matrix lights is a hand the solver deals, and a text the
// solver refuses is reported with the entry at fault instead of being drawn half-right:
// - entries are separated by commas only; a blank may stand around an entry, its colon and a
//   span's hyphen, and nowhere else: the solver drops blanks, so one between two parts would join
//   them ("KK:0.5 92" would be KK at 0.592, "AA KK" one word), and such an entry is refused;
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
    var mantissa
    if (h) {
        var digits = h[2]
        mantissa = digits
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
        mantissa = text.split(/[eE]/)[0].replace(/[^0-9]/g, "")
    } else {
        _fail("weight")
    }
    // A number too small for a float is refused by the solver, even where a double reads it as 0
    // ("1e-400"): only a mantissa of zeros is zero.
    var underflow = /[1-9a-fA-F]/.test(mantissa) && Math.abs(value) < FLT_MIN
    if (!isFinite(value) || Math.abs(value) > FLT_MAX || underflow)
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

// Whether a blank inside the entry stands between two parts the solver would join into one: in
// the expression anywhere but beside a span's hyphen, in the weight anywhere.
function _blankJoins(entry) {
    var colon = entry.indexOf(":")
    var expression = _trimSpaces(colon < 0 ? entry : entry.substring(0, colon))
    for (var i = 1; i < expression.length; ++i) {
        if (!_isSpace(expression[i]))
            continue
        var end = i
        while (_isSpace(expression[end]))
            ++end
        if (expression[i - 1] !== "-" && expression[end] !== "-")
            return true
        i = end
    }
    if (colon < 0)
        return false
    var weight = _trimSpaces(entry.substring(colon + 1))
    for (var k = 0; k < weight.length; ++k) {
        if (_isSpace(weight[k]))
            return true
    }
    return false
}

// Full reading: { cells: label → combo weights, error: "" or a reason code, entry: the entry at
// fault as written }. A refused text keeps the entries before and after the fault, so the matrix
// still shows what the user meant while the field says why the solver will not take it.
// The field, the matrix and the gate each read the same text in turn: the last reading is kept and
// given again for the same text, so a caller reads it and never changes it.
var _lastReading = { text: null, result: null }

function parseRangeCombos(text) {
    var raw = text === undefined || text === null ? "" : String(text)
    if (_lastReading.text !== raw)
        _lastReading = { text: raw, result: _readRange(raw) }
    return _lastReading.result
}

// Entries are read from the last to the first, each combo keeping the weight of the last entry
// that writes it, so an entry written again later is passed over whole and each distinct entry is
// read once: a long text of the same few entries costs a lookup per entry. The text is split a
// piece at a time (each cut at a comma), as the engine's collector marks every word alive at once.
function _readRange(raw) {
    var result = { cells: {}, error: "", entry: "" }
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
    var readings = Object.create(null)
    var end = raw.length
    while (end > 0) {
        var start = Math.max(0, end - _IMPORT_PIECE)
        while (start > 0 && raw[start - 1] !== ",")
            --start
        var pieces = raw.substring(start, end).split(",")
        for (var i = pieces.length - 1; i >= 0; --i) {
            var piece = pieces[i]
            var read = readings[piece]
            var later = read !== undefined
            if (!later) {
                read = _readEntry(piece)
                readings[piece] = read
            }
            if (read.error !== "") {
                result.error = read.error   // the first refused entry is the one read last
                result.entry = read.entry
            } else if (!later && read.scratch !== null) {
                _mergeUnder(result.cells, read.scratch)
            }
        }
        end = start - 1
    }
    for (var label in result.cells) {
        var combos = result.cells[label]
        for (var c = 0; c < combos.length; ++c) {
            if (combos[c] === undefined)
                combos[c] = 0
        }
    }
    return result
}

// Writes the combos of an earlier entry that no later entry has written. Entries are applied to a
// scratch map first, so a refused entry leaves no half-written cells; the scratch holds only the
// combos the entry wrote (exact cards write one).
function _mergeUnder(into, from) {
    for (var label in from) {
        var target = _combos(into, label, undefined)
        var source = from[label]
        for (var i = 0; i < source.length; ++i) {
            if (source[i] !== undefined && target[i] === undefined)
                target[i] = source[i]
        }
    }
}

// One entry between commas: { scratch: the combos it writes (null for a blank entry), error, entry }.
function _readEntry(written) {
    var entry = _compact(written)
    if (entry.length === 0)
        return { scratch: null, error: "", entry: "" }
    var scratch = {}
    try {
        if (_blankJoins(written))
            _fail("separator")
        _applyEntry(scratch, entry)
    } catch (e) {
        if (!(e instanceof ParseFailure))
            throw e
        var trimmed = _trimSpaces(written)
        return { scratch: null, error: trimmed !== entry && e.code === "pattern" ? "separator" : e.code, entry: trimmed }
    }
    return { scratch: scratch, error: "", entry: "" }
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

// The suits (higher card's, lower card's) of a cell's combo slot: comboSlot turned round.
function _slotSuits(label, slot) {
    if (label.length === 2) {
        var pairs = [[0, 1], [0, 2], [0, 3], [1, 2], [1, 3], [2, 3]]
        return pairs[slot]
    }
    if (label[2] === "s")
        return [slot, slot]
    var hi = Math.floor(slot / 3)
    var lo = slot % 3
    return [hi, lo < hi ? lo : lo + 1]
}

// The hand test that the solve gate and the controller share: the solver takes the text and at
// least one pocket of the variant's deck has a weight above 0. With `board` (cards as "Ks9h4c"),
// a pocket holding a board card does not count, as the solver drops it before it deals.
function rangeHasHand(text, ranks, board) {
    var parsed = parseRangeCombos(text)
    if (parsed.error !== "")
        return false
    var list = _ranksOrHoldem(ranks)
    var out = {}
    var cards = board === undefined || board === null ? "" : String(board)
    for (var c = 0; c + 1 < cards.length; c += 2)
        out[cards[c].toUpperCase() + cards[c + 1].toLowerCase()] = true
    for (var label in parsed.cells) {
        if (list.indexOf(label[0]) < 0 || list.indexOf(label[1]) < 0)
            continue
        var combos = parsed.cells[label]
        for (var i = 0; i < combos.length; ++i) {
            if (!(combos[i] > 0))
                continue
            var suits = _slotSuits(label, i)
            if (!out[label[0] + "cdhs"[suits[0]]] && !out[label[1] + "cdhs"[suits[1]]])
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

// Lists of left-out words hold each once; a file of many different words stays linear through
// the lookup each list keeps beside it.
function _addOnce(list, text) {
    if (!list._seen)
        Object.defineProperty(list, "_seen", { value: Object.create(null), enumerable: false })
    if (text in list._seen)
        return
    list._seen[text] = true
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
    if (text.indexOf("\r") >= 0)
        text = text.replace(/\r/g, "\n")
    text = _pointForDecimalComma(text)
    var reading = _importReading(_ranksOrHoldem(ranks))
    // Read a piece at a time, each cut after a separator: the engine's collector marks every word
    // alive at once, so one array of all the words of a large file costs far more than its pieces.
    var at = 0
    while (at < text.length) {
        var end = Math.min(text.length, at + _IMPORT_PIECE)
        while (end < text.length && !_isImportSeparator(text[end - 1]))
            ++end
        var words = text.substring(at, end).split(/[,;\s]+/)
        for (var i = 0; i < words.length; ++i) {
            if (words[i].length > 0)
                reading.word(words[i])
        }
        at = end
    }
    return reading.finish()
}

var _IMPORT_PIECE = 32768

function _isImportSeparator(c) {
    return c === "," || c === ";" || _isSpace(c)
}

// The state of one import's reading. A file at the size limit holds some hundred thousand words,
// mostly the same few again: each distinct expression and weight is read once, and each entry is
// kept once, with the weight of its last writing, so the work per word stays a lookup.
function _importReading(list) {
    var entries = Object.create(null)   // expression → { expression, weight, explicit, last }; only the last writing counts
    var kinds = Object.create(null)     // expression → "kept", "skipped" (no hand the solver reads) or "offDeck"
    var weights = Object.create(null)   // weight text → weight
    var previous = null                 // the entry of the word just read, which a bare ":weight" weighs
    var order = 0
    var words = Object.create(null)     // word → { expression, weightText } or null without a colon
    var pending = null                  // "AA:" whose weight may be the next word ("AA: 0.5")
    var reading = { unweighed: [], skipped: [], offDeck: [] }
    var weighed = function (expression, weightText, written) {
        var weight = reading.weight(weightText)
        if (expression !== "")
            reading.add(expression, weight, true, written)
        else if (!reading.weighLast(weight))
            _addOnce(reading.unweighed, written)
    }
    reading.word = function (word) {
        if (pending !== null) {
            var waiting = pending
            pending = null
            if (/^[+-]?(\d|\.\d)/.test(word)) {
                weighed(waiting.expression, word, waiting.written + " " + word)
                return
            }
            weighed(waiting.expression, "", waiting.written)
        }
        var read = words[word]
        if (read === undefined) {
            var colon = word.indexOf(":")
            read = colon < 0 ? null : { expression: word.substring(0, colon), weightText: word.substring(colon + 1) }
            words[word] = read
        }
        if (read === null)
            reading.add(word, 1, false, undefined)
        else if (read.weightText === "")
            pending = { expression: read.expression, written: word }
        else
            weighed(read.expression, read.weightText, word)
    }
    reading.weight = function (weightText) {
        if (!(weightText in weights)) {
            var lead = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?/.exec(weightText)
            weights[weightText] = _paintWeight(lead ? Number(lead[0]) : 1)
        }
        return weights[weightText]
    }
    reading.add = function (expression, weight, explicit, written) {
        if (!(expression in kinds)) {
            var labels = _labelsOf(expression)
            kinds[expression] = labels === null || labels.length === 0 ? "skipped"
                : labels.some(function (label) {
                    return list.indexOf(label[0]) >= 0 && list.indexOf(label[1]) >= 0
                }) ? "kept" : "offDeck"
        }
        var kind = kinds[expression]
        if (kind === "skipped")
            _addOnce(reading.skipped, written || expression)
        else if (kind === "offDeck")
            _addOnce(reading.offDeck, expression)
        var entry = entries[expression]
        if (entry === undefined) {
            entry = { expression: expression }
            entries[expression] = entry
        }
        entry.weight = weight
        entry.explicit = explicit
        entry.last = order++
        entry.kind = kind
        previous = entry
    }
    reading.weighLast = function (weight) {
        if (previous === null || previous.explicit)
            return false
        previous.weight = weight
        previous.explicit = true
        return true
    }
    // An expression written again covers the same pockets again, so only its last writing counts:
    // the text lists each expression once, where it was last written, which keeps its meaning.
    reading.finish = function () {
        if (pending !== null)
            weighed(pending.expression, "", pending.written)
        pending = null
        var kept = []
        for (var expression in entries) {
            if (entries[expression].kind === "kept")
                kept.push(entries[expression])
        }
        kept.sort(function (a, b) { return a.last - b.last })
        var skipped = []
        var lists = [reading.unweighed, reading.skipped]
        for (var l = 0; l < lists.length; ++l) {
            for (var k = 0; k < lists[l].length; ++k)
                _addOnce(skipped, lists[l][k])
        }
        return { text: kept.map(function (e) { return _token(e.expression, e.weight) }).join(", "),
                 skipped: skipped, offDeck: reading.offDeck }
    }
    return reading
}

function normalizeImportedRangeText(rawText, ranks) {
    return readImportedRangeText(rawText, ranks).text
}
