import QtQuick
import QtTest
import Varnholt
import "support/pagedriver.js" as Drive

// The game settings card, on the page, driven as a user drives it: typing into the number and
// list fields, the ICM fields and their problems, the quick targets.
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

        name: "GameSettingsCard"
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
        function test_icmFields() {
            const page = makePage({ utilityModel: "icm" })
            const oop = child(page, "oopStackField")
            verify(oop.visible)
            verify(!child(page, "effectiveStackField").visible)
            typeInto(oop, "21474837")
            keyClick(Qt.Key_Tab)
            compare(page.oopStack, 100, "beyond the solver's largest chip amount: never stored")
            typeInto(oop, "21474836")
            compare(page.oopStack, 21474836)
            typeInto(child(page, "payoutsField"), "50, 30.5")
            keyClick(Qt.Key_Tab)
            compare(page.icmPayoutsText, "50, 30.5")
            compare(child(page, "payoutsProblem").text, "“30.5” is not a whole number of chips above 0")
            page.icmPayoutsText = "50, 30, 20"
            compare(child(page, "payoutsProblem").visible, false)
            page.utilityModel = "cash"
            verify(child(page, "effectiveStackField").visible)
            compare(page.oopStack, 21474836, "hidden values are kept")
        }

        function test_unfocusedFieldsFollowTheState() {
            const page = makePage()
            const pot = child(page, "startingPotField")
            typeInto(pot, "40")
            keyClick(Qt.Key_Tab)
            page.startingPot = 18
            compare(pot.text, "18")
            page.oopTurnBetSizesText = "75"
            compare(child(page, "oopTurnBetSizesTextField").text, "75")
        }

        function test_quickTargets() {
            const page = makePage({ targetExploitability: 2 })
            mouseClick(child(page, "quickTarget0.5"))
            compare(page.targetExploitability, 0.5)
            compare(child(page, "targetField").text, "0.5")
            compare(page.targetExploitabilityAmount(), 0.5)
            page.startingPot = 18
            fuzzyCompare(page.targetExploitabilityAmount(), 0.09, 1e-12)
            page.startingPot = 0
            compare(page.targetExploitabilityAmount(), 0.0)
        }
    }
}
