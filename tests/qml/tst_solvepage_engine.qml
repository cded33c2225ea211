import QtQuick
import QtTest
import Varnholt

// The solve page's Start button with the real controller and engine on a small river spot: the
// read-outs follow the solve to its end, in one unit throughout.
Item {
    id: stage

    width: 1280
    height: 900

    Theme {
        id: appTheme
    }

    Component {
        id: pageComponent

        SolvePage {
            width: stage.width
            height: stage.height
            theme: appTheme
            gameVariant: "holdem"
            boardText: "Ks9h4c7d2s"
            startingStreet: "river"
            oopRangeText: "KK,65s"
            ipRangeText: "QQ"
            startingPot: 100
            effectiveStack: 1000
            maxIterations: 120
            // No target: the solve runs every iteration and measures at 50, 100 and 120.
            targetExploitability: 0
            threadCount: 1
            oopFlopBetSizesText: "100"
            oopTurnBetSizesText: "100"
            oopRiverBetSizesText: "100"
            oopFlopRaiseSizesText: "60"
            oopTurnRaiseSizesText: "60"
            oopRiverRaiseSizesText: "60"
            ipFlopBetSizesText: "100"
            ipTurnBetSizesText: "100"
            ipRiverBetSizesText: "100"
            ipFlopRaiseSizesText: "60"
            ipTurnRaiseSizesText: "60"
            ipRiverRaiseSizesText: "60"
        }
    }

    TestCase {
        name: "SolvePageEngine"
        when: windowShown

        function test_riverSolveFromStart() {
            const controller = testHarness.createRealController()
            const page = createTemporaryObject(pageComponent, stage, { controller: controller })
            const seen = { lines: [], exploitability: [], rings: [] }
            page.statusLineChanged.connect(function () { seen.lines.push(page.statusLine) })
            page.currentExploitabilityValueChanged.connect(function () {
                if (controller.running)
                    seen.exploitability.push(page.currentExploitabilityValue)
            })
            page.progressWheelValueChanged.connect(function () { seen.rings.push(page.progressWheelValue) })

            const start = findChild(page, "startButton")
            verify(start.enabled)
            mouseClick(start)
            verify(controller.running, controller.statusText)
            compare(page.runHistoryModel.get(0).status, "Running")
            tryVerify(function () { return !controller.running }, 60000)

            compare(controller.statusText, "Done")
            compare(page.statusLine, "Done")
            compare(controller.resultIterations, 120)
            compare(page.progressWheelValue, 1)
            verify(findChild(page, "viewResultsButton").enabled)
            compare(findChild(page, "barCaption").text, "Iterations: 120")
            compare(page.runHistoryModel.get(0).status, "Completed")

            verify(seen.lines.indexOf("Initializing…") >= 0, seen.lines.join(" / "))
            verify(seen.lines.indexOf("Iteration 1 | exploitability=∞") >= 0, seen.lines.join(" / "))
            verify(seen.lines.some(function (l) { return /^Iteration 11\d \| exploitability=\d+\.\d\d$/.test(l) }))
            verify(seen.rings.some(function (v) { return v > 0 && v < 1 }), "the ring moved")

            // The figure the last iteration carried is the result's, in the same unit.
            const measured = seen.exploitability.filter(function (v) { return !isNaN(v) })
            verify(measured.length >= 3, "measured at 50, 100 and 120")
            const lastMeasured = measured[measured.length - 1]
            verify(controller.resultExploitability > 0)
            fuzzyCompare(lastMeasured, controller.resultExploitability, 1e-5)
            compare(findChild(page, "exploitabilityCard").value, controller.resultExploitability.toFixed(2))
            verify(seen.exploitability.every(function (v) { return isNaN(v) || v >= 0 }))
        }
    }
}
