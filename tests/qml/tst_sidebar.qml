import QtQuick
import QtTest
import Varnholt
import "support/contrast.js" as Contrast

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

        // The logo's mark on the accent tile, in each palette and accent: the foreground that reads
        // better on the middle of the tile's gradient, at the ratio worked out apart from the theme
        // (where neither reaches 4.5:1, light purple and red, the better one).
        function test_logoMarkContrast_data() {
            return [
                { tag: "dark default", dark: true, accent: "", fg: "#0D1117", ratio: 5.05 },
                { tag: "dark Blue", dark: true, accent: "#58A6FF", fg: "#0D1117", ratio: 5.08 },
                { tag: "dark Purple", dark: true, accent: "#A371F7", fg: "#FFFFFF", ratio: 4.82 },
                { tag: "dark Red", dark: true, accent: "#F85149", fg: "#FFFFFF", ratio: 4.84 },
                { tag: "light default", dark: false, accent: "", fg: "#0D1117", ratio: 4.47 },
                { tag: "light Gold", dark: false, accent: "#F0B429", fg: "#0D1117", ratio: 7.69 },
                { tag: "light Purple", dark: false, accent: "#A371F7", fg: "#0D1117", ratio: 4.41 },
                { tag: "light Red", dark: false, accent: "#F85149", fg: "#0D1117", ratio: 4.39 },
            ]
        }

        function test_logoMarkContrast(data) {
            appTheme.dark = data.dark
            appTheme.useAccentOverride = data.accent !== ""
            if (data.accent !== "")
                appTheme.accentOverride = data.accent
            const bar = createTemporaryObject(sidebarComponent, stage)
            const tile = findChild(bar, "logoTile")
            const stops = tile.gradient.stops
            const middle = Contrast.blend(stops[1].color, stops[0].color, 0.5)
            const mark = findChild(bar, "logoMark")
            compare(String(mark.color), data.fg.toLowerCase(), "mark colour")
            fuzzyCompare(Contrast.ratio(mark.color, middle), data.ratio, 0.05)
            const other = data.fg === "#FFFFFF" ? "#0D1117" : "#FFFFFF"
            verify(Contrast.ratio(other, middle) < data.ratio, "the other foreground reads worse")
            appTheme.dark = true
            appTheme.useAccentOverride = false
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
