import QtQuick
import QtTest
import "../../qml/components/rangetext.js" as RangeText

// Range text as the set-up page reads and writes it, in the solver's grammar.
TestCase {
    id: testCase

    name: "RangeText"

    readonly property var shortRanks: ["A", "K", "Q", "J", "T", "9", "8", "7", "6"]

    function sortedKeys(map) {
        return Object.keys(map).sort()
    }

    function test_expand_data() {
        return [
            { tag: "pair", hand: "QQ", labels: ["QQ"] },
            { tag: "two ranks", hand: "AK", labels: ["AKo", "AKs"] },
            { tag: "lower case", hand: "aks", labels: ["AKs"] },
            { tag: "offsuit", hand: "T9o", labels: ["T9o"] },
            { tag: "pair span down", hand: "99-66", labels: ["66", "77", "88", "99"] },
            { tag: "pair span up", hand: "66-99", labels: ["66", "77", "88", "99"] },
            { tag: "kicker span", hand: "A5s-A2s", labels: ["A2s", "A3s", "A4s", "A5s"] },
            { tag: "sliding span", hand: "KQs-T9s", labels: ["JTs", "KQs", "QJs", "T9s"] },
            { tag: "rectangle", hand: "A5s-K2s", labels: ["A2s", "A3s", "A4s", "A5s", "K2s", "K3s", "K4s", "K5s"] },
            { tag: "equal gaps slide", hand: "A5s-K4s", labels: ["A5s", "K4s"] },
            { tag: "two-rank span", hand: "AT-AQ", labels: ["AJo", "AJs", "AQo", "AQs", "ATo", "ATs"] },
            { tag: "pair plus", hand: "JJ+", labels: ["AA", "JJ", "KK", "QQ"] },
            { tag: "gap-1 plus climbs both", hand: "JTs+", labels: ["AKs", "JTs", "KQs", "QJs"] },
            { tag: "kicker plus", hand: "K9o+", labels: ["K9o", "KJo", "KQo", "KTo"] },
            { tag: "two-rank plus", hand: "AQ+", labels: ["AKo", "AKs", "AQo", "AQs"] },
            { tag: "two-rank kicker plus", hand: "AJ+", labels: ["AJo", "AJs", "AKo", "AKs", "AQo", "AQs"] },
            { tag: "exact combo", hand: "AsKh", labels: ["AKo"] },
            { tag: "exact suited", hand: "AsKs", labels: ["AKs"] },
            { tag: "reversed ranks refused", hand: "KA", labels: ["KA"] },
            { tag: "pair with suffix refused", hand: "AAs", labels: ["AAs"] },
            { tag: "mixed span refused", hand: "A5s-A2o", labels: ["A5s-A2o"] },
            { tag: "pair rectangle refused", hand: "AA-KQ", labels: ["AA-KQ"] },
            { tag: "not a hand", hand: "AhK", labels: ["AhK"] },
        ]
    }

    function test_expand(data) {
        compare(RangeText.expandHand(data.hand).sort(), data.labels)
    }

    function test_weights_data() {
        return [
            { tag: "empty", text: "", weights: {} },
            { tag: "blanks", text: "  \n ", weights: {} },
            { tag: "pair", text: "AA", weights: { AA: 1 } },
            { tag: "weighted span", text: "A5s-A2s:0.5", weights: { A5s: 0.5, A4s: 0.5, A3s: 0.5, A2s: 0.5 } },
            { tag: "later entry wins", text: "AA, AA:0.25", weights: { AA: 0.25 } },
            { tag: "plus then pair", text: "QQ+:0.5, AA", weights: { AA: 1, KK: 0.5, QQ: 0.5 } },
            { tag: "an entry a blank would join is not drawn", text: "A K s, QQ", weights: { QQ: 1 } },
            // An entry written again wins over what lies between, as in the solver's reading.
            { tag: "the same entry around a plus", text: "AA:0.3, QQ+:0.5, AA:0.3", weights: { AA: 0.3, KK: 0.5, QQ: 0.5 } },
            { tag: "a class, a combo, the class again", text: "AKo:0.5, AsKh, AKo:0.5", weights: { AKo: 0.5 } },
            { tag: "a combo, a class, the combo again", text: "AsKh, AKo:0.5, AsKh", weights: { AKo: (11 * 0.5 + 1) / 12 } },
            { tag: "weight zero", text: "88:0", weights: { "88": 0 } },
            { tag: "signed weight", text: "88:+0.5", weights: { "88": 0.5 } },
            { tag: "exponent weight", text: "88:5e-1", weights: { "88": 0.5 } },
            { tag: "hex weight", text: "88:0x0.8", weights: { "88": 0.5 } },
            { tag: "empty entries", text: ",,AA,,", weights: { AA: 1 } },
            { tag: "one exact combo", text: "AsKh", weights: { AKo: 1 / 12 } },
            { tag: "exact combo over a class", text: "AKo:0.5, AsKh:1", weights: { AKo: (11 * 0.5 + 1) / 12 } },
            { tag: "exact pair", text: "AsAh", weights: { AA: 1 / 6 } },
        ]
    }

    function test_weights(data) {
        const weights = RangeText.parseRangeWeights(data.text)
        compare(sortedKeys(weights), sortedKeys(data.weights))
        for (const label in data.weights)
            fuzzyCompare(weights[label], data.weights[label], 1e-6, label)
    }

    function test_percent_data() {
        return [
            { tag: "50%", text: "50%", weight: 0.5, cells: 169 },
            { tag: "blanks around", text: " 50% ", weight: 0.5, cells: 169 },
            { tag: "decimal", text: "12.5%", weight: 0.125, cells: 169 },
            { tag: "longest prefix", text: "12.5.3%", weight: 0.125, cells: 169 },
            { tag: "zero", text: "0%", weight: 0, cells: 169 },
        ]
    }

    function test_percent(data) {
        const weights = RangeText.parseRangeWeights(data.text)
        compare(Object.keys(weights).length, data.cells)
        fuzzyCompare(weights["72o"], data.weight, 1e-6)
        compare(RangeText.rangeTextError(data.text), "")
    }

    function test_errors_data() {
        return [
            { tag: "blank separator", text: "AA KK", error: "separator", entry: "AA KK" },
            { tag: "weight above one", text: "AA:1.7", error: "weight", entry: "AA:1.7" },
            { tag: "negative weight", text: "KK, AA:-1", error: "weight", entry: "AA:-1" },
            { tag: "word weight", text: "AA:abc", error: "weight", entry: "AA:abc" },
            { tag: "trailing text", text: "AA:0.5x", error: "weight", entry: "AA:0.5x" },
            { tag: "two colons", text: "AA:0.5:1", error: "weight", entry: "AA:0.5:1" },
            { tag: "no expression", text: ":0.5", error: "missing", entry: ":0.5" },
            { tag: "empty weight", text: "AA:", error: "weight", entry: "AA:" },
            { tag: "reversed", text: "KA", error: "order", entry: "KA" },
            { tag: "pair suffix", text: "QQs", error: "pairSuffix", entry: "QQs" },
            { tag: "duplicate card", text: "AsAs", error: "duplicate", entry: "AsAs" },
            { tag: "mixed span", text: "A5s-A2o", error: "mismatch", entry: "A5s-A2o" },
            { tag: "pair rectangle", text: "AA-KQ", error: "span", entry: "AA-KQ" },
            { tag: "percent above 100", text: "150%", error: "percent", entry: "150%" },
            { tag: "percent without digits", text: ".%", error: "percent", entry: ".%" },
            { tag: "percent with inner blank", text: "12.5 %", error: "separator", entry: "12.5 %" },
            { tag: "lone plus", text: "+", error: "pattern", entry: "+" },
            { tag: "word", text: "AA, hands", error: "pattern", entry: "hands" },
            { tag: "the first refused entry, written again later", text: "KA, QQs, KA", error: "order", entry: "KA" },
            // The solver drops blanks: one between two parts would join them into one.
            { tag: "blank inside a weight", text: "KK:0.5 92, QQ", error: "separator", entry: "KK:0.5 92" },
            { tag: "blank between weight digits", text: "KK:0.2 5", error: "separator", entry: "KK:0.2 5" },
            { tag: "blank inside a hand", text: "AA, A Ks", error: "separator", entry: "A Ks" },
            { tag: "blank before a suffix", text: "AK s", error: "separator", entry: "AK s" },
            { tag: "blank between exact cards", text: "Ah Kh", error: "separator", entry: "Ah Kh" },
            { tag: "tab inside a weight", text: "KK:0.\t5", error: "separator", entry: "KK:0.\t5" },
            { tag: "weight below a float", text: "KK:1e-400", error: "weight", entry: "KK:1e-400" },
            { tag: "weight below a float, more hands", text: "KK:1e-400,QQ", error: "weight", entry: "KK:1e-400" },
            { tag: "hex weight below a float", text: "KK:0x1p-2000", error: "weight", entry: "KK:0x1p-2000" },
            { tag: "subnormal weight", text: "KK:1e-45", error: "weight", entry: "KK:1e-45" },
        ]
    }

    function test_errors(data) {
        const parsed = RangeText.parseRangeCombos(data.text)
        compare(parsed.error, data.error)
        compare(parsed.entry, data.entry)
    }

    // Blanks around an entry, its colon and a span's hyphen join nothing.
    function test_blanksThatJoinNothing_data() {
        return [
            { tag: "around the colon", text: "AA : 0.5", cell: "AA", weight: 0.5 },
            { tag: "around the entry", text: "  KK:0.25 ,QQ", cell: "KK", weight: 0.25 },
            { tag: "around a span's hyphen", text: "A5s - A2s:0.5", cell: "A3s", weight: 0.5 },
            { tag: "a zero written small", text: "AA:0e-400, KK", cell: "AA", weight: 0 },
        ]
    }

    function test_blanksThatJoinNothing(data) {
        compare(RangeText.rangeTextError(data.text), "")
        compare(RangeText.parseRangeWeights(data.text)[data.cell], data.weight)
    }

    function test_refusedEntryKeepsTheRest() {
        const weights = RangeText.parseRangeWeights("AA, KA, QQ:0.5")
        compare(sortedKeys(weights), ["AA", "QQ"])
    }

    function test_hasHand_data() {
        return [
            { tag: "a pair", text: "AKs", ranks: null, has: true },
            { tag: "every weight zero", text: "88:0, AKs:0", ranks: null, has: false },
            { tag: "zero percent", text: "0%", ranks: null, has: false },
            { tag: "fifty percent", text: "50%", ranks: null, has: true },
            { tag: "refused text", text: "AA KK", ranks: null, has: false },
            { tag: "empty", text: "", ranks: null, has: false },
            { tag: "short deck without deck ranks", text: "A5s, 22", ranks: "short", has: false },
            { tag: "short deck", text: "A5s, 66", ranks: "short", has: true },
        ]
    }

    function test_hasHand(data) {
        compare(RangeText.rangeHasHand(data.text, data.ranks === "short" ? shortRanks : null), data.has)
    }

    // A pocket that holds a board card is no hand on that board, as the solver filters it.
    function test_hasHandOffBoard_data() {
        return [
            { tag: "exact cards on the board", text: "Ks9s", board: "Ks9h4c7d2s", has: false },
            { tag: "exact cards beside it", text: "Ks9s, QhJh", board: "Ks9h4c7d2s", has: true },
            { tag: "one card off the board", text: "Kh9s", board: "Ks9h4c7d2s", has: true },
            { tag: "aces on three aces", text: "AA", board: "AsAhAd7c2s", has: false },
            { tag: "aces on two aces", text: "AA", board: "AsAh7c", has: true },
            { tag: "the only free combo at 0", text: "KsKh, KdKc:0", board: "Ks8h4c", has: false },
            { tag: "suited combos all blocked", text: "AhKh, AsKs, AdKd, AcKc", board: "Ah Ks Ad Kc", has: false },
            { tag: "offsuit on a flop", text: "AKo", board: "AsAhAdKs", has: true },
            { tag: "no board", text: "Ks9s", board: "", has: true },
        ]
    }

    function test_hasHandOffBoard(data) {
        compare(RangeText.rangeHasHand(data.text, null, data.board.replace(/ /g, "")), data.has)
    }

    function test_toggle_data() {
        return [
            { tag: "on at 1", text: "AA, KK", hand: "QQ", current: 0, add: 1, result: "AA, KK, QQ" },
            { tag: "on at 0.5", text: "AA, KK", hand: "88", current: 0, add: 0.5, result: "AA, KK, 88:0.5" },
            { tag: "on at 0.125", text: "AA", hand: "88", current: 0, add: 0.125, result: "AA, 88:0.125" },
            { tag: "on at 0.9995 writes the label", text: "AA", hand: "88", current: 0, add: 0.9995, result: "AA, 88" },
            { tag: "on at 0", text: "AA", hand: "88", current: 0, add: 0, result: "AA, 88:0" },
            { tag: "weight not a number", text: "", hand: "88", current: 0, add: "x", result: "88" },
            { tag: "off removes the covering span whole", text: "A5s-A2s:0.5, KK", hand: "A4s", current: 0.5, add: 1, result: "KK" },
            { tag: "off removes the two-rank form", text: "AK, QQ", hand: "AKs", current: 1, add: 1, result: "QQ" },
            { tag: "off removes a gap-1 plus", text: "JTs+, 22", hand: "KQs", current: 1, add: 1, result: "22" },
            { tag: "off removes exact combos", text: "AsKh, AA", hand: "AKo", current: 0.1, add: 1, result: "AA" },
            { tag: "separators rewritten", text: "AA,KK ,QQ", hand: "JJ", current: 0, add: 1, result: "AA, KK, QQ, JJ" },
            { tag: "percent off clears", text: "100%", hand: "72o", current: 1, add: 1, result: "" },
            { tag: "percent on replaces", text: "0%", hand: "72o", current: 0, add: 1, result: "72o" },
        ]
    }

    function test_toggle(data) {
        compare(RangeText.toggleHand(data.text, data.hand, data.current, data.add), data.result)
    }

    function test_import_data() {
        return [
            { tag: "a weight is its own entry's", raw: "AA,KK\nQQ:0.5", ranks: null, result: "AA, KK, QQ:0.5" },
            { tag: "the page's own text round trips", raw: "AA, KK, 88:0.5", ranks: null, result: "AA, KK, 88:0.5" },
            { tag: "weight after the colon as a word", raw: "AA: 0.5", ranks: null, result: "AA:0.5" },
            { tag: "bare colon weight", raw: "AA KK :0.5", ranks: null, result: "AA, KK:0.5" },
            { tag: "carriage returns", raw: "AA\r\nKK:0.25\r\n", ranks: null, result: "AA, KK:0.25" },
            { tag: "weight clamped", raw: "AA:1.7, KK:-1", ranks: null, result: "AA, KK:0" },
            { tag: "forms kept as written", raw: "a5s-a2s:0.5 JTs+", ranks: null, result: "a5s-a2s:0.5, JTs+" },
            { tag: "refused forms dropped", raw: "AhKh Ks KA hands 0.5", ranks: null, result: "AhKh" },
            { tag: "short deck drops low hands", raw: "A5s, A9s", ranks: "short", result: "A9s" },
            { tag: "nothing", raw: undefined, ranks: null, result: "" },
        ]
    }

    function test_import(data) {
        compare(RangeText.normalizeImportedRangeText(data.raw, data.ranks === "short" ? shortRanks : null),
                data.result)
    }

    function test_formatWeight_data() {
        return [
            { tag: "half", w: 0.5, text: "0.5" },
            { tag: "quarter", w: 0.25, text: "0.25" },
            { tag: "three decimals", w: 0.1234, text: "0.123" },
            { tag: "zero", w: 0, text: "0" },
            { tag: "one", w: 1, text: "1" },
        ]
    }

    function test_formatWeight(data) {
        compare(RangeText.formatWeight(data.w), data.text)
    }

    function test_shortDeckGrid() {
        compare(RangeText.allLabels(shortRanks).length, 81)
        compare(RangeText.allLabels(null).length, 169)
        const weights = RangeText.parseRangeWeights("99-22")
        compare(sortedKeys(weights).filter(l => RangeText.allLabels(shortRanks).indexOf(l) >= 0),
                ["66", "77", "88", "99"])
    }
}
