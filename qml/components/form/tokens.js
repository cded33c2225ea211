.pragma library

// A colour of the theme, or the dark palette's value while no theme is set (a control shown on its
// own, a test without a theme).
function color(theme, name, fallback) {
    return theme ? theme[name] : fallback
}
