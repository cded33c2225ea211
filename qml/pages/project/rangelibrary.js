.pragma library
.import "populationtables.js" as PopulationTables
.import "../../components/reasontext.js" as Reasons
.import Varnholt as App

// The set-up page's range library: the range trees (standard and population packs, the user's
// custom trees), their display names, the per-user overrides laid over the packs, the custom tree
// edits and the flat row lists the range panels draw. Pure functions of their arguments: the page
// reads its state, calls one of these and assigns the result whole, so every tree stays a value.
//
// A tree is a list of nodes, {id, type "range", name, value} or {id, type "folder", name,
// children}; older shapes without id or type are read everywhere a tree is read.

var PLAYERS = ["oop", "ip"]
var CATEGORY_STANDARD = 0
var CATEGORY_POPULATION = 1
var CATEGORY_CUSTOM = 2

var STANDARD_PATHS = [":/Varnholt/qml/data/standard_ranges.json", ":/qt/qml/Varnholt/qml/data/standard_ranges.json"]
var POPULATION_PATHS = [":/Varnholt/qml/data/exploit_ranges.json", ":/qt/qml/Varnholt/qml/data/exploit_ranges.json"]

var STACK_LABELS = ["50bb", "100bb", "150bb", "200bb"]
var RAKE_FOLDERS = ["No rake", "50nl rake", "100nl rake", "200nl rake", "500nl rake"]
var SCENARIO_FOLDERS = ["RFI", "vs RFI", "vs 3bet", "vs 4bet"]

// ---------------------------------------------------------------------------------------------
// Ids. Time and randomness go through replaceable functions so tests can script them.

var _now = function () { return Date.now() }
var _random = function () { return Math.random() }

function setIdSources(now, random) {
    _now = now || function () { return Date.now() }
    _random = random || function () { return Math.random() }
}

function newNodeId() {
    var fraction = _random().toString(36)
    var point = fraction.indexOf(".")
    var digits = point < 0 ? "" : fraction.substring(point + 1, point + 7)
    return "n_" + _now().toString(36) + "_" + digits
}

// ---------------------------------------------------------------------------------------------
// Sanitising

function _text(value) {
    return value === undefined || value === null ? "" : String(value)
}

function _isFolder(node) {
    return node && (_text(node.type) === "folder" || Array.isArray(node.children))
}

// The entries of a list that are present and carry a name, with the name trimmed.
function namedEntries(list) {
    if (!Array.isArray(list))
        return []
    var out = []
    list.forEach(function (entry) {
        if (entry === null || entry === undefined || entry === false)
            return
        var name = _text(entry.name).trim()
        if (name !== "")
            out.push({ entry: entry, name: name })
    })
    return out
}

// A stored id as it is (untrimmed) unless it is missing or blank; then a new one.
function keptId(id) {
    return id !== undefined && id !== null && _text(id).trim() !== "" ? _text(id) : newNodeId()
}

// An entry stored without an id (a file of an older version) reads with one named after its
// place in the stored list: the same at every read and in every window, so an edit finds it by
// the id the list shows although reading never writes the id back.
function withStoredIds(list, place) {
    if (!Array.isArray(list))
        return list
    return list.map(function (entry, i) {
        if (entry === null || typeof entry !== "object" || Array.isArray(entry))
            return entry
        var at = (place || []).concat([i])
        var copy = Object.assign({}, entry)
        if (_text(copy.id).trim() === "")
            copy.id = "n_stored_" + at.join("_")
        if (Array.isArray(copy.children))
            copy.children = withStoredIds(copy.children, at)
        return copy
    })
}

function sanitizeTree(list) {
    return namedEntries(list).map(function (e) {
        var id = keptId(e.entry.id)
        if (_isFolder(e.entry))
            return { id: id, type: "folder", name: e.name, children: sanitizeTree(e.entry.children || []) }
        return { id: id, type: "range", name: e.name, value: _text(e.entry.value) }
    })
}

function sanitizePresetList(list) {
    return namedEntries(list).map(function (e) { return { name: e.name, value: _text(e.entry.value) } })
}

// ---------------------------------------------------------------------------------------------
// Standard tree: flat preset names ("6-max / 100bb / No rake / RFI UTG") into folders.

function _folder(name, children) {
    return { id: newNodeId(), type: "folder", name: name, children: children || [] }
}

function _leaf(name, value) {
    return { id: newNodeId(), type: "range", name: name, value: _text(value) }
}

function _splitRake(name) {
    var trimmed = _text(name).trim()
    var at = trimmed.indexOf(" / ")
    if (at > 0) {
        var head = trimmed.substring(0, at).trim()
        if (RAKE_FOLDERS.indexOf(head) >= 0)
            return { rake: head, preset: trimmed.substring(at + 3).trim() }
    }
    return { rake: "No rake", preset: trimmed }
}

function _childFolder(parent, name) {
    for (var i = 0; i < parent.children.length; ++i) {
        var child = parent.children[i]
        if (child.type === "folder" && child.name === name)
            return child
    }
    var created = _folder(name)
    parent.children.push(created)
    return created
}

function _spotAndAction(n) {
    var colon = n.indexOf(":")
    if (colon < 0)
        return null
    var spot = n.substring(0, colon).trim()
    var action = n.substring(colon + 1).trim()
    return spot !== "" && action !== "" ? { spot: spot, action: action } : null
}

