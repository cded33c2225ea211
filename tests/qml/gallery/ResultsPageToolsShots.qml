import QtQuick
import QtTest
import Varnholt
import "../support"

// Photographs the results page with its tools open, over the controller double, in both palettes
// (run with `qml_tests -input`): the node-lock editor pure and mixed under the matrix, the
// distributions dialog in equity and EV, the turn picker and the chance node behind it. Pictures
// land in /tmp/resultstools-*.png.
Item {
    id: stage

    width: 1540
    height: 1000

    Theme {
        id: appTheme
    }

    Rectangle {
        anchors.fill: parent
        color: appTheme.bg0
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

    TestCase {
        name: "ResultsPageToolsShots"
        when: windowShown

        function save(name) {
            wait(250)
            grabImage(stage).save("/tmp/resultstools-page-" + name + ".png")
        }

        function test_shots() {
            for (const dark of [true, false]) {
                appTheme.dark = dark
                const tag = dark ? "dark" : "light"
                const fake = createTemporaryObject(fakeComponent, stage)
                fake.lastUiCfg = { variant: "holdem", board: "Ks9h4c7d2s" }
                fake.loadCannedResults(200)
                const page = createTemporaryObject(pageComponent, stage, { controller: fake })
                page.enterNodeLockMode()
                page.chooseNodeLockAction(1)
                page.applyNodeLockToHand(0, "AKs")
                page.applyNodeLockToHand(0, "QQ")
                const flick = findChild(page, "strategyHandMatrix").parent
                save(tag + "-lock-pure")
                page.toggleNodeLockMixedMode()
                page._applyMixedEdit(2, 0, "0.3")
                page.applyNodeLockToHand(0, "JJ")
                save(tag + "-lock-mixed")

                page.openDistributions()
                tryCompare(findChild(page, "distDialog"), "opened", true)
                tryCompare(findChild(findChild(page, "distDialog").contentItem, "distCanvas"), "paintedState", "chart 7/6 equity")
                page._distHoverT = 0.5
                save(tag + "-dist-equity")
                page._distMetricEquity = false
                save(tag + "-dist-ev")
                findChild(page, "distDialog").close()

                fake.answers = {
                    treeNodeCount: 5,
                    nodeMeta: function (i) {
                        return i === 1 ? { nodeType: "chance", chanceDeal: "river", player: "", pot: 200, effectiveStack: 900,
                                           investedOop: 0, investedIp: 0, hasChildren: true }
                                       : { nodeType: "decision", player: "OOP", chanceDeal: "", pot: 200, effectiveStack: 900,
                                           investedOop: 0, investedIp: 0, hasChildren: true }
                    },
                    nodeActions: function (i) {
                        if (i === 0)
                            return [{ name: "Check", actionType: "check", frequency: 1, childIndex: 1 }]
                        if (i !== 1)
                            return []
                        const list = []
                        for (const s of "shc")
                            for (const r of "AKQJT98765432")
                                if (["Ks", "9h", "4c", "7d"].indexOf(r + s) < 0)
                                    list.push({ name: r + s, actionType: "chance", frequency: 0, childIndex: 2 })
                        return list
                    }
                }
                fake.solvedConfig = { variant: "holdem", board: "Ks9h4c7d", utility_model: "cash" }
                page.resetTreeToRoot()
                page.selectActionAtLevel(0, 0)
                page.openChancePicker(1, 1)
                tryCompare(findChild(page, "chancePicker"), "opened", true)
                save(tag + "-picker")
                findChild(page, "chancePicker").close()
                save(tag + "-chance-node")
            }
        }
    }
}
