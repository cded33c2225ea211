.pragma library

// How a running solve reads from the controller's status text and progress: the phase, the
// iteration reached and the percentage. The top bar's chip and the solve page's ring share it,
// so both show the same figure.

// The iteration count that counts as 100 %: a loose target is usually met long before the
// iteration limit, so the scale shrinks with it.
function progressWheelTotalIterations(maxIterations, targetPct) {
    const limit = Number(maxIterations)
    const m = Math.max(1, isFinite(limit) ? Math.floor(limit) : 0)
    const t = Number(targetPct)
    if (targetPct === undefined || targetPct === null || !isFinite(t) || t <= 0)
        return m
    if (t >= 1.0)
        return Math.min(m, 75)
    if (t >= 0.5)
        return Math.min(m, 125)
    if (t >= 0.1)
        return Math.min(m, 300)
    return m
}

// "Iter 120 | exploitability≈0.41" → 120; anything without an iteration → 0.
function parseIterationFromStatusText(t) {
    if (t === undefined || t === null || t === "")
        return 0
    const match = /Iter\s+(\d+)/.exec(String(t))
    return match ? Number(match[1]) : 0
}

// The solve measures its exploitability at every 50th iteration (and at its last); the texts
// before the first measurement carry 0.
var firstMeasuredIteration = 50

// The figure as the status text carries it, in hundredths of a chip; NaN when there is none.
function parseExploitabilityFromStatusText(t) {
    if (t === undefined || t === null || t === "")
        return NaN
    const match = /exploitability≈([0-9]+(?:\.[0-9]+)?)/.exec(String(t))
    return match ? Number(match[1]) : NaN
}

// The running solve's exploitability in chips, the unit of the stored result, so the figure does
// not jump when the solve ends; NaN until the first measurement, whose placeholder 0 is no score.
function exploitabilityFromStatusText(t) {
    const hundredths = parseExploitabilityFromStatusText(t)
    if (!isFinite(hundredths))
        return NaN
    const iteration = parseIterationFromStatusText(t)
    if (hundredths === 0 && iteration > 0 && iteration < firstMeasuredIteration)
        return NaN
    return hundredths / 100
}

function _startsWith(text, prefix) {
    const t = text === undefined || text === null ? "" : String(text)
    return t !== "" && t.indexOf(prefix) === 0
}

// The controller words "Starting..." in the interface language; the engine's own texts ("Init:",
// "Iter", "Finalizing:") stay English. `translatedStarting` is that translation, when known.
function isStartingText(statusText, translatedStarting) {
    return _startsWith(statusText, "Starting")
           || (!!translatedStarting && _startsWith(statusText, translatedStarting))
}

// A start the controller took while the previous solve is still stopping: its words, in English
// or (`translatedStopping`, when known) in the interface language.
function isStoppingText(statusText, translatedStopping) {
    return _startsWith(statusText, "Stopping the previous solve")
           || (!!translatedStopping && _startsWith(statusText, translatedStopping))
}

// The chip's phase while running, tested in this order: "finalizing", "starting", "stopping" (the
// start waits for the previous solve to stop), "initializing", else "solving"; "idle" when not
// running.
function solvePhase(running, statusText, translatedStarting, translatedStopping) {
    if (!running)
        return "idle"
    if (_startsWith(statusText, "Finalizing:"))
        return "finalizing"
    if (isStartingText(statusText, translatedStarting))
        return "starting"
    if (isStoppingText(statusText, translatedStopping))
        return "stopping"
    if (_startsWith(statusText, "Init:"))
        return "initializing"
    return "solving"
}

// The iteration reached. While finalising the texts carry no number, so the last one read holds;
// a text without one falls back to the progress fraction of the iteration limit.
function currentIteration(hasController, statusText, finalizing, lastIterFromStatusText, progress, maxIterations) {
    if (!hasController)
        return 0
    if (finalizing && lastIterFromStatusText > 0)
        return lastIterFromStatusText
    const parsed = parseIterationFromStatusText(statusText)
    if (isFinite(parsed) && parsed > 0)
        return Math.floor(parsed)
    const p = Number(progress)
    const limit = Number(maxIterations)
    return Math.max(0, Math.floor((isFinite(p) ? p : 0) * Math.max(1, isFinite(limit) ? limit : 0)))
}

