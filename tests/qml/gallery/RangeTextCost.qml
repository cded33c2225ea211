import QtQuick
import QtTest
import "../../../qml/components/rangetext.js" as RangeText
import "../../../qml/components/solvemap.js" as SolveMap

// Developer measurement, not part of CI: what reading a range text at the size limit of a range
// file (2 MiB) costs on the GUI thread, per step of an import and of applying the result: the
// import's reading, then the readers a range text meets in the set-up page (the field's mark with
// the board, the gate), on the imported text and on the file's text as it stands. Each step is
// timed alone (CPU time of the process under qml_tests, wall time elsewhere):
//   build/tests/qml/qml_tests -platform offscreen -input tests/qml/gallery/RangeTextCost.qml
// A file of other words: WORDS="AA:0.5,KK:0.25;QJs 0.5 " (repeated to the limit).
TestCase {
    name: "RangeTextCost"

    readonly property int fileLimit: 2097152

    function now() {
        return typeof testHarness !== "undefined" ? testHarness.processCpuMs() : Date.now()
    }

    function timed(label, step) {
        const start = now()
        const out = step()
        console.log("RANGE-TEXT-COST " + label + ": " + (now() - start).toFixed(0) + " ms")
        return out
    }

    function test_fileAtTheLimit() {
        const words = (typeof testHarness !== "undefined" && testHarness.environment("WORDS")) || "AA:0.5,KK,"
        const file = words.repeat(Math.floor(fileLimit / words.length))
        const imported = timed("import of " + file.length + " characters", () => RangeText.readImportedRangeText(file, null))
        console.log("RANGE-TEXT-COST imported text: " + imported.text.length + " characters")
        const board = "Ks9h4c7d2s"
        for (const [name, text] of [["imported text", imported.text], ["file's text as a range", file]]) {
            timed("field's reading of the " + name, () => RangeText.parseRangeCombos(text))
            timed("hands beside the board, " + name, () => RangeText.rangeHasHand(text, null, board))
            timed("gate, " + name, () => SolveMap.rangeProblem(text, board, SolveMap.rankAlphabet("holdem")))
        }
        verify(imported.text.length > 0)
    }
}
