import QtQuick
import Varnholt
import "../support"
import "qrc:/Varnholt/components/random.js" as Random
import "../support/practicetrees.js" as PracticeTrees

// The application's shell in practice mode on the controller double, mid-hand: the user plays IP,
// OOP has bet the pot, the river is out; with "_showdown" in the output file's name IP has called
// and the hand is shown down; with "_allin" the spot is a turn where the user, as OOP, moves all in,
// IP calls and the river is run out. For the table's layout at the window's sizes:
//   xvfb-run -a build/tests/qml/qml_screenshot tests/qml/gallery/PracticeWindow.qml /tmp/practice.png \
//       --size 1100x800 --language ru -platform xcb
Item {
    id: stage

    readonly property alias shell: shell
    readonly property var page: shell.findResultsPage()
    property bool showdown: stage._named("_showdown")
    property bool allIn: stage._named("_allin")

    function _named(part) {
        return Qt.application.arguments.some(function (a) { return String(a).indexOf(part) >= 0 })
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
        fake.lastUiCfg = { variant: "holdem", board: board, utility_model: "cash", rake_percent: 5, rake_cap: 3 }
        fake.loadCannedResults(200)
        shell.boardText = board
        if (stage.allIn)
            PracticeTrees.allInTree(fake, shell.boardText)
        shell.navIndex = 3
        const page = shell.findResultsPage()
        page.playStepDelayMs = 0
        page.playMode = true
        page.startPlaySession(stage.allIn ? "OOP" : "IP")
        callTimer.running = stage.showdown || stage.allIn
    }

    Timer {
        id: callTimer

        interval: 300
        onTriggered: stage.page._handlePlayChoice(1)
    }
}
