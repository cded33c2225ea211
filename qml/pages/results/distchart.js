.pragma library
.import "../../components/solvestatus.js" as Status

// The hand distribution chart's numbers: each seat's hands sorted best first, the plot's frame
// and scales, the hover position and what it reads. Drawing stays in the dialog; everything it
// draws is computed here from the payload, the metric and the canvas size.

var MARGIN_LEFT = 52
var MARGIN_RIGHT = 16
var MARGIN_TOP = 14
var MARGIN_BOTTOM = 34

// The payload shown when the controller cannot compute distributions; `reason` says why.
function unavailablePayload(reason) {
    return { ok: false, pending: false, error: reason === undefined ? "Unavailable" : String(reason),
             evOop: [], evIp: [], equityOop: [], equityIp: [] }
}

// Higher value first; equal values by hand text in character-code order.
function compareEntries(a, b) {
    if (a.value !== b.value)
        return a.value > b.value ? -1 : 1
    if (a.hand === b.hand)
        return 0
    return a.hand < b.hand ? -1 : 1
}

function _list(value) {
    return value && typeof value.length === "number" && typeof value !== "string" ? value : []
}

function _seat(hands, values) {
    const h = _list(hands)
    const v = _list(values)
    const n = Math.min(h.length, v.length)
    const entries = []
    for (let i = 0; i < n; ++i) {
        const hand = h[i] === undefined || h[i] === null ? "" : String(h[i])
        const value = Number(v[i])
        if (hand !== "" && isFinite(value))
            entries.push({ hand: hand, value: value })
    }
    entries.sort(compareEntries)
    return { hands: entries.map(function (e) { return e.hand }), values: entries.map(function (e) { return e.value }) }
}

// {oopHands, oop, nOop, ipHands, ip, nIp, nMax}: each seat sorted on its own, best first.
function sortedSeries(payload, metricEquity) {
    const d = payload || {}
    const oop = _seat(d.oopHands, metricEquity ? d.equityOop : d.evOop)
    const ip = _seat(d.ipHands, metricEquity ? d.equityIp : d.evIp)
    return { oopHands: oop.hands, oop: oop.values, nOop: oop.values.length,
             ipHands: ip.hands, ip: ip.values, nIp: ip.values.length,
             nMax: Math.max(oop.values.length, ip.values.length) }
}

function hasData(payload, series) {
    const d = payload || {}
    return series.nMax >= 2 && !d.pending && !!d.ok
}

// The plot area inside a canvas of the given size.
function plotFrame(width, height) {
    return { x0: MARGIN_LEFT, y0: MARGIN_TOP,
             pw: Math.max(1, width - MARGIN_LEFT - MARGIN_RIGHT),
             ph: Math.max(1, height - MARGIN_TOP - MARGIN_BOTTOM) }
}

// The vertical scale {min, max}: equity 0..1; EV the values' range widened by 8 % each way.
// A range of one value v is v − 1 .. v + 1, so a flat series is drawn inside the plot.
function valueScale(series, metricEquity) {
    if (metricEquity)
        return { min: 0, max: 1 }
    let lo = Infinity, hi = -Infinity
    const all = series.oop.concat(series.ip)
    for (let i = 0; i < all.length; ++i) {
        if (isFinite(all[i])) {
            lo = Math.min(lo, all[i])
            hi = Math.max(hi, all[i])
        }
    }
    if (!isFinite(lo) || !isFinite(hi))
        return { min: 0, max: 1 }
    if (lo === hi)
        return { min: lo - 1, max: hi + 1 }
    const pad = (hi - lo) * 0.08
    return { min: lo - pad, max: hi + pad }
}

// x of sorted position i in a series of `length` points: every series spans the full width.
function xAt(frame, i, length) {
    return frame.x0 + i * frame.pw / (length - 1)
}

function yAt(frame, scale, value) {
    return frame.y0 + frame.ph - ((value - scale.min) / (scale.max - scale.min)) * frame.ph
}

// The grid line labels, top to bottom (t = 0..4).
function gridLabel(scale, t, metricEquity) {
    const value = scale.max - (scale.max - scale.min) * t / 4
    return metricEquity ? Status.fixedText(value * 100, 0) + "%" : Status.fixedText(value, 2)
}

// The relative position 0..1 of a pointer x over the plot.
function hoverT(frame, pointerX) {
    const x = Math.min(frame.x0 + frame.pw, Math.max(frame.x0, pointerX))
    return Math.min(1, Math.max(0, (x - frame.x0) / frame.pw))
}

// The sorted position read at relative position t in a series of n points (halves upward), or -1.
function hoverIndex(t, n) {
    if (!(n > 0))
        return -1
    const tt = Math.min(1, Math.max(0, t))
    return Math.min(n - 1, Math.max(0, Math.floor(tt * (n - 1) + 0.5)))
}

// The read-out's hand texts and values at relative position t: {oopHand, ipHand, oopValue, ipValue}
// ("" and NaN where a seat has no point).
function readOut(series, t) {
    const io = hoverIndex(t, series.nOop)
    const ii = hoverIndex(t, series.nIp)
    return { oopHand: io >= 0 ? series.oopHands[io] : "", ipHand: ii >= 0 ? series.ipHands[ii] : "",
             oopValue: io >= 0 ? series.oop[io] : NaN, ipValue: ii >= 0 ? series.ip[ii] : NaN }
}

// A value as the read-out writes it after the seat's name: equity in percent to one decimal, EV
// to two; "—" when there is none.
function valueText(value, metricEquity) {
    if (!isFinite(value))
        return "\u2014"
    return metricEquity ? Status.fixedText(value * 100, 1) + "%" : Status.fixedText(value, 2)
}
