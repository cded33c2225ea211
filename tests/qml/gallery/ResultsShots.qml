import QtQuick
import QtTest
import Varnholt

// Developer tool, not part of the suite: solves the flop benchmark spot (few iterations) with the
// real controller, times clicks on tree rows and matrix cells through the real page, and
// photographs the page at the root, a turn node and a river node in both palettes and two widths.
//   mkdir -p /tmp/resultshots && xvfb-run -a -s "-screen 0 1920x1200x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/ResultsShots.qml
// writes /tmp/resultshots/<width>-<palette>-<shot>.png and prints "TIMING" lines.
Item {
    id: stage

    width: 1920
    height: 1080

    Theme {
        id: appTheme
    }

    Component {
        id: pageComponent

        ResultsPage {
            height: stage.height
            theme: appTheme
            gameVariant: "holdem"
            boardText: "Ks9h4c"
        }
    }

    // Iterations of the solve: 2 for the timings (VARNHOLT_SHOT_ITERATIONS sets more for prettier shots).
    property int iterations: 2

    // /work/shared/bench/flop.spot as the Solve page sends it, with few iterations on 4 threads.
    function flopSpot() {
        const m = {
            variant: "holdem", board: "Ks9h4c", starting_street: "flop", starting_pot: 20, effective_stack: 100,
            oop_range: "22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,87s,76s,65s,54s,ATo+,KJo+,QJo",
            ip_range: "22+,A2s+,K5s+,Q8s+,J8s+,T8s+,97s+,86s+,75s+,64s+,54s,A8o+,KTo+,QTo+,JTo",
            max_iterations: stage.iterations, target_exploitability: 0, thread_count: 4, rake_percent: 0, rake_cap: 0,
            utility_model: "cash"
        }
        for (const seat of ["oop", "ip"]) {
            for (const street of ["flop", "turn", "river"]) {
                m[seat + "_" + street + "_bet_sizes"] = street === "river" ? "50, 100" : "50"
                m[seat + "_" + street + "_raise_sizes"] = "60"
                m[seat + "_" + street + "_add_all_in"] = true
            }
        }
        return m
    }

    TestCase {
        name: "ResultsShots"
        when: windowShown

        property var controller

        function initTestCase() {
            controller = testHarness.createRealController()
            const started = Date.now()
            controller.startSolveWithConfig(stage.flopSpot())
            verify(controller.running, controller.statusText)
            tryVerify(function () { return !controller.running }, 600000)
            compare(controller.statusText, "Done")
            console.log("TIMING solve+build ms", Date.now() - started, "nodes", controller.treeNodeCount())
        }

        function rowOf(page, level, i) {
            wait(0)
            const r = findChild(page, "treeRow_" + level + "_" + i)
            verify(r, level + "/" + i)
            return r
        }

        // Click to the next frame, and to the frame that shows the loaded combos.
        function timedClick(page, item, x, y, label) {
            const t0 = Date.now()
            const c0 = cpuMs()
            if (x === undefined)
                mouseClick(item)
            else
                mouseClick(item, x, y)
            const handled = Date.now() - t0
            const handledCpu = cpuMs() - c0
            waitForRendering(page, 2000)
            const frame = Date.now() - t0
            const frameCpu = cpuMs() - c0
            tryCompare(page, "_handCombosLoading", false, 5000)
            waitForRendering(page, 2000)
            const combos = Date.now() - t0
            console.log("TIMING", label, "handler ms", handled, "cpu", handledCpu, "| frame ms", frame, "cpu", frameCpu,
                        "| with combos ms", combos, "cpu", cpuMs() - c0)
        }

        function cell(matrix, r, c) {
            const size = matrix.effectiveCellSize + matrix.cellSpacing
            return { x: c * size + matrix.effectiveCellSize / 2, y: r * size + matrix.effectiveCellSize / 2 }
        }

        // Each controller query the page makes on a node change, first (cold) and second (warm) call.
        function test_queryTimings() {
            const node = controller.nodeActions(0)[1].childIndex
            const queries = [
                ["nodeMeta", function () { return controller.nodeMeta(node) }],
                ["nodeActions", function () { return controller.nodeActions(node) }],
                ["nodeActionStats", function () { return controller.nodeActionStats(node) }],
                ["nodeHandStrategy", function () { return controller.nodeHandStrategy(node) }],
                ["nodeHandStrategyReach169", function () { return controller.nodeHandStrategyReach169(node, "") }],
                ["nodeHandStrategyReach169 bucket", function () { return controller.nodeHandStrategyReach169(node, "air") }],
                ["nodeHandBuckets", function () { return controller.nodeHandBuckets(node) }],
                ["nodeHandCombos", function () { return controller.nodeHandCombos(node) }]
            ]
            for (const q of queries) {
                let t0 = Date.now()
                q[1]()
                const cold = Date.now() - t0
                t0 = Date.now()
                const answer = q[1]()
                console.log("TIMING query", q[0], "cold ms", cold, "warm ms", Date.now() - t0,
                            "size", answer && answer.length !== undefined ? answer.length : "")
            }
        }

        // The process's CPU time in ms (user + system), read from /proc: on a busy machine wall time
        // says more about the neighbours than about the page.
        function cpuMs() {
            const xhr = new XMLHttpRequest()
            xhr.open("GET", "file:///proc/self/stat", false)
            xhr.send()
            const fields = xhr.responseText.split(") ")[1].split(" ")
            return (Number(fields[11]) + Number(fields[12])) * 10
        }

        // Where a warm node change spends its time on the page's side.
        function test_pageCosts() {
            const page = createTemporaryObject(pageComponent, stage, { controller: controller, width: 1920 })
            waitForRendering(page, 5000)
            page.selectActionAtLevel(0, 1)
            tryCompare(page, "_handCombosLoading", false, 5000)
            waitForRendering(page, 5000)
            page.navigateToBreadcrumb(0)
            tryCompare(page, "_handCombosLoading", false, 5000)
            waitForRendering(page, 5000)
            const measure = function (label, f) {
                const t0 = Date.now()
                const c0 = cpuMs()
                for (let i = 0; i < 20; ++i)
                    f()
                console.log("TIMING page", label, "wall ms per call", (Date.now() - t0) / 20, "cpu ms per call", (cpuMs() - c0) / 20)
            }
            measure("class filter on and off", function () { page.toggleHandFilter("AA"); page.toggleHandFilter("AA"); wait(0) })
            const list = findChild(page, "comboList")
            const savedModel = list.model
            list.model = 0
            measure("class filter on and off, no combo rows", function () { page.toggleHandFilter("AA"); page.toggleHandFilter("AA"); wait(0) })
            list.model = Qt.binding(function () { return page.visibleHandCombos.length })
            measure("refreshHandMatrix", function () { page.refreshHandMatrix() })
            measure("actionDefs", function () { page._actionDefsForNode(0) })
            measure("queries", function () { controller.nodeHandStrategy(0); controller.nodeHandStrategyReach169(0, "") })
            measure("assign probs", function () { page.handActionProbs = Object.assign({}, page.handActionProbs) })
            measure("assign weights", function () { page.handWeights = Object.assign({}, page.handWeights) })
            measure("assign colors", function () { page.handColors = Object.assign({}, page.handColors) })
            measure("assign types", function () { page.handActionTypeList = page.handActionTypeList.slice() })
            measure("currentNodeIndex 0->0 no-op", function () { page.currentNodeIndex = 0 })
            measure("reset tree", function () { page.resetTreeToRoot() })
            const child = controller.nodeActions(0)[1].childIndex
            measure("select+back, whole page", function () { page.selectActionAtLevel(0, 1); page.navigateToBreadcrumb(0); wait(0) })
            measure("tree model only", function () {
                page.treeLevels.setProperty(0, "selectedActionIndex", 1)
                page.treeLevels.append({ nodeIndex: child, selectedActionIndex: -1 })
                page.treeLevels.remove(1)
                page.treeLevels.setProperty(0, "selectedActionIndex", -1)
            })
            measure("node index only", function () { page.currentNodeIndex = child; page.currentNodeIndex = 0 })
            findChild(page, "comboList").model = []
            measure("node index only, no combo rows", function () { page.currentNodeIndex = child; page.currentNodeIndex = 0 })
            findChild(page, "bucketList").model = []
            measure("node index only, no combo or bucket rows", function () { page.currentNodeIndex = child; page.currentNodeIndex = 0 })
            findChild(page, "strategyHandMatrix").visible = false
            findChild(page, "strategyHandMatrix").weights = {}
            findChild(page, "strategyHandMatrix").actionProbs = {}
            findChild(page, "strategyHandMatrix").colors = {}
            measure("node index only, no rows, no matrix", function () { page.currentNodeIndex = child; page.currentNodeIndex = 0 })
            measure("buckets query", function () { controller.nodeHandBuckets(child); controller.nodeHandBuckets(0) })
            measure("stats query", function () { controller.nodeActionStats(child); controller.nodeActionStats(0) })
            measure("combos query", function () { controller.nodeHandCombos(child); controller.nodeHandCombos(0) })
            measure("select+back", function () { page.selectActionAtLevel(0, 1); page.navigateToBreadcrumb(0) })
            let t0 = Date.now()
            page.selectActionAtLevel(0, 1)
            console.log("TIMING page select", Date.now() - t0)
            t0 = Date.now()
            page.refreshHandMatrix()
            console.log("TIMING page refresh at the child", Date.now() - t0)
            t0 = Date.now()
            page.navigateToBreadcrumb(0)
            console.log("TIMING page back", Date.now() - t0)
        }

        function test_timings() {
            const page = createTemporaryObject(pageComponent, stage, { controller: controller, width: 1920 })
            waitForRendering(page, 5000)
            tryCompare(page, "_handCombosLoading", false, 5000)
            const matrix = findChild(page, "strategyHandMatrix")
            timedClick(page, rowOf(page, 0, 0), undefined, undefined, "cold tree row: root Check")
            timedClick(page, rowOf(page, 1, 1), undefined, undefined, "cold tree row: IP Bet")
            timedClick(page, rowOf(page, 0, 0), undefined, undefined, "warm tree row: back to root")
            timedClick(page, rowOf(page, 0, 0), undefined, undefined, "warm tree row: root Check")
            timedClick(page, rowOf(page, 1, 1), undefined, undefined, "warm tree row: IP Bet")
            const aa = cell(matrix, 0, 0)
            timedClick(page, matrix, aa.x, aa.y, "matrix cell AA (select)")
            timedClick(page, matrix, aa.x, aa.y, "matrix cell AA (clear)")
            const bucket = findChild(page, "bucketList")
            verify(bucket.count > 0)
            const first = bucket.itemAtIndex(0)
            timedClick(page, first, undefined, undefined, "cold bucket click")
            timedClick(page, first, undefined, undefined, "bucket click off")
            timedClick(page, first, undefined, undefined, "warm bucket click")
        }

        function walkToTurn(page) {
            page.resetTreeToRoot()
            page.selectActionAtLevel(0, 1)                   // OOP bets half the pot
            page.selectActionAtLevel(1, 1)                   // IP calls: the turn is dealt
            const deal = page.treeLevels.count - 1
            page.selectActionAtLevel(deal, 0)
        }

        function walkToRiver(page) {
            walkToTurn(page)
            page.selectActionAtLevel(page.treeLevels.count - 1, 1)   // OOP bets
            page.selectActionAtLevel(page.treeLevels.count - 1, 1)   // IP calls
            page.selectActionAtLevel(page.treeLevels.count - 1, 3)   // a river card
        }

        function shoot(page, tag) {
            waitForRendering(page, 5000)
            tryCompare(page, "_handCombosLoading", false, 5000)
            wait(200)
            grabImage(page).save("/tmp/resultshots/" + tag + ".png")
        }

        function test_shots_data() {
            return [{ tag: "1920-dark", width: 1920, dark: true }, { tag: "1920-light", width: 1920, dark: false },
                    { tag: "1100-dark", width: 1100, dark: true }, { tag: "1100-light", width: 1100, dark: false }]
        }

        function test_shots(data) {
            appTheme.dark = data.dark
            const page = createTemporaryObject(pageComponent, stage, { controller: controller, width: data.width })
            shoot(page, data.tag + "-root")
            page.toggleHandFilter("AKs")
            shoot(page, data.tag + "-root-hand")
            walkToTurn(page)
            shoot(page, data.tag + "-turn")
            const buckets = page.currentHandBuckets
            if (buckets.length > 1)
                page.toggleBucketFilter(buckets[1].name)
            shoot(page, data.tag + "-turn-bucket")
            walkToRiver(page)
            shoot(page, data.tag + "-river")
            page.toggleHandFilter("QQ")
            shoot(page, data.tag + "-river-hand")
        }
    }
}
