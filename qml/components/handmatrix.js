.pragma library

// Geometry and reading rules of the hand matrix: pure functions of their arguments.

var HOLDEM_RANKS = ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]

function _hasEntries(ranks) {
    return ranks !== undefined && ranks !== null && typeof ranks.length === "number" && ranks.length > 0
}

function rankCount(ranks) {
    return _hasEntries(ranks) ? Math.max(1, ranks.length) : 13
}

// Pair on the diagonal, suited above it, offsuit below it; the higher rank (smaller index) first.
function handAt(ranks, row, col) {
    const list = _hasEntries(ranks) ? ranks : HOLDEM_RANKS
    const high = String(list[Math.min(row, col)])
    const low = String(list[Math.max(row, col)])
    if (row === col)
        return high + high
    return high + low + (row < col ? "s" : "o")
}

function hasKey(map, key) {
    return map !== undefined && map !== null && typeof map === "object"
           && Object.prototype.hasOwnProperty.call(map, key)
}

function clamp01(v) {
    const n = Number(v)
    if (!isFinite(n))
        return 0
    return Math.max(0, Math.min(1, n))
}

// A hand is in the range exactly when it would be drawn: a weight that is not a finite number
// above 0 counts as out, so painting over it puts the hand in.
function isOn(weight) {
    const n = Number(weight)
    return isFinite(n) && n > 0
}

function cumProb(probs, idx) {
    if (!probs || typeof probs.length !== "number")
        return 0
    let sum = 0
    for (let i = 0; i < idx && i < probs.length; ++i) {
        const p = Number(probs[i])
        if (isFinite(p))
            sum += Math.max(0, p)
    }
    return sum
}

// The cell size in use. Auto-fit follows the width between the clamps; a widget narrower than
// the smallest grid keeps the smallest cells and the grid overflows it.
function fittedCellSize(autoFit, width, n, cellSize, cellSpacing, minCellSize, maxCellSize) {
    if (!autoFit)
        return cellSize
    const w = Math.max(0, width)
    const c = Math.floor((w - cellSpacing * (n - 1)) / n)
    if (!isFinite(c))
        return cellSize
    return Math.max(minCellSize, Math.min(maxCellSize, c))
}

// Cell index under a point in grid coordinates; gaps between cells are dead (−1), so a drag along
// a gap does not flicker between neighbours. A point on a cell's far edge still belongs to it.
function indexAt(x, y, cell, spacing, n) {
    if (!isFinite(x) || !isFinite(y) || x < 0 || y < 0)
        return -1
    const step = cell + spacing
    if (!(step > 0))
        return -1
    const col = Math.floor(x / step)
    const row = Math.floor(y / step)
    if (col < 0 || col >= n || row < 0 || row >= n)
        return -1
    if (x - col * step > cell || y - row * step > cell)
        return -1
    return row * n + col
}

function showsMixed(actionTypes, probs, w01) {
    const count = actionTypes && typeof actionTypes.length === "number" ? actionTypes.length : 0
    return count > 0 && probs && probs.length === count && w01 > 0
}

// What a label's ink box (x0, y0)–(x1, y1) lies over in a W×H cell filled to w01, as the names
// of the parts it overlaps: "background" where the bare cell shows, "fill" for a single-colour fill,
// and the indexes of the mixed fill's segments (`count` actions). The fill rises from the bottom
// when `vertical`, else spans from the left.
function partsUnder(vertical, w01, W, H, box, probs, count) {
    const w = clamp01(w01)
    const edge = vertical ? H * (1 - w) : W * w
    const parts = []
    if (!(w > 0) || (vertical ? box.y0 < edge : box.x1 > edge))
        parts.push("background")
    if (!(w > 0) || (vertical ? box.y1 <= edge : box.x0 >= edge))
        return parts
    if (!(count > 0))
        return parts.concat(["fill"])
    const spans = segments(probs, count, vertical ? W : edge)
    for (let i = 0; i < spans.length; ++i) {
        if (spans[i].width > 0 && spans[i].x < box.x1 && spans[i].x + spans[i].width > box.x0)
            parts.push(i)
    }
    return parts
}

// Segments of the mixed fill over a width W, left to right in action order. Each starts at the
// running sum of the earlier shares; the last always reaches the right edge.
function segments(probs, count, W) {
    const result = []
    for (let i = 0; i < count; ++i) {
        const x = W * cumProb(probs, i)
        const width = i === count - 1 ? Math.max(0, W - x) : W * clamp01(probs[i])
        result.push({ x: x, width: width })
    }
    return result
}
