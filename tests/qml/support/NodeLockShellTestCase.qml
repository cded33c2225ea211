import QtQuick
import QtTest
import Varnholt
import "pagedriver.js" as Driver
import "../../../qml/components/solvemap.js" as SolveMap

// A test case over node locks in the shell with the real controller and engine on a small river
// spot (OOP at the root: check or bet), for the files that test them by concern: every test starts
// with an empty settings store, a fresh real controller and a fresh shell in the test case's parent
// (the stage); the helpers solve the spot with F5 and paint and type locks as the user does.
TestCase {
    id: nodeLockTest

    readonly property Component shellComponent: Component {
        AppShell {
            width: nodeLockTest.parent.width
            height: nodeLockTest.parent.height
        }
    }
    // Window shortcuts reach the shell only through its window's focus.
    readonly property ShortcutKeys shortcutKeys: ShortcutKeys {
        parent: nodeLockTest.parent
        test: nodeLockTest
    }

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

    when: windowShown

    function init() {
        testHarness.clearSettings()
        real = testHarness.createRealController()
        testHarness.inject("appController", real)
        shell = createTemporaryObject(nodeLockTest.shellComponent, nodeLockTest.parent, { controller: real })
        folder = testHarness.makeTempFolder()
    }

    function cleanup() {
        if (nodeLockTest.languages) {
            nodeLockTest.languages.setLanguage("en")
            testHarness.inject("languageManager", null)
            nodeLockTest.languages.destroy()
            nodeLockTest.languages = null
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
        shell.applyProjectState(nodeLockTest.riverSpot)
        tryVerify(() => shell.canSolve, 20000, "the estimate answers and fits")
        shortcutKeys.click(Qt.Key_F5)
        tryVerify(() => !real.running && real.statusText === "Done", 60000, real.statusText)
        shortcutKeys.click(Qt.Key_4, Qt.ControlModifier)
        compare(shell.navIndex, 3)
    }

    // Through the home page's save, as its dialog's accept does.
    function save(name) {
        const url = String(nodeLockTest.folder) + "/" + name + ".varnholtproj"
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

    function lockOf(node, hand) {
        for (const entry of real.nodeLocks(node)) {
            if (entry.hand === hand)
                return entry.actionProbs
        }
        return null
    }
}
