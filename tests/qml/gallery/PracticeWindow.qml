import QtQuick
import Varnholt
import "../support"
import "qrc:/Varnholt/components/random.js" as Random
import "../support/practicetrees.js" as PracticeTrees
import "qrc:/Varnholt/pages/results/practice/practice.js" as Practice

// The application's shell in practice mode on the controller double, mid-hand: the user plays IP,
// OOP has bet the pot, the river is out; with "_showdown" in the output file's name IP has called
// and the hand is shown down; with "_allin" the spot is a turn where the user, as OOP, moves all in,
// IP calls and the river is run out; with "_longhand" IP calls and a long logged hand (a mistake,
// steps on every street) is selected for the details under the table, and "_end" scrolls those
// details to their end; with "_answers" the user, facing OOP's bet, may also raise or move all in
// (the prompt's longest labels); with "_drill" the spot IP faces is drilled; with "_icm" it is a
// tournament's. For the layout at the window's sizes:
//   xvfb-run -a build/tests/qml/qml_screenshot tests/qml/gallery/PracticeWindow.qml /tmp/practice.png \
//       --size 1100x800 --language ru -platform xcb
Item {
    id: stage

    readonly property alias shell: shell
    readonly property alias fake: fake
    readonly property var page: shell.findResultsPage()
    property bool showdown: stage._named("_showdown")
    property bool allIn: stage._named("_allin")
    property bool longHand: stage._named("_longhand")
    // "_icm": the spot solved as a tournament (stacks 100/100, payouts 50/30/20, two other stacks),
    // whose header names the figures' unit.
    property bool tournament: stage._named("_icm")
    property bool _longHandLogged: false

    // Read from the picture's name alone: a test file or test function named after the drill (or
    // any other state) must not put its windows into that state.
    function _named(part) {
        return Qt.application.arguments.some(function (a) { return /\.png$/i.test(a) && String(a).indexOf(part) >= 0 })
    }

    function _find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = stage._find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    implicitWidth: 1100
    implicitHeight: 800
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight

    FakeController {
        id: fake
    }

    AppShell {
        id: shell

        // The results page is found by name: the shell keeps it in its page stack.
        function findResultsPage() {
            const stack = [shell]
            while (stack.length > 0) {
                const item = stack.pop()
                if (item.objectName === "resultsPage")
                    return item
                for (let i = 0; i < item.children.length; ++i)
                    stack.push(item.children[i])
            }
            return null
        }

        anchors.fill: parent
        controller: fake
    }

    // Once the window shows the shell, as a user would get there.
    Timer {
        interval: 50
        running: true
        onTriggered: stage.playToRiverBet()
    }

    function playToRiverBet() {
        // The shell's palette follows the tool's --light.
        const theme = shell.findResultsPage().theme
        theme.dark = !(typeof screenshotLight !== "undefined" && screenshotLight)
        Random.setSource(Random.sequence([0]))
        const board = stage.allIn ? "Ks9h4c7d" : "Ks9h4c7d2s"
        fake.lastUiCfg = stage.tournament
            ? { variant: "holdem", board: board, utility_model: "icm", oop_stack: 100, ip_stack: 100,
                icm_payouts: "50, 30, 20", icm_other_stacks: "1200, 800" }
            : { variant: "holdem", board: board, utility_model: "cash", rake_percent: 5, rake_cap: 3 }
        fake.loadCannedResults(200)
        shell.boardText = board
        if (stage.allIn)
            PracticeTrees.allInTree(fake, shell.boardText)
        shell.navIndex = 3
        const page = shell.findResultsPage()
        page.playStepDelayMs = 0
        page.playMode = true
        page.startPlaySession(stage.allIn ? "OOP" : "IP")
        callTimer.running = stage.showdown || stage.allIn || stage.longHand
        answersTimer.running = stage._named("_answers")
        drillTimer.running = stage._named("_drill")
    }

    // Gives the decisions of the canned tree `count` answers (3 to 6) on long sizes, as a spot with
    // several sizes has them: at the root Check, the bets and All-In; facing the bet Fold, Call,
    // the raises and All-In. The practice table reads them anew.
    function offerAnswers(count) {
        const A = function (name, type, child) { return { name: name, actionType: type, frequency: 1 / count, childIndex: child } }
        const bets = [["Bet 75%"], ["Bet 75%", "Bet 150%"], ["Bet 33%", "Bet 75%", "Bet 150%"],
                      ["Bet 33%", "Bet 50%", "Bet 75%", "Bet 125%"]][count - 3]
        const raises = [["Raise 150%"], ["Raise 150%"], ["Raise 87%", "Raise 150%"], ["Raise 87%", "Raise 150%", "Raise 300%"]][count - 3]
        const root = [A("Check", "check", 1)].concat(bets.map(function (b) { return A(b, b.toLowerCase(), 2) }))
        const facing = [A("Fold", "fold", 5), A("Call", "call", 6)].concat(raises.map(function (r) { return A(r, r.toLowerCase(), 6) }))
        const nodes = fake.cannedNodes
        fake.answers.nodeActions = function (i) {
            if (i === 0)
                return root.concat([A("All-In", "allin", 2)])
            if (i === 2)
                return facing.concat([A("All-In", "allin", 6)]).slice(0, count)
            return nodes[i] ? nodes[i].actions.map(function (a) { return Object.assign({}, a) }) : []
        }
        fake.resultIterations += 1
    }

    // Logs a hand with the longest texts the details show, and selects it.
    function logLongHand() {
        stage._longHandLogged = true
        stage.page.playHandLog.insert(0, Practice.buildHandRecord({
            board: "Ks9h4c7d2s", role: "OOP", oop: "AhAd", ip: "QcQd", pot: 262.5, investedOop: 131.25, investedIp: 131.25,
            line: "OOP: Check \u2192 IP: Bet 75% \u2192 OOP: Raise 250% \u2192 IP: Call \u2192 Chance: 7d"
                  + " \u2192 OOP: Check \u2192 IP: Bet 150% \u2192 OOP: Call \u2192 Chance: 2s"
                  + " \u2192 OOP: Bet 33% \u2192 IP: Raise 300% \u2192 OOP: Call"
        }, { endedReason: "showdown", mistakeActor: "OOP", mistakeAction: "Check", correctAction: "Bet 150%",
             evLoss: 12.3456 }))
        stage.page.selectPlayLog(0)
    }

    // Once IP faces the bet.
    Timer {
        id: answersTimer

        interval: 300
        onTriggered: stage.offerAnswers(4)
    }

    // Once IP faces the bet (and its answers are offered).
    Timer {
        id: drillTimer

        interval: 400
        onTriggered: stage.page.startDrillSpot()
    }

    Timer {
        id: callTimer

        interval: 300
        onTriggered: {
            stage.page._handlePlayChoice(1)
            longHandTimer.running = stage.longHand
        }
    }

    Timer {
        id: longHandTimer

        interval: 100
        repeat: true
        onTriggered: {
            if (!stage.page.playHandComplete)
                return
            if (!stage._longHandLogged) {
                stage.logLongHand()
                running = stage._named("_end")
                return
            }
            running = false
            const flick = stage._find(stage.page, "handDetailsFlick")
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
        }
    }

}
