.pragma library
.import "../../components/solvestatus.js" as Status

// Logic of the solve page that is not drawing: clock texts, the thread chooser, the run list and
// the read-outs derived from the controller's status. Pure functions of their arguments, except the
// run-list helpers, which edit the ListModel they are given.

// ---- numbers and clock texts --------------------------------------------------------------------

function pad2(n) {
    return String(n).padStart(2, "0")
}

// The shortest decimal text that reads back as the same number, as the script engine prints it
// (0.018000000000000002 stays so); an unset value gives "".
function numberText(value) {
    if (value === undefined || value === null)
        return ""
    return String(Number(value))
}

// "mm:ss" with no hour field (75 minutes read 75:00). Negative or not finite counts as 0, so an
// estimate that overshoots never shows a negative clock.
function minutesSeconds(totalSeconds) {
    const s = Number.isFinite(totalSeconds) ? Math.max(0, Math.floor(totalSeconds)) : 0
    return pad2(Math.floor(s / 60)) + ":" + pad2(s % 60)
}

function timeStamp(date) {
    return pad2(date.getHours()) + ":" + pad2(date.getMinutes()) + ":" + pad2(date.getSeconds())
}

// One tick of the elapsed-time clock: the speed and the time still needed to reach the iteration
// limit at that speed. Without an iteration yet the speed stays unknown (null).
function clockTick(seconds, iteration, maxIterations) {
    const result = { elapsed: minutesSeconds(seconds), speed: null, remaining: null }
    if (iteration > 0 && seconds > 0) {
        result.speed = iteration / seconds
        result.remaining = minutesSeconds((maxIterations - iteration) / result.speed)
    }
    return result
}

// ---- thread chooser -----------------------------------------------------------------------------

function maxThreads(systemThreadCount) {
    const n = Math.floor(Number(systemThreadCount))
    return Number.isFinite(n) && n >= 1 ? n : 1
}

// "Max", then the powers of two up to the machine, then the machine's own count when it is none.
function threadChoices(maxThreadCount) {
    const maxT = Math.max(1, maxThreadCount)
    const counts = []
    for (let n = 1; n <= 128; n *= 2) {
        if (n <= maxT)
            counts.push(n)
    }
    if (counts.indexOf(maxT) < 0)
        counts.push(maxT)
    counts.sort(function (a, b) { return a - b })
    return ["Max"].concat(counts.map(String))
}

// What a label of the chooser shows: {max: true, count} for "Max", {count} for a number, else null.
function threadLabelParts(entry, maxThreadCount) {
    if (entry === "Max")
        return { max: true, count: Math.max(1, maxThreadCount) }
    const n = Math.floor(Number(entry))
    if (Number.isFinite(n) && n > 0)
        return { max: false, count: n }
    return null
}

// The entry the closed box shows: "Max" for the machine's own count and for counts it does not list.
function threadChoiceIndex(choices, threadCount, maxThreadCount) {
    if (choices.length === 0)
        return 0
    const t = Math.max(1, Math.floor(Number(threadCount)))
    if (t === Math.max(1, maxThreadCount))
        return 0
    for (let i = 1; i < choices.length; ++i) {
        if (Number(choices[i]) === t)
            return i
    }
    return 0
}

function threadCountForChoice(entry, maxThreadCount) {
    return entry === "Max" ? maxThreadCount : Number(entry)
}

// The thread count after a rebuild of the chooser: the machine's count replaces a missing or
// impossible one; any other stays.
function clampedThreadCount(threadCount, maxThreadCount) {
    const t = Number(threadCount)
    const maxT = Math.max(1, maxThreadCount)
    if (!Number.isFinite(t) || t < 1 || t > maxT)
        return maxT
    return threadCount
}

// ---- configuration summary ----------------------------------------------------------------------

// The six bet-size texts of the summary row, an empty one as "—".
function betSizeTexts(texts) {
    return texts.map(function (t) { return t === undefined || t === null || String(t) === "" ? "—" : String(t) })
}

// Lines of the options panel: the text of every [flag, text] pair whose flag is true, in order.
function enabledLines(pairs) {
    const lines = []
    for (let i = 0; i < pairs.length; ++i) {
        if (pairs[i][0] === true)
            lines.push(pairs[i][1])
    }
    return lines
}

// ---- run list -----------------------------------------------------------------------------------

const runListLimit = 10

function findRunIndexById(model, runId) {
    for (let i = 0; i < model.count; ++i) {
        if (model.get(i).runId === runId)
            return i
    }
    return -1
}

