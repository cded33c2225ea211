import QtQuick
import Varnholt
import "../../../qml/pages/results/practice"
import "../support"
import "../../../qml/components/random.js" as Random

// The practice table on the controller double, for screenshots. The state is named in the output
// file's name ("practice_oop.png", "…_ip", "…_both", "…_drill", "…_log", "…_stats", "…_unstored"
// (the statistics when the settings file refused the hands; "…_unstoredbusy" when another window
// was busy with it, "…_unstoredunread" when it could not be read), else none):
//   xvfb-run -a qml_screenshot tests/qml/gallery/PracticeShowcase.qml /tmp/practice_drill.png --size 1400x860 [--light]
Rectangle {
    id: showcase

    property bool light: typeof screenshotLight !== "undefined" && screenshotLight
    property string mode: {
        const args = Qt.application.arguments
        const modes = ["oop", "ip", "both", "drill", "log", "stats", "unstored", "unstoredbusy", "unstoredunread"]
        for (let i = 0; i < args.length; ++i)
            for (let k = 0; k < modes.length; ++k)
                if (String(args[i]).indexOf("_" + modes[k] + ".png") >= 0)
                    return modes[k]
        return "none"
    }

    implicitWidth: 1400
    implicitHeight: 860
    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    color: appTheme.bg0

    Theme {
        id: appTheme
        dark: !showcase.light
    }

    FakeController {
        id: fake
    }

    PracticeHostDouble {
        id: host
        controller: fake
        session: session
    }

    PracticeSession {
        id: session
        controller: fake
        host: host
        boardText: "Ks9h4c7d2s"
        playStepDelayMs: 0
        rakePercent: 5
        rakeCap: 3
    }

    PracticeTable {
        id: table
        anchors.fill: parent
        anchors.margins: 16
        theme: appTheme
        practice: session
        onRoleChosen: function (role) { session.startPlaySession(role) }
        onActionChosen: function (i) { session._handlePlayChoice(i) }
        onLogEntryClicked: function (i) { session.userSelectPlayLog(i) }
        onStatisticsClicked: stats.open()
    }

    PracticeStatsDialog {
        id: stats
        parent: showcase
        theme: appTheme
        controller: fake
    }

    // Popups open once the window exists.
    Timer {
        interval: 200
        running: showcase.mode === "stats" || showcase.mode.startsWith("unstored")
        onTriggered: stats.open()
    }

    readonly property alias statsDialog: stats
    readonly property alias practiceSession: session

    function playHand(first, choice) {
        if (first)
            session.startPlaySession("OOP")
        else
            session._resetToRootAndRestartHand()
        session.playTick()
        if (session.playAwaitingUserAction)
            session._handlePlayChoice(choice)
        for (let k = 0; k < 4 && !session.playHandComplete; ++k)
            session.playTick()
    }

    Component.onCompleted: {
        Random.setSource(Random.sequence([0.1, 0.7, 0.35, 0.9, 0.55]))
        fake.loadCannedResults(200)
        host.resetTreeToRoot()
        session.playMode = true
        session.practiceModeToggled()
        if (showcase.mode === "none")
            return
        fake.practiceNotRecordedBusy = showcase.mode === "unstoredbusy"
        fake.practiceNotRecordedUnreadable = showcase.mode === "unstoredunread"
        fake.practiceNotRecorded = showcase.mode.startsWith("unstored")
        if (showcase.mode === "log" || showcase.mode === "stats" || showcase.mode.startsWith("unstored")) {
            for (let h = 0; h < 9; ++h)
                showcase.playHand(h === 0, h % 3 === 0 ? 0 : 1)
            session.userSelectPlayLog(session.playHandLog.count > 2 ? 2 : 0)
            return
        }
        const role = showcase.mode === "drill" ? "IP" : showcase.mode.toUpperCase()
        session.startPlaySession(role)
        session.playTick()
        if (showcase.mode === "drill") {
            session.startDrillSpot()
            session._handlePlayChoice(0)
        }
    }
}
