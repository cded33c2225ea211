import QtQuick
import QtQuick.Controls
import QtTest
import Varnholt
import "support"

// The home page against a controller double: project save and open flows with their failures,
// the shell's signals, the statistics reloads, the system panel, and the layout at a narrow width.
// The heat map and the chart have their own files (tst_activitycard, tst_solveschartcard).
Item {
    id: stage

    width: 1280
    height: 1000

    Theme {
        id: appTheme
    }

    Component {
        id: controllerComponent

        FakeController {}
    }

    Component {
        id: pageComponent

        HomePage {
            anchors.fill: parent
            theme: appTheme
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        id: testCase

        name: "HomePage"
        when: windowShown

        function iso(d) {
            return d.getFullYear() + "-" + String(d.getMonth() + 1).padStart(2, "0") + "-"
                   + String(d.getDate()).padStart(2, "0")
        }

        // This week's grid as the controller builds it for the real today.
        function currentGrid(solvesByDaysAgo) {
            const today = new Date()
            const sunday = new Date(today.getFullYear(), today.getMonth(), today.getDate()
                                    + (today.getDay() === 0 ? 0 : 7 - today.getDay()))
            const cells = []
            for (let i = 181; i >= 0; --i) {
                const d = new Date(sunday.getFullYear(), sunday.getMonth(), sunday.getDate() - i)
                const ago = Math.round((new Date(today.getFullYear(), today.getMonth(), today.getDate()).getTime()
                                        - d.getTime()) / 86400000)
                cells.push({ isPadding: false, date: iso(d), isFuture: ago < 0, solves: solvesByDaysAgo[ago] || 0,
                             avgIterations: 0, avgExploitability: 0, runtimeMsSum: (solvesByDaysAgo[ago] || 0) * 10000 })
            }
            return cells
        }

        // A page on a controller double whose canned answers the test gives by method name.
        function makePage(answers, pageProps) {
            const controller = createTemporaryObject(controllerComponent, testCase)
            controller.answers = answers || {}
            const props = Object.assign({ controller: controller }, pageProps || {})
            const page = createTemporaryObject(pageComponent, stage, props)
            return { page: page, controller: controller }
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        }

        function text(page, objectName) {
            return findChild(page, objectName).text
        }

        function closeErrorDialog(page) {
            const dialog = findChild(page, "projectErrorDialog")
            if (dialog.visible)
                dialog.close()
        }

        function test_saveHandsTheShellStateToTheController() {
            const state = { boardText: "AhKd7c", gameVariant: "holdem" }
            const { page, controller } = makePage({}, { projectStateProvider: () => state })
            verify(page.saveProjectTo("file:///tmp/spot.varnholtproj"))
            const [url, saved] = controller.callsTo("saveProject")[0]
            compare(String(url), "file:///tmp/spot.varnholtproj")
            compare(saved, state)
            verify(!findChild(page, "projectErrorDialog").visible)
        }

        // Without a controller of its own the page talks to the application's context object.
        function test_pageUsesTheContextObject() {
            const fake = createTemporaryObject(controllerComponent, testCase)
            verify(testHarness.inject("appController", fake))
            const page = createTemporaryObject(pageComponent, stage)
            compare(page.controller, fake)
            verify(fake.callsTo("solveActivityGridLastSixMonths").length === 1)
            testHarness.inject("appController", null)
            compare(page.controller, null)
        }

        function test_saveWithoutProviderStoresAnEmptyState() {
            const { page, controller } = makePage()
            verify(page.saveProjectTo("file:///tmp/empty.varnholtproj"))
            compare(JSON.stringify(controller.callsTo("saveProject")[0][1]), "{}")
        }

        // A failed save is told to the user with the controller's cause, not only logged.
        // The error box is drawn like the application's dialogs in either palette, not as the
        // platform's plain white box; its OK closes it.
        function test_errorBoxFollowsThePalette_data() {
            return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
        }

        function test_errorBoxFollowsThePalette(data) {
            appTheme.dark = data.dark
            const { page } = makePage({ saveProject: false, lastProjectSaveError: "Failed to open file: Is a directory" })
            ignoreWarning(/Save failed:/)
            page.saveProjectTo("file:///tmp/a%20folder")
            const dialog = findChild(page, "projectErrorDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.background.color, appTheme.surface, "surface")
            compare(dialog.background.border.color, appTheme.stroke, "border")
            compare(findChild(dialog.contentItem, "messageText").color, appTheme.text)
            compare(findChild(dialog.contentItem, "messageDetail").text, "Failed to open file: Is a directory")
            verify(!findChild(dialog.footer, "messageCancel").visible, "an error has only OK")
            mouseClick(findChild(dialog.footer, "messageOk"))
            tryCompare(dialog, "visible", false)
            appTheme.dark = true
        }

        function test_failedSaveTellsTheUser() {
            const { page } = makePage({ saveProject: false, lastProjectSaveError: "Failed to open file: Is a directory" })
            ignoreWarning(/Save failed:/)
            verify(!page.saveProjectTo("file:///tmp/a%20folder"))
            const dialog = findChild(page, "projectErrorDialog")
            verify(dialog.visible)
            compare(page.projectErrorTitle, "Save failed")
            compare(page.projectErrorText, "The project could not be saved to /tmp/a folder.")
            compare(page.projectErrorDetail, "Failed to open file: Is a directory")
            closeErrorDialog(page)
        }

        function test_saveWithoutControllerFails() {
            const page = createTemporaryObject(pageComponent, stage, { controller: null })
            ignoreWarning(/Save failed:/)
            verify(!page.saveProjectTo("file:///tmp/x.json"))
            compare(page.projectErrorDetail, "")
            closeErrorDialog(page)
        }

        function test_openEmitsTheLoadedProject_data() {
            return [{ tag: "with results", hasResults: true }, { tag: "set-up only", hasResults: false }]
        }

        function test_openEmitsTheLoadedProject(data) {
            const project = { boardText: "Qs9h4d", oopRangeText: "AA,KK" }
            const { page, controller } = makePage({
                loadProject: { ok: true, error: "", project: project, hasResults: data.hasResults } })
            const loaded = spy(page, "projectLoaded")
            verify(page.openProjectFrom("file:///tmp/spot.varnholtproj"))
            compare(String(controller.callsTo("loadProject")[0][0]), "file:///tmp/spot.varnholtproj")
            compare(loaded.count, 1)
            compare(loaded.signalArguments[0][0], project)
            compare(loaded.signalArguments[0][1], data.hasResults)
        }

        function test_failedOpenEmitsNothingAndTellsTheUser() {
            const { page } = makePage({ loadProject: { ok: false, error: "Unrecognized project format", project: {},
                                                       hasResults: false } })
            const loaded = spy(page, "projectLoaded")
            ignoreWarning(/Load failed: Unrecognized project format/)
            verify(!page.openProjectFrom("file:///tmp/notes.json"))
            compare(loaded.count, 0)
            verify(findChild(page, "projectErrorDialog").visible)
            compare(page.projectErrorTitle, "Open failed")
            compare(page.projectErrorDetail, "Unrecognized project format")
            closeErrorDialog(page)
        }

        function test_openWithoutControllerDoesNothing() {
            const page = createTemporaryObject(pageComponent, stage, { controller: null })
            const loaded = spy(page, "projectLoaded")
            verify(!page.openProjectFrom("file:///tmp/spot.varnholtproj"))
            compare(loaded.count, 0)
            verify(!findChild(page, "projectErrorDialog").visible)
        }

        function test_buttonsEmitTheShellSignals_data() {
            return [
                { tag: "hero New Solve", button: "heroNewSolve", signal: "newProject" },
                { tag: "quick New Solve", button: "quickNew", signal: "newProject" },
                { tag: "Quick Solve", button: "quickSolve", signal: "quickSolve" },
                { tag: "Import Range", button: "quickImport", signal: "importRange" }
            ]
        }

        function test_buttonsEmitTheShellSignals(data) {
            const { page } = makePage()
            const emitted = spy(page, data.signal)
            const others = ["newProject", "quickSolve", "importRange"].filter(s => s !== data.signal).map(s => spy(page, s))
            const button = findChild(page, data.button)
            waitForRendering(button)
            mouseClick(button)
            compare(emitted.count, 1)
            for (const other of others)
                compare(other.count, 0)
        }

        function test_reloadsFollowTheControllerSignals() {
            const { page, controller } = makePage()
            compare(controller.calls.map(c => c.name).join(","),
                    "solveActivityGridLastSixMonths,solveHistoryDaily,playVsSolutionStats")
            compare(text(page, "totalSolves"), "0")
            controller.answers = {
                solveActivityGridLastSixMonths: currentGrid({ 0: 2, 1: 3, 9: 4 }),
                solveHistoryDaily: [{ date: "2026-01-01", solves: 9, runtimeMsSum: 90000 }]
            }
            controller.solveStatsChanged()
            compare(text(page, "totalSolves"), "9")
            compare(text(page, "averageRuntime"), "10.0s")
            compare(findChild(page, "maxLabel").text, "9")
            controller.answers = { playVsSolutionStats: { todayHands: 4, totalHands: 9, todayAccuracyPct: 75,
                                                          totalAccuracyPct: 66.5, todayAvgEvLoss: 0.25,
                                                          totalAvgEvLoss: 0.5 } }
            controller.playVsSolutionStatsChanged()
            compare(findChild(page, "handsTile").value, "4 / 9")
            compare(findChild(page, "accuracyTile").value, "75 / 67")
            compare(findChild(page, "evLossTile").value, "0.250 / 0.500")
            compare(findChild(page, "evLossTile").unit, "EV")
        }

        // The controller's day boundaries drive "this week": today counts, future days never do.
        function test_thisWeekUsesTheLocalCalendar() {
            const today = new Date()
            const weekday = today.getDay() === 0 ? 6 : today.getDay() - 1   // days since Monday
            const solves = { 0: 1, 7: 100 }
            solves[weekday] = (solves[weekday] || 0) + 10   // Monday of this week
            solves[-1] = 1000   // tomorrow: in the grid only when today is not a Sunday
            const { page } = makePage({ solveActivityGridLastSixMonths: currentGrid(solves) })
            compare(text(page, "solvesThisWeek"), "11")
            compare(text(page, "totalSolves"), "111")
        }

        function test_clearDialog() {
            const { page, controller } = makePage()
            controller.recordPlayVsSolutionHand(false, 0)
            controller.recordPlayVsSolutionHand(true, 0.5)
            const dialog = findChild(page, "clearStatsDialog")
            mouseClick(findChild(page, "clearStats"))
            verify(dialog.visible)
            dialog.reject()
            compare(controller.callsTo("clearPlayVsSolutionStats").length, 0)
            compare(findChild(page, "handsTile").value, "2 / 2")
            compare(findChild(page, "accuracyTile").value, "50 / 50")
            mouseClick(findChild(page, "clearStats"))
            dialog.accept()
            compare(controller.callsTo("clearPlayVsSolutionStats").length, 1)
            compare(findChild(page, "handsTile").value, "0 / 0")
            compare(findChild(page, "accuracyTile").value, "— / —")
        }

        function test_withoutControllerEverythingReadsEmpty() {
            const page = createTemporaryObject(pageComponent, stage, { controller: null })
            compare(text(page, "totalSolves"), "0")
            compare(text(page, "solvesThisWeek"), "0")
            compare(text(page, "averageRuntime"), "—")
            compare(text(page, "threads"), "—")
            compare(text(page, "memory"), "— (— free)")
            compare(text(page, "engine"), "Varnholt Core")
            compare(findChild(page, "maxLabel").text, "1")
            verify(findChild(page, "noSolves").visible)
            compare(findChild(page, "heatGrid").count, 0)
            compare(findChild(page, "handsTile").value, "0 / 0")
        }

        function test_systemPanelFollowsTheMemoryRefresh() {
            const { page, controller } = makePage()
            controller.systemThreadCount = 12
            compare(text(page, "threads"), "12 available")
            compare(text(page, "memory"), "32.0 GB (16 GB free)")
            controller.systemAvailableMemoryBytes = 7.25 * 1073741824
            compare(text(page, "memory"), "32.0 GB (7.3 GB free)")
        }

        // Save and Open through the hero buttons and the application's file dialog, typed into.
        function test_saveAndOpenThroughTheDialogs() {
            const folder = testHarness.makeTempFolder()
            const { page, controller } = makePage({})
            page.projectStateProvider = function () { return { boardText: "Ks9h4c" } }
            const saved = spy(page, "projectSaved")
            const loaded = spy(page, "projectLoaded")
            findChild(page, "saveDialog").currentFolder = folder
            mouseClick(findChild(page, "heroSave"))
            const saveField = findChild(findChild(page, "saveDialog").contentItem, "nameField")
            tryCompare(saveField, "activeFocus", true)
            for (const c of "spot")
                keyClick(c)
            keyClick(Qt.Key_Return)
            const calls = controller.callsTo("saveProject")
            compare(calls.length, 1)
            compare(String(calls[0][0]), String(folder) + "/spot.varnholtproj")
            compare(calls[0][1], { boardText: "Ks9h4c" })
            compare(saved.count, 1)

            // Open asks the shell first; it runs the dialog when the shell goes on.
            let asked = 0
            page.beforeReplacingProject = function (proceed) { asked += 1; proceed() }
            mouseClick(findChild(page, "heroOpen"))
            compare(asked, 1)
            const openDialog = findChild(page, "openDialog")
            tryCompare(openDialog, "opened", true)
            compare(String(openDialog.currentFolder), String(folder), "Open starts where the project was saved")
            const openField = findChild(openDialog.contentItem, "nameField")
            tryCompare(openField, "activeFocus", true)
            testHarness.writeFile(String(folder) + "/spot.varnholtproj", "{}")
            for (const c of "spot")
                keyClick(c)
            keyClick(Qt.Key_Return)
            compare(String(controller.callsTo("loadProject")[0][0]), String(folder) + "/spot.varnholtproj")
            compare(loaded.count, 1)
        }

        // Save on an opened project offers that project's name and folder (the name field used to be
        // empty); Return then asks before replacing it, and the project is written over the file.
        function test_saveOffersTheOpenedProjectsNameAndFolder() {
            const folder = testHarness.makeTempFolder()
            const { page, controller } = makePage({})
            const url = String(folder) + "/river%20lock.varnholtproj"
            verify(testHarness.writeFile(url, "{}"))
            verify(page.openProjectFrom(url))
            const saveDialog = findChild(page, "saveDialog")
            mouseClick(findChild(page, "heroSave"))
            tryCompare(saveDialog, "opened", true)
            const field = findChild(saveDialog.contentItem, "nameField")
            compare(field.text, "river lock.varnholtproj")
            compare(String(saveDialog.currentFolder), String(folder))
            tryCompare(field, "activeFocus", true)
            keyClick(Qt.Key_Return)
            const replace = findChild(saveDialog, "replaceDialog")
            tryCompare(replace, "opened", true)
            keyClick(Qt.Key_Return)
            const calls = controller.callsTo("saveProject")
            compare(calls.length, 1)
            compare(decodeURIComponent(String(calls[0][0])), decodeURIComponent(url), "the opened file itself")
            tryCompare(saveDialog, "visible", false)

            // A project never saved offers no name.
            page.projectFileUrl = ""
            mouseClick(findChild(page, "heroSave"))
            tryCompare(saveDialog, "opened", true)
            compare(field.text, "")
            saveDialog.reject()
            tryCompare(saveDialog, "visible", false)
        }

        // Narrow windows never scroll sideways; the quick actions elide their texts.
        function test_narrowWindow() {
            const { page } = makePage()
            page.anchors.fill = undefined
            page.width = 700
            page.height = 800
            const scroller = findChild(page, "scroller")
            waitForRendering(scroller)
            compare(scroller.contentWidth, scroller.availableWidth)
            verify(findChild(page, "heroRow").width <= scroller.availableWidth)
            const row = findChild(page, "quickNew")
            const description = findChild(row, "description")
            verify(description.width <= row.width)
            compare(description.lineCount, 1)
            // The practice figures stay inside their tiles.
            page.playVsSolutionStats = { todayHands: 14, totalHands: 326, todayAccuracyPct: 78.6, totalAccuracyPct: 71.2,
                                         todayAvgEvLoss: 0.084, totalAvgEvLoss: 0.131 }
            const tile = findChild(page, "evLossTile")
            waitForRendering(tile)
            verify(tile.y > findChild(page, "handsTile").y, "the tiles stack")
            // Every week of the heat map stays in view.
            page.solveActivityGrid = currentGrid({})
            const grid = findChild(page, "heatGrid")
            waitForRendering(grid)
            verify(grid.width >= 26 * grid.cellWidth, grid.width + " < 26 × " + grid.cellWidth)
            const unit = findChild(tile, "unit")
            verify(unit.mapToItem(tile, unit.width, 0).x <= tile.width, "value and unit fit the tile")
        }

        function test_logoIsShown() {
            const { page } = makePage()
            const logo = findChild(page, "logo")
            tryCompare(logo, "status", Image.Ready)
            compare(logo.width, 180)
            compare(logo.height, 180)
        }
    }
}