// Newest first.
function insertRun(model, runId, startedAt, summary) {
    model.insert(0, { runId: runId, startedAt: startedAt, status: "Running", summary: summary })
}

// The oldest leave once the list is over its limit.
function trimRuns(model) {
    while (model.count > runListLimit)
        model.remove(model.count - 1)
}

function setRunStatus(model, runId, status) {
    const i = findRunIndexById(model, runId)
    if (i >= 0)
        model.setProperty(i, "status", status)
}

// How a run ended, by the controller's last status text: a failed or cancelled solve is not
// "Completed", also when it was cancelled elsewhere (Escape).
function endStatus(statusText) {
    const t = String(statusText === undefined || statusText === null ? "" : statusText).trim()
    if (t.startsWith("Error:"))
        return "Failed"
    if (t === "Cancelled")
        return "Cancelled"
    return "Completed"
}

// The controller stopped: the followed run, still "Running", takes the way it ended.
function closeRun(model, runId, status) {
    const i = findRunIndexById(model, runId)
    if (i >= 0 && model.get(i).status === "Running")
        model.setProperty(i, "status", status)
}

// A start the controller refused never ran: its row goes.
function dropRun(model, runId) {
    const i = findRunIndexById(model, runId)
    if (i >= 0)
        model.remove(i)
}

// Frame height of the run list: one row per entry plus the margins, at most 180 px.
function runListHeight(entries) {
    return Math.min(180, 42 + 42 * entries)
}

// ---- status read-outs ---------------------------------------------------------------------------

// The iteration the read-outs show: the stored result's once the controller has stopped.
function shownIteration(s) {
    if (!s.hasController)
        return 0
    if (!s.running)
        return Math.max(0, Math.floor(Number(s.resultIterations) || 0))
    // Until the solve's first record the controller's progress is still the previous run's.
    if (s.starting)
        return 0
    return Status.currentIteration(true, s.statusText, s.finalizing, s.lastIteration, s.progress, s.maxIterations)
}

// The ring: the iteration over its 100 % scale while running, full once a result is held.
function ringValue(hasController, running, runComplete, iteration, total) {
    if (!hasController)
        return 0
    if (!running)
        return runComplete ? 1.0 : 0
    return Status.progressWheelValue(iteration, total)
}

// Steps 1..size and starts again at 1 with each further iteration.
function iterationWindowValue(iteration, size) {
    if (!Number.isFinite(iteration) || iteration <= 0)
        return 0
    return ((iteration - 1) % size) + 1
}

// The exploitability in chips: while running from the status text (NaN until measured), after a
// run the stored result's when it is above 0.
function exploitabilityValue(hasController, running, statusText, resultExploitability) {
    if (!hasController)
        return NaN
    if (running)
        return Status.exploitabilityFromStatusText(statusText)
    const r = Number(resultExploitability)
    return Number.isFinite(r) && r > 0 ? r : NaN
}

// Chips with two decimals; a figure above 0 that would read "0.00" reads "< 0.01", since
// "0.00" claims a perfect score.
function chipsText(value) {
    if (!Number.isFinite(value))
        return "—"
    if (value > 0 && value < 0.005)
        return "< 0.01"
    return value.toFixed(2)
}

// The figure of the status line: "∞" through the first measurement, else as chipsText.
function exploitabilityForUi(iteration, value) {
    if (Number.isFinite(iteration) && iteration > 0 && iteration <= Status.firstMeasuredIteration)
        return "∞"
    return chipsText(value)
}

// Iterations per second: one decimal below 10, where a whole number would read 0 or 1 for
// a big spot that is well under way; "—" before the first figure.
function speedText(perSecond) {
    if (!(perSecond > 0))
        return "—"
    // Decide on the rounded figure, so 9.96 reads "10" like 10 itself, not "10.0".
    const tenths = Math.round(perSecond * 10) / 10
    return tenths < 10 ? tenths.toFixed(1) : String(Math.round(perSecond))
}

// What the status line says, as a kind for the page to word: "ready", "done", "cancelled", "raw"
// (the text unchanged), "starting", "stopping", "initializing", "finalizing" or "iteration". The
// solve's own end words arrive in English, so the page words them.
function statusLineKind(hasController, running, text, phase, iteration) {
    if (!hasController)
        return "ready"
    if (!running) {
        const t = String(text).trim()
        if (t === "Done")
            return "done"
        if (t === "Cancelled")
            return "cancelled"
        return text ? "raw" : "ready"
    }
    if (phase === "starting" || phase === "stopping" || phase === "initializing" || phase === "finalizing")
        return phase
    if (Number.isFinite(iteration) && iteration > 0)
        return "iteration"
    return "raw"
}
