import QtQuick
import QtTest
import Varnholt
import "support"
import "support/pagedriver.js" as Drive

// The variant and utility buttons under the board, on the page: their option popups switch the
// game and close on a second press, a press outside or Escape.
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

        name: "GameModeCard"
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
        function test_variantPopup() {
            const page = makePage({ oopRangeCategory: 0, ipRangeCategory: 1 })
            const button = child(page, "variantButton")
            const popup = child(page, "variantPopup")
            mouseClick(button)
            tryCompare(popup, "opened", true)
            mouseClick(button)              // the dismiss layer takes the press: closed, and stays so
            tryCompare(popup, "visible", false)
            wait(50)
            compare(popup.visible, false)
            mouseClick(button)
            tryCompare(popup, "opened", true)
            mouseClick(findChild(popup.contentItem, "optionButton"))
            tryCompare(popup, "visible", false)
            compare(page.gameVariant, "shortdeck")
            compare([page.oopRangeCategory, page.ipRangeCategory], [2, 2])
            compare(child(page, "oopMatrix").rankCount, 9)
            verify(!child(page, "oopCategory0").visible)
            page.gameVariant = "holdem"
            compare(page.oopRangeCategory, 2)
        }

        function test_utilityPopupEscape() {
            const page = makePage()
            const popup = child(page, "utilityPopup")
            mouseClick(child(page, "utilityButton"))
            tryCompare(popup, "opened", true)
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            mouseClick(child(page, "utilityButton"))
            tryCompare(popup, "opened", true)
            mouseClick(findChild(popup.contentItem, "optionButton"))
            compare(page.utilityModel, "icm")
        }
    }
}