function progressWheelValue(iteration, totalIterations) {
    const value = Math.max(0, Number(iteration) || 0) / Math.max(1, Number(totalIterations) || 0)
    return Math.max(0, Math.min(1, value))
}

// Whole percent, halves upward.
function percentText(value) {
    return Math.floor(Number(value) * 100 + 0.5) + "%"
}

// `value` with `decimals` decimals; a figure that rounds to zero reads without a sign. A
// re-solve's exploitability can end a hair below zero, and "-0.0000" claims a sign it does not have.
function fixedText(value, decimals) {
    const text = Number(value).toFixed(decimals)
    return Number(text) === 0 ? (0).toFixed(decimals) : text
}

// A figure in chips (the end-of-run line, the target's amount on the Configuration card and in a
// run's line): two decimals, or two significant digits where two decimals would round a small
// target away ("0.004", not "0.00"; QML's toPrecision drops trailing zeros).
function figureText(value) {
    const v = Number(value)
    if (!isFinite(v))
        return "—"
    if (v !== 0 && Math.abs(v) < 0.01)
        return v.toPrecision(2)
    return v.toFixed(2)
}

// Whether the status text still tells how the results on screen came about: "Done" after their
// solve, or the controller's message for results opened from a project (`loadedTemplate`: that
// message in the interface's language, %1 and %2 standing for its counts). A later refusal to
// start replaces it and keeps the results.
function tellsResultsEnd(statusText, loadedTemplate) {
    const text = String(statusText === undefined || statusText === null ? "" : statusText).trim()
    if (text === "Done")
        return true
    const parts = String(loadedTemplate === undefined || loadedTemplate === null ? "" : loadedTemplate).split(/%[12]/)
    if (parts.length !== 3)
        return false
    const pattern = parts.map(function (p) { return p.replace(/[.*+?^${}()|[\]\\]/g, "\\$&") }).join("\\d+")
    return new RegExp("^" + pattern + "$").test(text)
}

// A solve that used up all its iterations and still ended above its target: { exploitability,
// target } as texts in chips, or null. Judged only by the figures of the solve that produced the
// results on screen, `solved` (the configuration it ran with: "target_exploitability" in chips and
// "max_iterations", as started, as re-solved or as stored with an opened project), never by the
// set-up's fields, which may have changed since. null while running, when the status no longer
// tells the results' end, without a result, or without a target.
function iterationLimitShortfall(running, statusText, loadedTemplate, resultIterations, resultExploitability, solved) {
    if (running || !tellsResultsEnd(statusText, loadedTemplate) || !solved)
        return null
    const iterations = Number(resultIterations)
    const exploitability = Number(resultExploitability)
    const target = Number(solved.target_exploitability)
    const limit = Number(solved.max_iterations)
    if (!(iterations > 0) || !isFinite(exploitability) || !(target > 0) || !isFinite(target) || !isFinite(limit))
        return null
    if (iterations < limit || !(exploitability > target))
        return null
    return { exploitability: figureText(exploitability), target: figureText(target) }
}

// The width a status label takes in `room` (`measure` gives a text's width): its own where it
// fits; otherwise the narrowest that holds it in two lines broken between words, so the lines come
// out even rather than one word left on the second; `room` where no such break fits (the label then
// elides).
function twoLineWidth(text, room, measure) {
    const s = String(text === undefined || text === null ? "" : text)
    const whole = measure(s)
    if (whole <= room)
        return whole
    const words = s.split(" ")
    let best = room
    for (let i = 1; i < words.length; ++i) {
        const w = Math.ceil(Math.max(measure(words.slice(0, i).join(" ")), measure(words.slice(i).join(" "))))
        if (w < best)
            best = w
    }
    return best
}
