.pragma library
.import "../../../components/treenode.js" as TreeRow
.import "../../../components/solvestatus.js" as Status
.import "../../../components/labelled.js" as Labelled

// The practice hand log's details of one logged hand: the steps by street, the winner, the
// amount won and the rake. Pure: the showdown evaluation comes in as a function.

var STEP_SEPARATOR = " \u2192 "
var DASH = "\u2014"

function _text(v) {
    return v === undefined || v === null ? "" : String(v)
}

function _isFiniteNumber(v) {
    return v !== undefined && v !== null && v !== "" && typeof v !== "boolean" && isFinite(Number(v))
}

// Fixed-point, halves away from zero, never "-0".
function fixed(v, decimals) {
    return _isFiniteNumber(v) ? Status.fixedText(v, decimals) : DASH
}

function isMistakeEntry(entry) {
    const e = entry || {}
    return e.isMistake === true || (_isFiniteNumber(e.evLoss) && Number(e.evLoss) > 0)
}

// The entry's footer in the interface language: "Perfect" or "EV -0.125". Called by the
// delegate's binding, so a language switch rewords it.
function footerText(entry) {
    return isMistakeEntry(entry) ? "EV -" + fixed((entry || {}).evLoss, 3) : qsTranslate("ResultsPage", "Perfect")
}

// The hand's outcome in a line for the table and the header: "OOP wins 32.50", "Split pot", or
// "" when no pot was settled.
function outcomeText(details) {
    const d = details || {}
    const w = _text(d.winner)
    if (w === "TIE")
        return qsTranslate("ResultsPage", "Split pot")
    if (w !== "OOP" && w !== "IP")
        return ""
    return qsTranslate("ResultsPage", "%1 wins %2").arg(w).arg(fixed(d.wonAmount, 2))
}

// The summary's winner: the seat, "Tie" in the interface language, or a dash.
function winnerLabel(winner) {
    const w = _text(winner)
    return w === "TIE" ? qsTranslate("ResultsPage", "Tie") : (w !== "" ? w : DASH)
}

// A logged step ("OOP: Bet 50%") in the interface language: the seat stays, the action is worded
// as the tree rows word it.
function stepLabel(stepText) {
    const text = _text(stepText).trim()
    const colon = text.indexOf(":")
    if (colon < 0)
        return TreeRow.translatedActionLabel(text, "")
    const actor = text.substr(0, colon).trim()
    const action = text.substr(colon + 1).trim()
    return Labelled.labelled(actor, TreeRow.translatedActionLabel(action, ""))
}

// The steps of a line: {actor, action, text} in order; empty steps dropped.
function parseSteps(line) {
    const text = _text(line)
    if (text === "")
        return []
    const parts = text.split(STEP_SEPARATOR)
    const steps = []
    for (let i = 0; i < parts.length; ++i) {
        const step = parts[i].trim()
        if (step === "")
            continue
        const colon = step.indexOf(":")
        const actor = colon >= 0 ? step.substr(0, colon).trim() : ""
        const action = colon >= 0 ? step.substr(colon + 1).trim() : step
        const shown = actor !== "" && action !== "" ? actor + ": " + action : step
        steps.push({ actor: actor, action: action, text: shown })
    }
    return steps
}

// The street the first step belongs to: a board that starts on the turn or the river (more
// cards than the flop and the chance steps of the line account for) starts there.
function startStreet(boardText, steps) {
    const cards = Math.floor(_text(boardText).replace(/\s+/g, "").length / 2)
    let chance = 0
    for (let i = 0; i < steps.length; ++i) {
        if (steps[i].actor === "Chance")
            ++chance
    }
    return Math.max(0, Math.min(2, cards - 3 - chance))
}

function streetsOf(boardText, steps) {
    const streets = [[], [], []]
    let street = startStreet(boardText, steps)
    for (let i = 0; i < steps.length; ++i) {
        if (steps[i].actor === "Chance") {
            street = Math.min(2, street + 1)
            continue
        }
        streets[street].push(steps[i].text)
    }
    return streets
}

function winnerByFold(steps) {
    for (let i = steps.length - 1; i >= 0; --i) {
        if (steps[i].text.indexOf("Fold") < 0)
            continue
        if (steps[i].actor === "OOP")
            return "IP"
        if (steps[i].actor === "IP")
            return "OOP"
        return ""
    }
    return ""
}

// The pot both seats matched: a bet nobody called goes back to its owner and is not in it.
function matchedPot(pot, investedOop, investedIp) {
    const p = Number(pot)
    const o = Number(investedOop)
    const i = Number(investedIp)
    if (!isFinite(p))
        return NaN
    return isFinite(o) && isFinite(i) ? Math.max(0, p - Math.abs(o - i)) : p
}

function rakeOf(pot, utilityModel, rakePercent, rakeCap) {
    if (_text(utilityModel).toLowerCase() === "icm")
        return 0
    const p = Number(pot)
    const pct = Number(rakePercent)
    if (!(p > 0) || !(pct > 0))
        return 0
    const raw = p * pct / 100
    const cap = Number(rakeCap) > 0 ? Number(rakeCap) : raw
    return Math.min(raw, cap)
}

