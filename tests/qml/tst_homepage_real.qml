import QtQuick
import QtTest
import Qt.labs.settings
import Varnholt
import "support"
import "qrc:/Varnholt/components/solvemap.js" as SolveMap

// The home page on the real controller: projects saved to and opened from real files (with and
// without results, and failing paths), a real solve reaching the activity read-outs, and the
// practice statistics recorded, shown and cleared through the settings store.
Item {
    id: stage

    width: 1280
    height: 1000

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

    Component {
        id: shellComponent

        AppShell {
            width: stage.width
            height: stage.height
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    Component {
        id: dayStoreComponent

        Settings {}
    }

    ShortcutKeys {
        id: shortcutKeys

        test: testCase
    }

    TestCase {
        id: testCase

        name: "HomePageReal"
        when: windowShown

        // A river spot small enough to solve in a moment: two hands against two, one bet size.
        readonly property var riverState: ({
            gameVariant: "holdem", boardText: "Ks9h4c7d2s", oopRangeText: "KK,65s", ipRangeText: "QQ,A5s",
            betSizesText: "", maxIterations: 30, startingPot: 10, effectiveStack: 100, utilityModel: "cash",
            oopStack: 100, ipStack: 100, icmPayoutsText: "", icmOtherStacksText: "", threadCount: 1,
            startingStreet: "river", targetExploitability: 0.1, rakePercent: 0, rakeCap: 0,
            oopFlopBetSizesText: "100", oopTurnBetSizesText: "100", oopRiverBetSizesText: "100",
            oopFlopRaiseSizesText: "60", oopTurnRaiseSizesText: "60", oopRiverRaiseSizesText: "60",
            oopFlopAddAllIn: false, oopTurnAddAllIn: false, oopRiverAddAllIn: false,
            oopFlopDontDonk: false, oopTurnDontDonk: false, oopRiverDontDonk: false,
            ipFlopBetSizesText: "100", ipTurnBetSizesText: "100", ipRiverBetSizesText: "100",
            ipFlopRaiseSizesText: "60", ipTurnRaiseSizesText: "60", ipRiverRaiseSizesText: "60",
            ipFlopAddAllIn: false, ipTurnAddAllIn: false, ipRiverAddAllIn: false,
            oopAddAllInIfJamLtEnabled: false, oopAddAllInIfJamLtPct: 0,
            ipAddAllInIfJamLtEnabled: false, ipAddAllInIfJamLtPct: 0
        })

        // A language manager a test switched; set back to English after it.
        property var languages: null

        function init() {
            testHarness.clearSettings()
        }

        function cleanup() {
            if (testCase.languages) {
                testCase.languages.setLanguage("en")
                testHarness.inject("languageManager", null)
                testCase.languages = null
            }
            testHarness.inject("appController", null)
        }

        function fileUrl(name) {
            return "file://" + testHarness.settingsDirectory + "/" + name
        }

        function makePage(controller, props) {
            testHarness.inject("appController", controller)
            return createTemporaryObject(pageComponent, stage, props || {})
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        }

        function readJson(controller, url) {
            const file = controller.readTextFile(url)
            verify(file.ok, file.error)
            return JSON.parse(file.text)
        }

        function solve(controller) {
            controller.startSolveWithConfig(SolveMap.buildSolveConfigMap(riverState))
            tryVerify(() => !controller.running && controller.statusText === "Done", 20000, controller.statusText)
            verify(controller.resultIterations > 0)
        }

        function dismissError(page) {
            const dialog = findChild(page, "projectErrorDialog")
            if (dialog.visible)
                dialog.close()
        }

        function test_saveAndOpenWithoutResults() {
            const controller = testHarness.createRealController()
            const state = Object.assign({}, riverState, { boardText: "Ah7d2c" })
            const page = makePage(controller, { projectStateProvider: () => state })
            const url = fileUrl("setup-only.varnholtproj")
            verify(page.saveProjectTo(url))
            const file = readJson(controller, url)
            compare(file.format, "pellion_project")
            compare(file.hasResults, false)
            compare(file.project.boardText, "Ah7d2c")

            const other = testHarness.createRealController()
            const reader = makePage(other)
            const loaded = spy(reader, "projectLoaded")
            verify(reader.openProjectFrom(url))
            compare(loaded.count, 1)
            compare(loaded.signalArguments[0][0].boardText, "Ah7d2c")
            compare(loaded.signalArguments[0][0].oopRangeText, "KK,65s")
            compare(loaded.signalArguments[0][1], false)
        }

        // A finished solve is saved with its results, opens with them, and shows in the activity.
        function test_solveSaveAndOpenWithResults() {
            const controller = testHarness.createRealController()
            const page = makePage(controller, { projectStateProvider: () => riverState })
            compare(findChild(page, "totalSolves").text, "0")
            solve(controller)
            tryCompare(findChild(page, "totalSolves"), "text", "1")
            compare(findChild(page, "solvesThisWeek").text, "1")
            verify(findChild(page, "averageRuntime").text !== "—")
            compare(findChild(page, "lastDate").text, findChild(page, "firstDate").text)
            verify(!findChild(page, "noSolves").visible)

            const url = fileUrl("solved.varnholtproj")
            verify(page.saveProjectTo(url))
            compare(readJson(controller, url).hasResults, true)

            const other = testHarness.createRealController()
            const reader = makePage(other)
            const loaded = spy(reader, "projectLoaded")
            verify(reader.openProjectFrom(url))
            compare(loaded.signalArguments[0][1], true)
            compare(other.resultIterations, controller.resultIterations)
            verify(other.treeNodeCount() > 0)
        }

        // The main road through the shell: the record it exports is saved, and opening the file in
        // a fresh window restores it and lands on Results (with results) or Setup (without).
        function test_projectsThroughTheShell() {
            const solver = testHarness.createRealController()
            testHarness.inject("appController", solver)
            const first = createTemporaryObject(shellComponent, stage, { controller: solver })
            first.applyProjectState(riverState)
            const firstHome = findChild(first, "homePage")
            const setupUrl = fileUrl("shell-setup.varnholtproj")
            verify(firstHome.saveProjectTo(setupUrl))
            solve(solver)
            const solvedUrl = fileUrl("shell-solved.varnholtproj")
            verify(firstHome.saveProjectTo(solvedUrl))
            compare(readJson(solver, solvedUrl).project.boardText, "Ks9h4c7d2s")
            first.destroy()

            for (const [url, page, results] of [[solvedUrl, 3, true], [setupUrl, 1, false]]) {
                const reader = testHarness.createRealController()
                testHarness.inject("appController", reader)
                const shell = createTemporaryObject(shellComponent, stage, { controller: reader })
                compare(shell.navIndex, 0)
                verify(findChild(shell, "homePage").openProjectFrom(url))
                compare(shell.navIndex, page)
                compare(shell.boardText, "Ks9h4c7d2s")
                compare(shell.oopRangeText, "KK,65s")
                compare(shell.startingStreet, "river")
                compare(reader.resultIterations > 0, results)
            }
        }

        // The start-up state holds an iteration limit of 0, and no field shows it. Saved and opened,
        // the limit is told as a refused value and the new project's is kept; the solve then runs
        // that limit (once was "Done" at 10,000 % of the pot), and what it saves opens again as it is.
        function test_startUpStateSavedAndOpenedSolvesTheNewProjectsLimit() {
            const writer = testHarness.createRealController()
            testHarness.inject("appController", writer)
            const first = createTemporaryObject(shellComponent, stage, { controller: writer })
            compare(first.maxIterations, 0)
            const blankUrl = fileUrl("start-up.varnholtproj")
            verify(findChild(first, "homePage").saveProjectTo(blankUrl))
            compare(readJson(writer, blankUrl).project.maxIterations, 0)
            first.destroy()

            const controller = testHarness.createRealController()
            testHarness.inject("appController", controller)
            const shell = createTemporaryObject(shellComponent, stage, { controller: controller })
            verify(findChild(shell, "homePage").openProjectFrom(blankUrl))
            compare(shell.refusedProjectValues, ["Iteration limit: Out of range: 1 to 1000000. Kept 400."])
            const dialog = findChild(shell, "refusedValuesDialog")
            verify(dialog.visible)
            dialog.close()
            compare(shell.maxIterations, 400)

            const filled = Object.assign({}, riverState)
            delete filled.maxIterations
            delete filled.threadCount
            shell.applyProjectState(filled)
            tryCompare(shell, "solveRefusalReason", "", 10000)
            shell.forceActiveFocus()
            shortcutKeys.click(Qt.Key_F5)
            tryVerify(() => !controller.running && controller.statusText === "Done", 20000, controller.statusText)
            compare(controller.solvedConfig.max_iterations, 400)
            verify(controller.resultIterations > 1)

            const solvedUrl = fileUrl("start-up-solved.varnholtproj")
            verify(findChild(shell, "homePage").saveProjectTo(solvedUrl))
            const reader = testHarness.createRealController()
            testHarness.inject("appController", reader)
            const again = createTemporaryObject(shellComponent, stage, { controller: reader })
            verify(findChild(again, "homePage").openProjectFrom(solvedUrl))
            compare(again.refusedProjectValues, [])
            compare(reader.resultIterations, controller.resultIterations)
            compare(again.maxIterations, 400)
        }

        function test_saveIntoAFolderTellsTheUserWhy() {
            const controller = testHarness.createRealController()
            const page = makePage(controller)
            ignoreWarning(/saveProject: failed to open:/)
            ignoreWarning(/Save failed:/)
            verify(!page.saveProjectTo("file://" + testHarness.settingsDirectory))
            verify(findChild(page, "projectErrorDialog").visible)
            verify(page.projectErrorDetail.startsWith("Failed to open file: "), page.projectErrorDetail)
            dismissError(page)
        }

        function test_openFailures_data() {
            return [
                { tag: "missing file", name: "nowhere.varnholtproj", text: null, error: "Failed to open file" },
                { tag: "not JSON", name: "notes.json", text: "pot odds", error: "Invalid JSON" },
                { tag: "another format", name: "range.json", text: "{\"format\":\"pellion_ranges_export\"}",
                  error: "Unrecognized project format" },
                { tag: "newer version", name: "v2.varnholtproj", text: "{\"format\":\"pellion_project\",\"version\":2}",
                  error: "Unsupported project version" },
                { tag: "no project", name: "bare.varnholtproj",
                  text: "{\"format\":\"pellion_project\",\"version\":1,\"project\":{}}", error: "The file holds no project" },
                { tag: "a project of keys no set-up has", name: "other.varnholtproj",
                  text: "{\"format\":\"pellion_project\",\"version\":1,\"project\":{\"x\":1}}",
                  error: "The file holds no project" }
            ]
        }

        function test_openFailures(data) {
            const controller = testHarness.createRealController()
            const page = makePage(controller)
            if (data.text !== null)
                verify(controller.saveTextFile(fileUrl(data.name), data.text).ok)
            const loaded = spy(page, "projectLoaded")
            page.projectFileUrl = fileUrl("open.varnholtproj")
            const current = String(page.projectFileUrl)
            ignoreWarning(new RegExp("Load failed: " + data.error))
            verify(!page.openProjectFrom(fileUrl(data.name)))
            compare(loaded.count, 0)
            compare(String(page.projectFileUrl), current, "the open file stays the current one")
            compare(page.projectErrorDetail, data.error)
            dismissError(page)
        }

        // A project refused for one stored setting, opened through Open and the file dialog in
        // German: the box names the field as the set-up page labels it, in German, with the file's
        // key after it, and the grammar's reason in German too.
        function test_openFailedNamesTheFieldInTheUsersLanguage() {
            const controller = testHarness.createRealController()
            testCase.languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", testCase.languages)
            testCase.languages.setLanguage("de")
            const page = makePage(controller)
            const settings = SolveMap.buildSolveConfigMap(riverState)
            settings.oop_river_bet_sizes = "33, 3x"
            const results = { resultStartingPot: 10, treeNodeActions: [[]],
                              treeNodeMeta: [{ nodeType: "terminal", player: "", pot: 10, investedOop: 0, investedIp: 0,
                                               effectiveStack: 100 }] }
            const project = { format: "pellion_project", version: 1, hasResults: true, project: riverState,
                              results: results, lastUiCfg: settings }
            verify(controller.saveTextFile(fileUrl("stored.varnholtproj"), JSON.stringify(project)).ok)

            ignoreWarning(/Load failed: /)
            mouseClick(findChild(page, "heroOpen"))
            const chooser = findChild(page, "openDialog")
            tryCompare(chooser, "opened", true)
            const path = testHarness.settingsDirectory + "/stored.varnholtproj"
            for (let i = 0; i < path.length; ++i)
                keyClick(path[i])
            keyClick(Qt.Key_Return)
            const box = findChild(page, "projectErrorDialog")
            tryCompare(box, "opened", true)
            compare(findChild(box, "messageDetail").text,
                    "Die Lösungseinstellungen des Projekts sind beschädigt: „OOP-Bet-Größen am River“ (oop_river_bet_sizes) "
                    + "darf nicht \"33, 3x\" sein („3x“ ist nur als Raise-Größe möglich).")
            box.close()
        }

        // Today's figures turn with the day, measured on the clock the records use (the runner's
        // clock shift takes it past midnight): when the application comes back to the front, while
        // the page stays in front (the controller's day check, run here every 10 ms), and when the
        // page is shown again. The totals are kept; the grid and the chart end on the new day. On
        // the same day the same steps have the pages read nothing.
        function test_todayTurnsWithTheDay_data() {
            return [{ tag: "the application back at the front", way: "front" },
                    { tag: "the page kept in front past midnight", way: "kept" },
                    { tag: "the page shown again", way: "shown" }]
        }

        function test_todayTurnsWithTheDay(data) {
            // A window leaves the front and comes back only where there are windows to move (xcb);
            // the offscreen platform keeps the application active.
            if (data.way === "front" && !openGlRun)
                skip("the offscreen platform has no application state to leave")
            const controller = testHarness.createRealController()
            const page = makePage(controller)
            controller.recordPlayVsSolutionHandDetailed(false, 0.25, 1.0, 1.25)
            solve(controller)
            const hands = findChild(page, "handsTile")
            compare(hands.value, "1 / 1")
            compare(findChild(page, "evLossTile").value, "0.250 / 0.250")
            const iso = d => d.getFullYear() + "-" + String(d.getMonth() + 1).padStart(2, "0") + "-"
                             + String(d.getDate()).padStart(2, "0")
            const lastShownDay = () => {
                const shown = page.solveActivityGrid.filter(cell => !cell.isFuture)
                return shown.length > 0 ? shown[shown.length - 1].date : ""
            }
            const window = stage.Window.window
            const turn = () => {
                if (data.way === "front") {
                    window.hide()
                    tryCompare(Qt.application, "state", Qt.ApplicationInactive)
                    window.show()
                    window.requestActivate()
                    tryCompare(Qt.application, "state", Qt.ApplicationActive)
                } else if (data.way === "kept") {
                    verify(testHarness.setTimerInterval(controller, "dayCheck", 10), "the controller checks the day")
                } else {
                    page.visible = false
                    page.visible = true
                }
            }
            // On the same day the pages are told nothing, so nothing is read.
            const solvesRead = spy(controller, "solveStatsChanged")
            const practiceRead = spy(controller, "playVsSolutionStatsChanged")
            if (data.way !== "kept") {
                turn()
                compare(solvesRead.count + practiceRead.count, 0)
            }
            const now = new Date()
            compare(lastShownDay(), iso(now))
            const midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1)
            testHarness.shiftSystemClock(midnight.getTime() - now.getTime() + 60000)
            try {
                const day = iso(new Date())
                verify(day !== iso(now))
                turn()
                tryCompare(hands, "value", "0 / 1")
                compare(solvesRead.count, 1)
                compare(practiceRead.count, 1)
                compare(findChild(page, "accuracyTile").value, "— / 0")
                compare(findChild(page, "evLossTile").value, "— / 0.250")
                compare(lastShownDay(), day)
                compare(page._days[page._days.length - 1].date, day)
                compare(findChild(page, "lastDate").text, day)
                compare(findChild(page, "totalSolves").text, "1")
            } finally {
                testHarness.resetSystemClock()
                testHarness.setTimerInterval(controller, "dayCheck", 60000)
                if (!window.visible)
                    window.show()
            }
        }

        // Days recorded in the store before this run show in the grid, the figures and the chart.
        function test_storedActivity() {
            const today = new Date()
            const iso = d => d.getFullYear() + "-" + String(d.getMonth() + 1).padStart(2, "0") + "-"
                             + String(d.getDate()).padStart(2, "0")
            const longAgo = new Date(today.getFullYear(), today.getMonth(), today.getDate() - 60)
            for (const [day, solves, runtime] of [[today, 2, 50000], [longAgo, 3, 40000]]) {
                const store = createTemporaryObject(dayStoreComponent, testCase, { category: "solveActivity/" + iso(day) })
                store.setValue("solves", solves)
                store.setValue("iterationsSum", 100 * solves)
                store.setValue("exploitabilitySum", 0.5)
                store.setValue("runtimeMsSum", runtime)
                store.sync()
            }
            const page = makePage(testHarness.createRealController())
            compare(findChild(page, "totalSolves").text, "5")
            compare(findChild(page, "solvesThisWeek").text, "2")
            compare(findChild(page, "averageRuntime").text, "18.0s")
            compare(findChild(page, "firstDate").text, iso(longAgo))
            compare(findChild(page, "lastDate").text, iso(today))
            compare(findChild(page, "maxLabel").text, "5")
            compare(findChild(page, "heatGrid").count % 7, 0)
        }

        // The settings file refuses a practice hand and then a finished solve (the real one, through
        // the controller): each card says so, nothing refused is counted later, and the next record
        // that reaches the file takes its note away.
        function test_refusedRecordsAreToldOnTheirCards() {
            const controller = testHarness.createRealController()
            const page = makePage(controller)
            const practiceNote = findChild(page, "practiceNotStored")
            const solveNote = findChild(page, "solveNotStored")
            controller.recordPlayVsSolutionHand(false, 0)
            compare(findChild(page, "handsTile").value, "1 / 1")
            verify(!practiceNote.visible)
            verify(!solveNote.visible)

            verify(testHarness.blockSettings(true))
            controller.recordPlayVsSolutionHand(true, 0.5)
            solve(controller)
            verify(testHarness.blockSettings(false))
            verify(practiceNote.visible)
            compare(practiceNote.text, "Practice statistics could not be stored: the settings folder or file cannot be written.")
            verify(solveNote.visible)
            compare(solveNote.text, "The last solve was not recorded: the settings folder or file cannot be written.")

            controller.recordPlayVsSolutionHand(false, 0)
            verify(!practiceNote.visible)
            verify(solveNote.visible, "a practice hand stored says nothing of the solve")
            compare(findChild(page, "handsTile").value, "2 / 2", "the refused hand is not counted")
            compare(findChild(page, "totalSolves").text, "0")
            solve(controller)
            tryCompare(findChild(page, "totalSolves"), "text", "1")
            verify(!solveNote.visible)
        }

        function test_practiceStatisticsFollowTheController() {
            const controller = testHarness.createRealController()
            const page = makePage(controller)
            compare(findChild(page, "handsTile").value, "0 / 0")
            compare(findChild(page, "accuracyTile").value, "— / —")
            compare(findChild(page, "evLossTile").value, "— / —")
            controller.recordPlayVsSolutionHand(false, 0)
            controller.recordPlayVsSolutionHandDetailed(true, 0.5, 1.0, 1.5)
            controller.recordPlayVsSolutionHand(false, 0)
            compare(findChild(page, "handsTile").value, "3 / 3")
            compare(findChild(page, "accuracyTile").value, "67 / 67")
            compare(findChild(page, "evLossTile").value, "0.167 / 0.167")
            const dialog = findChild(page, "clearStatsDialog")
            mouseClick(findChild(page, "clearStats"))
            dialog.accept()
            compare(findChild(page, "handsTile").value, "0 / 0")
            compare(controller.playVsSolutionEvHistory().length, 0)
        }

        // Another window keeps the settings file busy while the user clears through the button and
        // the dialog: the figures stand and the card says they were not cleared, and why (nothing
        // is lost, so it asks to try again); the next clear clears. A hand the file then refuses is
        // told as a hand lost, not as a clear not made.
        function test_clearAnotherWindowKeptBusyIsToldAsNotCleared() {
            const controller = testHarness.createRealController()
            const page = makePage(controller)
            const note = findChild(page, "practiceNotStored")
            const dialog = findChild(page, "clearStatsDialog")
            controller.recordPlayVsSolutionHandDetailed(true, 0.5, 1.0, 1.5)
            verify(testHarness.holdSettingsWriteLock(true))
            mouseClick(findChild(page, "clearStats"))
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(dialog.footer, "messageOk"))
            verify(testHarness.holdSettingsWriteLock(false))
            compare(findChild(page, "handsTile").value, "1 / 1")
            verify(note.visible)
            compare(note.text, "Practice statistics were not cleared: another Varnholt window was busy with the settings. Please try again.")
            tryCompare(dialog, "visible", false)
            mouseClick(findChild(page, "clearStats"))
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(dialog.footer, "messageOk"))
            compare(findChild(page, "handsTile").value, "0 / 0")
            compare(controller.playVsSolutionEvHistory().length, 0)
            verify(!note.visible)

            verify(testHarness.blockSettings(true))
            controller.recordPlayVsSolutionHandDetailed(true, 0.5, 1.0, 1.5)
            verify(testHarness.blockSettings(false))
            verify(note.visible)
            compare(note.text, "Practice statistics could not be stored: the settings folder or file cannot be written.")
        }
    }
}
