import QtQuick
import QtTest
import Varnholt
import "support"

// The results page over the controller double's solved river spot: walking the tree with the real
// rows, the refreshes on results and node changes, the header's read-outs, the matrix's clicks,
// the buckets and the hand search, and the solved spot shown whatever the set-up page says now.
Item {
    id: stage

    width: 1600
    height: 1000

    Theme {
        id: appTheme
    }

    Component {
        id: fakeComponent

        FakeController {}
    }

    Component {
        id: pageComponent

        ResultsPage {
            width: stage.width
            height: stage.height
            theme: appTheme
            gameVariant: "holdem"
            boardText: "Ks9h4c7d2s"
        }
    }

    // The canned spot's solve request as the Solve page sends it (the parts the page reads).
    readonly property var solvedMap: ({ variant: "holdem", board: "Ks9h4c7d2s", utility_model: "cash",
                                        rake_percent: 5, rake_cap: 3, starting_pot: 100, effective_stack: 1000 })

    TestCase {
        name: "ResultsPage"
        when: windowShown

        property var fake
        property var page

        function init() {
            fake = createTemporaryObject(fakeComponent, stage)
            fake.lastUiCfg = Object.assign({}, stage.solvedMap)
            fake.loadCannedResults(200)
            page = createTemporaryObject(pageComponent, stage, { controller: fake })
            verify(page)
            waitForRendering(page)
            fake.clearCalls()
        }

        function row(level, i) {
            wait(0)                                     // rows of a rebuilt level are gone for good
            const item = findChild(page, "treeRow_" + level + "_" + i)
            verify(item, "tree row " + level + "/" + i)
            return item
        }

        function levels() {
            const out = []
            for (let i = 0; i < page.treeLevels.count; ++i) {
                const r = page.treeLevels.get(i)
                out.push([r.nodeIndex, r.selectedActionIndex])
            }
            return out
        }

        // ---- game tree ----
        function test_chooseAnAction() {
            compare(findChild(page, "optionsCount").text, "2 options")
            mouseClick(row(0, 1))
            compare(levels(), [[0, 1], [2, -1]])
            compare(page.currentNodeIndex, 2)
            compare(page.selectedPlayer, "IP")
            // The root level now shows only the chosen action.
            compare(row(0, 0).action, "Bet 100%")
            verify(!findChild(page, "treeRow_0_1") || !findChild(page, "treeRow_0_1").visible)
            // A bet row shows the pot after the bet.
            compare(row(0, 0).pot, 200)
        }

        function test_terminalLeafStaysDecided() {
            mouseClick(row(0, 1))
            mouseClick(row(1, 0))                       // Fold ends the hand
            compare(levels(), [[0, 1], [2, 0]])
            compare(page.currentNodeIndex, 2)
            compare(page.selectedPlayer, "IP")
            compare(row(1, 0).action, "Fold")
            mouseClick(row(1, 0))                       // a decided current level takes no click
            compare(levels(), [[0, 1], [2, 0]])
            compare(page.currentNodeIndex, 2)
        }

        function test_breadcrumbs_data() {
            return [
                { tag: "root from deep", path: [[0, 0], [1, 1]], crumb: 0, want: [[0, -1]], node: 0, player: "OOP" },
                { tag: "middle level", path: [[0, 0], [1, 1]], crumb: 1, want: [[0, 0], [1, -1]], node: 1, player: "IP" },
                { tag: "negative keeps the root", path: [[0, 1]], crumb: -1, want: [[0, -1]], node: 0, player: "OOP" },
                { tag: "beyond the path only reopens the leaf", path: [[0, 1], [2, 0]], crumb: 7, want: [[0, 1], [2, -1]],
                  node: 2, player: "IP" }
            ]
        }

        function test_breadcrumbs(data) {
            for (const step of data.path)
                page.selectActionAtLevel(step[0] === 0 ? 0 : page.treeLevels.count - 1, step[1])
            page.navigateToBreadcrumb(data.crumb)
            compare(levels(), data.want)
            compare(page.currentNodeIndex, data.node)
            compare(page.selectedPlayer, data.player)
        }

        function test_clickEarlierLevelReopensIt() {
            mouseClick(row(0, 0))                       // Check
            mouseClick(row(1, 1))                       // IP bets
            compare(page.currentNodeIndex, 4)
            mouseClick(row(0, 0))                       // the root's chosen Check
            compare(levels(), [[0, -1]])
            compare(page.currentNodeIndex, 0)
            compare(page.selectedPlayer, "OOP")
        }

        function test_outOfRangeChoicesIgnored() {
            page.selectActionAtLevel(0, 5)
            page.selectActionAtLevel(1, 0)
            page.selectActionAtLevel(-1, 0)
            compare(levels(), [[0, -1]])
            // A child index past the tree stays recorded on the leaf, as a terminal choice does.
            fake.answers.nodeActions = function (i) {
                return i === 0 ? [{ name: "Check", actionType: "check", frequency: 1, childIndex: 99 }] : []
            }
            page.selectActionAtLevel(0, 0)
            compare(levels(), [[0, 0]])
            compare(page.currentNodeIndex, 0)
        }

        // A flop spot's street end: the chance level "Deal Turn" keeps the last player, shows the
        // stacks both seats have behind and no player to act; a card adds the next decision level
        // and the card to the board.
        function test_chanceLevel() {
            const money = { pot: 40, investedOop: 10, investedIp: 10, effectiveStack: 100 }
            const metas = [Object.assign({ nodeType: "decision", player: "IP" }, money),
                           Object.assign({ nodeType: "chance", chanceDeal: "turn", player: "" }, money),
                           Object.assign({ nodeType: "decision", player: "OOP" }, money)]
            const actions = [[{ name: "Check", actionType: "check", frequency: 1, childIndex: 1 }],
                             [{ name: "Td", actionType: "chance", frequency: 0.5, childIndex: 2 },
                              { name: "2c", actionType: "chance", frequency: 0.5, childIndex: 2 }], []]
            fake.answers.treeNodeCount = 3
            fake.answers.nodeMeta = function (i) { return metas[i] || {} }
            fake.answers.nodeActions = function (i) { return actions[i] || [] }
            fake.lastUiCfg = { board: " Ks 9h 4c ", variant: "holdem" }
            fake.loadCannedResults(10)
            compare(page.treeBoardText, "Ks9h4c")
            compare(page.selectedPlayer, "IP")
            mouseClick(row(0, 0))
            compare(page.currentNodeIndex, 1)
            compare(page.selectedPlayer, "IP", "a chance node keeps the last player")
            const chance = findChild(page, "treeChance_1")
            verify(chance.visible)
            compare(chance.player, "Deal Turn")
            compare(page.currentActions.length, 1)
            compare(page.currentActions[0].name, "Random turn card")
            const value = function (name) { return findChild(findChild(page, name), "value").text }
            compare(value("stackReadOut"), "90.00")
            compare(value("sprReadOut"), "2.25")
            compare(value("toCallReadOut"), "0.00")
            verify(!findChild(page, "playerPill").visible, "nobody acts at a chance node")
            page.selectActionAtLevel(1, 0)
            compare(page.treeBoardText, "Ks9h4cTd")
            compare(page.currentNodeIndex, 2)
            compare(page.selectedPlayer, "OOP")
            verify(findChild(page, "playerPill").visible)
            compare(chance.action, "Td")
            compare(findChild(page, "headerBoard").boardText, "Ks9h4cTd")
        }

        // A hovered row grows (its 1.02 scale) inside the tree's clipped view, at the page's narrowest
        // and at a wide panel: none of its border is cut.
        function test_hoveredTreeRowStaysInsideTheView_data() {
            return [{ tag: "1100 px page", width: 1100 }, { tag: "1600 px page", width: 1600 }]
        }

        function test_hoveredTreeRowStaysInsideTheView(data) {
            page.width = data.width
            waitForRendering(page)
            const view = findChild(page, "gameTreeScroll")
            const first = row(0, 0)
            mouseMove(first, first.width / 2, first.height / 2)
            tryCompare(first, "scale", 1.02)
            const box = first.mapToItem(view, 0, 0, first.width, first.height)
            verify(box.x >= 0 && box.x + box.width <= view.width,
                   "the row at " + box.x + " to " + (box.x + box.width) + " in a view " + view.width + " wide")
            mouseMove(page, 1, 1)
        }

        // A chance node's one action reads in the interface language in the action frequencies and
        // in the matrix legend, for the turn and for the river; the solve's own name stays English.
        function test_chanceActionInTheInterfaceLanguage_data() {
            return [
                { tag: "en, turn", language: "en", deal: "turn", shown: "Random turn card" },
                { tag: "de, turn", language: "de", deal: "turn", shown: "Zufällige Turn-Karte" },
                { tag: "de, river", language: "de", deal: "river", shown: "Zufällige River-Karte" },
                { tag: "ru, river", language: "ru", deal: "river", shown: "Случайная карта ривера" },
                { tag: "fr, river", language: "fr", deal: "river", shown: "Carte aléatoire de la river" },
            ]
        }

        function test_chanceActionInTheInterfaceLanguage(data) {
            const metas = [{ nodeType: "decision", player: "IP", pot: 40, effectiveStack: 100 },
                           { nodeType: "chance", chanceDeal: data.deal, player: "", pot: 40, effectiveStack: 100 }]
            fake.answers.treeNodeCount = 2
            fake.answers.nodeMeta = function (i) { return metas[i] || {} }
            fake.answers.nodeActions = function (i) {
                return i === 0 ? [{ name: "Check", actionType: "check", frequency: 1, childIndex: 1 }]
                               : [{ name: "2c", actionType: "chance", frequency: 1, childIndex: 2 }]
            }
            fake.loadCannedResults(10)
            const languages = testHarness.createLanguageManager()
            try {
                languages.setLanguage(data.language)
                mouseClick(row(0, 0))
                compare(page.currentNodeIndex, 1)
                compare(page.currentActions[0].name, "Random " + data.deal + " card")
                const bar = findChild(page, "actionFrequenciesBar")
                compare(bar.actions.length, 1)
                compare(bar.actions[0].name, data.shown)
                const legend = findChild(page, "strategyLegend")
                tryVerify(function () { return legend.children.length > 1 }, 3000, "the legend's entry")
                const texts = []
                for (let i = 0; i < legend.children.length; ++i) {
                    const entry = legend.children[i]
                    for (let k = 0; k < (entry.children || []).length; ++k) {
                        if (entry.children[k].text !== undefined)
                            texts.push(entry.children[k].text)
                    }
                }
                compare(texts, [data.shown])
            } finally {
                languages.setLanguage("en")
            }
        }

        // ---- results and running changes ----
        function test_resultsChangeAtRootRefreshes() {
            compare(page.currentNodeIndex, 0)
            fake.loadCannedResults(300)
            compare(fake.callsTo("nodeHandStrategy").length, 1)
            compare(fake.callsTo("nodeHandStrategyReach169").length, 1)
            verify(page._handCombosLoading)
            tryCompare(page, "_handCombosLoading", false)
            compare(fake.callsTo("nodeHandCombos").length, 1)
        }

        function test_resultsChangeReturnsToRoot() {
            mouseClick(row(0, 0))
            mouseClick(row(1, 1))
            compare(page.treeLevels.count, 3)
            fake.loadCannedResults(300)
            compare(levels(), [[0, -1]])
            compare(page.currentNodeIndex, 0)
            compare(page.treeBoardText, "Ks9h4c7d2s")
        }

        function test_startingSolveLeavesPracticeAndClearsLocks() {
            page.playMode = true
            page.nodeLockMode = true
            page.nodeLocksByNode = { "0": { KK: { actionProbs: [1, 0] } } }
            fake.startSolveWithConfig(Object.assign({}, stage.solvedMap, { oop_range: "KK", ip_range: "QQ" }, sizing()))
            verify(fake.running)
            compare(page.playMode, false)
            compare(page.nodeLockMode, false)
            compare(Object.keys(page.nodeLocksByNode).length, 0)
            compare(levels(), [[0, -1]])
        }

        function test_reSolveKeepsTheLockEditor() {
            page.nodeLockMode = true
            page.nodeLocksByNode = { "0": { KK: { actionProbs: [1, 0] } } }
            page._startingSolveWithNodeLocks = true
            fake.startSolveWithConfig(Object.assign({}, stage.solvedMap, { oop_range: "KK", ip_range: "QQ" }, sizing()))
            compare(page.nodeLockMode, true)
            compare(page._startingSolveWithNodeLocks, false, "the running change consumes the flag")
            fake.finishSolve(50)
            compare(page.nodeLockMode, true)
            verify(page._nodeHasLocks(0))
        }

        function test_clearedResultsEmptyTheEditor() {
            page.nodeLockMode = true
            page.nodeLocksByNode = { "3": { AA: { actionIndex: 0, actionProb: 1 } } }
            fake.clearResults()
            compare(page.nodeLockMode, false)
            compare(Object.keys(page.nodeLocksByNode).length, 0)
            compare(levels(), [[0, -1]])
            compare(page.currentActions, [])
        }

        function sizing() {
            const m = {}
            for (const seat of ["oop", "ip"])
                for (const street of ["flop", "turn", "river"])
                    for (const kind of ["bet", "raise"])
                        m[seat + "_" + street + "_" + kind + "_sizes"] = "100"
            return m
        }

        // ---- the solved spot, not the set-up page's current one ----
        function test_solvedSpotOutlivesSetupEdits() {
            page.boardText = "AhAdAc"
            page.rakePercent = 0
            page.utilityModel = "icm"
            page.gameVariant = "shortdeck"
            compare(page.resultBoardText, "Ks9h4c7d2s")
            page.resetTreeToRoot()
            compare(page.treeBoardText, "Ks9h4c7d2s")
            compare(page.variantRanks.length, 13)
            // Pot 100 at the root, 5 % capped at 3 as solved.
            compare(findChild(findChild(page, "rakeReadOut"), "value").text, "3.00")
            // Without a solved configuration the page's inputs stand in.
            fake.clearResults()
            compare(page.resultBoardText, "AhAdAc")
            compare(page.variantRanks.length, 9)
        }

        // ---- header and node read-outs ----
        function test_headerAtAFacingBetNode() {
            compare(findChild(page, "evOopCard").value, "114.306")
            compare(findChild(page, "evIpCard").value, "85.694")
            compare(findChild(page, "exploitabilityCard").value, "0.0120")
            mouseClick(row(0, 1))                        // OOP bets 100 into 100; IP to act
            const value = function (name) { return findChild(findChild(page, name), "value").text }
            compare(value("potReadOut"), "200.00")
            compare(value("toCallReadOut"), "100.00")
            compare(value("stackReadOut"), "1000.00")
            compare(value("sprReadOut"), "5.00")
            compare(value("potOddsReadOut"), "33.3%")
            compare(value("rakeReadOut"), "3.00")
            compare(findChild(page, "playerPill").children[0].text, "IP to act")
            // The bar reads EVs from folding: Fold 12.5 → 0, Call 48.25 → 35.75.
            const bar = page.actionFrequenciesActions
            compare(bar[0].ev, 0)
            fuzzyCompare(bar[1].ev, 35.75, 1e-9)
        }

        // A tournament's EVs are changes in prize equity in the payouts' unit: the header adds no
        // chips to them and names the unit, for its exploitability too; a cash spot's cards add half
        // the pot and name none.
        function test_tournamentHeaderNamesTheUnit() {
            const card = findChild(page, "evOopCard")
            compare(findChild(card, "unit").visible, false)
            fake.lastUiCfg = Object.assign({}, stage.solvedMap, { utility_model: "icm", rake_percent: 0, rake_cap: 0 })
            fake.loadCannedResults(200)
            compare(card.value, "64.306")
            compare(findChild(page, "evIpCard").value, "35.694")
            for (const name of ["evOopCard", "evIpCard", "exploitabilityCard"]) {
                const unit = findChild(findChild(page, name), "unit")
                compare(unit.text, "payout units")
                verify(unit.visible)
                const value = findChild(findChild(page, name), "value")
                tryVerify(() => value.font.pixelSize === 18, 5000, name + ": the value keeps its size beside the unit")
            }
        }

        // A seat's EV that rounds to zero reads without a sign on its tile: a tournament's change in
        // prize equity a hair below zero, and a cash seat's EV a hair below minus half the pot.
        function test_headerEvAtAZeroFigure_data() {
            return [
                { tag: "tournament", utility: "icm", evOop: -0.0004, evIp: 0.0004, oop: "0.000", ip: "0.000" },
                { tag: "cash", utility: "cash", evOop: -50.0004, evIp: -49.9996, oop: "0.000", ip: "0.000" },
                { tag: "a thousandth stays signed", utility: "icm", evOop: -0.0006, evIp: 0.0006, oop: "-0.001", ip: "0.001" },
            ]
        }

        function test_headerEvAtAZeroFigure(data) {
            fake.lastUiCfg = Object.assign({}, stage.solvedMap, { utility_model: data.utility, rake_percent: 0, rake_cap: 0 })
            fake.loadCannedResults(200)
            fake.resultEvOop = data.evOop
            fake.resultEvIp = data.evIp
            fake.resultsChanged()
            const shown = name => findChild(findChild(page, name), "value").text
            compare(shown("evOopCard"), data.oop)
            compare(shown("evIpCard"), data.ip)
        }

        function test_actionNamesTranslatedWithTreeNodeContext_data() {
            return [
                { tag: "All-In", raw: "All-In", want: "All-in" },
                { tag: "all-in", raw: "all-in", want: "All-in" },
                { tag: "raise 2.5x", raw: "raise 2.5x", want: "Raise 2.5x" },
                { tag: "Bet 33%", raw: " Bet 33% ", want: "Bet 33%" },
                { tag: "fold", raw: "fold", want: "Fold" },
                { tag: "Donk", raw: "Donk", want: "Donk" },
                { tag: "empty", raw: "  ", want: "" }
            ]
        }

        function test_actionNamesTranslatedWithTreeNodeContext(data) {
            compare(page._nodeActionNameTranslated(data.raw), data.want)
        }

        // ---- matrix, buckets and hand details ----
        function test_matrixColoursFromTheTheme() {
            compare(page.handActionTypeList, ["check", "bet 100%"])
            compare(page.handActionProbs.KK, [0, 1])
            verify(Qt.colorEqual(page.handColors.KK, appTheme.actionColor("Bet 100%")))
            verify(Qt.colorEqual(page.handColors["65s"], appTheme.actionColor("Check")))
            appTheme.dark = false
            page.refreshHandMatrix()
            verify(Qt.colorEqual(page.handColors.KK, appTheme.actionColor("bet 100%")))
            appTheme.dark = true
        }

        function cellCenter(matrix, rowIndex, colIndex) {
            const cell = matrix.effectiveCellSize
            const gap = matrix.cellSpacing
            return { x: colIndex * (cell + gap) + cell / 2, y: rowIndex * (cell + gap) + cell / 2 }
        }

        function test_matrixClickTogglesTheClassFilter() {
            tryCompare(page, "_handCombosLoading", false)
            const matrix = findChild(page, "strategyHandMatrix")
            const kk = cellCenter(matrix, 1, 1)
            mouseClick(matrix, kk.x, kk.y)
            compare(page.selectedHandClass, "KK")
            verify(findChild(page, "classFilterRow").visible)
            compare(page.visibleHandCombos.length, 3)
            mouseClick(matrix, kk.x, kk.y)
            compare(page.selectedHandClass, "")
            verify(!findChild(page, "classFilterRow").visible)
            compare(page.visibleHandCombos.length, 7)
        }

        // Results of another spot (an opened project, New or Quick Solve clearing them, a new
        // solve) start the study views unfiltered, also when the tree already stands at the root,
        // where no node change clears them.
        function test_otherResultsStartUnfiltered_data() {
            return [
                { tag: "an opened project's results", change: () => fake.loadCannedResults(300) },
                { tag: "results cleared by New or Quick Solve", change: () => fake.clearResults() },
                { tag: "a new solve started", change: () => fake.startSolveWithConfig(
                      Object.assign({}, stage.solvedMap, { oop_range: "KK", ip_range: "QQ" }, sizing())) },
                { tag: "a new solve's results", change: () => {
                      fake.startSolveWithConfig(Object.assign({}, stage.solvedMap, { oop_range: "KK", ip_range: "QQ" }, sizing()))
                      fake.finishSolve(50)
                  } },
            ]
        }

        function test_otherResultsStartUnfiltered(data) {
            tryCompare(page, "_handCombosLoading", false)
            const matrix = findChild(page, "strategyHandMatrix")
            const kk = cellCenter(matrix, 1, 1)
            mouseClick(matrix, kk.x, kk.y)
            mouseClick(findChild(page, "bucketRow_set"))
            page.handSearchText = "Kc"
            compare([page.selectedHandClass, page.selectedBucket, page.currentNodeIndex], ["KK", "set", 0])
            data.change()
            compare([page.selectedHandClass, page.selectedBucket, page.handSearchText], ["", "", ""])
            verify(!findChild(page, "classFilterRow").visible, "no filter shown")
            compare(findChild(page, "handSearchField").text, "")
            if (fake.resultIterations > 0 && !fake.running) {
                tryCompare(page, "_handCombosLoading", false)
                compare(page.visibleHandCombos.length, 7, "every combo of the node")
            }
        }

        function test_bucketFilterOnAndOff() {
            tryCompare(page, "_handCombosLoading", false)
            const set = findChild(page, "bucketRow_set")
            verify(set)
            compare(findChild(page, "bucketsShown").text, "2 shown")
            fake.clearCalls()
            mouseClick(set)
            compare(page.selectedBucket, "set")
            compare(fake.callsTo("nodeHandStrategyReach169"), [[0, "set"]])
            compare(page.visibleHandCombos.map(function (c) { return c.c1 + c.c2 }), ["KcKd", "KcKh", "KdKh"])
            mouseClick(set)
            compare(page.selectedBucket, "")
            compare(fake.callsTo("nodeHandStrategyReach169"), [[0, "set"], [0, ""]])
            compare(page.visibleHandCombos.length, 7)
        }

        // The controller names buckets in the language current at each call: a switch fetches
        // them again, so no row keeps the language the list was first built in.
        function test_bucketNamesFollowALanguageSwitch() {
            const manager = testHarness.createLanguageManager()
            testHarness.inject("languageManager", manager)
            fake.answers.nodeHandBuckets = function () {
                return [{ name: "set", displayName: qsTranslate("HandBuckets", "set"), combos: 3, actionProbs: [0.5, 0.5] }]
            }
            const shown = createTemporaryObject(pageComponent, stage, { controller: fake })
            tryVerify(() => findChild(shown, "bucketRow_set") !== null)
            const name = findChild(findChild(shown, "bucketRow_set"), "bucketName")
            const combos = findChild(findChild(shown, "bucketRow_set"), "bucketCombos")
            compare(name.text, "set")
            compare(combos.text, "3.0 combos")
            manager.setLanguage("de")
            tryCompare(name, "text", "Set")
            compare(combos.text, "3.0 Kombos")
            manager.setLanguage("en")
            tryCompare(name, "text", "set")
            testHarness.inject("languageManager", null)
        }

        function test_nodeChangeClearsFiltersAndRefreshesTwice() {
            page.toggleBucketFilter("set")
            page.toggleHandFilter("KK")
            page.handSearchText = "KcKd"
            fake.clearCalls()
            mouseClick(row(0, 0))
            compare(page.selectedBucket, "")
            compare(page.selectedHandClass, "")
            compare(page.handSearchText, "")
            compare(findChild(page, "handSearchField").text, "")
            // Refreshed for the new node with the old bucket, then again once the bucket is cleared.
            compare(fake.callsTo("nodeHandStrategyReach169"), [[1, "set"], [1, ""]])
        }

        function test_quickStepsLoadCombosOnce() {
            tryCompare(page, "_handCombosLoading", false)
            fake.clearCalls()
            // Steps within the 60 ms debounce (no real wait: a loaded machine would stretch it).
            page.selectActionAtLevel(0, 0)
            compare(findChild(page, "handCombosLoadTimer").interval, 60)
            verify(findChild(page, "handCombosLoadTimer").running)
            page.selectActionAtLevel(1, 1)
            tryCompare(page, "_handCombosLoading", false)
            compare(fake.callsTo("nodeHandCombos"), [[4]])
        }

        function test_searchField() {
            tryCompare(page, "_handCombosLoading", false)
            const field = findChild(page, "handSearchField")
            mouseClick(field)
            keyClick(Qt.Key_K)
            keyClick(Qt.Key_C)
            keyClick(Qt.Key_K)
            keyClick(Qt.Key_D)
            compare(page.handSearchText, "kckd")
            compare(page.visibleHandCombos.length, 1)
            compare(page.visibleHandCombos[0].c1 + page.visibleHandCombos[0].c2, "KcKd")
            page.handSearchText = "JJs"
            compare(field.text, "JJs")
            verify(findChild(page, "noMatchText").visible)
        }

        function test_evColumnRelativeToFold() {
            page.selectActionAtLevel(0, 1)              // IP facing a bet: Fold, Call
            tryCompare(page, "_handCombosLoading", false)
            const list = findChild(page, "comboList")
            tryVerify(function () { return list.count > 0 })
            const column = findChild(list.itemAtIndex(0), "evColumn")
            // KK at this node: Fold EV 100, Call EV 150.
            compare(column.children[0].text, "0.00")
            compare(column.children[1].text, "50.00")
            verify(Qt.colorEqual(column.children[1].color, appTheme.actionColor("call")))
        }

        function test_modeButtons() {
            mouseClick(findChild(page, "nodeLockModeButton"))
            compare(page.nodeLockMode, true)
            compare(page.nodeLockSelectedActionIndex, -1)
            mouseClick(findChild(page, "standardModeButton"))
            compare(page.nodeLockMode, false)
        }

        function test_uiScale_data() {
            return [{ tag: "1100", width: 1100, want: 0.75 }, { tag: "1386", width: 1386, want: 0.9 },
                    { tag: "1540", width: 1540, want: 1.0 }]
        }

        function test_uiScale(data) {
            page.width = data.width
            fuzzyCompare(page.uiScale, data.want, 1e-12)
        }

        // Nothing is cut off on a narrow window: the header's figures go under the board and the
        // hand details under the matrix and buckets; a wide one keeps both in one row. A
        // tournament's figures name their unit: at 1100 they go under the buttons as well.
        function test_narrowWindowReflows_data() {
            return [{ tag: "1100", width: 1100, headerRows: 2, rowColumns: 2 },
                    { tag: "1600", width: 1600, headerRows: 1, rowColumns: 3 },
                    { tag: "1100 tournament", width: 1100, tournament: true, headerRows: 2, figuresUnderButtons: true,
                      rowColumns: 2 },
                    { tag: "1600 tournament", width: 1600, tournament: true, headerRows: 1, rowColumns: 3 }]
        }

        function test_narrowWindowReflows(data) {
            if (data.tournament) {
                fake.lastUiCfg = Object.assign({}, stage.solvedMap, { utility_model: "icm", rake_percent: 0, rake_cap: 0 })
                fake.loadCannedResults(200)
            }
            page.width = data.width
            waitForRendering(page)
            const tile = findChild(page, "evOopCard")
            const tileTop = tile.mapToItem(page, 0, 0).y
            const buttonBottom = findChild(page, "viewModeButton").mapToItem(page, 0, findChild(page, "viewModeButton").height).y
            compare(tileTop > buttonBottom, !!data.figuresUnderButtons, "the figures start at " + tileTop
                    + ", the buttons end at " + buttonBottom)
            const board = findChild(page, "headerBoard")
            const button = findChild(page, "distributionsButton")
            const boardBottom = board.mapToItem(page, 0, board.height).y
            const buttonTop = button.mapToItem(page, 0, 0).y
            compare(buttonTop > boardBottom ? 2 : 1, data.headerRows, "the buttons start at " + buttonTop
                    + ", the board ends at " + boardBottom)
            compare(findChild(page, "solutionRow").columns, data.rowColumns)
            const card = findChild(page, "strategyViewCard")
            const figures = findChild(page, "exploitabilityCard")
            const right = figures.mapToItem(card, figures.width, 0).x
            verify(right <= card.width, "the exploitability card ends at " + right + " of " + card.width)
        }

        // The action frequencies of a node with six actions at the window's widths, in every
        // language: each entry shows its action, frequency, combos, equity and EV whole, in rows
        // below each other where one row cannot hold them all, and the bar grows to hold its rows.
        function test_legendWhole_data() {
            const rows = []
            for (const width of [1100, 1600])
                for (const language of ["de", "es", "fr", "it", "pl", "pt_BR", "ru"])
                    rows.push({ tag: width + " " + language, width: width, language: language })
            return rows
        }

        function test_legendWhole(data) {
            const languages = testHarness.createLanguageManager()
            languages.setLanguage(data.language)
            try {
                const names = ["Check", "Bet 33%", "Bet 50%", "Bet 75%", "Bet 125%", "All-In"]
                fake.answers.nodeActionStats = function (i) {
                    return i !== 0 ? [] : names.map(function (name, k) {
                        return { name: name, actionType: name.toLowerCase(), frequency: [0.4, 0.2, 0.15, 0.12, 0.1, 0.03][k],
                                 combos: 123.4 - 10 * k, equity: 0.453 + 0.05 * k, ev: -12.34 + 3 * k }
                    })
                }
                fake.loadCannedResults(201)
                page.width = data.width
                waitForRendering(page)
                const bar = findChild(page, "actionFrequenciesBar")
                tryCompare(bar, "_count", 6)
                waitForRendering(page)
                const legend = findChild(bar, "legend")
                for (let k = 0; k < names.length; ++k) {
                    const text = findChild(findChild(bar, "legendBlock" + k), "legendText")
                    const shown = text.text
                    verify(shown.indexOf(page._nodeActionNameTranslated(names[k])) === 0, shown)
                    verify(shown.indexOf((-12.34 + 3 * k).toFixed(2)) > 0, "the EV in " + shown)
                    verify(!text.truncated, "not elided: " + shown)
                    verify(text.contentWidth <= text.width + 0.5, "no line wider than its block: " + shown)
                    const box = text.mapToItem(bar, 0, 0)
                    verify(box.x >= -0.5 && box.x + text.width <= bar.width + 0.5, "inside the bar's width: " + shown)
                    verify(box.y + text.height <= bar.height + 0.5, "inside the bar's height: " + shown)
                    verify(text.mapToItem(legend, 0, 0).y + text.height <= legend.height + 0.5, "inside the legend: " + shown)
                }
            } finally {
                languages.setLanguage("en")
            }
        }
    }
}