// Folders under the rake folder and the leaf name of one preset.
function _route6Max(n) {
    if (n.indexOf("RFI ") === 0)
        return { folders: ["RFI"], leaf: n.substring(4).trim() }
    if (n.indexOf("vs RFI ") === 0) {
        var r = n.substring(7).trim()
        var pieces = r.split(":")
        var opener = pieces[0].trim()
        var tail = pieces.length > 1 ? pieces.slice(1).join(":").trim() : r
        if (opener !== "" && tail !== "")
            return { folders: ["vs RFI", "vs " + opener + " RFI"], leaf: tail }
        return { folders: ["vs RFI"], leaf: r }
    }
    if (n.indexOf("3bet vs") >= 0 && n.indexOf("4bet") >= 0) {
        var four = _spotAndAction(n)
        return four ? { folders: ["vs 4bet", four.spot], leaf: four.action } : { folders: ["vs 4bet"], leaf: n }
    }
    if (n.indexOf("3bet") >= 0 && n.indexOf(":") >= 0) {
        var three = _spotAndAction(n)
        return three ? { folders: ["vs 3bet", three.spot], leaf: three.action } : { folders: ["vs 3bet"], leaf: n }
    }
    return { folders: [], leaf: n }
}

function buildStandard6MaxTree(flatRanges, rootLabel) {
    var label = _text(rootLabel) === "" ? "6-max, 100bb" : _text(rootLabel)
    var root = _folder(label)
    var rakes = {}
    RAKE_FOLDERS.forEach(function (rake) {
        var folder = _folder(rake, SCENARIO_FOLDERS.map(function (s) { return _folder(s) }))
        rakes[rake] = folder
        root.children.push(folder)
    })
    ;(flatRanges || []).forEach(function (entry) {
        if (!entry)
            return
        var split = _splitRake(entry.name)
        var route = _route6Max(split.preset)
        var at = rakes[split.rake]
        route.folders.forEach(function (name) { at = _childFolder(at, name) })
        at.children.push(_leaf(route.leaf, entry.value))
    })
    return [root]
}

function buildStandardHeadsUpTree(flatRanges) {
    var root = _folder("Heads up")
    var rakes = {}
    RAKE_FOLDERS.forEach(function (rake) {
        rakes[rake] = _folder(rake)
        root.children.push(rakes[rake])
    })
    ;(flatRanges || []).forEach(function (entry) {
        if (!entry)
            return
        var split = _splitRake(entry.name)
        rakes[split.rake].children.push(_leaf(split.preset, entry.value))
    })
    return [root]
}

function buildStandardTree(flatRanges) {
    var byStack = {}
    STACK_LABELS.forEach(function (s) { byStack[s] = [] })
    var headsUp = []
    ;(flatRanges || []).forEach(function (entry) {
        if (!entry)
            return
        var segments = _text(entry.name).split(" / ").map(function (s) { return s.trim() })
                                                    .filter(function (s) { return s !== "" })
        var game = ""
        for (var i = 0; i < segments.length && game === ""; ++i) {
            if (segments[i] === "Heads up" || segments[i] === "6-max")
                game = segments[i]
        }
        if (game === "Heads up") {
            segments.splice(segments.indexOf("Heads up"), 1)
            headsUp.push({ name: segments.join(" / "), value: entry.value })
            return
        }
        var stack = ""
        for (var j = 0; j < segments.length && stack === ""; ++j) {
            if (STACK_LABELS.indexOf(segments[j]) >= 0)
                stack = segments[j]
        }
        if (game === "6-max")
            segments.splice(segments.indexOf("6-max"), 1)
        if (stack !== "")
            segments.splice(segments.indexOf(stack), 1)
        byStack[stack === "" ? "100bb" : stack].push({ name: segments.join(" / "), value: entry.value })
    })
    var out = []
    STACK_LABELS.forEach(function (s) { out = out.concat(buildStandard6MaxTree(byStack[s], "6-max, " + s)) })
    return out.concat(buildStandardHeadsUpTree(headsUp))
}

// ---------------------------------------------------------------------------------------------
// Population template: archetype folders, values from the generated tables.

var PASSIVE_ARCHETYPES = ["Passive tight (VPIP 18\u201325)", "Passive neutral (VPIP 25\u201335)",
                          "Passive loose (VPIP 35\u201345)", "Extreme loose (VPIP 45\u201365)"]
var LAG_ARCHETYPES = ["Standard LAG (VPIP 28\u201340)", "Maniac (VPIP 45\u201370)"]

