import QtQuick
import QtTest
import Varnholt

// ToggleSwitch geometry and states; Chip signals, hover and width.
Item {
    id: stage

    width: 640
    height: 480

    Theme {
        id: appTheme
    }

    Component {
        id: switchComponent

        ToggleSwitch {
            x: 40
            y: 40
            theme: appTheme
        }
    }

    Component {
        id: chipComponent

        Chip {
            x: 40
            y: 100
            theme: appTheme
            text: "MIT"
        }
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }

    TestCase {
        id: testCase

        name: "SwitchAndChip"
        when: windowShown

        function init() {
            appTheme.dark = true
            mouseMove(stage, 630, 470)
        }

        function sameColor(actual, expected, what) {
            compare(String(actual).toUpperCase(), String(expected).toUpperCase(), what)
        }

        function spy(target, signalName) {
            return createTemporaryObject(signalSpyComponent, testCase, { target: target, signalName: signalName })
        }

        function test_switchGeometry() {
            const toggle = createTemporaryObject(switchComponent, stage, { width: 120, height: 60 })
            const indicator = findChild(toggle, "indicator")
            const track = findChild(toggle, "track")
            const thumb = findChild(toggle, "thumb")
            const ring = findChild(toggle, "focusRing")
            compare(toggle.implicitWidth, 44)
            compare(toggle.implicitHeight, 24)
            compare(toggle.text, "")
            compare([indicator.x, indicator.y, indicator.width, indicator.height], [0, 0, 44, 24],
                    "the indicator ignores the switch's own size")
            compare([track.x, track.y, track.width, track.height, track.radius], [0, 3, 44, 18, 9])
            compare([thumb.x, thumb.y, thumb.width, thumb.radius], [3, 5, 14, 7])
            compare([ring.width, ring.height, ring.radius], [50, 24, 12])
            compare([indicator.trackH, indicator.thumbD, indicator.pad], [18, 14, 3])
        }

        function test_clickChecks() {
            const toggle = createTemporaryObject(switchComponent, stage)
            const toggled = spy(toggle, "toggled")
            const thumb = findChild(toggle, "thumb")
            const track = findChild(toggle, "track")
            sameColor(track.color, appTheme.surface3, "unchecked track")
            sameColor(track.border.color, appTheme.stroke, "unchecked border")
            mouseClick(toggle)
            verify(toggle.checked)
            compare(toggled.count, 1)
            verify(thumb.x < 27, "the thumb animates rather than jumping")
            tryCompare(thumb, "x", 27, 5000)
            tryVerify(() => Qt.colorEqual(track.color, appTheme.accent), 5000, "checked track")
            tryVerify(() => Qt.colorEqual(track.border.color, appTheme.accentMuted), 5000, "checked border")
            mouseClick(toggle)
            verify(!toggle.checked)
            tryCompare(thumb, "x", 3, 5000)
        }

        function test_disabledSwitch() {
            const toggle = createTemporaryObject(switchComponent, stage, { enabled: false })
            const toggled = spy(toggle, "toggled")
            mouseClick(toggle)
            verify(!toggle.checked, "ignores clicks")
            compare(toggled.count, 0)
            tryCompare(findChild(toggle, "track"), "opacity", 0.45)
            tryCompare(findChild(toggle, "thumb"), "opacity", 0.6)
            toggle.forceActiveFocus()
            verify(!findChild(toggle, "focusRing").visible, "no focus ring while disabled")
        }

        function test_focusRing() {
            const toggle = createTemporaryObject(switchComponent, stage)
            const other = createTemporaryObject(switchComponent, stage, { y: 200 })
            const ring = findChild(toggle, "focusRing")
            verify(!ring.visible)
            toggle.forceActiveFocus(Qt.TabFocusReason)
            verify(ring.visible)
            compare(ring.border.width, 2)
            sameColor(ring.border.color, appTheme.strokeFocus, "ring colour")
            compare(ring.opacity, 0.9)
            other.forceActiveFocus(Qt.TabFocusReason)
            verify(!ring.visible, "gone when focus leaves")
            mouseClick(toggle)
            verify(toggle.checked, "a click still toggles")
            verify(!ring.visible, "a click leaves no ring behind")
        }

        function test_switchFallbacks() {
            const toggle = createTemporaryObject(switchComponent, stage, { theme: undefined, checked: true })
            const track = findChild(toggle, "track")
            tryVerify(() => Qt.colorEqual(track.color, "#3FB950"))
            sameColor(track.border.color, "#238636", "border")
            sameColor(findChild(toggle, "thumb").color, "#F0F6FC", "thumb")
        }

        function test_chipClicks_data() {
            return [
                { tag: "plain", props: {}, clicked: 0, grows: false, cursor: Qt.ArrowCursor },
                { tag: "clickable", props: { clickable: true }, clicked: 1, grows: true, cursor: Qt.PointingHandCursor },
                { tag: "removable", props: { removable: true }, clicked: 0, grows: false, cursor: Qt.ArrowCursor },
                { tag: "clickable and removable", props: { clickable: true, removable: true }, clicked: 0, grows: false,
                  cursor: Qt.PointingHandCursor },
            ]
        }

        function test_chipClicks(data) {
            const chip = createTemporaryObject(chipComponent, stage, data.props)
            const clicked = spy(chip, "clicked")
            const removed = spy(chip, "removeClicked")
            compare(findChild(chip, "pointerArea").cursorShape, data.cursor)
            const label = findChild(chip, "label")
            mouseMove(label, 2, label.height / 2)
            if (data.grows) {
                tryCompare(chip, "scale", 1.05)
                tryVerify(() => Qt.colorEqual(chip.color, Qt.lighter(chip.tint, 1.1)), 5000, "hover fill")
            } else {
                wait(150)
                compare(chip.scale, 1.0)
                sameColor(chip.color, chip.tint, "no hover fill")
            }
            mouseClick(label, 2, label.height / 2)
            compare(clicked.count, data.clicked)
            compare(removed.count, 0)
            if (data.props.removable) {
                mouseClick(findChild(chip, "removeMark"))
                compare(removed.count, 1)
                compare(clicked.count, 0, "a removable chip never emits clicked")
            }
        }

        function test_removeMarkHover() {
            const chip = createTemporaryObject(chipComponent, stage, { removable: true })
            const mark = findChild(chip, "removeMark")
            const glyph = findChild(chip, "removeGlyph")
            sameColor(mark.color, "#00000000", "transparent at rest")
            sameColor(glyph.color, appTheme.textMuted, "muted at rest")
            mouseMove(mark, 8, 8)
            tryVerify(() => Qt.colorEqual(mark.color, appTheme.danger))
            sameColor(glyph.color, "#FFFFFF", "white over danger")
            compare(glyph.text, "×")
            compare([mark.width, mark.height, mark.radius], [16, 16, 8])
        }

        // Layouts round each item up to whole pixels and settle on the next polish, hence the tolerance and the wait.
        function expectWidth(chip, expected, tolerance, what) {
            tryVerify(() => Math.abs(chip.implicitWidth - expected) <= tolerance, 5000,
                      `${what}: ${chip.implicitWidth} is not ${expected}`)
        }

        function test_chipWidth() {
            const chip = createTemporaryObject(chipComponent, stage)
            const label = findChild(chip, "label")
            const glyph = findChild(chip, "glyph")
            compare(chip.height, 28)
            compare(chip.radius, 9999)
            verify(chip.clip)
            expectWidth(chip, label.implicitWidth + 16, 1, "no glyph and no spacing while iconText is empty")
            verify(!glyph.visible)
            chip.iconText = "§"
            expectWidth(chip, glyph.implicitWidth + 6 + label.implicitWidth + 16, 2, "with glyph")
            chip.removable = true
            expectWidth(chip, glyph.implicitWidth + 6 + label.implicitWidth + 6 + 16 + 16, 2, "with remove mark")
        }

        function test_longLabelElides() {
            const chip = createTemporaryObject(chipComponent, stage, { text: "GNU Lesser General Public License", width: 90 })
            const label = findChild(chip, "label")
            tryVerify(() => label.truncated, 5000, "elided")
            compare(label.lineCount, 1)
            verify(label.x + label.width <= chip.width - 8 + 0.5, "the label stays inside the margins")
        }

        function test_chipFallbacks() {
            const chip = createTemporaryObject(chipComponent, stage, { theme: undefined })
            sameColor(chip.tint, "#21262D", "tint")
            sameColor(chip.stroke, "#30363D", "stroke")
            sameColor(chip.textColor, "#F0F6FC", "text")
            sameColor(chip.border.color, "#30363D", "border")
        }
    }
}
