.pragma library

// Rules of the settings page: accent validation and storage, the language list, and which lines
// and buttons of the update panel show. Pure functions; the page passes its translated texts.

// `var`, not `const`: only var declarations are visible through the page's import qualifier.
// Languages in their own names; only the first label is translated, by the page.
var LANGUAGE_CODES = ["system", "en", "es", "fr", "de", "pt_BR", "it", "pl", "ru"]
var LANGUAGE_NATIVE_NAMES = ["", "English", "Español", "Français", "Deutsch", "Português (Brasil)",
                               "Italiano", "Polski", "Русский"]

var ACCENT_PRESETS = [
    { label: "Green", color: "#3FB950" },
    { label: "Blue", color: "#58A6FF" },
    { label: "Purple", color: "#A371F7" },
    { label: "Gold", color: "#F0B429" },
    { label: "Orange", color: "#F0883E" },
    { label: "Red", color: "#F85149" }
]

// "#" and exactly 6 or 8 hexadecimal digits, after trimming.
function isValidHexColor(s) {
    return /^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/.test(String(s).trim())
}

// What an accent text asks for: "" turns the override off, a valid colour text sets it, and
// anything else is ignored (null).
function accentChange(s) {
    const t = s === undefined || s === null ? "" : String(s).trim()
    if (t === "")
        return ""
    return isValidHexColor(t) ? t : null
}

// The value stored under "ui/accentHex": the override's text while it is on, else "".
function storedAccentHex(theme) {
    if (!theme || !theme.useAccentOverride)
        return ""
    return String(theme.accentOverride)
}

function languageModel(systemDefaultLabel) {
    const model = []
    for (let i = 0; i < LANGUAGE_CODES.length; ++i)
        model.push({ label: i === 0 ? systemDefaultLabel : LANGUAGE_NATIVE_NAMES[i], code: LANGUAGE_CODES[i] })
    return model
}

// The entry showing the manager's language; unknown codes show "System default".
function languageIndex(currentLanguage) {
    const code = currentLanguage === undefined || currentLanguage === null || String(currentLanguage) === ""
               ? "system" : String(currentLanguage)
    const index = LANGUAGE_CODES.indexOf(code)
    return index < 0 ? 0 : index
}

// The swatch that shows the accent in use is marked; the light default accent is no preset.
// The swatch of the accent in use. Without an override that is the default green, whose preset
// stands for it in both palettes (the light palette draws it a shade darker).
function swatchMarked(theme, color) {
    if (!theme)
        return false
    if (!theme.useAccentOverride)
        return Qt.colorEqual(ACCENT_PRESETS[0].color, color)
    return Qt.colorEqual(theme.accent, color)
}

function isValidDate(d) {
    return d !== undefined && d !== null && typeof d.getTime === "function" && !isNaN(d.getTime())
}

// Which parts of the update panel show, and the state of its two buttons, for the manager's
// properties (null or undefined: no manager).
function updatePanel(u) {
    const has = u !== undefined && u !== null
    const busy = has && u.busy === true
    const downloadBusy = has && u.downloadBusy === true
    const downloaded = has && u.downloaded === true
    const available = has && u.updateAvailable === true
    const error = has && u.lastError ? String(u.lastError) : ""
    const checked = has && isValidDate(u.lastCheckedAt)
    const progress = has && typeof u.downloadProgress === "number" && isFinite(u.downloadProgress)
                   ? u.downloadProgress : 0
    const total = has ? Number(u.downloadBytesTotal) : 0
    const notes = has && u.releaseNotes !== undefined && u.releaseNotes !== null ? String(u.releaseNotes) : ""
    return {
        version: has && u.currentVersion ? String(u.currentVersion) : "",
        latestVersion: has && u.latestVersion ? String(u.latestVersion) : "",
        notes: notes,
        checked: checked,
        checkedAt: checked ? u.lastCheckedAt : null,
        showError: error !== "",
        error: error,
        showAvailable: available,
        showNoUpdates: checked && !busy && !available && error === "",
        showNotes: available && notes.trim() !== "",
        showDownload: downloadBusy || downloaded,
        progress: Math.max(0, Math.min(1, progress)),
        // "done", "percent" (with `percent`) or "unknown" (the server sent no size)
        downloadState: downloaded ? "done" : total > 0 ? "percent" : "unknown",
        percent: Math.floor(100 * progress),
        checkBusy: busy,
        checkEnabled: has && !busy,
        // "updating", "install" or "update"
        primaryState: downloadBusy ? "updating" : downloaded ? "install" : "update",
        primaryEnabled: available && !downloadBusy
    }
}
