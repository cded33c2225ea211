import QtQuick
import QtTest
import Varnholt
import "../../qml/components/actionbar.js" as Bar

// ActionBar: shares, segment shapes, labels, hit testing, legend and pointer signals.
Item {
    id: stage

    width: 700
    height: 400

    Theme {
        id: appTheme
    }

    Component {
        id: barComponent

        ActionBar {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        id: testCase

        name: "ActionBar"
        when: windowShown

        function init() {
            appTheme.dark = true
        }

        function makeBar(props) {
            return createTemporaryObject(barComponent, stage, Object.assign({ theme: appTheme, x: 20, y: 20 }, props))
        }

        function entries(freqs) {
            const types = ["check", "bet", "raise", "call", "fold", "allin"]
            return freqs.map((f, i) => ({ name: "A" + i, actionType: types[i % types.length], frequency: f }))
        }

        function args(signalSpy, i) {
            return Array.prototype.slice.call(signalSpy.signalArguments[i])
        }

        function test_normalisation_data() {
            return [
                { tag: "any scale", freqs: [2, 1, 1], total: 4, shares: [0.5, 0.25, 0.25] },
                { tag: "single entry fills", freqs: [0.3], total: 0.3, shares: [1] },
                { tag: "negative counts 0", freqs: [1, -1, 1], total: 2, shares: [0.5, 0, 0.5] },
                { tag: "unreadable counts 0", freqs: ["x", undefined, NaN, Infinity, "0.5"], total: 0.5, shares: [0, 0, 0, 0, 1] },
                { tag: "all zero", freqs: [0, 0], total: 0, shares: [0, 0] },
                { tag: "empty", freqs: [], total: 0, shares: [] },
            ]
        }

        function test_normalisation(data) {
            const bar = makeBar({ actions: entries(data.freqs) })
            compare(bar._totalFreq, data.total)
            compare(data.freqs.map((f, i) => bar._normFreq(bar.actions[i])), data.shares)
            compare(bar._rawFreq({}), 0)
            compare(bar._rawFreq(null), 0)
        }

        function test_segments_data() {
            return [
                { tag: "2, 1, 1", f: [0.5, 0.25, 0.25], width: 300,
                  expect: [[0, 0, 150, 8, 0, "50%"], [1, 150, 75, 0, 0, "25%"], [2, 225, 75, 0, 8, "25%"]] },
                { tag: "one entry is a pill", f: [1], width: 300, expect: [[0, 0, 300, 8, 8, "100%"]] },
                { tag: "slivers take no rounded end", f: [0.999, 0.0005, 0.0005], width: 300,
                  expect: [[0, 0, 299.7, 8, 8, "100%"], [1, 299.7, 0.15, 0, 0, ""], [2, 299.85, 0.15, 0, 0, ""]] },
                { tag: "a sliver before the first", f: [0.001, 0.999], width: 300,
                  expect: [[0, 0, 0.3, 0, 0, ""], [1, 0.3, 299.7, 8, 8, "100%"]] },
                { tag: "zero shares are skipped", f: [0, 0.5, 0, 0.5], width: 100,
                  expect: [[1, 0, 50, 8, 0, "50%"], [3, 50, 50, 0, 8, "50%"]] },
                { tag: "none reaches a pixel", f: [0.5, 0.5], width: 1.5,
                  expect: [[0, 0, 0.75, 0.375, 0, ""], [1, 0.75, 0.75, 0, 0.375, ""]] },
                { tag: "narrow segments keep half their width as radius", f: [0.02, 0.98], width: 300,
                  expect: [[0, 0, 6, 3, 0, ""], [1, 6, 294, 0, 8, "98%"]] },
                { tag: "35 px gets no label", f: [35 / 300, 265 / 300], width: 300,
                  expect: [[0, 0, 35, 8, 0, ""], [1, 35, 265, 0, 8, "88%"]] },
                { tag: "36 px is a candidate", f: [36 / 300, 264 / 300], width: 300,
                  expect: [[0, 0, 36, 8, 0, "12%"], [1, 36, 264, 0, 8, "88%"]] },
                { tag: "all zero draws nothing", f: [0, 0], width: 300, expect: [] },
                { tag: "no width draws nothing", f: [1], width: 0, expect: [] },
            ]
        }

        function test_segments(data) {
            const got = Bar.segments(data.f, data.width, 20, 8)
            compare(got.length, data.expect.length, "segment count")
            for (let i = 0; i < got.length; ++i) {
                const s = got[i]
                const [index, x, width, left, right, label] = data.expect[i]
                compare(s.index, index, "index")
                fuzzyCompare(s.x, x, 1e-9, "x of " + index)
                fuzzyCompare(s.width, width, 1e-9, "width of " + index)
                fuzzyCompare(s.leftRadius, left, 1e-9, "left radius of " + index)
                fuzzyCompare(s.rightRadius, right, 1e-9, "right radius of " + index)
                compare(s.label, label, "label of " + index)
            }
        }

        function test_radiusIsHalfTheHeightAtMost() {
            const thin = Bar.segments([1], 300, 6, 8)
            compare(thin[0].leftRadius, 3)
            compare(thin[0].rightRadius, 3)
        }

        function test_labelFits() {
            compare(Bar.labelFits(28, 36), true)
            compare(Bar.labelFits(28.5, 36), false)
        }

        function test_indexAtX_data() {
            return [
                { tag: "left edge", freqs: [2, 1, 1], px: 0, idx: 0 },
                { tag: "inside the first", freqs: [2, 1, 1], px: 149.9, idx: 0 },
                { tag: "boundary belongs to the next", freqs: [2, 1, 1], px: 150, idx: 1 },
                { tag: "right edge gives the last", freqs: [2, 1, 1], px: 300, idx: 2 },
                { tag: "past the right edge", freqs: [2, 1, 1], px: 500, idx: 2 },
                { tag: "a zero share covers nothing", freqs: [1, 0, 1], px: 150, idx: 2 },
                { tag: "all zero: the last", freqs: [0, 0, 0], px: 10, idx: 2 },
                { tag: "no entries", freqs: [], px: 10, idx: -1 },
            ]
        }

        function test_indexAtX(data) {
            const bar = makeBar({ actions: entries(data.freqs), width: 300 })
            compare(bar.indexAtX(data.px), data.idx)
        }

        function test_indexAtXWithoutWidth() {
            const bar = makeBar({ actions: entries([1]), width: 0 })
            compare(bar.indexAtX(0), -1)
        }

        function test_colours_data() {
            return [
                { tag: "own colour", entry: { name: "Check", actionType: "check", color: "#123456" }, expected: "#123456" },
                { tag: "type", entry: { name: "x", actionType: "fold" }, expected: "actionFold" },
                { tag: "sized name without type", entry: { name: "Bet 75%" }, expected: "ramp" },
                { tag: "empty type falls to the name", entry: { name: "Call", actionType: "" }, expected: "actionCall" },
                { tag: "empty colour falls to the type", entry: { name: "x", actionType: "raise", color: "" }, expected: "actionRaise" },
                { tag: "chance is muted", entry: { name: "Deal", actionType: "chance" }, expected: "textMuted" },
            ]
        }

        function test_colours(data) {
            const bar = makeBar({ actions: [data.entry] })
            const expected = data.expected === "ramp" ? appTheme.actionColor("Bet 75%")
                           : data.expected.charAt(0) === "#" ? Qt.color(data.expected) : appTheme[data.expected]
            compare(bar._actionColor(data.entry), expected, "bar")
            compare(findChild(findChild(bar, "legendBlock0"), "swatch").color, expected, "swatch")
        }

        function test_coloursWithoutTheme() {
            const bar = createTemporaryObject(barComponent, stage, { actions: entries([1]) })
            compare(String(Qt.color(bar._actionColor(bar.actions[0]))), "#888888")
            compare(String(Qt.color(bar._actionColor(undefined))), "#21262d", "a missing entry")
            compare(String(findChild(bar, "bar").color), "#21262d")
            compare(findChild(bar, "bar").radius, 8)
        }

        function test_legendText_data() {
            return [
                { tag: "all fields", entry: { name: "Bet 33%", frequency: 1, combos: 12.0000001, equity: 0.5234, ev: 1.234 },
                  text: "Bet 33% · 100% · 12 combos · 52.3% equity · 1.23 EV" },
                { tag: "one decimal combos", entry: { name: "Check", frequency: 1, combos: 12.4, equity: 0, ev: -0.5 },
                  text: "Check · 100% · 12.4 combos · 0.0% equity · -0.50 EV" },
                { tag: "an EV that rounds to zero has no sign", entry: { name: "Call", frequency: 1, combos: 2, equity: 0.4, ev: -0.004 },
                  text: "Call · 100% · 2 combos · 40.0% equity · 0.00 EV" },
                { tag: "missing fields", entry: { frequency: 1 }, text: " · 100% · — · — · —" },
                { tag: "non-finite fields", entry: { name: "Fold", frequency: 0, combos: NaN, equity: "x", ev: Infinity },
                  text: "Fold · 0% · — · — · —" },
                { tag: "a name holding a marker stays as written", entry: { name: "odd %2", frequency: 1, combos: 3 },
                  text: "odd %2 · 100% · 3 combos · — · —" },
            ]
        }

        function test_legendText(data) {
            const bar = makeBar({ actions: [data.entry], width: 600 })
            compare(findChild(findChild(bar, "legendBlock0"), "legendText").text, data.text)
        }

        function test_allZeroShowsZeroPercent() {
            const bar = makeBar({ actions: entries([0, 0, 0]), width: 600 })
            for (let i = 0; i < 3; ++i)
                verify(findChild(findChild(bar, "legendBlock" + i), "legendText").text.indexOf(" · 0% · ") > 0)
        }

        // Blocks of equal width, 32 px apart, in as many columns as keep every entry whole: all on
        // one line where they fit (three short entries in 500 px: 145 px each), fewer columns in
        // rows below each other where they do not, and one column with the text wrapped where even
        // one entry is wider than the legend.
        function test_legendLayout_data() {
            const longName = "Raise 150% of the pot after the call"
            return [
                { tag: "three in 500", names: ["A0", "A1", "A2"], width: 500, columns: 3, block: 145, bare: true },
                { tag: "five in 500", names: ["A0", "A1", "A2", "A3", "A4"], width: 500 },
                { tag: "one in 300", names: ["A0"], width: 300, columns: 1, block: 300 },
                { tag: "long names in 700", names: [longName, "Call", longName, longName, "Fold", "All-In"], width: 700 },
                { tag: "too narrow", names: ["A0", "A1", "A2", "A3"], width: 60, columns: 1, block: 60 },
            ]
        }

        function test_legendLayout(data) {
            const actions = data.names.map(function (name) {
                return data.bare ? { name: name, actionType: "bet", frequency: 1 }
                                 : { name: name, actionType: "bet", frequency: 1, combos: 12.5, equity: 0.453, ev: -1.234 }
            })
            const bar = makeBar({ actions: actions, width: data.width })
            const n = data.names.length
            const blocks = data.names.map(function (name, i) { return findChild(bar, "legendBlock" + i) })
            const texts = blocks.map(function (b) { return findChild(b, "legendText") })
            tryVerify(function () { return blocks[n - 1].y > 0 || bar._legendColumns === n }, 5000, "laid out")
            const columns = bar._legendColumns
            if (data.columns !== undefined)
                compare(columns, data.columns, "columns")
            const block = Bar.legendBlockWidth(data.width, columns)
            if (data.block !== undefined)
                compare(block, data.block, "block width")
            const needs = Math.max.apply(null, texts.map(function (t) { return 18 + t.implicitWidth }))
            if (columns < n)
                verify(Bar.legendBlockWidth(data.width, columns + 1) < needs, "one column more would cut an entry")
            if (columns > 1)
                verify(block >= needs - 1, "each entry whole on one line: " + needs + " in " + block)
            const legend = findChild(bar, "legend")
            for (let i = 0; i < n; ++i) {
                compare(blocks[i].width, block)
                compare(blocks[i].x, (i % columns) * (block + 32), "column of " + i)
                verify(!texts[i].truncated && texts[i].contentWidth <= texts[i].width + 0.5, "entry " + i + " whole")
                verify(texts[i].text.indexOf(data.bare ? "—" : "-1.23 EV") > 0, "its EV shown")
                verify(blocks[i].y + blocks[i].height <= legend.height + 0.5, "inside the legend")
                if (i >= columns)
                    verify(blocks[i].y >= blocks[i - columns].y + blocks[i - columns].height, "below the row before")
            }
            compare(bar.implicitHeight, Math.max(40, 24 + legend.implicitHeight), "the bar as high as its legend")
            const swatch = findChild(blocks[n - 1], "swatch")
            compare([swatch.width, swatch.height, swatch.radius], [10, 10, 2])
            const text = texts[n - 1]
            if (block > 18)
                compare(text.x, 18, "8 px right of the swatch")
            compare(text.font.pixelSize, 11)
            compare(text.color, appTheme.textMuted)
        }

        function test_sizes_data() {
            return [
                { tag: "with legend", showLabels: true, height: 40, bar: 20, legend: true },
                { tag: "without legend", showLabels: false, height: 24, bar: 24, legend: false },
            ]
        }

        function test_sizes(data) {
            const bar = makeBar({ actions: entries([1, 1]), showLabels: data.showLabels })
            compare(bar.implicitWidth, 300)
            compare(bar.implicitHeight, data.height)
            compare(findChild(bar, "bar").height, data.bar)
            compare(findChild(bar, "legend").visible, data.legend)
            if (data.legend)
                compare(findChild(bar, "legend").y, 24)
            bar.height = 60
            if (!data.showLabels)
                compare(findChild(bar, "bar").height, 60, "the full height without the legend")
        }

        function test_pointer() {
            const bar = makeBar({ actions: entries([2, 1, 1]), width: 300 })
            const hovered = createTemporaryObject(spyComponent, testCase, { target: bar, signalName: "actionHovered" })
            const clicked = createTemporaryObject(spyComponent, testCase, { target: bar, signalName: "actionClicked" })
            const area = findChild(bar, "pointerArea")
            compare(area.cursorShape, Qt.ArrowCursor)
            mouseMove(area, 10, 10)
            mouseMove(area, 200, 10)
            mouseMove(area, 299, 10)
            compare(args(hovered, hovered.count - 1), [2, "A2", 0.25])
            verify(hovered.signalArguments.some(a => a[0] === 1 && a[2] === 0.25))
            mouseClick(area, 10, 10)
            compare(clicked.count, 0, "not interactive: no clicks")
            bar.interactive = true
            compare(area.cursorShape, Qt.PointingHandCursor)
            mouseClick(area, 160, 10)
            compare(clicked.count, 1)
            compare(args(clicked, 0), [1, "A1"])
            mouseMove(stage, 690, 390)
        }

        // The painted canvas: colours in the right places, rounded ends only on the outer segments.
        function test_paintedPixels() {
            const actions = [{ name: "Check", actionType: "check", frequency: 0.5 },
                             { name: "Bet", actionType: "bet", frequency: 0.5 }]
            const bar = makeBar({ actions: actions, width: 300, showLabels: false, height: 24 })
            const canvas = findChild(bar, "canvas")
            tryVerify(() => canvas.available, 5000)
            waitForRendering(bar)
            const image = grabImage(bar)
            const check = image.pixel(60, 4)
            const bet = image.pixel(240, 4)
            const near = (c, expected) => Math.abs(c.r - expected.r) < 0.03 && Math.abs(c.g - expected.g) < 0.03
                                          && Math.abs(c.b - expected.b) < 0.03
            verify(near(check, appTheme.actionCheck), `check colour on the left (${check})`)
            verify(near(bet, appTheme.actionBet), `bet colour on the right (${bet})`)
            const middleTop = image.pixel(150, 0)
            verify(!near(middleTop, appTheme.bg0), "no rounded corner between segments")
            verify(!near(image.pixel(0, 0), appTheme.actionCheck), "the left end is rounded")
            let white = 0
            for (let x = 60; x < 90; ++x)
                for (let y = 6; y < 18; ++y) {
                    const p = image.pixel(x, y)
                    if (p.r > 0.85 && p.g > 0.85 && p.b > 0.85)
                        ++white
                }
            verify(white > 5, `a white label sits in the middle of a wide segment (${white} pixels)`)
        }
    }
}
