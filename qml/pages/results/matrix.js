.pragma library

.import "figures.js" as Figures

// The strategy matrix's four inputs from the controller's answers for one node.
//   strategy   the node's HandStrategyMap
//   reach      its HandStrategyReachMap for the selected bucket (may be empty)
//   defs       the node's action definitions, fetched fresh (stats, else actions)
//   locks      the page's lock table entry of the node (hand label -> lock), or undefined
//   colorOf    the theme's actionColor; fallback the colour of a hand without any action
// Returns {weights, colors, actionTypeList, actionProbs}; the maps are new objects.
function build(strategy, reach, defs, locks, colorOf, fallback) {
    const s = strategy || {}
    const dominant = s.dominantActionTypes || {}
    const typeList = s.actionTypeList || []
    let probs = s.actionProbs || {}
    let weights = s.weights || {}
    if (reach && reach.weights !== undefined)
        weights = reach.weights || {}
    if (reach && reach.actionProbs !== undefined)
        probs = reach.actionProbs || {}
    const actions = defs || []

    const count = actionCount(actions, probs, typeList)
    if (locks && count > 0)
        probs = withLockPreview(probs, locks, count, weights)

    // One colour per key, not per hand: the theme's colour function is the costly part of a refresh.
    const colorCache = {}
    const colorFor = function (key) {
        const k = String(key)
        if (!(k in colorCache))
            colorCache[k] = colorOf(key)
        return colorCache[k]
    }
    const colors = {}
    const hands = Object.keys(weights)
    for (let i = 0; i < hands.length; ++i) {
        const hand = hands[i]
        let color = fallback
        const list = probs[hand]
        if (list && list.length > 0 && actions.length > 0) {
            const best = bestActionIndex(list, actions.length)
            const action = actions[best] || {}
            const name = action.name
            color = colorFor(name !== undefined && name !== null && String(name) !== "" ? name : action.actionType)
        } else if (dominant[hand] !== undefined) {
            color = colorFor(dominant[hand])
        }
        colors[hand] = color
    }

    const keys = []
    for (let k = 0; k < count; ++k) {
        if (k < actions.length)
            keys.push(Figures.colorKeyOf(actions[k]))
        else if (k < typeList.length)
            keys.push(typeList[k])
        else
            keys.push("none")
    }
    return { weights: weights, colors: colors, actionTypeList: keys, actionProbs: probs }
}

// The node's action count: its definitions, else the first probability list met, else the type list.
function actionCount(defs, probs, typeList) {
    if (defs && defs.length > 0)
        return defs.length
    const hands = Object.keys(probs || {})
    if (hands.length > 0) {
        const first = probs[hands[0]]
        if (first && first.length > 0)
            return first.length
    }
    return typeList ? typeList.length : 0
}

// The first index with the largest finite value among the first `limit` entries; ties keep the lower index.
function bestActionIndex(list, limit) {
    const n = Math.min(list.length, limit)
    let best = 0
    let bestValue = -1
    for (let i = 0; i < n; ++i) {
        const v = Number(list[i])
        if (isFinite(v) && v > bestValue) {
            bestValue = v
            best = i
        }
    }
    return best
}

// The locked hands' distributions laid over the solved ones, before any re-solve; with `shown`
// (hand → weight), only over the hands the matrix shows: a class held at a node it never reaches
// has no cell to draw.
function withLockPreview(probs, locks, count, shown) {
    const out = Object.assign({}, probs)
    const hands = Object.keys(locks)
    for (let i = 0; i < hands.length; ++i) {
        if (shown && !(hands[i] in shown))
            continue
        const preview = lockPreview(locks[hands[i]], count)
        if (preview)
            out[hands[i]] = preview
    }
    return out
}

// One lock as a probability list of `count` entries, or null when the lock is unusable.
function lockPreview(lock, count) {
    if (!lock || count <= 0)
        return null
    const list = lock.actionProbs
    if (list && list.length === count) {
        const clean = []
        let sum = 0
        for (let k = 0; k < count; ++k) {
            const v = Number(list[k])
            const p = isFinite(v) && v > 0 ? v : 0
            clean.push(p)
            sum += p
        }
        return clean.map(function (p) { return sum > 0 ? p / sum : 1 / count })
    }
    const indexRaw = lock.actionIndex === undefined ? -1 : Number(lock.actionIndex)
    if (!isFinite(indexRaw) || indexRaw < 0 || indexRaw >= count)
        return null
    const raw = lock.actionProb === undefined ? 1.0 : Number(lock.actionProb)
    const p = isFinite(raw) ? Math.max(0, Math.min(1, raw)) : 1.0
    if (count === 1)
        return [1.0]
    const out = []
    for (let k = 0; k < count; ++k)
        out.push(k === Math.floor(indexRaw) ? p : (1 - p) / (count - 1))
    return out
}

// The legend's entries: actions taken more than 5 % of the time.
function legendEntries(actions) {
    const out = []
    const list = actions || []
    for (let i = 0; i < list.length; ++i) {
        const f = Number(list[i].frequency)
        if (isFinite(f) && f > 0.05)
            out.push(list[i])
    }
    return out
}
