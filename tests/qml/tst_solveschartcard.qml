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
            // The day's dot sits on the axis at the top of the plot: the tip stands just below it.
            compare(tip.x, 0)
            compare(tip.y, 16)
            compare(findChild(page, "firstDate").text, "2026-12-01")
            compare(findChild(page, "lastDate").text, "2026-12-01")
            mouseMove(stage, 1, 1)
            tryCompare(chart, "hoverIndex", -1)
        }
    }
}
