import QtQuick
import QtTest
import Varnholt
import "support"

// The top bar: the status chip through a solve, the 100 % scale, tab enabling, clicks and tooltips.
Item {
    id: stage

    width: 1200
    height: 100

    Theme {
        id: appTheme
    }

    Component {
        id: fakeComponent

        FakeController {}
    }

    Component {
        id: barComponent

        TopBar {
            width: stage.width
            theme: appTheme
        }
    }

    SignalSpy {
        id: navigateSpy

        signalName: "navigate"
    }

    TestCase {
        name: "TopBar"
        when: windowShown

        property var fake
        property var bar

        function cleanup() {
            testHarness.resetSystemClock()
        }

        function init() {
            fake = createTemporaryObject(fakeComponent, stage)
            bar = createTemporaryObject(barComponent, stage, { controller: fake })
            navigateSpy.clear()
            navigateSpy.target = bar
        }

        // The notice and F5's refusal stand for as long as a test takes over its steps after them.
        function holdNotices() {
            findChild(bar, "noticeTimer").duration = 3600000
        }

        function chip() {
            return [findChild(bar, "statusLabel").text, findChild(bar, "statusPercent").visible
                    ? findChild(bar, "statusPercent").text : ""]
        }

        function test_solveAsTheBarSeesIt() {
            bar.maxIterations = 2000
            bar.targetExploitability = 0.5
            compare(bar.progressWheelTotalIterations, 125)
            fake.running = true
            fake.statusText = "Starting..."
            compare(chip(), ["Starting", "0%"])
            fake.emitProgress(0, "Init: building game object...")
            compare(chip(), ["Initializing", "0%"])
            fake.emitProgress(0.05, "Iter 100 | exploitability\u22480.7")
            compare(chip(), ["Solving", "80%"])
            fake.emitProgress(0.175, "Iter 350 | exploitability\u22480.4")
            fake.emitProgress(0.175, "Finalizing: computing results...")
            compare(chip(), ["Finalizing", "100%"])
            compare(bar.currentIteration, 350)
            fake.finishSolve(350)
            compare(chip(), ["Ready", ""])
            compare(bar._lastIterFromStatusText, 0)
            verify(bar.tabEnabled(3))
        }

        // A turn spot with a pot of 10 and a 0.5 % target (0.05 chips), stopped at 400 iterations
        // with 0.51; the controller's own text stays "Done".
        function test_iterationLimitIsNotReady() {
            bar.maxIterations = 400
            bar.targetExploitability = 0.5
            fake.lastUiCfg = { starting_pot: 10, target_exploitability: 0.05, max_iterations: 400 }
            fake.running = true
            fake.emitProgress(0.5, "Iter 200 | exploitability\u224860.0")
            fake.finishSolve(400)
            fake.resultStartingPot = 10
            fake.resultExploitability = 0.51
            compare(fake.statusText, "Done")
            compare(chip(), ["Iteration limit reached: 0.51 of target 0.05", ""])
            compare(String(findChild(bar, "statusLabel").color), String(appTheme.warn))
            fake.resultExploitability = 0.04
            compare(chip(), ["Ready", ""], "a run that met its target is plainly ready")
        }

        // A start the controller took while the previous solve still stops: the chip says so, in
        // the page's words, with no percentage yet.
        function test_startWaitingForThePreviousSolve() {
            bar.maxIterations = 400
            fake.running = true
            fake.statusText = "Stopping the previous solve…"
            compare(chip(), ["Stopping the previous solve…", ""])
            compare(String(findChild(bar, "statusLabel").color), String(appTheme.success))
            fake.statusText = "Starting..."
            compare(chip(), ["Starting", "0%"])
        }

        function test_heldIterationAcrossFinalizing() {
            bar.maxIterations = 400
            bar.targetExploitability = 0
            fake.running = true
            fake.emitProgress(0.5, "Iter 200 | exploitability\u22480.4")
            fake.emitProgress(0.999, "Finalizing: building result snapshot...")
            compare(bar.currentIteration, 200)
            compare(chip(), ["Finalizing", "50%"])
        }

        function test_cancellingFollowsProgress() {
            bar.maxIterations = 400
            bar.targetExploitability = 0
            fake.running = true
            fake.emitProgress(0.25, "Iter 100 | e")
            fake.cancelSolve()
            compare(chip(), ["Solving", "25%"])
            fake.finishCancelled()
            compare(chip(), ["Ready", ""])
            verify(!bar.tabEnabled(3))
        }

        // One colour per state: the label, the dot and the chip's border agree, a warning in the
        // colour of a ready spot's frame included.
        function test_chipColourPerState_data() {
            return [
                { tag: "ready", canSolve: true, colour: "success" },
                { tag: "not ready", canSolve: false, colour: null },
                { tag: "iteration limit on a ready spot", canSolve: true, shortfall: true, colour: "warn" },
                { tag: "a notice", canSolve: true, notice: true, colour: "warn" },
                { tag: "a refusal", canSolve: false, refusal: true, colour: "warn" },
                { tag: "solving", canSolve: true, running: true, colour: "success" },
            ]
        }

        function test_chipColourPerState(data) {
            bar.canSolve = data.canSolve
            bar.maxIterations = 400
            bar.targetExploitability = 0.5
            if (data.shortfall) {
                fake.lastUiCfg = { starting_pot: 10, target_exploitability: 0.05, max_iterations: 400 }
                fake.running = true
                fake.emitProgress(0.5, "Iter 200 | exploitability\u224860.0")
                fake.finishSolve(400)
                fake.resultStartingPot = 10
                fake.resultExploitability = 0.51
                verify(bar.iterationLimitShortfall)
            }
            if (data.notice)
                bar.showNotice(function () { return "Saved" })
            if (data.refusal) {
                bar.solveRefusalReason = "Not ready: enter a valid board first"
                bar.showRefusal()
            }
            if (data.running) {
                fake.running = true
                fake.emitProgress(0.25, "Iter 100 | e")
            }
            const chipItem = findChild(bar, "statusChip")
            const colours = [findChild(bar, "statusLabel").color, findChild(bar, "statusDot").color, chipItem.border.color]
                            .map(String)
            if (data.colour)
                compare(colours, [0, 1, 2].map(function () { return String(appTheme[data.colour]) }))
            else
                compare(colours, [String(appTheme.textMuted), String(appTheme.textFaint), String(appTheme.stroke)])
        }

        // A notice and F5's refusal stay their time also when the animation clock, which Qt
        // Quick's timers keep, leaps ahead on a busy machine: the notice timer's early tick is
        // emulated by emitting it at once, well inside the notice's time.
        function test_noticeOutlastsAnEarlyTick_data() {
            return [
                { tag: "a notice", notice: "Saved" },
                { tag: "a refusal", refusal: "IP turn raise sizes are empty — type sizes, or \",\" for none" },
            ]
        }

        function test_noticeOutlastsAnEarlyTick(data) {
            holdNotices()
            if (data.notice) {
                bar.showNotice(function () { return data.notice })
            } else {
                bar.solveRefusalReason = data.refusal
                bar.showRefusal()
            }
            findChild(bar, "noticeTimer").triggered()
            compare(chip()[0], data.notice || data.refusal)
        }

        // The system clock set back (an NTP step, a hand change) while a notice shows leaves the
        // notice its few seconds: a wait on the time of day went on for what the clock went back.
        // It goes within a bound far above its six seconds and far below a notice that stays on.
        function test_noticeLastsItsTimeWhenTheClockIsSetBack() {
            const shownAt = testHarness.monotonicMs()
            bar.showNotice(function () { return "Saved" })
            wait(1000)
            testHarness.shiftSystemClock(-3600000)
            tryVerify(() => chip()[0] !== "Saved", 60000, "the notice goes")
            const shown = testHarness.monotonicMs() - shownAt
            verify(shown >= 6000, "not before its six seconds")
            verify(shown < 20000, "gone within 20 s, not after " + Math.round(shown) + " ms")
        }

        function test_readyColours() {
            const label = findChild(bar, "statusLabel")
            bar.canSolve = false
            compare(String(label.color), String(appTheme.textMuted))
            compare(String(findChild(bar, "statusDot").color), String(appTheme.textFaint))
            bar.canSolve = true
            compare(String(label.color), String(appTheme.success))
        }

        function test_noController() {
            bar.controller = null
            bar.canSolve = false
            compare(chip(), ["Ready", ""])
            compare(bar.progressWheelValue, 0)
            verify(!bar.tabEnabled(3))
            verify(bar.tabEnabled(0))
        }

        function test_tabsWhileRunningOnSolvePage() {
            bar.currentPage = 2
            fake.running = true
            compare([0, 1, 2, 3, 4].map(bar.tabEnabled), [false, false, true, false, false])
            mouseClick(findChild(bar, "tab0"))
            compare(navigateSpy.count, 0)
            mouseClick(findChild(bar, "tab2"))
            compare(navigateSpy.count, 1)
            compare(navigateSpy.signalArguments[0][0], 2)
            bar.currentPage = 0
            compare([0, 1, 2, 3, 4].map(bar.tabEnabled), [true, true, true, false, true])
        }

        function test_tabRules_data() {
            return [
                { tag: "no project", project: false, canSolve: true, results: 0, enabled: [true, false, true, false, true] },
                { tag: "cannot solve", project: true, canSolve: false, results: 0, enabled: [true, true, false, false, true] },
                { tag: "with results", project: true, canSolve: true, results: 40, enabled: [true, true, true, true, true] },
            ]
        }

        function test_tabRules(data) {
            bar.projectEnabled = data.project
            bar.canSolve = data.canSolve
            if (data.results > 0)
                fake.loadCannedResults(data.results)
            compare([0, 1, 2, 3, 4].map(bar.tabEnabled), data.enabled)
        }

        function test_clickAndTooltip() {
            bar.projectEnabled = false
            bar.currentPage = 4
            mouseClick(findChild(bar, "tab4"))      // the current page emits too
            compare(navigateSpy.count, 1)
            const setup = findChild(bar, "tab1")
            mouseClick(setup)
            compare(navigateSpy.count, 1)
            mouseMove(setup, setup.width / 2, setup.height / 2)
            tryCompare(setup, "hintShown", true, 5000)
            compare(setup.hint, "Start a new project (or load one) from Home to enable Project")
            const home = findChild(bar, "tab0")
            mouseMove(home, home.width / 2, home.height / 2)
            wait(500)
            verify(!home.hintShown)
            verify(!setup.hintShown)
        }

        // A solve cut by its own iteration limit, in every language, with the current page's tab
        // in bold at the end of the row or before it: at 1100 px (the narrowest window users have
        // reported on) every tab stays whole and the chip stands clear of them, wrapping its
        // label rather than cutting a tab.
        function test_longStatusLeavesTheTabsWhole_data() {
            const rows = []
            for (const language of ["en", "de", "es", "fr", "it", "pl", "pt_BR", "ru"])
                for (const page of [1, 3, 4])
                    for (const figures of [[120.11, 0.001], [3, 0.00018]])
                        rows.push({ tag: language + " page " + page + " " + figures.join(" of "), language: language,
                                    page: page, exploitability: figures[0], target: figures[1] })
            return rows
        }

        function test_longStatusLeavesTheTabsWhole(data) {
            const languages = testHarness.createLanguageManager()
            languages.setLanguage(data.language)
            try {
                bar.width = 1100
                bar.currentPage = data.page
                fake.lastUiCfg = { starting_pot: 18, target_exploitability: data.target, max_iterations: 400 }
                fake.running = true
                fake.finishSolve(400)
                fake.resultExploitability = data.exploitability
                const label = findChild(bar, "statusLabel")
                verify(label.text.indexOf(fake.resultExploitability.toFixed(2)) >= 0, label.text)
                waitForRendering(bar)
                const row = findChild(bar, "tab0").parent
                verify(row.width >= row.implicitWidth - 0.5, "the tab row keeps its width: " + row.width + " of " + row.implicitWidth)
                for (let i = 0; i < 5; ++i) {
                    const tab = findChild(bar, "tab" + i)
                    verify(tab.x + tab.width <= row.width + 0.5, "tab " + i + " whole")
                }
                const chip = findChild(bar, "statusChip")
                const area = chip.parent
                verify(area.x >= row.x + row.implicitWidth + 20 - 0.5, "the chip 20 px past the tabs: " + area.x)
                verify(area.x + chip.width <= bar.width - 20 + 0.5, "the chip 20 px from the bar's end")
                verify(chip.y >= 0 && chip.y + chip.height <= area.height, "the chip inside the bar")
                verify(!label.truncated, "the label whole: " + label.text)
                verify(label.height <= chip.height - 8, "the label inside the chip")
            } finally {
                languages.setLanguage("en")
            }
        }

        // A status no room holds: two lines, the rest elided, the whole text in the chip's tooltip.
        function test_statusTooLongForTheRoom() {
            bar.width = 1100
            bar.currentPage = 3
            fake.lastUiCfg = { starting_pot: 18, target_exploitability: 0.00018, max_iterations: 400 }
            fake.running = true
            fake.finishSolve(400)
            bar.solveRefusalReason = "Not ready: " + new Array(12).join("the memory this spot needs is more than this machine has, ")
            holdNotices()
            bar.showRefusal()
            const label = findChild(bar, "statusLabel")
            const chip = findChild(bar, "statusChip")
            verify(label.truncated)
            compare(label.lineCount, 2)
            verify(chip.parent.x >= findChild(bar, "tab0").parent.implicitWidth + 40 - 0.5, "the tabs keep their room")
            const tip = findChild(bar, "statusTip")
            mouseMove(chip, chip.width / 2, chip.height / 2)
            tryCompare(tip, "visible", true, 3000)
            compare(tip.text, bar.solveRefusalReason)
            mouseMove(stage, 5, 95)
            tryCompare(tip, "visible", false, 3000)
        }

        function test_chipStaysOnTheBar() {
            const area = findChild(bar, "statusChip").parent
            compare(area.x, Math.floor(bar.width - area.width - 20))
            bar.width = 50
            compare(area.x, 0)
        }
    }
}
