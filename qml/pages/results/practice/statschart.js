.pragma library

// The practice statistics chart: the cumulative EV series from the stored history, the plot's
// geometry and scale, and the hovered hand.

var INSET_LEFT = 52
var INSET_RIGHT = 16
var INSET_TOP = 14
var INSET_BOTTOM = 34
// Between a y-axis label's right end and the axis.
var LABEL_GAP = 8
// Between the widest y-axis label and the canvas's left edge.
var LABEL_MARGIN = 4
var Y_TICKS = 4

function _value(v) {
    const n = Number(v)
    return v === undefined || v === null || v === "" || typeof v === "boolean" || !isFinite(n) ? 0 : n
}

// PracticeEvSeries of a history (oldest first); n 0 for anything that is not a list.
function series(history) {
    const out = { n: 0, optimalPer: [], actualPer: [], optimal: [], actual: [] }
    if (!history || typeof history !== "object" || typeof history.length !== "number")
        return out
    let opt = 0
    let act = 0
    for (let i = 0; i < history.length; ++i) {
        const item = history[i] || {}
        const o = _value(item.optimalEv)
        const a = _value(item.actualEv)
        opt += o
        act += a
        out.optimalPer.push(o)
        out.actualPer.push(a)
        out.optimal.push(opt)
        out.actual.push(act)
    }
    out.n = history.length
    return out
}

// The plot inside the canvas; `leftInset` is the room the y-axis labels take (INSET_LEFT when not given).
function plotArea(canvasWidth, canvasHeight, leftInset) {
    const left = leftInset > 0 ? leftInset : INSET_LEFT
    return { x0: left, y0: INSET_TOP, pw: Math.max(1, canvasWidth - left - INSET_RIGHT),
             ph: Math.max(1, canvasHeight - INSET_TOP - INSET_BOTTOM) }
}

// The y-axis values, top to bottom, at the gridlines.
function axisValues(range) {
    const out = []
    for (let t = 0; t <= Y_TICKS; ++t)
        out.push(range.max - (range.max - range.min) * t / Y_TICKS)
    return out
}

// The left inset that holds the widest y-axis label whole: never less than INSET_LEFT, so the
// plot of small figures keeps its place.
function leftInsetFor(labelWidths) {
    let widest = 0
    for (let i = 0; i < labelWidths.length; ++i)
        widest = Math.max(widest, Number(labelWidths[i]) || 0)
    return Math.max(INSET_LEFT, Math.ceil(widest) + LABEL_GAP + LABEL_MARGIN)
}

// The vertical range over both running sums, moved out by 8 %; a constant series is centred in a
// range of ±1 around its value so that its line stays inside the plot.
function valueRange(s) {
    let lo = Infinity
    let hi = -Infinity
    const lists = [s.optimal || [], s.actual || []]
    for (let k = 0; k < lists.length; ++k) {
        for (let i = 0; i < lists[k].length; ++i) {
            const v = lists[k][i]
            if (isFinite(v)) {
                lo = Math.min(lo, v)
                hi = Math.max(hi, v)
            }
        }
    }
    if (!isFinite(lo))
        return { min: -1, max: 1 }
    if (lo === hi)
        return { min: lo - 1, max: hi + 1 }
    const pad = 0.08 * (hi - lo)
    return { min: lo - pad, max: hi + pad }
}

function xAt(i, n, area) {
    return area.x0 + (n > 1 ? i * area.pw / (n - 1) : 0)
}

function yAt(v, range, area) {
    return area.y0 + area.ph - area.ph * (v - range.min) / (range.max - range.min)
}

// The pointer's fraction of the plot width, clamped to [0, 1].
function hoverFraction(x, canvasWidth, leftInset) {
    const area = plotArea(canvasWidth, 1, leftInset)
    const clamped = Math.max(area.x0, Math.min(area.x0 + area.pw, x))
    return Math.max(0, Math.min(1, (clamped - area.x0) / area.pw))
}

// The hovered hand: halves round up, clamped to the hands.
function hoverIndex(t, n) {
    if (!(n > 0))
        return -1
    return Math.max(0, Math.min(n - 1, Math.floor(t * (n - 1) + 0.5)))
}
