import QtQuick
import QtTest
import Varnholt
import "../support/pagedriver.js" as Driver

// Developer tool, not part of the suite: the shell with the real controller, driven by clicks and
// keys through the study views where they must agree with the page, photographed in English and
// Russian, dark and light, at 1600 × 1000 and 1100 × 800:
// - "river-search-*": the Quick Solve turn spot (Ad Jd 8s + 5s) walked Check, Bet 75%, Raise,
//   Call to the river, 7h picked in the chance-card picker, the hand details searched for 6h7h
//   (a hand that would hold the board's 7h) and for 7c6c, then "river-7h" with its buckets and node
//   box and "river-7h-distributions"; "river-ah-aa": Check, Check, Ah, "AA";
// - "lock-on", "lock-reset", "lock-standard": the river spot Kh, OOP bets, IP's node locked to
//   Call on 55, then Reset locks, then locked again and Standard mode;
// - "mixed-typed": at the river root, Mixed, 0.8 typed in the first field and cell 99 clicked
//   without Return;
// - "solve-icm", "solve-icm-resolved": the Solve page's summary of a tournament spot (OOP 60,
//   IP 40), before the solve and after a re-solve with the set-up switched back to cash;
// - "practice-stats": the practice statistics dialog over a hand whose EVs round to zero.
//   mkdir -p /tmp/studyviews && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/StudyViewsShots.qml
// writes /tmp/studyviews/<shot>-<language>-<palette>-<width>.png and prints what each view read
// ("READ" lines).
Item {
    id: stage

    width: 1600
    height: 1000

    Component {
        id: shellComponent

        AppShell {
            width: stage.width
            height: stage.height
        }
    }

    TestCase {
        name: "StudyViewsShots"
        when: windowShown

        property var controller: null
        property var languages: null
        property var shell: null
        property string suffix: ""

        function initTestCase() {
            controller = testHarness.createRealController()
            testHarness.inject("appController", controller)
            languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
        }

        function cleanupTestCase() {
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
            testHarness.inject("appController", null)
        }

        function say(what) {
            console.log("READ " + suffix + " " + what)
        }

        function shoot(name) {
            waitForRendering(shell, 5000)
            wait(300)
            grabImage(stage).save("/tmp/studyviews/" + name + "-" + suffix + ".png")
        }

        function results() {
            return findChild(shell, "resultsPage")
        }

        // Scrolls the item's flickable until it stands well inside the window, as a user would.
        function reveal(item) {
            Driver.settled(this, item)
            let flick = item.parent
            while (flick && (flick.contentY === undefined || flick.flickableDirection === undefined))
                flick = flick.parent
            if (flick && flick.contentY !== undefined) {
                const p = item.mapToItem(flick.contentItem, 0, 0)
                if (p.y < flick.contentY || p.y + item.height > flick.contentY + flick.height)
                    flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, p.y - 120))
                Driver.settled(this, item)
            }
            return item
        }

        function click(name, within) {
            wait(0)
            const item = findChild(within || shell, name)
            verify(item, name)
            mouseClick(reveal(item))
            return item
        }

        // Clicks the current level's row of the action whose name starts with `prefix`.
        function clickAction(level, prefix) {
            const page = results()
            const actions = page._actionsForNode(page.treeLevels.get(level).nodeIndex)
            const i = actions.findIndex(function (a) { return String(a.name).indexOf(prefix) === 0 })
            verify(i >= 0, prefix + " at level " + level + ": " + JSON.stringify(actions.map(function (a) { return a.name })))
            click("treeRow_" + level + "_" + i)
        }

        function pickCard(level, card) {
            click("treeChance_" + level)
            const picker = findChild(results(), "chancePicker")
            tryCompare(picker, "opened", true)
            const cell = Driver.settled(this, findChild(picker.contentItem, "chanceCell_" + card))
            verify(!cell.disabled, card)
            mouseClick(cell)
            tryCompare(picker, "visible", false)
        }

        function cellPoint(matrix, hand) {
            const step = matrix.effectiveCellSize + matrix.cellSpacing
            for (let r = 0; r < matrix.rankCount; ++r) {
                for (let c = 0; c < matrix.rankCount; ++c) {
                    if (matrix.handAt(r, c) === hand)
                        return { x: (matrix.width - matrix.effectiveMatrixSize) / 2 + c * step + matrix.effectiveCellSize / 2,
                                 y: r * step + matrix.effectiveCellSize / 2 }
                }
            }
            fail("no cell " + hand)
        }

        function clickCell(hand) {
            const matrix = reveal(findChild(results(), "strategyHandMatrix"))
            const p = cellPoint(matrix, hand)
            mouseClick(matrix, p.x, p.y)
        }

        // The lock marks of the current level: its banner, its option rows, the row leading to it.
        function lockMarks() {
            const page = results()
            const level = page.treeLevels.count - 1
            const block = findChild(shell, "treeRow_" + level + "_0").parent
            const marks = [findChild(block, "bannerLock").visible]
            for (let i = 0; findChild(shell, "treeRow_" + level + "_" + i); ++i)
                marks.push(findChild(findChild(shell, "treeRow_" + level + "_" + i), "lockIcon").visible)
            marks.push(findChild(findChild(shell, "treeRow_" + (level - 1) + "_0"), "lockIcon").visible)
            return marks
        }

        function typeSearch(text) {
            const field = reveal(findChild(results(), "handSearchField"))
            mouseClick(field)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            for (let i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            tryCompare(results(), "_handCombosLoading", false, 5000)
        }

        function visibleRows() {
            return results().visibleHandCombos.map(function (c) { return c.c1 + c.c2 })
        }

        function solve(state) {
            shell.resetToDefaults()
            shell.applyProjectState(state)
            controller.startSolveWithConfig(shell._solveMemCfg())
            verify(controller.running, controller.statusText)
            tryVerify(function () { return !controller.running }, 600000)
            compare(controller.statusText, "Done")
        }

        function makeShell(language, dark, width) {
            stage.width = width
            stage.height = width === 1600 ? 1000 : 800
            languages.setLanguage(language)
            shell = createTemporaryObject(shellComponent, stage, { controller: controller })
            shell.theme.dark = dark
            suffix = language + "-" + (dark ? "dark" : "light") + "-" + width
        }

        function each(body) {
            for (const language of ["en", "ru"]) {
                for (const dark of [true, false]) {
                    for (const width of [1600, 1100]) {
                        makeShell(language, dark, width)
                        body()
                        shell.destroy()
                        wait(50)
                    }
                }
            }
        }

        function test_1_riverSearch() {
            each(function () {
                solve({ boardText: "AdJd8s5s", startingStreet: "turn" })
                shell.navIndex = 3
                const page = results()
                tryCompare(page, "_handCombosLoading", false, 5000)
                clickAction(0, "Check")
                clickAction(1, "Bet")
                clickAction(2, "Raise")
                clickAction(3, "Call")
                pickCard(4, "7h")
                tryCompare(page, "_handCombosLoading", false, 5000)
                say("board " + page.treeBoardText)
                typeSearch("6h7h")
                say("6h7h -> " + JSON.stringify(visibleRows()))
                shoot("river-search-6h7h")
                typeSearch("7c6c")
                say("7c6c -> " + JSON.stringify(visibleRows()))
                shoot("river-search-7c6c")
                typeSearch("")
                const board = page.treeBoardText
                const clash = visibleRows().filter(function (t) {
                    return board.indexOf(t.substr(0, 2)) >= 0 || board.indexOf(t.substr(2, 2)) >= 0
                })
                say("rows holding a board card: " + JSON.stringify(clash))
                // The other views of the node beside the hand details: the buckets, the node box and
                // the distributions, which speak of hand classes.
                shoot("river-7h")
                click("distributionsButton")
                tryVerify(function () { return !!page._distPayload.ok }, 60000)
                page._distHoverT = 0.3
                shoot("river-7h-distributions")
                findChild(page, "distDialog").close()
                click("treeRow_0_0", findChild(shell, "gameTreeCard"))

                clickAction(0, "Check")
                clickAction(1, "Check")
                pickCard(2, "Ah")
                tryCompare(page, "_handCombosLoading", false, 5000)
                typeSearch("AA")
                say("board " + page.treeBoardText + " AA -> " + JSON.stringify(visibleRows()))
                shoot("river-ah-aa")
            })
        }

        function test_2_locks() {
            each(function () {
                solve({ boardText: "AdJd8s5sKh", startingStreet: "river" })
                shell.navIndex = 3
                const page = results()
                tryCompare(page, "_handCombosLoading", false, 5000)
                clickAction(0, "Bet")
                click("nodeLockModeButton")
                const call = page.nodeLockActionList.findIndex(function (a) { return a.actionType === "call" })
                click("nodeLockAction" + call)
                clickCell("55")
                say("marks " + JSON.stringify(lockMarks()))
                shoot("lock-on")
                click("nodeLockReset")
                say("marks after Reset locks " + JSON.stringify(lockMarks()))
                shoot("lock-reset")
                click("nodeLockAction" + call)
                clickCell("55")
                click("standardModeButton")
                say("marks after Standard mode " + JSON.stringify(lockMarks()))
                shoot("lock-standard")

                // The root: a mixed lock typed and painted without Return.
                click("treeRow_0_0")
                click("nodeLockModeButton")
                click("nodeLockMixed")
                const field = reveal(findChild(page, "nodeLockFreq0"))
                mouseClick(field)
                keyClick(Qt.Key_A, Qt.ControlModifier)
                for (const k of "0.8")
                    keyClick(k)
                clickCell("99")
                say("99 locked to " + JSON.stringify(page.nodeLocksByNode[String(page.currentNodeIndex)]["99"].actionProbs)
                    + " fields " + JSON.stringify(page.nodeLockMixedFreqTexts) + " field0 " + field.text)
                shoot("mixed-typed")
                click("standardModeButton")
            })
        }

        function test_3_solveSummary() {
            each(function () {
                const tournament = { boardText: "AdJd8s5sKh", startingStreet: "river", utilityModel: "icm",
                                     oopStack: 60, ipStack: 40, icmPayoutsText: "50,30,20", icmOtherStacksText: "100,100" }
                shell.resetToDefaults()
                shell.applyProjectState(tournament)
                shell.navIndex = 2
                say("summary " + findChild(shell, "potStackValue").text)
                shoot("solve-icm")
                solve(tournament)
                shell.navIndex = 3
                // The set-up goes back to cash, then the results' spot is solved again.
                shell.utilityModel = "cash"
                click("nodeLockModeButton")
                click("nodeLockReSolve")
                tryVerify(function () { return !controller.running }, 600000)
                say("summary after a re-solve " + findChild(shell, "potStackValue").text)
                shoot("solve-icm-resolved")
            })
        }

        function test_4_practiceStats() {
            controller.clearPlayVsSolutionStats()
            controller.recordPlayVsSolutionHandDetailed(false, 0, -0.001, 0.002)
            controller.recordPlayVsSolutionHandDetailed(false, 0, 0.5, 0.5)
            each(function () {
                shell.navIndex = 3
                const page = results()
                page.playMode = true
                const dialog = findChild(page, "playStatsDialog")
                dialog.open()
                tryCompare(dialog, "opened", true)
                page._playStatsHoverT = 0
                say("tip " + findChild(dialog, "tipHandEv").text)
                shoot("practice-stats")
                dialog.close()
                page.playMode = false
            })
        }
    }
}
