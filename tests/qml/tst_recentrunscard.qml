import QtQuick
import QtTest
import Varnholt
import "support"
import "../../qml/components/solvemap.js" as SolveMap

// The solve page's recent runs: each run started here, newest first, with its status.
Item {
    id: stage

    width: 1280
    height: 900

    Theme {
        id: appTheme
    }

    Component {
        id: fakeComponent

        FakeController {}
    }

    Component {
        id: pageComponent

        SolvePage {
            width: stage.width
            height: stage.height
            theme: appTheme
        }
    }

    // A spot the double accepts.
    readonly property var validSpot: ({
        boardText: "Ks9h4c7d2s", oopRangeText: "KK,65s", ipRangeText: "QQ", startingStreet: "river",
        startingPot: 100, effectiveStack: 1000, maxIterations: 200, targetExploitability: 0.1,
        oopFlopBetSizesText: "33", oopTurnBetSizesText: "66", oopRiverBetSizesText: "100",
        oopFlopRaiseSizesText: "60", oopTurnRaiseSizesText: "60", oopRiverRaiseSizesText: "60",
        ipFlopBetSizesText: "33", ipTurnBetSizesText: "66", ipRiverBetSizesText: "100",
        ipFlopRaiseSizesText: "60", ipTurnRaiseSizesText: "60", ipRiverRaiseSizesText: "60"
    })

    TestCase {
        id: testCase

        name: "SolvePage"
        when: windowShown

        property var fake: null
        property var page: null

        function makePage(fakeComp, extra) {
            fake = createTemporaryObject(fakeComp || fakeComponent, stage)
            const props = Object.assign({ controller: fake }, stage.validSpot, extra || {})
            page = createTemporaryObject(pageComponent, stage, props)
            // The test drives the clock itself.
            page.elapsedTimer.interval = 3600000
            return page
        }

        function child(name) {
            const item = findChild(page, name)
            verify(item, name)
            return item
        }

        function clickStart() {
            const button = child("startButton")
            verify(button.enabled, "Start enabled")
            mouseClick(button)
        }

        function read() {
            return {
                line: child("statusLine").text,
                badge: child("header").badge,
                ring: child("progressRing").value,
                spinning: child("progressRing").indeterminate,
                caption: child("barCaption").text,
                expl: child("exploitabilityCard").value
            }
        }

        // What the pills of the run list read, top to bottom.
        function pillTexts() {
            const list = child("runList")
            const out = []
            for (let i = 0; i < list.count; ++i) {
                tryVerify(() => list.itemAtIndex(i) !== null, 5000, "row " + i + " is built")
                out.push(findChild(list.itemAtIndex(i), "runStatusLabel").text)
            }
            return out
        }

        function statuses() {
            const out = []
            for (let i = 0; i < page.runHistoryModel.count; ++i)
                out.push(page.runHistoryModel.get(i).runId + " " + page.runHistoryModel.get(i).status)
            return out
        }
        // Eleven starts, a cancel and a refusal, as the run list records them.
        function test_recentRuns() {
            makePage(fakeComponent, { startingPot: 18, targetExploitability: 0.1, maxIterations: 2000, threadCount: 4 })
            verify(child("noRunsText").visible)
            verify(!child("clearRunsButton").enabled)
            for (let i = 1; i <= 11; ++i) {
                clickStart()
                fake.finishSolve(10)
            }
            compare(page.runHistoryModel.count, 10)
            compare(page.runHistoryModel.get(0).runId, 11)
            compare(page.runHistoryModel.get(9).runId, 2, "the eleventh pushed out the first")
            compare(page.runHistoryModel.get(0).status, "Completed")
            verify(/^\d\d:\d\d:\d\d$/.test(page.runHistoryModel.get(0).startedAt))
            compare(page.runHistoryModel.get(0).summary,
                    "Iterations " + Number(2000).toLocaleString(Qt.locale(), "f", 0)
                    + " • Target 0.1% (≈ 0.02) • Threads 4")
            compare(child("targetValue").text, "0.1% (\u2248 0.02)")
            verify(!child("noRunsText").visible)

            clickStart()
            mouseClick(child("cancelButton"))
            fake.finishCancelled()
            compare(page.runHistoryModel.get(0).runId, 12)
            compare(page.runHistoryModel.get(0).status, "Cancelled")

            page.boardText = "Ks"
            clickStart()
            compare(page.runHistoryModel.get(0).runId, 12, "the refused start left no row")
            compare(page.runHistoryModel.count, 10)
            compare(page.runHistoryModel.get(9).runId, 3, "nor pushed an older run out")

            mouseClick(child("clearRunsButton"))
            compare(page.runHistoryModel.count, 0)
            page.boardText = stage.validSpot.boardText
            clickStart()
            compare(page.runHistoryModel.get(0).runId, 14, "identifiers keep counting after Clear")

            // A solve started elsewhere (F5) while nothing of this page is active changes nothing.
            fake.finishSolve(10)
            page.runHistoryModel.clear()
            fake.startSolveWithConfig(SolveMap.buildSolveConfigMap(stage.validSpot))
            fake.finishSolve(10)
            compare(page.runHistoryModel.count, 0)
        }

        // A run's line gives the target's amount in chips by the Configuration card's digits, never
        // the script engine's floating-point noise (0.3% of 18 is 0.05399999999999999 there).
        function test_runTargetDigits_data() {
            return [
                { tag: "0.3% of 18", pot: 18, target: 0.3, amount: "0.05" },
                { tag: "0.1% of 18", pot: 18, target: 0.1, amount: "0.02" },
                { tag: "a small target keeps two figures", pot: 18, target: 0.001, amount: "0.00018" },
                { tag: "a whole amount", pot: 100, target: 1, amount: "1.00" },
                { tag: "no target", pot: 100, target: 0, amount: "0.00" },
            ]
        }

        // Every status reads whole in its pill in every language, and the pills share one width
        // so the times stand in one column ("Выполняется" was cut to "Выполняет…").
        function test_statusPillsWhole_data() {
            return ["en", "de", "es", "fr", "it", "pl", "pt_BR", "ru"].map(language => ({ tag: language, language: language }))
        }

        function test_statusPillsWhole(data) {
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            languages.setLanguage(data.language)
            try {
                makePage(fakeComponent, { threadCount: 8 })
                clickStart()
                mouseClick(child("cancelButton"))
                fake.finishCancelled()
                clickStart()
                fake.finishSolve(10)
                clickStart()
                const list = child("runList")
                tryCompare(list, "count", 3)
                const widths = []
                for (let i = 0; i < 3; ++i) {
                    tryVerify(() => list.itemAtIndex(i) !== null, 5000, "row " + i + " is built")
                    const label = findChild(list.itemAtIndex(i), "runStatusLabel")
                    verify(!label.truncated && label.implicitWidth <= label.parent.width - 8 + 0.5, label.text + " whole")
                    widths.push(findChild(list.itemAtIndex(i), "runStatusPill").width)
                }
                compare(pillTexts().length, 3)
                compare(widths[0] === widths[1] && widths[1] === widths[2], true, "one width: " + widths)
            } finally {
                languages.setLanguage("en")
                testHarness.inject("languageManager", null)
            }
        }

        function test_runTargetDigits(data) {
            makePage(fakeComponent, { startingPot: data.pot, targetExploitability: data.target, threadCount: 8 })
            clickStart()
            const summary = page.runHistoryModel.get(0).summary
            compare(summary.split(" • ").slice(1), ["Target " + data.target + "% (≈ " + data.amount + ")", "Threads 8"])
            compare(child("targetValue").text, data.target + "% (\u2248 " + data.amount + ")", "the Configuration card as the run's line")
        }
    }
}