// Leaves per position folder: [archetype family][player][position folder].
var TEMPLATE_LEAVES = {
    passive: {
        oop: { "UTG/HJ/CO": ["Limp", "Limp-call", "Limp-3b", "RFI", "Call 3b", "4b"],
               "SB": ["Limp", "Limp-3b", "RFI", "3b", "4b", "Call 3b", "Call 4b"],
               "BB": ["Check back", "Call raise", "3b", "Call 4b"] },
        ip: { "UTG/HJ/CO": ["Limp", "Limp-call", "Limp-3b", "RFI", "3b", "Call 3b", "4b", "Call 4b"],
              "BU": ["Limp", "Limp-call", "Limp-3b", "RFI", "3b", "Call 3b", "4b", "Call 4b"],
              "BB": ["Call raise", "3b", "Call 4b"] }
    },
    lag: {
        oop: { "UTG/HJ/CO": ["RFI", "Call 3b", "4b"], "SB": ["RFI", "3b", "4b", "Call 3b", "Call 4b"],
               "BB": ["Call raise", "3b", "Call 4b"] },
        ip: { "UTG/HJ/CO": ["RFI", "3b", "Call 3b", "4b", "Call 4b"],
              "BU": ["RFI", "3b", "Call 3b", "4b", "Call 4b"], "BB": ["Call", "3b"] }
    },
    nit: {
        oop: { "UTG/HJ/CO": ["RFI", "Call 3b", "4b"], "SB": ["RFI", "3b", "4b", "Call 3b", "Call 4b"],
               "BB": ["Check back", "Call raise", "3b", "Call 4b"] },
        ip: { "UTG/HJ/CO": ["RFI", "3b", "Call 3b", "4b", "Call 4b"],
              "BU": ["RFI", "3b", "Call 3b", "4b", "Call 4b"], "BB": ["Call raise", "3b", "Call 4b"] }
    }
}

function _templatePlayer(player) {
    return player === "oop" ? "oop" : "ip"
}

function _positionFolders(player) {
    return player === "oop" ? ["UTG/HJ/CO", "SB", "BB"] : ["UTG/HJ/CO", "BU", "BB"]
}

function _passiveKey(archetype) {
    var lower = archetype.toLowerCase()
    if (lower.indexOf("passive tight") >= 0) return "tight"
    if (lower.indexOf("passive neutral") >= 0) return "neutral"
    if (lower.indexOf("passive loose") >= 0) return "loose"
    if (lower.indexOf("extreme loose") >= 0) return "extreme"
    return "neutral"
}

function _tableValue(table, key, group, leaf) {
    var byGroup = table[key] || {}
    var byLeaf = byGroup[group === "BU" ? "UTG/HJ/CO" : group] || {}
    return _text(byLeaf[leaf])
}

function _archetypeFolder(player, family, name, valueOf) {
    var p = _templatePlayer(player)
    var leaves = TEMPLATE_LEAVES[family][p]
    return _folder(name, _positionFolders(player).map(function (group) {
        return _folder(group, leaves[group].map(function (leaf) { return _leaf(leaf, valueOf(group, leaf)) }))
    }))
}

function stripWeightsText(text) {
    var t = _text(text)
    if (t.trim() === "")
        return ""
    return t.split(/[,\s]+/)
            .map(function (token) { return token.trim().replace(/:\d*\.?\d+$/, "") })
            .filter(function (token) { return token !== "" })
            .join(", ")
}

function cloneTreeStripWeights(nodes) {
    var out = []
    ;(nodes || []).forEach(function (node) {
        if (!node)
            return
        if (node.type === "folder")
            out.push(_folder(_text(node.name), cloneTreeStripWeights(node.children || [])))
        else
            out.push(_leaf(_text(node.name), stripWeightsText(node.value)))
    })
    return out
}

function buildExploitTree(player, standardTree) {
    var passive = PASSIVE_ARCHETYPES.map(function (name) {
        var key = _passiveKey(name)
        var folder = _archetypeFolder(player, "passive", name, function (group, leaf) {
            return _tableValue(PopulationTables.passive, key, group, leaf)
        })
        folder.children.push(_leaf("3b cold call", _tableValue(PopulationTables.passive, key, "", "3b cold call")))
        return folder
    })
    var lag = LAG_ARCHETYPES.map(function (name) {
        var key = name.toLowerCase().indexOf("maniac") >= 0 ? "maniac" : "lag"
        return _archetypeFolder(player, "lag", name, function (group, leaf) {
            return _tableValue(PopulationTables.looseAggressive, key, group, leaf)
        })
    })
    var source = []
    var standard = sanitizeTree(standardTree)
    for (var i = 0; i < standard.length; ++i) {
        var top = standard[i]
        if (top.type === "folder" && (top.name === "6-max, 100bb" || top.name === "6-max")) {
            var noRake = top.children.filter(function (c) { return c.type === "folder" && c.name === "No rake" })[0]
            source = noRake ? noRake.children : top.children
            break
        }
    }
    return [
        _folder("Passive (VPIP 18\u201365)", passive),
        _folder("Loose aggressive (VPIP 28\u201370)", lag),
        _folder("Weaker regs", [_folder("Tighter reg", cloneTreeStripWeights(source)),
                                _folder("Looser reg", cloneTreeStripWeights(source))]),
        _folder("Overfolder (10-22 VPIP)", [_archetypeFolder(player, "nit", "Nit", function () { return "" })]),
        _folder("Other", [_leaf("Bomb pot", "100%")])
    ]
}

// ---------------------------------------------------------------------------------------------
// Overrides: range texts keyed by the path of stored names, laid over freshly built pack trees.

function _has(map, key) {
    return map !== null && typeof map === "object" && Object.prototype.hasOwnProperty.call(map, key)
}

function sanitizeOverrideMap(obj) {
    var out = {}
    if (obj === undefined || obj === null)
        return out
    if (Array.isArray(obj)) {
        obj.forEach(function (entry) {
            if (entry === undefined || entry === null)
                return
            var key = _text(entry.key).trim()
            var value = _text(entry.value)
            if (key !== "" && value.trim() !== "")
                out[key] = value
        })
        return out
    }
    if (typeof obj !== "object")
        return out
    Object.keys(obj).forEach(function (rawKey) {
        var key = rawKey.trim()
        var v = obj[rawKey]
        var value = v ? String(v) : ""
        if (key !== "" && value.trim() !== "")
            out[key] = value
    })
    return out
}

