import QtQuick
import QtTest
import Varnholt
import "../../../qml/components/solvemap.js" as SolveMap
import "qrc:/Varnholt/components/random.js" as Random

// Developer measurement, not part of CI: solves a benchmark spot with the real controller, then
// times one practice decision on the results page from the click to the opponent's answer (the grading's EV lookups
// and the opponent's step, with the step delay set to 0):
//   build/tests/qml/qml_tests -platform offscreen -input tests/qml/gallery/PracticeLatency.qml
Item {
    id: stage

    width: 1600
    height: 1000

    Theme {
        id: appTheme
    }

    Component {
        id: pageComponent

        ResultsPage {
            width: stage.width
            height: stage.height
            theme: appTheme
        }
    }

    function readSpot(path) {
        const xhr = new XMLHttpRequest()
        xhr.open("GET", "file://" + path, false)
        xhr.send()
        const spot = {}
        for (const line of String(xhr.responseText).split("\n")) {
            const eq = line.indexOf("=")
            if (eq > 0)
                spot[line.substr(0, eq).trim()] = line.substr(eq + 1).trim()
        }
        return spot
    }

    TestCase {
        name: "PracticeLatency"
        when: windowShown

        function test_decisionLatency() {
            const spot = stage.readSpot("/work/shared/bench/flop.spot")
            const s = { gameVariant: spot.variant, boardText: spot.board, oopRangeText: spot.oop_range,
                        ipRangeText: spot.ip_range, maxIterations: Number(spot.max_iterations),
                        startingPot: Number(spot.starting_pot), effectiveStack: Number(spot.effective_stack),
                        utilityModel: "cash", startingStreet: spot.starting_street,
                        targetExploitability: Number(spot.target_exploitability_pct_of_pot), rakePercent: 0,
                        rakeCap: 0, threadCount: 4 }
            for (const seat of ["oop", "ip"])
                for (const st of ["Flop", "Turn", "River"]) {
                    const k = seat + "_" + st.toLowerCase()
                    s[seat + st + "BetSizesText"] = spot[k + "_bet_sizes"]
                    s[seat + st + "RaiseSizesText"] = spot[k + "_raise_sizes"]
                    s[seat + st + "AddAllIn"] = spot[k + "_add_all_in"] === "true"
                }
            const controller = testHarness.createRealController()
            const t0 = Date.now()
            controller.startSolveWithConfig(SolveMap.buildSolveConfigMap(s))
            tryVerify(function () { return !controller.running }, 3600000)
            console.log("solve:", controller.statusText, (Date.now() - t0) / 1000, "s,", controller.resultIterations, "iterations")

            const session = createTemporaryObject(pageComponent, stage, { controller: controller, boardText: spot.board })
            session.playStepDelayMs = 0
            session.playMode = true
            Random.setSource(Random.seeded(5))
            const times = []
            for (let hand = 0; hand < 6; ++hand) {
                if (hand === 0)
                    session.startPlaySession("OOP")
                else
                    session._resetToRootAndRestartHand()
                tryVerify(function () { return session.playAwaitingUserAction }, 10000)
                const node = session.playNodeIndex
                wait(50)   // the user looks at the cards: the pocket EVs are fetched meanwhile
                const g0 = Date.now()
                session._suboptimalEvInfoAtNode(node, "OOP", 0)
                const gradeMs = Date.now() - g0
                // The click's work and the opponent's step, run back to back as the 0 ms timer would.
                const click = Date.now()
                session._handlePlayChoice(0)
                if (!session.playHandComplete) {
                    session.playTickTimer.stop()
                    session.playTick()
                }
                const ms = Date.now() - click
                times.push(ms)
                console.log("hand", hand, "node", node, "grading lookup:", gradeMs, "ms, click to answer:", ms, "ms",
                            session.playActionLine)
            }
            console.log("click to opponent's answer, ms:", times.join(", "))
        }
    }
}
