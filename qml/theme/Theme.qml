import QtQuick

// Design tokens of the interface. One instance is created by the shell and handed down as `theme`;
// every token is a binding on the three inputs, so a palette or accent switch reaches all readers.
QtObject {
    id: theme

    // Inputs
    property bool dark: true
    property bool useAccentOverride: false
    // Held as written ("#RRGGBB" or "#AARRGGBB" text, or a colour) so that the stored setting, which the
    // shell passes on unchecked, can be validated: a colour property would turn garbage into black.
    property var accentOverride: "#3FB950"

    readonly property bool _accentOverrideUsable: useAccentOverride
                                                  && /^#([0-9a-f]{6}|[0-9a-f]{8})$/i.test(String(accentOverride))
    readonly property color _defaultAccent: dark ? "#3FB950" : "#16A34A"
    property color accent: _accentOverrideUsable ? accentOverride : _defaultAccent

    // Backgrounds
    readonly property color bg0: dark ? "#080B12" : "#F4F6F9"
    readonly property color bg1: dark ? "#0D1117" : "#FFFFFF"
    readonly property color bg2: dark ? "#161B22" : "#F8FAFC"
    readonly property color surface: dark ? "#1C2128" : "#FFFFFF"
    readonly property color surface2: dark ? "#21262D" : "#F1F5F9"
    readonly property color surface3: dark ? "#2D333B" : "#E2E8F0"
    readonly property color surfaceHover: dark ? "#30363D" : "#E8ECF2"

    // Borders and text
    readonly property color stroke: dark ? "#30363D" : "#D1D9E0"
    readonly property color strokeLight: dark ? "#21262D" : "#E5E9EF"
    readonly property color strokeFocus: dark ? "#58A6FF" : "#2563EB"
    readonly property color text: dark ? "#F0F6FC" : "#1F2937"
    readonly property color textMuted: dark ? "#8B949E" : "#6B7280"
    readonly property color textFaint: dark ? "#6E7681" : "#9CA3AF"
    readonly property color textInverse: dark ? "#0D1117" : "#FFFFFF"

    // Poker actions. Check keeps the built-in green whatever the user's accent, so it stays recognisable.
    readonly property color actionFold: dark ? "#E06C75" : "#B91C1C"
    readonly property color actionCheck: _defaultAccent
    readonly property color actionCall: dark ? "#58A6FF" : "#2563EB"
    readonly property color actionBet: dark ? "#A371F7" : "#7C3AED"
    readonly property color actionRaise: dark ? "#F0883E" : "#EA580C"
    readonly property color actionAllIn: darken(actionRaise, dark ? 0.35 : 0.20)

    // Accents and status
    readonly property color accentHover: lighten(accent, 0.12)
    readonly property color accentMuted: darken(accent, dark ? 0.6 : 0.35)
    // What an accent-filled button shows under its label: the middle of its accent gradient.
    readonly property color accentFill: mix(accent, accentMuted, 0.5)
    // Label colour on accent fills: whichever of the light and the dark foreground reads better.
    readonly property color textOnAccent: readableOn(accentFill)
    // The two label colours it picks from.
    readonly property color foregroundLight: "#FFFFFF"
    readonly property color foregroundDark: "#0D1117"
    readonly property color gold: dark ? "#F0B429" : "#D97706"
    readonly property color goldMuted: dark ? "#9E6A03" : "#92400E"
    readonly property color info: dark ? "#58A6FF" : "#2563EB"
    readonly property color infoMuted: dark ? "#1F6FEB" : "#1D4ED8"
    readonly property color success: accent
    readonly property color warn: dark ? "#F0883E" : "#D97706"
    readonly property color danger: dark ? "#F85149" : "#DC2626"

    // Suits and cards. Spades stay dark in both palettes because card faces are light.
    readonly property color suitSpades: "#1F2937"
    readonly property color suitHearts: dark ? "#F85149" : "#DC2626"
    readonly property color suitDiamonds: dark ? "#58A6FF" : "#2563EB"
    // Clubs follow the accent only while it stays apart from the other three suits; a blue accent
    // would make clubs read as diamonds, so they keep the default green then.
    readonly property color suitClubs: _accentOverrideUsable && distinctFromSuits(accent) ? accent : _defaultAccent
    readonly property color cardFace: "#FFFEF5"
    readonly property color cardBack: dark ? "#1C4B82" : "#1E3A5F"
    readonly property color cardBorder: dark ? "#30363D" : "#D1D9E0"

    // Heat-map gradient
    readonly property color heatCold: dark ? "#1F6FEB" : "#3B82F6"
    readonly property color heatWarm: dark ? "#F0883E" : "#F59E0B"
    readonly property color heatHot: dark ? "#F85149" : "#EF4444"

    // Corner radii
    readonly property int radiusXs: 4
    readonly property int radiusSm: 8
    readonly property int radiusMd: 12
    readonly property int radiusLg: 16
    readonly property int radiusXl: 20
    readonly property int radiusFull: 9999

    // Spacing
    readonly property int spaceXs: 4
    readonly property int spaceSm: 8
    readonly property int spaceMd: 12
    readonly property int spaceLg: 16
    readonly property int spaceXl: 24
    readonly property int space2Xl: 32

    // Animation durations, milliseconds
    readonly property int durationFast: 100
    readonly property int durationNormal: 200
    readonly property int durationSlow: 300

    // Shadows (CSS box-shadow syntax)
    readonly property real shadowOpacity: dark ? 0.5 : 0.15
    readonly property string shadowSm: dark ? "0 1px 2px rgba(0,0,0,0.5)" : "0 1px 2px rgba(0,0,0,0.1)"
    readonly property string shadowMd: dark ? "0 4px 6px rgba(0,0,0,0.5)" : "0 4px 6px rgba(0,0,0,0.1)"
    readonly property string shadowLg: dark ? "0 10px 15px rgba(0,0,0,0.5)" : "0 10px 15px rgba(0,0,0,0.1)"

    // Fonts
    readonly property string fontFamily: "Segoe UI, system-ui, -apple-system, sans-serif"
    readonly property string fontMono: "JetBrains Mono, Cascadia Code, Consolas, monospace"

    function suitColor(suit) {
        switch (String(suit).toLowerCase()) {
        case "s": case "spades": return suitSpades
        case "h": case "hearts": return suitHearts
        case "d": case "diamonds": return suitDiamonds
        case "c": case "clubs": return suitClubs
        }
        return text
    }

    // Sized bets and raises get a colour from a ramp over the size, so a given size looks the same in
    // every view: bets run indigo to magenta, raises orange to amber; 200 % and above share the end.
    function actionColor(action) {
        if (action === undefined || action === null)
            return textMuted
        const key = String(action).toLowerCase()
        const sized = /^(bet|raise)\s+(\d+(?:\.\d+)?)\s*%/.exec(key)
        if (sized) {
            const pct = Number(sized[2])
            if (isFinite(pct)) {
                const t = Math.max(0, Math.min(1, pct / 200))
                const bet = sized[1] === "bet"
                const hue = bet ? 0.66 + (0.90 - 0.66) * t : 0.07 + (0.11 - 0.07) * t
                const saturation = bet ? 0.74 : 0.78
                let from, to
                if (bet) {
                    from = dark ? 0.56 : 0.40
                    to = dark ? 0.76 : 0.54
                } else {
                    from = dark ? 0.60 : 0.44
                    to = dark ? 0.72 : 0.56
                }
                return Qt.hsla(hue, saturation, from + (to - from) * t, 1.0)
            }
        }
        switch (key) {
        case "fold": return actionFold
        case "check": return actionCheck
        case "call": return actionCall
        case "bet": return actionBet
        case "raise": return actionRaise
        case "allin": case "all-in": case "all_in": return actionAllIn
        }
        return textMuted
    }

    // WCAG 2 relative luminance and contrast ratio (1 to 21).
    function relativeLuminance(value) {
        const color = Qt.color(value)
        const channel = c => c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b)
    }

    function contrastRatio(a, b) {
        return luminanceRatio(relativeLuminance(a), relativeLuminance(b))
    }

    function luminanceRatio(la, lb) {
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // The foreground of higher contrast on `background`, so 4.5:1 is met wherever either meets it.
    function readableOn(background) {
        return readableOver([background]).color
    }

    // For text over several backgrounds at once: the foreground whose worst contrast over all of
    // them is higher, and, where even that stays under 4.5:1 on one of them, the other foreground as
    // an outline, so every glyph edge reads against whatever it crosses.
    function readableOver(backgrounds) {
        // Literals, not the two properties: a binding on this can run before they are set.
        const light = Qt.color("#FFFFFF"), dark = Qt.color("#0D1117")
        // Each luminance once: this runs for every cell of the matrix at each strategy change.
        const lightLuminance = relativeLuminance(light), darkLuminance = relativeLuminance(dark)
        let lightWorst = 21, darkWorst = 21
        for (let i = 0; i < backgrounds.length; ++i) {
            const l = relativeLuminance(backgrounds[i])
            lightWorst = Math.min(lightWorst, luminanceRatio(lightLuminance, l))
            darkWorst = Math.min(darkWorst, luminanceRatio(darkLuminance, l))
        }
        const useLight = lightWorst >= darkWorst
        return { color: useLight ? light : dark, outlined: Math.max(lightWorst, darkWorst) < 4.5,
                 outline: useLight ? dark : light }
    }

    // `color` laid over the opaque `under`, as the scene graph blends a fill drawn at `opacity`.
    function composite(color, under, opacity) {
        const c = Qt.color(color)
        const u = Qt.color(under)
        const a = c.a * opacity
        return Qt.rgba(u.r + (c.r - u.r) * a, u.g + (c.g - u.g) * a, u.b + (c.b - u.b) * a, 1.0)
    }

    // A fill that one of the two label colours reads on at 4.5:1. Between relative luminances of
    // about 0.18 and 0.20 neither does; such a colour is darkened a few percent, which the eye does
    // not notice but which lets the light label reach the ratio.
    function labelFill(color) {
        let c = Qt.color(color)
        const readable = v => Math.max(contrastRatio("#FFFFFF", v), contrastRatio("#0D1117", v)) >= 4.5
        for (let step = 0; step < 12 && !readable(c); ++step)
            c = Qt.darker(c, 1.03)
        return c
    }

    // Straight sRGB interpolation, as a two-stop gradient renders it.
    function mix(a, b, t) {
        return Qt.rgba(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                       a.a + (b.a - a.a) * t)
    }

    // CIE 1976 colour difference in L*a*b* (D65); about 2 is the smallest a viewer notices.
    function colorDifference(a, b) {
        const lab = function (value) {
            const c = Qt.color(value)
            const lin = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            const r = lin(c.r), g = lin(c.g), bl = lin(c.b)
            const f = v => v > 0.008856 ? Math.cbrt(v) : 7.787 * v + 16 / 116
            const fx = f((0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047)
            const fy = f(0.2126 * r + 0.7152 * g + 0.0722 * bl)
            const fz = f((0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883)
            return [116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)]
        }
        const p = lab(a), q = lab(b)
        return Math.sqrt(Math.pow(p[0] - q[0], 2) + Math.pow(p[1] - q[1], 2) + Math.pow(p[2] - q[2], 2))
    }

    // Clear of hearts, diamonds and spades by a wide margin: blue against diamonds or orange
    // against hearts stays under it, green and gold pass.
    readonly property real suitDistinctness: 50
    function distinctFromSuits(color) {
        return colorDifference(color, suitHearts) >= suitDistinctness
               && colorDifference(color, suitDiamonds) >= suitDistinctness
               && colorDifference(color, suitSpades) >= suitDistinctness
    }

    // Replaces the alpha; it is not multiplied with the colour's own.
    function withOpacity(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    function lighten(color, amount) {
        return Qt.lighter(color, 1 + amount)
    }

    function darken(color, amount) {
        return Qt.darker(color, 1 + amount)
    }
}
