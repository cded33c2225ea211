import QtQuick
import QtTest
import Varnholt
import "qrc:/Varnholt/components/random.js" as Random

// Developer tool, not part of the suite: a small river spot solved with the real controller and
// saved with the root and IP's node after OOP's check studied. Photographs, in both palettes, in
// English and German: the practice table of the reopened project where a hand reaches a node the
// file does not hold (at 1600 and 1100 px) and where an older file keeps no hands to deal, and the results page of a live solve after a project was opened while a
// practice hand was under way.
//   mkdir -p /tmp/practiceflows && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/PracticeAcrossFlowsShots.qml
// writes /tmp/practiceflows/<language>-<palette>-<shot>.png.
Item {
    id: stage

    width: 1600
    height: 1000

    Theme {
        id: appTheme
    }

    Rectangle {
        anchors.fill: parent
        color: appTheme.bg0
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

    function riverSpot() {
        const m = { variant: "holdem", board: "Ks9h4c7d2s", starting_street: "river", starting_pot: 100,
                    effective_stack: 1000, oop_range: "KK,QQ,65s,A5s,T8s", ip_range: "QQ,JJ,AQs,99", max_iterations: 200,
                    target_exploitability: 0, thread_count: 1 }
        for (const seat of ["oop", "ip"])
            for (const street of ["flop", "turn", "river"]) {
                m[seat + "_" + street + "_bet_sizes"] = "50, 100"
                m[seat + "_" + street + "_raise_sizes"] = "60"
            }
        return m
    }

    TestCase {
        name: "PracticeAcrossFlowsShots"
        when: windowShown

        function save(page, name) {
            wait(400)
            grabImage(page).save("/tmp/practiceflows/" + name + ".png")
        }

        function test_shots() {
            Random.setSource(Random.seeded(11))
            const solver = testHarness.createRealController()
            solver.startSolveWithConfig(stage.riverSpot())
            tryVerify(() => !solver.running, 60000)
            compare(solver.statusText, "Done")
            const afterCheck = solver.nodeActions(0)[0].childIndex
            solver.nodeHandStrategy(afterCheck)
            solver.nodeHandCombos(afterCheck)
            const url = "file://" + testHarness.settingsDirectory + "/river%20study.varnholtproj"
            verify(solver.saveProject(url, {}))
            // A file saved before projects kept the seats' hands.
            const doc = JSON.parse(testHarness.readFile(url))
            delete doc.nodeCaches.seatHandCombosByNode
            const older = "file://" + testHarness.settingsDirectory + "/older.varnholtproj"
            verify(testHarness.writeFile(older, JSON.stringify(doc)))

            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            for (const language of ["en", "de"]) {
                languages.setLanguage(language)
                for (const dark of [true, false]) {
                    appTheme.dark = dark
                    const tag = language + "-" + (dark ? "dark" : "light")

                    // The reopened project: as IP until OOP's bet leads where the file holds nothing.
                    const opened = testHarness.createRealController()
                    verify(opened.loadProject(url).ok)
                    const page = createTemporaryObject(pageComponent, stage, { controller: opened })
                    page.playStepDelayMs = 0
                    page.playMode = true
                    page.startPlaySession("IP")
                    for (let hand = 0; hand < 20 && !findChild(page, "practiceNotStored").visible; ++hand) {
                        if (hand > 0)
                            page._resetToRootAndRestartHand()
                        tryVerify(() => page.playAwaitingUserAction || page.playHandComplete)
                    }
                    verify(findChild(page, "practiceNotStored").visible)
                    save(page, tag + "-practice-not-stored")
                    stage.width = 1100
                    stage.height = 800
                    save(page, tag + "-practice-not-stored-1100")
                    stage.width = 1600
                    stage.height = 1000
                    verify(opened.loadProject(older).ok)
                    page.playMode = true
                    page.startPlaySession("OOP")
                    verify(findChild(page, "practiceNotStored").visible)
                    save(page, tag + "-practice-nothing-to-deal")

                    // A live solve's practice hand under way, then the project opened.
                    const live = testHarness.createRealController()
                    live.startSolveWithConfig(stage.riverSpot())
                    tryVerify(() => !live.running, 60000)
                    const livePage = createTemporaryObject(pageComponent, stage, { controller: live })
                    livePage.playStepDelayMs = 0
                    livePage.playMode = true
                    livePage.startPlaySession("OOP")
                    tryCompare(livePage, "playAwaitingUserAction", true)
                    save(livePage, tag + "-practice-under-way")
                    verify(live.loadProject(url).ok)
                    save(livePage, tag + "-after-open")
                    page.destroy()
                    livePage.destroy()
                    wait(0)
                }
            }
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
        }
    }
}
