import QtQuick
import QtTest
import "../../qml/components/rangetext.js" as RangeText
import Qt.labs.settings
import "../../qml/pages/project/rangelibrary.js" as RangeLibrary
import "../../qml/pages/project/populationtables.js" as PopulationTables

// The range library: trees from the shipped packs, display names, overrides, custom tree edits,
// range file import and the settings store the custom trees live in.
TestCase {
    id: testCase

    name: "RangeLibrary"

    property int idCounter: 0

    Component {
        id: settingsComponent

        Settings {
            category: "ranges"
        }
    }

    function resourceText(path) {
        var request = new XMLHttpRequest()
        request.open("GET", "qrc" + path, false)
        request.send()
        return request.status === 200 || request.status === 0 ? request.responseText : ""
    }

    function shippedReader(missing) {
        return function (path) { return (missing || []).indexOf(path) >= 0 ? "" : resourceText(path) }
    }

    function noOverrides() {
        return { oopStandard: {}, ipStandard: {}, oopExploit: {}, ipExploit: {} }
    }

    function load(read, overrides) {
        var lines = []
        var result = RangeLibrary.loadBundledPacks(read, overrides || noOverrides(), function (l) { lines.push(l) })
        var trees = {}
        result.assigned.forEach(function (pair) { trees[pair[0]] = pair[1] })
        return { trees: trees, order: result.assigned.map(function (p) { return p[0] }), error: result.error, log: lines }
    }

    function count(nodes) {
        var c = { folders: 0, leaves: 0 }
        nodes.forEach(function (n) {
            if (n.type === "folder") {
                var inner = count(n.children)
                c.folders += 1 + inner.folders
                c.leaves += inner.leaves
            } else {
                c.leaves += 1
            }
        })
        return c
    }

    function names(nodes) {
        return nodes.map(function (n) { return n.name })
    }

    function child(nodes, name) {
        return nodes.filter(function (n) { return n.name === name })[0]
    }

    function at(nodes, path) {
        var node = null
        var level = nodes
        path.forEach(function (name) {
            node = child(level, name)
            level = node ? (node.children || []) : []
        })
        return node
    }

    function leafValues(nodes, prefix, into) {
        nodes.forEach(function (n) {
            var path = prefix === "" ? n.name : prefix + " / " + n.name
            if (n.type === "folder")
                leafValues(n.children, path, into)
            else
                into[path] = n.value
        })
        return into
    }

    function init() {
        idCounter = 0
        RangeLibrary.setIdSources(null, null)
        RangeLibrary.setTranslator(null)
    }

    function cleanup() {
        RangeLibrary.setIdSources(null, null)
        RangeLibrary.setTranslator(null)
    }

    // ---- ids and sanitising ----------------------------------------------------------------

    function test_nodeIds() {
        RangeLibrary.setIdSources(function () { return 1765540800000 }, function () { return 0.5 })
        compare(RangeLibrary.newNodeId(), "n_" + (1765540800000).toString(36) + "_i")
        RangeLibrary.setIdSources(function () { return 1765540800000 }, function () { return 0.123456789 })
        var a = RangeLibrary.newNodeId()
        RangeLibrary.setIdSources(function () { return 1765540800000 }, function () { return 0.987654321 })
        var b = RangeLibrary.newNodeId()
        compare(a.substring(0, 11), b.substring(0, 11), "same millisecond, same time part")
        verify(a !== b)
        verify(/^n_[0-9a-z]{8}_[0-9a-z]{1,6}$/.test(a), a)
    }

    function test_sanitizeTree_data() {
        return [
            { tag: "not a list", input: { name: "x" }, expected: [] },
            { tag: "trimmed leaf name, old shape", input: [{ name: " A ", value: "AA" }],
              expected: [{ type: "range", name: "A", value: "AA" }] },
            { tag: "blank name dropped with its contents", input: [{ name: "   ", children: [{ name: "x" }] }], expected: [] },
            { tag: "children make a folder", input: [{ type: "range", name: "F", children: [] }],
              expected: [{ type: "folder", name: "F", children: [] }] },
            { tag: "folder without children", input: [{ type: "folder", name: "F" }],
              expected: [{ type: "folder", name: "F", children: [] }] },
            { tag: "other type is a leaf", input: [{ type: "other", name: "X" }],
              expected: [{ type: "range", name: "X", value: "" }] },
            { tag: "missing entries skipped", input: [null, false, undefined, { name: "K", value: " KK " }],
              expected: [{ type: "range", name: "K", value: " KK " }] },
        ]
    }

    function test_sanitizeTree(data) {
        var out = RangeLibrary.sanitizeTree(data.input)
        compare(out.length, data.expected.length)
        for (var i = 0; i < out.length; ++i) {
            verify(out[i].id.length > 0)
            compare(out[i].type, data.expected[i].type)
            compare(out[i].name, data.expected[i].name)
            if (data.expected[i].type === "range")
                compare(out[i].value, data.expected[i].value)
            else
                compare(out[i].children.length, data.expected[i].children.length)
            compare(Object.keys(out[i]), data.expected[i].type === "range" ? ["id", "type", "name", "value"]
                                                                              : ["id", "type", "name", "children"])
        }
    }

    function test_sanitizeKeepsUntrimmedIdsAndReplacesBlankOnes() {
        var out = RangeLibrary.sanitizeTree([{ id: " a ", name: "x" }, { id: "  ", name: "y" }])
        compare(out[0].id, " a ")
        verify(out[1].id.indexOf("n_") === 0)
        compare(RangeLibrary.sanitizePresetList([null, { name: " p ", value: 3 }, { name: "" }]), [{ name: "p", value: "3" }])
    }

    // ---- standard tree -------------------------------------------------------------------------

    function test_standardTreeOfNothing() {
        var tree = RangeLibrary.buildStandardTree([])
        compare(names(tree), ["6-max, 50bb", "6-max, 100bb", "6-max, 150bb", "6-max, 200bb", "Heads up"])
        tree.forEach(function (top) {
            compare(names(top.children), RangeLibrary.RAKE_FOLDERS)
            top.children.forEach(function (rake) {
                compare(names(rake.children), top.name === "Heads up" ? [] : ["RFI", "vs RFI", "vs 3bet", "vs 4bet"])
            })
        })
        compare(count(tree), { folders: 5 + 25 + 80, leaves: 0 })
    }

    function test_standardRouting_data() {
        return [
            { tag: "untagged RFI", name: "RFI UTG", path: ["6-max, 100bb", "No rake", "RFI", "UTG"] },
            { tag: "unknown rake stays in the name", name: "6-max / 150bb / 25nl rake / RFI UTG",
              path: ["6-max, 150bb", "No rake", "25nl rake / RFI UTG"] },
            { tag: "heads-up keeps its stack", name: "Heads up / 100bb / No rake / RFI SB",
              path: ["Heads up", "No rake", "100bb / No rake / RFI SB"] },
            { tag: "game segment anywhere", name: "50nl rake / Heads up / RFI SB", path: ["Heads up", "50nl rake", "RFI SB"] },
            { tag: "opener without colon", name: "vs RFI UTG", path: ["6-max, 100bb", "No rake", "vs RFI", "vs UTG RFI", "UTG"] },
            { tag: "empty tail", name: "vs RFI UTG:", path: ["6-max, 100bb", "No rake", "vs RFI", "UTG:"] },
            { tag: "later colons stay", name: "X 3bet: a: b", path: ["6-max, 100bb", "No rake", "vs 3bet", "X 3bet", "a: b"] },
            { tag: "3-bettor facing a 4-bet", name: "6-max / 50bb / 500nl rake / SB 3bet vs UTG 4bet: SB Call",
              path: ["6-max, 50bb", "500nl rake", "vs 4bet", "SB 3bet vs UTG 4bet", "SB Call"] },
            { tag: "opener choosing to 4-bet", name: "UTG vs HJ 3bet: UTG 4bet",
              path: ["6-max, 100bb", "No rake", "vs 3bet", "UTG vs HJ 3bet", "UTG 4bet"] },
            { tag: "unrecognised name sits in the rake folder", name: "6-max / 200bb / Limp UTG",
              path: ["6-max, 200bb", "No rake", "Limp UTG"] },
        ]
    }

    function test_standardRouting(data) {
        var tree = RangeLibrary.buildStandardTree([{ name: data.name, value: "AA" }])
        var leaf = at(tree, data.path)
        verify(leaf, data.path.join(" / "))
        compare(leaf.type, "range")
        compare(leaf.value, "AA")
        compare(count(tree).leaves, 1)
    }

    function test_nameOfGameAndStackOnlyIsDroppedBySanitising() {
        var tree = RangeLibrary.sanitizeTree(RangeLibrary.buildStandardTree([{ name: "6-max / 200bb", value: "AA" }]))
        compare(count(tree).leaves, 0)
    }

    // ---- packs -------------------------------------------------------------------------------

    function test_shippedPacksLoad() {
        var r = load(shippedReader())
        compare(r.error, "")
        compare(r.order, ["oopStandardRanges", "ipStandardRanges", "oopExploitRanges", "ipExploitRanges"])
        compare(r.log.length, 2)
        var standardText = resourceText(RangeLibrary.STANDARD_PATHS[0])
        var populationText = resourceText(RangeLibrary.POPULATION_PATHS[0])
        verify(standardText.length > 100000, "the standard pack is in the resources at its path")
        compare(r.log[0], "[ranges] Loaded STANDARD presets via AppController from :/Varnholt/qml/data/standard_ranges.json bytes= "
                + standardText.length)
        compare(r.log[1], "[ranges] Loaded POPULATION presets via AppController from :/Varnholt/qml/data/exploit_ranges.json bytes= "
                + populationText.length)

        var expected = { oop: { leaves: 875, sixMaxLeaves: 215, popLeaves: 193, weaker: 86 },
                         ip: { leaves: 855, sixMaxLeaves: 210, popLeaves: 202, weaker: 84 } }
        ;["oop", "ip"].forEach(function (p) {
            var standard = r.trees[p + "StandardRanges"]
            compare(count(standard), { folders: 490, leaves: expected[p].leaves }, p)
            for (var i = 0; i < 4; ++i)
                compare(count(standard[i].children), { folders: 120, leaves: expected[p].sixMaxLeaves }, p + " " + standard[i].name)
            compare(count(standard[4].children), { folders: 5, leaves: 15 })
            var population = r.trees[p + "ExploitRanges"]
            compare(count(population), { folders: 81, leaves: expected[p].popLeaves }, p)
            compare(count(child(population, "Weaker regs").children), { folders: 48, leaves: expected[p].weaker })
        })
        var oopRake = at(r.trees.oopStandardRanges, ["6-max, 100bb", "No rake"])
        compare(names(oopRake.children), ["RFI", "vs RFI", "vs 3bet", "vs 4bet"])
        compare(names(child(oopRake.children, "RFI").children), ["UTG", "HJ", "CO", "BTN", "SB"])
        compare(names(child(oopRake.children, "vs RFI").children), ["vs UTG RFI", "vs HJ RFI", "vs CO RFI", "vs BTN RFI"])
        compare(names(at(oopRake.children, ["vs RFI", "vs UTG RFI"]).children), ["Call SB", "3bet SB", "Call BB", "3bet BB"])
        compare(child(oopRake.children, "vs 3bet").children.length, 7)
        compare(child(oopRake.children, "vs 4bet").children.length, 8)
        var ipRake = at(r.trees.ipStandardRanges, ["6-max, 200bb", "100nl rake"])
        compare(names(child(ipRake.children, "vs RFI").children), ["vs UTG RFI", "vs HJ RFI", "vs CO RFI", "vs SB RFI"])
        compare(names(at(r.trees.ipStandardRanges, ["Heads up", "No rake"]).children),
                ["RFI SB", "SB vs BB 3bet: SB Call", "SB vs BB 3bet: SB 4bet"])
        compare(at(r.trees.oopStandardRanges, ["6-max, 200bb", "100nl rake", "vs 4bet", "BB 3bet vs HJ 4bet", "BB Call"]).value,
                "KK:0.072, QQ:0.072, AQs:0.257948")
    }

    // The template stands in for the population pack; where both exist they must tell one story.
    function test_templateMatchesThePopulationPack() {
        var r = load(shippedReader())
        ;["oop", "ip"].forEach(function (p) {
            var template = RangeLibrary.sanitizeTree(RangeLibrary.buildExploitTree(p, r.trees[p + "StandardRanges"]))
            var pack = r.trees[p + "ExploitRanges"]
            compare(names(template), names(pack))
            compare(count(template), count(pack), p)
            var fromTemplate = leafValues(template, "", {})
            var fromPack = leafValues(pack, "", {})
            compare(Object.keys(fromTemplate), Object.keys(fromPack), p + " same paths in the same order")
            Object.keys(fromTemplate).forEach(function (path) {
                if (path.indexOf("Passive") === 0 || path.indexOf("Loose aggressive") === 0 || path.indexOf("Other") === 0)
                    compare(fromTemplate[path], fromPack[path], path)
                else if (path.indexOf("Overfolder") === 0)
                    compare(fromTemplate[path], "", path)
            })
        })
    }

    function test_templateShape() {
        var oop = RangeLibrary.buildExploitTree("oop", [])
        var ip = RangeLibrary.buildExploitTree("IP", [])
        var tight = ["Passive (VPIP 18\u201365)", "Passive tight (VPIP 18\u201325)"]
        compare(names(at(oop, tight).children), ["UTG/HJ/CO", "SB", "BB", "3b cold call"])
        compare(names(at(ip, tight).children), ["UTG/HJ/CO", "BU", "BB", "3b cold call"])
        compare(names(at(ip, tight.concat(["BB"])).children), ["Call raise", "3b", "Call 4b"])
        compare(names(at(ip, ["Loose aggressive (VPIP 28\u201370)", "Maniac (VPIP 45\u201370)", "BB"]).children), ["Call", "3b"])
        compare(at(oop, tight.concat(["UTG/HJ/CO", "RFI"])).value, "22+, AJs+, KQs, AQo+, AKo")
        compare(at(ip, ["Passive (VPIP 18\u201365)", "Passive neutral (VPIP 25\u201335)", "BU", "3b"]).value,
                "99+, AJs+, KQs, AQo+, AKo")
        compare(at(oop, ["Passive (VPIP 18\u201365)", "Passive loose (VPIP 35\u201345)", "SB", "4b"]).value,
                "KK+, AKs, AKo, AQs, A5s-A4s")
        compare(at(oop, ["Loose aggressive (VPIP 28\u201370)", "Maniac (VPIP 45\u201370)", "SB", "4b"]).value,
                "TT+, AJs+, AQo+, AKo, A5s-A2s")
        compare(count(at(oop, ["Weaker regs", "Tighter reg"]).children), { folders: 0, leaves: 0 })
        compare(at(oop, ["Other", "Bomb pot"]).value, "100%")
        // every passive and loose-aggressive leaf has a value
        var values = leafValues(oop.slice(0, 2).concat(ip.slice(0, 2)), "", {})
        Object.keys(values).forEach(function (path) { verify(values[path] !== "", path) })
        compare(Object.keys(PopulationTables.passive), ["tight", "neutral", "loose", "extreme"])
    }

    function test_weakerRegsCopyTheRakeFreeBranchWithoutWeights() {
        var standard = [{ name: "6-max", children: [{ name: "No rake", children: [{ name: "RFI", children: [{ name: "UTG", value: "88:0.1, AKs" }] }] },
                                                    { name: "50nl rake", children: [] }] }]
        var tree = RangeLibrary.buildExploitTree("oop", standard)
        var tighter = at(tree, ["Weaker regs", "Tighter reg", "RFI", "UTG"])
        var looser = at(tree, ["Weaker regs", "Looser reg", "RFI", "UTG"])
        compare(tighter.value, "88, AKs")
        verify(tighter.id !== looser.id)
    }

    function test_stripWeights_data() {
        return [
            { tag: "weights and separators", input: "AA:0.8, A5s-A2s:0.5 KK", expected: "AA, A5s-A2s, KK" },
            { tag: "blank", input: "  ", expected: "" },
            { tag: "leading point and whole numbers", input: "QQ:.5,JJ:1", expected: "QQ, JJ" },
            { tag: "not a number form", input: "TT:5., 100%", expected: "TT:5., 100%" },
        ]
    }

    function test_stripWeights(data) {
        compare(RangeLibrary.stripWeightsText(data.input), data.expected)
    }

    function test_missingStandardPack() {
        var r = load(shippedReader(RangeLibrary.STANDARD_PATHS))
        compare(r.error, "Failed to load bundled standard presets (resource file missing/empty).")
        compare(r.log[0], "[ranges] Failed to load bundled standard presets (resource file missing/empty).")
        compare(r.trees.oopStandardRanges, [])
        compare(r.trees.ipStandardRanges, [])
        compare(count(r.trees.oopExploitRanges).folders, 81, "the population pack still loads")
        var neither = load(shippedReader(RangeLibrary.STANDARD_PATHS.concat(RangeLibrary.POPULATION_PATHS)))
        compare(neither.log.length, 1, "a missing population pack is no error")
        compare(count(child(neither.trees.ipExploitRanges, "Weaker regs").children), { folders: 2, leaves: 0 })
    }

    function test_secondPathIsTriedWhenTheFirstIsEmpty() {
        var r = load(function (path) {
            if (path === RangeLibrary.STANDARD_PATHS[1])
                return JSON.stringify({ oop: { standard: [{ name: "RFI UTG", value: "AA" }] } })
            return ""
        })
        compare(r.error, "")
        compare(r.log.length, 1)
        verify(r.log[0].indexOf(":/qt/qml/Varnholt/qml/data/standard_ranges.json bytes= ") > 0)
        compare(count(r.trees.oopStandardRanges).leaves, 1)
        compare(count(r.trees.ipStandardRanges).leaves, 0)
        // the template: its weaker regs copy the four scenario folders with the one leaf, twice
        compare(count(r.trees.oopExploitRanges), { folders: 5 + 16 + 8 + 2 + 8 + 4, leaves: 72 + 22 + 2 + 12 + 1 })
    }

    function test_invalidPackStopsTheLoad_data() {
        return [
            { tag: "standard", broken: 0, assigned: [] },
            { tag: "population", broken: 1, assigned: ["oopStandardRanges", "ipStandardRanges"] },
        ]
    }

    function test_invalidPackStopsTheLoad(data) {
        var r = load(function (path) {
            if (path === (data.broken === 0 ? RangeLibrary.STANDARD_PATHS[0] : RangeLibrary.POPULATION_PATHS[0]))
                return "{ not json"
            return resourceText(path)
        })
        verify(r.error.indexOf("Failed to load bundled presets: ") === 0, r.error)
        compare(r.log[r.log.length - 1], "[ranges] " + r.error)
        compare(r.order, data.assigned)
    }

    function test_populationPackFallsBackToTheTemplate_data() {
        return [
            { tag: "leaves only", exploit: [{ name: "x", value: "AA" }],
              tops: ["Passive (VPIP 18\u201365)", "Loose aggressive (VPIP 28\u201370)", "Weaker regs", "Overfolder (10-22 VPIP)", "Other"] },
            { tag: "one folder", exploit: [{ type: "folder", name: "Other", children: [{ name: "Mine", value: "KK" }] }],
              tops: ["Other", "Passive (VPIP 18\u201365)", "Loose aggressive (VPIP 28\u201370)", "Weaker regs", "Overfolder (10-22 VPIP)"] },
        ]
    }

    function test_populationPackFallsBackToTheTemplate(data) {
        var r = load(function (path) {
            if (RangeLibrary.POPULATION_PATHS.indexOf(path) >= 0)
                return JSON.stringify({ oop: { exploit: data.exploit }, ip: { exploit: data.exploit } })
            return resourceText(path)
        })
        compare(names(r.trees.oopExploitRanges), data.tops)
        compare(names(r.trees.ipExploitRanges), data.tops)
    }

    // ---- overrides -----------------------------------------------------------------------------

    function test_overrideMaps_data() {
        return [
            { tag: "trimmed keys", input: { " A / B ": "AA" }, expected: { "A / B": "AA" } },
            { tag: "blank values skipped", input: { "A": "  ", "B": "KK" }, expected: { "B": "KK" } },
            { tag: "list, later wins", input: [{ key: "A", value: "AA" }, null, { key: " A", value: "QQ" }, { key: "", value: "x" }],
              expected: { "A": "QQ" } },
            { tag: "values untrimmed", input: { "A": " AA " }, expected: { "A": " AA " } },
            { tag: "missing", input: null, expected: {} },
        ]
    }

    function test_overrideMaps(data) {
        compare(RangeLibrary.sanitizeOverrideMap(data.input), data.expected)
    }

    function test_overridesFollowOlderTreeShapes_data() {
        return [
            { tag: "own key", key: "6-max, 50bb / No rake / RFI / UTG", path: ["6-max, 50bb", "No rake", "RFI", "UTG"] },
            { tag: "100bb under the single 6-max folder", key: "6-max / No rake / RFI / HJ", path: ["6-max, 100bb", "No rake", "RFI", "HJ"] },
            { tag: "other stacks in a stack folder", key: "6-max / 50bb / No rake / RFI / CO", path: ["6-max, 50bb", "No rake", "RFI", "CO"] },
            { tag: "population under an old 6-max top", key: "6-max / Heads up / No rake / RFI SB", path: ["Heads up", "No rake", "RFI SB"] },
        ]
    }

    function test_overridesFollowOlderTreeShapes(data) {
        var tree = RangeLibrary.sanitizeTree(RangeLibrary.buildStandardTree([
            { name: "6-max / 50bb / No rake / RFI UTG", value: "22+" }, { name: "6-max / 100bb / No rake / RFI HJ", value: "22+" },
            { name: "6-max / 50bb / No rake / RFI CO", value: "22+" }, { name: "Heads up / No rake / RFI SB", value: "22+" }]))
        var overrides = {}
        overrides[data.key] = "AA"
        var out = RangeLibrary.applyOverridesToTree(tree, overrides, [])
        compare(at(out, data.path).value, "AA")
        compare(at(tree, data.path).value, "22+", "the input tree is not changed")
        compare(at(out, data.path).id, at(tree, data.path).id)
        var others = leafValues(out, "", {})
        compare(Object.keys(others).filter(function (k) { return others[k] === "AA" }).length, 1)
    }

    function test_unreadableOverrideTextGivesPackValues() {
        compare(RangeLibrary.readOverrideText("{ nope"), { map: {}, unreadable: true })
        compare(RangeLibrary.readOverrideText("  "), { map: {}, unreadable: false })
        compare(RangeLibrary.readOverrideText('[{"key":"A","value":"AA"}]'), { map: { "A": "AA" }, unreadable: false })
        var tree = [{ id: "1", type: "range", name: "constructor", value: "KK" }]
        compare(RangeLibrary.applyOverridesToTree(tree, {}, [])[0].value, "KK", "no prototype member counts as an override")
    }

    // ---- display names ---------------------------------------------------------------------------

    function marked(text) {
        return "\u00AB" + text + "\u00BB"
    }

    function test_displayNames_data() {
        return [
            { tag: "6-max", cat: 0, name: "6-max", shown: "\u00AB6-max\u00BB" },
            { tag: "stack folder", cat: 0, name: "6-max, 150bb", shown: "\u00AB6-max, %1\u00BB".replace("%1", "150bb") },
            { tag: "bare stack", cat: 0, name: "100bb", shown: "\u00AB100bb\u00BB" },
            { tag: "rake", cat: 0, name: "50nl rake", shown: "\u00AB50nl rake\u00BB" },
            { tag: "scenario", cat: 0, name: "vs RFI", shown: "\u00ABvs RFI\u00BB" },
            { tag: "opener folder", cat: 0, name: "vs UTG RFI", shown: "\u00ABvs UTG RFI\u00BB" },
            { tag: "two blanks", cat: 0, name: "vs  RFI", shown: "\u00ABvs \u00ABRFI\u00BB\u00BB" },
            { tag: "3bet spot", cat: 0, name: "UTG vs HJ 3bet", shown: "\u00ABUTG vs HJ 3bet\u00BB" },
            { tag: "4bet spot", cat: 0, name: "SB 3bet vs UTG 4bet", shown: "\u00ABSB 3bet vs UTG 4bet\u00BB" },
            { tag: "second word token", cat: 0, name: "UTG Call", shown: "\u00ABUTG \u00ABCall\u00BB\u00BB" },
            { tag: "first word kept", cat: 0, name: "Call SB", shown: "\u00ABCall SB\u00BB" },
            { tag: "heads-up whole preset", cat: 0, name: "vs RFI SB: Call BB", shown: "vs RFI SB: Call BB" },
            { tag: "heads-up RFI", cat: 0, name: "RFI SB", shown: "\u00ABRFI SB\u00BB" },
            { tag: "position", cat: 1, name: "UTG/HJ/CO", shown: "UTG/HJ/CO" },
            { tag: "population label", cat: 1, name: "Limp-3b", shown: "\u00ABLimp-3b\u00BB" },
            { tag: "nit lower case", cat: 1, name: "nit", shown: "\u00ABNit\u00BB" },
            { tag: "NIT is no label", cat: 1, name: "NIT", shown: "NIT" },
            { tag: "archetype form 1", cat: 1, name: "Passive tight (VPIP 18\u201325)",
              shown: "\u00AB\u00ABPassive tight\u00BB (VPIP 18\u201325)\u00BB" },
            { tag: "archetype form 2", cat: 1, name: "Overfolder (10-22 VPIP)", shown: "\u00AB\u00ABOverfolder\u00BB (VPIP 10-22)\u00BB" },
            { tag: "unknown archetype label", cat: 1, name: "Whale (VPIP 70\u201390)", shown: "\u00ABWhale (VPIP 70\u201390)\u00BB" },
            { tag: "population falls back to standard", cat: 1, name: "vs 3bet", shown: "\u00ABvs 3bet\u00BB" },
            { tag: "custom unchanged", cat: 2, name: "No rake", shown: "No rake" },
            { tag: "other category unchanged", cat: 7, name: "RFI", shown: "RFI" },
            { tag: "category as text", cat: "0", name: "RFI", shown: "\u00ABRFI\u00BB" },
        ]
    }

    function test_displayNames(data) {
        RangeLibrary.setTranslator(marked)
        compare(RangeLibrary.rangeDisplayName(data.cat, data.name), data.shown)
    }

    function test_categoryLabels() {
        RangeLibrary.setTranslator(marked)
        compare(RangeLibrary.categoryLabel(0), "\u00ABStandard Ranges\u00BB")
        compare(RangeLibrary.categoryLabel(1), "\u00ABPopulation Ranges\u00BB")
        compare(RangeLibrary.categoryLabel(2), "\u00ABCustom Ranges\u00BB")
        compare(RangeLibrary.categoryLabel("0"), "\u00ABCustom Ranges\u00BB")
    }

    // Through the real catalogues: built-in names in German, positions and custom names untouched.
    function test_germanCatalogue() {
        var manager = testHarness.createLanguageManager()
        manager.setLanguage("de")
        compare(RangeLibrary.categoryLabel(1), "Populations-Ranges")
        compare(RangeLibrary.rangeDisplayName(0, "No rake"), "Ohne Rake")
        compare(RangeLibrary.rangeDisplayName(0, "UTG vs HJ 3bet"), "UTG gegen 3-Bet von HJ")
        compare(RangeLibrary.rangeDisplayName(0, "BB Call"), "BB Mitgehen")
        compare(RangeLibrary.rangeDisplayName(1, "Overfolder (10-22 VPIP)"), "Overfolder (VPIP 10-22)")
        compare(RangeLibrary.rangeDisplayName(1, "SB"), "SB")
        compare(RangeLibrary.rangeDisplayName(2, "No rake"), "No rake")
        manager.setLanguage("en")
        compare(RangeLibrary.rangeDisplayName(0, "No rake"), "No rake")
        testHarness.clearSettings()
    }

    // In English every built-in name shows as stored, except the archetype band written after it.
    function test_englishShowsStoredNames() {
        var r = load(shippedReader())
        var differing = []
        function walk(nodes, cat) {
            nodes.forEach(function (n) {
                var shown = RangeLibrary.rangeDisplayName(cat, n.name)
                if (shown !== n.name)
                    differing.push(n.name + " -> " + shown)
                if (n.type === "folder")
                    walk(n.children, cat)
            })
        }
        walk(r.trees.oopStandardRanges, 0)
        walk(r.trees.ipStandardRanges, 0)
        compare(differing, [])
        walk(r.trees.oopExploitRanges, 1)
        compare(differing, ["Overfolder (10-22 VPIP) -> Overfolder (VPIP 10-22)"])
    }

    // ---- custom trees ----------------------------------------------------------------------------

    function sampleTree() {
        return [
            { id: "f1", type: "folder", name: "F", children: [
                { id: "r1", type: "range", name: "BTN", value: "AA" },
                { id: "f2", type: "folder", name: "G", children: [
                    { id: "r2", type: "range", name: "x", value: "KK" }, { id: "r3", type: "range", name: "y", value: "QQ" }] }] },
            { id: "r4", type: "range", name: "Top", value: "JJ" },
            { id: "f3", type: "folder", name: "H", children: [] }
        ]
    }

    function side(tree, selectedId, open, category) {
        return { tree: tree, selectedId: selectedId || "", openFolderIds: open || {}, category: category === undefined ? 2 : category }
    }

    function ids(rows) {
        return rows.map(function (r) { return r.id })
    }

    function test_uniqueNames_data() {
        return [
            { tag: "free", names: ["A"], desired: " BTN ", expected: "BTN" },
            { tag: "third", names: ["BTN", "BTN (2)"], desired: "BTN", expected: "BTN (3)" },
            { tag: "case differs", names: ["btn"], desired: "BTN", expected: "BTN" },
            { tag: "numbered already", names: ["A (2)"], desired: "A (2)", expected: "A (2) (2)" },
            { tag: "blank", names: [], desired: "   ", expected: "" },
        ]
    }

    function test_uniqueNames(data) {
        var nodes = data.names.map(function (n, i) { return { id: String(i), type: i === 0 ? "folder" : "range", name: n } })
        compare(RangeLibrary.uniqueRangeName(nodes, data.desired), data.expected)
    }

    function test_queries() {
        var tree = sampleTree()
        compare(RangeLibrary.findNodeById(tree, "r2").name, "x")
        compare(RangeLibrary.findNodeById(tree, ""), null)
        compare(RangeLibrary.findNodeById("nope", "r2"), null)
        compare(RangeLibrary.findParentFolderId(tree, "r2", ""), "f2")
        compare(RangeLibrary.findParentFolderId(tree, "r4", ""), "")
        compare(RangeLibrary.findParentFolderId(tree, "zz", ""), "")
        compare(RangeLibrary.countDescendants(tree[0]), 4)
        compare(RangeLibrary.countDescendants({ type: "folder", name: "A", children: [
            { type: "folder", name: "B", children: [{ name: "1" }, { name: "2" }] }] }), 3)
        compare(RangeLibrary.countDescendants(tree[1]), 0)
    }

    function test_accordion() {
        var tree = sampleTree()
        compare(ids(RangeLibrary.flattenTree(tree, {}, 2)), ["f1", "r4", "f3"])
        var open = RangeLibrary.toggleOpenFolder(tree, {}, "f1")
        compare(ids(RangeLibrary.flattenTree(tree, open, 2)), ["f1", "r1", "f2"])
        open = RangeLibrary.toggleOpenFolder(tree, open, "f2")
        var rows = RangeLibrary.flattenTree(tree, open, 2)
        compare(ids(rows), ["f1", "f2", "r2", "r3"], "an open folder hides its siblings")
        compare(rows.map(function (r) { return r.depth }), [0, 1, 2, 2])
        compare(rows[2].value, "KK")
        open = RangeLibrary.toggleOpenFolder(tree, open, "f3")
        compare(open, { f2: true, f3: true }, "opening H closes F, F's child keeps its mark")
        compare(ids(RangeLibrary.flattenTree(tree, open, 2)), ["f3"])
        open = RangeLibrary.toggleOpenFolder(tree, open, "f3")
        open = RangeLibrary.toggleOpenFolder(tree, open, "f1")
        compare(ids(RangeLibrary.flattenTree(tree, open, 2)), ["f1", "f2", "r2", "r3"], "reopening F reopens G")
        compare(RangeLibrary.toggleOpenFolder(tree, open, ""), open)
    }

    function test_saveRange() {
        RangeLibrary.setIdSources(function () { return 1 }, function () { return ++idCounter / 100 })
        var tree = sampleTree()
        compare(RangeLibrary.saveRange(side(tree), "  ", "AA", "oop"), { ok: false, error: "Please enter a name." })
        compare(RangeLibrary.saveRange(side(tree), "x", "  ", "oop"), { ok: false, error: "Current range is empty." })
        compare(RangeLibrary.saveRange(side(tree), "x", "AA", "both"), { ok: false, error: "Unknown player." })
        var r = RangeLibrary.saveRange(side(tree, "r1"), " BTN ", " KK ", "oop")
        verify(r.ok)
        var saved = RangeLibrary.findNodeById(r.tree, r.selectedId)
        compare(saved.name, "BTN (2)")
        compare(saved.value, "KK")
        compare(RangeLibrary.findParentFolderId(r.tree, r.selectedId, ""), "f1")
        compare(r.openFolderIds, { f1: true })
        compare(tree[0].children.length, 2, "the stored tree is not changed")
        var top = RangeLibrary.saveRange(side(tree, "r1", { f9: true }, 0), "Top", "AA", "ip")
        compare(RangeLibrary.findParentFolderId(top.tree, top.selectedId, ""), "", "outside Custom the range goes to the top")
        compare(top.openFolderIds, {}, "arriving in Custom with no folder open")
        compare(RangeLibrary.findNodeById(top.tree, top.selectedId).name, "Top (2)")
        var folder = RangeLibrary.saveRange(side(tree, "f3"), "n", "AA", "ip")
        compare(RangeLibrary.findParentFolderId(folder.tree, folder.selectedId, ""), "f3")
    }

    function test_addFolder() {
        var tree = sampleTree()
        compare(RangeLibrary.addFolder(side(tree), " "), { ok: false, error: "Please enter a folder name." })
        var r = RangeLibrary.addFolder(side(tree, "f1", {}, 0), "G")
        var added = RangeLibrary.findNodeById(r.tree, r.selectedId)
        compare(added.type, "folder")
        compare(added.name, "G (2)")
        compare(RangeLibrary.findParentFolderId(r.tree, r.selectedId, ""), "f1")
        var open = {}
        open[r.selectedId] = true
        compare(r.openFolderIds, open, "only the new folder is marked open")
        compare(ids(RangeLibrary.flattenTree(r.tree, r.openFolderIds, 2)), ["f1", "r4", "f3"], "selected but hidden in a closed folder")
    }

    function test_importRange() {
        var sides = { oop: side(sampleTree(), "r4"), ip: side([{ id: "i1", type: "range", name: "Top", value: "AA" }], "i1", {}, 0) }
        compare(RangeLibrary.importRange(sides, "oop", " ", "AA"), { ok: false, error: "Please enter a name." })
        compare(RangeLibrary.importRange(sides, "oop", "n", " "), { ok: false, error: "No range content to import." })
        var r = RangeLibrary.importRange(sides, "oop", "Top", "QQ+")
        compare(r.focus, "oop")
        compare(RangeLibrary.findNodeById(r.oop.tree, r.oop.selectedId).name, "Top (2)")
        compare(r.ip.selectedId, undefined)
        compare(r.ip.tree.length, 2)
        compare(r.ip.tree[1].name, "Top (2)")
        verify(r.ip.tree[1].id !== r.oop.selectedId)
        var ipFocus = RangeLibrary.importRange(sides, "something", "Mine", "QQ+")
        compare(ipFocus.focus, "oop")
        compare(RangeLibrary.importRange(sides, "ip", "Mine", "QQ+").focus, "ip")
    }

    function test_deleteMovesOnlyTheSelection_data() {
        return [
            { tag: "last row selects the new last row", selected: "f3", open: {}, rows: ["f1", "r4"], selectedAfter: "r4" },
            { tag: "open folder alone at its level", selected: "f2", open: { f1: true, f2: true },
              rows: ["f1", "r1"], selectedAfter: "r1", openAfter: { f1: true } },
            { tag: "open top folder", selected: "f1", open: { f1: true }, rows: ["r4", "f3"], selectedAfter: "r4", openAfter: {} },
        ]
    }

    function test_deleteMovesOnlyTheSelection(data) {
        var r = RangeLibrary.deleteSelected(side(sampleTree(), data.selected, data.open))
        compare(ids(RangeLibrary.flattenTree(r.tree, r.openFolderIds, 2)), data.rows)
        compare(r.selectedId, data.selectedAfter)
        if (data.openAfter)
            compare(r.openFolderIds, data.openAfter)
        verify(r.rangeText === undefined, "a delete never hands back a range text")
    }

    function test_deleteTheOnlyNode() {
        var r = RangeLibrary.deleteSelected(side([{ id: "a", type: "range", name: "A", value: "AA" }], "a"))
        compare(r.tree, [])
        compare(r.selectedId, "")
    }

    function test_deletePrompt() {
        compare(RangeLibrary.deletePrompt(sampleTree(), "f1"), { kind: "folder", name: "F", childCount: 4 })
        compare(RangeLibrary.deletePrompt(sampleTree(), "r2"), { kind: "range", name: "x", childCount: 0 })
        compare(RangeLibrary.deletePrompt(sampleTree(), "nope"), null)
    }

    // ---- stored trees and the settings store ------------------------------------------------------

    function test_readStoredTree_data() {
        return [
            { tag: "blank", text: "  ", tree: null, unreadable: false },
            { tag: "not json", text: "[{", tree: null, unreadable: true },
            { tag: "nothing with a name", text: '[{"value":"AA"}]', tree: null, unreadable: false },
            { tag: "old id-less shape", text: '[{"name":"A","value":"AA"}]', tree: 1, unreadable: false },
        ]
    }

    function test_readStoredTree(data) {
        var r = RangeLibrary.readStoredTree(data.text)
        compare(r.unreadable, data.unreadable)
        if (data.tree === null)
            compare(r.tree, null)
        else
            compare(r.tree.length, data.tree)
    }

    // Entries an older version stored without ids read with ids of their places, the same at
    // every read; stored ids are kept, and no two entries share one.
    function test_idLessEntriesReadWithTheSameIds() {
        var text = '[{"name":"F","children":[{"name":"A","value":"AA"},{"id":" ","name":"B"}]},{"id":"k","name":"K"},{"name":"L"}]'
        var first = RangeLibrary.readStoredTree(text).tree
        compare(RangeLibrary.readStoredTree(text).tree, first)
        compare(first[1].id, "k")
        var ids = [first[0].id, first[0].children[0].id, first[0].children[1].id, first[1].id, first[2].id]
        compare(ids.filter(function (id, i) { return ids.indexOf(id) === i }).length, 5)
        compare(RangeLibrary.deleteSelected({ tree: first, openFolderIds: {}, selectedId: first[0].children[1].id }).tree
                .map(function (n) { return n.name + (n.children ? n.children.length : "") }), ["F1", "K", "L"])
    }

    function test_storedTextIsCompactWithKeysInOrder() {
        compare(RangeLibrary.storedTreeText([{ name: "F", id: "1", children: [{ value: "AA", name: "A", id: "2" }] }]),
                '[{"id":"1","type":"folder","name":"F","children":[{"id":"2","type":"range","name":"A","value":"AA"}]}]')
    }

    // A settings object on the harness's private store; a new one stands for the next start.
    function openSettings() {
        var s = settingsComponent.createObject(testCase)
        verify(s, "settings object")
        return s
    }

    // A write is in the store before anything else happens: a new settings object (the next
    // start) reads it at once.
    function test_writesReachTheStoreAtOnce() {
        testHarness.clearSettings()
        var first = openSettings()
        var text = RangeLibrary.storedTreeText(sampleTree())
        RangeLibrary.writeSetting(first, "oopCustomRangesJson", text)
        var second = openSettings()
        compare(second.value("oopCustomRangesJson", ""), text)
        first.destroy()
        second.destroy()
        wait(0)
        var restarted = openSettings()
        compare(RangeLibrary.readStoredTree(restarted.value("oopCustomRangesJson", "")).tree, RangeLibrary.sanitizeTree(sampleTree()))
        restarted.destroy()
        testHarness.clearSettings()
    }

    function test_unreadableTextIsKept() {
        testHarness.clearSettings()
        var store = openSettings()
        RangeLibrary.writeSetting(store, "ipCustomRangesJson", "[{broken")
        store.destroy()
        wait(0)

        // start: unreadable text is copied beside its key and logged
        var restarted = openSettings()
        var lines = []
        var read = RangeLibrary.readStoredTree(restarted.value("ipCustomRangesJson", ""))
        verify(read.unreadable)
        RangeLibrary.keepUnreadable(restarted, "ipCustomRangesJson", restarted.value("ipCustomRangesJson", ""),
                                    function (l) { lines.push(l) })
        compare(lines, ["[ranges] Stored ipCustomRangesJson is unreadable; a copy is kept in ipCustomRangesJsonUnreadable"])
        compare(restarted.value("ipCustomRangesJson", ""), "[{broken", "nothing is written over it at start")

        // the first edit writes the new tree; the copy stays for the user
        RangeLibrary.writeSetting(restarted, "ipCustomRangesJson", RangeLibrary.storedTreeText([{ id: "a", name: "A", value: "AA" }]))
        restarted.destroy()
        wait(0)
        var later = openSettings()
        compare(later.value("ipCustomRangesJsonUnreadable", ""), "[{broken")
        compare(RangeLibrary.readStoredTree(later.value("ipCustomRangesJson", "")).tree.length, 1)
        later.destroy()
        testHarness.clearSettings()
    }

    // ---- range file import ---------------------------------------------------------------------

    function test_suggestedName_data() {
        return [
            { tag: "extension in capitals", url: "file:///home/u/UTG.TXT", expected: "UTG" },
            { tag: "other extension kept", url: "file:///home/u/BTN.text", expected: "BTN.text" },
            { tag: "backslash path", url: "C:\\ranges\\CO open.txt", expected: "CO open" },
            { tag: "escapes decoded", url: "file:///home/u/My%20Range.txt", expected: "My Range" },
            { tag: "stray percent", url: "file:///home/u/50%.txt", expected: "50%" },
        ]
    }

    function test_suggestedName(data) {
        compare(RangeLibrary.suggestedImportName(data.url), data.expected)
    }

    function test_importedFile_data() {
        return [
            { tag: "read error", result: { ok: false, error: "File does not exist." }, error: "Import failed: File does not exist.", text: "", note: "" },
            { tag: "no reason", result: { ok: false }, error: "Import failed: unknown error", text: "", note: "" },
            // The reason is what the user reads (its figures as the controller wrote them for the
            // language shown); the English error only stands in for a missing one.
            { tag: "reason with figures", result: { ok: false, error: "File is too large (3000000 bytes; the limit is 2097152 bytes).",
                                                    reason: { text: "File is too large (%1 bytes; the limit is %2 bytes).",
                                                              args: ["3,000,000", "2,097,152"] } },
              error: "Import failed: File is too large (3,000,000 bytes; the limit is 2,097,152 bytes).", text: "", note: "" },
            { tag: "no hands", result: { ok: true, text: "hello" }, error: "Import failed: file contained no recognizable hands.", text: "",
              note: "Not read, left out: hello" },
            { tag: "hands", result: { ok: true, text: "AA KK" }, error: "", text: "AA, KK", note: "" },
            { tag: "both kinds", result: { ok: true, text: "AA x 55 y" }, error: "", text: "AA",
              note: "Not read, left out: x, y\nNot in short deck, left out: 55" },
            { tag: "a long list is cut", result: { ok: true, text: "KK a b c d e f g h i j k l m n" }, error: "", text: "KK",
              note: "Not read, left out: a, b, c, d, e, f, g, h, i, j, k, l and 2 more" },
        ]
    }

    // The page's own reading in short deck, so low pairs are named too.
    function test_importedFile(data) {
        var read = function (t) { return RangeText.readImportedRangeText(t, ["A", "K", "Q", "J", "T", "9", "8", "7", "6"]) }
        compare(RangeLibrary.importedFile(data.result, read), { error: data.error, normalizedText: data.text, note: data.note })
    }
}
