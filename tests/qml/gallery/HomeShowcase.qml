import QtQuick
import Varnholt
import "../support"

// The home page with five months of solving and some practice, for screenshots:
//   xvfb-run -a qml_screenshot tests/qml/gallery/HomeShowcase.qml out.png --size 1280x1000 [--light]
// HomeShowcaseEmpty.qml shows the same page before any solve or practice, HomeShowcaseNotRecorded.qml
// with the last records refused ("…_busy.png" or "…_unreadable.png" for why), HomeShowcaseNotCleared.qml
// with the last clear of the practice statistics refused ("…_busy.png" for another window).
Rectangle {
    id: showcase

    property bool empty: false
    // The store refused the last practice hand and the last solve's record; why, from the output
    // file's name: another window was busy ("…_busy.png"), the file could not be read
    // ("…_unreadable.png"), else the folder or file could not be written.
    property bool notRecorded: false
    // The store refused the last clear of the practice statistics; why as for notRecorded.
    property bool notCleared: false
    readonly property string notRecordedWhy: {
        const args = Qt.application.arguments
        for (let i = 0; i < args.length; ++i) {
            for (const why of ["busy", "unreadable"]) {
                if (String(args[i]).indexOf("_" + why + ".png") >= 0)
                    return why
            }
        }
        return ""
    }

    implicitWidth: 1280
    implicitHeight: 1000
    // Follows the window the screenshot tool opens, so --size shows the page at that width.
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    color: appTheme.bg0

    function iso(d) {
        return d.getFullYear() + "-" + String(d.getMonth() + 1).padStart(2, "0") + "-" + String(d.getDate()).padStart(2, "0")
    }

    // A fixed pattern (no randomness): busier mid-week, quieter weekends, a holiday gap.
    function solvesOn(daysAgo, weekday) {
        if (showcase.empty || daysAgo > 150 || (daysAgo > 40 && daysAgo < 48))
            return 0
        const base = [0, 3, 2, 4, 1, 2, 0][weekday]
        return (base + (daysAgo * 7) % 5) % 6
    }

    Component.onCompleted: {
        const today = new Date()
        const sunday = new Date(today.getFullYear(), today.getMonth(), today.getDate()
                                + (today.getDay() === 0 ? 0 : 7 - today.getDay()))
        const grid = []
        for (let i = 181; i >= 0; --i) {
            const d = new Date(sunday.getFullYear(), sunday.getMonth(), sunday.getDate() - i)
            const future = d.getTime() > today.getTime()
            const ago = Math.round((today.getTime() - d.getTime()) / 86400000)
            const n = future ? 0 : solvesOn(ago, d.getDay())
            grid.push({ isPadding: false, date: iso(d), isFuture: future, solves: n, avgIterations: n ? 480 + 20 * n : 0,
                        avgExploitability: n ? 0.0125 * n : 0, runtimeMsSum: n * (25000 + 4000 * (ago % 6)) })
        }
        const history = []
        for (let i = 150; i >= 0; --i) {
            const d = new Date(today.getFullYear(), today.getMonth(), today.getDate() - i)
            const n = solvesOn(i, d.getDay())
            history.push({ date: iso(d), solves: n, runtimeMsSum: n * (25000 + 4000 * (i % 6)) })
        }
        // Like the controller: the grid always has its days, the history starts at the first solve.
        controller.answers = showcase.empty
            ? { solveActivityGridLastSixMonths: grid, solveHistoryDaily: [],
                playVsSolutionStats: { todayHands: 0, totalHands: 0 } }
            : { solveActivityGridLastSixMonths: grid, solveHistoryDaily: history,
                playVsSolutionStats: { todayHands: 14, totalHands: 326, todayAccuracyPct: 78.6, totalAccuracyPct: 71.2,
                                       todayAvgEvLoss: 0.084, totalAvgEvLoss: 0.131 } }
        page.reloadSolveActivity()
        page.reloadPlayVsSolutionStats()
    }

    Theme {
        id: appTheme

        dark: typeof screenshotLight === "undefined" || !screenshotLight
    }

    FakeController {
        id: controller

        systemThreadCount: 16
        systemMemoryText: "31.3 GB"
        systemAvailableMemoryBytes: 22.8 * 1073741824
        practiceNotRecorded: showcase.notRecorded
        practiceNotCleared: showcase.notCleared
        practiceNotClearedBusy: showcase.notCleared && showcase.notRecordedWhy === "busy"
        solveNotRecorded: showcase.notRecorded
        practiceNotRecordedBusy: showcase.notRecordedWhy === "busy"
        solveNotRecordedBusy: showcase.notRecordedWhy === "busy"
        practiceNotRecordedUnreadable: showcase.notRecordedWhy === "unreadable"
        solveNotRecordedUnreadable: showcase.notRecordedWhy === "unreadable"
    }

    HomePage {
        id: page

        anchors.fill: parent
        theme: appTheme
        controller: controller
    }
}