// {map, unreadable}: unreadable when non-blank text does not parse.
function readOverrideText(text) {
    var t = _text(text)
    if (t.trim() === "")
        return { map: {}, unreadable: false }
    try {
        return { map: sanitizeOverrideMap(JSON.parse(t)), unreadable: false }
    } catch (e) {
        return { map: {}, unreadable: true }
    }
}

function _overrideFor(overrides, key) {
    var candidates = [key]
    var m = /^6-max, (\d+bb) \/ (.*)$/.exec(key)
    if (m)
        candidates.push(m[1] === "100bb" ? "6-max / " + m[2] : "6-max / " + m[1] + " / " + m[2])
    candidates.push("6-max / " + key, "Heads up / " + key)
    for (var i = 0; i < candidates.length; ++i) {
        if (_has(overrides, candidates[i]) && _text(overrides[candidates[i]]) !== "")
            return _text(overrides[candidates[i]])
    }
    return null
}

function applyOverridesToTree(nodes, overrides, pathParts) {
    var path = pathParts || []
    var out = []
    ;(nodes || []).forEach(function (node) {
        if (!node)
            return
        var name = _text(node.name)
        if (node.type === "folder") {
            out.push({ id: _text(node.id), type: "folder", name: name,
                       children: applyOverridesToTree(node.children || [], overrides, path.concat([name])) })
            return
        }
        var override = _overrideFor(overrides, path.concat([name]).join(" / "))
        out.push({ id: _text(node.id), type: "range", name: name,
                   value: override !== null ? override : _text(node.value) })
    })
    return out
}

// ---------------------------------------------------------------------------------------------
// Loading the packs. `read(path)` returns a resource's text ("" when missing), `log(line)` writes
// one log line. The result lists the trees in assignment order ([property, tree]); a failure stops
// the list where it happened, so the page keeps what the other trees held.

function loadBundledPacks(read, overrides, log) {
    var assigned = []
    var error = ""
    var standardOf = {}
    function readFirst(paths, label) {
        for (var i = 0; i < paths.length; ++i) {
            var text = _text(read(paths[i]))
            if (text.trim() !== "") {
                var parsed = JSON.parse(text)
                log("[ranges] Loaded " + label + " presets via AppController from " + paths[i] + " bytes= " + text.length)
                return parsed
            }
        }
        return null
    }
    function side(pack, player) {
        var s = pack && typeof pack === "object" ? pack[player] : null
        return s && typeof s === "object" ? s : {}
    }
    try {
        var standardPack = readFirst(STANDARD_PATHS, "STANDARD")
        if (standardPack === null) {
            error = "Failed to load bundled standard presets (resource file missing/empty)."
            log("[ranges] " + error)
            PLAYERS.forEach(function (p) {
                standardOf[p] = []
                assigned.push([p + "StandardRanges", []])
            })
        } else {
            PLAYERS.forEach(function (p) {
                var list = side(standardPack, p).standard
                var tree = sanitizeTree(buildStandardTree(sanitizePresetList(Array.isArray(list) ? list : [])))
                standardOf[p] = applyOverridesToTree(tree, overrides[p + "Standard"] || {}, [])
                assigned.push([p + "StandardRanges", standardOf[p]])
            })
        }
        var populationPack = readFirst(POPULATION_PATHS, "POPULATION")
        if (populationPack === null)
            populationPack = { oop: { exploit: [] }, ip: { exploit: [] } }
        PLAYERS.forEach(function (p) {
            var list = side(populationPack, p).exploit
            var packTree = sanitizeTree(Array.isArray(list) ? list : [])
            var template = sanitizeTree(buildExploitTree(p, standardOf[p]))
            var packFolders = packTree.filter(function (n) { return n.type === "folder" })
            var chosen = template
            if (packFolders.length > 0) {
                var names = packFolders.map(function (n) { return n.name })
                chosen = packTree.concat(template.filter(function (n) { return names.indexOf(n.name) < 0 }))
            }
            assigned.push([p + "ExploitRanges",
                           applyOverridesToTree(sanitizeTree(chosen), overrides[p + "Exploit"] || {}, [])])
        })
    } catch (e) {
        error = "Failed to load bundled presets: " + (e && e.message ? e.message : String(e))
        log("[ranges] " + error)
    }
    return { assigned: assigned, error: error }
}

// ---------------------------------------------------------------------------------------------
// Display names. Stored names never change; built-in ones are translated piece by piece when a
// row is built. Positions stay as they are in every language.

var _translate = function (text) { return qsTranslate("ProjectPage", text) }

// Tests install a recording translator; null restores the catalogue lookup.
function setTranslator(fn) {
    _translate = fn || function (text) { return qsTranslate("ProjectPage", text) }
}

