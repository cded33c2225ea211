import QtQuick
import QtTest
import Varnholt
import "support"
import "support/pagedriver.js" as Driver
import "../../qml/components/solvemap.js" as SolveMap

// A project reopened behaves as the live one, in the shell with the real controller and engine on
// a small river spot (OOP at the root: check or bet), driven as the user drives it: locks painted
// by mouse, projects saved and opened through the home page's dialogs, a restart as a new shell on
// a new controller. Node-lock mode draws every lock the controller holds, the first lock at a
// node holds the other hands the same way live or opened, an open draws the opened results, a
// plain start with locks in no file asks first, and what the file cannot give is said.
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

        name: "NodeLockReopened"
        when: windowShown

        property var real: null
        property var shell: null
        property url folder

        readonly property var riverSpot: {
            const spot = { boardText: "Ks9h4c7d2s", startingStreet: "river", oopRangeText: "KK,TT,65s",
                           ipRangeText: "QQ,A5s", startingPot: 100, effectiveStack: 1000, maxIterations: 60,
                           targetExploitability: 0, threadCount: 1 }
            for (const key of SolveMap.sizingKeys)
                spot[key] = key.indexOf("Raise") >= 0 ? "60" : "100"
            return spot
        }

        function init() {
            testHarness.clearSettings()
            folder = testHarness.makeTempFolder()
            start()
        }

        function cleanup() {
            stop()
            wait(0)
        }

        function start() {
            real = testHarness.createRealController()
            testHarness.inject("appController", real)
            shell = createTemporaryObject(shellComponent, stage, { controller: real })
        }

        function stop() {
            shell.destroy()
            testHarness.inject("appController", null)
            real.destroy()
            shell = null
            real = null
        }

        // The application closed and started again: a new shell on a new controller.
        function restart() {
            stop()
            wait(0)
            start()
        }

        function page() {
            return findChild(shell, "resultsPage")
        }

        function home() {
            return findChild(shell, "homePage")
        }

        function prompt() {
            return findChild(shell, "unsavedWorkDialog")
        }

        function solveAndShowResults() {
            shell.resetToNewProject()
            shell.applyProjectState(testCase.riverSpot)
            tryVerify(() => shell.canSolve, 20000, "the estimate answers and fits")
            shortcutKeys.click(Qt.Key_F5)
            waitForSolve()
            shortcutKeys.click(Qt.Key_4, Qt.ControlModifier)
            compare(shell.navIndex, 3)
        }

        function waitForSolve() {
            tryVerify(() => !real.running && real.statusText === "Done", 60000, real.statusText)
        }

        function typeKeys(text) {
            for (const c of text)
                keyClick(c)
        }

        // The home page's Save, its dialog in the test's folder, a name typed and Return; then back
        // to the results.
        function saveAs(name) {
            shortcutKeys.click(Qt.Key_1, Qt.ControlModifier)
            const dialog = findChild(home(), "saveDialog")
            dialog.currentFolder = testCase.folder
            mouseClick(findChild(home(), "heroSave"))
            answerSaveDialog(name)
            shortcutKeys.click(Qt.Key_4, Qt.ControlModifier)
            compare(shell.navIndex, 3)
            return String(testCase.folder) + "/" + name + ".varnholtproj"
        }

        function answerSaveDialog(name) {
            const dialog = findChild(home(), "saveDialog")
            tryCompare(dialog, "opened", true)
            const field = findChild(dialog.contentItem, "nameField")
            tryCompare(field, "activeFocus", true)
            if (name !== undefined) {
                keyClick(Qt.Key_A, Qt.ControlModifier)
                typeKeys(name)
            }
            keyClick(Qt.Key_Return)
            const replace = findChild(dialog, "replaceDialog")
            if (replace && replace.opened)
                mouseClick(findChild(replace, "replaceButton"))
            tryCompare(dialog, "visible", false)
        }

        // The home page's Open; `answer` to the unsaved-work prompt if it asks ("discard", "save"),
        // then the file's path typed into the open dialog. Ends on the opened results.
        function open(name, answer) {
            shortcutKeys.click(Qt.Key_1, Qt.ControlModifier)
            mouseClick(findChild(home(), "heroOpen"))
            if (answer) {
                tryCompare(prompt(), "opened", true, 5000, "Open asks first")
                mouseClick(findChild(prompt().contentItem, answer === "save" ? "unsavedSave" : "unsavedDiscard"))
                if (answer === "save")
                    answerSaveDialog()
            } else {
                verify(!prompt().visible, "nothing to lose: no question")
            }
            const dialog = findChild(home(), "openDialog")
            tryCompare(dialog, "opened", true)
            tryCompare(findChild(dialog.contentItem, "nameField"), "activeFocus", true)
            const path = String(testCase.folder).replace(/^file:\/\//, "") + "/" + name + ".varnholtproj"
            keyClick(Qt.Key_A, Qt.ControlModifier)
            typeKeys(path)
            keyClick(Qt.Key_Return)
            tryCompare(shell, "navIndex", 3)
            compare(real.openedProjectName, name + ".varnholtproj")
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

        function matrix() {
            return findChild(page(), "strategyHandMatrix")
        }

        function paint(hand) {
            const m = reveal(matrix())
            const step = m.effectiveCellSize + m.cellSpacing
            for (let r = 0; r < m.rankCount; ++r) {
                for (let c = 0; c < m.rankCount; ++c) {
                    const label = r === c ? m.ranks[r] + m.ranks[c]
                                          : r < c ? m.ranks[r] + m.ranks[c] + "s" : m.ranks[c] + m.ranks[r] + "o"
                    if (label === hand) {
                        mouseClick(m, (m.width - m.effectiveMatrixSize) / 2 + c * step + m.effectiveCellSize / 2,
                                   r * step + m.effectiveCellSize / 2)
                        return
                    }
                }
            }
            fail("no cell " + hand)
        }

        function lockMode() {
            if (!page().nodeLockMode)
                click("nodeLockModeButton")
            verify(page().nodeLockMode)
        }

        // KK locked to the bet, 65s mixed 0.3 check / 0.7 bet, at the root.
        function paintPureAndMixed() {
            lockMode()
            click("nodeLockAction1")
            paint("KK")
            click("nodeLockMixed")
            click("nodeLockFreq0")
            keyClick(Qt.Key_A, Qt.ControlModifier)
            typeKeys("0.3")
            keyClick(Qt.Key_Return)
            paint("65s")
        }

        function lockOf(node, hand) {
            for (const entry of real.nodeLocks(node)) {
                if (entry.hand === hand)
                    return entry.actionProbs
            }
            return null
        }

        // What the matrix draws for a hand, and the opened results' own mix for it.
        function drawn(hand) {
            return Array.prototype.slice.call(matrix().actionProbs[hand] || [])
        }

        function solved(hand) {
            return Array.prototype.slice.call(real.nodeHandStrategyReach169(0, "").actionProbs[hand] || [])
        }

        function near(got, want, tolerance, what) {
            compare(got.length, want.length, what)
            for (let i = 0; i < want.length; ++i)
                fuzzyCompare(got[i], want[i], tolerance, what + " [" + i + "]")
        }

        // ---- a file's locks drawn where they are painted --------------------------------------------
        function test_fileLocksDrawnInNodeLockMode_data() {
            return [
                { tag: "opened", restart: false },
                { tag: "opened after a restart", restart: true }
            ]
        }

        function test_fileLocksDrawnInNodeLockMode(data) {
            solveAndShowResults()
            paintPureAndMixed()
            near(drawn("KK"), [0, 1], 1e-6, "KK as painted")
            saveAs("locked")
            verify(!shell.hasUnsavedWork)
            if (data.restart)
                restart()
            open("locked")
            verify(!page().nodeLockMode)
            // Standard mode draws the results on screen: the opened strategy, not the lock.
            near(drawn("KK"), solved("KK"), 1e-6, "Standard mode: KK solved")
            near(drawn("65s"), solved("65s"), 1e-6, "Standard mode: 65s solved")
            lockMode()
            near(drawn("KK"), [0, 1], 1e-6, "Node-lock mode: KK locked")
            near(drawn("65s"), [0.3, 0.7], 1e-6, "Node-lock mode: 65s locked")
            // Every hand drawn is one the controller holds: TT as it was seeded.
            near(drawn("TT"), lockOf(0, "TT"), 1e-6, "TT as held")
            verify(findChild(findChild(page(), "treeRow_0_0").parent, "bannerLock").visible, "the tree marks the node")

            // What is drawn is what a re-solve plays.
            click("nodeLockReSolve")
            waitForSolve()
            shortcutKeys.click(Qt.Key_4, Qt.ControlModifier)
            near(drawn("KK"), [0, 1], 1e-6, "KK after the re-solve")
            near(drawn("65s"), [0.3, 0.7], 1e-6, "65s after the re-solve")
            near(solved("KK"), [0, 1], 1e-3, "KK played")
            near(solved("65s"), [0.3, 0.7], 1e-3, "65s played")
        }

        // ---- the first paint, live and opened ------------------------------------------------------------
        // KK painted 0.8 check / 0.2 bet on the live results and on the same results opened from
        // their file: the same table entry by entry, and the same re-solve.
        function test_firstPaintLiveAndOpened() {
            solveAndShowResults()
            saveAs("solved")
            const runs = []
            for (const source of ["live", "opened"]) {
                if (source === "opened")
                    open("solved", "discard")
                lockMode()
                click("nodeLockMixed")
                click("nodeLockFreq0")
                keyClick(Qt.Key_A, Qt.ControlModifier)
                typeKeys("0.8")
                keyClick(Qt.Key_Return)
                paint("KK")
                const table = {}
                for (const entry of real.nodeLocks(0))
                    table[entry.hand] = Array.prototype.slice.call(entry.actionProbs)
                compare(Object.keys(table).length, 169, source + ": every class held")
                click("nodeLockReSolve")
                waitForSolve()
                runs.push({ table: table, strategy: real.nodeHandStrategy(0).actionProbs })
                shortcutKeys.click(Qt.Key_4, Qt.ControlModifier)
            }
            const [live, opened] = runs
            for (const hand of Object.keys(live.table))
                near(opened.table[hand], live.table[hand], 1e-6, "lock of " + hand)
            for (const hand of Object.keys(live.strategy))
                near(Array.prototype.slice.call(opened.strategy[hand]), Array.prototype.slice.call(live.strategy[hand]),
                     1e-3, "re-solved " + hand)
        }

        // ---- an open draws the opened results ----------------------------------------------------------
        function test_openDrawsTheOpenedResults_data() {
            return [
                { tag: "Discard, then another project", answer: "discard", file: "plain" },
                { tag: "Save, then the same project", answer: "save", file: "painted" }
            ]
        }

        function test_openDrawsTheOpenedResults(data) {
            solveAndShowResults()
            saveAs("plain")
            saveAs("painted")
            lockMode()
            click("nodeLockAction1")
            paint("65s")
            near(drawn("65s"), [0, 1], 1e-6, "painted")
            verify(shell.hasUnsavedWork)
            open(data.file, data.answer)
            verify(!page().nodeLockMode)
            near(drawn("65s"), solved("65s"), 1e-6, "the opened results' 65s")
            compare(JSON.stringify(page().nodeLocksByNode), "{}", "nothing of the page's old table")
            const marked = findChild(findChild(page(), "treeRow_0_0").parent, "bannerLock").visible
            compare(marked, data.file === "painted", "the tree marks the file's locks only")
            lockMode()
            near(drawn("65s"), data.file === "painted" ? [0, 1] : solved("65s"), 1e-6, "Node-lock mode")
        }

        // ---- a plain start with locks in no file --------------------------------------------------------
        function test_plainStartAsksForUnsavedLocks_data() {
            return [
                { tag: "F5, Cancel", start: "F5", answer: "cancel" },
                { tag: "Start Solve, Cancel", start: "button", answer: "cancel" },
                { tag: "F5, Discard", start: "F5", answer: "discard" },
                { tag: "F5 after a save", start: "F5", saved: true }
            ]
        }

        function test_plainStartAsksForUnsavedLocks(data) {
            solveAndShowResults()
            saveAs("solved")
            lockMode()
            click("nodeLockAction1")
            paint("65s")
            if (data.saved)
                saveAs("locked")
            const locks = JSON.stringify(real.nodeLocks(0))
            const iterations = real.resultIterations
            if (data.start === "F5") {
                shortcutKeys.click(Qt.Key_F5)
            } else {
                shortcutKeys.click(Qt.Key_3, Qt.ControlModifier)
                const button = findChild(findChild(shell, "solvePage"), "startButton")
                verify(button, "startButton")
                mouseClick(button)
            }
            if (data.saved) {
                verify(!prompt().visible, "saved locks: no question")
                waitForSolve()
                compare(real.nodeLocks(0).length, 0, "dropped as before")
                return
            }
            tryCompare(prompt(), "opened", true, 5000, "the start asks first")
            verify(!real.running)
            if (data.answer === "cancel") {
                mouseClick(findChild(prompt().contentItem, "unsavedCancel"))
                tryCompare(prompt(), "visible", false)
                verify(!real.running)
                compare(real.resultIterations, iterations, "the results stay")
                compare(JSON.stringify(real.nodeLocks(0)), locks, "the locks stay")
                verify(shell.hasUnsavedWork)
                return
            }
            mouseClick(findChild(prompt().contentItem, "unsavedDiscard"))
            waitForSolve()
            compare(real.nodeLocks(0).length, 0)
        }

        // ---- unsaved is what a save would change --------------------------------------------------------
        function test_locksBackAsSavedAreNoUnsavedWork_data() {
            return [
                { tag: "painted, then Reset locks", saved: "solved" },
                { tag: "a saved lock changed and set back", saved: "locked" }
            ]
        }

        function test_locksBackAsSavedAreNoUnsavedWork(data) {
            solveAndShowResults()
            if (data.saved === "locked") {
                lockMode()
                click("nodeLockAction1")
                paint("65s")
            }
            saveAs(data.saved)
            verify(!shell.hasUnsavedWork)
            lockMode()
            if (data.saved === "locked") {
                click("nodeLockAction0")
                paint("65s")
                verify(shell.hasUnsavedWork)
                click("nodeLockAction1")
                paint("65s")
            } else {
                click("nodeLockAction1")
                paint("65s")
                verify(shell.hasUnsavedWork)
                click("nodeLockReset")
            }
            verify(!shell.hasUnsavedWork, "the locks are the file's again")
            shortcutKeys.click(Qt.Key_1, Qt.ControlModifier)
            mouseClick(findChild(home(), "quickNew"))
            compare(shell.navIndex, 1, "nothing to lose: no question")
        }

        // ---- a stored range its field refuses ---------------------------------------------------------------
        // An earlier version solved "KK:0.5 92" as KK at 0.592 and saved it so. The file opens with
        // its results; Re-solve is refused naming the entry, as the set-up's field does (it said the
        // solver cannot read the range, which the solver reads), in the language shown.
        function test_reSolveOfAStoredBlankNamesTheEntry() {
            shell.resetToNewProject()
            shell.applyProjectState(Object.assign({}, testCase.riverSpot, { oopRangeText: "KK:0.592,TT,65s" }))
            tryVerify(() => shell.canSolve, 20000, "the estimate answers and fits")
            shortcutKeys.click(Qt.Key_F5)
            waitForSolve()
            shortcutKeys.click(Qt.Key_4, Qt.ControlModifier)
            const url = saveAs("earlier")
            const file = real.readTextFile(url)
            verify(file.ok, file.error)
            verify(real.saveTextFile(url, file.text.split("KK:0.592").join("KK:0.5 92")).ok)
            open("earlier")
            compare(shell.oopRangeText, "KK:0.5 92,TT,65s")

            lockMode()
            click("nodeLockReSolve")
            compare(shell.navIndex, 2)
            verify(!real.running)
            const status = findChild(findChild(shell, "solvePage"), "statusLine")
            compare(status.text, "Not ready: OOP range: “KK:0.5 92”: separate hands with commas")
            const languages = testHarness.createLanguageManager()
            try {
                languages.setLanguage("de")
                compare(status.text, "Nicht bereit: OOP-Range: „KK:0.5 92“: Hände mit Kommas trennen")
            } finally {
                languages.setLanguage("en")
            }
        }

        // ---- what a reopened project cannot give, said ---------------------------------------------------
        function test_reopenedSaysWhatNeedsAReSolve() {
            solveAndShowResults()
            saveAs("solved")
            open("solved")
            click("distributionsButton")
            const dialog = findChild(page(), "distDialog")
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "distError").text,
                    "Distributions are drawn from the solve itself, which a project file does not keep: re-solve to draw them.")
            verify(findChild(dialog.contentItem, "distReSolve").visible)
            mouseClick(findChild(dialog.contentItem, "distClose"))
            tryCompare(dialog, "visible", false)

            // Practice: the river card's "Best for OOP" cannot apply; Random is what deals.
            page().playRiverCardSetting = "oop"
            click("viewModeButton")
            tryCompare(page(), "playMode", true)
            mouseClick(findChild(page(), "playAsOopButton"))
            mouseClick(findChild(page(), "handLogSettingsButton"))
            const popup = findChild(page(), "playSettingsDialog")
            tryCompare(popup, "opened", true)
            const inPopup = name => findChild(popup.contentItem, name)
            verify(inPopup("riverPolicy_random").selected)
            verify(!inPopup("riverPolicy_oop").selected)
            verify(!inPopup("riverPolicy_oop").enabled)
            verify(!inPopup("riverPolicy_ip").enabled)
            verify(inPopup("playBestCardsNote").visible)
            compare(findChild(page(), "practiceSession").cardPolicy("river"), "random")
            mouseClick(inPopup("playSettingsCloseButton"))
            tryCompare(popup, "visible", false)

            // Solved again, the setting holds as it was chosen.
            page().playMode = false
            findChild(page(), "practiceSession").playRiverCardSetting = "oop"
            page().reSolveStoredProject()
            waitForSolve()
            compare(findChild(page(), "practiceSession").cardPolicy("river"), "oop")
        }
    }
}
