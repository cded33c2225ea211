import QtQuick
import QtTest
import Varnholt
import "support/pagedriver.js" as Drive

// The sizing cards, on the page: size lists, the all-in and don't-donk switches, the jam field.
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

        name: "SizingCard"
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
        function test_sizing() {
            const page = makePage({ oopAddAllInIfJamLtEnabled: true })
            const bet = child(page, "oopFlopBetSizesTextField")
            typeInto(bet, " 33 , 75 ")
            compare(bet.text, " 33 , 75 ")
            compare(page.oopFlopBetSizesText, " 33 , 75 ")
            mouseClick(child(page, "oopTurnDontDonkSwitch"))
            compare([page.oopFlopDontDonk, page.oopTurnDontDonk, page.oopRiverDontDonk], [false, true, false])
            verify(!findChild(page, "ipTurnDontDonkSwitch"))
            const jam = child(page, "oopJamField")
            typeInto(jam, "4", false)
            compare(page.oopAddAllInIfJamLtPct, 4)
            keyClick("5")
            compare(page.oopAddAllInIfJamLtPct, 45)
            keyClick(Qt.Key_Return)
            mouseClick(child(page, "oopRiverAddAllInSwitch"))
            mouseClick(child(page, "copyOopSizingButton"))
            compare(page.ipFlopBetSizesText, " 33 , 75 ")
            compare(page.ipRiverAddAllIn, true)
            compare([page.ipAddAllInIfJamLtEnabled, page.ipAddAllInIfJamLtPct], [true, 45])
            compare(child(page, "ipFlopBetSizesTextField").text, " 33 , 75 ")
            compare(child(page, "ipJamField").text, "45")
        }

        function test_jamFieldRefusesBeyondItsRange() {
            const page = makePage({ ipAddAllInIfJamLtEnabled: true, ipAddAllInIfJamLtPct: 30 })
            const jam = child(page, "ipJamField")
            typeInto(jam, "1500", false)
            keyClick(Qt.Key_Tab)
            compare(page.ipAddAllInIfJamLtPct, 30, "refused whole, not cut to 150")
            page.ipAddAllInIfJamLtEnabled = false
            verify(!jam.enabled)
            compare(jam.text, "30")
        }
    }
}
