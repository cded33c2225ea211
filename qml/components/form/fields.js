.pragma library
.import "../solvemap.js" as SolveMap

// Number fields of the set-up page. No set-up number takes a thousands separator, so "," is a
// decimal point like "." in every language ("7,5" is 7.5); what a field cannot take as written is
// refused whole, never cut to a number the user did not type.

// A typed text read for a field `{ integer, low, high, decimals, signed }`: { value, error }, error
// one of "" (value holds the number), "empty", "sign" (a sign where the field takes none),
// "number", "whole" (a decimal point in an integer field), "decimals" (more than the field keeps)
// and "range".
function readTyped(text, field) {
    var t = String(text === undefined || text === null ? "" : text).trim()
    if (t === "")
        return { value: NaN, error: "empty" }
    var negative = false
    if (t[0] === "-" || t[0] === "+") {
        if (!field.signed)
            return { value: NaN, error: "sign" }
        negative = t[0] === "-"
        t = t.substring(1)
    }
    var m = /^([0-9]*)(?:[.,]([0-9]*))?$/.exec(t)
    if (!m || (m[1] === "" && (m[2] === undefined || m[2] === "")))
        return { value: NaN, error: "number" }
    var fraction = m[2] === undefined ? null : m[2]
    if (field.integer && fraction !== null)
        return { value: NaN, error: "whole" }
    if (fraction !== null && fraction.length > (field.decimals || 0))
        return { value: NaN, error: "decimals" }
    var value = Number((negative ? "-" : "") + (m[1] === "" ? "0" : m[1]) + (fraction ? "." + fraction : ""))
    if (!(value >= field.low && value <= field.high))
        return { value: value, error: "range" }
    return { value: value, error: "" }
}

// The widest text a field can show: the digits of its top and, for a decimal field, the point and
// every decimal it keeps ("000000.00" for 0.01 to 100000 with two decimals).
function widestText(field) {
    var digits = String(Math.floor(Math.abs(Number(field.high) || 0))).length
    var text = new Array(digits + 1).join("0")
    return field.integer || !(field.decimals > 0) ? text : text + "." + new Array(field.decimals + 1).join("0")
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
