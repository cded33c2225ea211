import QtQuick
import QtQuick.Window
import QtTest
import Qt.labs.settings
import Varnholt
import "../support"
import "../support/practicetrees.js" as PracticeTrees
import "../../../qml/components/random.js" as Random
import "../../../qml/pages/results/practice"

// Developer tool, not part of the suite: what the prompts and hints say and show, in English and
// German, dark and light: the folder's delete prompt, the load-profile dialog after Tab, Tab (the
// focused button's ring), the practice hint on a turn spot with the river dealt and the Solve
// page's Configuration card.
//   mkdir -p /tmp/promptshots && xvfb-run -a -s "-screen 0 1600x1200x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/PromptShots.qml
// writes /tmp/promptshots/<language>-<palette>-<shot>.png
Item {
    id: stage

    width: 1400
    height: 1000

    Theme {
        id: appTheme
    }

    Component {
        id: projectComponent

        ProjectPage {
            width: stage.width
            height: stage.height
            theme: appTheme
        }
    }

    Component {
        id: solveComponent

        SolvePage {
            width: stage.width
            height: stage.height
            theme: appTheme
        }
    }

    Component {
        id: fakeComponent

        FakeController {}
    }

    Component {
        id: hostComponent

        PracticeHostDouble {}
    }

    Component {
        id: sessionComponent

        PracticeSession {}
    }

    Component {
        id: tableComponent

        PracticeTable {}
    }

    Component {
        id: rangeStoreComponent

        Settings {
            category: "ranges"
        }
    }

    Component {
        id: profileStoreComponent

        Settings {
            category: "settings_profiles"
        }
    }

    TestCase {
        id: testCase

        name: "PromptShots"
        when: windowShown

        // The part of the window under `item` (with `margin` around it), saved under `name`.
        function save(item, name, margin) {
            const win = stage.Window.window
            waitForRendering(win.contentItem, 2000)
            wait(150)
            const m = margin || 0
            const at = item.mapToItem(win.contentItem, 0, 0)
            const image = grabImage(win.contentItem)
            image.save("/tmp/promptshots/" + name + ".png")
            console.log("SHOT", name, Math.round(at.x) - m, Math.round(at.y) - m, Math.round(item.width) + 2 * m,
                        Math.round(item.height) + 2 * m)
        }

        function put(component, key, value) {
            const store = createTemporaryObject(component, testCase)
            store.setValue(key, JSON.stringify(value))
            store.sync()
        }

        function test_shots() {
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            const runs = [["en", true], ["en", false], ["de", true], ["de", false]]
            for (const run of runs) {
                testHarness.clearSettings()
                languages.setLanguage(run[0])
                appTheme.dark = run[1]
                const tag = run[0] + "-" + (run[1] ? "dark" : "light")

                // The set-up page: the folder's delete prompt, then Tab, Tab in the load-profile dialog.
                const controller = testHarness.createRealController()
                testHarness.inject("appController", controller)
                put(rangeStoreComponent, "oopCustomRangesJson", [
                    { id: "f1", type: "folder", name: "BTN vs BB", children: [{ id: "r1", type: "range", name: "Tight", value: "AA" }] }])
                put(profileStoreComponent, "profilesJson", [
                    { id: "p1", name: "100bb rake-free", createdAt: "", data: { max_iterations: 300 } },
                    { id: "p2", name: "Turn spots, 2 sizes", createdAt: "", data: { max_iterations: 500 } }])
                const page = createTemporaryObject(projectComponent, stage)
                page.oopRangeCategory = 2
                page.oopSelectedId = "f1"
                page.openDeleteSelectedDialog("oop")
                save(page, tag + "-folder-prompt")
                findChild(page, "confirmDeleteDialog").close()
                page.openLoadProfileDialog()
                tryCompare(findChild(page, "loadProfileDialog"), "opened", true)
                keyClick(Qt.Key_Down)
                keyClick(Qt.Key_Tab)
                keyClick(Qt.Key_Tab)
                save(page, tag + "-load-profile-tab")
                findChild(page, "loadProfileDialog").close()
                page.destroy()
                testHarness.inject("appController", null)
                wait(50)

                // The practice table on a turn spot once the river is dealt.
                Random.setSource(Random.sequence([0]))
                const fake = createTemporaryObject(fakeComponent, stage)
                fake.loadCannedResults(200)
                const host = createTemporaryObject(hostComponent, stage, { controller: fake })
                const session = createTemporaryObject(sessionComponent, stage, { controller: fake, host: host,
                                                                                 boardText: "Ks9h4c7d", playStepDelayMs: 0 })
                host.session = session
                host.resetTreeToRoot()
                session.playMode = true
                session.practiceModeToggled()
                PracticeTrees.nextCardTree(fake, "Ks9h4c7d")
                fake.resultIterations += 1
                const table = createTemporaryObject(tableComponent, stage, { theme: appTheme, practice: session,
                                                                             width: 1100, height: 700 })
                table.actionChosen.connect(function (i) { session._handlePlayChoice(i) })
                session.startPlaySession("OOP")
                tryCompare(session, "playAwaitingUserAction", true)
                mouseClick(findChild(table, "practiceAction_0"))
                tryVerify(() => session.playAwaitingUserAction && session.boardCardsChangeable)
                mouseMove(stage, 1390, 990)
                save(table, tag + "-practice-hint")
                table.destroy()
                session.destroy()
                Random.reset()
                wait(50)

                // The Solve page's Configuration card: 0.3 % of a pot of 18.
                const solveFake = createTemporaryObject(fakeComponent, stage)
                const solve = createTemporaryObject(solveComponent, stage, {
                    controller: solveFake, boardText: "Ks9h4c7d2s", oopRangeText: "KK,65s", ipRangeText: "QQ",
                    startingStreet: "river", startingPot: 18, effectiveStack: 100, maxIterations: 2000,
                    targetExploitability: 0.3, oopFlopBetSizesText: "33", oopTurnBetSizesText: "66",
                    oopRiverBetSizesText: "100", oopFlopRaiseSizesText: "60", oopTurnRaiseSizesText: "60",
                    oopRiverRaiseSizesText: "60", ipFlopBetSizesText: "33", ipTurnBetSizesText: "66",
                    ipRiverBetSizesText: "100", ipFlopRaiseSizesText: "60", ipTurnRaiseSizesText: "60",
                    ipRiverRaiseSizesText: "60" })
                solve.elapsedTimer.interval = 3600000
                save(solve, tag + "-configuration-card")
                solve.destroy()
                wait(50)
            }
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
            testHarness.clearSettings()
        }
    }
}
