import QtQuick
import QtTest
import Varnholt

// The hand details list as painted: every combo row with probabilities shows its action bar,
// pure strategies included, for rows built off-screen and scrolled in, a row widened while hidden,
// and after a resize or a theme change.
Item {
    id: stage

    width: 520
    height: 420

    Theme {
        id: appTheme
    }

    Component {
        id: panelComponent

        HandDetailsPanel {
            width: 480
            height: 380
            theme: appTheme
            actions: [{ name: "Check", actionType: "check" }, { name: "Bet 75%", actionType: "bet" }]
            actionDefs: actions
        }
    }

    Component {
        id: rowComponent

        ComboRow {
            theme: appTheme
        }
    }

    TestCase {
        id: testCase

        name: "ComboBars"
        when: windowShown

        readonly property var ranks: "AKQJT98765432"
        // Pure check, pure bet, then a mix, over and over: 39 rows, most of them below the fold.
        function combos() {
            const out = []
            for (let i = 0; i < 39; ++i) {
                const r = ranks[i % 13]
                const probs = i % 3 === 0 ? [1, 0] : i % 3 === 1 ? [0, 1] : [0.5, 0.5]
                out.push({ c1: r + "h", c2: r + "s", weight: 1, ev: 1, actionEvs: [1, 2], actionProbs: probs })
            }
            return out
        }

        function init() {
            appTheme.dark = true
        }

        function near(c, expected) {
            return Math.abs(c.r - expected.r) < 0.05 && Math.abs(c.g - expected.g) < 0.05
                   && Math.abs(c.b - expected.b) < 0.05
        }

        function makePanel(props) {
            const all = combos()
            const panel = createTemporaryObject(panelComponent, stage,
                                                Object.assign({ allCombos: all, combos: all }, props))
            verify(panel)
            return panel
        }

        // The rows the list shows in full, each with the colour its bar must show at a tenth
        // and nine tenths of its width (clear of the labels).
        function shownBars(list) {
            const out = []
            const rows = list.contentItem.children
            for (let i = 0; i < rows.length; ++i) {
                const row = rows[i]
                if (row.index === undefined || !row.visible)
                    continue
                if (row.y < list.contentY || row.y + row.height > list.contentY + list.height)
                    continue
                const probs = row.combo.actionProbs
                const bar = findChild(row, "bar")
                out.push({ index: row.index, bar: bar,
                           left: probs[0] > 0 ? appTheme.actionCheck : appTheme.actionBet,
                           right: probs[1] > 0 ? appTheme.actionBet : appTheme.actionCheck })
            }
            return out
        }

        // What is wrong with the rows in view now: too few of them, or a bar without its colours.
        function unpaintedBars(panel, where) {
            const bars = shownBars(findChild(panel, "comboList"))
            if (bars.length < 3)
                return [`${where}: rows in view (${bars.length})`]
            const image = grabImage(panel)
            const wrong = []
            for (const b of bars) {
                for (const [at, expected] of [[0.1, b.left], [0.9, b.right]]) {
                    const p = b.bar.mapToItem(panel, b.bar.width * at, b.bar.height / 2)
                    const c = image.pixel(Math.round(p.x), Math.round(p.y))
                    if (!c || !near(c, expected))
                        wrong.push(`${where}: row ${b.index} at ${at} of its bar shows ${c}, not ${expected}`)
                }
            }
            return wrong
        }

        function verifyBarsPainted(panel, where) {
            waitForRendering(panel)
            // Layouts settle and canvas paints land a frame or more after a change, later on a busy
            // machine: looked at again until every bar shows its colours or five seconds have passed.
            let wrong = unpaintedBars(panel, where)
            for (const deadline = Date.now() + 5000; wrong.length > 0 && Date.now() < deadline;) {
                wait(50)
                waitForRendering(panel)
                wrong = unpaintedBars(panel, where)
            }
            verify(wrong.length === 0, wrong.join("\n"))
        }

        function test_barsOfRowsInViewAndScrolledIn() {
            const panel = makePanel({})
            const list = findChild(panel, "comboList")
            tryVerify(() => list.count === 39)
            verifyBarsPainted(panel, "first rows")
            for (const step of [0.3, 0.6]) {
                list.contentY = (list.contentHeight - list.height) * step
                verifyBarsPainted(panel, `scrolled to ${step}`)
            }
            list.positionViewAtEnd()
            verifyBarsPainted(panel, "scrolled to the end")
        }

        // A row first laid out with no room for its bar, widened while its page is not in view,
        // then shown: the bar is painted at its new width.
        function test_rowWidenedWhileHidden_data() {
            return [
                { tag: "pure check", probs: [1, 0], left: "actionCheck", right: "actionCheck" },
                { tag: "pure bet", probs: [0, 1], left: "actionBet", right: "actionBet" },
                { tag: "mixed", probs: [0.5, 0.5], left: "actionCheck", right: "actionBet" },
            ]
        }

        function test_rowWidenedWhileHidden(data) {
            const defs = [{ name: "Check", actionType: "check" }, { name: "Bet 75%", actionType: "bet" }]
            const row = createTemporaryObject(rowComponent, stage, {
                width: 120, actions: defs, actionDefs: defs,
                combo: { c1: "Kd", c2: "Kh", weight: 1, ev: 1, actionEvs: [24.04, 24.06], actionProbs: data.probs } })
            const bar = findChild(row, "bar")
            tryVerify(() => bar.width === 0, 2000, "the narrow row leaves its bar no room")
            waitForRendering(row)
            row.visible = false
            row.width = 480
            wait(50)
            row.visible = true
            tryVerify(() => bar.width > 100)
            waitForRendering(row)
            wait(50)
            const image = grabImage(row)
            for (const [at, key] of [[0.1, data.left], [0.9, data.right]]) {
                const p = bar.mapToItem(row, bar.width * at, bar.height / 2)
                const c = image.pixel(Math.round(p.x), Math.round(p.y))
                verify(near(c, appTheme[key]), `${at} of the bar shows ${c}, not ${key}`)
            }
        }

        // "EV:" as a language writes it ("EV :" in French, the colon held to its word) takes the room it needs in the narrow
        // rows of a 1100 px window.
        function test_evLabelWhole() {
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            languages.setLanguage("fr")
            try {
                const row = createTemporaryObject(rowComponent, stage, {
                    width: 420, uiScale: 0.75, actions: [{ name: "Check", actionType: "check" }, { name: "Bet 75%", actionType: "bet" }],
                    combo: { c1: "Ah", c2: "Kh", weight: 1, ev: 1, actionEvs: [1, 2], actionProbs: [0.5, 0.5] } })
                const label = findChild(row, "evLabel")
                tryVerify(() => !isPolishScheduled(label.parent))
                compare(label.text, "EV\u00a0:")
                verify(label.implicitWidth <= label.width + 0.5, label.implicitWidth + " in " + label.width)
            } finally {
                languages.setLanguage("en")
                testHarness.inject("languageManager", null)
            }
        }

        function test_barsFollowResizeAndTheme() {
            const panel = makePanel({})
            const list = findChild(panel, "comboList")
            tryVerify(() => list.count === 39)
            verifyBarsPainted(panel, "first rows")
            panel.width = 360
            verifyBarsPainted(panel, "narrower")
            appTheme.dark = false
            verifyBarsPainted(panel, "light theme")
        }
    }
}
