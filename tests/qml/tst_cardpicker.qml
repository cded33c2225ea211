import QtQuick
import QtTest
import Varnholt

// CardPicker: used cards, rank lists, row colours, clicks.
Item {
    id: stage

    width: 640
    height: 300

    Theme {
        id: appTheme
    }

    Component {
        id: pickerComponent

        CardPicker {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        id: testCase

        name: "CardPicker"
        when: windowShown

        function init() {
            appTheme.dark = true
        }

        function makePicker(props) {
            return createTemporaryObject(pickerComponent, stage, Object.assign({ theme: appTheme, x: 10, y: 10 }, props))
        }

        function buttons(picker) {
            const found = []
            for (const suit of picker.suits) {
                const row = findChild(picker, "row_" + suit)
                for (let i = 0; i < row.children.length; ++i) {
                    const child = row.children[i]
                    if (child.objectName && child.objectName.indexOf("card_") === 0)
                        found.push(child)
                }
            }
            return found
        }

        function sameColor(actual, expected, what) {
            compare(String(actual).toUpperCase(), String(Qt.color(expected)).toUpperCase(), what)
        }

        function test_usedCards_data() {
            return [
                { tag: "exact and upper-case suit", used: ["Ah", "KS"], dimmed: ["Ah", "Ks"] },
                { tag: "lower-case rank is no match", used: ["ah"], dimmed: [] },
                { tag: "board cards", used: ["Td", "9c", "2s"], dimmed: ["Td", "9c", "2s"] },
                { tag: "empty", used: [], dimmed: [] },
                { tag: "not a list", used: 5, dimmed: [] },
            ]
        }

        function test_usedCards(data) {
            const picker = makePicker({ usedCards: data.used })
            const all = buttons(picker)
            compare(all.length, 52)
            const dimmed = all.filter(b => b.opacity < 1).map(b => b.rank + b.objectName.slice(-1))
            compare(dimmed.sort(), data.dimmed.slice().sort())
            for (const b of all) {
                const area = findChild(b, "buttonArea")
                compare(area.hoverEnabled, !b.used, b.objectName)
                compare(area.cursorShape, b.used ? Qt.ForbiddenCursor : Qt.PointingHandCursor, b.objectName)
            }
        }

        function test_isCardUsed_data() {
            return [
                { tag: "exact", used: ["Ah"], rank: "A", suit: "h", result: true },
                { tag: "upper-case suit in the list", used: ["AH"], rank: "A", suit: "h", result: true },
                { tag: "lower-case rank in the list", used: ["ah"], rank: "A", suit: "h", result: false },
                { tag: "other suit", used: ["Ah"], rank: "A", suit: "s", result: false },
            ]
        }

        function test_isCardUsed(data) {
            compare(makePicker({ usedCards: data.used }).isCardUsed(data.rank, data.suit), data.result)
        }

        function test_usedButtonIsDeaf() {
            const picker = makePicker({ usedCards: ["Ah", "KS"] })
            const spy = createTemporaryObject(spyComponent, testCase, { target: picker, signalName: "cardSelected" })
            const used = findChild(picker, "card_Ah")
            compare(used.color, appTheme.surface3)
            sameColor(findChild(used, "rankText").color, appTheme.textFaint, "faint rank")
            mouseMove(used, 14, 14)
            wait(120)
            compare(used.scale, 1.0, "no hover growth")
            mouseClick(used)
            mouseClick(findChild(picker, "card_Ks"))
            compare(spy.count, 0)
        }

        function test_shortDeck() {
            const picker = makePicker({ ranks: ["A", "K", "Q", "J", "T", "9", "8", "7", "6"] })
            const all = buttons(picker)
            compare(all.length, 36)
            for (const suit of picker.suits) {
                const row = all.filter(b => b.objectName.slice(-1) === suit).map(b => b.rank)
                compare(row, ["A", "K", "Q", "J", "T", "9", "8", "7", "6"], "row " + suit)
            }
            // 4 + 4 + header 28 + 9 buttons with 4 between + 4 + 4
            compare(picker.implicitWidth, 4 + 4 + 28 + 4 + 9 * 28 + 8 * 4 + 4 + 4)
            compare(picker.implicitHeight, 4 * 28 + 3 * 8)
        }

        function test_rowsTopToBottom() {
            const picker = makePicker({})
            let lastY = -1
            for (const suit of ["s", "h", "d", "c"]) {
                const row = findChild(picker, "row_" + suit)
                verify(row.y > lastY, suit)
                lastY = row.y
            }
        }

        function test_headers() {
            const picker = makePicker({})
            const widthWith = picker.implicitWidth
            const header = findChild(findChild(picker, "row_h"), "suitHeader")
            verify(header.visible)
            compare(header.children[0].text, "\u2665")
            picker.showSuitHeaders = false
            verify(!header.visible)
            tryCompare(picker, "implicitWidth", widthWith - 32)
            const firstButton = findChild(picker, "card_As")
            compare(firstButton.x, 8)
        }

        function test_click() {
            const picker = makePicker({ usedCards: ["Ah"] })
            const spy = createTemporaryObject(spyComponent, testCase, { target: picker, signalName: "cardSelected" })
            mouseClick(findChild(picker, "card_Td"))
            mouseClick(findChild(picker, "card_2c"))
            compare(spy.signalArguments.map(a => a[0]), ["Td", "2c"])
        }

        function test_clickKeepsRankAsListed() {
            const picker = makePicker({ ranks: ["a", "K"] })
            const spy = createTemporaryObject(spyComponent, testCase, { target: picker, signalName: "cardSelected" })
            mouseClick(findChild(picker, "card_as"))
            compare(spy.signalArguments[0][0], "as")
        }

        function test_hover() {
            const picker = makePicker({})
            const button = findChild(picker, "card_Qh")
            mouseMove(button, 14, 14)
            tryCompare(button, "scale", 1.1)
            compare(button.z, 1, "drawn above its neighbours")
            compare(button.color, appTheme.surfaceHover)
            compare(button.border.color, appTheme.suitHearts)
            mouseMove(stage, 630, 290)
            tryCompare(button, "scale", 1.0)
            compare(button.color, appTheme.surface)
            compare(button.border.color, appTheme.strokeLight)
        }

        function test_rowColours_data() {
            return [
                { tag: "dark spades take the text colour", dark: true, suit: "s", expected: "#F0F6FC" },
                { tag: "dark hearts", dark: true, suit: "h", expected: "#F85149" },
                { tag: "light spades take the suit colour", dark: false, suit: "s", expected: "#1F2937" },
                { tag: "light diamonds", dark: false, suit: "d", expected: "#2563EB" },
            ]
        }

        function test_rowColours(data) {
            appTheme.dark = data.dark
            const picker = makePicker({})
            sameColor(findChild(findChild(picker, "card_7" + data.suit), "rankText").color, data.expected, "rank")
            const header = findChild(findChild(picker, "row_" + data.suit), "suitHeader")
            sameColor(header.children[0].color, data.expected, "header symbol")
        }

        function test_fallbacksWithoutTheme() {
            const picker = createTemporaryObject(pickerComponent, stage, {})
            sameColor(findChild(findChild(picker, "card_As"), "rankText").color, "white", "rank")
            sameColor(findChild(picker, "card_As").color, "#1C2128", "fill")
            sameColor(findChild(findChild(picker, "row_s"), "suitHeader").color, "#21262D", "header")
        }
    }
}
