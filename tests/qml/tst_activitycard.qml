import QtQuick
import QtQuick.Controls
import QtTest
import Varnholt
import "support"

// The home page's activity heat map: one cell per day with its solve count, and the tooltip that
// marks days still to come.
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

        name: "ActivityCard"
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
        function test_heatMapCells() {
            const { page } = makePage({ solveActivityGridLastSixMonths: currentGrid({ 0: 1, 1: 2, 2: 5 }) })
            const grid = findChild(page, "heatGrid")
            waitForRendering(grid)
            compare(grid.count, 182)
            compare(grid.height, 7 * grid.cellHeight)
            verify(grid.cellWidth >= 14)
            // The last column is this week; its days after today are dimmed.
            const futureDays = (7 - (new Date().getDay() === 0 ? 7 : new Date().getDay())) % 7
            let dimmed = 0
            for (let i = 0; i < 182; ++i) {
                const item = grid.itemAtIndex(i)
                if (item && findChild(item, "dayCell").opacity === 0.45)
                    ++dimmed
            }
            compare(dimmed, futureDays)
            const todayCell = findChild(grid.itemAtIndex(181 - futureDays), "dayCell")
            verify(Qt.colorEqual(todayCell.color, appTheme.withOpacity(appTheme.accent, 0.55)))
            verify(Qt.colorEqual(todayCell.border.color, appTheme.darken(appTheme.accent, 0.35)))
        }

        function test_heatMapTooltipMarksFutureDays() {
            const { page } = makePage({ solveActivityGridLastSixMonths: currentGrid({}) })
            const grid = findChild(page, "heatGrid")
            waitForRendering(grid)
            // Sunday of this week: today on a Sunday, else a future day.
            const last = grid.itemAtIndex(181)
            mouseMove(last, last.width / 2, last.height / 2)
            const tip = findChild(page, "cellTip")
            tryVerify(() => tip.visible, 5000)
            const future = new Date().getDay() !== 0
            verify(tip.text.split("\n")[0].endsWith(" (future)") === future, tip.text)
            compare(tip.text.split("\n")[1], "Solves: 0")
            mouseMove(stage, 1, 1)
            tryVerify(() => !tip.visible, 5000)
        }
    }
}
