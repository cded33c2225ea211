.pragma library
.import "../../components/solvestatus.js" as Status

// Figures of the home page: the solve-activity heat map, the solve history panel, the
// solves-over-time chart and the practice tiles. Pure functions of their arguments; dates are
// local calendar days at local midnight. Texts come in from the page (already translated), so
// everything here follows the interface language without knowing about it.

// `var`, not `const`: only var declarations are visible through the page's import qualifier.
var DASH = "\u2014"

// The chart's plot item keeps room for the y labels on the left and the dates below.
var PLOT_LEFT = 30
var PLOT_RIGHT = 8
var PLOT_TOP = 8
var PLOT_BOTTOM = 18

var MIN_HEAT_CELL = 14

// A solve count as shown: finite numbers rounded (halves upward), never negative; anything else 0.
function countOf(value) {
    if (typeof value !== "number" || !isFinite(value))
        return 0
    return Math.max(0, Math.round(value))
}

function isFiniteNumber(value) {
    return typeof value === "number" && isFinite(value)
}

// "2026-03-01" → local midnight of that day; null for anything that is not three integer parts.
function parseIsoDate(s) {
    if (s === undefined || s === null || s === "")
        return null
    const parts = String(s).split("-")
    if (parts.length !== 3)
        return null
    const year = parseInt(parts[0], 10)
    const month = parseInt(parts[1], 10)
    const day = parseInt(parts[2], 10)
    if (!isFinite(year) || !isFinite(month) || !isFinite(day))
        return null
    const date = new Date(2000, 0, 1)
    // setFullYear keeps two-digit years literal (the constructor would map 24 to 1924).
    date.setFullYear(year, month - 1, day)
    return date
}

function localMidnight(date) {
    const d = new Date(2000, 0, 1)
    d.setFullYear(date.getFullYear(), date.getMonth(), date.getDate())
    return d
}

// Built from calendar fields, so a daylight-saving change inside the week cannot shift the day.
function startOfWeekMonday(date) {
    const weekday = date.getDay()
    const back = weekday === 0 ? 6 : weekday - 1
    const d = new Date(2000, 0, 1)
    d.setFullYear(date.getFullYear(), date.getMonth(), date.getDate() - back)
    return d
}

// Cells that stand for a day up to today: present, not padding, not in the future.
function isCountedCell(cell) {
    return cell !== undefined && cell !== null && cell.isPadding !== true && cell.isFuture !== true
}

function _cells(grid) {
    return Array.isArray(grid) ? grid : (grid && grid.length !== undefined ? Array.prototype.slice.call(grid) : [])
}

function totalSolves(grid) {
    let total = 0
    for (const cell of _cells(grid)) {
        if (isCountedCell(cell))
            total += countOf(cell.solves)
    }
    return total
}

function solvesThisWeek(grid, today) {
    const first = startOfWeekMonday(today).getTime()
    const last = localMidnight(today).getTime()
    let total = 0
    for (const cell of _cells(grid)) {
        if (!isCountedCell(cell))
            continue
        const date = parseIsoDate(cell.date)
        if (date === null)
            continue
        const t = date.getTime()
        if (t >= first && t <= last)
            total += countOf(cell.solves)
    }
    return total
}

// Run time per solve over the days that recorded a run time; NaN when there is none. Days whose
// solves carry no run time stay out of both sums, so they cannot dilute the average.
function averageRuntimeSeconds(grid) {
    let runtimeMs = 0
    let solves = 0
    for (const cell of _cells(grid)) {
        if (!isCountedCell(cell) || !isFiniteNumber(cell.runtimeMsSum) || cell.runtimeMsSum <= 0)
            continue
        runtimeMs += Math.max(0, Math.round(cell.runtimeMsSum))
        if (isFiniteNumber(cell.solves) && cell.solves > 0)
            solves += Math.max(0, Math.round(cell.solves))
    }
    if (runtimeMs === 0 || solves === 0)
        return NaN
    return runtimeMs / 1000 / solves
}

const ENGLISH_DURATIONS = { seconds: "%1s", minutes: "%1m", minutesSeconds: "%1m %2s" }

