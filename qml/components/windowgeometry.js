.pragma library

// The main window's start-up geometry as pure functions of the screen's available area and the
// set-up page's recommended width, so the rules can be checked without a screen.

function clamp(v, lo, hi) {
    if (hi < lo)
        return lo
    return Math.max(lo, Math.min(hi, v))
}

// The available area as given, or (0, 0) and the screen's size when the platform reports none.
function availableArea(available, screenWidth, screenHeight) {
    if (available && available.width > 0 && available.height > 0)
        return Qt.rect(available.x, available.y, available.width, available.height)
    const w = available && available.width > 0 ? available.width : screenWidth
    const h = available && available.height > 0 ? available.height : screenHeight
    return Qt.rect(0, 0, Math.max(0, Number(w) || 0), Math.max(0, Number(h) || 0))
}

function _recommended(recommendedWidth) {
    const w = Number(recommendedWidth)
    return isFinite(w) ? w : 0
}

function minimumWidth(area, recommendedWidth) {
    return Math.min(Math.max(900, _recommended(recommendedWidth)), Math.floor(0.95 * area.width))
}

function minimumHeight(area) {
    return Math.min(650, Math.floor(0.95 * area.height))
}

// Never narrower than 900 nor lower than 650, even on a smaller area; centred in the area.
function startupGeometry(area, recommendedWidth) {
    const maxW = Math.floor(0.95 * area.width)
    const maxH = Math.floor(0.95 * area.height)
    const width = clamp(Math.max(1540, _recommended(recommendedWidth)), 900, maxW)
    const height = clamp(1200, 650, maxH)
    return { x: area.x + Math.floor((area.width - width) / 2), y: area.y + Math.floor((area.height - height) / 2),
             width: width, height: height }
}
