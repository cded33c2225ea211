import QtQuick
import QtTest
import Varnholt
import "support"
import "../../qml/components/solvemap.js" as SolveMap

// The solve page's configuration card: the summary of the spot that will be solved.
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
        // "Pot / Stack" states the stack the request solves with: the effective stack of a cash
        // game, the smaller of the two whole-chip stacks of a tournament; for a re-solve, the stack
        // of the configuration it solves again, whatever the set-up holds now.
        function test_potStackIsTheSolvedStack_data() {
            const tournament = { utilityModel: "icm", oopStack: 60, ipStack: 40, icmPayoutsText: "50,30,20",
                                 icmOtherStacksText: "100,100" }
            const cash = { utilityModel: "cash", effectiveStack: 91 }
            const solved = function (spot) {
                return SolveMap.buildSolveConfigMap(Object.assign({}, stage.validSpot, { startingPot: 18 }, spot))
            }
            return [
                { tag: "cash", setup: cash, text: "18 / 91" },
                { tag: "tournament", setup: tournament, text: "18 / 40" },
                { tag: "tournament, stacks in whole chips", setup: { utilityModel: "icm", oopStack: 75.9, ipStack: 80 },
                  text: "18 / 75" },
                { tag: "re-solve of a tournament, set-up now cash", setup: cash, reSolved: solved(tournament),
                  text: "18 / 40" },
                { tag: "re-solve of a cash game, set-up now a tournament", setup: tournament,
                  reSolved: solved(cash), text: "18 / 91" }
            ]
        }

        function test_potStackIsTheSolvedStack(data) {
            makePage(fakeComponent, Object.assign({ startingPot: 18, effectiveStack: 91 }, data.setup))
            if (data.reSolved)
                page.reSolvedConfig = data.reSolved
            compare(child("potStackValue").text, data.text)
            const request = data.reSolved ? data.reSolved : SolveMap.buildSolveConfigMap(SolveMap.stateRecord(page))
            compare(data.text, "18 / " + request.effective_stack, "what the request carries")
        }

        // A settings profile can leave a street in the set-up that its board does not have; the
        // engine solves from the board's street, and so does the summary.
        function test_streetIsTheBoards_data() {
            return [
                { tag: "flop board", board: "AdJd8s", street: "river", text: "FLOP" },
                { tag: "turn board", board: "AdJd8s4c", street: "flop", text: "TURN" },
                { tag: "river board", board: "AdJd8s4cKh", street: "flop", text: "RIVER" },
                { tag: "short deck reads its own ranks", board: "Ad9d8s7c6h", street: "flop", variant: "shortdeck",
                  text: "RIVER" },
            ]
        }

        function test_streetIsTheBoards(data) {
            makePage(fakeComponent, { boardText: data.board, startingStreet: data.street,
                                      gameVariant: data.variant || "holdem" })
            compare(child("streetValue").text, data.text)
            page.reSolvedConfig = SolveMap.buildSolveConfigMap(Object.assign({}, stage.validSpot,
                                                                              { boardText: "QsJh2h", startingStreet: "river" }))
            compare(child("streetValue").text, "FLOP", "a re-solve's own board")
        }

        function test_summary() {
            makePage(fakeComponent, {
                boardText: "Ks9h4c7d", startingStreet: "turn", startingPot: 12.25, effectiveStack: 100, rakePercent: 2.5, rakeCap: 4,
                oopFlopBetSizesText: "", ipFlopBetSizesText: "", oopTurnBetSizesText: "", ipTurnBetSizesText: "",
                oopRiverBetSizesText: "", ipRiverBetSizesText: "", utilityModel: "icm", oopStack: 50, ipStack: 80
            })
            compare(child("streetValue").text, "TURN")
            compare(child("potStackValue").text, "12.25 / 50", "the smaller tournament stack, as solved")
            compare(child("rakeValue").text, "No rake", "a tournament takes none, whatever the cash fields hold")
            page.utilityModel = "cash"
            compare(child("rakeValue").text, "2.5% (cap 4)")
            page.utilityModel = "icm"
            compare(child("betSizesValue").text, "F —/— • T —/— • R —/—")
            compare(page._enabledOptionLines(), [])

            page.oopTurnDontDonk = true
            page.ipRiverAddAllIn = true
            page.oopAddAllInIfJamLtEnabled = true
            page.oopAddAllInIfJamLtPct = 12.5
            compare(page._enabledOptionLines(), ["OOP: don't donk on turn", "IP: add all-in on river",
                                                 "OOP: add all-in if jam < 12.5% pot"])
            compare(findChild(page, "optionLines").count, 3)
        }

        // The target's amount in chips with the digits it needs, as the end-of-run line words it.
        function test_targetAmount_data() {
            return [
                { tag: "a pot of 18 at 0.1%", pot: 18, target: 0.1, text: "0.1% (\u2248 0.02)" },
                { tag: "a pot of 18 at 0.3%: 0.054 rounded", pot: 18, target: 0.3, text: "0.3% (\u2248 0.05)" },
                { tag: "a pot of 18 at 0.001%", pot: 18, target: 0.001, text: "0.001% (\u2248 0.00018)" },
                { tag: "a pot of 100 at 0.005%", pot: 100, target: 0.005, text: "0.005% (\u2248 0.005)" },
                { tag: "no target", pot: 18, target: 0, text: "0% (\u2248 0.00)" },
            ]
        }

        function test_targetAmount(data) {
            makePage(fakeComponent, { startingPot: data.pot, targetExploitability: data.target })
            compare(child("targetValue").text, data.text)
        }
    }
}
