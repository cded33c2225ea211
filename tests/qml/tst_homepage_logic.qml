import QtQuick
import QtTest
import Varnholt
import "qrc:/Varnholt/pages/home/home.js" as Home

// The home page's figures: dates, the heat-map grid on a Monday and on a Sunday, month labels,
// durations, the cumulative chart series and the practice tiles.
TestCase {
    id: testCase

    name: "HomeLogic"

    Theme {
        id: theme
    }

    function iso(date) {
        return date.getFullYear() + "-" + String(date.getMonth() + 1).padStart(2, "0") + "-"
               + String(date.getDate()).padStart(2, "0")
    }

    function day(y, m, d) {
        return new Date(y, m - 1, d)
    }

    // The controller's six-month list as its contract describes it: 26 Monday-to-Sunday weeks
    // ending on the Sunday of today's week, later days marked as future. `counts` maps ISO dates to
    // solves (and optional run times); future days may carry counts to prove they are skipped.
    function sixMonthGrid(today, counts) {
        const sunday = new Date(today.getFullYear(), today.getMonth(), today.getDate()
                                + (today.getDay() === 0 ? 0 : 7 - today.getDay()))
        const cells = []
        for (let i = 181; i >= 0; --i) {
            const d = new Date(sunday.getFullYear(), sunday.getMonth(), sunday.getDate() - i)
            const key = iso(d)
            const entry = counts[key] || {}
            cells.push({ isPadding: false, date: key, isFuture: d.getTime() > today.getTime(),
                         solves: entry.solves || 0, avgIterations: entry.iterations || 0,
                         avgExploitability: entry.exploitability || 0, runtimeMsSum: entry.runtimeMs || 0 })
        }
        return cells
    }

    function test_durations_data() {
        return [
            { tag: "not a number", seconds: NaN, text: "—" },
            { tag: "zero", seconds: 0, text: "—" },
            { tag: "negative", seconds: -4, text: "—" },
            { tag: "12.34 s", seconds: 12.34, text: "12.3s" },
            { tag: "59.94 s stays in seconds", seconds: 59.94, text: "59.9s" },
            { tag: "59.96 s rounds to a minute", seconds: 59.96, text: "1m" },
            { tag: "90 s", seconds: 90, text: "1m 30s" },
            { tag: "119.6 s never 1m 60s", seconds: 119.6, text: "2m" },
            { tag: "120 s", seconds: 120, text: "2m" },
            { tag: "3725 s", seconds: 3725, text: "62m 5s" },
            { tag: "infinite", seconds: Infinity, text: "—" }
        ]
    }

    function test_durations(data) {
        compare(Home.formatDurationSeconds(data.seconds), data.text)
    }

    function test_translatedDurationFormats() {
        const de = { seconds: "%1 s", minutes: "%1 Min.", minutesSeconds: "%1 Min. %2 s" }
        compare(Home.formatDurationSeconds(90, de), "1 Min. 30 s")
        compare(Home.formatDurationSeconds(5.25, de), "5.3 s")
    }

    function test_parseIsoDate_data() {
        return [
            { tag: "plain", text: "2026-03-01", year: 2026, month: 2, date: 1 },
            { tag: "two-digit year stays literal", text: "0024-01-05", year: 24, month: 0, date: 5 },
            { tag: "empty", text: "", year: -1 },
            { tag: "missing", text: undefined, year: -1 },
            { tag: "two parts", text: "2026-03", year: -1 },
            { tag: "four parts", text: "2026-03-01-02", year: -1 },
            { tag: "letters", text: "yyyy-mm-dd", year: -1 }
        ]
    }

    function test_parseIsoDate(data) {
        const parsed = Home.parseIsoDate(data.text)
        if (data.year < 0) {
            compare(parsed, null)
            return
        }
        compare(parsed.getFullYear(), data.year)
        compare(parsed.getMonth(), data.month)
        compare(parsed.getDate(), data.date)
        compare(parsed.getHours(), 0)
    }

    function test_startOfWeekMonday_data() {
        return [
            { tag: "Sunday goes back six days", date: new Date(2026, 2, 1, 23, 30), monday: "2026-02-23" },
            { tag: "Monday is its own start", date: new Date(2026, 1, 23, 9, 0), monday: "2026-02-23" },
            { tag: "Wednesday", date: new Date(2026, 1, 25, 12, 0), monday: "2026-02-23" },
            { tag: "across a year", date: new Date(2027, 0, 2), monday: "2026-12-28" }
        ]
    }

    function test_startOfWeekMonday(data) {
        const monday = Home.startOfWeekMonday(data.date)
        compare(iso(monday), data.monday)
        compare(monday.getHours(), 0)
        compare(monday.getMinutes(), 0)
    }

    // On a Monday the rest of the week lies in the future: drawn, but out of every sum.
    function test_gridFigures_data() {
        const counts = {
            "2026-03-02": { solves: 2, runtimeMs: 30000 },   // Monday
            "2026-03-01": { solves: 3, runtimeMs: 60000 },   // Sunday before
            "2026-02-25": { solves: 1 },                     // no run time recorded
            "2026-03-03": { solves: 5, runtimeMs: 999000 },  // Tuesday
            "2026-03-08": { solves: 4, runtimeMs: 999000 }   // Sunday
        }
        return [
            { tag: "Monday", today: day(2026, 3, 2), counts: counts, future: 6, total: 6, week: 2, runtime: "18.0s" },
            { tag: "Sunday", today: day(2026, 3, 8), counts: counts, future: 0, total: 15, week: 11, runtime: "2m 29s" },
            { tag: "no solves", today: day(2026, 3, 8), counts: {}, future: 0, total: 0, week: 0, runtime: "—" }
        ]
    }

    function test_gridFigures(data) {
        const grid = sixMonthGrid(data.today, data.counts)
        compare(grid.length, 182)
        compare(Home.layoutWeekCount(grid), 26)
        compare(grid.filter(c => c.isFuture).length, data.future)
        compare(Home.totalSolves(grid), data.total)
        compare(Home.solvesThisWeek(grid, new Date(data.today.getTime() + 15 * 3600 * 1000)), data.week)
        compare(Home.formatDurationSeconds(Home.averageRuntimeSeconds(grid)), data.runtime)
    }

    function test_malformedCellsAreTolerated() {
        const grid = [
            { isPadding: true, solves: 9 },
            null,
            { isPadding: false, date: "garbage", solves: 2.5 },
            { isPadding: false, date: "2026-03-03", solves: "7", runtimeMsSum: "100" },
            { isPadding: false, date: "2026-03-04", solves: -3 },
            { isPadding: false, date: "2026-03-05", solves: 1.49 }
        ]
        compare(Home.totalSolves(grid), 4)  // 3 (2.5 rounds up) + 0 + 0 + 1
        compare(Home.solvesThisWeek(grid, day(2026, 3, 5)), 1)  // the unparseable date is skipped
        compare(Home.averageRuntimeSeconds(grid), NaN)
        compare(Home.totalSolves(undefined), 0)
    }

    function test_monthLabels() {
        const grid = sixMonthGrid(day(2026, 3, 8), {})
        const names = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
        const labelled = []
        for (let week = 0; week < Home.layoutWeekCount(grid); ++week) {
            const label = Home.monthLabelForWeek(grid, week, names)
            if (label !== "")
                labelled.push(week + ":" + label)
        }
        // The grid runs from Monday 2025-09-08; each column holding a 1st carries that month.
        compare(labelled.join(" "), "3:Oct 7:Nov 12:Dec 16:Jan 20:Feb 24:Mar")
        compare(Home.monthLabelForWeek(grid, 26, names), "")
        compare(Home.monthLabelForWeek([{ isPadding: true }, { date: "2026-04-01", isPadding: true }], 0, names), "")
    }

    function test_heatCellSize() {
        compare(Home.heatCellSize(520, 26), 20)
        compare(Home.heatCellSize(200, 26), 14)   // never below 14: later weeks are cut off instead
        compare(Home.heatCellSize(0, 1), 14)
        // Without cells the card keeps the six-month layout instead of one card-wide column.
        compare(Home.layoutWeekCount([]), 26)
        compare(Home.layoutWeekCount(new Array(364)), 52)
    }

    function test_cellColor() {
        theme.dark = true
        theme.useAccentOverride = false
        verify(Qt.colorEqual(Home.cellColor(0, theme), theme.surface2))
        verify(Qt.colorEqual(Home.cellColor(NaN, theme), theme.surface2))
        verify(Qt.colorEqual(Home.cellColor(1, theme), theme.withOpacity(theme.accent, 0.55)))
        verify(Qt.colorEqual(Home.cellColor(2, theme), theme.accentMuted))
        verify(Qt.colorEqual(Home.cellColor(7, theme), theme.accent))
        // Light palette: the fill grows stronger with the count, the darkened accent is not used.
        theme.dark = false
        verify(Qt.colorEqual(Home.cellColor(1, theme), theme.withOpacity(theme.accent, 0.55)))
        verify(Qt.colorEqual(Home.cellColor(2, theme), theme.withOpacity(theme.accent, 0.8)))
        verify(Qt.colorEqual(Home.cellColor(3, theme), theme.accent))
        theme.dark = true
        verify(Qt.colorEqual(Home.cellColor(0, null), "#21262D"))
        verify(Qt.colorEqual(Home.cellColor(1, null), "#0E4429"))
        verify(Qt.colorEqual(Home.cellColor(2, null), "#26A641"))
        verify(Qt.colorEqual(Home.cellColor(3, null), "#39D353"))
    }

    function test_cellTooltip() {
        const texts = { day: "%1%2", future: " (future)", solves: "Solves: %1", iterations: "Avg iters: %1",
                        exploitability: "Avg expl: %1" }
        compare(Home.cellTooltip({ isPadding: false, date: "2026-03-03", isFuture: true, solves: 0 }, texts),
                "2026-03-03 (future)\nSolves: 0\nAvg iters: 0\nAvg expl: 0.0000")
        compare(Home.cellTooltip({ isPadding: false, date: "2026-03-02", solves: 2, avgIterations: 150.5,
                                   avgExploitability: 0.123456 }, texts),
                "2026-03-02\nSolves: 2\nAvg iters: 151\nAvg expl: 0.1235")
        compare(Home.cellTooltip({ isPadding: false, date: "2026-03-04", solves: 1, avgIterations: 40,
                                   avgExploitability: -0.00001 }, texts),
                "2026-03-04\nSolves: 1\nAvg iters: 40\nAvg expl: 0.0000")
        compare(Home.cellTooltip({ isPadding: true }, texts), "")
    }

    // Days: 2 solves/40 s, an empty day, a non-numeric count, 3 solves without run time, 1 solve/20 s.
    function test_cumulativeSeries() {
        const days = [
            { date: "2026-03-01", solves: 2, runtimeMsSum: 40000 },
            { date: "2026-03-02", solves: 0, runtimeMsSum: 0 },
            { date: "2026-03-03", solves: "x", runtimeMsSum: 0 },
            { date: "2026-03-04", solves: 3, runtimeMsSum: 0 },
            { date: "2026-03-05", solves: 1, runtimeMsSum: 20000 }
        ]
        compare(Home.cumulativeSolves(days), [2, 2, 2, 5, 6])
        const averages = Home.cumulativeAvgRuntimeSec(days)
        compare(averages.slice(0, 3), [20, 20, 20])
        // The chart divides by every solve so far, those without a run time included.
        compare(averages[3], 8)
        compare(averages[4], 10)
        compare(Home.maxCumulativeSolves(Home.cumulativeSolves(days)), 6)
        compare(Home.maxAvgRuntimeSec(averages), 20)
        compare(Home.maxCumulativeSolves([]), 1)
        compare(Home.maxAvgRuntimeSec([NaN, NaN]), 1)
        verify(isNaN(Home.cumulativeAvgRuntimeSec([{ solves: 2, runtimeMsSum: 0 }])[0]))
    }

    function test_chartSeries() {
        const cumulative = [1, 3, 6]
        const averages = [NaN, 30, 12]
        const series = Home.chartSeries(cumulative, averages, 6, 30, 238, 126)  // plot 200 × 100
        compare(series.solves.map(p => p.x), [30, 130, 230])
        compare(series.solves.map(p => p.y), [108 - 100 / 6, 108 - 50, 8])
        // The run-time line's highest value reaches the height of the current total of solves.
        compare(series.runtime.length, 2)
        compare(series.runtime[0].index, 1)
        compare(series.runtime[0].y, 8)
        compare(series.runtime[1].y, 108 - 40)

        // One day of solves: its point in the middle of the plot, at the top (its total is the scale).
        const single = Home.chartSeries([4], [2.5], 4, 2.5, 238, 126)
        compare(single.solves.length, 1)
        compare(single.solves[0].x, 130)
        compare(single.solves[0].y, 8)
        compare(single.runtime[0].x, 130)
    }

    function test_hoverIndex_data() {
        return [
            { tag: "no days", x: 100, n: 0, index: -1 },
            { tag: "single day, far right", x: 237, n: 1, index: 0 },
            { tag: "single day, left edge", x: 0, n: 1, index: 0 },
            { tag: "left of the axis", x: 5, n: 5, index: 0 },
            { tag: "half way", x: 130, n: 5, index: 2 },
            { tag: "rounds half up", x: 55, n: 5, index: 1 },
            { tag: "beyond the right", x: 500, n: 5, index: 4 }
        ]
    }

    function test_hoverIndex(data) {
        compare(Home.hoverIndexAt(data.x, 238, data.n), data.index)
    }

    function test_tipPosition_data() {
        return [
            { tag: "centred above the day", dot: { x: 120, y: 80 }, x: 80, y: 22 },
            { tag: "kept off the left edge", dot: { x: 30, y: 80 }, x: 0, y: 22 },
            { tag: "kept off the right edge", dot: { x: 230, y: 80 }, x: 158, y: 22 },
            { tag: "below the top of the line", dot: { x: 120, y: 8 }, x: 80, y: 16 }
        ]
    }

    function test_tipPosition(data) {
        const at = Home.tipPosition(data.dot, 80, 50, 238)
        compare(at.x, data.x)
        compare(at.y, data.y)
    }

    function test_chartTooltip() {
        const days = [{ date: "2026-03-01", solves: 2 }, { date: "2026-03-02", solves: 0.6 }]
        const template = "%1\nDaily: %2\nTotal: %3\nAvg runtime: %4"
        compare(Home.chartTooltip(days, [2, 3], [12.34, NaN], 0, template, "%1s"),
                "2026-03-01\nDaily: 2\nTotal: 2\nAvg runtime: 12.3s")
        compare(Home.chartTooltip(days, [2, 3], [12.34, NaN], 1, template, "%1s"),
                "2026-03-02\nDaily: 1\nTotal: 3\nAvg runtime: —")
        compare(Home.chartTooltip(days, [2, 3], [12.34, NaN], 2, template, "%1s"), "")
        compare(Home.chartTooltip(days, [2, 3], [12.34, NaN], -1, template, "%1s"), "")
    }

    function test_practiceTiles_data() {
        return [
            { tag: "no practice", stats: {}, hands: "0 / 0", accuracy: "— / —", ev: "— / —" },
            { tag: "zero hands, zero values",
              stats: { todayHands: 0, totalHands: 0, todayAccuracyPct: 0, totalAccuracyPct: 0, todayAvgEvLoss: 0,
                       totalAvgEvLoss: 0 },
              hands: "0 / 0", accuracy: "— / —", ev: "— / —" },
            { tag: "earlier days only",
              stats: { todayHands: 0, totalHands: 10, todayAccuracyPct: 0, totalAccuracyPct: 66.5, todayAvgEvLoss: 0,
                       totalAvgEvLoss: 0.5 },
              hands: "0 / 10", accuracy: "— / 67", ev: "— / 0.500" },
            { tag: "today and total",
              stats: { todayHands: 3, totalHands: 12, todayAccuracyPct: 100, totalAccuracyPct: 91.66666,
                       todayAvgEvLoss: 0, totalAvgEvLoss: 0.0425 },
              hands: "3 / 12", accuracy: "100 / 92", ev: "0.000 / 0.043" },
            { tag: "average loss missing", stats: { todayHands: 2, totalHands: 2, todayAccuracyPct: 50, totalAccuracyPct: 50 },
              hands: "2 / 2", accuracy: "50 / 50", ev: "— / —" }
        ]
    }

    function test_practiceTiles(data) {
        const tiles = Home.practiceTiles(data.stats)
        compare(tiles.hands, data.hands)
        compare(tiles.accuracy, data.accuracy)
        compare(tiles.evLoss, data.ev)
    }

    function test_systemTexts() {
        compare(Home.threadsText(8, "%1 available"), "8 available")
        compare(Home.threadsText(0, "%1 available"), "—")
        compare(Home.threadsText(undefined, "%1 available"), "—")
        compare(Home.memoryText("16.0 GB", "", "%1 (%2 free)"), "16.0 GB (— free)")
        compare(Home.memoryText(undefined, undefined, "%1 (%2 free)"), "— (— free)")
    }
}
