import QtQuick
import QtTest
import "support"

// Node locks are the user's work, in the shell with the real controller and engine: a lock painted
// on the results page, a mixed lock typed key by key, Reset locks and Standard mode are unsaved
// until the next save, and Open, New and Quick Solve ask first; a re-solve leaves unsaved results;
// a start the controller refuses leaves the results, every lock and the tree's lock marks as they
// were.
Item {
    id: stage

    width: 1600
    height: 1000

    NodeLockShellTestCase {
        id: testCase

        name: "NodeLockUnsaved"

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
    }
}