// The sources the lookups above reach, listed so the catalogue tools find them.
var TRANSLATED_NAMES = [
    QT_TRANSLATE_NOOP("ProjectPage", "Standard Ranges"), QT_TRANSLATE_NOOP("ProjectPage", "Population Ranges"),
    QT_TRANSLATE_NOOP("ProjectPage", "Custom Ranges"),
    QT_TRANSLATE_NOOP("ProjectPage", "No rake"), QT_TRANSLATE_NOOP("ProjectPage", "50nl rake"),
    QT_TRANSLATE_NOOP("ProjectPage", "100nl rake"), QT_TRANSLATE_NOOP("ProjectPage", "200nl rake"),
    QT_TRANSLATE_NOOP("ProjectPage", "500nl rake"),
    QT_TRANSLATE_NOOP("ProjectPage", "Call"), QT_TRANSLATE_NOOP("ProjectPage", "Fold"),
    QT_TRANSLATE_NOOP("ProjectPage", "RFI"), QT_TRANSLATE_NOOP("ProjectPage", "3bet"),
    QT_TRANSLATE_NOOP("ProjectPage", "4bet"),
    QT_TRANSLATE_NOOP("ProjectPage", "6-max"), QT_TRANSLATE_NOOP("ProjectPage", "Heads up"),
    QT_TRANSLATE_NOOP("ProjectPage", "vs RFI"), QT_TRANSLATE_NOOP("ProjectPage", "vs 3bet"),
    QT_TRANSLATE_NOOP("ProjectPage", "vs 4bet"),
    QT_TRANSLATE_NOOP("ProjectPage", "6-max, %1"), QT_TRANSLATE_NOOP("ProjectPage", "%1"),
    QT_TRANSLATE_NOOP("ProjectPage", "vs %1 RFI"), QT_TRANSLATE_NOOP("ProjectPage", "%1 vs %2 3bet"),
    QT_TRANSLATE_NOOP("ProjectPage", "%1 3bet vs %2 4bet"), QT_TRANSLATE_NOOP("ProjectPage", "%1 %2"),
    QT_TRANSLATE_NOOP("ProjectPage", "Limp"), QT_TRANSLATE_NOOP("ProjectPage", "Limp-call"),
    QT_TRANSLATE_NOOP("ProjectPage", "Limp-3b"), QT_TRANSLATE_NOOP("ProjectPage", "Call raise"),
    QT_TRANSLATE_NOOP("ProjectPage", "Check back"), QT_TRANSLATE_NOOP("ProjectPage", "3b"),
    QT_TRANSLATE_NOOP("ProjectPage", "4b"), QT_TRANSLATE_NOOP("ProjectPage", "Call 3b"),
    QT_TRANSLATE_NOOP("ProjectPage", "Call 4b"), QT_TRANSLATE_NOOP("ProjectPage", "3b cold call"),
    QT_TRANSLATE_NOOP("ProjectPage", "Bomb pot"), QT_TRANSLATE_NOOP("ProjectPage", "Weaker regs"),
    QT_TRANSLATE_NOOP("ProjectPage", "Tighter reg"), QT_TRANSLATE_NOOP("ProjectPage", "Looser reg"),
    QT_TRANSLATE_NOOP("ProjectPage", "Other"), QT_TRANSLATE_NOOP("ProjectPage", "Nit"),
    QT_TRANSLATE_NOOP("ProjectPage", "Overfolder"),
    QT_TRANSLATE_NOOP("ProjectPage", "Passive"), QT_TRANSLATE_NOOP("ProjectPage", "Passive tight"),
    QT_TRANSLATE_NOOP("ProjectPage", "Passive neutral"), QT_TRANSLATE_NOOP("ProjectPage", "Passive loose"),
    QT_TRANSLATE_NOOP("ProjectPage", "Extreme loose"), QT_TRANSLATE_NOOP("ProjectPage", "Loose aggressive"),
    QT_TRANSLATE_NOOP("ProjectPage", "Standard LAG"), QT_TRANSLATE_NOOP("ProjectPage", "Maniac"),
    QT_TRANSLATE_NOOP("ProjectPage", "%1 (VPIP %2)")
]

var POSITION_NAMES = ["UTG/HJ/CO", "UTG", "HJ", "CO", "BTN", "BU", "SB", "BB"]
var STD_TOKENS = ["Call", "Fold", "RFI", "3bet", "4bet"]
var STD_LABELS = ["RFI", "vs RFI", "vs 3bet", "vs 4bet"]
var POPULATION_LABELS = ["Limp", "Limp-call", "Limp-3b", "RFI", "Call", "Call raise", "Check back", "3b", "4b",
                         "Call 3b", "Call 4b", "3b cold call", "Bomb pot", "Weaker regs", "Tighter reg",
                         "Looser reg", "Other", "Nit", "Overfolder"]
var ARCHETYPE_LABELS = ["Passive", "Passive tight", "Passive neutral", "Passive loose", "Extreme loose",
                        "Loose aggressive", "Standard LAG", "Maniac", "Overfolder"]

function categoryLabel(cat) {
    if (cat === 0)
        return _translate("Standard Ranges")
    if (cat === 1)
        return _translate("Population Ranges")
    return _translate("Custom Ranges")
}

function trRakeFolderName(s) {
    return RAKE_FOLDERS.indexOf(s) >= 0 ? _translate(s) : s
}

function trStdToken(tok) {
    return STD_TOKENS.indexOf(tok) >= 0 ? _translate(tok) : tok
}

