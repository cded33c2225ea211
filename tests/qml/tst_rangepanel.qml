import QtQuick
import QtTest
import Varnholt
import "support/pagedriver.js" as Drive

// A range panel, on the page: painting the matrix, the click weight, the range text field and its
// problems.
Item {
    id: stage

    width: 1540
    height: 1000

    Theme {
        id: appTheme
    }

    Component {
        id: pageComponent

        ProjectPage {
            width: stage.width
            height: stage.height
            theme: appTheme
        }
    }

    // What the page reads of the controller's memory figures.
    Component {
        id: controllerComponent

        QtObject {
            property real solveRequiredMemoryBytes: 0
            property string solveRequiredMemoryText: "\u2014"
            property real effectiveAvailableMemoryBytes: 0
            property string effectiveAvailableMemoryText: "\u2014"
            property bool developerMode: false
        }
    }

    TestCase {
        id: testCase

        name: "RangePanel"
        when: windowShown

        function makePage(props) {
            const page = createTemporaryObject(pageComponent, stage, props || {})
            verify(page)
            waitForRendering(page)
            return page
        }

        function child(page, name) {
            const item = findChild(page, name)
            verify(item, name)
            return item
        }

        // Types into a field as a user does, then Return.
        function typeInto(field, text, finish) {
            Drive.reveal(testCase, field)
            mouseClick(field)
            verify(field.activeFocus)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            if (finish !== false)
                keyClick(Qt.Key_Return)
        }

        function clickCell(page, player, hand) {
            const p = Drive.cell(testCase, page, player, hand)
            mouseClick(p.matrix, p.x, p.y)
        }
        function test_painting_data() {
            return [
                { tag: "weight 50", weight: "50", text: "AA, KK", hand: "88", result: "AA, KK, 88:0.5" },
                { tag: "weight 100", weight: "100", text: "AA, KK", hand: "88", result: "AA, KK, 88" },
                { tag: "weight 99.95", weight: "99.95", text: "AA, KK", hand: "88", result: "AA, KK, 88" },
                { tag: "weight 12.5", weight: "12.5", text: "", hand: "A5s", result: "A5s:0.125" },
                { tag: "off takes the covering span", weight: "100", text: "A5s-A2s:0.5, KK", hand: "A4s", result: "KK" },
                { tag: "off in a percent range", weight: "100", text: "50%", hand: "72o", result: "" },
            ]
        }

        function test_painting(data) {
            const page = makePage({ oopRangeText: data.text })
            typeInto(child(page, "oopClickWeightField"), data.weight)
            clickCell(page, "oop", data.hand)
            compare(page.oopRangeText, data.result)
            compare(page.ipRangeText, "")
        }

        // Cells clicked in quick succession straight after a turn card from the popup: every
        // press counts, the second press of a double click too.
        function test_paintingQuickly() {
            const page = makePage({ boardText: "AdJd8s", oopRangeText: "AA" })
            mouseClick(findChild(child(page, "boardDisplay"), "slot3"))
            const dialog = child(page, "cardPickerDialog")
            tryCompare(dialog, "opened", true)
            mouseClick(Drive.settled(testCase, findChild(dialog.contentItem, "card_Kc")))
            tryCompare(dialog, "visible", false)
            clickCell(page, "oop", "A7s")
            clickCell(page, "oop", "A6s")
            const kk = Drive.cell(testCase, page, "oop", "KK")
            mouseDoubleClickSequence(kk.matrix, kk.x, kk.y)
            clickCell(page, "oop", "AA")
            clickCell(page, "ip", "QQ")
            const qq = Drive.cell(testCase, page, "ip", "QQ")
            mouseDoubleClickSequence(qq.matrix, qq.x, qq.y)
            compare(page.oopRangeText, "A7s, A6s")
            compare(page.ipRangeText, "QQ")
        }

        function test_clickWeightStoresWhileTyping() {
            const page = makePage()
            const field = child(page, "ipClickWeightField")
            typeInto(field, "25", false)
            compare(page.ipClickWeightPct, 25)
            keyClick("0")      // "250" is beyond the field's range: never stored
            compare(page.ipClickWeightPct, 25)
            keyClick(Qt.Key_Tab)
            compare(page.ipClickWeightPct, 100, "refused whole: the weight from before the edit, not 25")
            compare(field.text, "100")
        }

        function test_rangeFieldMarksWhatTheSolverRefuses_data() {
            return [
                { tag: "blank as separator", text: "AA KK", problem: "“AA KK”: separate hands with commas" },
                { tag: "weight above one", text: "AA, QQ:2", problem: "“QQ:2”: a weight is a number from 0 to 1" },
                { tag: "every weight zero", text: "88:0", problem: "No hand of this deck has a weight above 0" },
                { tag: "readable", text: "JTs+, AsKh", problem: "" },
            ]
        }

        function test_rangeFieldMarksWhatTheSolverRefuses(data) {
            const page = makePage()
            const field = child(page, "oopRangeInput")
            typeInto(field, data.text, false)
            compare(page.oopRangeText, data.text)
            const line = child(page, "oopRangeProblem")
            compare(line.text, data.problem)
            compare(line.visible, data.problem !== "")
            compare(field.invalid, data.problem !== "")
        }

        function test_rangeFromElsewhereReplacesTheField() {
            const page = makePage({ ipRangeText: "AA" })
            const field = child(page, "ipRangeInput")
            compare(field.text, "AA")
            page.ipRangeText = "KK, QQ"
            compare(field.text, "KK, QQ")
            mouseClick(child(page, "ipClearButton"))
            compare(page.ipRangeText, "")
            compare(field.text, "")
        }
    }
}
