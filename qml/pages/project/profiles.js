.pragma library
.import "rangelibrary.js" as RangeLibrary
.import "../../components/projectvalues.js" as ProjectValues

// Settings profiles: named copies of the set-up page's game and sizing settings. A snapshot maps
// snake_case keys to page properties; board, variant, ranges and thread count are never in it.

// [snapshot key, page property, kind] in the order a snapshot is written.
var SNAPSHOT_KEYS = [
    ["utility_model", "utilityModel", "model"],
    ["starting_pot", "startingPot", "number"],
    ["effective_stack", "effectiveStack", "number"],
    ["rake_percent", "rakePercent", "number"],
    ["rake_cap", "rakeCap", "number"],
    ["oop_stack", "oopStack", "number"],
    ["ip_stack", "ipStack", "number"],
    ["icm_payouts", "icmPayoutsText", "text"],
    ["icm_other_stacks", "icmOtherStacksText", "text"],
    ["target_exploitability_pct", "targetExploitability", "number"],
    ["max_iterations", "maxIterations", "number"],
    ["starting_street", "startingStreet", "text"],
    ["oop_flop_bet_sizes", "oopFlopBetSizesText", "sizing"],
    ["oop_turn_bet_sizes", "oopTurnBetSizesText", "sizing"],
    ["oop_river_bet_sizes", "oopRiverBetSizesText", "sizing"],
    ["oop_flop_raise_sizes", "oopFlopRaiseSizesText", "sizing"],
    ["oop_turn_raise_sizes", "oopTurnRaiseSizesText", "sizing"],
    ["oop_river_raise_sizes", "oopRiverRaiseSizesText", "sizing"],
    ["oop_flop_add_all_in", "oopFlopAddAllIn", "flag"],
    ["oop_turn_add_all_in", "oopTurnAddAllIn", "flag"],
    ["oop_river_add_all_in", "oopRiverAddAllIn", "flag"],
    ["oop_flop_dont_donk", "oopFlopDontDonk", "flag"],
    ["oop_turn_dont_donk", "oopTurnDontDonk", "flag"],
    ["oop_river_dont_donk", "oopRiverDontDonk", "flag"],
    ["ip_flop_bet_sizes", "ipFlopBetSizesText", "sizing"],
    ["ip_turn_bet_sizes", "ipTurnBetSizesText", "sizing"],
    ["ip_river_bet_sizes", "ipRiverBetSizesText", "sizing"],
    ["ip_flop_raise_sizes", "ipFlopRaiseSizesText", "sizing"],
    ["ip_turn_raise_sizes", "ipTurnRaiseSizesText", "sizing"],
    ["ip_river_raise_sizes", "ipRiverRaiseSizesText", "sizing"],
    ["ip_flop_add_all_in", "ipFlopAddAllIn", "flag"],
    ["ip_turn_add_all_in", "ipTurnAddAllIn", "flag"],
    ["ip_river_add_all_in", "ipRiverAddAllIn", "flag"],
    ["oop_add_all_in_jam_threshold_enabled", "oopAddAllInIfJamLtEnabled", "jamFlag"],
    ["oop_add_all_in_jam_threshold_pct", "oopAddAllInIfJamLtPct", "jamPct"],
    ["ip_add_all_in_jam_threshold_enabled", "ipAddAllInIfJamLtEnabled", "jamFlag"],
    ["ip_add_all_in_jam_threshold_pct", "ipAddAllInIfJamLtPct", "jamPct"]
]

function _text(value) {
    return value === undefined || value === null ? "" : String(value)
}

function _has(map, key) {
    return map !== null && typeof map === "object" && Object.prototype.hasOwnProperty.call(map, key)
}

// The snapshot of `page`, any object with the page's property names.
function snapshotOf(page) {
    var out = {}
    SNAPSHOT_KEYS.forEach(function (row) {
        var v = page[row[1]]
        switch (row[2]) {
        case "model": out[row[0]] = _text(v) === "" ? "cash" : _text(v); break
        case "number": case "jamPct": out[row[0]] = Number(v); break
        case "flag": case "jamFlag": out[row[0]] = !!v; break
        default: out[row[0]] = _text(v)
        }
    })
    return out
}

