import QtQuick
import QtTest
import Varnholt

// TreeNode: action labels, colours by luma, the parts of each row kind, pointer signals, lock tint.
Item {
    id: stage

    width: 500
    height: 300

    Theme {
        id: appTheme
    }

    Component {
        id: rowComponent

        TreeNode {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        id: testCase

        name: "TreeNode"
        when: windowShown

        function init() {
            appTheme.dark = true
        }

        function makeRow(props) {
            return createTemporaryObject(rowComponent, stage, Object.assign({ theme: appTheme, x: 20, y: 20, width: 260 }, props))
        }

        function sameColor(actual, expected, what) {
            compare(String(Qt.color(actual)).toUpperCase(), String(Qt.color(expected)).toUpperCase(), what)
        }

        function test_labels_data() {
            return [
                { tag: "bet with size in the action", type: "bet", action: "Bet 75%", label: "Bet 75%" },
                { tag: "size in the type", type: "bet 33%", action: "Bet", label: "Bet 33%" },
                { tag: "type trimmed and lower-cased", type: "  BET 50% ", action: "Bet", label: "Bet 50%" },
                { tag: "bare bet", type: "bet", action: "Bet", label: "Bet" },
                { tag: "raise with size", type: "raise", action: "Raise 2.5x", label: "Raise 2.5x" },
                { tag: "raise size in the type", type: "raise 3x", action: "Raise", label: "Raise 3x" },
                { tag: "empty type, raise text", type: "", action: "Raise 2.5x", label: "Raise 2.5x" },
                { tag: "empty type, bet text", type: "", action: "Bet  60% ", label: "Bet 60%" },
                { tag: "all-in type", type: "allin", action: "All-In", label: "All-in" },
                { tag: "check type wins over the text", type: "check", action: "whatever", label: "Check" },
                { tag: "call", type: "call", action: "Call", label: "Call" },
                { tag: "fold", type: "fold", action: "Fold", label: "Fold" },
                { tag: "words without type", type: "", action: "Check", label: "Check" },
                { tag: "All-in text without type", type: "", action: "All-In", label: "All-in" },
                { tag: "chance card stays as it is", type: "chance", action: "Kd", label: "Kd" },
                { tag: "unknown text stays", type: "", action: "Donk 20%", label: "Donk 20%" },
            ]
        }

        function test_labels(data) {
            const row = makeRow({ actionType: data.type, action: data.action })
            compare(row._displayActionLabel(), data.label)
            compare(findChild(row, "chipLabel").text, data.label)
        }

        function test_chipHiddenWithoutAction() {
            const row = makeRow({ actionType: "bet", action: "" })
            verify(!findChild(row, "chip").visible)
        }

        function test_chipColour_data() {
            return [
                { tag: "sized bet takes the ramp", type: "bet", action: "Bet 75%", key: "Bet 75%" },
                { tag: "sized raise takes the ramp", type: "raise", action: "Raise 50%", key: "Raise 50%" },
                { tag: "unsized raise", type: "raise", action: "Raise 2.5x", key: "raise" },
                { tag: "size in the type", type: "bet 33%", action: "Bet", key: "bet 33%" },
                { tag: "check", type: "check", action: "Check", key: "check" },
            ]
        }

        function test_chipColour(data) {
            const row = makeRow({ actionType: data.type, action: data.action })
            sameColor(row._actionColor(), appTheme.actionColor(data.key), "action colour")
            const chip = findChild(row, "chip")
            const c = appTheme.actionColor(data.key)
            fuzzyCompare(chip.color.r, c.r, 0.005)
            fuzzyCompare(chip.color.a, 0.8, 0.005)
            compare(chip.height, 18)
            compare(chip.width, findChild(row, "chipLabel").implicitWidth + 12)
        }

        function test_luma_data() {
            return [
                { tag: "gold is light", color: "#F0B429", luma: 0.717, fg: "#0B0F14", muted: "#2D333B" },
                { tag: "info blue stays dark", color: "#58A6FF", luma: 0.611, fg: "#F0F6FC", muted: "#8B949E" },
                { tag: "white", color: "#FFFFFF", luma: 1, fg: "#0B0F14", muted: "#2D333B" },
                { tag: "black", color: "#000000", luma: 0, fg: "#F0F6FC", muted: "#8B949E" },
            ]
        }

        function test_luma(data) {
            const row = makeRow({})
            fuzzyCompare(row._luma(Qt.color(data.color)), data.luma, 0.001)
            sameColor(row._fgOn(Qt.color(data.color)), data.fg, "foreground")
            sameColor(row._mutedOn(Qt.color(data.color)), data.muted, "muted")
            compare(row._luma(undefined), 0)
        }

        function test_chipLabelColourByLuma() {
            // The top of the raise ramp is a light amber in the dark palette.
            const light = makeRow({ actionType: "raise", action: "Raise 200%" })
            sameColor(findChild(light, "chipLabel").color, "#0B0F14", "dark label on a light chip")
            const call = makeRow({ actionType: "call", action: "Call" })
            sameColor(findChild(call, "chipLabel").color, appTheme.text, "call blue keeps the text colour")
        }

        function test_mix() {
            const row = makeRow({})
            const m = row._mix(Qt.color("#000000"), Qt.color("#FFFFFF"), 0.25)
            fuzzyCompare(m.r, 0.25, 0.005)
            compare(m.a, 1)
            const clamped = row._mix(Qt.color("#000000"), Qt.color("#FFFFFF"), 3)
            fuzzyCompare(clamped.g, 1, 0.005)
        }

        function test_backgrounds_data() {
            return [
                { tag: "terminal", nodeType: "terminal", expected: () => appTheme.surface3 },
                { tag: "chance", nodeType: "chance", expected: () => stage.mixed(appTheme.surface2, appTheme.gold, 0.22) },
                { tag: "decision", nodeType: "decision", expected: () => stage.mixed(appTheme.surface2, appTheme.actionFold, 0.28) },
                { tag: "unknown draws as decision", nodeType: "other", expected: () => stage.mixed(appTheme.surface2, appTheme.actionFold, 0.28) },
            ]
        }

        function test_backgrounds(data) {
            const row = makeRow({ nodeType: data.nodeType, actionType: "fold", action: "Fold" })
            const e = data.expected()
            const got = findChild(row, "box").color
            fuzzyCompare(got.r, e.r, 0.005)
            fuzzyCompare(got.g, e.g, 0.005)
            fuzzyCompare(got.b, e.b, 0.005)
        }

        function test_fallbacksWithoutTheme() {
            const rows = [["decision", "#21262D"], ["chance", "#21262D"], ["terminal", "#2D333B"]]
            for (const [nodeType, color] of rows) {
                const row = createTemporaryObject(rowComponent, stage, { nodeType: nodeType, action: "Bet 50%", actionType: "bet" })
                sameColor(findChild(row, "box").color, color, nodeType)
                sameColor(row._actionColor(), "#888", "action colour")
                sameColor(findChild(row, "box").border.color, "#30363D", "border")
                sameColor(findChild(row, "playerLabel").color, "#F0F6FC", "player")
            }
        }

        function test_kinds_data() {
            return [
                { tag: "decision with children", nodeType: "decision", hasChildren: true, player: "OOP", expander: true, text: "OOP" },
                { tag: "decision without children", nodeType: "decision", hasChildren: false, player: "OOP", expander: false,
                  dot: "actionBet", text: "OOP" },
                { tag: "IP dot", nodeType: "decision", hasChildren: false, player: "IP", expander: false, dot: "info", text: "IP" },
                { tag: "chance, empty player", nodeType: "chance", hasChildren: true, player: "", expander: false, dot: "gold", text: "Deal" },
                { tag: "chance with label", nodeType: "chance", hasChildren: true, player: "Deal Turn", expander: false, dot: "gold",
                  text: "Deal Turn" },
                { tag: "terminal", nodeType: "terminal", hasChildren: false, player: "OOP", expander: false, dot: "textFaint",
                  text: "Terminal" },
            ]
        }

        function test_kinds(data) {
            const row = makeRow({ nodeType: data.nodeType, hasChildren: data.hasChildren, player: data.player })
            compare(findChild(row, "expander").visible, data.expander, "expander")
            compare(findChild(row, "typeDot").visible, !data.expander, "dot")
            if (data.dot)
                compare(findChild(row, "typeDot").color, appTheme[data.dot], "dot colour")
            compare(findChild(row, "playerLabel").text, data.text)
        }

        function test_expanderMark() {
            const row = makeRow({})
            compare(findChild(row, "expanderMark").text, "+")
            row.expanded = true
            compare(findChild(row, "expanderMark").text, "\u2212")
        }

        function test_secondLine_data() {
            return [
                { tag: "nothing to show", pot: 0, ev: 0, frequency: -1, line: false },
                { tag: "frequency 0 shows", pot: 0, ev: 0, frequency: 0, line: true, freq: "Freq: 0%" },
                { tag: "frequency clamps", pot: 0, ev: 0, frequency: 1.4, line: true, freq: "Freq: 100%" },
                { tag: "frequency rounds", pot: 0, ev: 0, frequency: 0.456, line: true, freq: "Freq: 46%" },
                { tag: "pot only", pot: 12.6, ev: 0, frequency: -1, line: true, pot_: "Pot: 13" },
                { tag: "positive EV", pot: 0, ev: 2, frequency: -1, line: true, evText: "EV: +2.00", positive: true },
                { tag: "negative EV", pot: 0, ev: -1.5, frequency: -1, line: true, evText: "EV: -1.50", positive: false },
                { tag: "EV rounding to zero has no sign", pot: 0, ev: -0.004, frequency: -1, line: true, evText: "EV: 0.00", positive: true },
                { tag: "EV rounding up to a cent", pot: 0, ev: 0.005, frequency: -1, line: true, evText: "EV: +0.01", positive: true },
                { tag: "EV rounding down to zero from above has no sign", pot: 0, ev: 0.004, frequency: -1, line: true, evText: "EV: 0.00", positive: true },
                { tag: "unreadable EV hides", pot: 0, ev: NaN, frequency: -1, line: false },
            ]
        }

        function test_secondLine(data) {
            const row = makeRow({ pot: data.pot, ev: data.ev, frequency: data.frequency })
            compare(findChild(row, "detailLine").visible, data.line, "second line")
            compare(findChild(row, "freqText").visible, data.freq !== undefined, "frequency")
            if (data.freq)
                compare(findChild(row, "freqText").text, data.freq)
            compare(findChild(row, "potText").visible, data.pot_ !== undefined, "pot")
            if (data.pot_)
                compare(findChild(row, "potText").text, data.pot_)
            const ev = findChild(row, "evText")
            compare(ev.visible, data.evText !== undefined, "EV")
            if (data.evText) {
                compare(ev.text, data.evText)
                compare(ev.color, data.positive ? appTheme.success : appTheme.danger)
            }
        }

        function test_lockAndSelection() {
            const row = makeRow({ actionType: "check", action: "Check" })
            verify(!findChild(row, "lockIcon").visible)
            row.locked = true
            verify(findChild(row, "lockIcon").visible)
            compare(findChild(row, "lockIcon").color, row._mutedOn(findChild(row, "box").color))
            const box = findChild(row, "box")
            const glow = findChild(row, "selectionGlow")
            compare(box.border.width, 1)
            compare(glow.opacity, 0)
            row.selected = true
            compare(box.border.width, 2)
            compare(box.border.color, appTheme.accent)
            tryCompare(glow, "opacity", 0.5)
            compare(glow.border.width, 2)
        }

        function test_pointer() {
            mouseMove(stage, 490, 290)
            const row = makeRow({ actionType: "bet", action: "Bet 50%" })
            const clicked = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "clicked" })
            const toggled = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "toggleExpand" })
            const box = findChild(row, "box")
            const expander = findChild(row, "expander")
            compare(findChild(row, "rowArea").cursorShape, Qt.PointingHandCursor)
            mouseMove(row, 150, 24)
            tryCompare(row, "scale", 1.02)
            compare(box.border.color, appTheme.strokeFocus)
            compare(expander.color, Qt.color("transparent"), "expander not hovered")
            mouseClick(row, 150, 24)
            compare(clicked.count, 1)
            compare(toggled.count, 0)
            const centre = expander.mapToItem(row, expander.width / 2, expander.height / 2)
            mouseMove(row, centre.x, centre.y)
            compare(expander.color, appTheme.surface3, "expander hovered")
            mouseClick(row, centre.x, centre.y)
            compare(toggled.count, 1, "the expander toggles")
            compare(clicked.count, 1, "and does not select the row")
            row.hasChildren = false
            mouseClick(row, centre.x, centre.y)
            compare(clicked.count, 2, "without an expander the same place selects")
            mouseMove(stage, 490, 290)
            tryCompare(row, "scale", 1.0)
            compare(box.border.color, appTheme.stroke)
        }

        // The lock icon is tinted by a shader effect: only the OpenGL run renders it.
        function test_lockTintRenders() {
            if (!openGlRun)
                skip("shader effects render only on OpenGL")
            const row = makeRow({ nodeType: "terminal", locked: true })
            waitForRendering(row)
            const icon = findChild(row, "lockIcon")
            const origin = icon.mapToItem(row, 0, 0)
            const image = grabImage(row)
            const tint = row._mutedOn(findChild(row, "box").color)
            let tinted = 0
            for (let x = 0; x < icon.width; ++x)
                for (let y = 0; y < icon.height; ++y) {
                    const p = image.pixel(origin.x + x, origin.y + y)
                    if (Math.abs(p.r - tint.r) < 0.08 && Math.abs(p.g - tint.g) < 0.08 && Math.abs(p.b - tint.b) < 0.08)
                        ++tinted
                }
            verify(tinted > 10, `the lock is drawn in the muted colour (${tinted} pixels)`)
        }
    }

    function mixed(a, b, t) {
        return Qt.rgba(a.r * (1 - t) + b.r * t, a.g * (1 - t) + b.g * t, a.b * (1 - t) + b.b * t, 1)
    }
}