function trStandardLabel(s) {
    if (s === "6-max" || s === "Heads up")
        return _translate(s)
    var m = /^6-max, (\d+bb)$/.exec(s)
    if (m)
        return _translate("6-max, %1").arg(m[1])
    if (/^\d+bb$/.test(s))
        return _translate("%1").arg(s)
    if (STD_LABELS.indexOf(s) >= 0)
        return _translate(s)
    if (RAKE_FOLDERS.indexOf(s) >= 0)
        return trRakeFolderName(s)
    if (s.length > 7 && s.indexOf("vs ") === 0 && s.substring(s.length - 4) === " RFI") {
        var middle = s.substring(3, s.length - 4).trim()
        if (middle !== "")
            return _translate("vs %1 RFI").arg(middle)
    }
    if (s.indexOf(" vs ") >= 0 && s.indexOf(" 3bet") >= 0) {
        m = /^(.+?)\s+vs\s+(.+?)\s+3bet$/.exec(s)
        if (m)
            return _translate("%1 vs %2 3bet").arg(m[1]).arg(m[2])
    }
    if (s.indexOf(" 3bet vs ") >= 0 && s.indexOf(" 4bet") >= 0) {
        m = /^(.+?)\s+3bet\s+vs\s+(.+?)\s+4bet$/.exec(s)
        if (m)
            return _translate("%1 3bet vs %2 4bet").arg(m[1]).arg(m[2])
    }
    var words = s.split(/\s+/).filter(function (w) { return w !== "" })
    if (words.length === 2)
        return _translate("%1 %2").arg(words[0]).arg(trStdToken(words[1]))
    return s
}

function trPopulationLabel(s) {
    if (POSITION_NAMES.indexOf(s) >= 0)
        return s
    if (POPULATION_LABELS.indexOf(s) >= 0)
        return _translate(s)
    if (s === "nit")
        return _translate("Nit")
    if (s === "overfolder")
        return _translate("Overfolder")
    var m = /^(.*?)\s*\(VPIP\s*([^)]+)\)$/.exec(s) || /^(.*?)\s*\(\s*([^)]+?)\s*[Vv][Pp][Ii][Pp]\s*\)$/.exec(s)
    if (m) {
        var label = m[1].trim()
        var shown = ARCHETYPE_LABELS.indexOf(label) >= 0 ? _translate(label) : label
        return _translate("%1 (VPIP %2)").arg(shown).arg(m[2].trim())
    }
    return trStandardLabel(s)
}

function rangeDisplayName(category, rawName) {
    var name = _text(rawName)
    var cat = Number(category)
    if (cat === 0)
        return trStandardLabel(name)
    if (cat === 1)
        return trPopulationLabel(name)
    return name
}

// ---------------------------------------------------------------------------------------------
// Tree queries and the row list

function normalizeName(name) {
    return _text(name).trim()
}

function uniqueRangeName(nodes, desiredName) {
    var base = _text(desiredName).trim()
    if (base === "")
        return ""
    var taken = {}
    ;(nodes || []).forEach(function (n) { if (n) taken[_text(n.name)] = true })
    if (!_has(taken, base))
        return base
    for (var k = 2; ; ++k) {
        var candidate = base + " (" + k + ")"
        if (!_has(taken, candidate))
            return candidate
    }
}

function findNodeById(nodes, id) {
    if (!Array.isArray(nodes) || _text(id) === "")
        return null
    var wanted = _text(id)
    for (var i = 0; i < nodes.length; ++i) {
        var node = nodes[i]
        if (!node)
            continue
        if (_text(node.id) === wanted)
            return node
        if (node.type === "folder") {
            var inner = findNodeById(node.children, wanted)
            if (inner)
                return inner
        }
    }
    return null
}

// The containing folder's id ("" at the top), or null when the node is not in the tree.
function _parentOf(nodes, targetId, parentFolderId) {
    for (var i = 0; i < (nodes || []).length; ++i) {
        var node = nodes[i]
        if (!node)
            continue
        if (_text(node.id) === targetId)
            return parentFolderId
        if (node.type === "folder") {
            var inner = _parentOf(node.children, targetId, _text(node.id))
            if (inner !== null)
                return inner
        }
    }
    return null
}

function findParentFolderId(nodes, targetId, parentFolderId) {
    var found = _parentOf(nodes, _text(targetId), _text(parentFolderId))
    return found === null ? "" : found
}

function countDescendants(node) {
    if (!node || node.type !== "folder")
        return 0
    var children = node.children || []
    var count = children.length
    children.forEach(function (c) { count += countDescendants(c) })
    return count
}

function flattenTree(tree, openFolderIds, category) {
    var open = openFolderIds || {}
    var rows = []
    function walk(nodes, depth) {
        var opened = nodes.filter(function (n) { return n.type === "folder" && open[n.id] === true })[0]
        ;(opened ? [opened] : nodes).forEach(function (n) {
            if (n.type === "folder") {
                rows.push({ id: n.id, kind: "folder", name: n.name, displayName: rangeDisplayName(category, n.name),
                            value: "", depth: depth })
                if (open[n.id] === true)
                    walk(n.children, depth + 1)
            } else {
                rows.push({ id: n.id, kind: "range", name: n.name, displayName: rangeDisplayName(category, n.name),
                            value: n.value, depth: depth })
            }
        })
    }
    walk(sanitizeTree(tree), 0)
    return rows
}

// A new open-folder map with the folder toggled; opening closes the folders beside it.
function toggleOpenFolder(tree, openFolderIds, folderId) {
    var id = _text(folderId)
    var open = Object.assign({}, openFolderIds || {})
    if (id === "")
        return open
    if (open[id]) {
        delete open[id]
        return open
    }
    var nodes = sanitizeTree(tree)
    var parentId = findParentFolderId(nodes, id, "")
    var parent = parentId === "" ? null : findNodeById(nodes, parentId)
    ;(parent ? parent.children : nodes).forEach(function (n) {
        if (n.type === "folder")
            delete open[n.id]
    })
    open[id] = true
    return open
}

