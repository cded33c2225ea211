import QtQuick
import QtTest
import Varnholt

// PlayingCard: which face shows, sizes, pointer rules, colours with and without a theme, shadow.
Item {
    id: stage

    width: 400
    height: 300

    Theme {
        id: appTheme
    }

    Component {
        id: cardComponent

        PlayingCard {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    Component {
        id: backdropComponent

        Rectangle {
            width: 200
            height: 200
            color: "#FFFFFF"
        }
    }

    TestCase {
        id: testCase

        name: "PlayingCard"
        when: windowShown

        function init() {
            appTheme.dark = true
        }

        function sameColor(actual, expected, what) {
            compare(String(actual).toUpperCase(), String(Qt.color(expected)).toUpperCase(), what)
        }

        function makeCard(props) {
            return createTemporaryObject(cardComponent, stage, Object.assign({ theme: appTheme, x: 40, y: 40 }, props))
        }

        function shown(card) {
            return {
                face: findChild(card, "face").visible,
                back: findChild(card, "back").visible,
                empty: findChild(card, "emptySlot").visible,
                mark: findChild(card, "placeholder").visible,
            }
        }

        function test_faces_data() {
            return [
                { tag: "rank and suit", rank: "A", suit: "s", faceDown: false, face: true, back: false, empty: false, mark: false },
                { tag: "face down beats rank and suit", rank: "A", suit: "s", faceDown: true, face: false, back: true, empty: false, mark: false },
                { tag: "face down without a card", rank: "", suit: "", faceDown: true, face: false, back: true, empty: false, mark: false },
                { tag: "rank without suit", rank: "A", suit: "", faceDown: false, face: false, back: false, empty: true, mark: true },
                { tag: "suit without rank", rank: "", suit: "s", faceDown: false, face: false, back: false, empty: true, mark: true },
                { tag: "mini empty slot has no mark", rank: "", suit: "", faceDown: false, mini: true, face: false, back: false, empty: true, mark: false },
            ]
        }

        function test_faces(data) {
            const card = makeCard({ rank: data.rank, suit: data.suit, faceDown: data.faceDown, mini: !!data.mini })
            const s = shown(card)
            compare(s.face, data.face, "face")
            compare(s.back, data.back, "back")
            compare(s.empty, data.empty, "empty slot")
            compare(s.mark, data.mark, "question mark")
            if (data.mark)
                compare(findChild(card, "placeholder").text, "?")
        }

        function test_faceTexts_data() {
            return [
                { tag: "upper-case suit", rank: "T", suit: "H", symbol: "\u2665", color: "#F85149" },
                { tag: "diamonds", rank: "9", suit: "d", symbol: "\u2666", color: "#58A6FF" },
                { tag: "clubs take the accent", rank: "2", suit: "c", symbol: "\u2663", color: "#3FB950" },
                { tag: "spades stay dark on the face", rank: "K", suit: "S", symbol: "\u2660", color: "#1F2937" },
                { tag: "unknown suit: rank only, text colour", rank: "A", suit: "x", symbol: "", color: "#F0F6FC" },
            ]
        }

        function test_faceTexts(data) {
            const card = makeCard({ rank: data.rank, suit: data.suit })
            verify(findChild(card, "face").visible)
            compare(card.suitSymbol, data.symbol)
            for (const name of ["rankTopLeft", "rankBottomRight"]) {
                compare(findChild(card, name).text, data.rank, name)
                sameColor(findChild(card, name).color, data.color, name)
                verify(findChild(card, name).font.bold, name)
            }
            for (const name of ["suitTopLeft", "suitCenter", "suitBottomRight"]) {
                compare(findChild(card, name).text, data.symbol, name)
                sameColor(findChild(card, name).color, data.color, name)
            }
            compare(findChild(card, "rankBottomRight").rotation, 180)
        }

        function test_sizes_data() {
            return [
                { tag: "normal", mini: false, scale: 1, w: 52, h: 72, rank: 18, suit: 14, centre: true },
                { tag: "mini", mini: true, scale: 1, w: 32, h: 44, rank: 12, suit: 10, centre: false },
                { tag: "scale 1.5", mini: false, scale: 1.5, w: 78, h: 108, rank: 27, suit: 21, centre: true },
                { tag: "scale 0 draws at 0.1", mini: false, scale: 0, w: 5.2, h: 7.2, rank: 1.8, suit: 1.4, centre: true },
                { tag: "negative scale draws at 0.1", mini: true, scale: -3, w: 3.2, h: 4.4, rank: 1.2, suit: 1, centre: false },
            ]
        }

        function test_sizes(data) {
            const card = makeCard({ rank: "Q", suit: "d", mini: data.mini, sizeScale: data.scale })
            fuzzyCompare(card.implicitWidth, data.w, 1e-9, "width")
            fuzzyCompare(card.implicitHeight, data.h, 1e-9, "height")
            const rank = findChild(card, "rankTopLeft")
            const suit = findChild(card, "suitTopLeft")
            fuzzyCompare(rank.font.pixelSize, Math.max(1, Math.round(data.rank)), 1, "rank size")
            fuzzyCompare(suit.font.pixelSize, Math.max(1, Math.round(data.suit)), 1, "suit size")
            const s = Math.max(0.1, data.scale)
            fuzzyCompare(rank.x, (data.mini ? 3 : 5) * s, 1e-9, "rank left margin")
            fuzzyCompare(suit.y, (data.mini ? 14 : 22) * s, 1e-9, "suit top margin")
            compare(findChild(card, "suitCenter").visible, data.centre, "centre symbol")
            compare(findChild(card, "rankBottomRight").visible, data.centre, "bottom-right rank")
            compare(findChild(card, "suitBottomRight").visible, data.centre, "bottom-right suit")
        }

        function test_borderFollowsSelection() {
            const card = makeCard({ rank: "A", suit: "h" })
            const base = findChild(card, "faceBase")
            compare(base.border.width, 1)
            sameColor(base.border.color, "#30363D", "card border")
            card.selected = true
            compare(base.border.width, 2)
            sameColor(base.border.color, appTheme.accent, "accent border")
            compare(base.radius, 8)
        }

        function test_pointer_data() {
            return [
                { tag: "plain", hoverable: true, disabled: false, scaleOn: true, clicks: 1, opacity: 1, cursor: Qt.PointingHandCursor, grows: true, shade: true },
                { tag: "no hover scale", hoverable: true, disabled: false, scaleOn: false, clicks: 1, opacity: 1, cursor: Qt.PointingHandCursor, grows: false, shade: true },
                { tag: "not hoverable still clicks", hoverable: false, disabled: false, scaleOn: true, clicks: 1, opacity: 1, cursor: Qt.ArrowCursor, grows: false, shade: false },
                { tag: "disabled", hoverable: true, disabled: true, scaleOn: true, clicks: 0, opacity: 0.4, cursor: Qt.ArrowCursor, grows: false, shade: false },
            ]
        }

        function test_pointer(data) {
            const card = makeCard({ rank: "A", suit: "h", hoverable: data.hoverable, disabled: data.disabled,
                                    enableHoverScale: data.scaleOn })
            const clicks = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "clicked" })
            fuzzyCompare(card.opacity, data.opacity, 1e-6, "opacity")
            compare(findChild(card, "pointerArea").cursorShape, data.cursor, "cursor")
            mouseMove(card, 20, 30)
            if (data.grows)
                tryCompare(card, "scale", 1.05)
            if (data.shade)
                tryCompare(findChild(card, "hoverShade"), "opacity", 0.05)
            wait(150)
            if (!data.grows)
                compare(card.scale, 1.0, "no growth")
            if (!data.shade)
                compare(findChild(card, "hoverShade").opacity, 0, "no shade")
            mouseClick(card, 20, 30)
            compare(clicks.count, data.clicks, "clicks")
            mouseMove(stage, 390, 290)
            tryCompare(card, "scale", 1.0)
            tryCompare(findChild(card, "hoverShade"), "opacity", 0)
        }

        function test_disabledEmptySlotAndBackAreDimmedToo() {
            for (const props of [{ faceDown: true }, { rank: "" }]) {
                const card = makeCard(Object.assign({ disabled: true }, props))
                fuzzyCompare(card.opacity, 0.4, 1e-6)
            }
        }

        function test_fallbacksWithoutTheme() {
            const card = createTemporaryObject(cardComponent, stage, { rank: "A", suit: "h" })
            sameColor(card.suitColor, "black", "suit colour")
            const base = findChild(card, "faceBase")
            sameColor(base.border.color, "#30363D", "border")
            compare(base.radius, 8)
            card.faceDown = true
            sameColor(findChild(card, "back").color, "#1C4B82", "back")
            card.faceDown = false
            card.suit = ""
            sameColor(findChild(card, "emptySlot").border.color, "#30363D", "slot outline")
            compare(findChild(card, "emptySlot").border.width, 2)
            fuzzyCompare(findChild(card, "emptySlot").opacity, 0.5, 1e-6)
            sameColor(findChild(card, "placeholder").color, "#6E7681", "question mark")
        }

        function test_lightPalette() {
            appTheme.dark = false
            const card = makeCard({ rank: "A", suit: "d", faceDown: true })
            sameColor(findChild(card, "back").color, "#1E3A5F", "light back")
            card.faceDown = false
            sameColor(card.suitColor, "#2563EB", "light diamonds")
        }

        // The back's hatch: thin white lines at 45 degrees over the back colour.
        function test_backHatchIsPainted() {
            const card = makeCard({ faceDown: true, sizeScale: 2 })
            waitForRendering(card)
            const image = grabImage(card)
            const backColor = Qt.color("#1C4B82")
            let lighter = 0
            for (let x = 10; x < 90; ++x) {
                if (image.pixel(x, 60).r > backColor.r + 0.02)
                    ++lighter
            }
            verify(lighter >= 8 && lighter <= 40, `hatch lines cross a row (${lighter} lighter pixels)`)
        }

        // The shadow is a shader effect: only the OpenGL run renders it.
        function test_shadowRenders() {
            if (!openGlRun)
                skip("shader effects render only on OpenGL")
            const backdrop = createTemporaryObject(backdropComponent, stage)
            const card = createTemporaryObject(cardComponent, backdrop, { theme: appTheme, x: 40, y: 40, rank: "A", suit: "s" })
            waitForRendering(backdrop)
            const image = grabImage(backdrop)
            const below = image.pixel(40 + card.width / 2, 40 + card.height + 2)
            verify(below.r < 0.95, `the face casts a shadow below it (${below})`)
            const above = image.pixel(40 + card.width / 2, 40 - 6)
            verify(below.r < above.r, "shifted down: darker below than above")
            card.faceDown = true
            waitForRendering(backdrop)
            const flat = grabImage(backdrop).pixel(40 + card.width / 2, 40 + card.height + 2)
            compare(flat, Qt.color("#FFFFFF"), "the back casts none")
        }
    }
}
