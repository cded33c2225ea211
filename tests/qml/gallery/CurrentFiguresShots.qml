import QtQuick
import QtTest
import Varnholt
import "../support"
import "../../../qml/components/solvemap.js" as SolveMap
import "../../../qml/pages/results/practice"

// Developer tool, not part of the suite: in German and French, dark and light, at 1100 × 800 —
// the set-up page's header after a solve, Home, New Solve and Discard (real controller); the
// practice statistics chart with a cumulative EV past ±10,000; the settings page's update panel
// after a check refused on a closed loopback port (real update manager).
//   mkdir -p /tmp/currentfigures && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/CurrentFiguresShots.qml
// writes /tmp/currentfigures/<shot>-<language>-<palette>.png.
Item {
    id: stage

    width: 1100
    height: 800

    Theme {
        id: appTheme
    }

    Rectangle {
        anchors.fill: parent
        color: appTheme.bg0
    }

    Component {
        id: shellComponent

        AppShell {
            width: stage.width
            height: stage.height
        }
    }

    Component {
        id: fakeComponent

        FakeController {}
    }

    Component {
        id: statsComponent

        PracticeStatsDialog {}
    }

    Component {
        id: settingsComponent

        SettingsPage {
            width: stage.width
            height: stage.height
            theme: appTheme
        }
    }

    TestCase {
        name: "CurrentFiguresShots"
        when: windowShown

        readonly property var languagesShown: ["de", "fr"]

        function save(item, shot, language, dark) {
            wait(500)
            grabImage(item).save("/tmp/currentfigures/" + shot + "-" + language + "-" + (dark ? "dark" : "light") + ".png")
        }

        function test_a_setUpHeaderAfterNewAndDiscard() {
            const languages = testHarness.createLanguageManager()
            const real = testHarness.createRealController()
            testHarness.inject("appController", real)
            const shell = createTemporaryObject(shellComponent, stage, { controller: real })
            const spot = { boardText: "Ks9h4c7d2s", startingStreet: "river", oopRangeText: "KK,65s", ipRangeText: "QQ",
                           startingPot: 100, effectiveStack: 1000, maxIterations: 50, targetExploitability: 0,
                           threadCount: 1 }
            for (const key of SolveMap.sizingKeys)
                spot[key] = key.indexOf("Raise") >= 0 ? "60" : "100"
            for (const language of languagesShown) {
                languages.setLanguage(language)
                for (const dark of [true, false]) {
                    shell.theme.dark = dark
                    shell.resetToNewProject()
                    shell.applyProjectState(spot)
                    tryVerify(() => shell.canSolve, 10000)
                    shell.navIndex = 1
                    save(shell, "setup-before", language, dark)
                    keyClick(Qt.Key_F5)
                    tryVerify(() => real.statusText !== "" && !real.running && real.resultIterations > 0, 30000)
                    mouseClick(findChild(shell, "tab0"))
                    mouseClick(findChild(findChild(shell, "homePage"), "quickNew"))
                    const prompt = findChild(shell, "unsavedWorkDialog")
                    tryCompare(prompt, "opened", true)
                    mouseClick(findChild(prompt.contentItem, "unsavedDiscard"))
                    tryCompare(prompt, "visible", false)
                    wait(800)
                    save(shell, "setup-after-new-discard", language, dark)
                }
            }
            languages.setLanguage("en")
            testHarness.inject("appController", null)
        }

        function test_b_statisticsChart() {
            const languages = testHarness.createLanguageManager()
            for (const language of languagesShown) {
                languages.setLanguage(language)
                for (const dark of [true, false]) {
                    appTheme.dark = dark
                    for (const sign of [1, -1]) {
                        const fake = createTemporaryObject(fakeComponent, stage)
                        const history = []
                        for (let i = 0; i < 40; ++i)
                            history.push({ optimalEv: sign * (260 + 3 * i), actualEv: sign * (250 + 2 * i) })
                        fake.answers.playVsSolutionEvHistory = history
                        const dialog = createTemporaryObject(statsComponent, stage, { theme: appTheme, controller: fake })
                        dialog.open()
                        tryVerify(() => dialog.canvas.drawn.n === 40)
                        save(stage, "stats-" + (sign > 0 ? "plus" : "minus"), language, dark)
                        dialog.close()
                        dialog.destroy()
                    }
                }
            }
            languages.setLanguage("en")
        }

        function test_c_updatePanelFailure() {
            const languages = testHarness.createLanguageManager()
            const updates = testHarness.createUpdateManager()
            updates.manifestUrl = "http://127.0.0.1:9/latest.json"
            const page = createTemporaryObject(settingsComponent, stage, { updateService: updates })
            for (const language of languagesShown) {
                languages.setLanguage(language)
                for (const dark of [true, false]) {
                    appTheme.dark = dark
                    page.darkMode = dark
                    updates.checkNow()
                    tryVerify(() => !updates.busy, 10000)
                    save(page, "update-failure", language, dark)
                }
            }
            languages.setLanguage("en")
        }
    }
}
