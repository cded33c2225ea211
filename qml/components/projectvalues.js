.pragma library
.import "solvemap.js" as SolveMap
.import "settingranges.js" as SettingRanges
.import "labelled.js" as Labelled

// The numbers a project record may hold, checked the way their set-up fields check a typed number:
// a value outside the field's range is refused and the default kept, so a hand-edited or damaged
// file can never put 1e308 into the starting pot. The set-up page's fields read their ranges here.

// key → { low, high, integer, unset }, from the one table the controller reads too. `unset` is the
// value the shell itself holds for a field the project has not filled in (a cash project keeps its
// ICM stacks at 0): it is not a refusal. The iteration limit and the thread count have no typed
// field; their ranges are what a solve takes (a limit of 0 is refused: it would run once).
var numberRanges = SettingRanges.table.reduce(function (out, entry) {
    out[entry.stateKey] = { low: entry.low, high: entry.high, integer: entry.whole, unset: entry.unset }
    return out
}, {})

// The keys in the order the record lists them.
var numberKeys = SolveMap.projectStateKeys.filter(function (k) { return numberRanges[k] !== undefined })

function rangeOf(key) {
    return numberRanges[key]
}

// A number as the field shows it.
function shown(key, value) {
    const v = Number(value)
    if (!isFinite(v))
        return "0"
    return numberRanges[key] && numberRanges[key].integer ? String(Math.floor(v)) : String(v)
}

// The number a stored value stands for, or NaN: a JSON number, or a text that is one ("150").
// Anything else (true, a list, "NaN", "abc") is no number at all.
function _number(value) {
    if (typeof value === "number")
        return value
    if (typeof value === "string" && value.trim() !== "" && /^[\s+-]*[0-9.eE+-]+\s*$/.test(value))
        return Number(value)
    return NaN
}

// The record with every refused number replaced by its default and every fraction in a whole-number
// field by its whole part, and the refusals in record order:
// { record, refused: [{ key, value, low, high, kept }] }. `defaults` gives the value kept (a key
// it lacks keeps the range's low end). Missing and null values are not refusals: the record simply
// does not set them.
function checked(record, defaults) {
    const out = Object.assign({}, record || {})
    const refused = []
    const fallbacks = defaults || {}
    for (const key of numberKeys) {
        if (!(key in out) || out[key] === undefined || out[key] === null)
            continue
        const range = numberRanges[key]
        const n = _number(out[key])
        if (isFinite(n) && (n === range.unset || (n >= range.low && n <= range.high))) {
            // A whole-number field shows a fraction's whole part, as an integer field already holds
            // it: the record takes what the field shows, so the solve and the next save see the same.
            if (range.integer && n !== Math.floor(n))
                out[key] = Math.floor(n)
            continue
        }
        const kept = fallbacks[key] !== undefined ? fallbacks[key] : range.low
        refused.push({ key: key, value: out[key], low: range.low, high: range.high, kept: kept })
        out[key] = kept
    }
    return { record: out, refused: refused }
}

// One line per refusal: "<field>: <reason>", the reason the typed number gets (`template` holds
// %1 low, %2 high, %3 kept); `nameOf(key)` gives the field's name.
function refusalLines(refused, template, nameOf) {
    return refused.map(function (r) {
        return Labelled.labelled(nameOf(r.key), String(template).arg(shown(r.key, r.low)).arg(shown(r.key, r.high))
                                                                .arg(shown(r.key, r.kept)))
    })
}
