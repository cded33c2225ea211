import QtQuick
import QtTest
import Qt.labs.settings
import Varnholt
import "../../qml/pages/results/practice"
import "support"

// The practice settings popup (policies, enabled rules, placement under its button) and the
// statistics chart (no data, the two-hand read-out, a constant series inside the plot).
Item {
    id: stage

    width: 1000
    height: 700

    Theme {
        id: appTheme
    }

    Component {
        id: fakeComponent
        FakeController {}
    }

    Component {
        id: popupComponent
        PracticeSettingsPopup {}
    }

    Component {
        id: statsComponent
        PracticeStatsDialog {}
    }

    // A writer of the settings file that is not the controller's store, as another window is.
    Component {
        id: otherWriterComponent
        Settings {}
    }

    QtObject {
        id: practice
        property bool playMode: true
        property bool playSessionStarted: false
        property bool playDrillMode: false
        property string playTurnCardSetting: "oop"
        property string playRiverCardSetting: "random"
        property bool bestCardsAvailable: true

        function cardPolicy(deal) {
            return !practice.bestCardsAvailable ? "random" : deal === "turn" ? practice.playTurnCardSetting
                                                                             : practice.playRiverCardSetting
        }
    }

    Item {
        id: anchorItem
        x: 900
        y: 640
        width: 80
        height: 40
    }

    // A page the popup sits on, its button at the bottom right corner.
    Item {
        id: host

        width: 1000
        height: 700

        Item {
            id: hostButton
            x: host.width - 100
            y: host.height - 60
            width: 80
            height: 40
        }
    }

    // The window a statistics dialog centres in, at the sizes a user's window has.
    Item {
        id: chartHost

        width: 1100
        height: 800
    }

    // The axis labels' font, measured apart from the canvas that paints them.
    TextMetrics {
        id: labelMetrics

        font.family: "sans-serif"
        font.pixelSize: 11
    }

    TestCase {
        name: "PracticeDialogs"
        when: windowShown

        function buttons(popup) {
            const names = ["turnPolicy_random", "turnPolicy_oop", "turnPolicy_ip",
                           "riverPolicy_random", "riverPolicy_oop", "riverPolicy_ip"]
            return names.map(function (n) { return findChild(popup.contentItem, n) })
        }

        function test_policies() {
            const popup = createTemporaryObject(popupComponent, stage, { theme: appTheme, practice: practice })
            const chosen = []
            popup.policyChosen.connect(function (deal, policy) { chosen.push(deal + ":" + policy) })
            popup.openFrom(anchorItem)
            tryCompare(popup, "opened", true)
            let b = buttons(popup)
            compare(b.map(function (x) { return x.enabled }), [false, false, false, false, false, false])
            compare(b.map(function (x) { return x.selected }), [false, true, false, true, false, false])
            practice.playSessionStarted = true
            b = buttons(popup)
            verify(b.every(function (x) { return x.enabled }))
            mouseClick(b[5])
            compare(chosen, ["river:ip"])
            practice.playDrillMode = true
            verify(!buttons(popup)[0].enabled, "no re-deal while drilling")
            practice.playDrillMode = false
            // Results opened from a file: the best card cannot be found, Random is what deals.
            verify(!findChild(popup.contentItem, "playBestCardsNote").visible)
            practice.bestCardsAvailable = false
            b = buttons(popup)
            compare(b.map(function (x) { return x.enabled }), [true, false, false, true, false, false])
            compare(b.map(function (x) { return x.selected }), [true, false, false, true, false, false])
            verify(findChild(popup.contentItem, "playBestCardsNote").visible)
            practice.bestCardsAvailable = true
            practice.playSessionStarted = false
            // Opened near the bottom right: above the anchor and 12 px from the right edge.
            tryVerify(function () { return popup.x === Math.round(stage.width - popup.width - 12) })
            verify(popup.y + popup.height <= anchorItem.y + anchorItem.height + 6)
            compare(popup.width, 520)
            popup.close()
        }

        // The window narrowed and lowered while the popup is open: it stays above its button and
        // inside the page.
        function test_followsItsButtonWhenThePageShrinks() {
            const popup = createTemporaryObject(popupComponent, stage, { theme: appTheme, practice: practice, parent: host })
            popup.openFrom(hostButton)
            tryCompare(popup, "opened", true)
            tryVerify(function () { return popup.x + popup.width <= host.width - 12 })
            host.width = 700
            host.height = 500
            tryVerify(function () { return popup.x + popup.width <= host.width - 12 && popup.x >= 12 }, 2000,
                      "inside the page across: " + popup.x + " + " + popup.width)
            tryVerify(function () { return popup.y + popup.height <= hostButton.y + hostButton.height + 6 && popup.y >= 12 },
                      2000, "above the button: " + popup.y)
            popup.close()
            host.width = 1000
            host.height = 700
        }

        // A hand the settings file refuses, with the dialog open on the real controller: the
        // dialog says so and draws the hands stored; the next hand stored takes the note away.
        function test_refusedHandIsToldInTheDialog() {
            testHarness.clearSettings()
            const controller = testHarness.createRealController()
            controller.recordPlayVsSolutionHandDetailed(false, 0, 1.0, 1.0)
            const dialog = createTemporaryObject(statsComponent, stage, { theme: appTheme, controller: controller })
            dialog.open()
            tryCompare(dialog, "opened", true)
            const note = findChild(dialog.contentItem, "practiceNotStored")
            tryVerify(function () { return dialog.canvas.drawn.n === 1 })
            verify(!note.visible)

            verify(testHarness.blockSettings(true))
            controller.recordPlayVsSolutionHandDetailed(true, 0.5, 0.5, 1.0)
            verify(testHarness.blockSettings(false))
            tryVerify(function () { return note.visible })
            compare(note.text, "Practice statistics could not be stored: the settings folder or file cannot be written.")
            compare(dialog.canvas.drawn.n, 1)

            controller.recordPlayVsSolutionHandDetailed(true, 0.5, 0.5, 1.0)
            tryVerify(function () { return dialog.canvas.drawn.n === 2 })
            verify(!note.visible)
            dialog.close()
            testHarness.clearSettings()
        }

        // Another window writes while the dialog is open on the real controller: the chart shows
        // its hands, and once it has cleared the statistics, none and no note that they were not
        // cleared here.
        function test_dialogFollowsAnotherWindowsWrites() {
            testHarness.clearSettings()
            const controller = testHarness.createRealController()
            controller.recordPlayVsSolutionHandDetailed(false, 0, 1.0, 1.0)
            const dialog = createTemporaryObject(statsComponent, stage, { theme: appTheme, controller: controller })
            dialog.open()
            tryCompare(dialog, "opened", true)
            tryVerify(function () { return dialog.canvas.drawn.n === 1 })
            const other = createTemporaryObject(otherWriterComponent, stage, { category: "playVsSolution" })
            const entry = { ts: "2026-12-09T10:00:00", actualEv: 1.0, optimalEv: 1.5, evLoss: 0.5, isMistake: true }
            other.setValue("historyEv", JSON.stringify([entry, entry, entry]))
            other.sync()
            tryVerify(function () { return dialog.canvas.drawn.n === 3 }, 10000, "the other window's three hands")

            // While the store is away the dialog reads no hands; once it is back, the watch (or
            // its poll, once a second) has it read the three again, so that the other window's
            // clear below is what takes them away.
            const note = findChild(dialog.contentItem, "practiceNotStored")
            verify(testHarness.blockSettings(true))
            controller.clearPlayVsSolutionStats()
            verify(testHarness.blockSettings(false))
            const refused = "Practice statistics were not cleared: the settings folder or file cannot be written."
            compare(note.text, refused)
            tryVerify(function () { return dialog.canvas.drawn.n === 3 }, 10000, "the three hands read again")
            compare(note.text, refused)
            testHarness.clearSettings()
            tryCompare(note, "text", "", 10000, "the note gone with the other window's clear")
            tryVerify(function () { return dialog.canvas.drawn.n === 0 }, 10000, "the clear drawn")
            dialog.close()
        }

        function test_noData() {
            const fake = createTemporaryObject(fakeComponent, stage)
            const dialog = createTemporaryObject(statsComponent, stage, { theme: appTheme, controller: fake })
            fake.answers.playVsSolutionEvHistory = [{ optimalEv: 1, actualEv: 1 }]
            dialog.open()
            tryCompare(dialog, "opened", true)
            tryVerify(function () { return dialog.canvas.drawn.n === 1 })
            compare(dialog.canvas.drawn.actual, undefined)
            dialog.close()
        }

        function test_readOutOfTwoHands() {
            const fake = createTemporaryObject(fakeComponent, stage)
            fake.answers.playVsSolutionEvHistory = [{ optimalEv: 1.5, actualEv: 1.0 }, { optimalEv: 0.5, actualEv: 0.5 }]
            const dialog = createTemporaryObject(statsComponent, stage, { theme: appTheme, controller: fake })
            dialog.open()
            tryCompare(dialog, "opened", true)
            tryVerify(function () { return dialog.canvas.drawn.n === 2 })
            const d = dialog.canvas.drawn
            compare(d.labels[0], "2.08")
            compare(d.labels[4], "0.92")
            compare(d.actual[0].x, d.area.x0)
            compare(d.actual[1].x, d.area.x0 + d.area.pw)
            mouseMove(dialog.canvas, d.area.x0 + 0.7 * d.area.pw, 90)
            mouseMove(dialog.canvas, d.area.x0 + 0.75 * d.area.pw, 100)
            tryVerify(function () { return dialog.hoverT > 0.7 })
            compare(findChild(dialog.contentItem, "tipHand").text, "Hand 2")
            compare(findChild(dialog.contentItem, "tipOptimal").text, "Optimal: 2.00")
            compare(findChild(dialog.contentItem, "tipActual").text, "Actual: 1.50")
            compare(findChild(dialog.contentItem, "tipHandEv").text, "Hand EV: 0.50 (opt) / 0.50 (act)")
            mouseMove(dialog.canvas, d.area.x0 + 0.25 * d.area.pw, 100)
            tryCompare(findChild(dialog.contentItem, "tipHand"), "text", "Hand 1")
            dialog.close()
            compare(dialog.hoverT, -1)
        }

        // The stored history is read once per change of it: pointer moves over the chart read
        // none, a hand recorded while the chart is open one, and the chart and read-out show it.
        // Closed, the dialog reads nothing when the statistics change (another window's hands come
        // to every window).
        function test_historyReadOncePerChange() {
            const fake = createTemporaryObject(fakeComponent, stage)
            for (let i = 0; i < 3; ++i)
                fake.recordPlayVsSolutionHandDetailed(false, 0, i, i + 1)
            const dialog = createTemporaryObject(statsComponent, stage, { theme: appTheme, controller: fake })
            dialog.open()
            tryCompare(dialog, "opened", true)
            tryVerify(function () { return dialog.canvas.drawn.n === 3 })
            const reads = function () { return fake.callsTo("playVsSolutionEvHistory").length }
            const before = reads()
            const d = dialog.canvas.drawn
            for (let i = 0; i <= 10; ++i)
                mouseMove(dialog.canvas, d.area.x0 + 0.1 * i * d.area.pw, 80 + i)
            tryCompare(findChild(dialog.contentItem, "tipHand"), "text", "Hand 3")
            compare(findChild(dialog.contentItem, "tipOptimal").text, "Optimal: 6.00")
            wait(50)
            compare(reads() - before, 0, "no read per pointer move or paint")
            fake.recordPlayVsSolutionHandDetailed(true, 1, 10, 11)
            tryVerify(function () { return dialog.canvas.drawn.n === 4 })
            compare([findChild(dialog.contentItem, "tipHand").text, findChild(dialog.contentItem, "tipOptimal").text],
                    ["Hand 4", "Optimal: 17.00"], "the read-out follows the new hand")
            compare(reads() - before, 1, "one read for the new hand")
            dialog.close()
            tryCompare(dialog, "visible", false)
            fake.playVsSolutionStatsChanged()
            wait(50)
            compare(reads() - before, 1, "no read while closed")
        }

        // Figures that round to zero read without a sign, in the read-out and on the axis.
        function test_figuresRoundingToZeroHaveNoSign() {
            const fake = createTemporaryObject(fakeComponent, stage)
            fake.answers.playVsSolutionEvHistory = [{ optimalEv: 0.002, actualEv: -0.001 },
                                                    { optimalEv: -0.002, actualEv: 0.001 }]
            const dialog = createTemporaryObject(statsComponent, stage, { theme: appTheme, controller: fake })
            dialog.open()
            tryCompare(dialog, "opened", true)
            tryVerify(function () { return dialog.canvas.drawn.n === 2 })
            const d = dialog.canvas.drawn
            compare(d.labels, ["0.00", "0.00", "0.00", "0.00", "0.00"])
            mouseMove(dialog.canvas, d.area.x0 + 0.1 * d.area.pw, 90)
            mouseMove(dialog.canvas, d.area.x0 + 0.05 * d.area.pw, 100)
            tryCompare(findChild(dialog.contentItem, "tipHand"), "text", "Hand 1")
            compare(findChild(dialog.contentItem, "tipOptimal").text, "Optimal: 0.00")
            compare(findChild(dialog.contentItem, "tipActual").text, "Actual: 0.00")
            compare(findChild(dialog.contentItem, "tipHandEv").text, "Hand EV: 0.00 (opt) / 0.00 (act)")
            dialog.close()
        }

        // Five digits and more before the point, positive and negative, at both window sizes: every
        // y-axis label fits between the canvas's left edge and the axis, and the hovered hand's
        // line starts where the plot does.
        function test_axisLabelsWhole_data() {
            const rows = []
            for (const size of [[1100, 800], [1600, 1000]]) {
                for (const ev of [10319.51, -10319.51, -1234567.89]) {
                    rows.push({ tag: ev.toFixed(2) + " at " + size[0] + " px", width: size[0], height: size[1], ev: ev,
                                label: ev.toFixed(2) })
                }
            }
            return rows
        }

        function test_axisLabelsWhole(data) {
            chartHost.width = data.width
            chartHost.height = data.height
            const fake = createTemporaryObject(fakeComponent, stage)
            // Equal running sums: the middle gridline is the figure itself.
            fake.answers.playVsSolutionEvHistory = [{ optimalEv: data.ev, actualEv: data.ev }, { optimalEv: 0, actualEv: 0 }]
            const dialog = createTemporaryObject(statsComponent, chartHost, { theme: appTheme, controller: fake })
            dialog.open()
            tryCompare(dialog, "opened", true)
            tryVerify(function () { return dialog.canvas.drawn.n === 2 })
            const d = dialog.canvas.drawn
            compare(d.labels[2], data.label)
            for (const label of d.labels) {
                labelMetrics.text = label
                verify(labelMetrics.advanceWidth <= d.labelRight,
                       label + " is " + labelMetrics.advanceWidth + " px wide, room " + d.labelRight + " px")
            }
            mouseMove(dialog.canvas, 30, 90)
            mouseMove(dialog.canvas, 2, 100)
            const line = findChild(dialog.contentItem, "hoverLine")
            tryVerify(function () { return line.visible })
            compare(line.x, dialog.canvas.x + d.area.x0)
            compare(d.actual[0].x, d.area.x0)
            dialog.close()
            chartHost.width = 1100
            chartHost.height = 800
        }

        // Equal running sums that are not 0 stay inside the plot.
        function test_constantSeriesInsidePlot() {
            const fake = createTemporaryObject(fakeComponent, stage)
            fake.answers.playVsSolutionEvHistory = [{ optimalEv: 5, actualEv: 5 }, { optimalEv: 0, actualEv: 0 }]
            const dialog = createTemporaryObject(statsComponent, stage, { theme: appTheme, controller: fake })
            dialog.open()
            tryVerify(function () { return dialog.canvas.drawn.n === 2 })
            const d = dialog.canvas.drawn
            for (const p of d.optimal.concat(d.actual))
                verify(p.y >= d.area.y0 && p.y <= d.area.y0 + d.area.ph, "y " + p.y)
            dialog.close()
        }
    }
}
