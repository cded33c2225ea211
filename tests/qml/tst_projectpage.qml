import QtQuick
import QtTest
import Varnholt
import "support/pagedriver.js" as Drive

// The set-up page as a whole, driven as a user drives it: the header and its memory lines, the
// continue button, the scroll wheel and the widths at which the cards wrap. Each card's own
// behaviour is in its file (tst_boardcard, tst_gamemodecard, tst_gamesettingscard,
// tst_sizingcard, tst_rangepanel).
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