// ---------------------------------------------------------------------------------------------
// Custom tree edits. Each takes the state it needs and returns the new values to assign.

// Where a new node goes: into a selected folder, beside a selected node, else at the top ("").
function targetFolderId(tree, selectedId) {
    var node = findNodeById(tree, selectedId)
    if (!node)
        return ""
    return node.type === "folder" ? _text(node.id) : findParentFolderId(tree, selectedId, "")
}

// Inserts into a sanitised copy; the node's name is made unique among its new siblings.
function insertNode(tree, folderId, node) {
    var copy = sanitizeTree(tree)
    var folder = folderId === "" ? null : findNodeById(copy, folderId)
    var siblings = folder ? folder.children : copy
    var placed = Object.assign({}, node, { name: uniqueRangeName(siblings, node.name) })
    siblings.push(placed)
    return { tree: copy, folderId: folder ? _text(folder.id) : "", node: placed }
}

// The open-folder map after adding into `folderId`. A player who is not yet on Custom arrives
// there with no folder open.
function _markOpen(side, folderId) {
    var open = Object.assign({}, Number(side.category) === CATEGORY_CUSTOM ? side.openFolderIds || {} : {})
    if (folderId !== "")
        open[folderId] = true
    return open
}

// side: {tree, openFolderIds, selectedId, category}. Returns {ok, error} or {ok, tree,
// openFolderIds, selectedId}: the values the player holds once switched to Custom.
function saveRange(side, rawName, rawValue, player) {
    var name = normalizeName(rawName)
    var value = _text(rawValue).trim()
    if (name === "")
        return { ok: false, error: "Please enter a name." }
    if (value === "")
        return { ok: false, error: "Current range is empty." }
    if (player !== "oop" && player !== "ip")
        return { ok: false, error: "Unknown player." }
    var target = Number(side.category) === CATEGORY_CUSTOM ? targetFolderId(sanitizeTree(side.tree), side.selectedId) : ""
    var placed = insertNode(side.tree, target, { id: newNodeId(), type: "range", name: name, value: value })
    return { ok: true, tree: placed.tree, openFolderIds: _markOpen(side, placed.folderId),
             selectedId: placed.node.id }
}

function addFolder(side, rawName) {
    var name = normalizeName(rawName)
    if (name === "")
        return { ok: false, error: "Please enter a folder name." }
    var target = targetFolderId(sanitizeTree(side.tree), side.selectedId)
    var placed = insertNode(side.tree, target, { id: newNodeId(), type: "folder", name: name, children: [] })
    return { ok: true, tree: placed.tree, openFolderIds: _markOpen(side, placed.node.id),
             selectedId: placed.node.id }
}

// sides: {oop: side, ip: side}. Returns {ok, error} or {ok, focus, oop: result, ip: result}; only
// the focus player's result carries a selectedId.
function importRange(sides, focusPlayer, rawName, rawValue) {
    var name = normalizeName(rawName)
    var value = _text(rawValue).trim()
    if (name === "")
        return { ok: false, error: qsTranslate("ProjectPage", "Please enter a name.") }
    if (value === "")
        return { ok: false, error: qsTranslate("ProjectPage", "No range content to import.") }
    var focus = focusPlayer === "ip" ? "ip" : "oop"
    var result = { ok: true, focus: focus }
    ;[focus, focus === "oop" ? "ip" : "oop"].forEach(function (p) {
        var side = sides[p]
        var target = p === focus && Number(side.category) === CATEGORY_CUSTOM
                ? targetFolderId(sanitizeTree(side.tree), side.selectedId) : ""
        var placed = insertNode(side.tree, target, { id: newNodeId(), type: "range", name: name, value: value })
        result[p] = { tree: placed.tree, openFolderIds: _markOpen(side, placed.folderId) }
        if (p === focus)
            result[p].selectedId = placed.node.id
    })
    return result
}

function _removeFirst(nodes, id) {
    for (var i = 0; i < nodes.length; ++i) {
        if (nodes[i].id === id) {
            nodes.splice(i, 1)
            return true
        }
        if (nodes[i].type === "folder" && _removeFirst(nodes[i].children, id))
            return true
    }
    return false
}

function _ids(nodes, into) {
    nodes.forEach(function (n) {
        into[n.id] = true
        if (n.type === "folder")
            _ids(n.children, into)
    })
    return into
}

// Deletes the selected node with everything under it. The selection moves to the row now at the
// deleted row's place; the player's working range is left alone (it is not a library node).
function deleteSelected(side) {
    var before = flattenTree(side.tree, side.openFolderIds, CATEGORY_CUSTOM)
    var position = -1
    for (var i = 0; i < before.length; ++i) {
        if (before[i].id === side.selectedId)
            position = i
    }
    var tree = sanitizeTree(side.tree)
    _removeFirst(tree, _text(side.selectedId))
    var alive = _ids(tree, {})
    var open = {}
    Object.keys(side.openFolderIds || {}).forEach(function (id) {
        if (_has(alive, id))
            open[id] = side.openFolderIds[id]
    })
    var after = flattenTree(tree, open, CATEGORY_CUSTOM)
    var selected = after.length === 0 ? "" : after[Math.max(0, Math.min(position, after.length - 1))].id
    return { tree: tree, openFolderIds: open, selectedId: selected }
}

