import QtQuick
import QtTest
import Varnholt
import "../../qml/pages/results/practice"
import "support"
import "../../qml/components/random.js" as Random
import "support/practicetrees.js" as PracticeTrees

// The practice table over a session on the controller double: which cards show their faces in
// each role and in a drill, the bubbles, the pills, the seat geometry and the board's clicks.
Item {
    id: stage

    width: 1200
    height: 760

    Theme {
        id: appTheme
    }

    Component {
        id: fakeComponent
        FakeController {}
    }

    Component {
        id: hostComponent
        PracticeHostDouble {}
    }

    Component {
        id: sessionComponent
        PracticeSession {}
    }

    Component {
        id: tableComponent
        PracticeTable {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }



    TestCase {
        name: "PracticeTable"
        when: windowShown

        function faces(table, seatName) {
            const group = findChild(table, seatName)
            return [findChild(group, "seatCard1").faceDown, findChild(group, "seatCard2").faceDown]
        }

        function make(h) {
            const fake = createTemporaryObject(fakeComponent, stage)
            fake.loadCannedResults(200)
            const host = createTemporaryObject(hostComponent, stage, { controller: fake })
            const session = createTemporaryObject(sessionComponent, stage, { controller: fake, host: host,
                                                                             boardText: "Ks9h4c7d2s", playStepDelayMs: 0 })
            host.session = session
            host.resetTreeToRoot()
            session.playMode = true
            session.practiceModeToggled()
            const table = createTemporaryObject(tableComponent, stage, { theme: appTheme, practice: session,
                                                                         width: stage.width, height: h || stage.height })
            table.roleChosen.connect(function (role) { session.startPlaySession(role) })
            table.actionChosen.connect(function (i) { session._handlePlayChoice(i) })
            table.logEntryClicked.connect(function (i) { session.userSelectPlayLog(i) })
            return { fake: fake, host: host, session: session, table: table }
        }

        function cleanup() {
            Random.reset()
        }

        function test_faceUpMatrix_data() {
            return [
                { tag: "OOP", role: "OOP", oopDown: false, ipDown: true },
                { tag: "IP", role: "IP", oopDown: true, ipDown: false },
                { tag: "BOTH", role: "BOTH", oopDown: false, ipDown: false },
            ]
        }

        function test_faceUpMatrix(data) {
            Random.setSource(Random.sequence([0]))
            const t = make()
            verify(findChild(t.table, "playAsOopButton").visible)
            compare(findChild(t.table, "practiceRoleText").text, "Choose a role to start")
            mouseClick(findChild(t.table, data.role === "OOP" ? "playAsOopButton" : data.role === "IP" ? "playAsIpButton" : "playAsBothButton"))
            compare(findChild(t.table, "practiceRoleText").text, "Role: " + data.role)
            compare(faces(t.table, "oopSeatGroup"), [data.oopDown, data.oopDown])
            compare(faces(t.table, "ipSeatGroup"), [data.ipDown, data.ipDown])
            tryCompare(t.session, "playAwaitingUserAction", true)
            const bubble = findChild(t.table, "oppActionBubble")
            if (data.role === "IP")
                verify(bubble.visible && bubble.text !== "")
            else
                verify(!bubble.visible)
        }

        // A drill at the other seat's decision shows that seat's cards: the user acts for them.
        function test_drillShowsTheDrilledSeat() {
            Random.setSource(Random.sequence([0]))
            const t = make()
            t.session.startPlaySession("IP")
            t.session.playTickTimer.stop()
            t.session.playAwaitingUserAction = false
            compare(t.session.practiceNodeIndex, 0)
            t.session.startDrillSpot()
            compare(t.session.playDrillActor, "OOP")
            compare(faces(t.table, "oopSeatGroup"), [false, false])
            compare(faces(t.table, "ipSeatGroup"), [false, false])
            verify(findChild(t.table, "actionPrompt").visible)
            compare(findChild(t.table, "drillButton").text, "Stop drill")
            t.session._handlePlayChoice(0)
            const toast = findChild(t.table, "drillFeedbackToast")
            verify(toast.visible)
            verify(!findChild(t.table, "actionPrompt").visible, "one answer a deal")
        }

        function test_pillsWithoutMetadata() {
            const t = make()
            t.session.startPlaySession("OOP")
            t.fake.answers.nodeMeta = {}
            t.fake.resultIterations = 201
            tryCompare(findChild(t.table, "potPill"), "text", "Pot: \u2014")
            compare(findChild(findChild(t.table, "oopSeatGroup"), "stackPill").text, "Stack: \u2014")
            verify(!findChild(t.table, "drillButton").enabled)
        }

        function test_stackNeverNegative() {
            const t = make()
            t.session.startPlaySession("OOP")
            t.fake.answers.nodeMeta = { nodeType: "decision", player: "OOP", pot: 2500, effectiveStack: 1000,
                                        investedOop: 1200, investedIp: 300 }
            t.fake.resultIterations = 202
            tryCompare(findChild(findChild(t.table, "oopSeatGroup"), "stackPill"), "text", "Stack: 0.00")
            compare(findChild(findChild(t.table, "ipSeatGroup"), "stackPill").text, "Stack: 700.00")
            compare(findChild(t.table, "potPill").text, "Pot: 2500.00")
        }

        function test_boardClicks() {
            const t = make()
            t.session.boardText = "Ks9h4c"
            t.session.startPlaySession("OOP")
            compare(t.session.chanceLevelForBoardClick(4), -1, "no river without a turn")
            compare(t.session.chanceLevelForBoardClick(0), -1, "a flop card")
            t.session.playHandComplete = true
            compare(t.session.chanceLevelForBoardClick(3), -1, "the hand is over")
            verify(!findChild(t.table, "playBoardDisplay").editable)
        }

        // The hint stands under the board exactly where a click deals a card again, and names
        // only those cards: the ones the hand dealt past the spot's board, never while drilling
        // (the board does not react then), nor on a spot whose board the tree deals nothing of. A
        // turn spot's turn is the set-up's: a click on it does nothing and the hint leaves it out.
        function test_boardHintOnlyWhereAClickDeals_data() {
            return [
                { tag: "a river spot", board: "Ks9h4c7d2s", play: [], hint: "" },
                { tag: "a turn spot before the river", board: "Ks9h4c7d", play: ["start"], hint: "" },
                { tag: "a turn spot with the river dealt", board: "Ks9h4c7d", play: ["start", "check"],
                  hint: "Click River to change", dealt: [4] },
                { tag: "a turn spot with the river dealt, German", board: "Ks9h4c7d", play: ["start", "check"],
                  language: "de", hint: "River anklicken zum Ändern", dealt: [4] },
                { tag: "a flop spot with the turn dealt", board: "Ks9h4c", play: ["start", "check"],
                  hint: "Click Turn to change", dealt: [3] },
                { tag: "drilling with the river dealt", board: "Ks9h4c7d", play: ["start", "check", "drill"], hint: "" },
                { tag: "the drill stopped: a fresh hand at the turn", board: "Ks9h4c7d", play: ["start", "check", "drill", "drill"],
                  hint: "" },
                { tag: "the river dealt again after a drill", board: "Ks9h4c7d",
                  play: ["start", "check", "drill", "drill", "check"], hint: "Click River to change", dealt: [4] },
                { tag: "the hand over", board: "Ks9h4c7d", play: ["start", "check", "check"], hint: "" },
            ]
        }

        function test_boardHintOnlyWhereAClickDeals(data) {
            Random.setSource(Random.sequence([0]))
            const languages = testHarness.createLanguageManager()
            languages.setLanguage(data.language || "en")
            try {
                const t = make()
                t.session.boardText = data.board
                PracticeTrees.nextCardTree(t.fake, data.board)
                t.fake.resultIterations += 1
                t.table.drillClicked.connect(function () {
                    if (t.session.playDrillMode)
                        t.session.stopDrillSpot()
                    else
                        t.session.startDrillSpot()
                })
                const clicks = createTemporaryObject(spyComponent, stage, { target: t.table, signalName: "boardCardClicked" })
                t.session.startPlaySession("OOP")
                tryCompare(t.session, "playAwaitingUserAction", true)
                for (const step of data.play) {
                    if (step === "check") {
                        mouseClick(findChild(t.table, "practiceAction_0"))
                        tryVerify(() => t.session.playAwaitingUserAction || t.session.playHandComplete)
                    } else if (step === "drill") {
                        mouseClick(findChild(t.table, "drillButton"))
                        tryVerify(() => t.session.playAwaitingUserAction)
                    }
                }
                const hint = findChild(t.table, "playBoardHint")
                compare(hint.visible, data.hint !== "", "the hint")
                if (data.hint !== "")
                    compare(hint.text, data.hint)
                // A click on each of the turn and the river deals it again exactly where the hint says.
                const board = findChild(t.table, "playBoardDisplay")
                const dealt = data.dealt || []
                for (const index of [3, 4]) {
                    clicks.clear()
                    mouseClick(findChild(board, "slot" + index))
                    const deals = clicks.count > 0 && t.session.chanceLevelForBoardClick(index) >= 0
                    compare(deals, dealt.indexOf(index) >= 0, "a click on card " + index + " deals it")
                    compare(findChild(board, "slot" + index).hoverable, dealt.indexOf(index) >= 0,
                            "card " + index + " invites a click")
                }
            } finally {
                languages.setLanguage("en")
            }
        }

        function test_promptGeometry() {
            const t = make()
            t.session.startPlaySession("OOP")
            const overlay = findChild(t.table, "practiceOverlay")
            verify(overlay.width > 0)
            // Beside OOP's seat as drawn, 14 px right of it, wrapping in the room left to the table's
            // edge but never wider than 380 px or 0.45 of the table.
            const prompt = findChild(t.table, "actionPrompt")
            const seat = findChild(t.table, "oopSeatGroup")
            compare(prompt.scale, 1)
            fuzzyCompare(prompt.x, seat.mapToItem(overlay, seat.width, 0).x + 14, 1e-6)
            fuzzyCompare(prompt.width, Math.min(380, 0.45 * overlay.width, overlay.width - 8 - prompt.x), 1e-6)
            // IP's seat below the board and the hint, OOP's above the pot, both inside the overlay.
            const bottomOf = function (name) { const i = findChild(t.table, name); return i.mapToItem(overlay, 0, i.height).y }
            const topOf = function (name) { return findChild(t.table, name).mapToItem(overlay, 0, 0).y }
            verify(topOf("ipSeatGroup") >= bottomOf("playBoardHint"))
            verify(bottomOf("oopSeatGroup") <= topOf("potPill"))
            verify(topOf("oopSeatGroup") >= 0 && bottomOf("ipSeatGroup") <= overlay.height)
        }

        // The prompt's placement takes the buttons' implicit sizes and paddings and nothing else of them. Qt 6.4
        // keeps a record of every bindable property a binding has read (objectName, x, y, width,
        // height) for the binding's whole life: reading one of the buttons that each node makes
        // anew would pile up a record per button of the session, and each placement, walking them
        // all, would cost more than the one before (hand 500 over ten times hand 1).
        function test_promptPlacementReadsOnlyButtonSizes_data() {
            return [
                { tag: "objectName", property: "objectName", value: "renamed" },
                { tag: "x", property: "x", value: 3 },
                { tag: "y", property: "y", value: 3 },
                { tag: "width", property: "width", value: 300 },
                { tag: "height", property: "height", value: 90 },
            ]
        }

        function test_promptPlacementReadsOnlyButtonSizes(data) {
            Random.setSource(Random.sequence([0]))
            const t = make()
            t.session.startPlaySession("OOP")
            // A few hands in, so that the buttons shown were made for a later node.
            for (let hand = 0; hand < 3; ++hand) {
                while (!t.session.playHandComplete) {
                    tryVerify(() => t.session.playAwaitingUserAction || t.session.playHandComplete)
                    if (t.session.playAwaitingUserAction)
                        mouseClick(findChild(t.table, "practiceAction_0"))
                }
                t.session._resetToRootAndRestartHand()
            }
            tryCompare(t.session, "playAwaitingUserAction", true)
            const prompt = findChild(t.table, "actionPrompt")
            const placed = createTemporaryObject(spyComponent, stage, { target: prompt, signalName: "placeChanged" })
            const flow = prompt.children[0].children[0]
            const buttons = Array.prototype.filter.call(flow.children, b => b.objectName.indexOf("practiceAction_") === 0)
            verify(buttons.length >= 2)
            for (const button of buttons)
                button[data.property] = data.value
            compare(placed.count, 0)
            // What a button holds still places it.
            buttons[0].text += " and a longer label"
            compare(placed.count, 1)
        }

        function test_handLogEntriesAndDetails() {
            Random.setSource(Random.sequence([0]))
            const t = make()
            t.session.startPlaySession("OOP")
            tryCompare(t.session, "playAwaitingUserAction", true)
            mouseClick(findChild(t.table, "practiceAction_0"))
            compare(t.session.playHandLog.count, 1)
            // The count as numbers read, in English and in Russian's three forms.
            const languages = testHarness.createLanguageManager()
            const counts = []
            try {
                for (const language of ["en", "ru"]) {
                    languages.setLanguage(language)
                    for (const n of [1, 3, 5]) {
                        while (t.session.playHandLog.count < n)
                            t.session.playHandLog.append(t.session.playHandLog.get(0))
                        counts.push(findChild(t.table, "handLogCount").text)
                    }
                    while (t.session.playHandLog.count > 1)
                        t.session.playHandLog.remove(1)
                }
            } finally {
                languages.setLanguage("en")
            }
            compare(counts, ["1 hand", "3 hands", "5 hands", "1 раздача", "3 раздачи", "5 раздач"])
            const details = findChild(t.table, "handDetailsPanel")
            verify(details.visible)
            tryVerify(function () { return details.height >= 120 })
            verify(details.height >= details.contentHeight + 20 || details.height === details.maxH)
            compare(findChild(details, "evLostText").text, "EV lost: 50.000")
            compare(findChild(details, "correctText").text, "Correct: Bet 100%")
            verify(findChild(t.table, "anotherHandButton").visible)
            verify(!findChild(t.table, "drillButton").visible)
        }
    }
}
