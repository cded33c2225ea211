import QtQuick
import QtTest
import Varnholt
import "../../qml/components/wheelscroll.js" as WheelScroll

// NestedWheel: the wheel over a list inside a scrolling page moves the list while it can, then
// the page; a list with nothing to scroll hands every turn to the page.
Item {
    id: stage

    width: 400
    height: 400

    Component {
        id: pageComponent

        Flickable {
            id: page

            property alias list: inner

            width: 300
            height: 300
            contentHeight: 900
            boundsBehavior: Flickable.StopAtBounds

            ListView {
                id: inner

                // In view while the page shows 200 to 500.
                y: 250
                width: 300
                height: 150
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: 0

                delegate: Rectangle {
                    required property int index

                    width: 300
                    height: 40
                }

                NestedWheel {
                    view: inner
                }
            }
        }
    }

    TestCase {
        name: "NestedWheel"
        when: windowShown

        function makePage(rows, pageY) {
            const page = createTemporaryObject(pageComponent, stage, { contentY: pageY })
            page.list.model = rows
            waitForRendering(page)
            return page
        }

        function turn(page, notches) {
            mouseWheel(page.list, 150, 75, 0, 120 * notches)
        }

        function test_listScrollsFirstThenThePage() {
            const page = makePage(20, 200)
            // 20 rows of 40 px in 150: 650 px to scroll. Down three notches: the list alone moves.
            turn(page, -3)
            compare(page.list.contentY, 180)
            compare(page.contentY, 200)
            // Up four notches: the list reaches its top after three, the fourth moves the page.
            turn(page, 4)
            compare(page.list.contentY, 0)
            compare(page.contentY, 200)
            turn(page, 1)
            compare(page.list.contentY, 0)
            compare(page.contentY, 140)
        }

        function test_shortListHandsTheWheelToThePage_data() {
            return [
                { tag: "up", notches: 1, pageY: 140 },
                { tag: "down", notches: -1, pageY: 260 },
            ]
        }

        function test_shortListHandsTheWheelToThePage(data) {
            const page = makePage(2, 200)
            turn(page, data.notches)
            compare(page.list.contentY, 0)
            compare(page.contentY, data.pageY)
        }

        function test_pageStopsAtItsTop() {
            const page = makePage(2, 30)
            turn(page, 1)
            compare(page.contentY, 0)
            turn(page, 1)
            compare(page.contentY, 0)
        }

        function test_scrolledY_data() {
            return [
                { tag: "down within", y: 100, dy: -60, want: 160 },
                { tag: "up within", y: 100, dy: 60, want: 40 },
                { tag: "past the top", y: 30, dy: 60, want: 0 },
                { tag: "past the bottom", y: 590, dy: -60, want: 600 },
                { tag: "content shorter than the view", y: 0, dy: -60, want: 0, contentHeight: 200 },
                { tag: "origin below zero", y: -50, dy: 120, want: -80, originY: -80 },
            ]
        }

        function test_scrolledY(data) {
            compare(WheelScroll.scrolledY(data.y, data.originY || 0, data.contentHeight || 900, 300, data.dy), data.want)
        }

        function test_wheelPixels() {
            compare(WheelScroll.wheelPixels(120, 0), 60)
            compare(WheelScroll.wheelPixels(-240, 0), -120)
            compare(WheelScroll.wheelPixels(120, 35), 35)
        }
    }
}
