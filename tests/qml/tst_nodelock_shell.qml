import QtQuick
import QtTest
import Varnholt
import "support"
import "support/pagedriver.js" as Driver
import "../../qml/components/solvemap.js" as SolveMap

// Node locks are the user's work, in the shell with the real controller and engine on a small
// river spot (OOP at the root: check or bet): a lock painted on the results page, a mixed lock
// typed key by key, Reset locks and Standard mode are unsaved until the next save, and Open, New
// and Quick Solve ask first; a start the controller refuses leaves the results, every lock and the
// tree's lock marks as they were; the frequency fields read a decimal comma as the set-up fields
// do, and what they cannot read goes back to the value in use with a note.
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

    ShortcutKeys {
        id: shortcutKeys

        test: testCase
    }

    TestCase {
        id: testCase

        name: "NodeLockShell"
        when: windowShown

        property var real: null
        property var shell: null
        property var languages: null
        property url folder

        readonly property var riverSpot: {
            const spot = { boardText: "Ks9h4c7d2s", startingStreet: "river", oopRangeText: "KK,65s", ipRangeText: "QQ",
                           startingPot: 100, effectiveStack: 1000, maxIterations: 50, targetExploitability: 0,
                           threadCount: 1 }
            for (const key of SolveMap.sizingKeys)
                spot[key] = key.indexOf("Raise") >= 0 ? "60" : "100"
            return spot
        }

        function init() {
            testHarness.clearSettings()
            real = testHarness.createRealController()
            testHarness.inject("appController", real)
            shell = createTemporaryObject(shellComponent, stage, { controller: real })
            folder = testHarness.makeTempFolder()
        }

        function cleanup() {
            if (testCase.languages) {
                testCase.languages.setLanguage("en")
                testHarness.inject("languageManager", null)
                testCase.languages.destroy()
                testCase.languages = null
            }
            shell.destroy()
            testHarness.inject("appController", null)
            real.destroy()
            wait(0)
        }

        function page() {
            return findChild(shell, "resultsPage")
        }

        function home() {
            return findChild(shell, "homePage")
        }

        // The river spot solved with F5, and its results on screen.
        function solveAndShowResults() {
            shell.resetToNewProject()
            shell.applyProjectState(testCase.riverSpot)
            tryVerify(() => shell.canSolve, 20000, "the estimate answers and fits")
            shortcutKeys.click(Qt.Key_F5)
            tryVerify(() => !real.running && real.statusText === "Done", 60000, real.statusText)
            shortcutKeys.click(Qt.Key_4, Qt.ControlModifier)
            compare(shell.navIndex, 3)
        }

        // Through the home page's save, as its dialog's accept does.
        function save(name) {
            const url = String(testCase.folder) + "/" + name + ".varnholtproj"
            verify(home().saveProjectTo(url))
            return url
        }

        // Scrolls the page, once laid out, until the item stands inside the window.
        function reveal(item) {
            Driver.settled(this, item)
            let flick = item.parent
            while (flick && flick.contentItem === undefined)
                flick = flick.parent
            if (flick && flick.contentY !== undefined) {
                const p = item.mapToItem(flick.contentItem, 0, 0)
                flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, p.y - 120))
                Driver.settled(this, item)
            }
            return item
        }

        function click(name) {
            const item = findChild(page(), name)
            verify(item, name)
            mouseClick(reveal(item))
        }

        // A press on a hand's cell of the strategy matrix.
        function paint(hand) {
            const matrix = reveal(findChild(page(), "strategyHandMatrix"))
            const step = matrix.effectiveCellSize + matrix.cellSpacing
            for (let r = 0; r < matrix.rankCount; ++r) {
                for (let c = 0; c < matrix.rankCount; ++c) {
                    const label = r === c ? matrix.ranks[r] + matrix.ranks[c]
                                          : r < c ? matrix.ranks[r] + matrix.ranks[c] + "s" : matrix.ranks[c] + matrix.ranks[r] + "o"
                    if (label === hand) {
                        mouseClick(matrix, (matrix.width - matrix.effectiveMatrixSize) / 2 + c * step + matrix.effectiveCellSize / 2,
                                   r * step + matrix.effectiveCellSize / 2)
                        return
                    }
                }
            }
            fail("no cell " + hand)
        }

        function typeKeys(text) {
            for (const c of text)
                keyClick(c)
        }

        // The frequency field's text replaced key by key, the edit not yet ended.
        function typeFrequency(index, text) {
            click("nodeLockFreq" + index)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            typeKeys(text)
        }

        function lockMode() {
            if (!page().nodeLockMode)
                click("nodeLockModeButton")
            verify(page().nodeLockMode)
        }

        // The bet (action 1) painted on 99 at the node shown.
        function paintBet() {
            lockMode()
            click("nodeLockAction1")
            paint("99")
        }

        function edit(step) {
            switch (step) {
            case "paint":
                paintBet()
                return
            case "mixed":
                lockMode()
                click("nodeLockMixed")
                typeFrequency(0, "0,8")
                keyClick(Qt.Key_Tab)
                paint("99")
                return
            case "reset":
                lockMode()
                click("nodeLockReset")
                return
            case "standard":
                click("standardModeButton")
                return
            }
            fail("no step " + step)
        }

        function lockOf(node, hand) {
            for (const entry of real.nodeLocks(node)) {
                if (entry.hand === hand)
                    return entry.actionProbs
            }
            return null
        }

        // Every node's locks as the controller lists them, by hand.
        function allLocks() {
            const out = {}
            for (let node = 0; node < real.treeNodeCount(); ++node) {
                const hands = {}
                for (const entry of real.nodeLocks(node))
                    hands[entry.hand] = entry.actionProbs
                if (Object.keys(hands).length > 0)
                    out[node] = hands
            }
            return out
        }

        function savedLocks(url) {
            return JSON.parse(testHarness.readFile(url)).nodeLocks
        }

        // What a locked node shows in the tree at `level`: the banner's lock, each option's lock,
        // and the lock on the row above that leads there (the one option shown there once chosen).
        function lockMarks(level) {
            const block = findChild(page(), "treeRow_" + level + "_0").parent
            const marks = [findChild(block, "bannerLock").visible]
            for (let i = 0; findChild(page(), "treeRow_" + level + "_" + i); ++i)
                marks.push(findChild(findChild(page(), "treeRow_" + level + "_" + i), "lockIcon").visible)
            if (level > 0)
                marks.push(findChild(findChild(page(), "treeRow_" + (level - 1) + "_0"), "lockIcon").visible)
            return marks
        }

        // Open File, New Solve and Quick Solve on the home page each ask first; Cancel keeps the
        // project and its locks.
        function replacingAsksFirst() {
            const locks = JSON.stringify(allLocks())
            const prompt = findChild(shell, "unsavedWorkDialog")
            shortcutKeys.click(Qt.Key_1, Qt.ControlModifier)
            compare(shell.navIndex, 0)
            for (const name of ["heroOpen", "quickNew", "quickSolve"]) {
                mouseClick(findChild(home(), name))
                tryCompare(prompt, "opened", true, 5000, name + " asks first")
                mouseClick(findChild(prompt.contentItem, "unsavedCancel"))
                tryCompare(prompt, "visible", false)
                compare(shell.navIndex, 0)
            }
            compare(JSON.stringify(allLocks()), locks, "Cancel keeps every lock")
            verify(!findChild(home(), "openDialog").visible)
        }

        // ---- unsaved work ------------------------------------------------------------------------
        function test_lockEditsAreUnsavedWork_data() {
            return [
                { tag: "a lock painted", edit: "paint", unsaved: true },
                { tag: "a mixed lock typed key by key", edit: "mixed", unsaved: true },
                { tag: "Reset locks", before: "paint", edit: "reset", unsaved: true },
                { tag: "Standard mode clearing the node", before: "paint", edit: "standard", unsaved: true },
                { tag: "the same lock painted again", before: "paint", edit: "paint", unsaved: false }
            ]
        }

        function test_lockEditsAreUnsavedWork(data) {
            solveAndShowResults()
            save("solved")
            verify(!shell.hasUnsavedWork, "just saved")
            if (data.before) {
                edit(data.before)
                verify(shell.hasUnsavedWork)
                save("locked")
                verify(!shell.hasUnsavedWork)
            }
            edit(data.edit)
            compare(shell.hasUnsavedWork, data.unsaved)
            if (!data.unsaved) {
                shortcutKeys.click(Qt.Key_1, Qt.ControlModifier)
                mouseClick(findChild(home(), "quickNew"))
                compare(shell.navIndex, 1, "nothing to lose: no question")
                return
            }
            replacingAsksFirst()
            const url = save("edited")
            verify(!shell.hasUnsavedWork, "saved again")
            const locks = allLocks()
            compare(savedLocks(url).length, Object.keys(locks).reduce((n, node) => n + Object.keys(locks[node]).length, 0),
                    "the file holds every lock the controller holds")
            if (data.edit === "mixed") {
                const lock = lockOf(0, "99")
                fuzzyCompare(lock[0], 0.8, 1e-6)
                fuzzyCompare(lock[1], 0.2, 1e-6)
            }
        }

        // A re-solve leaves new results nobody saved; the locks it kept are in them.
        function test_reSolveAfterALockLeavesUnsavedResults() {
            solveAndShowResults()
            paintBet()
            save("locked")
            verify(!shell.hasUnsavedWork)
            click("nodeLockReSolve")
            tryVerify(() => !real.running && real.statusText === "Done", 60000, real.statusText)
            verify(shell.hasUnsavedWork, "the re-solve's results are not saved")
            compare(real.nodeLocks(0).length, 169)
            save("re-solved")
            verify(!shell.hasUnsavedWork)
        }

        // ---- a refused start ---------------------------------------------------------------------
        // Locks at the root and at IP's node facing the bet; a start the controller refuses (a card
        // twice on the board) keeps the results, each lock and each mark, and a save writes them.
        function test_refusedStartKeepsResultsAndLocks() {
            solveAndShowResults()
            paintBet()
            compare(real.nodeLocks(0).length, 169)
            click("treeRow_0_1")
            compare(page().selectedPlayer, "IP")
            click("nodeLockAction0")
            paint("QQ")
            const node = page().currentNodeIndex
            verify(real.nodeLocks(node).length > 0)
            const iterations = real.resultIterations
            const nodes = real.treeNodeCount()
            const locks = JSON.stringify(allLocks())
            const pageLocks = JSON.stringify(page().nodeLocksByNode)
            const marks = lockMarks(1)
            compare(marks, [true, true, true, true, true].slice(0, marks.length))

            const cfg = Object.assign({}, real.solvedConfig)
            cfg.board = "Ks9h4c7dKs"
            real.startSolveWithConfig(cfg)
            compare(real.statusText, "Not ready: enter a valid board first")
            verify(!real.running)
            compare(real.resultIterations, iterations)
            compare(real.treeNodeCount(), nodes)
            compare(JSON.stringify(allLocks()), locks, "every node keeps its locks")
            compare(JSON.stringify(page().nodeLocksByNode), pageLocks)
            compare(page().currentNodeIndex, node)
            compare(lockMarks(1), marks)

            const saved = savedLocks(save("after-refusal"))
            compare(saved.length, 169 + real.nodeLocks(node).length)
            compare(saved.filter(r => r.nodeIndex === node && r.hand === "QQ")[0].actionProbs[0], 1)
        }

        // ---- typed frequencies -------------------------------------------------------------------
        function test_typedFrequency_data() {
            const rows = []
            for (const typed of ["0,8", "0.8"]) {
                for (const end of ["Return", "Tab", "a cell"])
                    rows.push({ tag: typed + " then " + end, typed: typed, end: end, taken: true })
            }
            for (const end of ["Return", "Tab", "a cell"])
                rows.push({ tag: "abc then " + end, typed: "abc", end: end, taken: false })
            for (const typed of ["0,8,1", "0.8.1", ",", "50%", "1e-1"])
                rows.push({ tag: typed + " then Tab", typed: typed, end: "Tab", taken: false })
            return rows
        }

        function test_typedFrequency(data) {
            solveAndShowResults()
            lockMode()
            click("nodeLockMixed")
            compare(page().nodeLockMixedFreqTexts, ["0.50", "0.50"])
            typeFrequency(0, data.typed)
            if (data.end === "Return")
                keyClick(Qt.Key_Return)
            else if (data.end === "Tab")
                keyClick(Qt.Key_Tab)
            paint("99")

            const shown = data.taken ? ["0.80", "0.20"] : ["0.50", "0.50"]
            compare([findChild(page(), "nodeLockFreq0").text, findChild(page(), "nodeLockFreq1").text], shown,
                    "the fields show the value in use")
            const note = findChild(page(), "nodeLockFreqNote")
            compare(note.visible, !data.taken)
            compare(note.text, data.taken ? "" : "Not a number. Kept 0.50.")
            const lock = lockOf(0, "99")
            fuzzyCompare(lock[0], Number(shown[0]), 1e-6)
            fuzzyCompare(lock[1], Number(shown[1]), 1e-6)
            compare(page().nodeLocksByNode["0"]["99"].actionProbs, shown.map(Number))
        }

        // A number read after a refusal takes the note away.
        function test_noteGoesWithTheNextNumber() {
            solveAndShowResults()
            lockMode()
            click("nodeLockMixed")
            typeFrequency(1, "x")
            keyClick(Qt.Key_Return)
            const note = findChild(page(), "nodeLockFreqNote")
            verify(note.visible)
            verify(findChild(page(), "nodeLockFreq1").invalid, "the refused field is marked")
            typeFrequency(1, "0,3")
            keyClick(Qt.Key_Return)
            verify(!note.visible)
            verify(!findChild(page(), "nodeLockFreq1").invalid)
            compare(page().nodeLockMixedFreqTexts, ["0.70", "0.30"])
        }

        // The note is in the language shown, also when the language changes while it shows.
        function test_noteFollowsTheLanguage() {
            testCase.languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", testCase.languages)
            solveAndShowResults()
            lockMode()
            click("nodeLockMixed")
            typeFrequency(0, "abc")
            keyClick(Qt.Key_Tab)
            const note = findChild(page(), "nodeLockFreqNote")
            compare(note.text, "Not a number. Kept 0.50.")
            testCase.languages.setLanguage("ru")
            tryCompare(findChild(page(), "nodeLockFreqNote"), "text", "Это не число. Оставлено 0.50.")
            testCase.languages.setLanguage("de")
            tryCompare(findChild(page(), "nodeLockFreqNote"), "text", "Keine Zahl. 0.50 beibehalten.")
            compare(findChild(page(), "nodeLockFreq0").text, "0.50")
            verify(findChild(page(), "nodeLockFreqNote").visible)
        }
    }
}
