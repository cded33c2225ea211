.pragma library

// The results page's path through the solved tree, as plain data: `levels` is an array of
// {nodeIndex, selectedActionIndex} rows from the root down (a copy of the page's ListModel), and
// `actionsOf(nodeIndex)` / `metaOf(nodeIndex)` answer the controller's node queries.

// "Ah" from any card text: first character upper-cased, second lower-cased, the rest dropped.
function normalizeCardText(t) {
    const s = t === undefined || t === null ? "" : String(t)
    if (s.length < 2)
        return ""
    return s.charAt(0).toUpperCase() + s.charAt(1).toLowerCase()
}

function stripSpaces(text) {
    return String(text === undefined || text === null ? "" : text).replace(/\s+/g, "")
}

// The item at `index`, or undefined when the list or the index does not hold it.
function safeActionAt(actions, index) {
    if (!actions || index === undefined || index === null)
        return undefined
    const i = Number(index)
    if (!isFinite(i) || i < 0 || i >= actions.length || Math.floor(i) !== i)
        return undefined
    return actions[i]
}

function singleActionList(actions, index) {
    const item = safeActionAt(actions, index)
    return item === undefined ? [] : [item]
}

function isDecided(row) {
    if (!row)
        return false
    const s = Number(row.selectedActionIndex)
    return row.selectedActionIndex !== undefined && row.selectedActionIndex !== null && isFinite(s) && s >= 0
}

// A usable child index of an action at node `fromNode`: a whole node index after `fromNode` and
// below `nodeCount`, or -1. The tree lists parents before their children, so a walk that only
// goes forward always ends, whatever a damaged tree says.
function childIndexOf(action, nodeCount, fromNode) {
    if (!action || action.childIndex === undefined || action.childIndex === null)
        return -1
    const c = Number(action.childIndex)
    if (!isFinite(c) || Math.floor(c) !== c || c <= Number(fromNode) || c < 0 || c >= nodeCount)
        return -1
    return c
}

// The display card recorded for a chance node, when it still names the chosen card's rank: an entry
// left from an earlier tree or an earlier practice deal must never put a card on the board that the
// path did not take.
function displayCardFor(overrides, nodeIndex, chosenName) {
    if (!overrides)
        return ""
    const shown = normalizeCardText(overrides[String(nodeIndex)])
    const chosen = normalizeCardText(chosenName)
    if (shown.length !== 2 || chosen.length !== 2 || String(chosenName).length !== 2)
        return ""
    return shown.charAt(0) === chosen.charAt(0) ? shown : ""
}

// The board implied by levels 0 .. levelExclusive-1 (all levels when levelExclusive is undefined):
// the solved board without blanks, followed by each dealt card chosen along the path.
function boardFromSelections(boardText, levels, actionsOf, metaOf, overrides, levelExclusive) {
    let board = stripSpaces(boardText)
    const rows = levels || []
    let end = rows.length
    if (levelExclusive !== undefined)
        end = Math.min(Math.max(0, Number(levelExclusive) || 0), rows.length)
    for (let i = 0; i < end; ++i) {
        const row = rows[i]
        if (!isDecided(row))
            continue
        const action = safeActionAt(actionsOf(row.nodeIndex), row.selectedActionIndex)
        const name = action && action.name !== undefined ? String(action.name) : ""
        if (name.length !== 2)
            continue
        let card = name
        const meta = metaOf(row.nodeIndex) || {}
        if (meta.nodeType === "chance") {
            const shown = displayCardFor(overrides, row.nodeIndex, name)
            if (shown !== "")
                card = shown
        }
        board += normalizeCardText(card)
    }
    return board
}

// The name of the last action `actor` chose at a decision node along the path, or "".
function lastSelectedActionNameForActor(levels, actionsOf, metaOf, actor) {
    let last = ""
    const rows = levels || []
    for (let i = 0; i < rows.length; ++i) {
        const row = rows[i]
        if (!isDecided(row))
            continue
        const meta = metaOf(row.nodeIndex) || {}
        if (meta.nodeType !== "decision" || meta.player !== actor)
            continue
        const action = safeActionAt(actionsOf(row.nodeIndex), row.selectedActionIndex)
        if (action && action.name !== undefined && String(action.name) !== "")
            last = String(action.name)
    }
    return last
}

// What one level of the Game Tree card shows, from its row and the node's data.
function levelView(row, isCurrent, meta, actions) {
    const m = meta || {}
    const list = actions || []
    const decided = isDecided(row)
    const shown = decided ? singleActionList(list, row.selectedActionIndex) : list
    // Both players all in before the river: the betting is over and the node's actions are the
    // board's remaining cards, so the level is a deal like a chance node's.
    const isRunOut = m.nodeType === "terminal" && list.length > 0
                     && list.every(function (a) { return a && String(a.name).length === 2 })
    const isChance = m.nodeType === "chance" || isRunOut
    const isDecision = m.nodeType === "decision"
    return {
        decided: decided,
        shownActions: shown,
        isChance: isChance,
        isRunOut: isRunOut,
        isDecision: isDecision,
        isLeafWithChoices: isCurrent && isDecision && !decided && list.length > 1
    }
}

// The pot a tree row shows: the child's pot when the child is known (a bet row shows the pot
// after the bet), else the node's own.
function rowPot(childMeta, nodeMeta) {
    const c = childMeta && childMeta.pot !== undefined ? Number(childMeta.pot) : NaN
    if (isFinite(c))
        return c
    const n = nodeMeta && nodeMeta.pot !== undefined ? Number(nodeMeta.pot) : NaN
    return isFinite(n) ? n : 0
}
