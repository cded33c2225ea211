import QtQuick
import QtTest
import Varnholt

TestCase {
    id: testCase

    name: "Theme"

    Theme {
        id: theme
    }

    Typography {
        id: type
    }

    function init() {
        theme.dark = true
        theme.useAccentOverride = false
        theme.accentOverride = "#3FB950"
    }

    // Tokens are 8-bit colours; HSV round trips may move the 16-bit channels by one step.
    function sameColor(actual, expected, what) {
        compare(String(actual).toUpperCase(), String(expected).toUpperCase(), what)
    }

    function compareHsl(actual, hue, saturation, lightness, what) {
        fuzzyCompare(actual.hslHue, hue, 0.002, what + " hue")
        fuzzyCompare(actual.hslSaturation, saturation, 0.002, what + " saturation")
        fuzzyCompare(actual.hslLightness, lightness, 0.002, what + " lightness")
        fuzzyCompare(actual.a, 1.0, 0.001, what + " alpha")
    }

    function test_palettes_data() {
        return [
            { tag: "bg0", dark: "#080B12", light: "#F4F6F9" },
            { tag: "bg1", dark: "#0D1117", light: "#FFFFFF" },
            { tag: "bg2", dark: "#161B22", light: "#F8FAFC" },
            { tag: "surface", dark: "#1C2128", light: "#FFFFFF" },
            { tag: "surface2", dark: "#21262D", light: "#F1F5F9" },
            { tag: "surface3", dark: "#2D333B", light: "#E2E8F0" },
            { tag: "surfaceHover", dark: "#30363D", light: "#E8ECF2" },
            { tag: "stroke", dark: "#30363D", light: "#D1D9E0" },
            { tag: "strokeLight", dark: "#21262D", light: "#E5E9EF" },
            { tag: "strokeFocus", dark: "#58A6FF", light: "#2563EB" },
            { tag: "text", dark: "#F0F6FC", light: "#1F2937" },
            { tag: "textMuted", dark: "#8B949E", light: "#6B7280" },
            { tag: "textFaint", dark: "#6E7681", light: "#9CA3AF" },
            { tag: "textInverse", dark: "#0D1117", light: "#FFFFFF" },
            { tag: "actionFold", dark: "#E06C75", light: "#B91C1C" },
            { tag: "actionCheck", dark: "#3FB950", light: "#16A34A" },
            { tag: "actionCall", dark: "#58A6FF", light: "#2563EB" },
            { tag: "actionBet", dark: "#A371F7", light: "#7C3AED" },
            { tag: "actionRaise", dark: "#F0883E", light: "#EA580C" },
            { tag: "_defaultAccent", dark: "#3FB950", light: "#16A34A" },
            { tag: "accent", dark: "#3FB950", light: "#16A34A" },
            { tag: "success", dark: "#3FB950", light: "#16A34A" },
            { tag: "gold", dark: "#F0B429", light: "#D97706" },
            { tag: "goldMuted", dark: "#9E6A03", light: "#92400E" },
            { tag: "info", dark: "#58A6FF", light: "#2563EB" },
            { tag: "infoMuted", dark: "#1F6FEB", light: "#1D4ED8" },
            { tag: "warn", dark: "#F0883E", light: "#D97706" },
            { tag: "danger", dark: "#F85149", light: "#DC2626" },
            { tag: "suitSpades", dark: "#1F2937", light: "#1F2937" },
            { tag: "suitHearts", dark: "#F85149", light: "#DC2626" },
            { tag: "suitDiamonds", dark: "#58A6FF", light: "#2563EB" },
            { tag: "suitClubs", dark: "#3FB950", light: "#16A34A" },
            { tag: "cardFace", dark: "#FFFEF5", light: "#FFFEF5" },
            { tag: "cardBack", dark: "#1C4B82", light: "#1E3A5F" },
            { tag: "cardBorder", dark: "#30363D", light: "#D1D9E0" },
            { tag: "heatCold", dark: "#1F6FEB", light: "#3B82F6" },
            { tag: "heatWarm", dark: "#F0883E", light: "#F59E0B" },
            { tag: "heatHot", dark: "#F85149", light: "#EF4444" },
        ]
    }

    function test_palettes(data) {
        sameColor(theme[data.tag], data.dark, "dark " + data.tag)
        theme.dark = false
        sameColor(theme[data.tag], data.light, "light " + data.tag)
        theme.dark = true
        sameColor(theme[data.tag], data.dark, "dark again " + data.tag)
    }

    function test_constants_data() {
        return [
            { tag: "radiusXs", value: 4 }, { tag: "radiusSm", value: 8 }, { tag: "radiusMd", value: 12 },
            { tag: "radiusLg", value: 16 }, { tag: "radiusXl", value: 20 }, { tag: "radiusFull", value: 9999 },
            { tag: "spaceXs", value: 4 }, { tag: "spaceSm", value: 8 }, { tag: "spaceMd", value: 12 },
            { tag: "spaceLg", value: 16 }, { tag: "spaceXl", value: 24 }, { tag: "space2Xl", value: 32 },
            { tag: "durationFast", value: 100 }, { tag: "durationNormal", value: 200 },
            { tag: "durationSlow", value: 300 },
            { tag: "fontFamily", value: "Segoe UI, system-ui, -apple-system, sans-serif" },
            { tag: "fontMono", value: "JetBrains Mono, Cascadia Code, Consolas, monospace" },
        ]
    }

    function test_constants(data) {
        compare(theme[data.tag], data.value)
        theme.dark = false
        compare(theme[data.tag], data.value, "unchanged in the light palette")
    }

    function test_shadows() {
        compare(theme.shadowOpacity, 0.5)
        compare(theme.shadowSm, "0 1px 2px rgba(0,0,0,0.5)")
        compare(theme.shadowMd, "0 4px 6px rgba(0,0,0,0.5)")
        compare(theme.shadowLg, "0 10px 15px rgba(0,0,0,0.5)")
        theme.dark = false
        compare(theme.shadowOpacity, 0.15)
        compare(theme.shadowSm, "0 1px 2px rgba(0,0,0,0.1)")
        compare(theme.shadowMd, "0 4px 6px rgba(0,0,0,0.1)")
        compare(theme.shadowLg, "0 10px 15px rgba(0,0,0,0.1)")
    }

    function test_tokensAreReadOnly() {
        for (const token of ["bg0", "actionCheck", "radiusSm", "shadowOpacity", "success"]) {
            const before = theme[token]
            let refused = false
            try {
                theme[token] = 1
            } catch (e) {
                refused = true
            }
            verify(refused, token + " accepted an assignment")
            compare(theme[token], before)
        }
    }

    // Derived shades: HSV value divided (darken) or multiplied (lighten) by 1 + amount.
    function test_derivedShades() {
        fuzzyCompare(theme.actionAllIn.hsvValue, Qt.color("#F0883E").hsvValue / 1.35, 0.005)
        fuzzyCompare(theme.actionAllIn.hsvHue, Qt.color("#F0883E").hsvHue, 0.005)
        fuzzyCompare(theme.accentMuted.hsvValue, Qt.color("#3FB950").hsvValue / 1.6, 0.005)
        fuzzyCompare(theme.accentHover.hsvValue, Qt.color("#3FB950").hsvValue * 1.12, 0.005)
        theme.dark = false
        fuzzyCompare(theme.actionAllIn.hsvValue, Qt.color("#EA580C").hsvValue / 1.20, 0.005)
        fuzzyCompare(theme.accentMuted.hsvValue, Qt.color("#16A34A").hsvValue / 1.35, 0.005)
    }

    function test_actionColorNames_data() {
        return [
            { tag: "undefined", action: undefined, token: "textMuted" },
            { tag: "null", action: null, token: "textMuted" },
            { tag: "empty", action: "", token: "textMuted" },
            { tag: "fold", action: "fold", token: "actionFold" },
            { tag: "Check label", action: "Check", token: "actionCheck" },
            { tag: "call", action: "call", token: "actionCall" },
            { tag: "Bet without size", action: "Bet", token: "actionBet" },
            { tag: "raise without size", action: "raise", token: "actionRaise" },
            { tag: "All-In label", action: "All-In", token: "actionAllIn" },
            { tag: "ALLIN", action: "ALLIN", token: "actionAllIn" },
            { tag: "all_in", action: "all_in", token: "actionAllIn" },
            { tag: "all in (space)", action: "all in", token: "textMuted" },
            { tag: "chance", action: "chance", token: "textMuted" },
            { tag: "none", action: "none", token: "textMuted" },
            { tag: "leading space", action: " bet 33%", token: "textMuted" },
            { tag: "trailing space on a name", action: "fold ", token: "textMuted" },
            { tag: "no percent sign", action: "bet 33", token: "textMuted" },
            { tag: "no space before size", action: "bet33%", token: "textMuted" },
            { tag: "size without leading digit", action: "bet .5%", token: "textMuted" },
            { tag: "number", action: 42, token: "textMuted" },
            { tag: "size too large to be finite", action: "bet 1" + "0".repeat(400) + "%", token: "textMuted" },
        ]
    }

    function test_actionColorNames(data) {
        sameColor(theme.actionColor(data.action), theme[data.token], "dark")
        theme.dark = false
        sameColor(theme.actionColor(data.action), theme[data.token], "light")
    }

    function test_actionColorRamp_data() {
        return [
            { tag: "Bet 33% dark", action: "Bet 33%", dark: true, h: 0.6996, s: 0.74, l: 0.593 },
            { tag: "bet 33% dark", action: "bet 33%", dark: true, h: 0.6996, s: 0.74, l: 0.593 },
            { tag: "raise 75% dark", action: "raise 75%", dark: true, h: 0.085, s: 0.78, l: 0.645 },
            { tag: "bet 100% light", action: "bet 100%", dark: false, h: 0.78, s: 0.74, l: 0.47 },
            { tag: "bet 0% is the start", action: "bet 0%", dark: true, h: 0.66, s: 0.74, l: 0.56 },
            { tag: "bet 200% is the end", action: "bet 200%", dark: true, h: 0.90, s: 0.74, l: 0.76 },
            { tag: "bet 350% clamps to the end", action: "bet 350%", dark: true, h: 0.90, s: 0.74, l: 0.76 },
            { tag: "raise 0% light", action: "raise 0%", dark: false, h: 0.07, s: 0.78, l: 0.44 },
            { tag: "raise 400% light", action: "raise 400%", dark: false, h: 0.11, s: 0.78, l: 0.56 },
            { tag: "space before percent", action: "bet 33.5 %", dark: true, h: 0.7002, s: 0.74, l: 0.5935 },
            { tag: "text after percent", action: "bet 33% (x)", dark: true, h: 0.6996, s: 0.74, l: 0.593 },
            { tag: "several spaces", action: "RAISE   50%", dark: true, h: 0.08, s: 0.78, l: 0.63 },
        ]
    }

    function test_actionColorRamp(data) {
        theme.dark = data.dark
        compareHsl(theme.actionColor(data.action), data.h, data.s, data.l, data.tag)
    }

    function test_actionColorFollowsPaletteInBinding() {
        const probe = Qt.createQmlObject("import QtQuick; QtObject { property var theme; "
                                         + "property color c: theme.actionColor('bet 100%') }", testCase)
        probe.theme = theme
        compareHsl(probe.c, 0.78, 0.74, 0.66, "dark")
        theme.dark = false
        compareHsl(probe.c, 0.78, 0.74, 0.47, "light")
        probe.destroy()
    }

    function test_accentOverride() {
        theme.accentOverride = "#FF8800"
        theme.useAccentOverride = true
        for (const dark of [true, false]) {
            theme.dark = dark
            sameColor(theme.accent, "#FF8800", "accent")
            sameColor(theme.success, "#FF8800", "success")
            // Orange sits too near the hearts' red to mark clubs: they keep the felt green.
            sameColor(theme.suitClubs, dark ? "#3FB950" : "#16A34A", "suitClubs")
            fuzzyCompare(theme.accentHover.hsvValue, Qt.color("#FF8800").hsvValue * 1.12 > 1 ? 1
                         : Qt.color("#FF8800").hsvValue * 1.12, 0.005)
            fuzzyCompare(theme.accentMuted.hsvValue, Qt.color("#FF8800").hsvValue / (dark ? 1.6 : 1.35), 0.005)
            sameColor(theme.actionCheck, dark ? "#3FB950" : "#16A34A", "check keeps the felt green")
            sameColor(theme.actionColor("check"), dark ? "#3FB950" : "#16A34A", "actionColor(check)")
        }
        theme.useAccentOverride = false
        sameColor(theme.accent, "#16A34A", "override off")
        theme.useAccentOverride = true
        sameColor(theme.accent, "#FF8800", "override on again restores the colour")
    }

    // A stored accent is passed on unchecked; only a hex colour may become the accent.
    function test_accentFallback_data() {
        return [
            { tag: "#RRGGBB", text: "#FF8800", expected: "#FF8800" },
            { tag: "#AARRGGBB", text: "#80FF8800", expected: "#80FF8800" },
            { tag: "lower-case hex", text: "#a371f7", expected: "#A371F7" },
            { tag: "garbage", text: "banana", expected: "" },
            { tag: "empty", text: "", expected: "" },
            { tag: "five digits", text: "#12345", expected: "" },
            { tag: "not hex digits", text: "#GGHHII", expected: "" },
            { tag: "hex without #", text: "FF8800", expected: "" },
            { tag: "colour name", text: "red", expected: "" },
            { tag: "short hex", text: "#F80", expected: "" },
            { tag: "surrounding space", text: " #FF8800", expected: "" },
            { tag: "colour value", text: Qt.rgba(1, 0.5, 0, 1), expected: "#FF8000" },
        ]
    }

    function test_accentFallback(data) {
        for (const dark of [true, false]) {
            theme.dark = dark
            theme.accentOverride = "#3FB950"
            theme.accentOverride = data.text
            theme.useAccentOverride = true
            const expected = data.expected !== "" ? data.expected : (dark ? "#3FB950" : "#16A34A")
            sameColor(theme.accent, expected, (dark ? "dark " : "light ") + data.tag)
            verify(theme.distinctFromSuits(theme.suitClubs), "clubs stay apart from the other suits")
        }
    }

    // The six accent presets in both palettes. Clubs take the accent only where it stays clearly
    // apart from hearts, diamonds and spades (CIE76 difference of at least 50).
    function test_clubsStayApart_data() {
        const rows = []
        const presets = [["Green", "#3FB950", true], ["Blue", "#58A6FF", false], ["Purple", "#A371F7", false],
                         ["Gold", "#F0B429", true], ["Orange", "#F0883E", false], ["Red", "#F85149", false]]
        for (const dark of [true, false])
            for (const p of presets)
                rows.push({ tag: (dark ? "dark " : "light ") + p[0], dark: dark, accent: p[1], tints: p[2] })
        return rows
    }

    function test_clubsStayApart(data) {
        theme.dark = data.dark
        theme.accentOverride = data.accent
        theme.useAccentOverride = true
        sameColor(theme.suitClubs, data.tints ? data.accent : (data.dark ? "#3FB950" : "#16A34A"), "clubs")
        const suits = [theme.suitColor("c"), theme.suitColor("d"), theme.suitColor("h"), theme.suitColor("s")]
        for (let i = 0; i < 4; ++i)
            for (let j = i + 1; j < 4; ++j)
                verify(theme.colorDifference(suits[i], suits[j]) >= 50, "suits " + i + " and " + j + " apart")
    }

    // WCAG 2 contrast of the label on accent-filled buttons, measured at the middle of their
    // gradient. The figures were worked out apart from the theme (sRGB luminance, HSV darkening);
    // where neither foreground reaches 4.5:1 (light purple and red) the better one is taken.
    function test_accentLabelContrast_data() {
        return [
            { tag: "dark Green", dark: true, accent: "#3FB950", fg: "dark", ratio: 5.05 },
            { tag: "dark Blue", dark: true, accent: "#58A6FF", fg: "dark", ratio: 5.08 },
            { tag: "dark Purple", dark: true, accent: "#A371F7", fg: "light", ratio: 4.82 },
            { tag: "dark Gold", dark: true, accent: "#F0B429", fg: "dark", ratio: 6.73 },
            { tag: "dark Orange", dark: true, accent: "#F0883E", fg: "dark", ratio: 5.06 },
            { tag: "dark Red", dark: true, accent: "#F85149", fg: "light", ratio: 4.84 },
            { tag: "light Green", dark: false, accent: "#3FB950", fg: "dark", ratio: 5.72 },
            { tag: "light Blue", dark: false, accent: "#58A6FF", fg: "dark", ratio: 5.75 },
            { tag: "light Purple", dark: false, accent: "#A371F7", fg: "dark", ratio: 4.41 },
            { tag: "light Gold", dark: false, accent: "#F0B429", fg: "dark", ratio: 7.69 },
            { tag: "light Orange", dark: false, accent: "#F0883E", fg: "dark", ratio: 5.74 },
            { tag: "light Red", dark: false, accent: "#F85149", fg: "dark", ratio: 4.39 },
        ]
    }

    function test_accentLabelContrast(data) {
        theme.dark = data.dark
        theme.accentOverride = data.accent
        theme.useAccentOverride = true
        sameColor(theme.textOnAccent, data.fg === "dark" ? "#0D1117" : "#FFFFFF", "label colour")
        fuzzyCompare(theme.contrastRatio(theme.textOnAccent, theme.accentFill), data.ratio, 0.05)
        const other = data.fg === "dark" ? theme.foregroundLight : theme.foregroundDark
        verify(theme.contrastRatio(other, theme.accentFill) < data.ratio, "the other foreground reads worse")
    }

    // The buttons draw with the token: the label of a primary button is the theme's choice.
    function test_contrastRatioKnownValues() {
        fuzzyCompare(theme.contrastRatio("#FFFFFF", "#000000"), 21, 0.001)
        fuzzyCompare(theme.contrastRatio("#777777", "#FFFFFF"), 4.48, 0.01)
        fuzzyCompare(theme.contrastRatio("#FFFFFF", "#FFFFFF"), 1, 0.001)
    }

    function test_suitColor_data() {
        return [
            { tag: "s", suit: "s", token: "suitSpades" },
            { tag: "Spades", suit: "Spades", token: "suitSpades" },
            { tag: "H", suit: "H", token: "suitHearts" },
            { tag: "hearts", suit: "hearts", token: "suitHearts" },
            { tag: "d", suit: "d", token: "suitDiamonds" },
            { tag: "DIAMONDS", suit: "DIAMONDS", token: "suitDiamonds" },
            { tag: "c", suit: "c", token: "suitClubs" },
            { tag: "clubs", suit: "clubs", token: "suitClubs" },
            { tag: "x", suit: "x", token: "text" },
            { tag: "empty", suit: "", token: "text" },
            { tag: "sh", suit: "sh", token: "text" },
        ]
    }

    function test_suitColor(data) {
        sameColor(theme.suitColor(data.suit), theme[data.token], "dark")
        theme.dark = false
        sameColor(theme.suitColor(data.suit), theme[data.token], "light")
    }

    function test_spadesStayDark() {
        sameColor(theme.suitColor("Spades"), "#1F2937", "dark")
        theme.dark = false
        sameColor(theme.suitColor("Spades"), "#1F2937", "light")
    }

    function test_withOpacityReplacesAlpha() {
        theme.accentOverride = "#40FF8800"
        theme.useAccentOverride = true
        const faded = theme.withOpacity(theme.accent, 0.55)
        fuzzyCompare(faded.r, 1.0, 0.002)
        fuzzyCompare(faded.g, 0x88 / 255, 0.002)
        fuzzyCompare(faded.b, 0.0, 0.002)
        fuzzyCompare(faded.a, 0.55, 0.002)
        fuzzyCompare(theme.withOpacity("#3FB950", 0.2).a, 0.2, 0.002)
    }

    function test_lightenDarken() {
        for (const c of ["#3FB950", "#F0883E", "#80102030"]) {
            sameColor(theme.lighten(c, 0), c, "lighten by 0")
            sameColor(theme.darken(c, 0), c, "darken by 0")
        }
        const darker = theme.darken("#F0883E", 0.5)
        fuzzyCompare(darker.hsvValue, Qt.color("#F0883E").hsvValue / 1.5, 0.005)
        fuzzyCompare(darker.hsvHue, Qt.color("#F0883E").hsvHue, 0.005)
        const lighter = theme.lighten("#204060", 0.5)
        fuzzyCompare(lighter.hsvValue, Qt.color("#204060").hsvValue * 1.5, 0.005)
        fuzzyCompare(theme.darken("#80F0883E", 0.5).a, Qt.color("#80F0883E").a, 0.002, "alpha kept")
    }

    function test_typography_data() {
        return [
            { tag: "displayLg", value: 36 }, { tag: "displayMd", value: 30 }, { tag: "displaySm", value: 24 },
            { tag: "headingLg", value: 20 }, { tag: "headingMd", value: 18 }, { tag: "headingSm", value: 16 },
            { tag: "bodyLg", value: 15 }, { tag: "bodyMd", value: 14 }, { tag: "bodySm", value: 13 },
            { tag: "labelLg", value: 13 }, { tag: "labelMd", value: 12 }, { tag: "labelSm", value: 11 },
            { tag: "mono", value: 13 },
            { tag: "h1", value: 30 }, { tag: "h2", value: 20 }, { tag: "h3", value: 18 },
            { tag: "body", value: 14 }, { tag: "small", value: 12 },
            { tag: "weightLight", value: Font.Light }, { tag: "weightRegular", value: Font.Normal },
            { tag: "weightMedium", value: Font.Medium }, { tag: "weightSemibold", value: Font.DemiBold },
            { tag: "weightBold", value: Font.Bold }, { tag: "weightExtrabold", value: Font.ExtraBold },
            { tag: "lineHeightTight", value: 1.25 }, { tag: "lineHeightNormal", value: 1.5 },
            { tag: "lineHeightRelaxed", value: 1.75 },
            { tag: "trackingTight", value: -0.025 }, { tag: "trackingNormal", value: 0 },
            { tag: "trackingWide", value: 0.025 },
        ]
    }

    function test_typography(data) {
        compare(type[data.tag], data.value)
        let refused = false
        try {
            type[data.tag] = 99
        } catch (e) {
            refused = true
        }
        verify(refused, "assignment refused")
        compare(type[data.tag], data.value)
    }
}
