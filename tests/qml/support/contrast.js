.pragma library

// WCAG 2 relative luminance and contrast ratio, written apart from the theme's own so that tests
// of label colours do not grade the theme with itself.
function luminance(value) {
    const c = Qt.color(value)
    const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
}

function ratio(a, b) {
    const la = luminance(a), lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}

// `top` laid over the opaque `under` at `alpha`.
function blend(top, under, alpha) {
    const t = Qt.color(top), u = Qt.color(under)
    return Qt.rgba(u.r + (t.r - u.r) * alpha, u.g + (t.g - u.g) * alpha, u.b + (t.b - u.b) * alpha, 1)
}

// The largest channel difference, 0 to 1.
function distance(a, b) {
    const p = Qt.color(a), q = Qt.color(b)
    return Math.max(Math.abs(p.r - q.r), Math.abs(p.g - q.g), Math.abs(p.b - q.b))
}
