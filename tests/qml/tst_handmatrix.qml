import QtQuick
import QtTest
import Varnholt
import "../../qml/components/fonts.js" as Fonts
import "support/contrast.js" as Contrast

// HandMatrix: labels, geometry and hit testing, fills, and the pointer gestures of its three modes.
Item {
    id: stage

    width: 1100
    height: 900

    Theme {
        id: appTheme
    }

    Component {
        id: matrixComponent

        HandMatrix {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    Component {
        id: flickableComponent

        Flickable {
            property alias matrix: inner

            width: 500
            height: 300
            contentWidth: 500
            contentHeight: 1200

            HandMatrix {
                id: inner

                y: 20
                theme: appTheme
                editable: true
            }
        }
    }

    readonly property var shortDeck: ["A", "K", "Q", "J", "T", "9", "8", "7", "6"]

    TestCase {
        id: testCase

        name: "HandMatrix"
        when: windowShown

        function init() {
            appTheme.dark = true
        }

        function makeMatrix(props) {
            return createTemporaryObject(matrixComponent, stage, Object.assign({ theme: appTheme }, props))
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        }

        // Centre of a cell in grid coordinates at the default sizes (cell 32, spacing 2).
        function at(row, col) {
            return { x: col * 34 + 16, y: row * 34 + 16 }
        }

        function args(signalSpy, i) {
            return Array.prototype.slice.call(signalSpy.signalArguments[i])
        }

        function grid(matrix) {
            return findChild(matrix, "grid")
        }

        // An owner as the range panels are: it applies every paint report and hands the map back.
        function attachOwner(matrix) {
            const reports = []
            matrix.handPainted.connect((hand, on, weight) => {
                reports.push([hand, on, weight])
                const next = Object.assign({}, matrix.weights)
                if (on)
                    next[hand] = 1
                else
                    delete next[hand]
                matrix.weights = next
            })
            return reports
        }

        function test_labels_data() {
            return [
                { tag: "pair", ranks: undefined, row: 0, col: 0, hand: "AA" },
                { tag: "suited above the diagonal", ranks: undefined, row: 0, col: 1, hand: "AKs" },
                { tag: "offsuit below the diagonal", ranks: undefined, row: 1, col: 0, hand: "AKo" },
                { tag: "deuces", ranks: undefined, row: 12, col: 12, hand: "22" },
                { tag: "higher rank first below", ranks: undefined, row: 12, col: 3, hand: "J2o" },
                { tag: "short deck suited", ranks: stage.shortDeck, row: 7, col: 8, hand: "76s" },
                { tag: "short deck offsuit", ranks: stage.shortDeck, row: 8, col: 7, hand: "76o" },
                { tag: "short deck corner", ranks: stage.shortDeck, row: 8, col: 8, hand: "66" },
            ]
        }

        function test_labels(data) {
            const matrix = makeMatrix(data.ranks ? { ranks: data.ranks } : {})
            compare(matrix.handAt(data.row, data.col), data.hand)
            const n = data.ranks ? 9 : 13
            compare(matrix.rankCount, n)
            const cell = findChild(matrix, "cell_" + data.hand)
            verify(cell, "a cell is labelled " + data.hand)
            compare(findChild(cell, "label").text, data.hand)
            compare(cell.index, data.row * n + data.col)
        }

        function test_allLabelsDistinct() {
            const matrix = makeMatrix({})
            const seen = {}
            for (let r = 0; r < 13; ++r)
                for (let c = 0; c < 13; ++c)
                    seen[matrix.handAt(r, c)] = true
            compare(Object.keys(seen).length, 169)
            compare(matrix.handAt(0, 12), "A2s")
            compare(matrix.handAt(12, 0), "A2o")
        }

        function test_rankCount_data() {
            return [
                { tag: "missing", ranks: undefined, n: 13 },
                { tag: "null", ranks: null, n: 13 },
                { tag: "empty", ranks: [], n: 13 },
                { tag: "one", ranks: ["A"], n: 1 },
                { tag: "short deck", ranks: stage.shortDeck, n: 9 },
            ]
        }

        function test_rankCount(data) {
            const matrix = makeMatrix({})
            matrix.ranks = data.ranks
            compare(matrix.rankCount, data.n)
            compare(matrix.implicitWidth, 34 * data.n - 2)
            compare(matrix.handAt(0, 0), "AA")
        }

        function test_indexAt_data() {
            return [
                { tag: "first cell", x: 0, y: 0, idx: 0 },
                { tag: "far edge belongs to the cell", x: 32, y: 32, idx: 0 },
                { tag: "gap right of a cell", x: 33, y: 10, idx: -1 },
                { tag: "gap below a cell", x: 10, y: 33.5, idx: -1 },
                { tag: "second column", x: 34, y: 0, idx: 1 },
                { tag: "second row", x: 0, y: 34, idx: 13 },
                { tag: "last cell", x: 439, y: 439, idx: 168 },
                { tag: "last cell's far edge", x: 440, y: 440, idx: 168 },
                { tag: "right of the grid", x: 442, y: 0, idx: -1 },
                { tag: "negative", x: -0.5, y: 10, idx: -1 },
                { tag: "not finite", x: NaN, y: 10, idx: -1 },
                { tag: "infinite", x: 10, y: Infinity, idx: -1 },
            ]
        }

        function test_indexAt(data) {
            compare(makeMatrix({}).indexAt(data.x, data.y), data.idx)
        }

        function test_indexAtFollowsFittedCells() {
            const matrix = makeMatrix({ autoFitToWidth: true, width: 500 })
            compare(matrix.effectiveCellSize, 36)
            compare(matrix.indexAt(37, 0), -1, "gap after a 36 px cell")
            compare(matrix.indexAt(38, 0), 1)
            compare(matrix.indexAt(36, 36), 0)
        }

        function test_autoFit_data() {
            return [
                { tag: "13 ranks, 500", ranks: undefined, width: 500, cell: 36, grid: 492, implicit: 440 },
                { tag: "13 ranks, 300 clamps up", ranks: undefined, width: 300, cell: 28, grid: 388, implicit: 440 },
                { tag: "13 ranks, 1000 clamps down", ranks: undefined, width: 1000, cell: 64, grid: 856, implicit: 440 },
                { tag: "13 ranks, 388 exact", ranks: undefined, width: 388, cell: 28, grid: 388, implicit: 440 },
                { tag: "9 ranks, 268", ranks: stage.shortDeck, width: 268, cell: 28, grid: 268, implicit: 304 },
                { tag: "9 ranks, 592", ranks: stage.shortDeck, width: 592, cell: 64, grid: 592, implicit: 304 },
                { tag: "9 ranks, 400", ranks: stage.shortDeck, width: 400, cell: 42, grid: 394, implicit: 304 },
                { tag: "zero width", ranks: undefined, width: 0, cell: 28, grid: 388, implicit: 440 },
            ]
        }

        function test_autoFit(data) {
            const props = { autoFitToWidth: true, width: data.width }
            if (data.ranks)
                props.ranks = data.ranks
            const matrix = makeMatrix(props)
            compare(matrix.effectiveCellSize, data.cell, "cell")
            compare(matrix.effectiveMatrixSize, data.grid, "grid")
            compare(matrix.implicitWidth, data.implicit, "implicit width stays on the base cell size")
            compare(matrix.implicitHeight, data.grid, "implicit height follows the fitted grid")
            const g = grid(matrix)
            compare(g.width, data.grid)
            compare(g.x, (data.width - data.grid) / 2, "centred, overflowing equally on both sides")
            compare(findChild(matrix, "cell_AA").width, data.cell)
        }

        function test_noAutoFit() {
            const matrix = makeMatrix({ width: 700, height: 500 })
            compare(matrix.effectiveCellSize, 32)
            compare(matrix.effectiveMatrixSize, 440)
            compare(matrix.implicitHeight, 440)
            compare(grid(matrix).x, 130)
            compare(grid(matrix).y, 30)
            matrix.cellSize = 20
            matrix.cellSpacing = 4
            compare(matrix.implicitWidth, 24 * 13 - 4)
        }

        function test_pureFunctions() {
            const matrix = makeMatrix({ weights: { "AA": 0.5, "KK": "0.25", "QQ": NaN } })
            const clampRows = [[0.5, 0.5], [-1, 0], [2, 1], [NaN, 0], [Infinity, 0], ["0.3", 0.3], [undefined, 0], [null, 0]]
            for (const [v, expected] of clampRows)
                compare(matrix.clamp01(v), expected, "clamp01(" + v + ")")
            const cumRows = [[[0.2, 0.3, 0.5], 0, 0], [[0.2, 0.3, 0.5], 2, 0.5], [[0.2, -0.3, 0.5], 3, 0.7],
                             [[0.2, NaN, 0.5], 3, 0.7], [[0.9, 0.9], 2, 1.8], [undefined, 2, 0], [null, 1, 0]]
            for (const [probs, idx, expected] of cumRows)
                fuzzyCompare(matrix.cumProb(probs, idx), expected, 1e-12, "cumProb(" + probs + ", " + idx + ")")
            compare(matrix.weightFor("AA"), 0.5)
            compare(matrix.weightFor("KK"), "0.25", "the raw map value")
            compare(matrix.weightFor("AKs"), 0)
            compare(matrix.probsFor("AA"), [])
            matrix.actionProbs = undefined
            compare(matrix.probsFor("AA"), [])
            matrix.actionProbs = { "AA": [0.5, 0.5] }
            compare(matrix.probsFor("AA"), [0.5, 0.5])
        }

        function test_colorFor() {
            const matrix = makeMatrix({ colors: { "AKs": "#ff0000" } })
            compare(String(matrix.colorFor("AKs", 0)), "#ff0000", "an entry wins even at weight 0")
            compare(matrix.colorFor("AA", 0), "transparent")
            compare(matrix.colorFor("AA", -1), "transparent")
            const c = matrix.colorFor("AA", 0.5)
            fuzzyCompare(c.a, 0.4, 0.005)
            fuzzyCompare(c.g, appTheme.accent.g, 0.005)
            const fallback = createTemporaryObject(matrixComponent, stage, {})
            const f = fallback.colorFor("AA", 1)
            fuzzyCompare(f.r, 0.247, 0.005)
            fuzzyCompare(f.g, 0.725, 0.005)
            fuzzyCompare(f.b, 0.314, 0.005)
            fuzzyCompare(f.a, 0.8, 0.005)
        }

        function test_cellLook() {
            const matrix = makeMatrix({})
            const rows = [["AA", appTheme.surface3], ["AKs", appTheme.surface2], ["AKo", appTheme.surface]]
            for (const [hand, color] of rows) {
                const background = findChild(findChild(matrix, "cell_" + hand), "background")
                compare(background.color, color, hand)
                compare(background.radius, 4)
                compare(background.border.width, 1)
                compare(background.border.color, appTheme.strokeLight)
            }
            const label = findChild(findChild(matrix, "cell_AA"), "label")
            compare(label.font.pointSize, 11.25)
            compare(label.renderType, Text.NativeRendering)
            matrix.cellSize = 28
            compare(label.font.pointSize, 10)
        }

        function test_fontFamilyFromList_data() {
            return [
                { tag: "first installed wins", list: "No Such Font, DejaVu Sans Mono, monospace", family: "DejaVu Sans Mono" },
                { tag: "quoted names", list: "'No Such Font', \"DejaVu Sans\"", family: "DejaVu Sans" },
                { tag: "none installed: the generic last name", list: "No Such Font, Another Missing, monospace", family: "monospace" },
                { tag: "a single name stays", list: "JetBrains Mono", family: "JetBrains Mono" },
                { tag: "empty", list: "", family: "" },
                { tag: "missing", list: undefined, family: "" },
            ]
        }

        function test_fontFamilyFromList(data) {
            compare(Fonts.family(data.list), data.family)
        }

        function test_labelFontFromTheme() {
            const label = findChild(findChild(makeMatrix({}), "cell_AA"), "label")
            compare(label.font.family, Fonts.family(appTheme.fontMono))
            verify(label.font.family.indexOf(",") < 0, "one family, not the list")
        }

        function test_labelsVisibility() {
            const matrix = makeMatrix({ weights: { "AA": 1, "KK": 0, "QQ": -1, "JJ": 0.25 } })
            const label = hand => findChild(findChild(matrix, "cell_" + hand), "label")
            for (const hand of ["AA", "KK", "QQ", "JJ", "72o"])
                verify(label(hand).visible, hand)
            compare(label("AA").opacity, 1)
            fuzzyCompare(label("KK").opacity, 0.6, 1e-6)
            matrix.showLabels = false
            verify(label("AA").visible)
            verify(label("JJ").visible)
            verify(!label("KK").visible)
            verify(!label("QQ").visible)
            verify(!label("72o").visible)
        }

        function test_fills_data() {
            const types = ["check", "bet", "Bet 75%"]
            return [
                { tag: "weight 0: no fill", weight: 0, types: [], probs: undefined, single: false, mixed: false },
                { tag: "single colour", weight: 0.5, types: [], probs: undefined, single: true, mixed: false },
                { tag: "probs too short", weight: 1, types: types, probs: [0.5, 0.3], single: true, mixed: false },
                { tag: "probs too long", weight: 1, types: types, probs: [0.5, 0.3, 0.1, 0.1], single: true, mixed: false },
                { tag: "mixed", weight: 1, types: types, probs: [0.2, 0.2, 0.2], single: false, mixed: true,
                  segments: [[0, 0.2], [0.2, 0.2], [0.4, 0.6]] },
                { tag: "all zero goes to the last", weight: 1, types: types, probs: [0, 0, 0], single: false, mixed: true,
                  segments: [[0, 0], [0, 0], [0, 1]] },
                { tag: "negative and NaN count 0", weight: 1, types: types, probs: [-0.5, NaN, 0.5], single: false, mixed: true,
                  segments: [[0, 0], [0, 0], [0, 1]] },
                { tag: "weight scales the mask", weight: 0.5, types: types, probs: [0.5, 0.25, 0.25], single: false, mixed: true,
                  segments: [[0, 0.25], [0.25, 0.125], [0.375, 0.125]] },
                { tag: "weight 0 hides even a mixed fill", weight: 0, types: types, probs: [0.5, 0.25, 0.25], single: false, mixed: false },
            ]
        }

        function test_fills(data) {
            const props = { weights: { "AKs": data.weight }, actionTypes: data.types }
            if (data.probs)
                props.actionProbs = { "AKs": data.probs }
            const matrix = makeMatrix(props)
            const cell = findChild(matrix, "cell_AKs")
            const mask = findChild(cell, "mask")
            compare(mask.visible && findChild(cell, "singleFill").visible, data.single, "single-colour fill")
            compare(mask.visible && findChild(cell, "mixedFill").visible, data.mixed, "mixed fill")
            if (!data.segments)
                return
            fuzzyCompare(mask.width, 32 * data.weight, 1e-9, "span mask width")
            for (let i = 0; i < data.segments.length; ++i) {
                const segment = findChild(cell, "segment" + i)
                fuzzyCompare(segment.x, 32 * data.segments[i][0], 1e-9, "segment " + i + " x")
                fuzzyCompare(segment.width, 32 * data.segments[i][1], 1e-9, "segment " + i + " width")
                compare(segment.height, 32)
                compare(segment.opacity, 1, "drawn opaque")
                const shown = Contrast.blend(appTheme.actionColor(data.types[i]), appTheme.surface2, 0.85)
                verify(Contrast.distance(segment.color, shown) < 0.04,
                       "segment " + i + " colour " + segment.color + " is the action colour at 85 % over the cell: " + shown)
            }
        }

        // The colours drawn under a label's box, read from the drawn items: the background unless the
        // fill covers the whole box, and each fill or segment that reaches into it.
        function coloursUnderLabel(cell) {
            const label = findChild(cell, "label")
            const mask = findChild(cell, "mask")
            const box = { x0: label.x, x1: label.x + label.width, y0: label.y, y1: label.y + label.height }
            const overlaps = r => r.x0 < box.x1 && r.x1 > box.x0 && r.y0 < box.y1 && r.y1 > box.y0
            const m = { x0: mask.x, x1: mask.x + mask.width, y0: mask.y, y1: mask.y + mask.height }
            const colours = []
            if (!mask.visible || m.x0 > box.x0 || m.x1 < box.x1 || m.y0 > box.y0 || m.y1 < box.y1)
                colours.push(findChild(cell, "background").color)
            if (!mask.visible || !overlaps(m))
                return colours
            const single = findChild(cell, "singleFill")
            if (single.visible)
                colours.push(single.color)
            for (let i = 0; !single.visible && findChild(cell, "segment" + i); ++i) {
                const segment = findChild(cell, "segment" + i)
                if (segment.width > 0 && overlaps({ x0: m.x0 + segment.x, x1: m.x0 + segment.x + segment.width,
                                                     y0: m.y0, y1: m.y1 }))
                    colours.push(segment.color)
            }
            return colours
        }

        // A label reads at 4.5:1 on every colour under it; where neither white nor near-black does on all
        // of them, the label is outlined in the other one, and each colour meets one of the two at 4.5:1.
        function verifyLabelReads(cell) {
            const label = findChild(cell, "label")
            const colours = coloursUnderLabel(cell)
            const worst = fg => colours.reduce((least, c) => Math.min(least, Contrast.ratio(fg, c)), 21)
            const best = Math.max(worst("#FFFFFF"), worst("#0D1117"))
            const what = `${cell.objectName}: label ${label.color} over ${colours.join(" ")}`
            compare(label.opacity, 1, what)
            if (best >= 4.5) {
                compare(label.style, Text.Normal, what + " needs no outline")
                verify(worst(label.color) >= 4.5, `${what} reads ${worst(label.color).toFixed(2)}:1`)
                return
            }
            compare(label.style, Text.Outline, `${what}: no single colour reaches 4.5:1 (${best.toFixed(2)})`)
            fuzzyCompare(worst(label.color), best, 1e-6, what + " takes the better worst case")
            verify(Contrast.ratio(label.color, label.styleColor) >= 4.5, `${what} outlined in ${label.styleColor}`)
            for (const c of colours)
                verify(Math.max(Contrast.ratio(label.color, c), Contrast.ratio(label.styleColor, c)) >= 4.5,
                       `${what}: ${c} meets neither the label nor its outline`)
        }

        // Every action colour of both palettes, the sized bet and raise ramps among them, as a whole
        // cell, across a mixed cell's segments and as a single-colour cell; then fills that stop below
        // the label, cut through it and cover it, rising from the bottom and spanning from the left.
        function test_labelContrastOnActions_data() {
            const keys = ["fold", "check", "call", "bet", "raise", "allin", "Bet 10%", "Bet 33%", "Bet 50%",
                          "Bet 75%", "Bet 100%", "Bet 125%", "Bet 150%", "Bet 200%", "Raise 25%", "Raise 50%",
                          "Raise 100%", "Raise 150%", "Raise 300%"]
            const rows = []
            for (const dark of [true, false])
                for (const key of keys)
                    rows.push({ tag: (dark ? "dark " : "light ") + key, dark: dark, key: key })
            return rows
        }

        function test_labelContrastOnActions(data) {
            appTheme.dark = data.dark
            const span = makeMatrix({ weights: { "AKs": 1, "QJs": 1, "T9s": 1, "AKo": 0.5, "AQo": 0.5 },
                                      actionTypes: [data.key, "check"],
                                      actionProbs: { "AKs": [1, 0], "QJs": [0.6, 0.4], "AQo": [0.5, 0.5] },
                                      colors: { "T9s": appTheme.actionColor(data.key), "AKo": appTheme.actionColor(data.key) } })
            for (const hand of ["AKs", "QJs", "T9s", "AKo", "AQo"])
                verifyLabelReads(findChild(span, "cell_" + hand))
            const split = findChild(findChild(span, "cell_AKo"), "label")
            verify(split.x < 16 && split.x + split.width > 16, "the span's edge cuts through the label")

            const color = appTheme.actionColor(data.key)
            const rising = makeMatrix({ weightDisplayMode: "verticalFill", actionTypes: [data.key, "check"],
                                        weights: { "AA": 0.15, "KK": 0.5, "QQ": 0.85, "AKs": 0.5, "AQs": 0.85, "KQo": 0.5 },
                                        colors: { "AA": color, "KK": color, "QQ": color },
                                        actionProbs: { "AKs": [0.5, 0.5], "AQs": [0.3, 0.7], "KQo": [1, 0] } })
            const places = [["AA", "below"], ["KK", "through"], ["QQ", "over"], ["AKs", "through"], ["AQs", "over"],
                            ["KQo", "through"]]
            for (const [hand, place] of places) {
                const cell = findChild(rising, "cell_" + hand)
                const label = findChild(cell, "label")
                const line = findChild(cell, "mask").y
                if (place === "below") {
                    verify(line >= label.y + label.height, hand + ": the fill stops below the label")
                    compare(label.color, appTheme.text, hand + " keeps the text colour on the bare cell")
                } else if (place === "over") {
                    verify(line <= label.y, hand + ": the fill covers the label")
                    compare(coloursUnderLabel(cell).indexOf(findChild(cell, "background").color), -1)
                } else {
                    verify(line > label.y + label.height / 3 && line < label.y + label.height * 2 / 3,
                           hand + ": the fill line runs through the label")
                }
                verifyLabelReads(cell)
            }
        }

        // What reaches the screen where the fill line cuts a label: under the line the glyphs are
        // light and edged in dark, so both show against the fill.
        function test_outlinedLabelPixels() {
            const matrix = makeMatrix({ x: 20, y: 20, weightDisplayMode: "verticalFill", weights: { "KK": 0.5 },
                                        colors: { "KK": appTheme.actionColor("check") } })
            const cell = findChild(matrix, "cell_KK")
            const label = findChild(cell, "label")
            compare(label.style, Text.Outline)
            waitForRendering(matrix)
            const image = grabImage(matrix)
            const fill = findChild(cell, "singleFill").color
            let light = 0, dark = 0
            for (let y = Math.ceil(cell.y + findChild(cell, "mask").y) + 1; y < cell.y + label.y + label.height; ++y) {
                for (let x = Math.floor(cell.x + label.x); x < cell.x + label.x + label.width; ++x) {
                    const lum = Contrast.luminance(image.pixel(x, y))
                    if (lum > Contrast.luminance(fill) && Contrast.ratio(image.pixel(x, y), fill) > 2)
                        ++light
                    else if (lum < Contrast.luminance(fill) && Contrast.ratio(image.pixel(x, y), fill) > 4)
                        ++dark
                }
            }
            verify(light > 5, `light glyph pixels on the fill: ${light}`)
            verify(dark > 5, `dark outline pixels on the fill: ${dark}`)
        }

        // Light purple at 85 % over white sits where neither foreground reached 4.5:1 (4.36 and 4.34):
        // the fill is darkened just enough, and stays close to what the legend shows.
        function test_labelFillLeavesReadableColoursAlone() {
            appTheme.dark = false
            const under = appTheme.surface2
            const purple = Contrast.blend("#7C3AED", under, 0.85)
            verify(Math.max(Contrast.ratio("#FFFFFF", purple), Contrast.ratio("#0D1117", purple)) < 4.5, "the band exists")
            const nudged = appTheme.labelFill(purple)
            verify(Math.max(Contrast.ratio("#FFFFFF", nudged), Contrast.ratio("#0D1117", nudged)) >= 4.5)
            verify(Contrast.distance(nudged, purple) < 0.08, `${nudged} near ${purple}`)
            for (const readable of ["#3FB950", "#F0883E", "#1F6FEB", "#000000", "#FFFFFF"])
                verify(Contrast.distance(appTheme.labelFill(readable), readable) < 1e-6, readable + " unchanged")
        }

        function test_weightMask_data() {
            return [
                { tag: "span", mode: "horizontalSpan", x: 0, y: 0, w: 8, h: 32 },
                { tag: "vertical", mode: "verticalFill", x: 0, y: 24, w: 32, h: 8 },
                { tag: "unknown mode spans", mode: "diagonal", x: 0, y: 0, w: 8, h: 32 },
            ]
        }

        function test_weightMask(data) {
            const matrix = makeMatrix({ weights: { "AA": 0.25 }, weightDisplayMode: data.mode, colors: { "AA": "#ff0000" } })
            const cell = findChild(matrix, "cell_AA")
            const mask = findChild(cell, "mask")
            compare([mask.x, mask.y, mask.width, mask.height], [data.x, data.y, data.w, data.h])
            verify(mask.clip)
            const fill = findChild(cell, "singleFill")
            compare([fill.width, fill.height], [32, 32], "the fill stays full size")
            compare(fill.y + mask.y, 0, "and in place")
            compare(String(fill.color), "#ff0000")
        }

        function test_verticalMixed() {
            const matrix = makeMatrix({ weights: { "AA": 0.5 }, weightDisplayMode: "verticalFill",
                                        actionTypes: ["check", "bet"], actionProbs: { "AA": [0.25, 0.75] } })
            const cell = findChild(matrix, "cell_AA")
            compare(findChild(cell, "segment0").width, 8, "full cell width")
            compare(findChild(cell, "segment1").x, 8)
            compare(findChild(cell, "segment1").width, 24)
            compare(findChild(cell, "segment1").height, 16)
        }

        // What reaches the screen: the fill's colour left of the weight, the background right of it.
        function test_fillPixels() {
            const matrix = makeMatrix({ x: 20, y: 20, weights: { "AKo": 0.5, "AKs": 1 }, colors: { "AKo": "#FF0000" },
                                        actionTypes: ["check", "fold"], actionProbs: { "AKs": [0.5, 0.5] }, showLabels: false })
            waitForRendering(matrix)
            const image = grabImage(matrix)
            const offsuit = at(1, 0)
            // Below the label, which a weighted cell always shows.
            const red = image.pixel(offsuit.x - 10, offsuit.y + 11)
            verify(red.r > 0.95 && red.g < 0.05, `the red fill covers the left half (${red})`)
            compare(image.pixel(offsuit.x + 10, offsuit.y + 11), Qt.color(appTheme.surface), "the background right of it")
            const suited = at(0, 1)
            const check = image.pixel(suited.x - 8, suited.y + 11)
            const fold = image.pixel(suited.x + 8, suited.y + 11)
            verify(check.g > check.r, `check on the left is green (${check})`)
            verify(fold.r > fold.g, `fold on the right is red (${fold})`)
            const pair = image.pixel(at(0, 0).x, at(0, 0).y)
            compare(pair, Qt.color(appTheme.surface3), "an empty pair shows its background")
        }

        function test_hoverReadOnly() {
            mouseMove(stage, 1090, 890)
            const matrix = makeMatrix({ x: 20, y: 20, weights: { "AKs": 0.75 } })
            const hovered = spy(matrix, "handHovered")
            const area = findChild(matrix, "pointerArea")
            compare(area.acceptedButtons, Qt.NoButton, "presses reach what lies below")
            compare(area.cursorShape, Qt.ArrowCursor)
            const g = grid(matrix)
            mouseMove(g, at(0, 1).x, at(0, 1).y)
            compare(matrix._hoverIndex, 1)
            compare(hovered.count, 1)
            compare(args(hovered, 0), ["AKs", 0.75])
            const cell = findChild(matrix, "cell_AKs")
            tryCompare(cell, "scale", 1.1)
            compare(cell.z, 1)
            compare(findChild(cell, "background").border.width, 2)
            compare(findChild(cell, "background").border.color, appTheme.strokeFocus)
            mouseMove(g, at(0, 1).x + 3, at(0, 1).y)
            compare(hovered.count, 1, "same cell: no new signal")
            mouseMove(g, 33, at(0, 1).y)
            compare(matrix._hoverIndex, -1, "a gap clears the highlight")
            compare(hovered.count, 1, "and emits nothing")
            tryCompare(cell, "scale", 1.0)
            mouseMove(g, at(0, 1).x, at(0, 1).y)
            compare(hovered.count, 2, "coming back reports again")
            mouseMove(stage, 1090, 890)
            compare(matrix._hoverIndex, -1, "leaving clears")
            mouseClick(g, at(0, 1).x, at(0, 1).y)
            compare(spy(matrix, "handClicked").count, 0)
        }

        function test_paintPressOnEmptyPaintsOn() {
            const matrix = makeMatrix({ x: 20, y: 20, editable: true, weights: { "AA": 1 } })
            const reports = attachOwner(matrix)
            const area = findChild(matrix, "pointerArea")
            compare(area.acceptedButtons, Qt.LeftButton)
            compare(area.cursorShape, Qt.PointingHandCursor)
            const g = grid(matrix)
            // KK, then right along the K row over KQs and KJs.
            mousePress(g, at(1, 1).x, at(1, 1).y)
            mouseMove(g, at(1, 2).x, at(1, 2).y, -1, Qt.LeftButton)
            mouseMove(g, at(1, 3).x, at(1, 3).y, -1, Qt.LeftButton)
            // Back over a painted cell and up onto AA, which is already on.
            mouseMove(g, at(1, 2).x, at(1, 2).y, -1, Qt.LeftButton)
            mouseMove(g, at(0, 2).x, at(0, 2).y, -1, Qt.LeftButton)
            mouseMove(g, at(0, 0).x, at(0, 0).y, -1, Qt.LeftButton)
            mouseRelease(g, at(0, 0).x, at(0, 0).y)
            compare(reports, [["KK", true, 0], ["KQs", true, 0], ["KJs", true, 0], ["AQs", true, 0]])
            compare(Object.keys(matrix.weights).sort(), ["AA", "AQs", "KJs", "KK", "KQs"])
            compare(matrix._dragActive, false)
            compare(matrix._dragLastIndex, -1)
        }

        function test_paintPressOnWeightedCellPaintsOff() {
            const matrix = makeMatrix({ x: 20, y: 20, editable: true, weights: { "AKs": 0.5, "AQs": 1 } })
            const reports = attachOwner(matrix)
            const clicked = spy(matrix, "handClicked")
            const g = grid(matrix)
            mousePress(g, at(0, 1).x, at(0, 1).y)
            for (const col of [2, 3, 4])
                mouseMove(g, at(0, col).x, at(0, col).y, -1, Qt.LeftButton)
            mouseRelease(g, at(0, 4).x, at(0, 4).y)
            compare(reports, [["AKs", false, 0.5], ["AQs", false, 1]], "only cells with weight above 0")
            compare(Object.keys(matrix.weights), [])
            compare(clicked.count, 0, "an editable matrix reports no clicks")
        }

        function test_paintGapThenSameCellReportsOnce() {
            const matrix = makeMatrix({ x: 20, y: 20, editable: true })
            const painted = spy(matrix, "handPainted")
            const g = grid(matrix)
            const c = at(2, 2)
            mousePress(g, c.x, c.y)
            mouseMove(g, c.x + 17, c.y, -1, Qt.LeftButton)
            compare(matrix._hoverIndex, -1, "in the gap")
            mouseMove(g, c.x + 2, c.y, -1, Qt.LeftButton)
            mouseRelease(g, c.x + 2, c.y)
            compare(painted.count, 1)
            compare(painted.signalArguments[0][0], "QQ")
        }

        // Without an owner the weights never change; coming back to a cell after another does
        // report it again, because only the last index is remembered.
        function test_paintWithoutOwnerReportsReentries() {
            const matrix = makeMatrix({ x: 20, y: 20, editable: true })
            const painted = spy(matrix, "handPainted")
            const g = grid(matrix)
            mousePress(g, at(0, 0).x, at(0, 0).y)
            mouseMove(g, at(0, 1).x, at(0, 1).y, -1, Qt.LeftButton)
            mouseMove(g, at(0, 0).x, at(0, 0).y, -1, Qt.LeftButton)
            mouseRelease(g, at(0, 0).x, at(0, 0).y)
            compare(painted.signalArguments.map(a => a[0]), ["AA", "AKs", "AA"])
        }

        // Clicks in quick succession, as a user paints a range: the second press of a double
        // click starts a gesture like any other press, whatever the double-click event after it.
        function test_quickClicks_data() {
            const click = (row, col) => ({ kind: "click", row: row, col: col })
            const twice = (row, col) => ({ kind: "double", row: row, col: col })
            return [
                { tag: "editable: neighbours", props: { editable: true }, steps: [click(0, 1), click(0, 2), click(0, 3)],
                  painted: [["AKs", true, 0], ["AQs", true, 0], ["AJs", true, 0]] },
                { tag: "editable: double click toggles twice", props: { editable: true }, steps: [twice(0, 1)],
                  painted: [["AKs", true, 0], ["AKs", false, 1]] },
                { tag: "editable: double click on a weighted cell", props: { editable: true, weights: { "KK": 0.5 } },
                  steps: [twice(1, 1)], painted: [["KK", false, 0.5], ["KK", true, 0]] },
                { tag: "editable: triple click", props: { editable: true }, steps: [click(2, 2), twice(2, 2)],
                  painted: [["QQ", true, 0], ["QQ", false, 1], ["QQ", true, 0]] },
                { tag: "editable: double click, then the next cell", props: { editable: true },
                  steps: [twice(0, 1), click(0, 2)], painted: [["AKs", true, 0], ["AKs", false, 1], ["AQs", true, 0]] },
                { tag: "selectable: both clicks report", props: { selectable: true, weights: { "AKo": 0.25 } },
                  steps: [twice(1, 0), click(1, 1)], clicked: [["AKo", 0.25], ["AKo", 0.25], ["KK", 0]] },
                { tag: "drag-selectable: each press selects", props: { selectable: true, dragSelectable: true },
                  steps: [twice(0, 0), click(0, 1)], dragged: ["AA", "AA", "AKs"], clicked: [] },
            ]
        }

        function test_quickClicks(data) {
            const matrix = makeMatrix(Object.assign({ x: 20, y: 20 }, data.props))
            const painted = data.props.editable ? attachOwner(matrix) : []
            const clicked = spy(matrix, "handClicked")
            const dragged = spy(matrix, "handDragged")
            const g = grid(matrix)
            for (const step of data.steps) {
                const p = at(step.row, step.col)
                if (step.kind === "double")
                    mouseDoubleClickSequence(g, p.x, p.y)
                else
                    mouseClick(g, p.x, p.y)
            }
            compare(painted, data.painted || [])
            compare(clicked.signalArguments.map(a => [a[0], a[1]]), data.clicked || [])
            compare(dragged.signalArguments.map(a => a[0]), data.dragged || [])
            compare(matrix._dragActive || matrix._dragSelectActive, false, "every gesture ended")
        }

        function test_pressInGapStartsNothing() {
            const matrix = makeMatrix({ x: 20, y: 20, editable: true })
            const painted = spy(matrix, "handPainted")
            const hovered = spy(matrix, "handHovered")
            const g = grid(matrix)
            mousePress(g, 33, 10)
            mouseMove(g, at(0, 1).x, at(0, 1).y, -1, Qt.LeftButton)
            mouseMove(g, at(0, 2).x, at(0, 2).y, -1, Qt.LeftButton)
            mouseRelease(g, at(0, 2).x, at(0, 2).y)
            compare(painted.count, 0)
            compare(hovered.count, 2, "hover still follows")
            mousePress(g, at(0, 2).x, at(0, 2).y)
            mouseRelease(g, at(0, 2).x, at(0, 2).y)
            compare(painted.count, 1, "the next press paints")
        }

        function test_pressReportsHoverEvenWhenAlreadyHovered() {
            mouseMove(stage, 1090, 890)
            const matrix = makeMatrix({ x: 20, y: 20, selectable: true })
            const hovered = spy(matrix, "handHovered")
            const g = grid(matrix)
            mouseMove(g, at(3, 3).x, at(3, 3).y)
            compare(hovered.count, 1)
            mousePress(g, at(3, 3).x, at(3, 3).y)
            compare(hovered.count, 2)
            mouseRelease(g, at(3, 3).x, at(3, 3).y)
        }

        // A weight that is no finite number draws as 0, so painting treats the hand as out.
        function test_paintOverUnreadableWeight() {
            const matrix = makeMatrix({ x: 20, y: 20, editable: true, weights: { "AA": NaN, "KK": "x" } })
            const painted = spy(matrix, "handPainted")
            const g = grid(matrix)
            mousePress(g, at(0, 0).x, at(0, 0).y)
            mouseMove(g, at(1, 1).x, at(1, 1).y, -1, Qt.LeftButton)
            mouseRelease(g, at(1, 1).x, at(1, 1).y)
            compare(painted.signalArguments.map(a => [a[0], a[1]]), [["AA", true], ["KK", true]])
        }

        function test_selectableClickOnReleaseCell() {
            const matrix = makeMatrix({ x: 20, y: 20, selectable: true, weights: { "KK": 0.4 } })
            const clicked = spy(matrix, "handClicked")
            const dragged = spy(matrix, "handDragged")
            const g = grid(matrix)
            mousePress(g, at(0, 0).x, at(0, 0).y)
            mouseMove(g, at(0, 1).x, at(0, 1).y, -1, Qt.LeftButton)
            mouseMove(g, at(1, 1).x, at(1, 1).y, -1, Qt.LeftButton)
            mouseRelease(g, at(1, 1).x, at(1, 1).y)
            compare(dragged.count, 0, "no drag selection without dragSelectable")
            compare(clicked.count, 1)
            compare(args(clicked, 0), ["KK", 0.4])
            mouseClick(g, 33, 10)
            compare(clicked.count, 1, "a click in a gap reports nothing")
        }

        function test_dragSelect() {
            const matrix = makeMatrix({ x: 20, y: 20, selectable: true, dragSelectable: true })
            const clicked = spy(matrix, "handClicked")
            const dragged = spy(matrix, "handDragged")
            const g = grid(matrix)
            mousePress(g, at(0, 0).x, at(0, 0).y)
            mouseMove(g, at(0, 0).x + 5, at(0, 0).y, -1, Qt.LeftButton)
            mouseMove(g, at(0, 1).x, at(0, 1).y, -1, Qt.LeftButton)
            mouseMove(g, at(0, 1).x + 17, at(0, 1).y, -1, Qt.LeftButton)
            mouseMove(g, at(0, 1).x, at(0, 1).y, -1, Qt.LeftButton)
            mouseMove(g, at(1, 1).x, at(1, 1).y, -1, Qt.LeftButton)
            mouseRelease(g, at(1, 1).x, at(1, 1).y)
            compare(dragged.signalArguments.map(a => a[0]), ["AA", "AKs", "KK"])
            compare(clicked.count, 0, "the click after a drag selection is swallowed")
            verify(matrix._dragSelectDidEmit, "kept until the next drag selection")
            compare(matrix._dragSelectActive, false)
        }

        function test_dragSelectFromGapEmitsNothingAndClickIsKept() {
            const matrix = makeMatrix({ x: 20, y: 20, selectable: true, dragSelectable: true })
            const clicked = spy(matrix, "handClicked")
            const dragged = spy(matrix, "handDragged")
            const g = grid(matrix)
            mousePress(g, 33, at(0, 0).y)
            mouseMove(g, at(0, 1).x, at(0, 1).y, -1, Qt.LeftButton)
            mouseRelease(g, at(0, 1).x, at(0, 1).y)
            compare(dragged.count, 0)
            compare(clicked.count, 1, "no drag selection emitted, so the click stands")
            compare(clicked.signalArguments[0][0], "AKs")
        }

        function test_dragKeepsGrabInFlickable() {
            const flick = createTemporaryObject(flickableComponent, stage)
            const matrix = flick.matrix
            const reports = attachOwner(matrix)
            const g = grid(matrix)
            mousePress(g, at(0, 0).x, at(0, 0).y)
            for (let row = 1; row <= 6; ++row)
                mouseMove(g, at(row, 0).x, at(row, 0).y, 10, Qt.LeftButton)
            mouseRelease(g, at(6, 0).x, at(6, 0).y)
            compare(flick.contentY, 0, "the flickable did not scroll")
            compare(reports.length, 7, "every cell crossed was painted once")
        }

        function test_fallbacksWithoutTheme() {
            const matrix = createTemporaryObject(matrixComponent, stage, { actionTypes: ["check", "bet"],
                                                                           actionProbs: { "AA": [0.5, 0.5] },
                                                                           weights: { "AA": 1 } })
            const rows = [["AA", "#2d333b"], ["AKs", "#21262d"], ["AKo", "#1c2128"]]
            for (const [hand, color] of rows)
                compare(String(findChild(findChild(matrix, "cell_" + hand), "background").color), color, hand)
            const label = findChild(findChild(matrix, "cell_AA"), "label")
            compare(String(label.color), "#f0f6fc")
            compare(label.font.family, "JetBrains Mono")
            compare(String(findChild(findChild(matrix, "cell_AA"), "segment0").color), "#888888")
        }
    }
}
