import QtQuick
import QtQuick.Controls
import QtTest
import Varnholt
import "support"

// The home page's solves chart: hovering a single day's point shows its tooltip.
Item {
    id: stage

    width: 1280
    height: 1000

    Theme {
        id: appTheme
    }

    Component {
        id: controllerComponent

        FakeController {}
    }

    Component {
        id: pageComponent

        HomePage {
            anchors.fill: parent
            theme: appTheme
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        id: testCase

        name: "SolvesChartCard"
        when: windowShown

        function iso(d) {
            return d.getFullYear() + "-" + String(d.getMonth() + 1).padStart(2, "0") + "-"
                   + String(d.getDate()).padStart(2, "0")
        }

        // This week's grid as the controller builds it for the real today.
        function currentGrid(solvesByDaysAgo) {
            const today = new Date()
            const sunday = new Date(today.getFullYear(), today.getMonth(), today.getDate()
                                    + (today.getDay() === 0 ? 0 : 7 - today.getDay()))
            const cells = []
            for (let i = 181; i >= 0; --i) {
                const d = new Date(sunday.getFullYear(), sunday.getMonth(), sunday.getDate() - i)
                const ago = Math.round((new Date(today.getFullYear(), today.getMonth(), today.getDate()).getTime()
                                        - d.getTime()) / 86400000)
                cells.push({ isPadding: false, date: iso(d), isFuture: ago < 0, solves: solvesByDaysAgo[ago] || 0,
                             avgIterations: 0, avgExploitability: 0, runtimeMsSum: (solvesByDaysAgo[ago] || 0) * 10000 })
            }
            return cells
        }

        // A page on a controller double whose canned answers the test gives by method name.
        function makePage(answers, pageProps) {
            const controller = createTemporaryObject(controllerComponent, testCase)
            controller.answers = answers || {}
            const props = Object.assign({ controller: controller }, pageProps || {})
            const page = createTemporaryObject(pageComponent, stage, props)
            return { page: page, controller: controller }
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        }

        function text(page, objectName) {
            return findChild(page, objectName).text
        }

        function closeErrorDialog(page) {
            const dialog = findChild(page, "projectErrorDialog")
            if (dialog.visible)
                dialog.close()
        }
        // Every solve on one day: the chart drew nothing (a one-point line, on the axis). Its point
        // now shows in the middle of the plot, at the top, without hovering.
        function test_singleDayDrawsItsPoint() {
            const { page } = makePage({ solveHistoryDaily: [{ date: "2026-12-01", solves: 3, runtimeMsSum: 0 }] })
            const plot = findChild(page, "plot")
            const canvas = findChild(page, "canvas")
            waitForRendering(plot)
            // Read from the canvas itself: the chart lies below the window's fold.
            const x = Math.round(30 + (canvas.width - 38) / 2)
            const accent = appTheme.accent
            tryVerify(() => {
                const d = canvas.getContext("2d").getImageData(x, 8, 1, 1).data
                return Math.abs(d[0] - 255 * accent.r) < 2 && Math.abs(d[1] - 255 * accent.g) < 2
                       && Math.abs(d[2] - 255 * accent.b) < 2 && d[3] === 255
            }, 5000, "the day's point in the accent")
        }

        function test_singleDayChartHover() {
            const { page } = makePage({ solveHistoryDaily: [{ date: "2026-12-01", solves: 3, runtimeMsSum: 45000 }] })
            const plot = findChild(page, "plot")
            const chart = findChild(page, "chartCard")
            waitForRendering(plot)
            for (const x of [2, plot.width / 2, plot.width - 2]) {
                mouseMove(plot, x, plot.height / 2)
                tryCompare(chart, "hoverIndex", 0)
            }
            const tip = findChild(page, "chartTip")
            tryVerify(() => tip.visible, 5000)
            compare(tip.text, "2026-12-01\nDaily: 3\nTotal: 3\nAvg runtime: 15.0s")
            // The day's dot stands in the middle of the plot at its top: the tip is centred on it,
            // just below.
            fuzzyCompare(tip.x + tip.width / 2, 30 + (plot.width - 38) / 2, 1)
            compare(tip.y, 16)
            compare(findChild(page, "firstDate").text, "2026-12-01")
            compare(findChild(page, "lastDate").text, "2026-12-01")
            mouseMove(stage, 1, 1)
            tryCompare(chart, "hoverIndex", -1)
        }
    }
}
