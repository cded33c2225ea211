import QtQuick
import QtTest
import "support"

// Practice on a tournament's spot in the application's shell: under the header's longer figures
// the decision's answers and the hand log's buttons are in the window without scrolling, in every
// language.
Item {
    id: stage

    width: 1600
    height: 1000

    PracticeLayoutTestCase {
        name: "PracticeLayoutTournament"

        // A tournament's header names its figures' unit and takes more room; the answers of the
        // decision and the hand log's buttons are still in the window without scrolling, in every
        // language at 1100 px, without a logged hand and with one.
        function test_tournamentAnswersOnScreen_data() {
            return languageRows([1100, 800], { details: false })
                   .concat([{ tag: "1100x800 fr, a logged hand under the table", w: 1100, h: 800, language: "fr", details: true },
                            { tag: "1100x800 ru, a logged hand under the table", w: 1100, h: 800, language: "ru", details: true },
                            { tag: "1600x1000 fr", w: 1600, h: 1000, language: "fr", details: false }])
        }

        function test_tournamentAnswersOnScreen(data) {
            const languages = testHarness.createLanguageManager()
            languages.setLanguage(data.language)
            try {
                const win = createTemporaryObject(windowComponent, stage, { tournament: true })
                win.width = data.w
                win.height = data.h
                tryVerify(function () { return win.page && win.page.playAwaitingUserAction }, 3000)
                verify(win.page.resultIsTournament)
                if (data.details)
                    win.logLongHand()
                win.offerAnswers(5)
                const table = findChild(win.page, "practiceView")
                tryVerify(function () { const b = findChild(table, "practiceAction_4"); return b && b.visible }, 3000)
                waitForRendering(win)
                const shell = win.shell
                compare(findChild(win.page, "resultsScroll").contentY, 0, "not scrolled")
                const others = ["dealerButton", "oopSeatGroup", "ipSeatGroup", "playBoardDisplay", "potPill", "playBoardHint",
                                "oppActionBubble", "drillButton"]
                        .map(function (name) { return findChild(table, name) })
                        .filter(function (item) { return item && item.visible })
                for (const name of ["practiceAction_0", "practiceAction_4", "handLogSettingsButton", "handLogStatisticsButton",
                                    "drillButton"]) {
                    const item = findChild(table, name)
                    const b = rectOf(item, shell)
                    verify(b.x >= 0 && b.y >= 0 && b.x + b.w <= data.w + 0.5 && b.y + b.h <= data.h + 0.5,
                           name + " in the window " + JSON.stringify(b))
                    compare(visibleTexts(item, []).filter(function (t) { return t.truncated }).length, 0, name + " whole")
                    if (/^practiceAction_/.test(name))
                        for (const other of others)
                            verify(!overlaps(b, rectOf(other, shell)), name + " clear of " + other.objectName)
                }
            } finally {
                languages.setLanguage("en")
            }
        }
    }
}
