.pragma library
.import "../../components/form/fields.js" as Fields

// The node-lock editor's arithmetic: the typed frequencies of a mixed lock, the vector a painted
// hand gets, and the page's lock table (node key → hand label → {actionProbs}). Every function
// returns new lists and maps, never changes its arguments, so the page can assign the result
// whole and everything bound to it follows.

// Two decimals, halves upward (0.125 → 0.13; the values here are never negative).
function round2(value) {
    return Math.round(value * 100) / 100
}

function formatFreq(value) {
    return round2(value).toFixed(2)
}

// A frequency as it may be typed: read as the set-up's number fields read a number (one decimal
// separator, "." or ",", in every language), with a sign, at any size, since the edit clamps it;
// blanks around it ignored, an empty text reads 0. "50%", "abc", "0x1", "1e-1" and "0,5,1" are no
// numbers (NaN).
var frequencyField = { integer: false, signed: true, low: -Infinity, high: Infinity, decimals: Infinity }

function parseFreqText(text) {
    const read = Fields.readTyped(text, frequencyField)
    if (read.error === "empty")
        return 0
    return read.error === "" ? read.value : NaN
}

// Whether a typed text is a frequency the edit takes; what is not is refused and the field shows
// the value in use again.
function readsAsFrequency(text) {
    return isFinite(parseFreqText(text))
}

function _count(actionCount) {
    const n = Number(actionCount)
    return isFinite(n) && n > 0 ? Math.floor(n) : 0
}

// 1 ÷ n per action, two decimals; the texts need not add up to 1 (three give 0.33 each).
function uniformTexts(actionCount) {
    const n = _count(actionCount)
    const out = []
    for (let i = 0; i < n; ++i)
        out.push(formatFreq(1 / n))
    return out
}

// One finished edit of a frequency field. The edited action takes the typed value (clamped to
// 0..1), a sink action absorbs the difference so the shown values add up to 1.00, every other
// action keeps its value. The sink is the last action, or the second-last when the last one is
// edited; it is derived from the rounded edited value. Returns the new texts, or null when the
// edit changes nothing (a count or index out of range, a text that is no number).
function applyMixedEdit(texts, actionCount, editedIndex, editedText) {
    const n = Number(actionCount)
    const e = Number(editedIndex)
    const t = parseFreqText(editedText)
    if (!isFinite(n) || n <= 0 || !isFinite(e) || e < 0 || e >= n || !isFinite(t))
        return null
    const count = Math.floor(n)
    let v = Math.min(1, Math.max(0, t))
    const list = texts || []
    const result = []
    for (let i = 0; i < count; ++i) {
        const x = i < list.length ? parseFreqText(list[i]) : 0
        result.push(isFinite(x) && x >= 0 ? x : 0)
    }
    if (count === 1) {
        result[0] = 1.0
    } else {
        const sink = e === count - 1 ? count - 2 : count - 1
        let fixedSum = 0
        for (let i = 0; i < count; ++i) {
            if (i !== e && i !== sink)
                fixedSum += result[i]
        }
        v = Math.min(v, Math.max(0, 1 - fixedSum))
        result[e] = round2(v)
        result[sink] = round2(Math.max(0, 1 - fixedSum - result[e]))
    }
    return result.map(formatFreq)
}

// The mixed lock vector: positive typed values normalised by their sum, uniform when none is
// positive; not rounded.
function mixedProbs(texts, actionCount) {
    const n = _count(actionCount)
    const list = texts || []
    const probs = []
    let sum = 0
    for (let i = 0; i < n; ++i) {
        const x = i < list.length ? parseFreqText(list[i]) : 0
        const p = isFinite(x) && x > 0 ? x : 0
        probs.push(p)
        sum += p
    }
    return probs.map(function (p) { return sum > 0 ? p / sum : 1 / n })
}

// The pure lock vector: 1 at the chosen action, 0 elsewhere (all 0 when the choice is out of range).
function pureProbs(selectedIndex, actionCount) {
    const n = _count(actionCount)
    const probs = []
    for (let i = 0; i < n; ++i)
        probs.push(i === selectedIndex ? 1.0 : 0.0)
    return probs
}

// A pure-lock choice carried to a node with fewer actions would paint uniform locks: it lapses.
function selectionForNode(selectedIndex, actionCount) {
    return selectedIndex >= 0 && selectedIndex < _count(actionCount) ? selectedIndex : -1
}

// Mixed texts after a node change: kept when they fit the node's action count, else uniform.
function textsForNode(texts, mixedMode, actionCount) {
    if (!mixedMode || (texts || []).length === _count(actionCount))
        return texts
    return uniformTexts(actionCount)
}

function nodeKey(nodeIndex) {
    return String(nodeIndex)
}

// The table with one hand's lock set at a node (replacing that hand's earlier lock).
function withLock(table, nodeIndex, handLabel, probs) {
    const key = nodeKey(nodeIndex)
    const out = Object.assign({}, table || {})
    const hands = Object.assign({}, out[key] || {})
    hands[handLabel] = { actionProbs: probs.slice() }
    out[key] = hands
    return out
}

// The table with a node's locks forgotten: an empty map under its key.
function withNodeCleared(table, nodeIndex) {
    const out = Object.assign({}, table || {})
    out[nodeKey(nodeIndex)] = {}
    return out
}

function hasPageLocks(table, nodeIndex) {
    const hands = table ? table[nodeKey(nodeIndex)] : undefined
    return !!hands && Object.keys(hands).length > 0
}

// The controller's list of a node's locks ({hand, actionProbs, …}) as the page's table keeps one
// node: hand label → {actionProbs}, or {actionIndex, actionProb} for a lock listed without a list.
function byHand(entries) {
    const out = {}
    const list = entries || []
    for (let i = 0; i < list.length; ++i) {
        const e = list[i]
        if (!e || !e.hand)
            continue
        out[e.hand] = e.actionProbs && e.actionProbs.length > 0
                ? { actionProbs: Array.prototype.slice.call(e.actionProbs) }
                : { actionIndex: e.actionIndex, actionProb: e.actionProb }
    }
    return out
}
