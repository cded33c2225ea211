import QtQuick
import QtTest
import Varnholt
import "support"
import "../../qml/components/solvemap.js" as SolveMap

// The solve page's compute card: the thread chooser and a stored thread count out of range.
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
        function test_threadChooser_data() {
            return [
                { tag: "12 threads", threads: 12, choices: ["Max", "1", "2", "4", "8", "12"],
                  labels: ["Max, 12 threads", "1 thread", "2 threads", "4 threads", "8 threads", "12 threads"] },
                { tag: "200 threads", threads: 200,
                  choices: ["Max", "1", "2", "4", "8", "16", "32", "64", "128", "200"], labels: null },
                { tag: "1 thread", threads: 1, choices: ["Max", "1"], labels: ["Max, 1 thread", "1 thread"] },
            ]
        }

        function test_threadChooser(data) {
            fake = createTemporaryObject(fakeComponent, stage, { systemThreadCount: data.threads })
            page = createTemporaryObject(pageComponent, stage, { controller: fake })
            compare(page._threadChoiceModel, data.choices)
            compare(page.threadCount, data.threads, "the machine's count by default")
            if (data.labels)
                compare(data.choices.map(page.formatThreadLabel), data.labels)
            const box = child("threadBox")
            compare(box.currentIndex, 0)
            compare(box.contentItem.text, page.formatThreadLabel("Max"))

            if (data.threads < 2)
                return
            box.activated(2)
            compare(page.threadCount, 2)
            compare(box.currentIndex, 2)
            compare(box.contentItem.text, "2 threads")
            box.activated(data.choices.length - 1)
            compare(page.threadCount, data.threads)
            compare(box.currentIndex, 0, "the machine's own count shows as Max")
            box.activated(1)
            box.activated(0)
            compare(page.threadCount, data.threads, "Max is the machine's count")
        }

        function test_threadCountOutOfRange() {
            fake = createTemporaryObject(fakeComponent, stage, { systemThreadCount: 12 })
            page = createTemporaryObject(pageComponent, stage, { controller: fake, threadCount: 0 })
            compare(page.threadCount, 12, "0 becomes the machine's count")
            page.threadCount = 64
            compare(page.threadCount, 64, "a larger count arriving later stays")
            compare(child("threadBox").currentIndex, 0)
            clickStart()
            compare(fake.callsTo("startSolveWithConfig")[0][0].thread_count, 64)
        }
    }
}
