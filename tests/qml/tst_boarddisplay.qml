import QtQuick
import QtTest
import Varnholt

// BoardDisplay: parsing, street label, which slots show and which react to the pointer.
Item {
    id: stage

    width: 640
    height: 300

    Theme {
        id: appTheme
    }

    Component {
        id: boardComponent

        BoardDisplay {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        id: testCase

        name: "BoardDisplay"
        when: windowShown

        function makeBoard(props) {
            return createTemporaryObject(boardComponent, stage, Object.assign({ theme: appTheme, x: 10, y: 10 }, props))
        }

        function cardTexts(board) {
            return board.cards.map(c => c.rank + c.suit)
        }

        function slot(board, i) {
            return findChild(board, "slot" + i)
        }

        function test_parsing_data() {
            return [
                { tag: "mixed case", text: "ahkSqD", cards: ["Ah", "Ks", "Qd", "", ""], label: "Flop" },
                { tag: "blanks", text: "Ah Ks Qd", cards: ["Ah", "Ks", "Qd", "", ""], label: "Flop" },
                { tag: "tabs and newlines", text: " Ah\tKs\nQd 2c ", cards: ["Ah", "Ks", "Qd", "2c", ""], label: "Turn" },
                { tag: "trailing single character", text: "AhKsQd2", cards: ["Ah", "Ks", "Qd", "", ""], label: "Flop" },
                { tag: "invalid pair is an empty slot", text: "1hKsQd", cards: ["", "Ks", "Qd", "", ""], label: "Preflop" },
                { tag: "placeholder pair", text: "__KsQd", cards: ["", "Ks", "Qd", "", ""], label: "Preflop" },
                { tag: "turn gap", text: "AhKsQd__9h", cards: ["Ah", "Ks", "Qd", "", "9h"], label: "Turn" },
                { tag: "river", text: "AhKsQd2c9h", cards: ["Ah", "Ks", "Qd", "2c", "9h"], label: "River" },
                { tag: "six pairs", text: "AhKsQd2c9h8d", cards: ["Ah", "Ks", "Qd", "2c", "9h", "8d"], label: "River" },
                { tag: "empty", text: "", cards: ["", "", "", "", ""], label: "Preflop" },
                { tag: "single card", text: "Kd", cards: ["Kd", "", "", "", ""], label: "Preflop" },
                { tag: "all thirteen ranks, no variant", text: "2c3d4h", cards: ["2c", "3d", "4h", "", ""], label: "Flop" },
            ]
        }

        function test_parsing(data) {
            const board = makeBoard({ boardText: data.text })
            compare(cardTexts(board), data.cards)
            compare(board.streetLabel, data.label)
            const label = findChild(board, "streetLabel")
            compare(label.text, data.label)
            compare(label.font.capitalization, Font.AllUppercase, "drawn in capitals")
            for (let i = 0; i < 5; ++i) {
                compare(slot(board, i).rank, data.cards[i].charAt(0), "slot " + i + " rank")
                compare(slot(board, i).suit, data.cards[i].charAt(1), "slot " + i + " suit")
            }
        }

        function test_flopShowsFacesAndQuestionMarks() {
            const board = makeBoard({ boardText: "AhKsQd" })
            for (let i = 0; i < 3; ++i)
                verify(findChild(slot(board, i), "face").visible, "face " + i)
            for (let i = 3; i < 5; ++i) {
                verify(slot(board, i).visible, "slot " + i)
                verify(findChild(slot(board, i), "placeholder").visible, "question mark " + i)
            }
        }

        function test_visibility_data() {
            return [
                { tag: "flop, wide", text: "AhKsQd", compact: false, editable: false, tray: true, turn: true, river: true, label: true },
                { tag: "invalid first card hides the tray", text: "1hKsQd", compact: false, editable: false, tray: false, turn: true, river: true, label: true },
                { tag: "editable keeps the tray", text: "__KsQd", compact: false, editable: true, tray: true, turn: true, river: true, label: true },
                { tag: "compact flop", text: "AhKsQd", compact: true, editable: false, tray: true, turn: false, river: false, label: false },
                { tag: "compact turn", text: "AhKsQd2c", compact: true, editable: false, tray: true, turn: true, river: false, label: false },
                { tag: "compact river gap", text: "AhKsQd__9h", compact: true, editable: false, tray: true, turn: false, river: true, label: false },
                { tag: "compact editable", text: "AhKsQd", compact: true, editable: true, tray: true, turn: true, river: true, label: false },
                { tag: "compact single card", text: "Kd", compact: true, editable: false, tray: true, turn: false, river: false, label: false },
            ]
        }

        function test_visibility(data) {
            const board = makeBoard({ boardText: data.text, compact: data.compact, editable: data.editable })
            compare(findChild(board, "flopTray").visible, data.tray, "tray")
            compare(slot(board, 3).visible, data.turn, "turn")
            compare(slot(board, 4).visible, data.river, "river")
            compare(findChild(board, "streetLabel").visible, data.label, "label")
            for (let i = 0; i < 5; ++i) {
                compare(slot(board, i).mini, data.compact, "mini " + i)
                compare(slot(board, i).enableHoverScale, false)
            }
        }

        function test_compactSingleCardShowsTwoOutlines() {
            const board = makeBoard({ boardText: "Kd", compact: true })
            verify(findChild(slot(board, 0), "face").visible)
            for (const i of [1, 2]) {
                verify(findChild(slot(board, i), "emptySlot").visible)
                verify(!findChild(slot(board, i), "placeholder").visible, "mini outline only")
            }
        }

        function test_sizes_data() {
            return [
                // padding 10, spacing 8: 10 + 8 + tray (3·52 + 2·4 + 16) + 8 + 52 + 8 + 52 + 8 + 10
                { tag: "wide", compact: false, label: true, width: 336, row: 84 },
                // mini cards, spacing 4, no paddings: tray (3·32 + 2·2 + 8) + 4 + 32 + 4 + 32
                { tag: "compact editable", compact: true, editable: true, label: false, width: 180, row: 52 },
                { tag: "compact flop only", compact: true, label: false, width: 108, row: 52 },
                { tag: "compact with paddings", compact: true, padding: 20, label: false, width: 20 + 4 + 108 + 4 + 20, row: 52 },
            ]
        }

        function test_sizes(data) {
            const props = { boardText: "AhKsQd", compact: data.compact, editable: !!data.editable }
            if (data.padding !== undefined)
                props.horizontalPadding = data.padding
            const board = makeBoard(props)
            compare(findChild(board, "cardRow").implicitWidth, data.width)
            compare(board.implicitWidth, data.width)
            const label = findChild(board, "streetLabel")
            compare(board.implicitHeight, data.row + (data.label ? label.implicitHeight + 4 : 0))
            compare(findChild(board, "flopTray").radius, 12)
        }

        function test_labelHiddenByFlag() {
            const board = makeBoard({ boardText: "AhKsQd", showStreetLabel: false })
            verify(!findChild(board, "streetLabel").visible)
            compare(board.implicitHeight, 84)
        }

        function test_clicks_data() {
            return [
                { tag: "not editable", text: "AhKsQd2c", editable: false, indices: null, emitted: [] },
                { tag: "not editable ignores indices", text: "AhKsQd2c", editable: false, indices: [0, 1, 2, 3, 4], emitted: [] },
                { tag: "editable, all", text: "AhKsQd2c", editable: true, indices: null, emitted: [0, 1, 2, 3, 4] },
                { tag: "only turn and river", text: "AhKsQd2c", editable: true, indices: [3, 4], emitted: [3, 4] },
                { tag: "a number has no length", text: "AhKsQd2c", editable: true, indices: 3, emitted: [] },
                { tag: "empty list", text: "AhKsQd2c", editable: true, indices: [], emitted: [] },
                { tag: "river waits for the turn", text: "AhKsQd", editable: true, indices: null, emitted: [0, 1, 2, 3],
                  hover: [0, 1, 2, 3, 4] },
                { tag: "river set without turn", text: "AhKsQd__9h", editable: true, indices: null, emitted: [0, 1, 2, 3, 4] },
            ]
        }

        function test_clicks(data) {
            const board = makeBoard({ boardText: data.text, editable: data.editable, clickableIndices: data.indices })
            const spy = createTemporaryObject(spyComponent, testCase, { target: board, signalName: "cardClicked" })
            for (let i = 0; i < 5; ++i) {
                const s = slot(board, i)
                compare(s.hoverable, (data.hover || data.emitted).indexOf(i) >= 0, "hover on slot " + i)
                mouseClick(s, s.width / 2, s.height / 2)
            }
            compare(spy.signalArguments.map(a => a[0]), data.emitted)
        }

        function test_riverDimmedUntilTurn() {
            const board = makeBoard({ boardText: "AhKsQd", editable: true })
            const river = slot(board, 4)
            verify(river.visible)
            verify(river.disabled)
            fuzzyCompare(river.opacity, 0.4, 1e-6)
            board.boardText = "AhKsQd2c"
            verify(!river.disabled)
            fuzzyCompare(river.opacity, 1, 1e-6)
            const spy = createTemporaryObject(spyComponent, testCase, { target: board, signalName: "cardClicked" })
            mouseClick(river)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 4)
        }

        function test_fallbacksWithoutTheme() {
            const board = createTemporaryObject(boardComponent, stage, { boardText: "AhKsQd" })
            const tray = findChild(board, "flopTray")
            compare(String(tray.color), "#21262d")
            compare(String(tray.border.color), "#21262d")
            compare(String(findChild(board, "streetLabel").color), "#6e7681")
        }
    }
}
