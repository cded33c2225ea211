import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Varnholt

// Card and SectionHeader: content sizing, borders, hover, press pass-through, fallbacks, header layout.
Item {
    id: stage

    width: 640
    height: 480

    Theme {
        id: appTheme
    }

    Component {
        id: cardComponent

        Card {}
    }

    Component {
        id: sizedCardComponent

        Card {
            property alias first: first
            property alias second: second

            theme: appTheme

            Rectangle {
                id: first

                implicitWidth: 100
                implicitHeight: 40
            }
            Rectangle {
                id: second

                implicitWidth: 60
                implicitHeight: 80
            }
        }
    }

    Component {
        id: buttonCardComponent

        Card {
            property alias button: button

            theme: appTheme
            hoverable: true

            Button {
                id: button

                text: "Inside"
            }
        }
    }

    Component {
        id: headerComponent

        SectionHeader {}
    }

    Component {
        id: headerInLayoutComponent

        ColumnLayout {
            property alias header: header
            property alias below: below

            spacing: 0

            SectionHeader {
                id: header

                theme: appTheme
                title: "Ranges"
                subtitle: "Both players"
            }
            Rectangle {
                id: below

                implicitWidth: 50
                implicitHeight: 10
            }
        }
    }

    TestCase {
        id: testCase

        name: "Card"
        when: windowShown

        function init() {
            appTheme.dark = true
        }

        function sameColor(actual, expected, what) {
            compare(String(actual).toUpperCase(), String(expected).toUpperCase(), what)
        }

        function test_emptyCardIsItsPadding() {
            const card = createTemporaryObject(cardComponent, stage, { theme: appTheme })
            compare(card.implicitWidth, 32)
            compare(card.implicitHeight, 32)
            card.padding = 12
            compare(card.implicitWidth, 24)
        }

        function test_contentSizeIsLargestChildNotSum() {
            const card = createTemporaryObject(sizedCardComponent, stage)
            compare(card.__contentImplicitWidth, 100)
            compare(card.__contentImplicitHeight, 80)
            compare(card.implicitWidth, 132)
            compare(card.implicitHeight, 112)
            card.second.implicitHeight = 120
            compare(card.implicitHeight, 152, "follows a child's implicit height")
            card.first.destroy()
            tryCompare(card, "implicitWidth", 92)
            const added = Qt.createQmlObject("import QtQuick; Rectangle { implicitWidth: 300; implicitHeight: 5 }",
                                             card.contentItem)
            compare(card.implicitWidth, 332, "follows a child being added")
            added.destroy()
        }

        function test_cardInLayoutDoesNotOverlap() {
            const column = createTemporaryObject(Qt.createComponent("data/CardColumn.qml"), stage,
                                                 { theme: appTheme })
            verify(column, "CardColumn.qml loads")
            const top = column.children[0]
            const bottom = column.children[1]
            tryVerify(() => top.height > 32 && bottom.y >= top.y + top.height, 5000, "second card starts below the first")
            compare(top.height, top.implicitHeight)
        }

        function test_border_data() {
            return [
                { tag: "transparent is no accent", accent: "transparent", expected: "#30363D" },
                { tag: "black with alpha 0 is no accent", accent: Qt.rgba(0, 0, 0, 0), expected: "#30363D" },
                { tag: "red with alpha 0 is a colour of its own", accent: Qt.rgba(1, 0, 0, 0), expected: "#00FF0000" },
                { tag: "opaque accent", accent: "#F0883E", expected: "#F0883E" },
            ]
        }

        function test_border(data) {
            const card = createTemporaryObject(cardComponent, stage, { theme: appTheme, accentColor: data.accent })
            const base = findChild(card, "panelBase")
            sameColor(base.border.color, data.expected, "border")
            compare(base.border.width, 1)
        }

        function test_fallbacksWithoutTheme() {
            const card = createTemporaryObject(cardComponent, stage)
            const base = findChild(card, "panelBase")
            compare(card.padding, 16)
            compare(base.radius, 12)
            sameColor(base.color, "#1C2128", "fill")
            sameColor(base.border.color, "#30363D", "border")
            sameColor(findChild(card, "hoverTint").color, "#30363D", "tint")
            const header = createTemporaryObject(headerComponent, stage, { title: "T", badge: "B", subtitle: "S" })
            sameColor(header.badgeColor, "#3FB950", "badge")
            sameColor(findChild(header, "title").color, "#F0F6FC", "title")
            sameColor(findChild(header, "subtitle").color, "#8B949E", "subtitle")
        }

        function test_themedCardFollowsPalette() {
            const card = createTemporaryObject(cardComponent, stage, { theme: appTheme })
            const base = findChild(card, "panelBase")
            appTheme.dark = false
            sameColor(base.color, "#FFFFFF", "light fill")
            sameColor(base.border.color, "#D1D9E0", "light border")
        }

        function test_hover_data() {
            return [
                { tag: "not hoverable", hoverable: false, x: 60, y: 40, hovered: false },
                { tag: "hoverable, over content", hoverable: true, x: 60, y: 40, hovered: true },
                { tag: "hoverable, over the padding strip", hoverable: true, x: 5, y: 5, hovered: false },
            ]
        }

        function test_hover(data) {
            const card = createTemporaryObject(sizedCardComponent, stage, { hoverable: data.hoverable, x: 20, y: 20 })
            const area = findChild(card, "pointerArea")
            const tint = findChild(card, "hoverTint")
            compare(area.cursorShape, data.hoverable ? Qt.PointingHandCursor : Qt.ArrowCursor)
            mouseMove(card, data.x, data.y)
            if (data.hovered) {
                tryCompare(card, "scale", 1.01)
                tryCompare(tint, "opacity", 0.3)
            } else {
                wait(200)
                compare(card.scale, 1.0)
                compare(tint.opacity, 0)
            }
            mouseMove(stage, 630, 470)
            tryCompare(card, "scale", 1.0)
            tryCompare(tint, "opacity", 0)
        }

        function test_hoverLastsOverInteractiveContent() {
            const card = createTemporaryObject(buttonCardComponent, stage, { x: 10, y: 10 })
            card.button.hoverEnabled = true
            mouseMove(card.button, 5, 5)
            tryVerify(() => card.button.hovered)
            tryCompare(card, "scale", 1.01)
            compare(findChild(card, "pointerArea").containsMouse, true)
        }

        function test_pressReachesContent() {
            const card = createTemporaryObject(buttonCardComponent, stage, { x: 10, y: 10 })
            const clicks = createTemporaryObject(signalSpyComponent, testCase, { target: card.button, signalName: "clicked" })
            mouseClick(card.button)
            compare(clicks.count, 1)
        }

        function test_shadowOnlyWhileElevated() {
            const card = createTemporaryObject(sizedCardComponent, stage, { theme: appTheme })
            verify(!card.background.layer.enabled)
            card.elevated = true
            verify(card.background.layer.enabled)
        }

        // The shadow is a shader effect: only the OpenGL run renders it.
        function test_shadowRenders() {
            if (!openGlRun)
                skip("shader effects render only on OpenGL")
            appTheme.dark = false
            const backdrop = createTemporaryObject(backdropComponent, stage)
            const card = createTemporaryObject(sizedCardComponent, backdrop, { theme: appTheme, x: 40, y: 40 })
            waitForRendering(backdrop)
            const flat = grabImage(backdrop)
            const below = Qt.point(40 + card.width / 2, 40 + card.height + 3)
            compare(flat.pixel(below.x, below.y), Qt.color("#FFFFFF"), "no shadow while flat")
            card.elevated = true
            waitForRendering(backdrop)
            const raised = grabImage(backdrop)
            const shade = raised.pixel(below.x, below.y)
            verify(shade.r < 0.97, `shadow darkens the backdrop below the card (${shade})`)
        }

        function test_badge() {
            const header = createTemporaryObject(headerComponent, stage, { theme: appTheme, title: "Solve" })
            const badge = findChild(header, "badge")
            verify(!badge.visible, "no badge while empty")
            header.badge = "Running"
            verify(badge.visible)
            tryCompare(badge, "height", 22)
            compare(badge.implicitWidth, findChild(header, "badgeLabel").implicitWidth + 14)
            fuzzyCompare(badge.width, badge.implicitWidth, 1, "the layout rounds to whole pixels")
            compare(badge.radius, 9999)
            sameColor(badge.border.color, appTheme.accent, "border")
            fuzzyCompare(badge.color.a, 0.15, 0.005)
            fuzzyCompare(badge.color.g, appTheme.accent.g, 0.005)
            header.badgeColor = "#80F85149"
            fuzzyCompare(badge.color.a, 0.15, 0.005, "the colour's own alpha is replaced")
        }

        function test_subtitle() {
            const header = createTemporaryObject(headerComponent, stage, { theme: appTheme, title: "Board", width: 200 })
            const title = findChild(header, "title")
            compare(header.implicitHeight, title.implicitHeight, "only the title row without a subtitle")
            header.subtitle = "A long explanation of the section that surely needs more than one line at 200 px."
            const subtitle = findChild(header, "subtitle")
            tryVerify(() => subtitle.lineCount > 1, 5000, "wraps to the header's width")
            verify(subtitle.width <= 200)
            verify(header.implicitHeight > title.implicitHeight + 4 + subtitle.font.pixelSize)
        }

        function test_headerReservesItsSizeInLayout() {
            const column = createTemporaryObject(headerInLayoutComponent, stage)
            tryVerify(() => column.header.height > 0 && column.below.y === column.header.height, 5000,
                      "the next item starts below the header")
            verify(column.header.implicitWidth >= findChild(column.header, "title").implicitWidth)
        }
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }

    Component {
        id: backdropComponent

        Rectangle {
            width: 300
            height: 300
            color: "#FFFFFF"
        }
    }
}
