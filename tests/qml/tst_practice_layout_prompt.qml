import QtQuick
import QtTest
import "support"

// The practice prompt in the application's shell: the answers a spot with several sizes offers,
// beside either seat, live and drilling, at the window sizes users have and in long-worded
// languages, each whole, inside the table area and clear of everything else on the table.
Item {
    id: stage

    width: 1600
    height: 1000

    PracticeLayoutTestCase {
        name: "PracticeLayoutPrompt"

        // The answers a spot with several sizes offers, beside either seat; at 1100 px the table
        // leaves them little room, less still under a logged hand's details.
        function test_promptClearOfTheTable_data() {
            return [
                { tag: "1100x800 IP 4 fr", w: 1100, h: 800, language: "fr", role: "IP", answers: 4, details: false },
                { tag: "1100x800 IP 4 pl", w: 1100, h: 800, language: "pl", role: "IP", answers: 4, details: false },
                { tag: "1100x800 OOP 4 fr", w: 1100, h: 800, language: "fr", role: "OOP", answers: 4, details: false },
                { tag: "1100x800 IP 3 ru, a logged hand under the table", w: 1100, h: 800, language: "ru", role: "IP",
                  answers: 3, details: true },
                { tag: "1100x800 IP 4 pl, a logged hand under the table", w: 1100, h: 800, language: "pl", role: "IP",
                  answers: 4, details: true },
                // No spot level with the seat's middle at any size: one beside its cards, not by
                // the other seat.
                { tag: "1100x800 IP 5 fr, a logged hand under the table", w: 1100, h: 800, language: "fr", role: "IP",
                  answers: 5, details: true, offLevel: true },
                { tag: "1100x800 IP 5 fr, a logged hand under the table, drilling", w: 1100, h: 800, language: "fr",
                  role: "IP", answers: 5, details: true, offLevel: true, drill: true },
                // Fold, Call, two raises and All-In: French leaves the least room past the dealer
                // button under its long board hint, live and in a drill of the spot.
                { tag: "1100x800 IP 5 fr", w: 1100, h: 800, language: "fr", role: "IP", answers: 5, details: false },
                { tag: "1100x800 IP 5 fr, drilling", w: 1100, h: 800, language: "fr", role: "IP", answers: 5, details: false,
                  drill: true },
                { tag: "1100x800 IP 6 de", w: 1100, h: 800, language: "de", role: "IP", answers: 6, details: false },
                { tag: "1100x800 OOP 6 ru, drilling", w: 1100, h: 800, language: "ru", role: "OOP", answers: 6, details: false,
                  drill: true },
                { tag: "1600x1000 IP 5 pl", w: 1600, h: 1000, language: "pl", role: "IP", answers: 5, details: false },
            ]
        }

        // Every answer of the prompt whole, inside the table area and clear of the dealer button,
        // both seats, the board and everything else on the table; full size wherever the table
        // leaves the room (1600 px).
        function test_promptClearOfTheTable(data) {
            const languages = testHarness.createLanguageManager()
            languages.setLanguage(data.language)
            try {
                const win = createTemporaryObject(windowComponent, stage)
                win.width = data.w
                win.height = data.h
                tryVerify(function () { return win.page && win.page.playAwaitingUserAction }, 3000)
                if (data.details)
                    win.logLongHand()
                win.offerAnswers(data.answers)
                if (data.role === "OOP") {
                    win.page.playMode = false
                    win.page.playMode = true
                    win.page.startPlaySession("OOP")
                }
                const table = findChild(win.page, "practiceView")
                if (data.drill) {
                    tryVerify(function () { const b = findChild(table, "drillButton"); return b && b.visible && b.enabled }, 3000)
                    mouseClick(findChild(table, "drillButton"))
                    tryVerify(function () { return win.page.playDrillMode && win.page.playAwaitingUserAction }, 3000)
                }
                const last = "practiceAction_" + (data.answers - 1)
                tryVerify(function () { const b = findChild(table, last); return b && b.visible }, 3000)
                waitForRendering(win)
                const shell = win.shell
                const area = rectOf(findChild(table, "tableArea"), shell)
                const others = ["dealerButton", "oopSeatGroup", "ipSeatGroup", "playBoardDisplay", "potPill", "playBoardHint",
                                "oppActionBubble", "drillButton", "oopContextBubble"]
                        .map(function (name) { return findChild(table, name) })
                        .filter(function (item) { return item && item.visible })
                for (let i = 0; i < data.answers; ++i) {
                    const button = findChild(table, "practiceAction_" + i)
                    const b = rectOf(button, shell)
                    verify(contains(area, b), button.text + " inside the table area " + JSON.stringify([b, area]))
                    for (const other of others)
                        verify(!overlaps(b, rectOf(other, shell)), button.text + " clear of " + other.objectName + " "
                               + JSON.stringify([b, rectOf(other, shell)]))
                    compare(visibleTexts(button, []).filter(function (t) { return t.truncated }).length, 0, button.text + " whole")
                }
                const prompt = findChild(table, "actionPrompt")
                const seat = rectOf(findChild(table, data.role === "OOP" ? "oopSeatGroup" : "ipSeatGroup"), shell)
                const p = rectOf(prompt, shell)
                if (!data.offLevel)
                    verify(p.y + p.h / 2 >= seat.y - 0.5 && p.y + p.h / 2 <= seat.y + seat.h + 0.5, "level with its seat")
                else
                    verify(p.y <= seat.y + seat.h + 0.5 && p.y + p.h >= seat.y - 0.5, "beside some of its seat's height "
                           + JSON.stringify([p, seat]))
                if (data.w >= 1600)
                    compare([prompt.scale, prompt.place.form], [1, 0], "full size, the kit's buttons")
            } finally {
                languages.setLanguage("en")
            }
        }
    }
}
