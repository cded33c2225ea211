import QtQuick
import QtTest
import "../../qml/pages/results/practice/practice.js" as Practice
import "../../qml/components/random.js" as Random

// The practice session's rules: grading, the EV sources, dealing without duplicates, the chance
// cards' odds under suit isomorphism, the action line and the hand record's types.
TestCase {
    name: "PracticeRules"

    function test_grading_data() {
        return [
            { tag: "9.95 vs 10 is within 1%", evs: [10, 9.95], chosen: 1, mistake: false, best: 0, loss: 0.05 },
            { tag: "9.8 vs 10 is a mistake", evs: [10, 9.8], chosen: 1, mistake: true, best: 0, loss: 0.2 },
            { tag: "-0.5 vs 0 is a mistake", evs: [0, -0.5], chosen: 1, mistake: true, best: 0, loss: 0.5 },
            { tag: "the best itself", evs: [3, 7], chosen: 1, mistake: false, best: 1, loss: 0 },
            { tag: "tie goes to the lower index", evs: [1, 5, 5], chosen: 0, mistake: true, best: 1, loss: 4 },
            { tag: "non-finite entries are skipped", evs: [NaN, 2, Infinity], chosen: 1, mistake: false, best: 1, loss: 0 },
            { tag: "tiny loss under the absolute floor", evs: [0, -5e-7], chosen: 1, mistake: false, best: 0, loss: 5e-7 },
        ]
    }

    function test_grading(data) {
        const info = Practice.evInfoFromList(data.evs, data.chosen)
        verify(info && info.ok)
        compare(info.bestIndex, data.best)
        fuzzyCompare(info.evLoss, data.loss, 1e-12)
        compare(Practice.isMistake(info, 1e-6, 0.01), data.mistake)
    }

    function test_gradingSettings_data() {
        return [
            { tag: "defaults", eps: 1e-6, rel: 0.01, tol: 0.1 },
            { tag: "NaN counts 0", eps: NaN, rel: NaN, tol: 0 },
            { tag: "negative counts 0", eps: -1, rel: -0.5, tol: 0 },
            { tag: "absolute wins", eps: 0.5, rel: 0.01, tol: 0.5 },
        ]
    }

    function test_gradingSettings(data) {
        fuzzyCompare(Practice.gradingTolerance(10, 9, data.eps, data.rel), data.tol, 1e-12)
    }

    function test_evSources() {
        verify(Practice.evInfoFromList([1, 2], 2) === null, "index outside")
        verify(Practice.evInfoFromList([1, NaN], 1) === null, "chosen not finite")
        verify(Practice.evInfoFromList(undefined, 0) === null)
        compare(Practice.evInfoFromStats([{ ev: 1 }, { ev: 4 }], 0).bestIndex, 1)
        compare(Practice.evInfoFromStats([{ ev: 1 }, { ev: "x" }], 1).ok, false)
        compare(Practice.evInfoFromStats("no list", 0).ok, false)
        compare(Practice.isMistake({ ok: false }, 0, 0), false)
    }

    // A pocket dealt Kd Ah finds the combo stored as Ah Kd, and texts are normalised.
    function test_holeCardLookupEitherOrder() {
        const map = Practice.comboEvMap([{ c1: "AH", c2: "kd", actionEvs: [1, 2] }, { c1: "2c", c2: "" }])
        compare(map[Practice.pocketKey("Kd", "Ah")], [1, 2])
        compare(map[Practice.pocketKey("ah", "KD")], [1, 2])
        verify(map["2c"] === undefined)
    }

    function test_normalize_data() {
        return [
            { tag: "lower", t: "ah", out: "Ah" }, { tag: "upper", t: "AH", out: "Ah" },
            { tag: "long", t: "Tdx", out: "Td" }, { tag: "short", t: "A", out: "" },
            { tag: "null", t: null, out: "" },
        ]
    }

    function test_normalize(data) {
        compare(Practice.normalizeCardText(data.t), data.out)
    }

    function test_boardCards() {
        compare(Practice.parseBoardCards(" ah ks 7D x"), ["Ah", "Ks", "7d"])
    }

    function test_weightedPicks() {
        compare(Practice.pickWeightedIndex([0, 1, 0], 0.99), 1)
        compare(Practice.pickWeightedIndex([1, 1], 0.5), 0, "remainder exactly 0 stops")
        compare(Practice.pickWeightedIndex([1, 1], 0.51), 1)
        compare(Practice.pickWeightedIndex([0, NaN], 0.3), -1)
        const actions = [{ name: "Ks", frequency: 1 }, { name: "2c", frequency: 1 }, { name: "Call", frequency: 0 }]
        compare(Practice.pickWeightedActionIndex(actions, { "Ks": true }, 0.0), 1)
        compare(Practice.pickWeightedActionIndex(actions, null, 0.0), 0)
        compare(Practice.pickWeightedActionIndex([{ name: "Fold", frequency: -1 }], null, 0.5), -1)
        const combos = Practice.eligibleCombosForDeal([
            { c1: "as", c2: "kd", weight: 1 }, { c1: "Qh", c2: "Qh", weight: 1 }, { c1: "2c", c2: "3c", weight: 0 },
            { c1: "Ah", c2: "Kh", weight: "x" }, { c1: "Ks", c2: "Qs", weight: 0.5 }], { "Kd": true })
        compare(combos, [{ c1: "Ks", c2: "Qs", weight: 0.5 }])
        compare(Practice.pickWeightedCombo([], 0.5), null)
    }

    // Many scripted hands: hole cards and chance cards never repeat a card in play.
    function test_duplicateFreeDealing() {
        const rand = Random.seeded(7)
        const board = ["Ks", "9h", "4c"]
        const combos = []
        const ranks = "AKQJT98765432", suits = "cdhs"
        for (let i = 0; i < 52; ++i)
            for (let j = i + 1; j < 52; ++j)
                combos.push({ c1: ranks[i >> 2] + suits[i & 3], c2: ranks[j >> 2] + suits[j & 3], weight: 1 })
        // A two-tone turn listing: hearts stand for spades? No: spades and hearts are on the board,
        // clubs too; only diamonds are absent, so every live card is listed.
        const turn = []
        for (let r = 0; r < 13; ++r)
            for (let s = 0; s < 4; ++s) {
                const c = ranks[r] + suits[s]
                if (board.indexOf(c) < 0)
                    turn.push({ name: c, frequency: 1 / 49 })
            }
        for (let hand = 0; hand < 150; ++hand) {
            const used = Practice.usedCardMap([board])
            const oop = Practice.pickWeightedCombo(Practice.eligibleCombosForDeal(combos, used), rand())
            used[oop.c1] = used[oop.c2] = true
            const ip = Practice.pickWeightedCombo(Practice.eligibleCombosForDeal(combos, used), rand())
            used[ip.c1] = used[ip.c2] = true
            const pick = Practice.pickChanceCard(turn, board, used, rand())
            const all = board.concat([oop.c1, oop.c2, ip.c1, ip.c2, pick.card])
            const unique = all.filter(function (c, k) { return all.indexOf(c) === k })
            compare(unique.length, 8, all.join(" "))
        }
    }

    // Monotone flop: clubs, diamonds and hearts cannot be told apart, so the engine lists only the
    // clubs (and the live spades). Every live real card must come up equally often.
    function test_chanceOddsMonotoneFlop() {
        const board = ["As", "Ks", "7s"]
        const ranks = "AKQJT98765432"
        const actions = []
        for (let r = 0; r < 13; ++r) {
            actions.push({ name: ranks[r] + "c", frequency: 1 })
            const spade = ranks[r] + "s"
            if (board.indexOf(spade) < 0)
                actions.push({ name: spade, frequency: 1 })
        }
        for (let i = 0; i < actions.length; ++i)
            actions[i].frequency = 1 / actions.length
        const reps = Practice.chanceSuitRepresentatives(actions, board)
        compare(reps, { d: "c", h: "c" })

        // In play: OOP Ad Ah, IP Qc Jh. Qc is a listed card in play, yet Qd and Qh stay live.
        const used = Practice.usedCardMap([board, ["Ad", "Ah", "Qc", "Jh"]])
        const live = Practice.chanceCardCandidates(actions, board, used)
        compare(live.length, 52 - 3 - 4)
        const counts = {}
        Random.reset()
        const draws = live.length * 250
        for (let k = 0; k < draws; ++k) {
            const pick = Practice.pickChanceCard(actions, board, used, Random.next())
            counts[pick.card] = (counts[pick.card] || 0) + 1
            verify(used[pick.card] !== true, pick.card)
            compare(actions[pick.actionIndex].name.charAt(0), pick.card.charAt(0))
        }
        for (let i = 0; i < live.length; ++i) {
            const n = counts[live[i].card] || 0
            verify(n > 250 - 90 && n < 250 + 90, live[i].card + " came " + n + " times in " + draws)
        }
        compare(counts["Ac"] > 0, true)
        verify(counts["Qd"] > 0 && counts["Qh"] > 0)
        verify(counts["Qc"] === undefined)
    }

    // A skipped card dealt in place of its representative carries the hand into the engine's frame:
    // the shown cards stay as dealt.
    function test_suitFrame() {
        let map = Practice.identitySuitMap()
        // Qd dealt, the engine's card is Qc: exchange c and d in the engine's hole cards.
        const ipEngine = ["Qc", "Jh"].map(function (c) { return Practice.swapSuitsInCard(c, "c", "d") })
        compare(ipEngine, ["Qd", "Jh"])
        map = Practice.composeSuitSwap(map, "c", "d")
        compare(ipEngine.map(function (c) { return Practice.applySuitMap(c, map) }), ["Qc", "Jh"])
        compare(Practice.applySuitMap("Qc", map), "Qd", "the board shows the dealt card")
        compare(Practice.applySuitMapToText("AsKs7sQc", map), "AsKs7sQd")
    }

    function test_bestOfTopN() {
        const actions = [{ name: "2c", frequency: 0.25 }, { name: "3c", frequency: 0.25 },
                         { name: "4c", frequency: 0.25 }, { name: "5c", frequency: 0.25 }]
        const evs = { 0: 1, 1: 9, 2: 5, 3: NaN }
        const used = {}
        const board = ["As", "Ks", "Qh", "Jd"]
        compare(Practice.pickBestChanceCard(actions, board, used, evs, 1, 0.99).card, "3c")
        const cards = {}
        for (let r = 0; r < 1; r += 0.05)
            cards[Practice.pickBestChanceCard(actions, board, used, evs, 2, r).card] = true
        compare(Object.keys(cards).sort(), ["3c", "4c"])
        compare(Practice.pickBestChanceCard(actions, board, used, {}, 5, 0.5), null)
    }

    function test_lineCutting() {
        const steps = [{ level: 0, text: Practice.stepText("OOP", "Check") },
                       { level: 1, text: Practice.stepText("IP", "Check") },
                       { level: 2, text: Practice.stepText("Chance", "Kd") },
                       { level: 3, text: Practice.stepText("OOP", "Bet 50%") }]
        compare(Practice.joinSteps(steps), "OOP: Check \u2192 IP: Check \u2192 Chance: Kd \u2192 OOP: Bet 50%")
        compare(Practice.joinSteps(Practice.cutSteps(steps, 2)), "OOP: Check \u2192 IP: Check")
        compare(Practice.stepText("", "Fold"), "Fold")
    }

    // Every key with its final type, whatever the extra map brings.
    function test_recordTypes() {
        const defaults = Practice.buildHandRecord({}, {})
        compare(Object.keys(defaults).length, 21)
        verify(isNaN(defaults.evLoss) && isNaN(defaults.handActualEv))
        compare(defaults.chosenActionIndex, -1)
        compare(defaults.isMistake, false)
        const rec = Practice.buildHandRecord({ pot: undefined, board: "AsKs7s" },
                                             { evLoss: 0.25, chosenActionIndex: "1", endedReason: "suboptimal",
                                               mistakeAction: null, unknown: 5 })
        compare(rec.pot, 0)
        compare(rec.chosenActionIndex, 1)
        compare(rec.mistakeAction, "")
        compare(rec.isMistake, true)
        verify(rec.unknown === undefined)
        compare(Practice.buildHandRecord({}, { evLoss: NaN }).isMistake, false)
        compare(Practice.buildHandRecord({}, { evLoss: 0 }).isMistake, false)
    }

    // The table's column on small and large tables: the board's corners inside the felt's
    // ellipse, and pot, board, hint and seats one under the other inside the overlay.
    function test_tableFit_data() {
        return [{ tag: "1100 x 800 window", table: { x: 0, y: -60, width: 480, height: 280 }, overlay: 400 },
                { tag: "1600 x 1000 window", table: { x: 0, y: -90, width: 900, height: 525 }, overlay: 560 },
                { tag: "short and wide", table: { x: 0, y: 0, width: 600, height: 350 }, overlay: 330 },
                { tag: "tall and narrow", table: { x: 0, y: 200, width: 360, height: 210 }, overlay: 700 }]
    }

    function test_tableFit(data) {
        const board = { w: 330, h: 90 }, pot = 24, hint = 24, seat = 110
        const f = Practice.tableFit(data.table, data.overlay, board.w, board.h, pot, hint, seat)
        const t = data.table
        const cx = t.x + 0.5 * t.width
        const halfW = 0.5 * f.boardScale * board.w, halfH = 0.5 * f.boardScale * board.h
        const corner = Math.pow(halfW / (0.383 * t.width), 2) + Math.pow(halfH / (0.286 * t.height), 2)
        verify(corner <= 1, "board corners on the felt: " + corner)
        verify(f.potTop + pot <= f.boardCenter - halfH, "pot above the board")
        verify(f.hintTop >= f.boardCenter + halfH, "hint below the board")
        const seatHalf = 0.5 * f.seatScale * seat
        verify(f.oopSeatCenter + seatHalf <= f.potTop, "OOP's seat above the pot")
        verify(f.ipSeatCenter - seatHalf >= f.hintTop + hint, "IP's seat below the hint")
        if (f.seatScale > 0.5) {
            verify(f.oopSeatCenter - seatHalf >= -1e-9, "OOP's seat inside the overlay")
            verify(f.ipSeatCenter + seatHalf <= data.overlay + 1e-9, "IP's seat inside the overlay")
        }
        verify(cx > 0)
    }

    // The corner button beside IP's seat: 10 px in from the felt's lower left unless the seat is in the way.
    function test_cornerButton_data() {
        const table = { x: 20, y: 0, width: 500, height: 300 }
        return [
            { tag: "room left of the seat", table: table, w: 120, seat: { x: 190, y: 230, width: 120, height: 70 }, x: 30, y: 250,
              scale: 1 },
            { tag: "a wide button moves left", table: table, w: 170, seat: { x: 190, y: 230, width: 120, height: 70 }, x: 12, y: 250,
              scale: 1 },
            // Never off the table area nor over the seat: it shrinks to the room, its lower edge kept.
            { tag: "a wider one shrinks", table: table, w: 200, seat: { x: 190, y: 230, width: 120, height: 70 }, x: 0,
              y: 290 - 0.91 * 40, scale: 0.91 },
            { tag: "as far as the answers shrink", table: table, w: 260, seat: { x: 190, y: 230, width: 120, height: 70 }, x: 0,
              y: 290 - 0.7 * 40, scale: 0.7 },
            { tag: "one wider still stands above the seat", table: table, w: 261, seat: { x: 190, y: 230, width: 120, height: 70 },
              x: 30, y: 182, scale: 1 },
            { tag: "the seat above the button's height", table: table, w: 200, seat: { x: 190, y: 150, width: 120, height: 100 }, x: 30,
              y: 250, scale: 1 },
        ]
    }

    function test_cornerButton(data) {
        const at = Practice.cornerButtonPosition(data.table, data.w, 40, data.seat, 8)
        compare([at.x, at.y], [data.x, data.y])
        fuzzyCompare(at.scale, data.scale, 1e-9)
        verify(at.x + at.scale * data.w <= data.seat.x - 8 + 1e-9 || at.y + at.scale * 40 <= data.seat.y - 8 + 1e-9
               || at.y >= data.seat.y + data.seat.height, "clear of the seat")
    }

    // Rows as Qt's Flow makes them: an item goes to a new row when it would end past the width.
    function test_flowRows_data() {
        return [
            { tag: "all on one row", widths: [60, 60, 100], width: 232, rows: 1, widest: 232 },
            { tag: "one pixel short", widths: [60, 60, 100], width: 231, rows: 2, widest: 126 },
            { tag: "an item wider than the row", widths: [300, 20], width: 100, rows: 2, widest: 300 },
            { tag: "nothing", widths: [], width: 100, rows: 0, widest: 0 },
        ]
    }

    function test_flowRows(data) {
        compare(Practice.flowRows(data.widths, data.width, 6), { rows: data.rows, widest: data.widest })
    }

    // The prompt in a 500 × 400 table area beside a seat at (200, 300), 100 × 90: its answers are
    // 60, 60 and 100 px wide as the kit draws them (contents 16 px narrower, 17 px high under 12 px
    // of padding), 40 px high, or 4 px narrower and 30 px high in the compact form.
    function test_promptPlacement_data() {
        const seat = { x: 200, y: 300, width: 100, height: 90 }
        const dealer = { x: 320, y: 330, width: 26, height: 26 }
        return [
            { tag: "room beside the seat", seat: seat, obstacles: [], widths: [60, 60, 100],
              place: { x: 314, y: 302, width: 178, height: 86, scale: 1, form: 0 } },
            { tag: "past the dealer button beside the seat", seat: seat, obstacles: [dealer],
              widths: [60, 60, 100], place: { x: 354, y: 302, width: 138, height: 86, scale: 1, form: 0 } },
            { tag: "a little up beside the seat rather than far across", seat: seat,
              obstacles: [{ x: 320, y: 360, width: 26, height: 26 }], widths: [60, 60],
              place: { x: 314, y: 312, width: 178, height: 40, scale: 1, form: 0 } },
            { tag: "across past the dealer button rather than far up", seat: seat,
              obstacles: [{ x: 320, y: 350, width: 26, height: 26 }], widths: [60, 60],
              place: { x: 354, y: 325, width: 138, height: 40, scale: 1, form: 0 } },
            { tag: "the board above leaves room for two rows only when a step smaller", seat: seat,
              obstacles: [{ x: 100, y: 200, width: 300, height: 80 }], widths: [100, 100, 100, 100],
              place: { x: 314, y: 310.6, width: 222.5, height: 86, scale: 0.8, form: 0 } },
            // The table at 1100 px in French: past the dealer button, under a hint that reaches
            // across; three rows fit there only in the compact form, at full size.
            { tag: "past the dealer button under a long hint: compact rather than smaller", seat: seat,
              obstacles: [dealer, { x: 100, y: 250, width: 400, height: 30 }], widths: [60, 60, 100, 100],
              place: { x: 354, y: 290, width: 138, height: 102, scale: 1, form: 1 } },
            { tag: "no clear spot: beside the seat, smallest", seat: seat, obstacles: [{ x: 300, y: 0, width: 200, height: 400 }],
              widths: [60, 60, 100], place: { x: 314, y: 334.5, width: 178 / 0.7, height: 30, scale: 0.7, form: 1 } },
            // Nothing clear, the seat in the area's lower right corner: the prompt still inside.
            { tag: "no clear spot beside a seat at the table's edge: inside the area", seat: { x: 400, y: 310, width: 100, height: 90 },
              obstacles: [{ x: 0, y: 0, width: 500, height: 400 }], widths: [60, 60, 100, 100],
              place: { x: 500 - 8 - 0.7 * 96, y: 400 - 0.7 * 138, width: 96, height: 138, scale: 0.7, form: 1 }, inside: true },
            // Between the board's band and the dealer's, only a small prompt fits, not level with
            // the seat's middle but beside its cards; above the board a large one would stand by
            // the other seat.
            { tag: "beside the seat's cards, small, rather than by the other seat", seat: seat,
              obstacles: [{ x: 300, y: 200, width: 200, height: 80 }, { x: 300, y: 318, width: 200, height: 82 }],
              widths: [60, 60, 100], place: { x: 314, y: 289, width: 178 / 0.7, height: 30, scale: 0.7, form: 1 } },
            { tag: "room only above the seat's level: the nearest there", seat: seat,
              obstacles: [{ x: 300, y: 250, width: 200, height: 150 }], widths: [60, 60, 100],
              place: { x: 314, y: 156, width: 178, height: 86, scale: 1, form: 0 } },
        ]
    }

    function test_promptPlacement(data) {
        const forms = Practice.promptForms(data.widths.map(function (w) { return { width: w - 16, height: 17 } }), 12)
        compare(forms.map(function (f) { return f.height }), [40, 30])
        const place = Practice.promptPlacement({ width: 500, height: 400 }, data.seat, data.obstacles, forms, 6, 380)
        for (const key of ["x", "y", "width", "height", "scale", "form"])
            fuzzyCompare(place[key], data.place[key], 1e-9, key)
        if (data.inside) {
            const rows = Practice.flowRows(forms[place.form].widths, place.width, 6)
            verify(place.x >= 0 && place.x + place.scale * rows.widest <= 500, "inside the area's width")
            verify(place.y >= 0 && place.y + place.scale * place.height <= 400 + 1e-9, "inside the area's height")
        }
    }

    function test_tableGeometry() {
        compare(Practice.promptWidth(1000), 380)
        compare(Practice.promptWidth(600), 270)
        compare(Practice.stackValue(100, 150), 0)
        verify(isNaN(Practice.stackValue(undefined, 10)))
        compare(Practice.fixedOrDash(undefined, 2), "\u2014")
        compare(Practice.stepDelay(NaN), 0)
        compare(Practice.stepDelay(-5), 0)
        compare(Practice.stepDelay(12.6), 13)
    }

    function test_popupPlacement_data() {
        return [
            { tag: "under the anchor", ax: 100, ay: 100, w: 300, h: 200, pw: 1000, ph: 800, x: 100, y: 100 },
            { tag: "near the bottom opens upward", ax: 100, ay: 700, w: 300, h: 200, pw: 1000, ph: 800, x: 100, y: 488 },
            { tag: "near the right edge", ax: 900, ay: 100, w: 300, h: 200, pw: 1000, ph: 800, x: 688, y: 100 },
            { tag: "narrow page", ax: 200, ay: 100, w: 280, h: 200, pw: 300, ph: 800, x: 12, y: 100 },
        ]
    }

    function test_popupPlacement(data) {
        compare(Practice.settingsPopupPosition(data.ax, data.ay, data.w, data.h, data.pw, data.ph), { x: data.x, y: data.y })
    }

    function test_popupWidth() {
        compare(Practice.settingsPopupWidth(339), 280)
        compare(Practice.settingsPopupWidth(2000), 520)
        compare(Practice.settingsPopupWidth(500), 440)
        compare(Practice.settingsPopupPosition(0, 0, 0, 10, 100, 100), null)
    }
}
