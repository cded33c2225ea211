import QtQuick
import QtTest
import "../../qml/pages/results/suitmap.js" as SuitMap

// The chance-card picker's card logic on boards where the engine lists one card per group of
// interchangeable suits, as it does at every chance node whose board leaves two suits or more out.
TestCase {
    name: "SuitMap"

    // A chance node's action list as the engine gives it: every rank in the listed suits, less the
    // cards of the board the tree stands on.
    function chanceActions(internalBoard, listedSuits, ranks) {
        const used = SuitMap.usedCards(internalBoard)
        const actions = []
        const rankText = ranks || "AKQJT98765432"
        for (let s = 0; s < listedSuits.length; ++s) {
            for (let r = 0; r < rankText.length; ++r) {
                const card = rankText.charAt(r) + listedSuits.charAt(s)
                if (used.indexOf(card) < 0)
                    actions.push({ name: card, actionType: "chance", frequency: 0, childIndex: 100 + actions.length })
            }
        }
        return actions
    }

    function indexOfCard(actions, card) {
        for (let i = 0; i < actions.length; ++i) {
            if (actions[i].name === card)
                return i
        }
        return -1
    }

    function test_twoToneFlopClubsStandForHearts() {
        // As Kd 7s: hearts and clubs are absent and the engine lists the clubs for both.
        const turn = chanceActions("AsKd7s", "sdc")
        const offered = SuitMap.offer(turn, "AsKd7s", SuitMap.identityMap())
        compare(offered.indices.length, turn.length)
        compare(SuitMap.indexForCell("2h", offered.indexByCard, "AsKd7s"), indexOfCard(turn, "2c"))
        compare(SuitMap.indexForCell("2c", offered.indexByCard, "AsKd7s"), indexOfCard(turn, "2c"))
        compare(SuitMap.indexForCell("Ah", offered.indexByCard, "AsKd7s"), indexOfCard(turn, "Ac"))
        compare(SuitMap.indexForCell("2s", offered.indexByCard, "AsKd7s"), indexOfCard(turn, "2s"))
        // Spades and diamonds are on the board: their cells stand only for themselves.
        compare(SuitMap.indexForCell("As", offered.indexByCard, "AsKd7s"), -1)
        compare(SuitMap.indexForCell("Kd", offered.indexByCard, "AsKd7s"), -1)

        // The user clicked 2h, the tree took 2c: from now on clubs and hearts trade places.
        const map = SuitMap.mapFromChoices([{ internal: "2c", display: "2h" }])
        compare(map, { s: "s", h: "c", d: "d", c: "h" })

        // At the river only hearts are absent, so the engine lists every card; its 2h is shown as
        // 2c, its 5c as 5h, and the 2h cell (the displayed turn) stays disabled.
        const river = chanceActions("AsKd7s2c", "shdc")
        const shown = SuitMap.offer(river, "AsKd7s2h", map)
        compare(SuitMap.indexForCell("2c", shown.indexByCard, "AsKd7s2h"), indexOfCard(river, "2h"))
        compare(SuitMap.indexForCell("5h", shown.indexByCard, "AsKd7s2h"), indexOfCard(river, "5c"))
        compare(SuitMap.indexForCell("2h", shown.indexByCard, "AsKd7s2h"), -1)
        compare(SuitMap.indexForCell("As", shown.indexByCard, "AsKd7s2h"), -1)
        // No offered card is a card of the displayed board.
        for (const card in shown.indexByCard)
            verify(["As", "Kd", "7s", "2h"].indexOf(card) < 0, card)
        compare(shown.indices.length, 48)
    }

    function test_monotoneFlopThreeSuitsInterchangeable() {
        // Ah Kh 7h: spades, diamonds and clubs play alike; the engine lists hearts and clubs.
        const turn = chanceActions("AhKh7h", "hc")
        const offered = SuitMap.offer(turn, "AhKh7h", SuitMap.identityMap())
        for (const cell of ["2s", "2d", "2c"])
            compare(SuitMap.indexForCell(cell, offered.indexByCard, "AhKh7h"), indexOfCard(turn, "2c"), cell)
        compare(SuitMap.indexForCell("Qh", offered.indexByCard, "AhKh7h"), indexOfCard(turn, "Qh"))
        compare(SuitMap.indexForCell("Ah", offered.indexByCard, "AhKh7h"), -1)
        compare(SuitMap.indexForCell("7h", offered.indexByCard, "AhKh7h"), -1)

        // Chosen as 9d (tree: 9c); at the river diamonds and clubs trade places in the display.
        const map = SuitMap.mapFromChoices([{ internal: "9c", display: "9d" }])
        compare(SuitMap.applySuitDisplayMap("9d", map), "9c")
        compare(SuitMap.applySuitDisplayMap("Tc", map), "Td")
        compare(SuitMap.applySuitDisplayMap("Ts", map), "Ts")
    }

    function test_oneAbsentSuitNoMapping() {
        // As Kd 7h: only clubs are absent, nothing is interchangeable, the engine lists every card.
        const turn = chanceActions("AsKd7h", "shdc")
        const offered = SuitMap.offer(turn, "AsKd7h", SuitMap.identityMap())
        compare(offered.indices.length, 49)
        compare(SuitMap.indexForCell("Ac", offered.indexByCard, "AsKd7h"), indexOfCard(turn, "Ac"))
        for (const used of ["As", "Kd", "7h"])
            compare(SuitMap.indexForCell(used, offered.indexByCard, "AsKd7h"), -1, used)
    }

    function test_shortDeckLowRanksNeverOffered() {
        const turn = chanceActions("AsKd7s", "sdc", "AKQJT9876")
        const offered = SuitMap.offer(turn, "AsKd7s", SuitMap.identityMap())
        for (const cell of ["5s", "5h", "4d", "3c", "2h"])
            compare(SuitMap.indexForCell(cell, offered.indexByCard, "AsKd7s"), -1, cell)
        compare(SuitMap.indexForCell("6h", offered.indexByCard, "AsKd7s"), indexOfCard(turn, "6c"))
    }

    function test_extraUsedCardsNotOffered() {
        const turn = chanceActions("AsKd7h", "shdc")
        const offered = SuitMap.offer(turn, "AsKd7h", SuitMap.identityMap(), ["Qc", "jD"])
        compare(offered.indexByCard["Qc"], undefined)
        compare(offered.indexByCard["Jd"], undefined)
        compare(offered.indices.length, 47)
        compare(SuitMap.candidates(turn, "AsKd7h", SuitMap.identityMap(), ["Qc"]).length, 48)
    }

    // As Kd 7s with the user holding Qh: the turn lists the clubs for hearts and clubs alike, so
    // Qc is on offer; the Qh cell would stand for it, but the card is in the user's hand.
    function test_heldCardStaysBlocked_data() {
        const turn = chanceActions("AsKd7s", "sdc")
        return [
            { tag: "the held card", cell: "Qh", index: -1 },
            { tag: "its listed stand-in", cell: "Qc", index: indexOfCard(turn, "Qc") },
            { tag: "another heart", cell: "Jh", index: indexOfCard(turn, "Jc") },
            { tag: "a card of the board", cell: "Kd", index: -1 },
        ]
    }

    function test_heldCardStaysBlocked(data) {
        const turn = chanceActions("AsKd7s", "sdc")
        const offered = SuitMap.offer(turn, "AsKd7s", SuitMap.identityMap(), ["Qh"])
        compare(SuitMap.indexForCell(data.cell, offered.indexByCard, "AsKd7s", ["Qh"]), data.index)
    }

    function test_applySuitDisplayMap_data() {
        const swapped = { s: "s", h: "c", d: "d", c: "h" }
        return [
            { tag: "mapped", card: "5c", map: swapped, out: "5h" },
            { tag: "normalised", card: "tC", map: swapped, out: "Th" },
            { tag: "unmapped suit", card: "Ks", map: swapped, out: "Ks" },
            { tag: "no map", card: "Ks", map: null, out: "Ks" },
            { tag: "not a rank", card: "1c", map: swapped, out: "1c" },
            { tag: "not a suit", card: "Ax", map: swapped, out: "Ax" },
            { tag: "three characters", card: "Ahh", map: swapped, out: "Ahh" }
        ]
    }

    function test_applySuitDisplayMap(data) {
        compare(SuitMap.applySuitDisplayMap(data.card, data.map), data.out)
    }

    function test_swapsCompose() {
        const id = SuitMap.identityMap()
        compare(SuitMap.swapSuitMap(id, "C", "h"), { s: "s", h: "c", d: "d", c: "h" })
        compare(SuitMap.swapSuitMap(id, "c", "c"), id)
        compare(SuitMap.swapSuitMap(id, "c", "x"), id)
        compare(SuitMap.swapSuitMap(null, "c", "h"), null)
        compare(id, { s: "s", h: "h", d: "d", c: "c" }, "the argument is left alone")
        // Turn shown 2h for 2c, then river shown 5s for 5c (in the turn's display frame 5c reads 5h).
        const map = SuitMap.mapFromChoices([{ internal: "2c", display: "2h" }, { internal: "5c", display: "5s" },
                                            { internal: "9d", display: "8h" }, { internal: "", display: "9h" }])
        compare(map, { s: "h", h: "c", d: "d", c: "s" })
    }

    // Both deals shown in other suits than the engine dealt: the map sends the engine's board to
    // the board on show, whichever suit the engine lists for the interchangeable ones at the river.
    function test_twoShownDealsMapTheBoard_data() {
        return [
            // Ah Kh 7h: the turn's 9c shown 9d; at the river spades and clubs are absent from the
            // shown board, the engine lists 5d (shown 5c), the 5s cell stands for it.
            { tag: "listed river suit untouched by the turn", flop: "AhKh7h",
              turn: { internal: "9c", display: "9d" }, river: { internal: "5d", display: "5s" } },
            // As Ks 7s: the turn's 2c shown 2h; at the river diamonds and clubs are absent from the
            // shown board, the engine lists 5d (shown 5d), the 5c cell stands for it.
            { tag: "listed river suit moved by the turn", flop: "AsKs7s",
              turn: { internal: "2c", display: "2h" }, river: { internal: "5d", display: "5c" } }
        ]
    }

    function test_twoShownDealsMapTheBoard(data) {
        const map = SuitMap.mapFromChoices([data.turn, data.river])
        const dealt = SuitMap.usedCards(data.flop + data.turn.internal + data.river.internal)
        compare(dealt.map(function (c) { return SuitMap.applySuitDisplayMap(c, map) }).join(""),
                data.flop + data.turn.display + data.river.display)
        // Every suit still has one image: no two hands of the engine read as the same hand.
        compare(Object.keys(map).map(function (s) { return map[s] }).sort().join(""), "cdhs")
    }

    function test_suitSymbols() {
        compare(SuitMap.suitSymbol("s"), "\u2660")
        compare(SuitMap.suitSymbol("H"), "\u2665")
        compare(SuitMap.suitSymbol("d"), "\u2666")
        compare(SuitMap.suitSymbol("c"), "\u2663")
        compare(SuitMap.suitSymbol("x"), "")
        compare(SuitMap.suitSymbol(undefined), "")
    }

    function test_draws() {
        compare(SuitMap.topCount(undefined), 5)
        compare(SuitMap.topCount(0), 5)
        compare(SuitMap.topCount(NaN), 5)
        compare(SuitMap.topCount(-3), 1)
        compare(SuitMap.topCount(2), 2)
        const ranked = SuitMap.rankedByEv([{ index: 0, ev: 1 }, { index: 1, ev: NaN }, { index: 2, ev: 3 },
                                           { index: 3, ev: 1 }, { index: 4 }])
        compare(ranked.map(function (c) { return c.index }), [2, 0, 3])
    }
}
