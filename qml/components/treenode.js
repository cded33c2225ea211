.pragma library
.import "solvestatus.js" as Status

// Reading rules and colour arithmetic of a game-tree row: pure functions.

function _text(v) {
    return v === undefined || v === null ? "" : String(v)
}

function _suffix(raw, prefix) {
    return raw.indexOf(prefix) === 0 ? raw.slice(prefix.length).trim() : ""
}

function _sized(raw, t, word, typePrefix) {
    const fromAction = _suffix(raw, word)
    if (fromAction !== "")
        return { key: word + " %1", arg: fromAction }
    if (t.indexOf(typePrefix) === 0) {
        const fromType = t.slice(typePrefix.length).trim()
        if (fromType !== "")
            return { key: word + " %1", arg: fromType }
    }
    return { key: word, arg: "" }
}

// Which label a row shows: `key` is one of the translated texts ("Bet %1", "Raise %1", "Bet",
// "Raise", "Check", "Call", "Fold", "All-in") with `arg` for its %1, or "" to show `raw` as it is.
function actionLabel(action, actionType) {
    const raw = _text(action)
    const t = _text(actionType).trim().toLowerCase()
    const kind = t === "" ? "" : t.split(/\s+/)[0]
    switch (kind) {
    case "check": return { key: "Check", arg: "", raw: raw }
    case "call": return { key: "Call", arg: "", raw: raw }
    case "fold": return { key: "Fold", arg: "", raw: raw }
    case "allin": return { key: "All-in", arg: "", raw: raw }
    case "bet": return Object.assign(_sized(raw, t, "Bet", "bet "), { raw: raw })
    case "raise": return Object.assign(_sized(raw, t, "Raise", "raise "), { raw: raw })
    }
    if (raw.indexOf("Bet ") === 0)
        return { key: "Bet %1", arg: raw.slice(4).trim(), raw: raw }
    if (raw.indexOf("Raise ") === 0)
        return { key: "Raise %1", arg: raw.slice(6).trim(), raw: raw }
    if (["Bet", "Raise", "Check", "Call", "Fold"].indexOf(raw) >= 0)
        return { key: raw, arg: "", raw: raw }
    if (raw === "All-In" || raw === "All-in")
        return { key: "All-in", arg: "", raw: raw }
    return { key: "", arg: "", raw: raw }
}

// An action name in the interface language, in the words the tree rows use (context "TreeNode",
// where TreeNode.qml marks them); a name it does not know (a card) comes back as it is.
function translatedActionLabel(action, actionType) {
    const label = actionLabel(action, actionType)
    if (label.key === "")
        return label.raw
    const word = qsTranslate("TreeNode", label.key)
    return label.arg !== "" ? word.arg(label.arg) : word
}

// The theme's colour key for the row: a sized bet or raise keeps its size's own colour.
function actionColorKey(action, actionType) {
    const t = _text(actionType).toLowerCase()
    const raw = _text(action)
    if ((t === "bet" || t === "raise") && raw.indexOf("%") >= 0)
        return raw
    return t
}

function _color(c) {
    return typeof c === "string" ? Qt.color(c) : c
}

function mix(a, b, t) {
    a = _color(a)
    b = _color(b)
    const k = Math.max(0, Math.min(1, Number(t) || 0))
    return Qt.rgba(a.r * (1 - k) + b.r * k, a.g * (1 - k) + b.g * k, a.b * (1 - k) + b.b * k, 1)
}

function luma(c) {
    if (c === undefined || c === null || c === "")
        return 0
    c = _color(c)
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b
}

function isLight(c) {
    return luma(c) >= 0.62
}

// The row's EV with its sign ("+1.25", "-0.40"); an EV that rounds to zero reads "0.00", unsigned.
function evFigure(ev) {
    const text = Status.fixedText(ev, 2)
    return Number(text) > 0 ? "+" + text : text
}
