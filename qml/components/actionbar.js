.pragma library
.import "solvestatus.js" as Status

// Shares, segment shapes, hit testing and legend figures of the action bar: pure functions.

function _finite(v) {
    const n = Number(v)
    return v !== undefined && v !== null && v !== "" && isFinite(n) ? n : NaN
}

function count(actions) {
    return actions && typeof actions.length === "number" ? actions.length : 0
}

// A missing or unreadable frequency counts as 0, and so does a negative one.
function rawFreq(a) {
    if (!a)
        return 0
    const n = _finite(a.frequency)
    return isFinite(n) ? Math.max(0, n) : 0
}

function totalFreq(actions) {
    let sum = 0
    for (let i = 0; i < count(actions); ++i)
        sum += rawFreq(actions[i])
    return sum
}

function normFreq(a, total) {
    if (!isFinite(total) || !(total > 0))
        return 0
    return Math.min(1, rawFreq(a) / total)
}

function shares(actions) {
    const total = totalFreq(actions)
    const result = []
    for (let i = 0; i < count(actions); ++i)
        result.push(normFreq(actions[i], total))
    return result
}

function _nonEmpty(v) {
    return v !== undefined && v !== null && String(v) !== ""
}

// What colours an entry: its own colour, else the key for the theme's action colours (the action
// type, else the name). An empty colour or type counts as missing, so bar and legend agree.
function colorSource(a) {
    if (!a)
        return { color: undefined, key: undefined }
    if (_nonEmpty(a.color))
        return { color: a.color, key: undefined }
    return { color: undefined, key: _nonEmpty(a.actionType) ? a.actionType : a.name }
}

// Segments to paint, left to right. The first and last segments at least a pixel wide take the
// rounded ends, so slivers never do; `label` is the percentage shown where the segment is wide
// enough (the painter still checks that the measured text fits).
function segments(f, width, height, radius) {
    const result = []
    if (f.length === 0 || !(width > 0) || !(height > 0))
        return result
    let first = -1
    let last = -1
    for (let i = 0; i < f.length; ++i) {
        if (f[i] > 0 && f[i] * width >= 1) {
            if (first < 0)
                first = i
            last = i
        }
    }
    if (first < 0) {
        for (let i = 0; i < f.length; ++i) {
            if (f[i] > 0) {
                if (first < 0)
                    first = i
                last = i
            }
        }
    }
    if (first < 0)
        return result
    const rMax = Math.min(radius, height / 2)
    let x = 0
    for (let i = 0; i < f.length; ++i) {
        if (!(f[i] > 0))
            continue
        const w = f[i] * width
        const r = Math.min(rMax, w / 2)
        const p = Math.round(f[i] * 100)
        result.push({
            index: i,
            x: x,
            width: w,
            leftRadius: i === first ? r : 0,
            rightRadius: i === last ? r : 0,
            label: w > 35 && p > 0 ? p + "%" : "",
        })
        x += w
    }
    return result
}

function labelFits(textWidth, segmentWidth) {
    return textWidth + 8 <= segmentWidth
}

// A rectangle over x .. x + w with the given radii on its left and right corners.
function tracePath(ctx, s, height) {
    const x0 = s.x
    const x1 = s.x + s.width
    const rl = s.leftRadius
    const rr = s.rightRadius
    ctx.beginPath()
    ctx.moveTo(x0 + rl, 0)
    ctx.lineTo(x1 - rr, 0)
    if (rr > 0)
        ctx.arcTo(x1, 0, x1, rr, rr)
    ctx.lineTo(x1, height - rr)
    if (rr > 0)
        ctx.arcTo(x1, height, x1 - rr, height, rr)
    ctx.lineTo(x0 + rl, height)
    if (rl > 0)
        ctx.arcTo(x0, height, x0, height - rl, rl)
    ctx.lineTo(x0, rl)
    if (rl > 0)
        ctx.arcTo(x0, 0, x0 + rl, 0, rl)
    ctx.closePath()
}

// The entry under a horizontal position; past the covered width (right edge, rounding) the last.
function indexAtX(f, px, width) {
    if (f.length === 0 || !(width > 0))
        return -1
    let x = 0
    for (let i = 0; i < f.length; ++i) {
        const w = f[i] * width
        if (px >= x && px < x + w)
            return i
        x += w
    }
    return f.length - 1
}

var LEGEND_SPACING = 32

// n blocks LEGEND_SPACING px apart always fit on one line.
function legendBlockWidth(legendWidth, n) {
    if (n <= 0)
        return 0
    return Math.floor(Math.max(0, legendWidth - LEGEND_SPACING * (n - 1)) / n)
}

// How many columns of equal blocks the legend takes: the most, one per entry at most, in which
// every block (`widths`: what each needs whole, swatch and text) fits; at least one, whose blocks
// then wrap their text.
function legendColumns(widths, legendWidth) {
    const widest = widths.reduce(function (m, w) { return Math.max(m, Number(w) || 0) }, 0)
    for (let c = widths.length; c > 1; --c) {
        if (legendBlockWidth(legendWidth, c) >= widest)
            return c
    }
    return 1
}

// Combos as a whole number when within 1e-6 of one, else with one decimal; "" when unknown.
function combosFigure(v) {
    const n = _finite(v)
    if (!isFinite(n))
        return ""
    const whole = Math.round(n)
    return Math.abs(n - whole) <= 1e-6 ? String(whole) : n.toFixed(1)
}

function equityFigure(v) {
    const n = _finite(v)
    return isFinite(n) ? (n * 100).toFixed(1) : ""
}

function evFigure(v) {
    const n = _finite(v)
    return isFinite(n) ? Status.fixedText(n, 2) : ""
}

// Fills %1, %2, ... in one pass, so a value that itself holds "%2" is never filled again.
function fill(template, values) {
    return String(template).replace(/%([1-9])/g, (marker, digit) => {
        const i = Number(digit) - 1
        return i < values.length ? String(values[i]) : marker
    })
}
