import QtQuick
import QtTest
import "support"

// The node-lock editor's frequency fields in the shell with the real controller and engine: they
// read a decimal comma as the set-up fields do, and what they cannot read goes back to the value in
// use with a note, in the language shown.
Item {
    id: stage

    width: 1600
    height: 1000

    NodeLockShellTestCase {
        id: testCase

        name: "NodeLockFrequency"

        function test_typedFrequency_data() {
            const rows = []
            for (const typed of ["0,8", "0.8"]) {
                for (const end of ["Return", "Tab", "a cell"])
                    rows.push({ tag: typed + " then " + end, typed: typed, end: end, taken: true })
            }
            for (const end of ["Return", "Tab", "a cell"])
                rows.push({ tag: "abc then " + end, typed: "abc", end: end, taken: false })
            for (const typed of ["0,8,1", "0.8.1", ",", "50%", "1e-1"])
                rows.push({ tag: typed + " then Tab", typed: typed, end: "Tab", taken: false })
            return rows
        }

        function test_typedFrequency(data) {
            solveAndShowResults()
            lockMode()
            click("nodeLockMixed")
            compare(page().nodeLockMixedFreqTexts, ["0.50", "0.50"])
            typeFrequency(0, data.typed)
            if (data.end === "Return")
                keyClick(Qt.Key_Return)
            else if (data.end === "Tab")
                keyClick(Qt.Key_Tab)
            paint("99")

            const shown = data.taken ? ["0.80", "0.20"] : ["0.50", "0.50"]
            compare([findChild(page(), "nodeLockFreq0").text, findChild(page(), "nodeLockFreq1").text], shown,
                    "the fields show the value in use")
            const note = findChild(page(), "nodeLockFreqNote")
            compare(note.visible, !data.taken)
            compare(note.text, data.taken ? "" : "Not a number. Kept 0.50.")
            const lock = lockOf(0, "99")
            fuzzyCompare(lock[0], Number(shown[0]), 1e-6)
            fuzzyCompare(lock[1], Number(shown[1]), 1e-6)
            compare(page().nodeLocksByNode["0"]["99"].actionProbs, shown.map(Number))
        }

        // A number read after a refusal takes the note away.
        function test_noteGoesWithTheNextNumber() {
            solveAndShowResults()
            lockMode()
            click("nodeLockMixed")
            typeFrequency(1, "x")
            keyClick(Qt.Key_Return)
            const note = findChild(page(), "nodeLockFreqNote")
            verify(note.visible)
            verify(findChild(page(), "nodeLockFreq1").invalid, "the refused field is marked")
            typeFrequency(1, "0,3")
            keyClick(Qt.Key_Return)
            verify(!note.visible)
            verify(!findChild(page(), "nodeLockFreq1").invalid)
            compare(page().nodeLockMixedFreqTexts, ["0.70", "0.30"])
        }

        // The note is in the language shown, also when the language changes while it shows.
        function test_noteFollowsTheLanguage() {
            testCase.languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", testCase.languages)
            solveAndShowResults()
            lockMode()
            click("nodeLockMixed")
            typeFrequency(0, "abc")
            keyClick(Qt.Key_Tab)
            const note = findChild(page(), "nodeLockFreqNote")
            compare(note.text, "Not a number. Kept 0.50.")
            testCase.languages.setLanguage("ru")
            tryCompare(findChild(page(), "nodeLockFreqNote"), "text", "Это не число. Оставлено 0.50.")
            testCase.languages.setLanguage("de")
            tryCompare(findChild(page(), "nodeLockFreqNote"), "text", "Keine Zahl. 0.50 beibehalten.")
            compare(findChild(page(), "nodeLockFreq0").text, "0.50")
            verify(findChild(page(), "nodeLockFreqNote").visible)
        }
    }
}
