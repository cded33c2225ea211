import QtQuick
import QtTest
import "support"

// The practice drill's controls in the application's shell: the drill's button at the felt's
// corner, clear of both seats' cards and whole in every language, its context beside the seat and
// the answers clear of it.
Item {
    id: stage

    width: 1600
    height: 1000

    PracticeLayoutTestCase {
        name: "PracticeLayoutDrill"

        // The drill's button at the felt's corner, clear of the cards of both seats and whole, in
        // every language at 1100 px: "Stop drill" is longest in Russian, facing a check or a bet,
        // with a logged hand's details under the table or without, and after a switch to Russian
        // in the middle of the drill.
        function test_drillControlsClearOfTheCards_data() {
            const rows = languageRows([1100, 800], { facing: "bet", details: false })
            for (const facing of ["check", "bet"])
                for (const details of [false, true])
                    rows.push({ tag: "1100x800 ru facing a " + facing + (details ? ", a logged hand under the table" : ""),
                                w: 1100, h: 800, language: "ru", facing: facing, details: details })
            rows.push({ tag: "1100x800 en switched to ru while drilling", w: 1100, h: 800, language: "en", facing: "bet",
                        details: false, switchTo: "ru" })
            rows.push({ tag: "1600x1000 ru", w: 1600, h: 1000, language: "ru", facing: "bet", details: false })
            return rows
        }

        function test_drillControlsClearOfTheCards(data) {
            const languages = testHarness.createLanguageManager()
            languages.setLanguage(data.language)
            try {
                const win = createTemporaryObject(windowComponent, stage)
                win.width = data.w
                win.height = data.h
                tryVerify(function () { return win.page && win.page.playAwaitingUserAction }, 3000)
                if (data.details)
                    win.logLongHand()
                win.offerAnswers(5)
                if (data.facing === "check") {
                    // OOP's first answer is Check.
                    win.page._resetToRootAndRestartHand()
                    tryVerify(function () { return win.page.playAwaitingUserAction && win.page.playNodeIndex === 1 }, 3000)
                }
                const table = findChild(win.page, "practiceView")
                const drill = findChild(table, "drillButton")
                tryVerify(function () { return drill.visible && drill.enabled }, 3000)
                mouseClick(drill)
                tryVerify(function () { return win.page.playDrillMode && win.page.playAwaitingUserAction }, 3000)
                if (data.switchTo)
                    languages.setLanguage(data.switchTo)
                tryCompare(drill, "text", qsTranslate("ResultsPage", "Stop drill"))
                waitForRendering(win)
                const shell = win.shell
                const b = rectOf(drill, shell)
                for (const name of ["ipSeatGroup", "oopSeatGroup", "playBoardDisplay", "playBoardHint", "potPill", "dealerButton"]) {
                    const other = findChild(table, name)
                    if (other.visible)
                        verify(!overlaps(b, rectOf(other, shell)), "the drill button clear of " + name + " "
                               + JSON.stringify([b, rectOf(other, shell)]))
                }
                verify(contains(rectOf(findChild(table, "tableArea"), shell), b), "inside the table area "
                       + JSON.stringify([b, rectOf(findChild(table, "tableArea"), shell)]))
                compare(visibleTexts(drill, []).filter(function (t) { return t.truncated }).length, 0, "whole")
                // The board does not change while drilling: no hint says it does.
                compare(findChild(table, "playBoardHint").visible, false, "no board hint while drilling")
                verify(findChild(table, "oopContextBubble").visible, "OOP's action shown for the drilled IP decision")
                verifyBubblesInside(table, shell)
                const answers = table.practice.promptActions.length
                verify(answers >= 2, "answers offered: " + answers)
                for (let i = 0; i < answers; ++i) {
                    const answer = findChild(table, "practiceAction_" + i)
                    verify(answer && answer.visible && !overlaps(rectOf(answer, shell), b), "answer " + i + " clear of it "
                           + JSON.stringify([rectOf(answer, shell), b]))
                }
            } finally {
                languages.setLanguage("en")
            }
        }
    }
}
