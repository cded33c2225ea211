import QtQuick
import QtTest
import Varnholt
import "support"
import "../../qml/pages/settings/settings.js" as Rules

// Twenty language changes through the settings page's real box, each followed by a walk over every
// page by the top bar and the results page's practice mode, with the real language manager: a
// retranslation rebuilds whatever was built from translated texts, and the pages lay out again
// after it, at a window width that changes too (a layout that decides its rows may then settle
// differently in the hidden page than where it was last shown). Any warning fails. Crashes of the
// layouts show on the real window only: the walk runs in the OpenGL run (xcb) and is skipped in the
// software one.
Item {
    id: stage

    width: 1400
    height: 900

    Component {
        id: fakeComponent

        FakeController {}
    }

    Component {
        id: shellComponent

        AppShell {
            height: stage.height
        }
    }

    // Dialogs of the kit as the pages hold them: created with the page, closed until asked for.
    Component {
        id: unsavedComponent

        UnsavedWorkDialog {}
    }

    Component {
        id: messageComponent

        MessageBox {
            host: stage
            title: qsTranslate("AppShell", "Some values were not loaded")
            text: qsTranslate("AppShell", "These values of the project are outside what their fields accept; each field keeps its default.")
            cancellable: true
        }
    }

    Component {
        id: chooserComponent

        FileChooserDialog {
            saveMode: true
            title: qsTranslate("HomePage", "Save Project")
        }
    }

    ShortcutKeys {
        id: shortcutKeys

        test: testCase
    }

    TestCase {
        id: testCase

        name: "LanguageSwitch"
        when: windowShown

        property var languages: null

        function init() {
            testHarness.clearSettings()
            failOnWarning(/.*/)
        }

        function cleanup() {
            if (testCase.languages)
                testCase.languages.setLanguage("en")
            testCase.languages = null
            testHarness.inject("appController", null)
            testHarness.inject("languageManager", null)
            testHarness.clearSettings()
        }

        function settled(item) {
            tryVerify(() => {
                for (let it = item; it; it = it.parent) {
                    if (isPolishScheduled(it))
                        return false
                }
                return true
            }, 10000, "laid out: " + item)
        }

        function openTab(shell, index) {
            const tab = findChild(shell, "tab" + index)
            verify(tab && tab.enabled, "tab " + index)
            settled(tab)
            mouseClick(tab)
            tryCompare(shell, "navIndex", index)
            settled(findChild(shell, ["homePage", "projectPage", "solvePage", "resultsPage", "settingsPage"][index]))
        }

        function pickLanguage(shell, code) {
            const box = findChild(findChild(shell, "settingsPage"), "languageBox")
            verify(box)
            settled(box)
            mouseClick(box)
            tryVerify(() => box.popup.opened, 5000, "the language list opens")
            const list = box.popup.contentItem
            const index = Rules.LANGUAGE_CODES.indexOf(code)
            list.positionViewAtIndex(index, ListView.Contain)
            let entry = null
            tryVerify(() => (entry = list.itemAtIndex(index)) !== null, 5000, "the entry of " + code)
            settled(entry)
            mouseClick(entry)
            tryCompare(testCase.languages, "currentLanguage", code)
            tryVerify(() => !box.popup.visible, 5000, "the language list closes")
        }

        // Every text the popup shows is whole: not elided, and a line that does not wrap is as wide as
        // it needs.
        function cutTexts(item) {
            let cut = []
            const visit = it => {
                if (!it.visible)
                    return
                if (it.text !== undefined && it.truncated !== undefined && it.text !== "") {
                    const wraps = it.wrapMode !== undefined && it.wrapMode !== Text.NoWrap
                    if (it.truncated || (!wraps && it.implicitWidth > it.width + 0.5))
                        cut.push("\"" + it.text + "\" " + it.width.toFixed(1) + " of " + it.implicitWidth.toFixed(1))
                }
                for (let i = 0; i < it.children.length; ++i)
                    visit(it.children[i])
            }
            visit(item)
            return cut
        }

        function test_closedDialogsTakeTheNewWidths_data() {
            return [
                { tag: "unsaved-work prompt", component: unsavedComponent },
                { tag: "message box", component: messageComponent },
                { tag: "file dialog", component: chooserComponent },
            ]
        }

        // A dialog created in English and first opened after a switch: each button as wide as its
        // new label (several change at once in the closed dialog's layouts).
        function test_closedDialogsTakeTheNewWidths(data) {
            testCase.languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", testCase.languages)
            testCase.languages.setLanguage("en")
            const dialog = createTemporaryObject(data.component, stage)
            for (const code of ["de", "ru", "en", "fr"]) {
                testCase.languages.setLanguage(code)
                dialog.open()
                tryVerify(() => dialog.opened, 5000, "opens in " + code)
                settled(dialog.contentItem)
                compare(cutTexts(dialog.contentItem).concat(dialog.footer ? cutTexts(dialog.footer) : []), [],
                        data.tag + " in " + code)
                dialog.close()
                tryVerify(() => !dialog.visible, 5000, "closes in " + code)
            }
        }

        // The real controller's grammar refuses "3x" as OOP's river bet (a raise size only) and "x" as
        // IP's flop bet (no size): the gate's reason beside Continue and the field's own mark read in
        // the language chosen, also after a switch made while they are shown; the reason that comes
        // next, once the river is mended, too.
        function test_refusedSizingFollowsTheSwitch_data() {
            return [
                { tag: "pl to ru", from: "pl", to: "ru",
                  river: ["Rozmiary betów OOP na riverze: „3x” to tylko rozmiar podbicia",
                          "Размеры ставок OOP на ривере: «3x» — только размер рейза"],
                  riverMark: ["„3x” to tylko rozmiar podbicia", "«3x» — только размер рейза"],
                  flop: ["„x” nie jest rozmiarem", "«x» — не размер"],
                  next: "Размеры ставок IP на флопе: «x» — не размер" },
                { tag: "en to de", from: "en", to: "de",
                  river: ["OOP river bet sizes: \"3x\" is a raise size only",
                          "OOP-Bet-Größen am River: „3x“ ist nur als Raise-Größe möglich"],
                  riverMark: ["\"3x\" is a raise size only", "„3x“ ist nur als Raise-Größe möglich"],
                  flop: ["\"x\" is not a size", "„x“ ist keine Größe"],
                  next: "IP-Bet-Größen am Flop: „x“ ist keine Größe" },
            ]
        }

        function test_refusedSizingFollowsTheSwitch(data) {
            testCase.languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", testCase.languages)
            const controller = testHarness.createRealController()
            testHarness.inject("appController", controller)
            const shell = createTemporaryObject(shellComponent, stage, { controller: controller, width: 1100 })
            shell.resetToDefaults()
            waitForRendering(shell)
            openTab(shell, 4)
            pickLanguage(shell, data.from)

            openTab(shell, 1)
            const page = findChild(shell, "projectPage")
            const typeSizes = (name, text) => {
                const field = findChild(page, name)
                settled(field)
                mouseClick(field)
                keyClick(Qt.Key_A, Qt.ControlModifier)
                for (const c of text)
                    keyClick(c)
                keyClick(Qt.Key_Tab)
                return field
            }
            const river = typeSizes("oopRiverBetSizesTextField", "33, 3x")
            const flop = typeSizes("ipFlopBetSizesTextField", "x")
            const reason = findChild(page, "solveRefusalLine")
            compare(reason.text, data.river[0])
            compare(river.problem, data.riverMark[0], "the field the gate names")
            compare(flop.problem, data.flop[0], "a field the grammar marks")

            openTab(shell, 4)
            pickLanguage(shell, data.to)
            openTab(shell, 1)
            compare(reason.text, data.river[1], "the gate's reason after the switch")
            compare(river.problem, data.riverMark[1], "the river field's mark after the switch")
            compare(flop.problem, data.flop[1], "the grammar's mark after the switch")

            typeSizes("oopRiverBetSizesTextField", "33")
            compare(reason.text, data.next, "the next reason, in the language now chosen")
            openTab(shell, 4)
            pickLanguage(shell, "en")
        }

        // The window resized while another page shows, then the set-up page: laid out for the size
        // it is shown at, its board card holds its cards (they grow with the page's scale) inside
        // its frame, as when the resize happens in view.
        function test_pageShownAfterAResize_data() {
            return [
                { tag: "de, 1100 to 1600 on the results page, a tournament", language: "de", from: 1100, to: 1600, on: 3,
                  tournament: true },
                { tag: "fr, 1100 to 1600 on the home page", language: "fr", from: 1100, to: 1600, on: 0 },
                { tag: "en, 1600 to 1100 on the settings page", language: "en", from: 1600, to: 1100, on: 4 },
                { tag: "en, 1100 to 1600 in view", language: "en", from: 1100, to: 1600, on: 1 },
                // Back to 1100 with the set-up in view, and the same once more.
                { tag: "fr, twice 1100 to 1600 on the results page, a tournament", language: "fr", from: 1100, to: 1600,
                  on: 3, tournament: true, rounds: 2 },
            ]
        }

        function test_pageShownAfterAResize(data) {
            testCase.languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", testCase.languages)
            testCase.languages.setLanguage(data.language)
            const fake = createTemporaryObject(fakeComponent, stage)
            testHarness.inject("appController", fake)
            const shell = createTemporaryObject(shellComponent, stage, { controller: fake, width: data.from })
            shell.resetToDefaults()
            if (data.tournament)
                shell.utilityModel = "icm"
            fake.lastUiCfg = { variant: "holdem", board: shell.boardText, utility_model: shell.utilityModel }
            fake.loadCannedResults(200)
            for (let round = 1; round <= (data.rounds || 1); ++round) {
                openTab(shell, 1)
                shell.width = data.from
                openTab(shell, data.on)
                shell.width = data.to
                settled(findChild(shell, ["homePage", "projectPage", "solvePage", "resultsPage", "settingsPage"][data.on]))
                openTab(shell, 1)
                const page = findChild(shell, "projectPage")
                const card = findChild(page, "boardCard")
                const board = findChild(card, "boardDisplay")
                settled(board)
                waitForRendering(shell)
                const c = card.mapToItem(shell, 0, 0)
                const b = board.mapToItem(shell, 0, 0)
                const bh = Math.max(board.height, board.implicitHeight)
                verify(b.y + bh <= c.y + card.height - card.bottomPadding + 0.5, "round " + round
                       + ": the cards inside the board card's frame: " + JSON.stringify([b.y + bh, c.y + card.height]))
                compare(board.height, board.implicitHeight, "the board as tall as its cards")
                verify(b.x >= c.x && b.x + board.width <= c.x + card.width + 0.5, "and as wide")
            }
        }

        // Notes that stand for a few seconds read in the language chosen while they stand: the top
        // bar's notice (F5 before any project) and a number field's refusal under the field.
        function test_passingNotesFollowTheSwitch() {
            testCase.languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", testCase.languages)
            testCase.languages.setLanguage("en")
            const fake = createTemporaryObject(fakeComponent, stage)
            testHarness.inject("appController", fake)
            const shell = createTemporaryObject(shellComponent, stage, { controller: fake, width: 1100 })
            waitForRendering(shell)

            // The notice stands for as long as the switch takes on a busy machine.
            findChild(shell, "noticeTimer").duration = 3600000
            shortcutKeys.click(Qt.Key_F5)
            const label = findChild(shell, "statusLabel")
            tryCompare(label, "text", "Start a project first")
            testCase.languages.setLanguage("de")
            compare(label.text, "Zuerst ein Projekt beginnen", "the top bar's notice after the switch")

            testCase.languages.setLanguage("en")
            shell.resetToDefaults()
            openTab(shell, 1)
            const pot = findChild(findChild(shell, "projectPage"), "startingPotField")
            settled(pot)
            mouseClick(pot)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of "abc")
                keyClick(c)
            keyClick(Qt.Key_Tab)
            const note = findChild(pot, "refusalNotice")
            tryCompare(note, "visible", true)
            const kept = pot.shown
            compare(note.text, "Not a number. Kept " + kept + ".")
            testCase.languages.setLanguage("ru")
            compare(note.text, "Это не число. Оставлено " + kept + ".", "the field's note after the switch")
        }

        function test_twentySwitchesWithPageChanges() {
            if (!openGlRun)
                skip("runs on the real window (the OpenGL run on xcb)")
            testCase.languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", testCase.languages)
            const fake = createTemporaryObject(fakeComponent, stage)
            testHarness.inject("appController", fake)
            const shell = createTemporaryObject(shellComponent, stage, { controller: fake, width: stage.width })
            shell.resetToDefaults()
            fake.answerEstimate(2 * 1073741824)
            fake.loadCannedResults(200)
            verify(shell.canSolve)
            waitForRendering(shell)
            settled(shell)

            const codes = ["de", "en", "ru", "pl", "en", "es", "fr", "en", "it", "pt_BR"]
            for (let i = 0; i < 20; ++i) {
                const code = codes[i % codes.length]
                openTab(shell, 4)
                pickLanguage(shell, code)
                shell.width = stage.width - [160, 0, 100][i % 3]
                for (const index of [3, 0, 1, 2, 3])
                    openTab(shell, index)
                const results = findChild(shell, "resultsPage")
                const viewMode = findChild(results, "viewModeButton")
                mouseClick(viewMode)
                tryVerify(() => findChild(results, "practiceView").visible, 5000, "practice mode, switch " + i)
                mouseClick(viewMode)
                tryVerify(() => !findChild(results, "practiceView").visible, 5000, "the range view, switch " + i)
            }
            openTab(shell, 4)
            pickLanguage(shell, "en")
        }
    }
}
