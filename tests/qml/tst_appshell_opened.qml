import QtQuick
import QtTest
import Varnholt
import "support"
import "../../qml/components/solvemap.js" as SolveMap

// What the shell makes of an opened project or a loaded settings profile: a refused board or pot
// named, numbers out of range refused with the field's reason (in the interface language), fractions
// of whole numbers read as the field shows them, and the last run's figures gone, on the controller
// double.
Item {
    id: stage

    width: 1400
    height: 900

    ShortcutKeys {
        id: shortcutKeys

        test: testCase
    }

    ShellTestCase {
        id: testCase

        name: "AppShellOpened"

        // A project file with a board the engine refuses, or a negative pot, opened: the page names
        // the problem instead of a green "Ready".
        function test_openedProjectWithARefusedBoardOrPot() {
            makeReady()
            const home = findPage("HomePage")
            const record = shell.exportProjectState()
            record.boardText = "AsAs7d"
            home.projectLoaded(record, false)
            const page = projectPage()
            compare(shell.navIndex, 1)
            compare(findChild(page, "pageHeader").badge, "Setup Required")
            compare(findChild(page, "boardProblem").text, "Board has the same card twice")
            compare(findChild(page, "solveRefusalLine").text, "Board has the same card twice")

            // A short-deck project whose board holds a 2: the card is named, not the board's form.
            record.gameVariant = "shortdeck"
            record.boardText = "Ks9h2c"
            home.projectLoaded(record, false)
            compare(findChild(page, "boardProblem").text, "Board card 2c is not in the short deck (6 to A)")
            compare(findChild(page, "solveRefusalLine").text, "Board card 2c is not in the short deck (6 to A)")
            record.gameVariant = "holdem"

            // A pot the project never filled in (0) loads, and the gate names it.
            record.boardText = "AsKd7d"
            record.startingPot = 0
            home.projectLoaded(record, false)
            compare(shell.refusedProjectValues, [])
            compare(findChild(page, "solveRefusalLine").text, "Starting pot must be above 0")
            verify(findChild(page, "startingPotField").invalid)
        }

        // Numbers read from a project are checked like typed ones: outside the field's range (or no
        // number at all) the value is refused with the typed number's reason, naming the field; the
        // new-project default stays, and everything else in the record loads.
        function test_openedProjectRefusesNumbersOutOfRange_data() {
            return [
                { tag: "huge pot", key: "startingPot", value: 1e308, kept: 18,
                  line: "Starting Pot: Out of range: 0.01 to 100000. Kept 18." },
                { tag: "negative stack", key: "effectiveStack", value: -5, kept: 91,
                  line: "Effective Stack: Out of range: 0.01 to 100000. Kept 91." },
                { tag: "NaN as text", key: "rakePercent", value: "NaN", kept: 5,
                  line: "Rake (%): Out of range: 0 to 100. Kept 5." },
                { tag: "infinity as text", key: "targetExploitability", value: "Infinity", kept: 0.5,
                  line: "Target Exploitability (%): Out of range: 0 to 100. Kept 0.5." },
                { tag: "a word", key: "rakeCap", value: "abc", kept: 3,
                  line: "Rake Cap: Out of range: 0 to 1000000. Kept 3." },
                { tag: "a boolean", key: "maxIterations", value: true, kept: 400,
                  line: "Iteration limit: Out of range: 1 to 1000000. Kept 400." },
                // The start-up state's limit: it would run once, so the new project's is kept.
                { tag: "an iteration limit of 0", key: "maxIterations", value: 0, kept: 400,
                  line: "Iteration limit: Out of range: 1 to 1000000. Kept 400." },
                { tag: "an object", key: "oopStack", value: { chips: 100 }, kept: 1,
                  line: "OOP stack: Out of range: 1 to 21474836. Kept 1." },
                { tag: "a list", key: "ipAddAllInIfJamLtPct", value: [30], kept: 0,
                  line: "IP: Add all-in if jam less than: Out of range: 0 to 1000. Kept 0." },
                { tag: "too many threads", key: "threadCount", value: 1e12, kept: 8,
                  line: "Threads: Out of range: 1 to 1024. Kept 8." },
                { tag: "a number as text in range", key: "startingPot", value: "250", kept: 250, line: "" }
            ]
        }

        function test_openedProjectRefusesNumbersOutOfRange(data) {
            makeReady()
            const home = findPage("HomePage")
            const record = shell.exportProjectState()
            record.boardText = "Qs8d3c"
            record.oopRangeText = "AA,KK"
            record.ipStack = 500
            record[data.key] = data.value
            const dialog = findChild(shell, "refusedValuesDialog")
            home.projectLoaded(record, false)
            compare(shell.refusedProjectValues, data.line === "" ? [] : [data.line])
            compare(dialog.visible, data.line !== "")
            compare(shell[data.key], data.kept)
            // The rest of the project is there.
            compare([shell.boardText, shell.oopRangeText, shell.ipStack], ["Qs8d3c", "AA,KK", 500])
            if (dialog.visible)
                dialog.close()
        }

        // The refusal's line in the interface language, joined by the language's own separator: French
        // puts a no-break space before each colon, its reason's as well as the field's.
        function test_openedProjectRefusalInTheInterfaceLanguage_data() {
            return [
                { tag: "fr", language: "fr",
                  line: "Limite d’itérations\u00a0: Hors limites\u00a0: de 1 à 1000000. 400 conservé." },
                { tag: "de", language: "de", line: "Iterationslimit: Außerhalb des Bereichs: 1 bis 1000000. 400 beibehalten." },
                { tag: "ru", language: "ru", line: "Лимит итераций: Вне диапазона: от 1 до 1000000. Оставлено 400." },
            ]
        }

        function test_openedProjectRefusalInTheInterfaceLanguage(data) {
            makeReady()
            const record = shell.exportProjectState()
            record.boardText = "Qs8d3c"
            record.maxIterations = 0
            const languages = testHarness.createLanguageManager()
            const dialog = findChild(shell, "refusedValuesDialog")
            try {
                languages.setLanguage(data.language)
                findPage("HomePage").projectLoaded(record, false)
                compare(shell.refusedProjectValues, [data.line])
                compare(dialog.informativeText, "\u2022 " + data.line)
            } finally {
                dialog.close()
                languages.setLanguage("en")
            }
        }

        // A fraction in a whole-number field (the set-up never writes one) reads as the field shows
        // it: the record, the field, the solve and the next save all hold the whole part, as an
        // integer field already did. A tournament stack of 3.5 showed 3, solved 3 and saved 3.5.
        function test_openedProjectFractionsOfWholeNumbers_data() {
            return [
                { tag: "an OOP stack of 3.5", key: "oopStack", value: 3.5, whole: 3, field: "oopStackField",
                  request: "oop_stack" },
                { tag: "an IP stack of 500.9 as text", key: "ipStack", value: "500.9", whole: 500, field: "ipStackField",
                  request: "ip_stack" },
                { tag: "a rake cap of 2.5", key: "rakeCap", value: 2.5, whole: 2, field: "rakeCapField",
                  request: "rake_cap" },
                { tag: "an iteration limit of 400.7", key: "maxIterations", value: 400.7, whole: 400, field: "",
                  request: "max_iterations" },
            ]
        }

        function test_openedProjectFractionsOfWholeNumbers(data) {
            makeReady()
            const record = shell.exportProjectState()
            Object.assign(record, { boardText: "Qs8d3c", utilityModel: data.key === "rakeCap" ? "cash" : "icm",
                                    oopStack: 500, ipStack: 500, icmPayoutsText: "100,50", icmOtherStacksText: "300" })
            record[data.key] = data.value
            findPage("HomePage").projectLoaded(record, false)
            compare(shell.refusedProjectValues, [])
            compare(shell[data.key], data.whole)
            if (data.field !== "")
                compare(findChild(projectPage(), data.field).text, String(data.whole))
            compare(SolveMap.buildSolveConfigMap(SolveMap.stateRecord(shell))[data.request], data.whole)
            compare(shell.exportProjectState()[data.key], data.whole)
        }

        // Several bad numbers: each named, in the record's order; the set-up page shows the kept value.
        function test_openedProjectWithSeveralBadNumbers() {
            makeReady()
            const record = shell.exportProjectState()
            Object.assign(record, { startingPot: 1e308, rakeCap: -1, oopAddAllInIfJamLtPct: 5000, boardText: "Jh7c2d" })
            findPage("HomePage").projectLoaded(record, false)
            compare(shell.refusedProjectValues, ["Starting Pot: Out of range: 0.01 to 100000. Kept 18.",
                                                 "Rake Cap: Out of range: 0 to 1000000. Kept 3.",
                                                 "OOP: Add all-in if jam less than: Out of range: 0 to 1000. Kept 0."])
            compare(shell.boardText, "Jh7c2d")
            compare(findChild(projectPage(), "startingPotField").text, "18")
            compare(shell.solveRefusalReason, "")
            const dialog = findChild(shell, "refusedValuesDialog")
            compare(dialog.informativeText, "\u2022 " + shell.refusedProjectValues.join("\n\u2022 "))
            dialog.close()
        }

        // A settings profile's numbers are checked as an opened project's: a profile saved from the
        // start-up state holds an iteration limit of 0, which no field shows and the gate refuses.
        // Loaded, it is told with the kept value, here with a rake above 100 %, and the set-up is
        // left solvable.
        function test_loadedProfileNumbersOutOfRange_data() {
            return [
                { tag: "over the start-up state", ready: false, own: 0,
                  lines: ["Iteration limit: Out of range: 1 to 1000000. Kept 400.", "Rake (%): Out of range: 0 to 100. Kept 0."],
                  kept: 400 },
                { tag: "over a set-up limit of 1500", ready: true, own: 1500,
                  lines: ["Iteration limit: Out of range: 1 to 1000000. Kept 1500.", "Rake (%): Out of range: 0 to 100. Kept 5."],
                  kept: 1500 },
            ]
        }

        function test_loadedProfileNumbersOutOfRange(data) {
            if (data.ready) {
                makeReady()
                shell.maxIterations = data.own
            }
            const page = projectPage()
            const saved = Object.assign(page.currentSettingsSnapshot(), { max_iterations: 0, rake_percent: 150, effective_stack: 50 })
            const store = createTemporaryObject(profileStoreComponent, testCase)
            store.setValue("profilesJson", JSON.stringify([{ id: "p0", name: "Saved at start", createdAt: "", data: saved }]))
            store.sync()
            shell.navIndex = 1
            page.openLoadProfileDialog()
            const load = findChild(shell, "loadProfileDialog")
            tryCompare(load, "opened", true)
            mouseClick(findChild(load.contentItem, "profileRow_Saved at start"))
            mouseClick(findChild(shell, "loadProfileButton"))
            tryCompare(load, "visible", false)
            const note = findChild(shell, "refusedValuesDialog")
            tryCompare(note, "opened", true)
            compare(note.text, "These values of the profile are outside what their fields accept and were not loaded.")
            compare(shell.refusedProjectValues, data.lines)
            compare(note.informativeText, "\u2022 " + data.lines.join("\n\u2022 "))
            compare([shell.maxIterations, page.maxIterations, shell.effectiveStack], [data.kept, data.kept, 50])
            verify(shell.solveRefusalReason.indexOf("Iteration limit") < 0, shell.solveRefusalReason)
            if (data.ready)
                compare(shell.solveRefusalReason, "")
            note.close()

            // An opened project's refusals still read as the project's.
            const record = shell.exportProjectState()
            record.rakePercent = 300
            findPage("HomePage").projectLoaded(record, false)
            tryCompare(note, "opened", true)
            compare(note.text, "These values of the project are outside what their fields accept; each field keeps its default.")
            note.close()
        }

        // After opening a project with results the solve page showed the previous run's Elapsed and
        // Speed beside the loaded result.
        function test_projectLoadClearsTheLastRunsClock() {
            makeReady()
            const page = solvePage()
            // The test drives the clock itself: a busy machine may hold it past a second tick.
            page.elapsedTimer.interval = 3600000
            shortcutKeys.click(Qt.Key_F5)
            fake.emitProgress(0.01, "Iter 20 | exploitability\u22481.0")
            page.elapsedTimer.triggered()
            compare(page.elapsedTime, "00:01")
            fake.finishSolve(20)
            verify(page.iterationsPerSec > 0)
            verify(findChild(page, "speedCard").value !== "—")

            fake.loadCannedResults(200)
            findPage("HomePage").projectLoaded(shell.exportProjectState(), true)
            compare(findChild(page, "elapsedCard").value, "00:00")
            compare(findChild(page, "speedCard").value, "—")
            compare(findChild(page, "remainingCard").value, "--:--")
        }

        // Opening a project with results and showing the solve page printed "Polish loop detected".
        function test_solvePageAfterAProjectLoadLaysOutOnce() {
            failOnWarning(/Polish loop/)
            makeReady()
            fake.loadCannedResults(200)
            fake.statusText = "Loaded project (12 strategy nodes, 0 combo nodes)"
            findPage("HomePage").projectLoaded(shell.exportProjectState(), true)
            shortcutKeys.click(Qt.Key_3, Qt.ControlModifier)
            compare(shell.navIndex, 2)
            waitForRendering(solvePage())
            wait(200)
        }
    }
}
