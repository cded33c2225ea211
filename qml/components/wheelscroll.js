.pragma library

// Pixels one notch of a mouse wheel moves a view: three lines of about twenty pixels.
var NOTCH_PIXELS = 60

// The vertical distance a wheel event asks for, in pixels, positive upwards (as angleDelta).
function wheelPixels(angleDeltaY, pixelDeltaY) {
    if (pixelDeltaY)
        return pixelDeltaY
    return angleDeltaY / 120 * NOTCH_PIXELS
}

// The content position after moving `dy` pixels (positive shows what is above), clamped to the
// view's extent; the same position where it cannot move.
function scrolledY(contentY, originY, contentHeight, height, dy) {
    const top = originY
    const bottom = Math.max(top, originY + contentHeight - height)
    return Math.max(top, Math.min(bottom, contentY - dy))
}