// Whole seconds are rounded before minutes are split off, so 119.6 s reads "2m" (not "1m 60s")
// and 59.96 s reads "1m" (not "60.0s").
function formatDurationSeconds(seconds, formats) {
    const f = formats || ENGLISH_DURATIONS
    if (!isFiniteNumber(seconds) || seconds <= 0)
        return DASH
    const tenths = Math.round(seconds * 10) / 10
    if (tenths < 60)
        return f.seconds.arg(tenths.toFixed(1))
    const whole = Math.round(seconds)
    const minutes = Math.floor(whole / 60)
    const rest = whole - 60 * minutes
    return rest <= 0 ? f.minutes.arg(minutes) : f.minutesSeconds.arg(minutes).arg(rest)
}

// Columns the cell size is worked out for. An empty grid keeps the six-month layout: sized for one
// column, its seven rows would be as tall as the card is wide.
var SIX_MONTH_WEEKS = 26

function layoutWeekCount(grid) {
    const weeks = Math.floor(_cells(grid).length / 7)
    return weeks > 0 ? weeks : SIX_MONTH_WEEKS
}

// Columns never shrink below 14 px; weeks that do not fit are cut off at the right edge.
function heatCellSize(gridWidth, weeks) {
    return Math.max(MIN_HEAT_CELL, Math.floor(gridWidth / Math.max(1, weeks)))
}

// The month whose 1st lies in the week's column, else "".
function monthLabelForWeek(grid, weekIndex, monthNames) {
    const cells = _cells(grid)
    for (let i = weekIndex * 7; i < weekIndex * 7 + 7; ++i) {
        const cell = cells[i]
        if (cell === undefined || cell === null || cell.isPadding === true || !cell.date)
            continue
        const date = parseIsoDate(cell.date)
        if (date !== null && date.getDate() === 1)
            return monthNames[date.getMonth()]
    }
    return ""
}

// Fallbacks are the dark palette's values when no theme is handed down.
function cellColor(solves, theme) {
    if (!isFiniteNumber(solves) || solves <= 0)
        return theme ? theme.surface2 : "#21262D"
    if (!theme)
        return solves === 1 ? "#0E4429" : solves === 2 ? "#26A641" : "#39D353"
    if (solves >= 3)
        return theme.accent
    // On the light palette the darkened accent would read as the busiest day of all; a
    // stronger tint of the accent keeps two solves between one and three there.
    if (solves >= 2)
        return theme.dark === false ? theme.withOpacity(theme.accent, 0.8) : theme.accentMuted
    return theme.withOpacity(theme.accent, 0.55)
}

// "%1%2" / "Solves: %1" / "Avg iters: %1" / "Avg expl: %1", each template given by the page.
function cellTooltip(cell, texts) {
    if (!cell || cell.isPadding === true)
        return ""
    const iterations = isFiniteNumber(cell.avgIterations) ? Math.round(cell.avgIterations) : 0
    const exploitability = isFiniteNumber(cell.avgExploitability) ? cell.avgExploitability : 0
    return [texts.day.arg(cell.date !== undefined ? String(cell.date) : "").arg(cell.isFuture === true ? texts.future : ""),
            texts.solves.arg(countOf(cell.solves)),
            texts.iterations.arg(iterations),
            texts.exploitability.arg(Status.fixedText(exploitability, 4))].join("\n")
}

function cumulativeSolves(days) {
    const out = []
    let sum = 0
    for (const day of _cells(days)) {
        if (day && isFiniteNumber(day.solves))
            sum += Math.max(0, Math.round(day.solves))
        out.push(sum)
    }
    return out
}

// Run time so far over all solves so far (days without a run time included); NaN until both exist.
function cumulativeAvgRuntimeSec(days) {
    const out = []
    let solves = 0
    let runtimeMs = 0
    for (const day of _cells(days)) {
        if (day && isFiniteNumber(day.solves) && day.solves > 0)
            solves += Math.max(0, Math.round(day.solves))
        if (day && isFiniteNumber(day.runtimeMsSum) && day.runtimeMsSum > 0)
            runtimeMs += Math.max(0, Math.round(day.runtimeMsSum))
        out.push(solves > 0 && runtimeMs > 0 ? runtimeMs / 1000 / solves : NaN)
    }
    return out
}

function maxCumulativeSolves(cumulative) {
    if (!cumulative || cumulative.length === 0)
        return 1
    return Math.max(1, Math.round(cumulative[cumulative.length - 1]))
}

function maxAvgRuntimeSec(averages) {
    let best = 0
    for (const v of averages || []) {
        if (isFiniteNumber(v) && v > best)
            best = v
    }
    return best > 0 ? best : 1
}

function plotWidth(itemWidth) {
    return Math.max(1, itemWidth - PLOT_LEFT - PLOT_RIGHT)
}

