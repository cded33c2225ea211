import QtQuick
import QtQuick.Controls
import Varnholt
import "components/windowgeometry.js" as WindowGeometry

// The application window. It sizes and centres itself on the screen's available area at every
// launch, keeps minimums that respect the set-up page's width without outgrowing the screen, and
// hosts the shell. Nothing of its geometry is stored.
ApplicationWindow {
    id: window

    width: 1200
    height: 800
    minimumWidth: WindowGeometry.minimumWidth(window._avail, shell.projectRecommendedWidth)
    minimumHeight: WindowGeometry.minimumHeight(window._avail)
    visible: true
    title: qsTr("Varnholt")
    color: "#080B12"
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowMinMaxButtonsHint
           | Qt.WindowCloseButtonHint

    readonly property rect _avail: WindowGeometry.availableArea(screenArea.availableGeometry,
                                                                screenArea.screenSize.width,
                                                                screenArea.screenSize.height)

    function _clamp(v, lo, hi) {
        return WindowGeometry.clamp(v, lo, hi)
    }

    // Set once the user has chosen to close despite unsaved work (or saved it).
    property bool _closeConfirmed: false

    // Closing asks first while a solve runs (the solve stops, then the window closes) and when the
    // project's results or set-up are not saved.
    onClosing: close => {
        if (window._closeConfirmed)
            return
        if (shell.solveRunning) {
            close.accepted = false
            shell.whenNoSolveRuns(function () {
                window.close()
            })
            return
        }
        if (!shell.hasUnsavedWork)
            return
        close.accepted = false
        shell.whenWorkIsSafe(function () {
            window._closeConfirmed = true
            window.close()
        })
    }

    function _applyStartupGeometry() {
        const g = WindowGeometry.startupGeometry(window._avail, shell.projectRecommendedWidth)
        window.width = g.width
        window.height = g.height
        window.x = g.x
        window.y = g.y
        window.visibility = Window.Windowed
    }

    ScreenArea {
        id: screenArea

        window: window
    }

    AppShell {
        id: shell
        objectName: "shell"

        anchors.fill: parent
        controller: typeof appController === "undefined" ? null : appController
    }

    Component.onCompleted: window._applyStartupGeometry()
}
