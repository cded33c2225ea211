.pragma library

// The theme names fonts as CSS-like lists ("JetBrains Mono, Cascadia Code, Consolas, monospace"),
// but a Qt font takes one family and would fall back to the default sans font for the whole list.
// The first installed family of the list wins; otherwise the list's last name, which is usually a
// generic family ("monospace", "sans-serif") that the platform's font matching resolves.

var _installed = null

function _isInstalled(name) {
    if (_installed === null) {
        _installed = {}
        const families = Qt.fontFamilies()
        for (let i = 0; i < families.length; ++i)
            _installed[families[i].toLowerCase()] = true
    }
    return _installed.hasOwnProperty(name.toLowerCase())
}

function family(list) {
    const names = String(list === undefined || list === null ? "" : list).split(",")
        .map(name => name.trim().replace(/^["']|["']$/g, ""))
        .filter(name => name.length > 0)
    if (names.length === 0)
        return ""
    for (let i = 0; i < names.length; ++i) {
        if (_isInstalled(names[i]))
            return names[i]
    }
    return names[names.length - 1]
}
