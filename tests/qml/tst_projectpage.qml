import QtQuick
import QtTest
import Varnholt
import "support/pagedriver.js" as Drive

// The set-up page driven as a user drives it: the card popup, painting, typing into fields,
// the option popups, the memory line and the scroll wheel.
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

        name: "ProjectPage"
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
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(page.boardText, "AhKsQd")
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
            keyClick("0")      // "250" is beyond the validator's range: never stored
            compare(page.ipClickWeightPct, 25)
            keyClick(Qt.Key_Tab)
            compare(page.ipClickWeightPct, 25)
            compare(field.text, "25")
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

        function test_numberFields_data() {
            return [
                { tag: "pot trailing zero", field: "startingPotField", prop: "startingPot", typed: "12.50", stored: 12.5, shown: "12.5" },
                { tag: "pot beyond range", field: "startingPotField", prop: "startingPot", typed: "250000", stored: 100, shown: "100" },
                { tag: "pot zero", field: "startingPotField", prop: "startingPot", typed: "0", stored: 100, shown: "100" },
                { tag: "comma is never a decimal point", field: "startingPotField", prop: "startingPot", typed: "7,5", stored: 75, shown: "75" },
                { tag: "rake three decimals", field: "rakePercentField", prop: "rakePercent", typed: "2.1255", stored: 2.125, shown: "2.125" },
                { tag: "rake cap digits only", field: "rakeCapField", prop: "rakeCap", typed: "7.9", stored: 79, shown: "79" },
                { tag: "target", field: "targetField", prop: "targetExploitability", typed: "0.25", stored: 0.25, shown: "0.25" },
            ]
        }

        function test_numberFields(data) {
            const page = makePage({ startingPot: 100 })
            const field = child(page, data.field)
            typeInto(field, data.typed)
            keyClick(Qt.Key_Tab)
            compare(page[data.prop], data.stored)
            compare(field.text, data.shown)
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
            compare(page.ipAddAllInIfJamLtPct, 150, "the fourth digit cannot be typed")
            page.ipAddAllInIfJamLtEnabled = false
            verify(!jam.enabled)
            compare(jam.text, "150")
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
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            mouseClick(child(page, "utilityButton"))
            tryCompare(popup, "opened", true)
            mouseClick(findChild(popup.contentItem, "optionButton"))
            compare(page.utilityModel, "icm")
        }

        // The badge follows the shell's gate, not the board alone: a valid board with a refused
        // spot read "Ready" while Continue stayed disabled.
        function test_header_data() {
            return [
                { tag: "ready", board: "AdJd8s", canSolve: true, badge: "Ready" },
                { tag: "valid board, refused spot", board: "AdJd8s", canSolve: false, badge: "Setup Required" },
                { tag: "partial", board: "AdJd", canSolve: false, badge: "Setup Required" },
                { tag: "empty", board: "", canSolve: false, badge: "Setup Required" },
            ]
        }

        function test_header(data) {
            const page = makePage({ boardText: data.board, canSolve: data.canSolve })
            const header = child(page, "pageHeader")
            compare(header.badge, data.badge)
            compare(String(header.badgeColor), String(data.badge === "Ready" ? appTheme.success : appTheme.warn))
        }

        function test_memoryLine_data() {
            const gb = 1073741824
            return [
                { tag: "estimate above available", req: 12 * gb, avail: 8 * gb, warn: true },
                { tag: "estimate below available", req: 2 * gb, avail: 8 * gb, warn: false },
                { tag: "no reading of available memory", req: 12 * gb, avail: 0, warn: false },
                { tag: "no estimate", req: 0, avail: 8 * gb, warn: false },
            ]
        }

        function test_memoryLine(data) {
            const fake = createTemporaryObject(controllerComponent, testCase, {
                solveRequiredMemoryBytes: data.req, solveRequiredMemoryText: "12.0 GB",
                effectiveAvailableMemoryBytes: data.avail, effectiveAvailableMemoryText: "8.0 GB" })
            const page = makePage({ _controller: fake })
            const line = child(page, "solveRamLine")
            compare(line.text, "Solve RAM: 12.0 GB")
            compare(child(page, "availableRamLine").text, "Available RAM: 8.0 GB")
            compare(String(line.color), String(data.warn ? appTheme.danger : appTheme.textMuted))
        }

        function test_memoryLineWithoutController() {
            const page = makePage({ _controller: null })
            compare(child(page, "solveRamLine").text, "Solve RAM: \u2014")
        }

        function test_continueButton() {
            const page = makePage({ canSolve: false })
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'goToSolve' }", testCase)
            spy.target = page
            const button = child(page, "continueButton")
            mouseClick(button)
            compare(spy.count, 0)
            page.canSolve = true
            mouseClick(button)
            compare(spy.count, 1)
        }

        function test_wheel() {
            const page = makePage()
            page.height = 500
            const flick = findChild(page, "pageFlickable")
            verify(flick.contentHeight > flick.height)
            mouseWheel(flick, 400, 300, 0, 120)
            compare(flick.contentY, 0, "at the top an upward turn stays at 0")
            mouseWheel(flick, 400, 300, 0, -120)
            compare(flick.contentY, 60)
            mouseWheel(flick, 400, 300, -120, 0)
            compare(flick.contentY, 120, "a horizontal delta without Shift moves vertically")
        }

        function test_wheelWithShift() {
            const page = makePage()
            page.width = 600
            page.height = 500
            const flick = findChild(page, "pageFlickable")
            verify(flick.contentWidth > flick.width + 1)
            mouseWheel(flick, 400, 300, 0, -120, Qt.NoButton, Qt.ShiftModifier)
            compare(flick.contentX, 60)
            compare(flick.contentY, 0)
        }

        function test_widths() {
            const page = makePage()
            const flick = findChild(page, "pageFlickable")
            compare(page.uiScale, 1.0)
            compare(page.sizingStreetColumnWidth, 77)
            compare(page.gameSettingsInputColumnWidth, 60)
            compare(flick.contentWidth, flick.width, "a wide window needs no sideways scrolling")
            compare(page.recommendedWindowWidth, Math.ceil(Math.max(flick._row1RequiredWidth, flick._rangesRequiredWidth)))
            compare(child(page, "oopMatrix").implicitWidth, 492)
            page.width = 1100
            compare(page.uiScale, 0.8)
            compare(page.sizingStreetColumnWidth, 62)
            compare(page.gameSettingsInputColumnWidth, 52)
            compare(child(page, "oopMatrix").implicitWidth, 401)
            compare(flick.contentWidth, 1100, "at 1100 px the rows wrap instead of scrolling")
        }
    }
}
