import QtQuick
import QtTest
import Varnholt
import "qrc:/Varnholt/components/solvemap.js" as SolveMap

// Developer tool, not part of the suite: the home page's "Open failed" box for project files the
// real controller refuses (results said to be there that are not, a figure no solve makes, stored
// settings, among them a raise size stored as a bet size, a variant the results were not solved
// with and tournament chips past the chip range, a stored answer or a set-up board no application
// writes), in English and German, both palettes.
//   mkdir -p /tmp/openfailed && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/OpenFailedShots.qml
// writes /tmp/openfailed/<language>-<palette>-<file>.png
Item {
    id: stage

    width: 1280
    height: 900

    Theme {
        id: appTheme
    }

    Component {
        id: pageComponent

        HomePage {
            anchors.fill: parent
            theme: appTheme
        }
    }

    TestCase {
        id: testCase

        name: "OpenFailedShots"
        when: windowShown

        function test_shots() {
            const controller = testHarness.createRealController()
            testHarness.inject("appController", controller)
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            const folder = testHarness.makeTempFolder()
            // Results of one node: the refusal then comes from the project part beside them.
            const oneNode = '"results":{"resultStartingPot":10,"treeNodeMeta":[{"nodeType":"terminal","player":"",'
                            + '"pot":10,"investedOop":0,"investedIp":0,"effectiveStack":100}],"treeNodeActions":[[]]}'
            // Settings a start could have made, but for OOP's river bets: a raise size only.
            const state = { gameVariant: "holdem", boardText: "Ks9h4c7d2s", oopRangeText: "KK,65s", ipRangeText: "QQ,A5s",
                            startingPot: 10, effectiveStack: 100, utilityModel: "cash", threadCount: 1,
                            startingStreet: "river", maxIterations: 30, targetExploitability: 0.1, rakePercent: 0,
                            rakeCap: 0, oopStack: 0, ipStack: 0, icmPayoutsText: "", icmOtherStacksText: "",
                            oopAddAllInIfJamLtEnabled: false, oopAddAllInIfJamLtPct: 0,
                            ipAddAllInIfJamLtEnabled: false, ipAddAllInIfJamLtPct: 0 }
            for (const key of SolveMap.sizingKeys)
                state[key] = key.indexOf("Raise") >= 0 ? "60" : "100"
            const settings = SolveMap.buildSolveConfigMap(state)
            settings.oop_river_bet_sizes = "33, 3x"
            const files = {
                "stored-sizing": '{"format":"pellion_project","version":1,"hasResults":true,"project":{},'
                                 + oneNode + ',"lastUiCfg":' + JSON.stringify(settings) + '}',
                "no-results": '{"format":"pellion_project","version":1,"hasResults":true,"project":{}}',
                "no-nodes": '{"format":"pellion_project","version":1,"hasResults":true,"project":{},'
                            + '"results":{"resultStartingPot":10,"treeNodeMeta":[],"treeNodeActions":[]}}',
                "huge-pot": '{"format":"pellion_project","version":1,"hasResults":true,"project":{},'
                            + '"results":{"resultStartingPot":1e308,"treeNodeMeta":[],"treeNodeActions":[]}}',
                "short-deck-board": '{"format":"pellion_project","version":1,"hasResults":true,"project":{},'
                                    + oneNode + ',"lastUiCfg":{"variant":"shortdeck","board":"Ks9h4c7d2s"}}',
                "stored-frequency": '{"format":"pellion_project","version":1,"hasResults":true,"project":{},'
                                    + oneNode + ',"nodeCaches":{"actionStatsByNode":[{"nodeIndex":0,"data":'
                                    + '[{"name":"Check","frequency":7,"combos":2}]}]}}',
                "set-up-board": '{"format":"pellion_project","version":1,"hasResults":false,'
                                + '"project":{"boardText":"KsKsKs7d2s"}}',
                // Results solved on a board with a 4, their settings switched to the short deck.
                "short-deck-variant": '{"format":"pellion_project","version":1,"hasResults":true,"project":{},'
                                      + oneNode.replace('"results":{', '"results":{"resultsSummary":"Board Ks9h4c7d | iters 30",')
                                      + ',"lastUiCfg":{"variant":"shortdeck","board":"Ks9h4c7d"}}',
                // A tournament whose stacks and pot, each within its field, add up past the chip range.
                "tournament-chips": '{"format":"pellion_project","version":1,"hasResults":true,"project":{},'
                                    + oneNode + ',"lastUiCfg":' + JSON.stringify(Object.assign({}, settings, {
                                        oop_river_bet_sizes: "100", utility_model: "icm", oop_stack: 21474836,
                                        ip_stack: 21474836, effective_stack: 21474836, starting_pot: 100000,
                                        icm_payouts: "100,50", icm_other_stacks: "300", target_exploitability: 0 })) + '}'
            }
            ;[["en", true], ["en", false], ["de", true], ["de", false]].forEach(run => {
                languages.setLanguage(run[0])
                appTheme.dark = run[1]
                for (const name in files) {
                    const url = folder + "/" + name + ".varnholtproj"
                    verify(testHarness.writeFile(url, files[name]))
                    const page = createTemporaryObject(pageComponent, stage, { controller: controller })
                    ignoreWarning(new RegExp("Load failed: "))
                    verify(!page.openProjectFrom(url))
                    const box = findChild(page, "projectErrorDialog")
                    tryVerify(() => box.visible)
                    waitForRendering(page, 2000)
                    wait(200)
                    grabImage(page.Window.window.contentItem).save("/tmp/openfailed/" + run[0] + "-"
                                                                    + (run[1] ? "dark" : "light") + "-" + name + ".png")
                    console.log("SHOT", run[0], name, page.projectErrorDetail)
                    box.close()
                }
            })
        }
    }
}
