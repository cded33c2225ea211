import QtQuick
import QtTest
import Varnholt
import "../../qml/pages/results"

// The node's read-outs and the two mode buttons under the matrix, in long-worded languages and at
// the widths the results page gives them: no label wraps or runs into its value, the buttons keep
// their labels whole, nothing overlaps, and the read-outs stand beside the buttons where both fit.
Item {
    id: stage

    width: 800
    height: 900

    Theme {
        id: appTheme
    }

    Component {
        id: panelComponent

        StrategyPanel {
            theme: appTheme
            potText: "18.00"
            stackText: "191.00"
            toCallText: "100.00"
            rakeText: "0.90"
            sprText: "10.61"
            potOddsText: "33.3%"
        }
    }

    TestCase {
        id: testCase

        name: "StrategyPanel"
        when: windowShown

        property var languages: null

        function cleanup() {
            if (testCase.languages)
                testCase.languages.setLanguage("en")
            testHarness.inject("languageManager", null)
        }

        function box(item) {
            return item.mapToItem(stage, 0, 0, item.width, item.height)
        }

        function overlap(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
        }

        function test_readOutsAndButtonsWhole_data() {
            const rows = []
            for (const code of ["en", "fr", "pt_BR", "ru"]) {
                for (const width of [330, 420, 560]) {
                    for (const lock of [false, true])
                        rows.push({ tag: code + " " + width + (lock ? " node-lock" : ""), code: code, width: width, lock: lock })
                }
            }
            return rows
        }

        function test_readOutsAndButtonsWhole(data) {
            testCase.languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", testCase.languages)
            testCase.languages.setLanguage(data.code)
            const panel = createTemporaryObject(panelComponent, stage, { width: data.width, nodeLockMode: data.lock })
            const info = findChild(panel, "nodeInfoBox")
            const standard = findChild(panel, "standardModeButton")
            const lock = findChild(panel, "nodeLockModeButton")
            tryVerify(() => !isPolishScheduled(panel), 5000, "laid out")

            for (const name of ["potReadOut", "stackReadOut", "toCallReadOut", "rakeReadOut", "sprReadOut", "potOddsReadOut"]) {
                const row = findChild(info, name)
                const label = findChild(row, "label")
                const value = findChild(row, "value")
                compare(label.lineCount, 1, name + ": one line")
                verify(label.x + label.implicitWidth + 8 <= value.x + 0.5,
                       name + ": \"" + label.text + "\" ends before its value")
                verify(box(row).x + row.width <= box(info).x + info.width - 9, name + " inside the box")
            }
            for (const button of [standard, lock]) {
                verify(!findChild(button, "label").truncated, "\"" + button.text + "\" whole")
                verify(!overlap(box(button), box(info)), "\"" + button.text + "\" clear of the read-outs")
                verify(box(button).x + button.width <= box(panel).x + panel.width + 0.5, "\"" + button.text + "\" inside the panel")
            }
            verify(box(info).x + info.width <= box(panel).x + panel.width + 0.5, "the read-outs inside the panel")
            // Beside the buttons wherever both fit at their natural widths.
            const fits = data.width >= info.twoColumnWidth + 10 + Math.max(standard.width, lock.width)
            compare(box(standard).y < box(info).y + info.height, fits, "beside the read-outs: " + fits)
        }
    }
}