// PracticeHandDetails of an entry. `showdown(board10, oopText, ipText)` answers a ShowdownResult
// (or nothing); `settings` holds the page's utilityModel, rakePercent and rakeCap.
function buildDetails(entry, showdown, settings) {
    const e = entry || {}
    const s = settings || {}
    const board = _text(e.board)
    const oopText = _text(e.oop)
    const ipText = _text(e.ip)
    const steps = parseSteps(e.line)
    const streets = streetsOf(board, steps)
    let winner = winnerByFold(steps)
    if (winner === "" && board.length >= 10 && oopText.length >= 4 && ipText.length >= 4
            && typeof showdown === "function") {
        const answer = showdown(board.substr(0, 10), oopText, ipText)
        const w = answer ? _text(answer.winner) : ""
        if (w === "OOP" || w === "IP" || w === "TIE")
            winner = w
    }
    if (winner === "")
        winner = DASH
    // A hand that ended at a mistake was never played out: no pot is settled, so no winner,
    // no amount and no rake.
    const settled = _text(e.endedReason) !== "suboptimal"
    if (!settled)
        winner = DASH
    let won = NaN
    let rake = NaN
    if (settled && _isFiniteNumber(e.pot) && _isFiniteNumber(e.investedOop) && _isFiniteNumber(e.investedIp)) {
        const pot = matchedPot(e.pot, e.investedOop, e.investedIp)
        // Each seat's share of the matched pot is the smaller of the two investments.
        const matched = Math.min(Number(e.investedOop), Number(e.investedIp))
        rake = rakeOf(pot, s.utilityModel, s.rakePercent, s.rakeCap)
        if (winner === "OOP" || winner === "IP")
            won = pot - rake - matched
        else if (winner === "TIE")
            won = (pot - rake) / 2 - matched
    } else if (settled) {
        rake = rakeOf(e.pot, s.utilityModel, s.rakePercent, s.rakeCap)
    }
    return {
        oopText: oopText,
        ipText: ipText,
        flopBoard: board.length > 6 ? board.substr(0, 6) : board,
        turnCard: board.length >= 8 ? board.substr(6, 2) : "",
        riverCard: board.length >= 10 ? board.substr(8, 2) : "",
        flopActions: streets[0],
        turnActions: streets[1],
        riverActions: streets[2],
        winner: winner,
        wonAmount: won,
        rakeTaken: rake,
        showdown: settled && winnerByFold(steps) === "" && winner !== DASH
    }
}

// Where the details panel's columns go in a viewport `width` wide: in their order, each row as
// many as fit at their natural widths (clamped to the viewport), `divider` px between neighbours.
// Of the layouts with the fewest rows, the one whose widest row is narrowest, so a column that
// wraps takes its neighbours along rather than standing alone. In each row the room to spare goes
// to the narrowest columns first, so columns come out even where their contents allow.
// Answers { rows, slots: [{ row, x, width }] } with whole-pixel x and width.
function detailsColumns(naturalWidths, width, divider) {
    const total = Math.max(0, Math.floor(Number(width) || 0))
    const gap = Math.max(0, Number(divider) || 0)
    const natural = (naturalWidths || []).map(function (v) {
        return Math.min(total, Math.max(0, Math.ceil(Number(v) || 0)))
    })
    const n = natural.length
    if (n === 0)
        return { rows: 0, slots: [] }
    const rowWidth = function (from, to) {
        let sum = gap * (to - from - 1)
        for (let i = from; i < to; ++i)
            sum += natural[i]
        return sum
    }
    // Each bit of a mask breaks the row after that column; five columns make sixteen layouts.
    let best = null
    for (let mask = 0; mask < (1 << (n - 1)); ++mask) {
        const rows = []
        let from = 0
        for (let i = 0; i < n; ++i) {
            if (i === n - 1 || (mask & (1 << i))) {
                rows.push([from, i + 1])
                from = i + 1
            }
        }
        let widest = 0
        let fits = true
        for (let r = 0; r < rows.length; ++r) {
            const w = rowWidth(rows[r][0], rows[r][1])
            fits = fits && w <= total
            widest = Math.max(widest, w)
        }
        if (fits && (best === null || rows.length < best.rows.length
                     || (rows.length === best.rows.length && widest < best.widest)))
            best = { rows: rows, widest: widest }
    }
    const slots = []
    for (let r = 0; r < best.rows.length; ++r) {
        const from = best.rows[r][0]
        const to = best.rows[r][1]
        const room = total - gap * (to - from - 1)
        // Water-filling: the columns wider than an even share keep their width, the rest share what is left.
        const wide = {}
        let even = room / (to - from)
        for (let changed = true; changed;) {
            changed = false
            let fixed = 0
            let free = 0
            for (let i = from; i < to; ++i) {
                if (wide[i])
                    fixed += natural[i]
                else
                    ++free
            }
            even = free > 0 ? (room - fixed) / free : 0
            for (let i = from; i < to; ++i) {
                if (!wide[i] && natural[i] > even) {
                    wide[i] = true
                    changed = true
                }
            }
        }
        let x = 0
        for (let i = from; i < to; ++i) {
            const w = i === to - 1 ? total - x : Math.floor(wide[i] ? natural[i] : even)
            slots.push({ row: r, x: x, width: w })
            x += w + gap
        }
    }
    return { rows: best.rows.length, slots: slots }
}
