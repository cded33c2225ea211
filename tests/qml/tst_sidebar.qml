import QtQuick
import QtTest
import Varnholt

Item {
    id: stage

    width: 300
    height: 600

    Theme {
        id: appTheme
    }

    Component {
        id: sidebarComponent

        Sidebar {
            height: stage.height
            theme: appTheme
        }
    }

    TestCase {
        name: "Sidebar"
        when: windowShown

        function selected(bar) {
            const out = []
            for (let i = 0; i < 5; ++i) {
                const item = findChild(bar, "sidebarItem" + i)
                if (findChild(item, "accentBar").visible)
                    out.push(i + ":" + findChild(item, "subtitle").text)
            }
            return out
        }

        function test_selection() {
            const bar = createTemporaryObject(sidebarComponent, stage, { currentIndex: 2 })
            compare(bar.width, 240)
            compare(selected(bar), ["2:Run solver"])
            bar.currentIndex = 7
            compare(selected(bar), [])
        }

        function test_clickReemits() {
            const bar = createTemporaryObject(sidebarComponent, stage, { currentIndex: 1 })
            waitForRendering(bar)
            const seen = []
            bar.navigate.connect(function (index) { seen.push(index) })
            mouseClick(findChild(bar, "sidebarItem1"))
            mouseClick(findChild(bar, "sidebarItem4"))
            compare(seen, [1, 4])
            compare(bar.currentIndex, 1)
        }
    }
}
