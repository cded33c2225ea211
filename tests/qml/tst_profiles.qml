import QtQuick
import QtTest
import "../../qml/pages/project/profiles.js" as Profiles
import "../../qml/components/presets.js" as Presets

// Settings profiles: the snapshot of the page's settings, applying it (older keys included),
// names, and reading the stored list.
TestCase {
    name: "Profiles"

    function page() {
        return {
            utilityModel: "", startingPot: 12.5, effectiveStack: 97, rakePercent: 5, rakeCap: 3, oopStack: 1000,
            ipStack: 900, icmPayoutsText: "50, 30, 20", icmOtherStacksText: "", targetExploitability: 0.3,
            maxIterations: 400, startingStreet: "turn",
            oopFlopBetSizesText: "33", oopTurnBetSizesText: "75", oopRiverBetSizesText: "100",
            oopFlopRaiseSizesText: "3x", oopTurnRaiseSizesText: "", oopRiverRaiseSizesText: "a",
            oopFlopAddAllIn: true, oopTurnAddAllIn: false, oopRiverAddAllIn: true,
            oopFlopDontDonk: true, oopTurnDontDonk: false, oopRiverDontDonk: false,
            ipFlopBetSizesText: "50", ipTurnBetSizesText: "66", ipRiverBetSizesText: "150",
            ipFlopRaiseSizesText: "2.5x", ipTurnRaiseSizesText: "3x", ipRiverRaiseSizesText: "",
            ipFlopAddAllIn: false, ipTurnAddAllIn: true, ipRiverAddAllIn: false,
            oopAddAllInIfJamLtEnabled: true, oopAddAllInIfJamLtPct: 25, ipAddAllInIfJamLtEnabled: false,
            ipAddAllInIfJamLtPct: 40, gameVariant: "holdem", oopRangeText: "AA"
        }
    }

    function assignments(data, pot) {
        var out = {}
        Profiles.snapshotAssignments(data, pot).forEach(function (pair) { out[pair[0]] = pair[1] })
        return out
    }

    function test_snapshotHasTheThirtySevenKeysInOrder() {
        var snap = Profiles.snapshotOf(page())
        compare(Object.keys(snap).length, 37)
        compare(Object.keys(snap).slice(0, 4), ["utility_model", "starting_pot", "effective_stack", "rake_percent"])
        compare(Object.keys(snap)[36], "ip_add_all_in_jam_threshold_pct")
        compare(snap.utility_model, "cash", "an empty model is stored as cash")
        compare(snap.oop_river_raise_sizes, "a")
        compare(snap.ip_turn_add_all_in, true)
        verify(!("ip_flop_dont_donk" in snap))
        verify(!("oop_range" in snap) && !("game_variant" in snap))
    }

    // Saving and applying gives back every setting a profile holds.
    function test_roundTrip() {
        var original = page()
        var applied = assignments(Profiles.snapshotOf(original), 100)
        Object.keys(applied).forEach(function (prop) {
            var expected = prop === "utilityModel" ? "cash" : original[prop]
            compare(applied[prop], expected, prop)
        })
        compare(Object.keys(applied).length, 37)
    }

    function test_applyOrderFollowsDependencies() {
        var props = Profiles.snapshotAssignments(Profiles.snapshotOf(page()), 100).map(function (p) { return p[0] })
        verify(props.indexOf("startingPot") < props.indexOf("targetExploitability"))
        compare(props[0], "utilityModel")
        compare(props[props.length - 1], "ipAddAllInIfJamLtPct")
    }

    function test_olderTargetIsAnAmount_data() {
        return [
            { tag: "with the profile's pot", data: { target_exploitability: 10, starting_pot: 200 }, pot: 50, expected: 5 },
            { tag: "with the page's pot", data: { target_exploitability: 10 }, pot: 50, expected: 20 },
            { tag: "no pot in effect", data: { target_exploitability: 10, starting_pot: 0 }, pot: 50, expected: 10 },
            { tag: "percent key wins", data: { target_exploitability: 10, target_exploitability_pct: 0.5 }, pot: 50, expected: 0.5 },
        ]
    }

    function test_olderTargetIsAnAmount(data) {
        compare(assignments(data.data, data.pot).targetExploitability, data.expected)
    }

    function test_olderSharedJamThreshold() {
        var a = assignments({ add_all_in_jam_threshold_enabled: true, add_all_in_jam_threshold_pct: 30 }, 100)
        compare(a.oopAddAllInIfJamLtEnabled, true)
        compare(a.ipAddAllInIfJamLtEnabled, true)
        compare(a.oopAddAllInIfJamLtPct, 30)
        compare(a.ipAddAllInIfJamLtPct, 30)
        compare(a.oopFlopBetSizesText, "", "sizing texts are cleared")
        compare(a.ipRiverAddAllIn, false)
        verify(!("startingPot" in a), "numbers it lacks stay")
    }

    function test_emptyAndDamagedSnapshots() {
        compare(Profiles.snapshotAssignments(undefined, 100), [])
        var a = assignments({}, 100)
        compare(Object.keys(a).length, 12 + 9 + 2, "sizing texts, flags and jam switches only")
        var damaged = assignments({ max_iterations: "lots", starting_pot: "12.5", rake_cap: null, utility_model: "" }, 100)
        verify(!("maxIterations" in damaged), "a number that does not read stays as it was")
        compare(damaged.startingPot, 12.5)
        compare(damaged.rakeCap, 0)
        compare(damaged.utilityModel, "cash")
    }

    // Loading checks a profile's numbers as an open checks a project's: a refused one keeps the
    // set-up's value, or the new project's where the set-up's own is refused too (the start-up
    // state's iteration limit of 0); the rest of the profile loads.
    function test_loadChecksNumbers_data() {
        return [
            { tag: "an iteration limit of 0 over the start-up state's", own: { maxIterations: 0 },
              data: { max_iterations: 0, rake_percent: 4 }, expected: { maxIterations: 400, rakePercent: 4 },
              refused: [["maxIterations", 0, 400]] },
            { tag: "an iteration limit of 0 over a set-up limit", own: { maxIterations: 1500 },
              data: { max_iterations: 0 }, expected: { maxIterations: 1500 }, refused: [["maxIterations", 0, 1500]] },
            { tag: "a limit of 0 and a rake above 100", own: { maxIterations: 0 },
              data: { max_iterations: 0, rake_percent: 150, starting_pot: 40 },
              expected: { maxIterations: 400, rakePercent: 5, startingPot: 40 },
              refused: [["maxIterations", 0, 400], ["rakePercent", 150, 5]] },
            { tag: "an older absolute target past the pot", own: {},
              data: { target_exploitability: 30, starting_pot: 20 }, expected: { targetExploitability: 0.3 },
              refused: [["targetExploitability", 150, 0.3]] },
            { tag: "a jam threshold past its range", own: {},
              data: { oop_add_all_in_jam_threshold_pct: 1e6 }, expected: { oopAddAllInIfJamLtPct: 25 },
              refused: [["oopAddAllInIfJamLtPct", 1e6, 25]] },
            { tag: "a limit that does not read", own: {}, data: { max_iterations: "lots" },
              expected: { maxIterations: 400 }, refused: [["maxIterations", "lots", 400]] },
            { tag: "a fraction of a whole number", own: {}, data: { max_iterations: 250.9, rake_cap: 2.5 },
              expected: { maxIterations: 250, rakeCap: 2 }, refused: [] },
            { tag: "every number in range", own: {}, data: Profiles.snapshotOf(page()),
              expected: { maxIterations: 400, startingPot: 12.5, ipStack: 900 }, refused: [] },
        ]
    }

    function test_loadChecksNumbers(data) {
        var set = Object.assign(page(), data.own)
        var load = Profiles.loadAssignments(data.data, set, Presets.newProjectPreset(8))
        var written = {}
        load.assignments.forEach(function (pair) { written[pair[0]] = pair[1] })
        Object.keys(data.expected).forEach(function (key) { compare(written[key], data.expected[key], key) })
        compare(load.refused.map(function (r) { return [r.key, r.value, r.kept] }), data.refused)
        compare(load.assignments.length, Profiles.snapshotAssignments(data.data, set.startingPot).length
                                         + (data.tag === "a limit that does not read" ? 1 : 0),
                "each setting written once")
    }

    function test_names_data() {
        return [
            { tag: "trimmed", names: [], desired: "  Fast ", expected: "Fast" },
            { tag: "second", names: ["Fast"], desired: "Fast", expected: "Fast (2)" },
            { tag: "case differs", names: ["fast"], desired: "Fast", expected: "Fast" },
            { tag: "third", names: ["A", "A (2)"], desired: "A", expected: "A (3)" },
            { tag: "numbered", names: ["A (2)"], desired: "A (2)", expected: "A (2) (2)" },
            { tag: "empty", names: ["A"], desired: " ", expected: "" },
        ]
    }

    function test_names(data) {
        var list = data.names.map(function (n, i) { return { id: "p" + i, name: n, createdAt: "", data: {} } })
        compare(Profiles.uniqueProfileName(list, data.desired), data.expected)
    }

    function test_saveDeleteAndFind() {
        var list = Profiles.saveProfile([], " Fast ", { max_iterations: 100 }, Date.UTC(2026, 11, 12, 9, 30, 0, 5))
        compare(list.length, 1)
        compare(list[0].name, "Fast")
        compare(list[0].createdAt, "2026-12-12T09:30:00.005Z")
        compare(Object.keys(list[0]), ["id", "name", "createdAt", "data"])
        var two = Profiles.saveProfile(list, "Fast", {}, 0)
        compare(two[1].name, "Fast (2)")
        compare(list.length, 1, "the given list is not changed")
        compare(Profiles.saveProfile(two, "  ", {}, 0), null)
        compare(Profiles.findProfile(two, two[1].id).name, "Fast (2)")
        compare(Profiles.findProfile(two, "nope"), null)
        compare(Profiles.withoutProfile(two, two[0].id).map(function (p) { return p.name }), ["Fast (2)"])
    }

    function test_readStored_data() {
        return [
            { tag: "blank", text: " ", count: 0, unreadable: false },
            { tag: "not json", text: "[{", count: 0, unreadable: true },
            { tag: "not a list", text: '{"a":1}', count: 0, unreadable: true },
            { tag: "nameless dropped", text: '[{"name":" "},{"name":"A","id":"x","data":{"k":1}},{"name":"B"}]', count: 2, unreadable: false },
        ]
    }

    function test_readStored(data) {
        var r = Profiles.readStoredProfiles(data.text)
        compare(r.list.length, data.count)
        compare(r.unreadable, data.unreadable)
        if (data.count === 2) {
            compare(r.list[0], { id: "x", name: "A", createdAt: "", data: { k: 1 } })
            verify(r.list[1].id.indexOf("n_") === 0, "an entry without an id gets one")
            compare(Profiles.readStoredProfiles(data.text).list[1].id, r.list[1].id, "the same at every read")
            compare(r.list[1].data, {})
        }
    }
}
