import QtQuick
import QtQuick.Controls
import QtQuick.Window

// The application window. It owns the one Theme and Typography that every page and widget
// reads; the pages themselves hang below it.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: qsTr("Varnholt")
    color: "#080B12"

    readonly property Theme theme: Theme {}
    readonly property Typography type: Typography {}

    Component.onCompleted: {
        const area = Screen.desktopAvailableWidth > 0
                   ? Qt.rect(0, 0, Screen.desktopAvailableWidth, Screen.desktopAvailableHeight)
                   : Qt.rect(0, 0, width, height)
        window.width = Math.min(window.width, area.width)
        window.height = Math.min(window.height, area.height)
        window.x = area.x + (area.width - window.width) / 2
        window.y = area.y + (area.height - window.height) / 2
    }
}
