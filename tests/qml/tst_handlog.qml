import QtQuick
import QtTest
import "../../qml/pages/results/practice/handlog.js" as HandLog
import "../../qml/pages/results/practice/statschart.js" as StatsChart

// The hand log's details (streets, winner, amounts) and the statistics chart's series and scale.
TestCase {
    name: "PracticeHandLogRules"

    function test_streets_data() {
        return [
            { tag: "check, bet, fold on the flop", board: "AsKd7h", line: "OOP: Check \u2192 IP: Bet 50% \u2192 OOP: Fold",
              flop: ["OOP: Check", "IP: Bet 50%", "OOP: Fold"], turn: [], river: [] },
            { tag: "two chance steps, two decisions a street", board: "AsKd7h2c3d",
              line: "OOP: Check \u2192 IP: Check \u2192 Chance: 2c \u2192 OOP: Check \u2192 IP: Check \u2192 Chance: 3d \u2192 OOP: Check \u2192 IP: Check",
              flop: ["OOP: Check", "IP: Check"], turn: ["OOP: Check", "IP: Check"], river: ["OOP: Check", "IP: Check"] },
            { tag: "a step without a colon", board: "AsKd7h", line: "Fold", flop: ["Fold"], turn: [], river: [] },
            { tag: "turn root starts on the turn", board: "AhKsQdTd", line: "OOP: Check \u2192 IP: Bet 100%",
              flop: [], turn: ["OOP: Check", "IP: Bet 100%"], river: [] },
            { tag: "turn root reaching the river", board: "AhKsQdTd2c", line: "OOP: Check \u2192 IP: Check \u2192 Chance: 2c \u2192 OOP: Bet 50%",
              flop: [], turn: ["OOP: Check", "IP: Check"], river: ["OOP: Bet 50%"] },
            { tag: "river root", board: "AhKsQdTd2c", line: "OOP: Check", flop: [], turn: [], river: ["OOP: Check"] },
            { tag: "empty line", board: "AhKsQd", line: "", flop: [], turn: [], river: [] },
        ]
    }

    function test_streets(data) {
        const d = HandLog.buildDetails({ board: data.board, line: data.line }, null, {})
        compare(d.flopActions, data.flop)
        compare(d.turnActions, data.turn)
        compare(d.riverActions, data.river)
    }

    // A logged step shown in the interface language: the seat, the language's own separator (French
    // puts a no-break space before the colon) and the action as the tree rows word it.
    function test_stepLabelInTheInterfaceLanguage_data() {
        return [
            { tag: "en", language: "en", step: "OOP: Check", shown: "OOP: Check" },
            { tag: "fr", language: "fr", step: "OOP: Check", shown: "OOP\u00a0: Parole" },
            { tag: "fr, a sized bet", language: "fr", step: "IP: Bet 50%", shown: "IP\u00a0: Miser 50%" },
            { tag: "fr, no seat", language: "fr", step: "Check", shown: "Parole" },
            { tag: "de", language: "de", step: "IP: Call", shown: "IP: Mitgehen" },
            { tag: "ru", language: "ru", step: "OOP: Bet 75%", shown: "OOP: Ставка 75%" },
        ]
    }

    function test_stepLabelInTheInterfaceLanguage(data) {
        const languages = testHarness.createLanguageManager()
        try {
            languages.setLanguage(data.language)
            compare(HandLog.stepLabel(data.step), data.shown)
        } finally {
            languages.setLanguage("en")
        }
    }

    // Pot 100 before the hand; the amounts are what each seat put in on the way. Won is the
    // winner's gain net of the rake (a tie: each seat's half over what it put in), the rake taken
    // from the matched pot only: a bet nobody called goes back to its owner.
    function test_winner_data() {
        return [
            { tag: "OOP folds to a bet", line: "OOP: Check \u2192 IP: Bet 50% \u2192 OOP: Fold", board: "AsKd7h", sd: "OOP",
              inv: [0, 50], pot: 150, winner: "IP", won: 100, rake: 0 },
            { tag: "IP folds to a bet", line: "OOP: Bet 50% \u2192 IP: Fold", board: "AsKd7h", sd: "IP",
              inv: [50, 0], pot: 150, winner: "OOP", won: 100, rake: 0 },
            { tag: "showdown", line: "OOP: Bet 50% \u2192 IP: Call", board: "AsKd7h2c3d", sd: "IP",
              inv: [50, 50], pot: 200, winner: "IP", won: 150, rake: 0 },
            { tag: "tie", line: "OOP: Check \u2192 IP: Check", board: "AsKd7h2c3d", sd: "TIE",
              inv: [0, 0], pot: 100, winner: "TIE", won: 50, rake: 0 },
            { tag: "unknown", line: "OOP: Check", board: "AsKd7h2c3d", sd: "UNKNOWN", inv: [0, 0], pot: 100,
              winner: "\u2014", won: NaN, rake: 0 },
            { tag: "no river: no showdown", line: "OOP: Check", board: "AsKd7h2c", sd: "OOP", inv: [0, 0], pot: 100,
              winner: "\u2014", won: NaN, rake: 0 },
            // Pot 45 when IP bets 33.75 and OOP folds: 5 % of 45, not of 78.75 (capped at 3).
            { tag: "uncalled bet unraked", line: "OOP: Check \u2192 IP: Bet 75% \u2192 OOP: Fold", board: "AsKd7h2c3d",
              sd: "OOP", base: 20, inv: [12.5, 46.25], pot: 78.75, pct: 5, cap: 3, winner: "IP", won: 30.25, rake: 2.25 },
            { tag: "raked showdown, capped", line: "OOP: Bet 50% \u2192 IP: Call", board: "AsKd7h2c3d", sd: "OOP",
              inv: [50, 50], pot: 200, pct: 5, cap: 3, winner: "OOP", won: 147, rake: 3 },
            { tag: "raked tie", line: "OOP: Check \u2192 IP: Check", board: "AsKd7h2c3d", sd: "TIE",
              inv: [0, 0], pot: 100, pct: 5, cap: 0, winner: "TIE", won: 47.5, rake: 5 },
            { tag: "a hand ended at a mistake settles nothing", line: "OOP: Bet 50% \u2192 IP: Fold", ended: "suboptimal",
              board: "AsKd7h", sd: "IP", inv: [50, 0], pot: 150, pct: 5, cap: 3, winner: "\u2014", won: NaN, rake: NaN },
        ]
    }

    function test_winner(data) {
        const asked = []
        const showdown = function (b, o, i) { asked.push([b, o, i]); return { winner: data.sd } }
        const d = HandLog.buildDetails({ board: data.board, line: data.line, oop: "AhAd", ip: "QcQd",
                                         endedReason: data.ended || "terminal",
                                         pot: data.pot, investedOop: data.inv[0], investedIp: data.inv[1] }, showdown,
                                       { utilityModel: "cash", rakePercent: data.pct || 0, rakeCap: data.cap || 0 })
        compare(d.winner, data.winner)
        for (const key of ["won", "rake"]) {
            const actual = key === "won" ? d.wonAmount : d.rakeTaken
            if (isNaN(data[key]))
                verify(isNaN(actual), key + " is no number")
            else
                fuzzyCompare(actual, data[key], 1e-9)
        }
        if (asked.length > 0)
            compare(asked[0], ["AsKd7h2c3d", "AhAd", "QcQd"])
        compare(HandLog.fixed(d.rakeTaken, 0), isNaN(data.rake) ? "\u2014" : HandLog.fixed(data.rake, 0))
    }

    function test_rake_data() {
        return [
            { tag: "icm", model: "ICM", pct: 5, cap: 3, pot: 100, rake: 0 },
            { tag: "capped", model: "cash", pct: 5, cap: 3, pot: 100, rake: 3 },
            { tag: "no cap", model: "cash", pct: 5, cap: 0, pot: 100, rake: 5 },
            { tag: "no rake", model: "cash", pct: 0, cap: 3, pot: 100, rake: 0 },
        ]
    }

    function test_rake(data) {
        compare(HandLog.rakeOf(data.pot, data.model, data.pct, data.cap), data.rake)
    }

    function test_boardSplit() {
        const d = HandLog.buildDetails({ board: "AsKd7h2c3d" }, null, {})
        compare([d.flopBoard, d.turnCard, d.riverCard], ["AsKd7h", "2c", "3d"])
        const e = HandLog.buildDetails(undefined, null, {})
        compare([e.flopBoard, e.turnCard, e.riverCard, e.winner], ["", "", "", "\u2014"])
    }

    function test_footers() {
        compare(HandLog.footerText({ evLoss: 0.125, isMistake: true }), "EV -0.125")
        compare(HandLog.footerText({ evLoss: NaN }), "Perfect")
        compare(HandLog.footerText({ evLoss: 0 }), "Perfect")
        compare(HandLog.fixed(-2.5, 0), "-3")
        compare(HandLog.fixed(2.5, 0), "3")
        compare(HandLog.fixed(-0.0001, 3), "0.000")
    }

    function test_series() {
        const s = StatsChart.series([{ optimalEv: 1.5, actualEv: 1.0 }, { optimalEv: 0.5, actualEv: 0.5 },
                                     { optimalEv: "x" }])
        compare(s.n, 3)
        compare(s.optimal, [1.5, 2.0, 2.0])
        compare(s.actual, [1.0, 1.5, 1.5])
        compare(StatsChart.series("not a list").n, 0)
        const two = StatsChart.series([{ optimalEv: 1.5, actualEv: 1.0 }, { optimalEv: 0.5, actualEv: 0.5 }])
        const r = StatsChart.valueRange(two)
        fuzzyCompare(r.min, 0.92, 1e-9)
        fuzzyCompare(r.max, 2.08, 1e-9)
    }

    // A constant series lies inside the plot, whatever its value.
    function test_constantSeriesInsidePlot_data() {
        return [{ tag: "zero", v: 0 }, { tag: "five", v: 5 }, { tag: "minus forty", v: -40 }]
    }

    function test_constantSeriesInsidePlot(data) {
        const s = { optimal: [data.v, data.v], actual: [data.v, data.v] }
        const r = StatsChart.valueRange(s)
        const area = StatsChart.plotArea(600, 300)
        const y = StatsChart.yAt(data.v, r, area)
        verify(y >= area.y0 && y <= area.y0 + area.ph, "y " + y)
        if (data.v === 0)
            compare([r.min, r.max], [-1, 1])
    }

    function test_hover() {
        compare(StatsChart.hoverIndex(0.49, 2), 0)
        compare(StatsChart.hoverIndex(0.5, 2), 1)
        compare(StatsChart.hoverIndex(1, 2), 1)
        compare(StatsChart.hoverIndex(0.5, 0), -1)
        compare(StatsChart.hoverFraction(10, 668), 0)
        compare(StatsChart.hoverFraction(352, 668), 0.5)
        compare(StatsChart.hoverFraction(2000, 668), 1)
        const area = StatsChart.plotArea(668, 348)
        compare(StatsChart.xAt(0, 2, area), 52)
        compare(StatsChart.xAt(1, 2, area), 652)
    }

    // The details panel's columns: rows of columns at their natural widths, 1 px between neighbours.
    function test_detailsColumns_data() {
        return [
            { tag: "room for all: even columns", natural: [120, 107, 107, 124, 140], width: 854,
              rows: [0, 0, 0, 0, 0], x: [0, 171, 342, 513, 684], widths: [170, 170, 170, 170, 170] },
            { tag: "a column wider than an even share keeps its width", natural: [100, 100, 100, 100, 400], width: 804,
              rows: [0, 0, 0, 0, 0], x: [0, 101, 202, 303, 404], widths: [100, 100, 100, 100, 400] },
            { tag: "too narrow: two rows, the widest row as narrow as can be", natural: [120, 107, 107, 124, 140], width: 470,
              rows: [0, 0, 0, 1, 1], x: [0, 157, 314, 0, 235], widths: [156, 156, 156, 234, 235] },
            { tag: "fractional natural widths round up: fits", natural: [99.2, 99.9], width: 201,
              rows: [0, 0], x: [0, 101], widths: [100, 100] },
            { tag: "fractional natural widths round up: one pixel short", natural: [99.2, 99.9], width: 200,
              rows: [0, 1], x: [0, 0], widths: [200, 200] },
            { tag: "wider than the viewport: a row of its own, as wide as the viewport", natural: [100, 600, 100], width: 300,
              rows: [0, 1, 2], x: [0, 0, 0], widths: [300, 300, 300] },
        ]
    }

    function test_detailsColumns(data) {
        const placed = HandLog.detailsColumns(data.natural, data.width, 1)
        compare(placed.rows, data.rows[data.rows.length - 1] + 1)
        compare(placed.slots.map(function (s) { return s.row }), data.rows)
        compare(placed.slots.map(function (s) { return s.x }), data.x)
        compare(placed.slots.map(function (s) { return s.width }), data.widths)
    }

    function test_detailsColumnsEmpty() {
        compare(HandLog.detailsColumns([], 500, 1), { rows: 0, slots: [] })
        compare(HandLog.detailsColumns([50], 0, 1).slots, [{ row: 0, x: 0, width: 0 }])
    }
}
