import QtQuick
import QtTest
import Varnholt

// StatCard forms and trend arrows; ProgressRing text, geometry, states and repaints.
Item {
    id: stage

    width: 640
    height: 480

    Theme {
        id: appTheme
    }

    Component {
        id: statComponent

        StatCard {
            theme: appTheme
        }
    }

    Component {
        id: ringComponent

        ProgressRing {
            x: 20
            y: 20
            theme: appTheme
        }
    }

    TestCase {
        id: testCase

        name: "StatCardAndRing"
        when: windowShown

        function init() {
            appTheme.dark = true
        }

        function sameColor(actual, expected, what) {
            compare(String(actual).toUpperCase(), String(expected).toUpperCase(), what)
        }

        function test_statCardForms_data() {
            return [
                { tag: "normal", compact: false, size: [160, 80], dot: true, label: 11, value: 24, unit: 14,
                  margin: 14, spacing: 8, unitPadding: 2 },
                { tag: "compact", compact: true, size: [120, 64], dot: false, label: 10, value: 18, unit: 12,
                  margin: 10, spacing: 4, unitPadding: 1 },
            ]
        }

        function test_statCardForms(data) {
            const card = createTemporaryObject(statComponent, stage, { compact: data.compact, unit: "it/s" })
            compare([card.implicitWidth, card.implicitHeight], data.size)
            compare(findChild(card, "accentDot").visible, data.dot)
            compare(findChild(card, "label").font.pixelSize, data.label)
            compare(findChild(card, "value").font.pixelSize, data.value)
            compare(findChild(card, "unit").font.pixelSize, data.unit)
            compare(findChild(card, "unit").bottomPadding, data.unitPadding)
            const layout = findChild(card, "layout")
            compare(layout.anchors.margins, data.margin)
            compare(layout.spacing, data.spacing)
            compare(card.radius, 12)
            sameColor(card.color, appTheme.surface, "fill")
            sameColor(card.border.color, appTheme.stroke, "border")
        }

        // A value too wide for its tile is set smaller so it ends inside the border; one that fits
        // keeps its size.
        function test_statCardValueFits_data() {
            return [
                { tag: "fits", value: "03:18", unit: "", shrinks: false },
                { tag: "long word", value: "Измерение...", unit: "", shrinks: true },
                { tag: "long word with unit", value: "123456789", unit: "it/s", shrinks: true },
            ]
        }

        function test_statCardValueFits(data) {
            const card = createTemporaryObject(statComponent, stage, { compact: true, width: 100, value: data.value,
                                                                       unit: data.unit })
            const value = findChild(card, "value")
            const unit = findChild(card, "unit")
            compare(value.font.pixelSize < 18, data.shrinks)
            const right = value.mapToItem(card, value.contentWidth, 0).x + (data.unit !== "" ? unit.width + 4 : 0)
            verify(right <= card.width - 10 + 0.5, "ends at " + right)
        }

        function test_trend_data() {
            return [
                { tag: "up", trend: "up", visible: true, text: "↑", color: "success" },
                { tag: "down", trend: "down", visible: true, text: "↓", color: "danger" },
                { tag: "Up is not up", trend: "Up", visible: true, text: "", color: "transparent" },
                { tag: "flat", trend: "flat", visible: true, text: "", color: "transparent" },
                { tag: "empty hides the arrow", trend: "", visible: false, text: "", color: "transparent" },
            ]
        }

        function test_trend(data) {
            const card = createTemporaryObject(statComponent, stage, { trend: data.trend })
            const arrow = findChild(card, "trendArrow")
            compare(arrow.visible, data.visible)
            compare(arrow.text, data.text)
            sameColor(arrow.color, data.color === "transparent" ? "#00000000" : appTheme[data.color], "arrow colour")
        }

        function test_labelAndUnit() {
            const card = createTemporaryObject(statComponent, stage, { label: "Elapsed", value: "1:42" })
            const label = findChild(card, "label")
            compare(label.text, "Elapsed", "the text itself is unchanged")
            compare(label.font.capitalization, Font.AllUppercase)
            compare(label.font.letterSpacing, 0.5)
            verify(!findChild(card, "unit").visible, "an empty unit is hidden")
            // A tile free to grow takes the label's width; a tile held narrow wraps it onto a
            // second line and grows in height, and elides only past two lines.
            card.label = "Exploitability (today / total)"
            verify(card.implicitWidth > 160, "grows to the label: " + card.implicitWidth)
            card.width = 160
            tryVerify(() => label.lineCount === 2, 5000, "wraps in a narrow tile")
            verify(!label.truncated)
            tryVerify(() => card.implicitHeight > 80, 5000, "taller for the second line")
            card.label = "Exploitability of the whole tree in big blinds, today and in total, per street"
            tryVerify(() => label.truncated, 5000, "a label beyond two lines elides")
            sameColor(findChild(card, "accentDot").color, appTheme.accent, "dot")
        }

        function test_statCardFallbacks() {
            const card = createTemporaryObject(statComponent, stage, { theme: undefined, trend: "down" })
            sameColor(card.color, "#1C2128", "fill")
            sameColor(card.border.color, "#30363D", "border")
            sameColor(findChild(card, "label").color, "#8B949E", "label")
            sameColor(findChild(card, "value").color, "#F0F6FC", "value")
            sameColor(findChild(card, "trendArrow").color, "#F85149", "down arrow")
            sameColor(card.accentColor, "#3FB950", "dot")
        }

        function test_percentage_data() {
            return [
                { tag: "0", value: 0, text: "0%" },
                { tag: "0.004", value: 0.004, text: "0%" },
                { tag: "0.005 rounds up", value: 0.005, text: "1%" },
                { tag: "0.125 rounds half up", value: 0.125, text: "13%" },
                { tag: "0.5", value: 0.5, text: "50%" },
                { tag: "1", value: 1, text: "100%" },
                { tag: "1.2 is not clamped", value: 1.2, text: "120%" },
            ]
        }

        function test_percentage(data) {
            const ring = createTemporaryObject(ringComponent, stage, { value: data.value })
            compare(findChild(ring, "percentageText").text, data.text)
        }

        function test_textSizesFollowWidth_data() {
            return [
                { tag: "100", w: 100, h: 100, percent: 22, dots: 18, radius: 46 },
                { tag: "140 stroke 10", w: 140, h: 140, stroke: 10, percent: 30, dots: 25, radius: 65 },
                { tag: "200 x 100", w: 200, h: 100, percent: 44, dots: 36, radius: 46 },
            ]
        }

        function test_textSizesFollowWidth(data) {
            const ring = createTemporaryObject(ringComponent, stage, { width: data.w, height: data.h })
            if (data.stroke)
                ring.strokeWidth = data.stroke
            compare(findChild(ring, "percentageText").font.pixelSize, data.percent)
            compare(findChild(ring, "indeterminateText").font.pixelSize, data.dots)
            compare(ring._radius, data.radius)
        }

        function test_texts() {
            const ring = createTemporaryObject(ringComponent, stage, { value: 0.3 })
            const percent = findChild(ring, "percentageText")
            const dots = findChild(ring, "indeterminateText")
            verify(percent.visible && !dots.visible)
            ring.showPercentage = false
            verify(!percent.visible && !dots.visible, "no text at all")
            ring.indeterminate = true
            ring.showPercentage = true
            verify(!percent.visible, "never a percentage while indeterminate")
            verify(dots.visible)
            compare(dots.text, "...")
            sameColor(dots.color, appTheme.textMuted, "dots colour")
            sameColor(percent.color, appTheme.text, "percentage colour")
        }

        function test_valueAnimates() {
            const ring = createTemporaryObject(ringComponent, stage, { value: 0.2 })
            const canvas = findChild(ring, "progressCanvas")
            tryCompare(canvas, "animatedValue", 0.2)
            ring.value = 0.6
            compare(findChild(ring, "percentageText").text, "60%", "the text changes at once")
            verify(canvas.animatedValue < 0.6, "the arc sweeps")
            tryCompare(canvas, "animatedValue", 0.6, 5000)
        }

        function test_indeterminateSpins() {
            const ring = createTemporaryObject(ringComponent, stage, { value: 0.7 })
            const canvas = findChild(ring, "progressCanvas")
            const spin = findChild(ring, "spin")
            verify(!spin.running)
            ring.indeterminate = true
            verify(spin.running)
            compare(spin.duration, 1500)
            tryCompare(canvas, "animatedValue", 0.25, 5000, "a quarter arc turns")
            ring.indeterminate = false
            verify(!spin.running)
            compare(canvas.rotation, 0, "the arc layer is upright again")
            tryCompare(canvas, "animatedValue", 0.7, 5000)
        }

        // Pixel at the angle (clockwise from the top) on the ring's circle.
        function ringPixel(image, ring, turn) {
            const angle = -Math.PI / 2 + 2 * Math.PI * turn
            return image.pixel(Math.round(ring.width / 2 + ring._radius * Math.cos(angle)),
                               Math.round(ring.height / 2 + ring._radius * Math.sin(angle)))
        }

        function expectPixel(actual, expected, what) {
            const e = Qt.color(expected)
            verify(Math.abs(actual.r - e.r) < 0.04 && Math.abs(actual.g - e.g) < 0.04
                   && Math.abs(actual.b - e.b) < 0.04, `${what}: ${actual} is not ${expected}`)
        }

        function test_arcPixels_data() {
            return [
                { tag: "0: track only", value: 0, arc: [], track: [0, 0.25, 0.5, 0.75] },
                { tag: "0.5: right half", value: 0.5, arc: [0.1, 0.25, 0.4], track: [0.6, 0.75, 0.9] },
                { tag: "1: full circle", value: 1, arc: [0, 0.25, 0.5, 0.75], track: [] },
            ]
        }

        function test_arcPixels(data) {
            const ring = createTemporaryObject(ringComponent, stage, { value: data.value, width: 120, height: 120 })
            tryCompare(findChild(ring, "progressCanvas"), "animatedValue", data.value)
            waitForRendering(ring)
            const image = grabImage(ring)
            for (const turn of data.arc)
                expectPixel(ringPixel(image, ring, turn), appTheme.accent, "arc at " + turn)
            for (const turn of data.track)
                expectPixel(ringPixel(image, ring, turn), appTheme.surface3, "track at " + turn)
        }

        function test_paletteSwitchRepaints() {
            const ring = createTemporaryObject(ringComponent, stage, { value: 0.5, width: 120, height: 120 })
            tryCompare(findChild(ring, "progressCanvas"), "animatedValue", 0.5)
            waitForRendering(ring)
            expectPixel(ringPixel(grabImage(ring), ring, 0.25), "#3FB950", "dark arc")
            appTheme.dark = false
            tryVerify(() => {
                const image = grabImage(ring)
                const arc = ringPixel(image, ring, 0.25), track = ringPixel(image, ring, 0.75)
                return Math.abs(arc.g - Qt.color("#16A34A").g) < 0.04 && Math.abs(track.r - Qt.color("#E2E8F0").r) < 0.04
            }, 2000, "arc and track take the light colours")
            ring.strokeWidth = 16
            tryVerify(() => {
                const image = grabImage(ring)
                // Just inside the old 8 px stroke, now covered by the 16 px one.
                const p = image.pixel(ring.width / 2 + ring._radius + 6, ring.height / 2)
                return Math.abs(p.g - Qt.color("#16A34A").g) < 0.04
            }, 2000, "a thicker stroke repaints")
        }
    }
}
