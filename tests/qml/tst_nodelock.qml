import QtQuick
import QtTest
import "../../qml/pages/results/nodelock.js" as NodeLock

// The node-lock editor's arithmetic: typed frequencies, lock vectors and the page's lock table.
TestCase {
    name: "NodeLock"

    function test_mixedEdit_data() {
        const thirds = ["0.33", "0.33", "0.33"]
        return [
            { tag: "typed 0.5 in the first of three", texts: thirds, n: 3, e: 0, typed: "0.5", out: ["0.50", "0.33", "0.17"] },
            { tag: "then 2 in the second: clamped to 1, then to 1 - 0.50", texts: ["0.50", "0.33", "0.17"], n: 3, e: 1,
              typed: "2", out: ["0.50", "0.50", "0.00"] },
            { tag: "edit of the last: the sink is the second-last", texts: ["0.50", "0.33", "0.17"], n: 3, e: 2,
              typed: "0.9", out: ["0.50", "0.00", "0.50"] },
            { tag: "two actions, 0.333", texts: ["0.50", "0.50"], n: 2, e: 0, typed: "0.333", out: ["0.33", "0.67"] },
            { tag: "unchanged field still rebalances", texts: thirds, n: 3, e: 0, typed: "0.33", out: ["0.33", "0.33", "0.34"] },
            { tag: "negative gives the share to the sink", texts: thirds, n: 3, e: 0, typed: "-0.2", out: ["0.00", "0.33", "0.67"] },
            { tag: "decimal comma", texts: thirds, n: 3, e: 0, typed: "0,5", out: ["0.50", "0.33", "0.17"] },
            { tag: "decimal comma, negative", texts: thirds, n: 3, e: 0, typed: "-0,2", out: ["0.00", "0.33", "0.67"] },
            { tag: "comma without a leading digit", texts: ["0.50", "0.50"], n: 2, e: 1, typed: ",25", out: ["0.75", "0.25"] },
            { tag: "empty field counts 0", texts: thirds, n: 3, e: 1, typed: "", out: ["0.33", "0.00", "0.67"] },
            { tag: "blanks around the number", texts: thirds, n: 3, e: 0, typed: "  0.25 ", out: ["0.25", "0.33", "0.42"] },
            { tag: "halves upward", texts: ["0.50", "0.50"], n: 2, e: 0, typed: "0.125", out: ["0.13", "0.87"] },
            { tag: "one action is always 1", texts: ["0.40"], n: 1, e: 0, typed: "0.2", out: ["1.00"] },
            { tag: "missing and bad texts read 0", texts: ["x", "-1"], n: 4, e: 0, typed: "0.3", out: ["0.30", "0.00", "0.00", "0.70"] },
            { tag: "kept values above 1 leave nothing", texts: ["0.10", "1.20", "0.30"], n: 3, e: 0, typed: "0.5",
              out: ["0.00", "1.20", "0.00"] }
        ]
    }

    function test_mixedEdit(data) {
        const before = data.texts.slice()
        compare(NodeLock.applyMixedEdit(data.texts, data.n, data.e, data.typed), data.out)
        compare(data.texts, before, "the texts given are left alone")
    }

    function test_mixedEditIgnored_data() {
        const thirds = ["0.33", "0.33", "0.33"]
        return [
            { tag: "abc", n: 3, e: 0, typed: "abc" },
            { tag: "two decimal separators", n: 3, e: 0, typed: "0,5,1" },
            { tag: "point and comma", n: 3, e: 0, typed: "0.5,1" },
            { tag: "separator alone", n: 3, e: 0, typed: "," },
            { tag: "exponent", n: 3, e: 0, typed: "1e-1" },
            { tag: "percent", n: 3, e: 0, typed: "50%" },
            { tag: "hex", n: 3, e: 0, typed: "0x1" },
            { tag: "index past the end", n: 3, e: 3, typed: "0.5" },
            { tag: "negative index", n: 3, e: -1, typed: "0.5" },
            { tag: "no actions", n: 0, e: 0, typed: "0.5" },
            { tag: "count not a number", n: NaN, e: 0, typed: "0.5" }
        ].map(function (row) { row.texts = thirds; return row })
    }

    function test_mixedEditIgnored(data) {
        compare(NodeLock.applyMixedEdit(data.texts, data.n, data.e, data.typed), null)
    }

    function test_uniformTexts() {
        compare(NodeLock.uniformTexts(3), ["0.33", "0.33", "0.33"])
        compare(NodeLock.uniformTexts(6), ["0.17", "0.17", "0.17", "0.17", "0.17", "0.17"])
        compare(NodeLock.uniformTexts(8)[0], "0.13")
        compare(NodeLock.uniformTexts(1), ["1.00"])
        compare(NodeLock.uniformTexts(0), [])
        compare(NodeLock.uniformTexts(NaN), [])
    }

    function test_vectors() {
        compare(NodeLock.mixedProbs(["0.50", "0.33", "0.17"], 3), [0.5, 0.33, 0.17])
        compare(NodeLock.mixedProbs(["0.25", "0.25"], 2), [0.5, 0.5], "normalised, not rounded")
        compare(NodeLock.mixedProbs(["0.00", "0.00", "0.00"], 3), [1 / 3, 1 / 3, 1 / 3], "all zero paints uniform")
        compare(NodeLock.mixedProbs(["abc", "-1", "1"], 4), [0, 0, 1, 0])
        compare(NodeLock.mixedProbs(["1"], 0), [])
        compare(NodeLock.pureProbs(1, 3), [0, 1, 0])
        compare(NodeLock.pureProbs(0, 1), [1])
        compare(NodeLock.pureProbs(3, 2), [0, 0])
    }

    function test_selectionAndTextsAcrossNodes() {
        compare(NodeLock.selectionForNode(3, 2), -1, "a choice the node does not have lapses")
        compare(NodeLock.selectionForNode(1, 2), 1)
        compare(NodeLock.selectionForNode(-1, 4), -1)
        const texts = ["0.50", "0.50"]
        compare(NodeLock.textsForNode(texts, true, 2), texts)
        compare(NodeLock.textsForNode(texts, true, 3), ["0.33", "0.33", "0.33"])
        compare(NodeLock.textsForNode(texts, false, 3), texts, "kept while mixed mode is off")
    }

    function test_table() {
        const empty = {}
        const one = NodeLock.withLock(empty, 5, "AKs", [1, 0])
        compare(empty, {}, "the old table is not changed")
        verify(one !== empty)
        compare(one, { "5": { AKs: { actionProbs: [1, 0] } } })
        const two = NodeLock.withLock(one, 5, "AKs", [0, 1])
        compare(two["5"].AKs.actionProbs, [0, 1], "painting again replaces")
        compare(one["5"].AKs.actionProbs, [1, 0])
        const three = NodeLock.withLock(two, 9, "QQ", [0.5, 0.5])
        verify(NodeLock.hasPageLocks(three, 5))
        const cleared = NodeLock.withNodeCleared(three, 5)
        compare(cleared["5"], {})
        verify(!NodeLock.hasPageLocks(cleared, 5))
        verify(NodeLock.hasPageLocks(cleared, 9))
        verify(!NodeLock.hasPageLocks(cleared, 12))
        compare(NodeLock.nodeKey(12), "12")
    }
}
