import QtQuick
import QtTest
import Varnholt
import "support"

// The solve page inside the shell: its Start sends what F5 sends, and the thread count it picks
// stays shared with the shell in both directions.
Item {
    id: stage

    width: 1400
    height: 900

    Component {
        id: fakeComponent

        FakeController {}
    }

    Component {
        id: shellComponent

        AppShell {
            width: stage.width
            height: stage.height
        }
    }

    TestCase {
        name: "SolvePageInShell"
        when: windowShown

        property var fake
        property var shell
        property var page

        function init() {
            testHarness.clearSettings()
            fake = createTemporaryObject(fakeComponent, stage, { systemThreadCount: 12 })
            testHarness.inject("appController", fake)
            shell = createTemporaryObject(shellComponent, stage, { controller: fake })
            page = findChild(shell, "solvePage")
            verify(page)
            shell.resetToDefaults()
            fake.answerEstimate(2 * 1073741824)
            verify(shell.canSolve)
            fake.clearCalls()
        }

        function cleanup() {
            testHarness.inject("appController", null)
        }

        function lastStartMap() {
            const sent = fake.callsTo("startSolveWithConfig")
            verify(sent.length > 0)
            return sent[sent.length - 1][0]
        }

        function test_startSendsWhatF5Sends_data() {
            return [
                { tag: "quick solve", state: {} },
                { tag: "tournament, rake, options", state: {
                    utilityModel: "icm", oopStack: 87.9, ipStack: 120.2, icmPayoutsText: "50,30,20",
                    icmOtherStacksText: "100", rakePercent: 5, rakeCap: 3, startingPot: 18, targetExploitability: 0.1,
                    oopRiverDontDonk: true, ipAddAllInIfJamLtEnabled: true, ipAddAllInIfJamLtPct: 12.5 } },
            ]
        }

        function test_startSendsWhatF5Sends(data) {
            shell.applyProjectState(data.state)
            fake.answerEstimate(1073741824)
            verify(shell.canSolve)

            shell.startSolve()
            const f5 = lastStartMap()
            fake.finishCancelled()

            shell.navIndex = 2
            const start = findChild(page, "startButton")
            verify(start.enabled)
            mouseClick(start)
            compare(fake.callsTo("startSolveWithConfig").length, 2)
            compare(lastStartMap(), f5)
            compare(page.runHistoryModel.count, 1, "F5 recorded no run of the page")
        }

        function test_threadCountBothWays() {
            const box = findChild(page, "threadBox")
            compare(page.threadCount, shell.threadCount)
            box.activated(3)                                // "4"
            compare(page.threadCount, 4)
            compare(shell.threadCount, 4, "the pick reaches the shell")
            shell.applyProjectState({ threadCount: 2 })
            compare(page.threadCount, 2, "a loaded project still reaches the page after a pick")
            compare(box.currentIndex, 2)
            shell.startSolve()
            compare(lastStartMap().thread_count, 2)
        }
    }
}
