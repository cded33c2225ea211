import QtQuick
import QtQuick.Layouts
import QtTest
import Varnholt

// Icon: the set loads by name, keeps its size when empty or unknown and in a layout, and is tinted
// (OpenGL only).
Item {
    id: stage

    readonly property var iconSet: ["bolt", "calendar", "cards", "chart", "chips", "clipboard", "clock",
        "file-text", "folder-open", "gamepad", "gear", "home", "lock", "monitor", "palette", "save", "scroll",
        "sliders", "stop", "target", "tree", "trend-up"]

    width: 640
    height: 480

    Component {
        id: iconComponent

        Icon {}
    }

    // A card heading's row: the icon, then a title that takes the rest and elides.
    Component {
        id: headingComponent

        RowLayout {
            width: 120
            spacing: 8

            Icon {
                name: "gear"
                size: 18
            }

            Text {
                Layout.fillWidth: true
                text: "A title far longer than the row has room for"
                elide: Text.ElideRight
            }
        }
    }

    Component {
        id: backdropComponent

        Rectangle {
            width: 48
            height: 48
            color: "black"
        }
    }

    TestCase {
        id: testCase

        name: "Icon"
        when: windowShown

        function readResource(url) {
            const request = new XMLHttpRequest()
            request.open("GET", url, false)
            request.send()
            return request.responseText
        }

        function test_setLoads_data() {
            return stage.iconSet.map(name => ({ tag: name, name: name }))
        }

        function test_setLoads(data) {
            const icon = createTemporaryObject(iconComponent, stage, { name: data.name, size: 18 })
            const image = findChild(icon, "image")
            tryCompare(image, "status", Image.Ready)
            verify(image.visible)
            compare([icon.width, icon.height], [18, 18])
            compare(image.fillMode, Image.PreserveAspectFit)
            verify(image.mipmap && image.smooth)
        }

        // Every file is a white, unfilled 24-unit stroke drawing, so one tint serves all colours.
        function test_fileConventions_data() {
            return test_setLoads_data()
        }

        function test_fileConventions(data) {
            const svg = readResource("qrc:/Varnholt/assets/icons/" + data.name + ".svg")
            verify(svg.length > 0, "file readable")
            verify(svg.length < 1024, "tiny file")
            verify(svg.indexOf('viewBox="0 0 24 24"') >= 0, "24 x 24 view box")
            verify(!/<svg[^>]*\s(width|height)=/.test(svg), "no size of its own")
            verify(/fill="none"/.test(svg), "unfilled")
            verify(!/fill="(?!none)/.test(svg), "nothing filled")
            verify(/stroke="#ffffff"/.test(svg), "white strokes")
            verify(!/stroke="(?!#ffffff)/.test(svg), "no other stroke colour")
            verify(/stroke-width="2"/.test(svg), "2 units wide")
            verify(/stroke-linejoin="round"/.test(svg) && /stroke-linecap="round"/.test(svg), "round joins and caps")
        }

        function test_emptyNameDrawsNothing() {
            const icon = createTemporaryObject(iconComponent, stage, { size: 24 })
            const image = findChild(icon, "image")
            compare(String(image.source), "")
            verify(!image.visible)
            compare([icon.width, icon.height], [24, 24], "keeps its place")
        }

        function test_unknownNameKeepsItsPlace() {
            ignoreWarning(new RegExp("assets/icons/nope\\.svg"))
            const icon = createTemporaryObject(iconComponent, stage, { name: "nope" })
            const image = findChild(icon, "image")
            tryCompare(image, "status", Image.Error)
            compare([icon.width, icon.height], [16, 16])
        }

        // A layout reads the icon's size from it, also when the row is measured again (after a
        // change of language) and narrowed.
        function test_keepsItsSizeInALayout() {
            const row = createTemporaryObject(headingComponent, stage)
            const icon = row.children[0]
            compare([icon.implicitWidth, icon.implicitHeight], [18, 18])
            tryVerify(() => !isPolishScheduled(row))
            compare(icon.width, 18)
            LayoutMeasure.measureAgain(row)
            row.width = 90
            tryVerify(() => !isPolishScheduled(row))
            compare([icon.width, icon.height], [18, 18])
        }

        function test_sourceResolvesBesideComponents() {
            const icon = createTemporaryObject(iconComponent, stage, { name: "gear" })
            compare(String(findChild(icon, "image").source), "qrc:/Varnholt/assets/icons/gear.svg")
        }

        function test_nonSquareItemCentresIcon() {
            const icon = createTemporaryObject(iconComponent, stage, { name: "stop", size: 16 })
            icon.width = 40
            const image = findChild(icon, "image")
            tryCompare(image, "status", Image.Ready)
            compare(image.paintedHeight, 16)
            compare(image.paintedWidth, 16)
            compare(image.horizontalAlignment, Image.AlignHCenter)
        }

        function brightestPixel(image, size) {
            let best = Qt.rgba(0, 0, 0, 1)
            for (let y = 0; y < size; ++y) {
                for (let x = 0; x < size; ++x) {
                    const p = image.pixel(x, y)
                    if (p.r + p.g + p.b > best.r + best.g + best.b)
                        best = p
                }
            }
            return best
        }

        // The tint is a shader effect: only the OpenGL run renders it.
        function test_tint_data() {
            return [
                { tag: "gear in accent", name: "gear", color: "#3FB950", opacity: 1.0 },
                { tag: "stop in red", name: "stop", color: "#FF0000", opacity: 1.0 },
                { tag: "home at 35 %", name: "home", color: "#FFFFFF", opacity: 0.35 },
            ]
        }

        function test_tint(data) {
            if (!openGlRun)
                skip("shader effects render only on OpenGL")
            const backdrop = createTemporaryObject(backdropComponent, stage)
            const icon = createTemporaryObject(iconComponent, backdrop,
                                               { name: data.name, size: 48, color: data.color, iconOpacity: data.opacity })
            tryCompare(findChild(icon, "image"), "status", Image.Ready)
            waitForRendering(backdrop)
            const strongest = brightestPixel(grabImage(backdrop), 48)
            const tint = Qt.color(data.color)
            fuzzyCompare(strongest.r, tint.r * data.opacity, 0.06, "red")
            fuzzyCompare(strongest.g, tint.g * data.opacity, 0.06, "green")
            fuzzyCompare(strongest.b, tint.b * data.opacity, 0.06, "blue")
        }
    }
}
