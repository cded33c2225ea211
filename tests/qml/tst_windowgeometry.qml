import QtQuick
import QtTest
import Varnholt
import "../../qml/components/windowgeometry.js" as WindowGeometry

// The main window's start-up geometry and minimums over the screen's available area.
TestCase {
    name: "WindowGeometry"

    ScreenArea {
        id: screenArea
    }

    function test_geometry_data() {
        return [
            { tag: "2560x1440", area: Qt.rect(0, 25, 2560, 1440), rec: 1540, win: [510, 145, 1540, 1200], min: [1540, 650] },
            { tag: "1440x875", area: Qt.rect(0, 25, 1440, 875), rec: 1540, win: [36, 47, 1368, 831], min: [1368, 650] },
            { tag: "800x600", area: Qt.rect(0, 0, 800, 600), rec: 1540, win: [-50, -25, 900, 650], min: [760, 570] },
            { tag: "wide set-up page", area: Qt.rect(0, 0, 2560, 1440), rec: 1800, win: [380, 120, 1800, 1200], min: [1800, 650] },
            { tag: "missing width", area: Qt.rect(0, 0, 2560, 1440), rec: undefined, win: [510, 120, 1540, 1200], min: [900, 650] },
            { tag: "second screen", area: Qt.rect(1920, 0, 1920, 1080), rec: 1540, win: [2110, 27, 1540, 1026], min: [1540, 650] },
        ]
    }

    function test_geometry(data) {
        const g = WindowGeometry.startupGeometry(data.area, data.rec)
        compare([g.x, g.y, g.width, g.height], data.win)
        compare([WindowGeometry.minimumWidth(data.area, data.rec), WindowGeometry.minimumHeight(data.area)], data.min)
    }

    // A later, wider set-up page raises the minimum, never beyond 95 % of the area.
    function test_minimumFollowsTheSetupPage() {
        const area = Qt.rect(0, 0, 1920, 1080)
        compare(WindowGeometry.minimumWidth(area, 1700), 1700)
        compare(WindowGeometry.minimumWidth(area, 2400), 1824)
    }

    function test_clamp() {
        compare(WindowGeometry.clamp(5, 1, 10), 5)
        compare(WindowGeometry.clamp(50, 1, 10), 10)
        compare(WindowGeometry.clamp(5, 10, 1), 10)
    }

    function test_availableArea() {
        compare(WindowGeometry.availableArea(Qt.rect(0, 25, 1440, 875), 1440, 900), Qt.rect(0, 25, 1440, 875))
        compare(WindowGeometry.availableArea(Qt.rect(10, 10, 0, 0), 1280, 800), Qt.rect(0, 0, 1280, 800))
        compare(WindowGeometry.availableArea(undefined, 1280, 800), Qt.rect(0, 0, 1280, 800))
    }

    function test_screenHelper() {
        verify(screenArea.availableGeometry.width > 0)
        verify(screenArea.availableGeometry.height > 0)
        verify(screenArea.screenSize.width >= screenArea.availableGeometry.width)
    }
}
