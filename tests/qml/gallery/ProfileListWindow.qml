import QtQuick
import Qt.labs.settings
import Varnholt
import "../support"

// The application's shell on the controller double, on the set-up page after Quick Solve, with
// the Load Settings Profile dialog open over a long list of stored profiles (24; "_few" in the
// output file's name: 3), the last one selected and scrolled to with "_end"; with "_refused" the
// first holds an iteration limit of 0 and a rake of 150 % and is loaded, and the note says what was
// kept. For the dialog at
// the window's sizes:
//   xvfb-run -a build/tests/qml/qml_screenshot tests/qml/gallery/ProfileListWindow.qml /tmp/profiles.png \
//       --size 1100x800 --language ru --delay 2500 -platform xcb
Item {
    id: stage

    readonly property alias shell: shell

    function _named(part) {
        return Qt.application.arguments.some(function (a) { return String(a).indexOf(part) >= 0 })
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

    Settings {
        id: profileStore

        category: "settings_profiles"
    }

    AppShell {
        id: shell

        anchors.fill: parent
        controller: fake
    }

    Timer {
        interval: 50
        running: true
        onTriggered: {
            const page = stage._find(shell, "projectPage")
            page.theme.dark = !(typeof screenshotLight !== "undefined" && screenshotLight)
            shell.resetToDefaults()
            shell.navIndex = 1
            const names = ["100bb rake-free (fast)", "100bb 5% rake cap 3", "Turn study: small bets", "River: polar 150%",
                           "Deep 200bb", "Short deck 50bb", "SRP BTN vs BB", "3-bet pot IP", "ICM final table",
                           "Donk-free flop", "All-in below 30%", "Cheap test (200 iterations)"]
            const count = stage._named("_few") ? 3 : 24
            const list = []
            for (let i = 0; i < count; ++i)
                list.push({ id: "p" + i, name: names[i % names.length] + (i >= names.length ? " (" + (Math.floor(i / names.length) + 1) + ")" : ""),
                            createdAt: "", data: page.currentSettingsSnapshot() })
            if (stage._named("_refused"))
                list[0].data = Object.assign({}, list[0].data, { max_iterations: 0, rake_percent: 150 })
            profileStore.setValue("profilesJson", JSON.stringify(list))
            profileStore.sync()
            page.openLoadProfileDialog()
            if (stage._named("_end") || stage._named("_refused"))
                endTimer.running = true
        }
    }

    // Once the dialog shows its list (it stands in the window's overlay, not under the page).
    Timer {
        id: endTimer

        interval: 100
        repeat: true
        onTriggered: {
            const list = stage._find(stage.Window.window.contentItem, "profileList")
            if (!list || !list.visible || list.height <= 0)
                return
            running = false
            const page = stage._find(shell, "projectPage")
            if (stage._named("_refused")) {
                page._loadProfileSelectedId = "p0"
                stage._find(stage.Window.window.contentItem, "loadProfileButton").clicked()
                return
            }
            page._loadProfileSelectedId = "p23"
            list.contentY = Math.max(0, list.contentHeight - list.height)
        }
    }
}