// What the delete confirmation shows, or null when there is nothing to delete.
function deletePrompt(tree, selectedId) {
    var node = findNodeById(sanitizeTree(tree), selectedId)
    if (!node)
        return null
    return { kind: node.type === "folder" ? "folder" : "range", name: node.name,
             childCount: node.type === "folder" ? countDescendants(node) : 0 }
}

// ---------------------------------------------------------------------------------------------
// Stored custom trees

// {tree, unreadable}: tree is null when nothing usable is stored; unreadable when non-blank text
// is not JSON, so the caller keeps it instead of writing over it.
function readStoredTree(text) {
    var t = _text(text)
    if (t.trim() === "")
        return { tree: null, unreadable: false }
    var parsed
    try {
        parsed = JSON.parse(t)
    } catch (e) {
        return { tree: null, unreadable: true }
    }
    var tree = sanitizeTree(withStoredIds(parsed))
    return { tree: tree.length > 0 ? tree : null, unreadable: false }
}

function storedTreeText(tree) {
    return JSON.stringify(sanitizeTree(tree))
}

// ---------------------------------------------------------------------------------------------
// Settings: every write reaches the store at once or not at all, and says which (a declared Qt
// Labs property is written only after a delay, and a value set on a settings object that could
// not write it would be written at its next sync, over what other windows stored meanwhile).

// Writes {key: text, ...} of `settings`'s category, all or none; whether the store holds them.
function writeSettings(settings, entries) {
    return App.SettingsStore.write(settings, entries)
}

function writeSetting(settings, key, text) {
    var entries = {}
    entries[key] = text
    return writeSettings(settings, entries)
}

// The text stored under `key` as the settings file holds it now ("" when there is none), or undefined
// while the file cannot be read. A settings object's own value may be what it read before another
// window wrote, or nothing after a read that failed.
function storedText(settings, key) {
    return App.SettingsStore.stored(settings, key)
}

// A list written whole: a text equal to what the store holds is not written again, so a window
// that only reads the store back never writes over what another window stored in between.
function writeChangedSetting(settings, key, text) {
    return storedText(settings, key) === text || writeSetting(settings, key, text)
}

// Text that a reader could not parse is copied beside its key ("<key>Unreadable") before anything
// can write over it, and logged; a copy already holding the same text is left alone. Whether the
// copy is stored: until it is, nothing may write over the text.
function keepUnreadable(settings, key, text, log) {
    var backupKey = key + "Unreadable"
    var kept = storedText(settings, backupKey) === text || writeSetting(settings, backupKey, text)
    log(kept ? "[ranges] Stored " + key + " is unreadable; a copy is kept in " + backupKey
             : "[ranges] Stored " + key + " is unreadable and no copy could be stored; it is left as it is")
    return kept
}

// ---------------------------------------------------------------------------------------------
// Range import from a text file

// The name a chosen file suggests: its last path segment without ".txt" (any case), with URL
// escapes decoded so "My%20Range.txt" suggests "My Range".
function suggestedImportName(urlText) {
    var t = _text(urlText)
    t = t.substring(t.lastIndexOf("/") + 1)
    t = t.substring(t.lastIndexOf("\\") + 1)
    try {
        t = decodeURIComponent(t)
    } catch (e) {
        // a stray "%" stays as it is
    }
    if (t.length >= 4 && t.substring(t.length - 4).toLowerCase() === ".txt")
        t = t.substring(0, t.length - 4)
    return t
}

var NOTE_LISTED = 12

// Up to NOTE_LISTED of the texts, then how many more there are.
function _listedTokens(tokens) {
    var shown = tokens.slice(0, NOTE_LISTED).join(", ")
    var more = tokens.length - NOTE_LISTED
    return more > 0 ? shown + " " + qsTranslate("ProjectPage", "and %1 more").arg(more) : shown
}

// What the import left out of the file, one line per kind, for the user to see before the range is
// stored; empty when everything was read.
function importNote(reading) {
    var lines = []
    if (reading && reading.skipped && reading.skipped.length > 0)
        lines.push(qsTranslate("ProjectPage", "Not read, left out: %1").arg(_listedTokens(reading.skipped)))
    if (reading && reading.offDeck && reading.offDeck.length > 0)
        lines.push(qsTranslate("ProjectPage", "Not in short deck, left out: %1").arg(_listedTokens(reading.offDeck)))
    return lines.join("\n")
}

// From the controller's read result: {error, normalizedText, note}; `read` turns file text into
// {text, skipped, offDeck} (`readImportedRangeText`).
function importedFile(readResult, read) {
    var result = readResult || {}
    if (!result.ok) {
        // The controller's reason in the language shown now; its English "error" where it has none.
        var reason = Reasons.reasonText(result.reason) || _text(result.error) || qsTranslate("ProjectPage", "unknown error")
        return { error: qsTranslate("ProjectPage", "Import failed: %1").arg(reason), normalizedText: "", note: "" }
    }
    var reading = read(_text(result.text)) || {}
    var normalized = _text(reading.text)
    return { error: normalized.trim() === ""
                    ? qsTranslate("ProjectPage", "Import failed: file contained no recognizable hands.") : "",
             normalizedText: normalized, note: importNote(reading) }
}
