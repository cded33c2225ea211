.pragma library
.import "../solvemap.js" as SolveMap

// Number fields of the set-up page. Texts are read with "." as the decimal point whatever the
// user's locale, clamped to the field's range, and shown in their shortest form.

// The longest leading decimal number, or NaN.
function leadingDecimal(text) {
    var m = /^\s*[+-]?(\d+\.?\d*|\.\d+)/.exec(text === undefined || text === null ? "" : String(text))
    return m ? Number(m[0]) : NaN
}

// The leading integer, any fraction dropped, or NaN.
function leadingInteger(text) {
    var m = /^\s*[+-]?\d+/.exec(text === undefined || text === null ? "" : String(text))
    return m ? Number(m[0]) : NaN
}

function clamp(value, low, high) {
    return Math.max(low, Math.min(high, value))
}

// The stored value of a committed field: the number clamped to the range, else the fallback.
function commitDecimal(text, low, high, fallback) {
    var v = leadingDecimal(text)
    return isFinite(v) ? clamp(v, low, high) : fallback
}

function commitInteger(text, low, high, fallback) {
    var v = leadingInteger(text)
    return isFinite(v) ? clamp(v, low, high) : fallback
}

// Shortest text that reads back as the same number ("100", "0.5", "12.5").
function showDecimal(value) {
    var v = Number(value)
    return isFinite(v) ? String(v) : "0"
}

function showInteger(value) {
    var v = Number(value)
    return isFinite(v) ? String(Math.floor(v)) : "0"
}

// The largest chip amount the solver holds (hundredths of a chip in a 32-bit integer).
var MAX_CHIPS = SolveMap.maxChips

// Comma-separated whole chip amounts, read as the solve gate reads them (solvemap.js), with the
// first item it refuses: { values, error: "" | "number" | "range", item }.
function chipList(text) {
    var items = String(text === undefined || text === null ? "" : text).split(",")
    var values = []
    for (var i = 0; i < items.length; ++i) {
        var item = items[i].trim()
        if (item === "")
            continue
        if (SolveMap.parseChipList(item) === null)
            return { values: values, error: /^\+?[0-9]+$/.test(item) && Number(item) >= 1 ? "range" : "number", item: item }
        values.push(Number(item))
    }
    return { values: values, error: "", item: "" }
}
