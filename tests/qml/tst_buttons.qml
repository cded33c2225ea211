import QtQuick
import QtTest
import Varnholt

// PrimaryButton and SecondaryButton: content row, spinner, looks per state, clicks.
Item {
    id: stage

    width: 640
    height: 480

    Theme {
        id: appTheme
    }

    Component {
        id: primaryComponent

        PrimaryButton {
            x: 100
            y: 100
            theme: appTheme
            text: "Solve"
        }
    }

    Component {
        id: secondaryComponent

        SecondaryButton {
            x: 100
            y: 100
            theme: appTheme
            text: "Cancel"
        }
    }

    Component {
        id: dialogButtonComponent

        DialogButton {
            x: 100
            y: 100
            theme: appTheme
            text: "Save"
        }
    }

    Component {
        id: flatButtonComponent

        FlatButton {
            x: 100
            y: 100
            implicitWidth: 90
            theme: appTheme
            text: "Delete"
        }
    }

    Component {
        id: hiddenComponent

        Item {
            visible: false
        }
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }

    TestCase {
        id: testCase

        name: "Buttons"
        when: windowShown

        function init() {
            appTheme.dark = true
            appTheme.useAccentOverride = false
            mouseMove(stage, 5, 5)
        }

        function sameColor(actual, expected, what) {
            compare(String(actual).toUpperCase(), String(expected).toUpperCase(), what)
        }

        function centreX(item) {
            return item.mapToItem(stage, item.width / 2, 0).x
        }

        function test_labelAloneIsCentred_data() {
            return [{ tag: "primary", component: primaryComponent }, { tag: "secondary", component: secondaryComponent }]
        }

        function test_labelAloneIsCentred(data) {
            const button = createTemporaryObject(data.component, stage, { width: 240 })
            const label = findChild(button, "label")
            tryVerify(() => Math.abs(centreX(label) - centreX(button)) <= 0.51, 5000, "label centred")
            compare(label.width, label.implicitWidth)
            compare(button.implicitHeight, 40)
            compare(button.font.pixelSize, 14)
            compare(button.font.weight, Font.DemiBold)
            verify(button.implicitWidth >= label.implicitWidth + button.leftPadding + button.rightPadding)
        }

        function test_visibleLeadingItem_data() {
            return [
                { tag: "primary icon over glyph", component: primaryComponent, props: { iconName: "bolt", iconText: "▶" },
                  icon: true, glyph: false, spinner: false },
                { tag: "primary glyph", component: primaryComponent, props: { iconText: "▶" },
                  icon: false, glyph: true, spinner: false },
                { tag: "primary loading hides icon", component: primaryComponent, props: { iconName: "bolt", loading: true },
                  icon: false, glyph: false, spinner: true },
                { tag: "primary loading hides glyph", component: primaryComponent, props: { iconText: "+", loading: true },
                  icon: false, glyph: false, spinner: true },
                { tag: "secondary icon over glyph", component: secondaryComponent, props: { iconName: "save", iconText: "✓" },
                  icon: true, glyph: false },
                { tag: "secondary glyph", component: secondaryComponent, props: { iconText: "✓" },
                  icon: false, glyph: true },
            ]
        }

        function test_visibleLeadingItem(data) {
            const button = createTemporaryObject(data.component, stage, data.props)
            compare(findChild(button, "icon").visible, data.icon, "icon")
            compare(findChild(button, "glyph").visible, data.glyph, "glyph")
            if (data.spinner !== undefined)
                compare(findChild(button, "spinner").visible, data.spinner, "spinner")
            const lead = data.icon || data.spinner ? 16 : data.glyph ? findChild(button, "glyph").implicitWidth : 0
            compare(button.contentItem.implicitWidth, lead + 8 + findChild(button, "label").implicitWidth,
                    "one leading item plus spacing before the label")
        }

        // A page that is not shown yet must still lay its buttons out at their real width.
        function test_hiddenButtonKeepsItsWidth_data() {
            return test_visibleLeadingItem_data()
        }

        function test_hiddenButtonKeepsItsWidth(data) {
            const shown = createTemporaryObject(data.component, stage, data.props)
            const hiddenParent = createTemporaryObject(hiddenComponent, stage)
            const hidden = createTemporaryObject(data.component, hiddenParent, data.props)
            compare(hidden.implicitWidth, shown.implicitWidth)
        }

        function test_loadingTogglesSpinner() {
            const button = createTemporaryObject(primaryComponent, stage, { iconName: "bolt" })
            const spinner = findChild(button, "spinner")
            const spin = findChild(button, "spinnerTurn")
            verify(!spin.running)
            button.loading = true
            verify(spinner.visible)
            verify(spin.running)
            compare(spin.duration, 1000)
            button.loading = false
            verify(!spinner.visible)
            verify(!spin.running, "spinner stops")
            verify(findChild(button, "icon").visible, "icon is back")
        }

        function test_loadingButtonStillClicks() {
            const button = createTemporaryObject(primaryComponent, stage, { loading: true })
            const clicks = createTemporaryObject(signalSpyComponent, testCase, { target: button, signalName: "clicked" })
            mouseClick(button)
            compare(clicks.count, 1)
        }

        function gradientStops(button) {
            const stops = button.background.gradient.stops
            return [stops[0].color, stops[1].color]
        }

        // Light mode with the blue accent drew white at 2.6:1; the label now takes the legible one.
        function test_primaryLabelReadsOnALightAccent() {
            appTheme.dark = false
            appTheme.accentOverride = "#58A6FF"
            appTheme.useAccentOverride = true
            const button = createTemporaryObject(primaryComponent, stage, { text: "Save Settings" })
            const label = findChild(button, "label")
            sameColor(label.color, "#0D1117", "dark label on light blue")
            verify(appTheme.contrastRatio(label.color, appTheme.accentFill) >= 4.5)
            appTheme.accentOverride = "#F85149"
            appTheme.dark = true
            sameColor(label.color, "#FFFFFF", "light label on the darker red gradient")
            appTheme.useAccentOverride = false
        }

        // The dialogs' confirm buttons are accent-filled too; the danger button stays white on red.
        function test_dialogButtonLabels_data() {
            return [
                { tag: "confirm on light blue", look: "confirm", dark: false, accent: "#58A6FF", label: "#0D1117" },
                { tag: "import on gold", look: "import", dark: true, accent: "#F0B429", label: "#0D1117" },
                { tag: "confirm on dark red", look: "confirm", dark: true, accent: "#F85149", label: "#FFFFFF" },
                { tag: "danger", look: "danger", dark: false, accent: "#F0B429", label: "#FFFFFF" },
                // Disabled, the faint label: the accent's dark label on a grey button looked ready to press.
                { tag: "disabled confirm, light", look: "confirm", dark: false, accent: "#3FB950", enabled: false, label: "#9CA3AF" },
                { tag: "disabled import, dark", look: "import", dark: true, accent: "#F0B429", enabled: false, label: "#6E7681" },
            ]
        }

        function test_dialogButtonLabels(data) {
            appTheme.dark = data.dark
            appTheme.accentOverride = data.accent
            appTheme.useAccentOverride = true
            const button = createTemporaryObject(dialogButtonComponent, stage, { look: data.look,
                                                                                 enabled: data.enabled !== false })
            sameColor(button.contentItem.color, data.label, "label")
        }

        // A dialog's button keeps its base width for a short label and grows for a long one (a
        // translation), so its label is never wider than the button.
        function test_dialogButtonWidth_data() {
            return [
                { tag: "short label", props: { text: "OK" }, width: 90 },
                { tag: "long label", props: { text: "Anhalten und schlie\u00dfen" }, width: -1 },
                { tag: "wider base", props: { text: "Clear", baseWidth: 110 }, width: 110 },
            ]
        }

        function test_dialogButtonWidth(data) {
            const button = createTemporaryObject(dialogButtonComponent, stage, data.props)
            const label = button.contentItem
            if (data.width > 0)
                compare(button.width, data.width)
            else
                verify(button.width > 90, "wider than the base: " + button.width)
            verify(label.implicitWidth + 24 <= button.width + 0.5, label.implicitWidth + " in " + button.width)
        }

        function test_primaryStates() {
            // Controls track hover only where the platform asks for hover effects; the tests ask explicitly.
            const button = createTemporaryObject(primaryComponent, stage, { hoverEnabled: true })
            waitForRendering(button)
            let [top, bottom] = gradientStops(button)
            sameColor(top, appTheme.accent, "rest top")
            sameColor(bottom, appTheme.accentMuted, "rest bottom")
            sameColor(button._contentColor, appTheme.textOnAccent, "content")

            mouseMove(button, 10, 10)
            tryVerify(() => button.hovered)
            ;[top, bottom] = gradientStops(button)
            sameColor(top, Qt.lighter(appTheme.accent, 1.1), "hovered top")
            sameColor(bottom, appTheme.accentMuted, "hovered bottom")
            tryCompare(button, "scale", 1.02)

            mousePress(button, 10, 10)
            ;[top, bottom] = gradientStops(button)
            sameColor(top, Qt.darker(appTheme.accent, 1.1), "pressed top")
            sameColor(bottom, Qt.darker(appTheme.accentMuted, 1.1), "pressed bottom")
            mouseRelease(button, 10, 10)
        }

        function test_primaryDisabled() {
            const button = createTemporaryObject(primaryComponent, stage,
                                                 { enabled: false, iconText: "▶", hoverEnabled: true })
            waitForRendering(button)
            const [top, bottom] = gradientStops(button)
            sameColor(top, appTheme.surface3, "top")
            sameColor(bottom, appTheme.surface2, "bottom")
            sameColor(button._contentColor, appTheme.text, "content colour")
            compare(findChild(button, "label").opacity, 0.85)
            compare(findChild(button, "glyph").opacity, 0.85)
            mouseMove(button, 10, 10)
            wait(150)
            compare(button.scale, 1.0, "no hover growth while disabled")
        }

        function test_primaryFallbacks() {
            const button = createTemporaryObject(primaryComponent, stage, { theme: undefined })
            const [top, bottom] = gradientStops(button)
            sameColor(top, "#3FB950", "top")
            sameColor(bottom, "#238636", "bottom")
            compare(button.background.radius, 8)
        }

        // Background after its 100 ms colour animations have settled.
        function expectSecondaryLook(button, fill, border, borderWidth, what) {
            tryVerify(() => Qt.colorEqual(button.background.color, fill), 5000, what + ": fill " + button.background.color)
            tryVerify(() => Qt.colorEqual(button.background.border.color, border), 5000,
                      what + ": border " + button.background.border.color)
            compare(button.background.border.width, borderWidth, what + ": border width")
        }

        function test_secondaryLooks_data() {
            return [
                { tag: "rest", props: {}, hover: false, fill: "surface", border: "stroke", width: 1 },
                { tag: "hovered", props: {}, hover: true, fill: "surfaceHover", border: "strokeFocus", width: 1 },
                { tag: "selected", props: { selected: true }, hover: false, fill: "surface2", border: "strokeFocus", width: 2 },
                { tag: "selected and hovered", props: { selected: true }, hover: true, fill: "surface2", border: "strokeFocus", width: 2 },
                { tag: "danger", props: { danger: true }, hover: false, fill: "surface", border: "danger", width: 1 },
                { tag: "danger hovered", props: { danger: true }, hover: true, fill: "surfaceHover", border: "danger", width: 1 },
                { tag: "danger selected", props: { danger: true, selected: true }, hover: false, fill: "surface2", border: "danger", width: 2 },
                { tag: "disabled keeps its look", props: { enabled: false }, hover: false, fill: "surface", border: "stroke", width: 1 },
            ]
        }

        function test_secondaryLooks(data) {
            const button = createTemporaryObject(secondaryComponent, stage, data.props)
            button.hoverEnabled = true
            if (data.hover) {
                mouseMove(button, 10, 10)
                tryVerify(() => button.hovered)
            }
            expectSecondaryLook(button, appTheme[data.fill], appTheme[data.border], data.width, data.tag)
            const enabled = data.props.enabled !== false
            compare(findChild(button, "label").opacity, enabled ? 1.0 : 0.5)
            sameColor(findChild(button, "label").color, data.props.danger ? appTheme.danger : appTheme.text, "label colour")
            sameColor(findChild(button, "icon").color, data.props.danger ? appTheme.danger : appTheme.text, "icon colour")
        }

        function test_secondaryPressedWins() {
            const button = createTemporaryObject(secondaryComponent, stage, { selected: true })
            mousePress(button, 10, 10)
            expectSecondaryLook(button, appTheme.surface3, appTheme.strokeFocus, 2, "pressed while selected")
            mouseRelease(button, 10, 10)
        }

        // The pixels 2, 3 and 5 left of the button's left edge, half way down, as drawn on the stage
        // (a grab renders the window as it stands).
        function pixelsLeftOf(button) {
            const image = grabImage(stage)
            const at = button.mapToItem(stage, 0, button.height / 2)
            return [2, 3, 5].map(dx => image.pixel(Math.floor(at.x) - dx, Math.floor(at.y)))
        }

        function near(actual, expected) {
            return Math.abs(actual.r - expected.r) < 0.08 && Math.abs(actual.g - expected.g) < 0.08
                   && Math.abs(actual.b - expected.b) < 0.08
        }

        // Two buttons side by side: the first takes the focus by a click and shows no ring; Tab moves
        // the focus to the second, which shows a ring in the palette's focus colour just outside its
        // edge; a click on the first takes the focus back without a ring. Every look of every themed
        // button, in both palettes.
        function test_keyboardFocusShowsARing_data() {
            const looks = [
                { tag: "dialog plain", component: dialogButtonComponent, props: {} },
                { tag: "dialog confirm", component: dialogButtonComponent, props: { look: "confirm" } },
                { tag: "dialog danger", component: dialogButtonComponent, props: { look: "danger" } },
                { tag: "flat", component: flatButtonComponent, props: {} },
                { tag: "flat danger", component: flatButtonComponent, props: { danger: true } },
                { tag: "primary", component: primaryComponent, props: {} },
                { tag: "secondary", component: secondaryComponent, props: {} },
            ]
            const rows = []
            for (const dark of [true, false])
                for (const look of looks)
                    rows.push({ tag: look.tag + (dark ? ", dark" : ", light"), component: look.component, props: look.props, dark: dark })
            return rows
        }

        function test_keyboardFocusShowsARing(data) {
            appTheme.dark = data.dark
            const first = createTemporaryObject(data.component, stage, Object.assign({ x: 40, y: 200 }, data.props))
            const second = createTemporaryObject(data.component, stage, Object.assign({ x: 300, y: 200 }, data.props))
            const ring = findChild(second, "focusRing")
            verify(ring, "the button has a focus ring")
            mouseClick(first)
            mouseMove(stage, 5, 5)
            verify(first.activeFocus, "a click focuses")
            compare(findChild(first, "focusRing").visible, false, "no ring after a click")
            const before = pixelsLeftOf(first)[0]
            verify(!near(before, appTheme.strokeFocus), "nothing drawn in the focus colour: " + before)

            keyClick(Qt.Key_Tab)
            verify(second.activeFocus, "Tab moves the focus on")
            verify(second.visualFocus)
            compare(ring.visible, true)
            compare(findChild(first, "focusRing").visible, false, "the ring left the first")
            const drawn = pixelsLeftOf(second)
            verify(near(drawn[0], appTheme.strokeFocus), "the ring in " + appTheme.strokeFocus + ": " + drawn[0])
            verify(near(drawn[1], appTheme.strokeFocus), "two pixels wide")
            verify(!near(drawn[2], appTheme.strokeFocus), "and no wider")

            mouseClick(first)
            mouseMove(stage, 5, 5)
            verify(first.activeFocus, "a click takes the focus back")
            compare([findChild(first, "focusRing").visible, ring.visible], [false, false], "and shows no ring")
        }

        function test_unknownIconKeepsItsPlace() {
            ignoreWarning(new RegExp("nosuchicon"))
            const button = createTemporaryObject(secondaryComponent, stage, { iconName: "nosuchicon" })
            const icon = findChild(button, "icon")
            const image = findChild(icon, "image")
            tryCompare(image, "status", Image.Error)
            compare(icon.width, 16)
            verify(icon.visible)
            verify(findChild(button, "label").visible)
        }
    }
}
