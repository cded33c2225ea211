.pragma library

// Sizes on the results page follow the page's width: full size from 1540 px, three quarters from
// 1155 px down, so narrow windows shrink the fixed-width panels instead of reflowing them.

var baselineWidth = 1540.0

function uiScale(pageWidth) {
    const w = Number(pageWidth)
    return Math.max(0.75, Math.min(1.0, (isFinite(w) ? w : 0) / baselineWidth))
}

// A size with base `base` and floor `floor` at the given scale.
function scaled(base, floor, scale) {
    return Math.max(floor, Math.round(base * scale))
}

// The practice table's least height: the seats, board and a decision's answers still fit, shrunk.
var practiceTableFloor = 400
