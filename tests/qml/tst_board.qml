import QtQuick
import QtTest
import "../../qml/pages/project/board.js" as Board
import "../../qml/components/form/fields.js" as Fields
import "../../qml/components/solvemap.js" as SolveMap

// Board text from the card popup and the number fields' reading and display.
TestCase {
    id: testCase

    name: "BoardAndFields"

    readonly property string holdem: "AKQJT98765432"
    readonly property string shortDeck: "AKQJT9876"

    function test_validBoard_data() {
        return [
            { tag: "flop", board: "AdJd8s", alphabet: holdem, valid: true },
            { tag: "blanks and case", board: "ad jd 8S", alphabet: holdem, valid: true },
            { tag: "too short", board: "AdJd", alphabet: holdem, valid: false },
            { tag: "odd length", board: "AdJd8s2", alphabet: holdem, valid: false },
            { tag: "gap", board: "AdJd__2c", alphabet: holdem, valid: false },
            { tag: "duplicates are not tested", board: "AdAdAd", alphabet: holdem, valid: true },
            { tag: "river", board: "AdJd8s2c3h", alphabet: holdem, valid: true },
            { tag: "eleven cards' worth", board: "AdJd8s2c3h4h", alphabet: holdem, valid: false },
            { tag: "low ranks in hold'em", board: "5d6d7d", alphabet: holdem, valid: true },
            { tag: "low ranks in short deck", board: "5d6d7d", alphabet: shortDeck, valid: false },
            { tag: "bad suit", board: "AdJd8x", alphabet: holdem, valid: false },
            { tag: "missing", board: undefined, alphabet: holdem, valid: false },
        ]
    }

    function test_validBoard(data) {
        compare(Board.validBoard(data.board, data.alphabet), data.valid)
    }

    function test_street_data() {
        return [
            { tag: "empty", board: "", alphabet: holdem, street: "flop" },
            { tag: "two cards", board: "AdJd", alphabet: holdem, street: "flop" },
            { tag: "turn", board: "AdJd8s2c", alphabet: holdem, street: "turn" },
            { tag: "river", board: "AdJd8s2c3h", alphabet: holdem, street: "river" },
            { tag: "gap counts real cards", board: "AdJd__2c3h", alphabet: holdem, street: "turn" },
            { tag: "short deck skips a 2", board: "AdJd8s2c", alphabet: shortDeck, street: "flop" },
        ]
    }

    function test_street(data) {
        compare(Board.inferStreet(data.board, data.alphabet), data.street)
    }

    function test_slots_data() {
        return [
            { tag: "turn before the flop is full", board: "AhKs", index: 3, card: "Td", result: "AhKs__Td" },
            { tag: "first card", board: "", index: 0, card: "Ah", result: "Ah" },
            { tag: "replace", board: "AhKsQd", index: 1, card: "2c", result: "Ah2cQd" },
            { tag: "fill the gap", board: "AhKs__Td", index: 2, card: "Qd", result: "AhKsQdTd" },
            { tag: "river", board: "AhKsQdTd", index: 4, card: "9c", result: "AhKsQdTd9c" },
        ]
    }

    function test_slots(data) {
        compare(Board.setCardAt(data.board, data.index, data.card), data.result)
    }

    function test_clear_data() {
        return [
            { tag: "from the second card", board: "AhKsQd", index: 1, result: "Ah" },
            { tag: "from the first card", board: "AhKsQd", index: 0, result: "" },
            { tag: "turn of a river board", board: "AhKsQdTd9c", index: 3, result: "AhKsQd" },
            { tag: "trailing gaps go", board: "AhKs__Td", index: 3, result: "AhKs" },
        ]
    }

    function test_clear(data) {
        compare(Board.clearFrom(data.board, data.index), data.result)
    }

    function test_usedCards() {
        compare(Board.usedCards("ahKS__ td 2c", holdem), ["Ah", "Ks", "Td", "2c"])
        compare(Board.usedCards("ahKS__ td 2c", shortDeck), ["Ah", "Ks", "Td"])
        compare(Board.cardsArray("AhKs__Td"), ["Ah", "Ks", "", "Td", ""])
    }

    function test_placement_data() {
        return [
            { tag: "room below", corner: [100, 200], size: [360, 300], win: [1400, 900], at: [100, 208] },
            { tag: "right edge", corner: [1300, 200], size: [360, 300], win: [1400, 900], at: [1028, 208] },
            { tag: "bottom edge", corner: [100, 800], size: [360, 300], win: [1400, 900], at: [100, 588] },
            { tag: "window too small", corner: [100, 100], size: [900, 900], win: [800, 800], at: [12, 12] },
        ]
    }

    function test_placement(data) {
        const p = Board.placeBelow(data.corner[0], data.corner[1], 8, data.size[0], data.size[1],
                                   data.win[0], data.win[1])
        compare([p.x, p.y], data.at)
    }

    // A typed text is the number it says, or refused with the reason; never a neighbouring number.
    function test_readTyped_data() {
        const pot = { integer: false, low: 0.01, high: 100000, decimals: 2 }
        const rake = { integer: false, low: 0, high: 100, decimals: 3 }
        const stack = { integer: true, low: 1, high: Fields.MAX_CHIPS }
        const signedShare = { integer: false, signed: true, low: -1, high: 1, decimals: 2 }
        return [
            { tag: "point", text: "12.50", field: pot, value: 12.5, error: "" },
            { tag: "comma", text: "7,5", field: pot, value: 7.5, error: "" },
            { tag: "blanks around", text: " 12,75 ", field: pot, value: 12.75, error: "" },
            { tag: "no leading digit", text: ",5", field: rake, value: 0.5, error: "" },
            { tag: "trailing point", text: "5.", field: rake, value: 5, error: "" },
            { tag: "low end", text: "0.01", field: pot, value: 0.01, error: "" },
            { tag: "the rake's smallest step", text: "0.001", field: rake, value: 0.001, error: "" },
            { tag: "top", text: "100000", field: pot, value: 100000, error: "" },
            { tag: "largest stack", text: "21474836", field: stack, value: 21474836, error: "" },
            { tag: "beyond the top", text: "250000", field: pot, error: "range" },
            { tag: "below the low end of the pot", text: "0", field: pot, error: "range" },
            { tag: "a stack beyond the solver's chips", text: "1000000000", field: stack, error: "range" },
            { tag: "a decimal too many", text: "2.1255", field: rake, error: "decimals" },
            { tag: "thousands as decimals", text: "1,000", field: pot, error: "decimals" },
            { tag: "comma in a whole number", text: "1,5", field: stack, error: "whole" },
            { tag: "point in a whole number", text: "7.0", field: stack, error: "whole" },
            { tag: "minus", text: "-5", field: pot, error: "sign" },
            { tag: "plus", text: "+5", field: stack, error: "sign" },
            { tag: "two separators", text: "1.000,5", field: pot, error: "number" },
            { tag: "blank inside", text: "1 000", field: stack, error: "number" },
            { tag: "exponent", text: "1e3", field: pot, error: "number" },
            { tag: "word after a number", text: "7.25abc", field: rake, error: "number" },
            { tag: "separator alone", text: ",", field: rake, error: "number" },
            { tag: "empty", text: "  ", field: pot, error: "empty" },
            { tag: "minus where a sign is taken", text: "-0,25", field: signedShare, value: -0.25, error: "" },
            { tag: "plus where a sign is taken", text: " +.5", field: signedShare, value: 0.5, error: "" },
            { tag: "sign alone", text: "-", field: signedShare, error: "number" },
            { tag: "two signs", text: "--0.5", field: signedShare, error: "number" },
            { tag: "signed beyond the low end", text: "-1.5", field: signedShare, error: "range" },
        ]
    }

    function test_readTyped(data) {
        const r = Fields.readTyped(data.text, data.field)
        compare(r.error, data.error)
        if (data.error === "")
            compare(r.value, data.value)
    }

    function test_showInteger() {
        compare(Fields.showInteger(1500.7), "1500")
        compare(Fields.showInteger(NaN), "0")
    }

    function test_chipList_data() {
        return [
            { tag: "payouts", text: "50, 30, 20", values: [50, 30, 20], error: "" },
            { tag: "empty items skipped", text: ",", values: [], error: "" },
            { tag: "decimal refused", text: "50.5, 30", values: [], error: "number", item: "50.5" },
            { tag: "word refused", text: "50, x", values: [50], error: "number", item: "x" },
            { tag: "zero refused", text: "0", values: [], error: "number", item: "0" },
            { tag: "beyond the solver's chips", text: "21474837", values: [], error: "range", item: "21474837" },
            { tag: "largest", text: "21474836", values: [21474836], error: "" },
            { tag: "plus sign", text: "+5", values: [5], error: "" },
        ]
    }

    function test_chipList(data) {
        const r = Fields.chipList(data.text)
        compare(r.error === "", SolveMap.parseChipList(data.text) !== null, "the field and the solve gate agree")
        compare(r.values, data.values)
        compare(r.error, data.error)
        if (data.item !== undefined)
            compare(r.item, data.item)
    }
}
