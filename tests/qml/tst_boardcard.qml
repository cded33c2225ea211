import QtQuick
import QtTest
import Varnholt
import "support"
import "support/pagedriver.js" as Drive

// The board card of the set-up page, on the page: the street follows the board, the card picker
// writes the slot it was opened for and offers the deck's ranks.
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

    ShortcutKeys {
        id: shortcutKeys

        test: testCase
    }

    TestCase {
        id: testCase

        name: "BoardCard"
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
        function test_streetFollowsTheBoard() {
            const page = makePage({ boardText: "AdJd8s" })
            compare(page.startingStreet, "flop")
            page.boardText = "AdJd__2c3h"
            compare(page.startingStreet, "turn")
            page.boardText = "AdJd8s2c3h"
            compare(page.startingStreet, "river")
            page.gameVariant = "shortdeck"
            compare(page.validBoard("Ad2c5h"), false)
            compare(page.inferStreetFromBoardText("AdJd8s2c"), "flop")
        }

        function test_cardPopupWritesTheSlot() {
            const page = makePage({ boardText: "AhKs" })
            const board = child(page, "boardDisplay")
            mouseClick(findChild(board, "slot3"))
            const dialog = child(page, "cardPickerDialog")
            tryCompare(dialog, "opened", true)
            compare(page.editingCardIndex, 3)
            compare(findChild(dialog.contentItem, "cardPickerStreet").text, "Turn card")
            const win = page.Window.window
            verify(dialog.x >= 12 && dialog.x + dialog.implicitWidth <= win.width - 12, "inside the window")
            mouseClick(findChild(dialog.contentItem, "card_Td"))
            tryCompare(dialog, "visible", false)
            compare(page.boardText, "AhKs__Td")
            compare(page.startingStreet, "flop")
            compare(page.usedBoardCards, ["Ah", "Ks", "Td"])

            mouseClick(findChild(board, "slot0"))
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "cardPickerStreet").text, "Flop card")
            mouseClick(findChild(dialog.footer, "clearCardButton"))
            tryCompare(dialog, "visible", false)
            compare(page.boardText, "")
        }

        function test_cardPopupShortDeckRanks() {
            const page = makePage({ boardText: "AhKsQd", gameVariant: "shortdeck" })
            mouseClick(findChild(child(page, "boardDisplay"), "slot3"))
            const dialog = child(page, "cardPickerDialog")
            tryCompare(dialog, "opened", true)
            const picker = findChild(dialog.contentItem, "cardPicker")
            compare(picker.ranks.length, 9)
            verify(!findChild(picker, "card_5h"), "no fives in short deck")
            verify(picker.isCardUsed("Q", "d"))
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(page.boardText, "AhKsQd")
        }
    }
}
