import QtQuick
import QtTest
import Qt.labs.settings
import "support"

// The harness every interface test stands on: a private settings store, the three context objects
// (null until a test puts one in) and the controller double.
Item {
    id: stage

    Component {
        id: fakeComponent

        FakeController {}
    }

    Component {
        id: settingsComponent

        Settings {
            category: "harness"
            property string word: ""
        }
    }

    // Reads the context object at the time of the call, as a page's binding would.
    Component {
        id: readerComponent

        QtObject {
            readonly property var controller: typeof appController === "undefined" ? undefined : appController
            readonly property string status: controller ? controller.statusText : "none"
        }
    }

    TestCase {
        name: "Harness"

        function cleanup() {
            testHarness.inject("appController", null)
        }

        function test_contextObjectsStartNull() {
            compare(appController, null)
            compare(languageManager, null)
            compare(updates, null)
            compare(testHarness.inject("somethingElse", null), false)
        }

        function test_settingsArePrivate() {
            verify(Qt.application.organization !== "")
            verify(testHarness.settingsDirectory !== "")
            testHarness.clearSettings()
            const first = createTemporaryObject(settingsComponent, stage)
            compare(first.word, "")
            first.setValue("word", "kept")
            first.sync()
            const second = createTemporaryObject(settingsComponent, stage)
            compare(second.value("word", ""), "kept")
            testHarness.clearSettings()
        }

        function test_injectedDoubleReachesBindings() {
            const reader = createTemporaryObject(readerComponent, stage)
            compare(reader.status, "none")
            const fake = createTemporaryObject(fakeComponent, stage)
            verify(testHarness.inject("appController", fake))
            compare(reader.status, "Ready")
            fake.cancelSolve()
            compare(reader.status, "Cancelling...")
            compare(fake.callsTo("cancelSolve").length, 1)
        }

        function test_doublePlaysASolve() {
            const fake = createTemporaryObject(fakeComponent, stage)
            const statuses = []
            fake.statusTextChanged.connect(function () { statuses.push(fake.statusText) })
            fake.startSolveWithConfig({ board: "Ks9h4c", oop_range: "AA", ip_range: "KK" })
            compare(fake.statusText, "Not ready: fill out both OOP and IP sizing")
            compare(fake.running, false)
            const cfg = { board: "Ks9h4c7d2s", oop_range: "KK,65s", ip_range: "QQ", max_iterations: 10 }
            for (const seat of ["oop", "ip"])
                for (const street of ["flop", "turn", "river"]) {
                    cfg[seat + "_" + street + "_bet_sizes"] = "100"
                    cfg[seat + "_" + street + "_raise_sizes"] = "60"
                }
            fake.startSolveWithConfig(cfg)
            compare(fake.running, true)
            compare(fake.treeNodeCount(), 0)
            fake.playSolve(10)
            compare(fake.running, false)
            compare(fake.statusText, "Done")
            compare(fake.resultIterations, 10)
            compare(fake.progress, 1.0)
            compare(statuses.indexOf("Init: building game object..."), 3)
            verify(statuses.indexOf("Iter 10 | exploitability\u22481.0000") > 0)
            compare(fake.nodeActions(0).length, 2)

            fake.answers.nodeMeta = function (i) { return { nodeType: "mine", index: i } }
            compare(fake.nodeMeta(4).index, 4)
            compare(fake.callsTo("nodeMeta"), [[4]])
        }

        function test_doubleAnswersEstimatesLater() {
            const fake = createTemporaryObject(fakeComponent, stage)
            fake.estimateAnswerBytes = 3 * 1073741824
            fake.requestSolveMemoryEstimate({})
            compare(fake.solveRequiredMemoryBytes, 0)
            tryCompare(fake, "solveRequiredMemoryText", "3.0 GB")
        }

        function test_realController() {
            const real = testHarness.createRealController()
            verify(real.systemThreadCount >= 1)
            compare(real.running, false)
        }
    }
}