// What applying `data` writes, as [property, value] pairs in order; currentPot is the page's
// starting pot, used when an older snapshot holds an absolute target. Numbers that do not read
// as finite are left out, so a damaged profile never writes NaN into an int or real property.
function snapshotAssignments(data, currentPot) {
    if (data === undefined || data === null)
        return []
    var d = typeof data === "object" ? data : {}
    var out = []
    function number(key, prop) {
        if (!_has(d, key))
            return
        var n = Number(d[key])
        if (isFinite(n))
            out.push([prop, n])
    }
    if (_has(d, "utility_model"))
        out.push(["utilityModel", _text(d.utility_model) === "" ? "cash" : _text(d.utility_model)])
    number("starting_pot", "startingPot")
    number("effective_stack", "effectiveStack")
    number("rake_percent", "rakePercent")
    number("rake_cap", "rakeCap")
    number("oop_stack", "oopStack")
    number("ip_stack", "ipStack")
    if (_has(d, "icm_payouts"))
        out.push(["icmPayoutsText", _text(d.icm_payouts)])
    if (_has(d, "icm_other_stacks"))
        out.push(["icmOtherStacksText", _text(d.icm_other_stacks)])
    if (_has(d, "target_exploitability_pct")) {
        number("target_exploitability_pct", "targetExploitability")
    } else if (_has(d, "target_exploitability")) {
        var amount = Number(d.target_exploitability)
        var potNow = _has(d, "starting_pot") && isFinite(Number(d.starting_pot)) ? Number(d.starting_pot) : Number(currentPot)
        var pct = isFinite(amount) && isFinite(potNow) && potNow > 0 ? amount * 100 / potNow : amount
        if (isFinite(pct))
            out.push(["targetExploitability", pct])
    }
    number("max_iterations", "maxIterations")
    if (_has(d, "starting_street"))
        out.push(["startingStreet", _text(d.starting_street)])
    SNAPSHOT_KEYS.forEach(function (row) {
        if (row[2] === "sizing")
            out.push([row[1], d[row[0]] ? _text(d[row[0]]) : ""])
        else if (row[2] === "flag")
            out.push([row[1], !!d[row[0]]])
    })
    var shared = _has(d, "add_all_in_jam_threshold_enabled")
    out.push(["oopAddAllInIfJamLtEnabled", !!(shared ? d.add_all_in_jam_threshold_enabled : d.oop_add_all_in_jam_threshold_enabled)])
    out.push(["ipAddAllInIfJamLtEnabled", !!(shared ? d.add_all_in_jam_threshold_enabled : d.ip_add_all_in_jam_threshold_enabled)])
    if (_has(d, "add_all_in_jam_threshold_pct")) {
        number("add_all_in_jam_threshold_pct", "oopAddAllInIfJamLtPct")
        number("add_all_in_jam_threshold_pct", "ipAddAllInIfJamLtPct")
    } else {
        number("oop_add_all_in_jam_threshold_pct", "oopAddAllInIfJamLtPct")
        number("ip_add_all_in_jam_threshold_pct", "ipAddAllInIfJamLtPct")
    }
    return out
}

// Loading `data` over the set-up `page` (any object with the page's property names): what it
// writes, as [property, value] pairs in order, and what it refuses, each number checked against
// its field's range as an opened project's is ({ assignments, refused }, `refused` as
// ProjectValues.checked gives it). A refused number keeps the set-up's own value, or
// `fallback`'s (the new project's) where the set-up's own is out of range too: the start-up
// state's iteration limit of 0, which no field shows, never stays behind to block the set-up.
function loadAssignments(data, page, fallback) {
    var pairs = snapshotAssignments(data, page.startingPot)
    var record = {}
    pairs.forEach(function (pair) { record[pair[0]] = pair[1] })
    // A stored number that does not read is refused with a note too, as an open refuses it.
    var d = data !== null && typeof data === "object" ? data : {}
    SNAPSHOT_KEYS.forEach(function (row) {
        if ((row[2] === "number" || row[2] === "jamPct") && !(row[1] in record) && _has(d, row[0])
                && d[row[0]] !== null && d[row[0]] !== undefined)
            record[row[1]] = d[row[0]]
    })
    var own = {}
    ProjectValues.numberKeys.forEach(function (key) { own[key] = page[key] })
    var kept = ProjectValues.checked(own, fallback).record
    var result = ProjectValues.checked(record, kept)
    var assignments = pairs.map(function (pair) { return [pair[0], result.record[pair[0]]] })
    result.refused.forEach(function (r) {
        if (!pairs.some(function (pair) { return pair[0] === r.key }))
            assignments.push([r.key, r.kept])
    })
    return { assignments: assignments, refused: result.refused }
}

function sanitizeProfiles(arr) {
    return RangeLibrary.namedEntries(arr).map(function (e) {
        var data = e.entry.data
        return { id: RangeLibrary.keptId(e.entry.id), name: e.name, createdAt: _text(e.entry.createdAt),
                 data: data !== undefined && data !== null ? data : {} }
    })
}

// {list, unreadable}: unreadable when non-blank stored text is not JSON or not a list.
function readStoredProfiles(text) {
    var t = _text(text)
    if (t.trim() === "")
        return { list: [], unreadable: false }
    try {
        var parsed = JSON.parse(t)
        return Array.isArray(parsed) ? { list: sanitizeProfiles(RangeLibrary.withStoredIds(parsed)), unreadable: false }
                                     : { list: [], unreadable: true }
    } catch (e) {
        return { list: [], unreadable: true }
    }
}

function uniqueProfileName(existingProfiles, desiredName) {
    return RangeLibrary.uniqueRangeName(existingProfiles, desiredName)
}

// A new list with the current settings saved under `name`, or null for an empty name.
function saveProfile(profiles, name, snapshot, now) {
    var list = sanitizeProfiles(profiles)
    var unique = uniqueProfileName(list, name)
    if (unique === "")
        return null
    list.push({ id: RangeLibrary.newNodeId(), name: unique, createdAt: new Date(now).toISOString(), data: snapshot })
    return list
}

function findProfile(profiles, id) {
    var wanted = _text(id)
    return (profiles || []).filter(function (p) { return p && _text(p.id) === wanted })[0] || null
}

function withoutProfile(profiles, id) {
    var wanted = _text(id)
    return (profiles || []).filter(function (p) { return p && _text(p.id) !== wanted })
}
