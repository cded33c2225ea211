import QtQuick
import QtTest
import Varnholt

// RangeEditor: its range-text grammar, the text it writes back, presets, typing and painting.
Item {
    id: stage

    width: 700
    height: 700

    Theme {
        id: appTheme
    }

    Component {
        id: editorComponent

        RangeEditor {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    readonly property var shortDeck: ["A", "K", "Q", "J", "T", "9", "8", "7", "6"]

    TestCase {
        id: testCase

        name: "RangeEditor"
        when: windowShown

        function makeEditor(props) {
            return createTemporaryObject(editorComponent, stage, Object.assign({ theme: appTheme, x: 10, y: 10 }, props))
        }

        function emitted(editor) {
            return createTemporaryObject(spyComponent, testCase, { target: editor, signalName: "rangeChanged" })
        }

        // The owner the editor expects: every reported text comes back as `rangeText`.
        function attachOwner(editor) {
            const texts = []
            editor.rangeChanged.connect(text => {
                texts.push(text)
                editor.rangeText = text
            })
            return texts
        }

        function countText(editor) {
            return findChild(editor, "countText").text
        }

        function test_parse_data() {
            return [
                { tag: "pairs plus", text: "JJ+", weights: { "AA": 1, "KK": 1, "QQ": 1, "JJ": 1 }, count: 4 },
                { tag: "pairs plus, lower case", text: "jj+", weights: { "AA": 1, "KK": 1, "QQ": 1, "JJ": 1 }, count: 4 },
                { tag: "mixed-case pair plus is no pair plus", text: "Jj+", weights: { "JJ+": 1 }, count: 1 },
                { tag: "two ranks", text: "AK", weights: { "AKs": 1, "AKo": 1 }, count: 2 },
                { tag: "lower rank first matches no cell", text: "KA", weights: { "KAs": 1, "KAo": 1 }, count: 2 },
                { tag: "suffix in any case", text: "aKS", weights: { "AKs": 1 }, count: 1 },
                { tag: "weights", text: "AKs:0.5, AKo", weights: { "AKs": 0.5, "AKo": 1 }, count: 2 },
                { tag: "second colon ignored", text: "AKs:0.5:0.9", weights: { "AKs": 0.5 }, count: 1 },
                { tag: "exponent and sign", text: "AA:2.5e-1 KK:+1", weights: { "AA": 0.25, "KK": 1 }, count: 2 },
                { tag: "weights are not clamped", text: "AA:1.5", weights: { "AA": 1.5 }, count: 1 },
                { tag: "later token overrides", text: "AA:0.5, AA:0.25", weights: { "AA": 0.25 }, count: 1 },
                { tag: "blanks", text: "AA AKs KQo", weights: { "AA": 1, "AKs": 1, "KQo": 1 }, count: 3 },
                { tag: "commas", text: "AA,AKs,KQo", weights: { "AA": 1, "AKs": 1, "KQo": 1 }, count: 3 },
                { tag: "doubled commas and blanks", text: "AA,,AKs , KQo", weights: { "AA": 1, "AKs": 1, "KQo": 1 }, count: 3 },
                { tag: "short tokens ignored", text: "A, K, AA", weights: { "AA": 1 }, count: 1 },
                { tag: "spans are single dead labels", text: "A8s+ 99-22", weights: { "A8s+": 1, "99-22": 1 }, count: 2 },
                { tag: "empty", text: "", weights: {}, count: 0 },
                { tag: "blank", text: "  \t ", weights: {}, count: 0 },
                { tag: "leading blank: no percentage", text: " 50%", weights: { "50%": 1 }, count: 1 },
            ]
        }

        function test_parse(data) {
            const editor = makeEditor({ rangeText: data.text })
            compare(editor.weights, data.weights)
            compare(countText(editor), data.count + " hands")
        }

        function test_notANumberWeight() {
            const editor = makeEditor({ rangeText: "AKs:abc, AA" })
            verify(isNaN(editor.weights["AKs"]), "kept in the map, not a number")
            compare(countText(editor), "1 hands")
            const mask = findChild(findChild(editor, "cell_AKs"), "mask")
            verify(!mask.visible, "undrawn")
            verify(findChild(findChild(editor, "cell_AA"), "mask").visible)
        }

        function test_percentages_data() {
            return [
                { tag: "50%", text: "50%", ranks: undefined, cells: 169, weight: 0.5, count: 169 },
                { tag: "with blanks before %", text: "12.5 %", ranks: undefined, cells: 169, weight: 0.125, count: 169 },
                { tag: "short deck", text: "50%", ranks: stage.shortDeck, cells: 81, weight: 0.5, count: 81 },
                { tag: "0%", text: "0%", ranks: undefined, cells: 169, weight: 0, count: 0 },
                { tag: "150% is not clamped", text: "150%", ranks: undefined, cells: 169, weight: 1.5, count: 169 },
            ]
        }

        function test_percentages(data) {
            const props = { rangeText: data.text }
            if (data.ranks)
                props.ranks = data.ranks
            const editor = makeEditor(props)
            const labels = Object.keys(editor.weights)
            compare(labels.length, data.cells)
            verify(labels.every(l => editor.weights[l] === data.weight))
            compare(countText(editor), data.count + " hands")
            compare(editor.weights["AKs"], data.weight)
            compare(editor.weights["AKo"], data.weight)
        }

        function test_shortDeckPairPlus() {
            const editor = makeEditor({ ranks: stage.shortDeck, rangeText: "22+" })
            compare(editor.weights, { "22+": 1 })
            compare(countText(editor), "1 hands")
            compare(editor.expandHand("77+"), ["AA", "KK", "QQ", "JJ", "TT", "99", "88", "77"])
            compare(findChild(editor, "matrix").rankCount, 9)
        }

        function test_weightsToText_data() {
            return [
                { tag: "digit pairs first, ascending", w: { "AA": 1, "99": 1, "KK": 1, "22": 0.5 }, text: "22, 99, AA, KK" },
                { tag: "weights above 0 only", w: { "AA": 0.25, "KK": 0, "QQ": -1, "JJ": NaN }, text: "AA" },
                { tag: "insertion order", w: { "KQs": 1, "AKo": 1, "T9s": 1 }, text: "KQs, AKo, T9s" },
                { tag: "empty", w: {}, text: "" },
            ]
        }

        function test_weightsToText(data) {
            compare(makeEditor({}).weightsToText(data.w), data.text)
        }

        function test_paintWritesListBack() {
            const editor = makeEditor({ rangeText: "AA, 99" })
            const texts = attachOwner(editor)
            const grid = findChild(editor, "grid")
            // KK is row 1, column 1 of 30 px cells with 2 px gaps.
            mouseClick(grid, 32 + 15, 32 + 15)
            compare(texts, ["99, AA, KK"])
            compare(countText(editor), "3 hands")
        }

        function test_paintGestureOneChangePerCell() {
            const editor = makeEditor({ rangeText: "AA" })
            const texts = attachOwner(editor)
            const grid = findChild(editor, "grid")
            mousePress(grid, 15, 32 + 15)
            mouseMove(grid, 32 + 15, 32 + 15, -1, Qt.LeftButton)
            mouseMove(grid, 64 + 15, 32 + 15, -1, Qt.LeftButton)
            mouseMove(grid, 32 + 15, 32 + 15, -1, Qt.LeftButton)
            mouseRelease(grid, 32 + 15, 32 + 15)
            compare(texts, ["AA, AKo", "AA, AKo, KK", "AA, AKo, KK, KQs"])
        }

        function test_clickOnPercentageListsTheRest() {
            const editor = makeEditor({ rangeText: "50%" })
            const spy = emitted(editor)
            mouseClick(findChild(editor, "grid"), 15, 15)
            compare(spy.count, 1)
            const labels = spy.signalArguments[0][0].split(", ")
            compare(labels.length, 168)
            verify(labels.indexOf("AA") < 0)
            verify(labels.indexOf("AKs") >= 0 && labels.indexOf("72o") >= 0)
            verify(spy.signalArguments[0][0].indexOf(":") < 0, "without weights")
        }

        function test_handleMatrixClick() {
            const editor = makeEditor({ rangeText: "AKs:0.5, QQ" })
            const spy = emitted(editor)
            editor.handleMatrixClick("AKs", 0.5)
            editor.handleMatrixClick("JJ", 0)
            compare(spy.signalArguments.map(a => a[0]), ["QQ", "AKs, QQ, JJ"])
            compare(editor.rangeText, "AKs:0.5, QQ", "the editor never writes its own text")
        }

        function test_presets() {
            const editor = makeEditor({ rangeText: "AA" })
            const spy = emitted(editor)
            for (const name of ["preset100", "preset50", "preset25", "presetClear"]) {
                const button = findChild(editor, name)
                compare([button.width, button.height], [48, 26], name)
                mouseClick(button)
            }
            compare(spy.signalArguments.map(a => a[0]), ["100%", "50%", "25%", ""])
            editor.rangeText = ""
            compare(editor.weights, {})
            compare(countText(editor), "0 hands")
        }

        function test_typing() {
            const editor = makeEditor({})
            const texts = attachOwner(editor)
            const field = findChild(editor, "rangeField")
            mouseClick(field)
            verify(field.activeFocus)
            compare(findChild(editor, "fieldBackground").border.width, 2)
            for (const ch of ["Q", "Q", "+"])
                keyClick(ch)
            compare(texts, ["Q", "QQ", "QQ+"])
            compare(countText(editor), "3 hands")
            compare(editor.weights, { "AA": 1, "KK": 1, "QQ": 1 })
        }

        function test_layout() {
            const editor = makeEditor({})
            compare(editor.implicitWidth, 480)
            const matrix = findChild(editor, "matrix")
            compare(matrix.cellSize, 30)
            compare(matrix.implicitWidth, 414)
            verify(matrix.editable)
            tryCompare(matrix, "x", (480 - 414) / 2)
            compare(findChild(editor, "label").text, "Range")
            const field = findChild(editor, "rangeField")
            compare(field.placeholderText, "e.g., AA, KK, AKs, QQ+ or 50%")
            compare(field.font.pixelSize, 13)
            const box = findChild(editor, "countBox")
            compare(box.width, 64)
            compare(box.height, field.height)
            verify(editor.implicitHeight > matrix.implicitHeight + field.height)
        }
    }
}
