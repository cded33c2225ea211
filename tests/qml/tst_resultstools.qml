import QtQuick
import QtTest
import Varnholt
import "support"
import "../../qml/pages/results/suitmap.js" as SuitMap
import "support/pagedriver.js" as Driver

// The results page's three tools on their own, driven by pointer and keyboard: the chance-card
// picker, the node-lock panel and the distributions dialog.
Item {
    id: stage

    width: 1280
    height: 900

    Theme {
        id: appTheme
    }

    Component {
        id: pickerComponent

        ChanceCardPicker {
            theme: appTheme
            pageWidth: stage.width
            pageHeight: stage.height
        }
    }

    Component {
        id: panelComponent

        NodeLockPanel {
            width: 600
            theme: appTheme
            lockable: true
            actionLabels: ["Check", "Bet 33%", "Bet 75%"]
            canReSolve: true
        }
    }

    Component {
        id: dialogComponent

        DistributionDialog {
            host: stage
            theme: appTheme
            pageWidth: stage.width
            pageHeight: stage.height
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    ShortcutKeys {
        id: shortcutKeys

        test: testCase
    }

    TestCase {
        id: testCase

        name: "ResultsTools"
        when: windowShown

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, stage, { target: target, signalName: signalName })
        }

        function turnOffer(board, suits) {
            const actions = []
            const used = SuitMap.usedCards(board)
            for (const s of suits) {
                for (const r of SuitMap.RANK_ORDER) {
                    if (used.indexOf(r + s) < 0)
                        actions.push({ name: r + s })
                }
            }
            return { actions: actions, offer: SuitMap.offer(actions, board, SuitMap.identityMap()) }
        }

        function test_pickerCellsFollowTheOffer() {
            const turn = turnOffer("AsKd7s", "sdc")
            const picker = createTemporaryObject(pickerComponent, stage, { title: "Choose Turn Card", boardText: "AsKd7s",
                                                                           indexByCard: turn.offer.indexByCard })
            const chosen = spyOn(picker, "cardChosen")
            picker.open()
            tryCompare(picker, "opened", true)
            compare(picker.width, 536)
            const twoHearts = Driver.settled(this, findChild(picker.contentItem, "chanceCell_2h"))
            verify(!twoHearts.disabled)
            mouseClick(twoHearts)
            compare(chosen.count, 1)
            compare(turn.actions[chosen.signalArguments[0][0]].name, "2c", "the cell stands for the listed club")
            compare(chosen.signalArguments[0][1], "2h")

            const aceSpades = findChild(picker.contentItem, "chanceCell_As")
            verify(aceSpades.disabled, "a board card is disabled")
            mouseClick(aceSpades)
            compare(chosen.count, 1)

            const random = spyOn(picker, "randomRequested")
            mouseClick(findChild(picker.contentItem, "chancePickerRandom"))
            compare(random.count, 1)
            shortcutKeys.click(Qt.Key_Escape)
            tryCompare(picker, "visible", false)
        }

        // The title in the user's language and "Random" whole in each, never under 90 px.
        function test_pickerHeaderWhole_data() {
            return [{ tag: "en", language: "en", title: "Choose River Card" },
                    { tag: "de", language: "de", title: "River-Karte wählen" },
                    { tag: "ru", language: "ru", title: "Выберите карту ривера" }]
        }

        function test_pickerHeaderWhole(data) {
            const languages = testHarness.createLanguageManager()
            languages.setLanguage(data.language)
            try {
                const picker = createTemporaryObject(pickerComponent, stage, { title: "Choose River Card", boardText: "AsKd7s2c" })
                picker.open()
                tryCompare(picker, "opened", true)
                const random = Driver.settled(this, findChild(picker.contentItem, "chancePickerRandom"))
                verify(random.width >= 90)
                compare(findChild(random, "label").truncated, false, findChild(random, "label").text + " whole")
                compare(findChild(picker.contentItem, "chancePickerTitle").text, data.title)
            } finally {
                languages.setLanguage("en")
            }
        }

        function test_pickerFitsANarrowPage() {
            const picker = createTemporaryObject(pickerComponent, stage, { pageWidth: 400, pageHeight: 300 })
            picker.open()
            tryCompare(picker, "opened", true)
            compare(picker.width, 360)
            verify(picker.height <= 260)
        }

        function test_panelReportsEdits() {
            const panel = createTemporaryObject(panelComponent, stage)
            const chosen = spyOn(panel, "actionChosen")
            const edited = spyOn(panel, "frequencyEdited")
            mouseClick(Driver.settled(this, findChild(panel, "nodeLockAction1")))
            compare(chosen.signalArguments[0][0], 1)
            panel.selectedActionIndex = 1
            compare(findChild(panel, "nodeLockAction1").iconText, "\u2713")
            compare(findChild(panel, "nodeLockAction0").iconText, "")

            panel.mixedMode = true
            panel.mixedFreqTexts = ["0.33", "0.33", "0.33"]
            compare(findChild(panel, "nodeLockAction1").iconText, "", "no check mark in mixed mode")
            compare(findChild(panel, "nodeLockMixed").iconText, "\u2713")
            const field = findChild(panel, "nodeLockFreq0")
            verify(field)
            compare(field.text, "0.33")
            mouseClick(Driver.settled(this, field))
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_Period)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_Return)
            compare(edited.count, 1)
            compare(edited.signalArguments[0][0], 0)
            compare(edited.signalArguments[0][1], "0.5")

            // While the page rewrites the texts a finishing field is no edit.
            panel.updatingTexts = true
            field.editingFinished()
            compare(edited.count, 1)
            panel.updatingTexts = false
            panel.lockable = false
            verify(findChild(panel, "nodeLockNote").visible)
            verify(!findChild(panel, "nodeLockReSolve").visible)
        }

        // Five actions in a narrow panel: a button takes its label's width where an equal share is
        // too small, and moves on to a second line, so no action name is cut.
        function test_lockButtonsKeepTheirLabels() {
            const panel = createTemporaryObject(panelComponent, stage, {
                width: 360, actionLabels: ["Check", "Bet 33%", "Bet 75%", "Raise 114%", "All-in"] })
            waitForRendering(panel)
            const names = ["nodeLockAction0", "nodeLockAction1", "nodeLockAction2", "nodeLockAction3",
                           "nodeLockAction4", "nodeLockMixed"]
            let rows = {}
            for (const name of names) {
                const button = findChild(panel, name)
                const label = findChild(button, "label")
                verify(!label.truncated, name + ": \"" + label.text + "\" whole")
                verify(button.x + button.width <= panel.width, name + " inside the panel")
                rows[button.y] = true
            }
            verify(Object.keys(rows).length > 1, "more than one line")
        }

        function test_dialogPaintsEachState() {
            const dialog = createTemporaryObject(dialogComponent, stage, { payload: { ok: false, pending: true, error: "Computing\u2026" } })
            dialog.open()
            tryCompare(dialog, "opened", true)
            const canvas = findChild(dialog.contentItem, "distCanvas")
            tryCompare(canvas, "paintedState", "pending")
            verify(findChild(dialog.contentItem, "distPending").visible)

            dialog.payload = { ok: true, pending: false, oopHands: ["A", "B", "C"], evOop: [5, 5, 5], equityOop: [0.2, 0.5, 0.9],
                               ipHands: ["D"], evIp: [5], equityIp: [1] }
            tryCompare(canvas, "paintedState", "chart 3/1 equity")
            const switchItem = findChild(dialog.contentItem, "distMetricSwitch")
            const metric = spyOn(dialog, "metricChosen")
            mouseClick(switchItem)
            compare(metric.signalArguments[0][0], false)

            const hover = spyOn(dialog, "hoverMoved")
            mouseMove(canvas, 60, canvas.height / 2)
            mouseMove(canvas, 52 + (canvas.width - 68) / 2, canvas.height / 2)
            tryVerify(function () { return hover.count > 0 })
            fuzzyCompare(hover.signalArguments[hover.count - 1][0], 0.5, 0.01)
            dialog.hoverT = 0.5
            compare(findChild(dialog.contentItem, "distReadOutHands").text, "OOP: B    IP: D")
            compare(findChild(dialog.contentItem, "distReadOutOop").text, "OOP equity: 50.0%")
            dialog.metricEquity = false
            compare(findChild(dialog.contentItem, "distReadOutOop").text, "OOP EV: 5.00")
            tryCompare(canvas, "paintedState", "chart 3/1 ev")
            // A tournament's EVs are in the payouts' unit, and the texts say so.
            dialog.tournament = true
            compare(findChild(dialog.contentItem, "distReadOutOop").text, "OOP EV: 5.00 payout units")
            compare(findChild(dialog.contentItem, "distReadOutIp").text, "IP EV: 5.00 payout units")
            compare(findChild(dialog.contentItem, "distTitle").text, "EV by hand, in payout units")
            dialog.metricEquity = true
            compare(findChild(dialog.contentItem, "distReadOutOop").text, "OOP equity: 50.0%")
            dialog.tournament = false

            dialog.payload = { ok: false, pending: false, error: "Invalid node index." }
            tryCompare(canvas, "paintedState", "empty")
            compare(findChild(dialog.contentItem, "distError").text, "Invalid node index.")
            verify(!findChild(dialog.contentItem, "distReadOut").visible)
        }
    }
}
