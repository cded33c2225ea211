import QtQuick
import QtTest
import Varnholt
// The page is the module's compiled copy: its random source is the module's script.
import "qrc:/Varnholt/components/random.js" as Random

// Practice on a project opened from a file, with the real controller and engine. The file keeps
// both seats' hands at the root and the figures of the nodes studied before the save: a hand is
// dealt from them and played wherever the file holds the node; where it reaches a node the file
// does not hold, or where the file keeps no hands to deal, the table says so and nothing of that
// hand is graded, logged or counted.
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
            boardText: "Ks9h4c7d2s"
        }
    }

    // KK (a set) or 65s (air) against QQ on the river, one pot-sized bet: OOP bets every KK and
    // some 65s and checks the rest.
    function riverSpot() {
        const m = { variant: "holdem", board: "Ks9h4c7d2s", starting_street: "river", starting_pot: 100,
                    effective_stack: 1000, oop_range: "KK,65s", ip_range: "QQ", max_iterations: 300,
                    target_exploitability: 0, thread_count: 1, utility_model: "cash", rake_percent: 0, rake_cap: 0 }
        for (const seat of ["oop", "ip"]) {
            for (const street of ["flop", "turn", "river"]) {
                m[seat + "_" + street + "_bet_sizes"] = "100"
                m[seat + "_" + street + "_raise_sizes"] = "60"
            }
        }
        return m
    }

    TestCase {
        name: "PracticeOpenedProject"
        when: windowShown

        property string studied: ""
        property string older: ""

        // One solve for the file: the root and IP's node after OOP's check studied, then saved;
        // and the same project as a file that keeps no seat's hands.
        function initTestCase() {
            const solved = testHarness.createRealController()
            solved.startSolveWithConfig(stage.riverSpot())
            tryVerify(function () { return !solved.running }, 120000)
            compare(solved.statusText, "Done")
            const check = solved.nodeActions(0).findIndex(function (a) { return a.name === "Check" })
            verify(check >= 0)
            const afterCheck = solved.nodeActions(0)[check].childIndex
            solved.nodeHandStrategy(afterCheck)
            solved.nodeHandCombos(afterCheck)
            const folder = String(testHarness.makeTempFolder())
            studied = folder + "/studied.varnholtproj"
            verify(solved.saveProject(studied, { boardText: "Ks9h4c7d2s" }))
            const doc = JSON.parse(testHarness.readFile(studied))
            delete doc.nodeCaches.seatHandCombosByNode
            older = folder + "/older.varnholtproj"
            verify(testHarness.writeFile(older, JSON.stringify(doc)))
        }

        function init() {
            testHarness.clearSettings()
            Random.setSource(Random.seeded(20260411))
        }

        function cleanup() {
            Random.reset()
        }

        // A page on a real controller that has opened `file`, in practice mode.
        function openInPractice(file) {
            const controller = testHarness.createRealController()
            const page = createTemporaryObject(pageComponent, stage, { controller: controller })
            verify(controller.loadProject(file).ok)
            page.playStepDelayMs = 0
            mouseClick(findChild(page, "viewModeButton"))
            tryCompare(page, "playMode", true)
            const table = findChild(page, "practiceView")
            tryVerify(function () { return table.visible && table.height > 300 })
            return { controller: controller, page: page, table: table }
        }

        function handsCounted(controller) {
            return Number(controller.playVsSolutionStats().totalHands)
        }

        function dealt(page) {
            return [page.oopCard1, page.oopCard2, page.ipCard1, page.ipCard2].every(function (c) { return c.length === 2 })
        }

        // As IP: OOP's check leads to a node the file holds (IP checks behind, the hand is shown
        // down and logged with both hands); OOP's bet to one it does not (the notice, nothing kept).
        function test_dealtAndPlayedWhereTheFileHoldsTheNode() {
            const t = openInPractice(studied)
            const notice = findChild(t.table, "practiceNotStored")
            mouseClick(findChild(t.table, "playAsIpButton"))
            let played = 0
            let stopped = 0
            for (let hand = 0; hand < 16; ++hand) {
                if (hand > 0)
                    mouseClick(findChild(t.table, "anotherHandButton"))
                tryVerify(function () { return t.page.playAwaitingUserAction || t.page.playHandComplete },
                          5000, "hand " + hand + " waits for IP or has stopped")
                verify(dealt(t.page), "hand " + hand + " is dealt: " + [t.page.oopCard1, t.page.oopCard2,
                                                                         t.page.ipCard1, t.page.ipCard2])
                const logged = t.page.playHandLog.count
                const counted = handsCounted(t.controller)
                if (t.page.playHandComplete) {
                    stopped += 1
                    compare(t.page.playActionLine, "OOP: Bet 100%", "only a bet leads where the file holds nothing")
                    verify(notice.visible)
                    compare(findChild(notice, "notStoredText").text, "Not stored in this project \u2014 re-solve to practise")
                    verify(!findChild(t.table, "actionPrompt").visible)
                    verify(findChild(t.table, "anotherHandButton").visible)
                    wait(50)
                    compare([t.page.playHandLog.count, handsCounted(t.controller)], [logged, counted])
                    continue
                }
                verify(!notice.visible)
                compare(t.page.playActionLine, "OOP: Check")
                const check = findChild(t.table, "practiceAction_0")
                compare(check.text, "Check")
                mouseClick(check)
                tryCompare(t.page, "playHandComplete", true)
                played += 1
                compare([t.page.playHandLog.count, handsCounted(t.controller)], [logged + 1, counted + 1])
                const row = t.page.playHandLog.get(0)
                compare([row.oop.length, row.ip.length], [4, 4], JSON.stringify(row))
                verify(!notice.visible)
            }
            verify(played > 0 && stopped > 0, "played " + played + ", stopped " + stopped)
        }

        // A drill at a node the file holds deals from the root's hands less the node's board.
        function test_drillAtAStoredNode() {
            const t = openInPractice(studied)
            mouseClick(findChild(t.table, "playAsIpButton"))
            for (let hand = 0; hand < 16 && !t.page.playAwaitingUserAction; ++hand) {
                if (hand > 0)
                    mouseClick(findChild(t.table, "anotherHandButton"))
                tryVerify(function () { return t.page.playAwaitingUserAction || t.page.playHandComplete })
            }
            verify(t.page.playAwaitingUserAction, "a hand reaches IP's stored node")
            const drill = findChild(t.table, "drillButton")
            verify(drill.enabled)
            for (let round = 0; round < 5; ++round) {
                if (round === 0)
                    mouseClick(drill)
                tryCompare(t.page, "playAwaitingUserAction", true)
                verify(t.page.playDrillMode)
                verify(dealt(t.page), "drill round " + round)
                mouseClick(findChild(t.table, "practiceAction_0"))
                tryVerify(function () { return t.page.playDrillFeedbackText !== "" })
            }
            compare(t.page.playHandLog.count, 0, "a drill logs no hand")
        }

        // A drill at a node for which the file keeps IP's hands, all without weight: IP cannot be
        // dealt there, so the table shows the notice and waits for no action, then or later.
        function test_drillWhereTheFileKeepsNoHandOfASeat() {
            const doc = JSON.parse(testHarness.readFile(studied))
            const afterCheck = doc.nodeCaches.handCombosByNode.map(function (e) { return e.nodeIndex })
                                  .filter(function (n) { return n !== 0 })[0]
            const root = doc.nodeCaches.seatHandCombosByNode.find(function (e) { return e.nodeIndex === 0 && e.seat === "IP" })
            doc.nodeCaches.seatHandCombosByNode.push({ nodeIndex: afterCheck, seat: "IP", data: root.data.map(function (h) {
                return { c1: h.c1, c2: h.c2, weight: 0 }
            }) })
            const file = String(testHarness.makeTempFolder()) + "/no-ip-hands.varnholtproj"
            verify(testHarness.writeFile(file, JSON.stringify(doc)))
            const t = openInPractice(file)
            mouseClick(findChild(t.table, "playAsIpButton"))
            for (let hand = 0; hand < 16 && !t.page.playAwaitingUserAction; ++hand) {
                if (hand > 0)
                    mouseClick(findChild(t.table, "anotherHandButton"))
                tryVerify(function () { return t.page.playAwaitingUserAction || t.page.playHandComplete })
            }
            compare(t.page.playNodeIndex, afterCheck, "a hand reaches IP's node after OOP's check")
            const ipCards = [t.page.ipCard1, t.page.ipCard2]
            mouseClick(findChild(t.table, "drillButton"))
            const notice = findChild(t.table, "practiceNotStored")
            verify(notice.visible)
            // The drill ended at the deal it could not make: no next deal waits to run.
            verify(!t.page.drillNextTimer.running, "no drill deal is scheduled")
            verify(notice.visible)
            verify(!t.page.playAwaitingUserAction, "no action is awaited")
            verify(!findChild(t.table, "actionPrompt").visible)
            verify(!t.page.playDrillMode)
            compare([t.page.ipCard1, t.page.ipCard2], ipCards)
            compare(t.page.playHandLog.count, 0)
        }

        // A file that keeps no seat's hands deals nothing: the notice at once, no seats, no
        // "Another hand"; its "Re-solve" solves the spot again, and then hands are dealt.
        function test_aFileWithoutHandsSaysSoAndReSolves() {
            const t = openInPractice(older)
            mouseClick(findChild(t.table, "playAsOopButton"))
            const notice = findChild(t.table, "practiceNotStored")
            tryVerify(function () { return notice.visible })
            compare(findChild(notice, "notStoredText").text, "Not stored in this project \u2014 re-solve to practise")
            verify(!findChild(t.table, "practiceOverlay").visible, "no seats without hands")
            verify(!t.page.playAwaitingUserAction)
            wait(50)
            compare([t.page.playHandLog.count, handsCounted(t.controller)], [0, 0])

            const reSolve = findChild(notice, "notStoredReSolve")
            verify(reSolve.enabled)
            mouseClick(reSolve)
            verify(t.controller.running, t.controller.statusText)
            compare(t.page.playMode, false, "a solve's start ends practice")
            tryVerify(function () { return !t.controller.running }, 120000)
            compare(t.controller.statusText, "Done")
            compare(t.controller.openedProjectName, "")
            mouseClick(findChild(t.page, "viewModeButton"))
            tryCompare(t.page, "playMode", true)
            mouseClick(findChild(t.table, "playAsOopButton"))
            tryCompare(t.page, "playAwaitingUserAction", true)
            verify(dealt(t.page))
            verify(!notice.visible)
        }
    }
}