function plotHeight(itemHeight) {
    return Math.max(1, itemHeight - PLOT_TOP - PLOT_BOTTOM)
}

// Points of both lines in item coordinates. The run-time line is scaled so that its highest value
// sits at the height of the current total of solves; its gaps (days without a value) are bridged.
function chartSeries(cumulative, averages, maxSolves, maxRuntime, itemWidth, itemHeight) {
    const n = cumulative.length
    const w = plotWidth(itemWidth)
    const h = plotHeight(itemHeight)
    const stepX = n <= 1 ? 0 : w / (n - 1)
    // A lone day stands in the middle, clear of the axis it would otherwise sit on.
    const firstX = n === 1 ? PLOT_LEFT + w / 2 : PLOT_LEFT
    const scaleY = h / maxSolves
    const solves = []
    const runtime = []
    for (let i = 0; i < n; ++i) {
        const x = firstX + i * stepX
        solves.push({ x: x, y: PLOT_TOP + h - cumulative[i] * scaleY })
        const v = averages[i]
        if (isFiniteNumber(v) && v > 0) {
            const scaled = v / maxRuntime * maxSolves
            runtime.push({ x: x, y: PLOT_TOP + h - scaled * scaleY, index: i })
        }
    }
    return { solves: solves, runtime: runtime }
}

// The day under the pointer, or -1 without days.
function hoverIndexAt(pointerX, itemWidth, n) {
    if (n <= 0)
        return -1
    const w = plotWidth(itemWidth)
    const xx = Math.max(0, Math.min(w, pointerX - PLOT_LEFT))
    const index = n === 1 ? 0 : Math.round(xx / w * (n - 1))
    return Math.max(0, Math.min(n - 1, index))
}

// Where the chart's tip stands: centred over the marked day, kept inside the plot's width, and
// below the day where there is no room above it (the top of the line).
function tipPosition(dot, tipWidth, tipHeight, itemWidth) {
    const gap = 8
    const x = Math.max(0, Math.min(itemWidth - tipWidth, dot.x - tipWidth / 2))
    const above = dot.y - gap - tipHeight
    return { x: x, y: above >= 0 ? above : dot.y + gap }
}

// "%1\nDaily: %2\nTotal: %3\nAvg runtime: %4" filled for one day; "" outside the list.
function chartTooltip(days, cumulative, averages, index, template, secondsFormat) {
    const list = _cells(days)
    if (index < 0 || index >= list.length)
        return ""
    const day = list[index] || {}
    const avg = averages[index]
    const avgText = isFiniteNumber(avg) && avg > 0 ? secondsFormat.arg(avg.toFixed(1)) : DASH
    return template.arg(day.date !== undefined ? String(day.date) : "")
                   .arg(countOf(day.solves))
                   .arg(countOf(cumulative[index]))
                   .arg(avgText)
}

function dateAt(days, index) {
    const list = _cells(days)
    if (index < 0 || index >= list.length || !list[index] || !list[index].date)
        return ""
    return String(list[index].date)
}

// The three practice tiles' values; missing counts read 0, missing average losses read "no value".
function practiceTiles(stats) {
    const s = stats || {}
    const number = (key, fallback) => {
        const v = s[key] === undefined || s[key] === null ? fallback : Number(s[key])
        return v
    }
    const todayHands = number("todayHands", 0)
    const totalHands = number("totalHands", 0)
    const plainCount = v => isFinite(v) ? String(v) : "0"
    const accuracy = (hands, pct) => hands > 0 && isFinite(pct) ? String(Math.round(pct)) : DASH
    const evLoss = (hands, loss) => hands > 0 && isFinite(loss) ? loss.toFixed(3) : DASH
    return {
        hands: plainCount(todayHands) + " / " + plainCount(totalHands),
        accuracy: accuracy(todayHands, number("todayAccuracyPct", 0)) + " / "
                  + accuracy(totalHands, number("totalAccuracyPct", 0)),
        evLoss: evLoss(todayHands, number("todayAvgEvLoss", NaN)) + " / "
                + evLoss(totalHands, number("totalAvgEvLoss", NaN))
    }
}

// "%1 available" with a non-zero thread count, else the dash.
function threadsText(count, template) {
    const n = Number(count)
    return isFinite(n) && n !== 0 ? template.arg(n) : DASH
}

function memoryText(total, available, template) {
    const part = v => v === undefined || v === null || String(v) === "" ? DASH : String(v)
    return template.arg(part(total)).arg(part(available))
}
