import QtQuick
import QtQuick.Controls
import QtTest
import Varnholt
import "support"
import "gallery"
import "qrc:/Varnholt/components/random.js" as Random

// The practice table in the application's shell at the window sizes users have, in English,
// German and Russian, mid-hand: nothing overlaps, the board lies on the felt, the hand log's
// buttons are whole and on screen, and no label of the practice view is cut; under it a long
// logged hand's details, every text whole inside its column and inside every frame that clips it.
Item {
    id: stage

    width: 1600
    height: 1000

    Component {
        id: windowComponent
        PracticeWindow {}
    }

    TestCase {
        name: "PracticeLayout"
        when: windowShown

        function cleanup() {
            Random.reset()
        }

        function rectOf(item, root) {
            const p = item.mapToItem(root, 0, 0)
            const q = item.mapToItem(root, item.width, item.height)
            return { x: Math.min(p.x, q.x), y: Math.min(p.y, q.y), w: Math.abs(q.x - p.x), h: Math.abs(q.y - p.y) }
        }

        function overlaps(a, b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h
        }

        function visibleTexts(item, out) {
            if (!item.visible)
                return out
            if (item.truncated !== undefined && item.text !== undefined && item.elide !== undefined)
                out.push(item)
            for (let i = 0; i < item.children.length; ++i)
                visibleTexts(item.children[i], out)
            return out
        }

        // The other seat's action and the drill's context stand beside a seat towards the hand
        // log: each bubble in view whole and inside the table area, a long translation wrapped
        // between its words.
        function verifyBubblesInside(table, shell) {
            const area = rectOf(findChild(table, "tableArea"), shell)
            for (const name of ["oppActionBubble", "oopContextBubble", "drillFeedbackToast"]) {
                const bubble = findChild(table, name)
                if (!bubble.visible)
                    continue
                const b = rectOf(bubble, shell)
                verify(b.x >= area.x - 0.5 && b.x + b.w <= area.x + area.w + 0.5, name + " inside the table area "
                       + JSON.stringify([b, area]))
                for (const t of visibleTexts(bubble, []))
                    verify(t.contentWidth <= t.width + 0.5 && t.contentHeight <= t.height + 0.5
                           && t.height + 0.5 < b.h, t.text + " whole in " + name)
            }
        }

        function windowSizesAndLanguages() {
            const rows = []
            for (const size of [[1100, 800], [1600, 1000]])
                for (const language of ["en", "de", "ru"])
                    rows.push({ tag: size[0] + "x" + size[1] + " " + language, w: size[0], h: size[1], language: language })
            return rows
        }

        function test_tableFits_data() {
            return windowSizesAndLanguages()
        }

        function test_tableFits(data) {
            const languages = testHarness.createLanguageManager()
            languages.setLanguage(data.language)
            try {
                const win = createTemporaryObject(windowComponent, stage)
                win.width = data.w
                win.height = data.h
                tryVerify(function () { return win.page && win.page.playAwaitingUserAction }, 3000)
                const table = findChild(win.page, "practiceView")
                tryVerify(function () { return table.visible && table.height > 200 })
                waitForRendering(win)
                const shell = win.shell
                const r = function (name, under) {
                    const item = findChild(under || table, name)
                    verify(item && item.visible, name + " shown")
                    return rectOf(item, shell)
                }
                const pot = r("potPill")
                const oop = r("oopSeatGroup")
                const ip = r("ipSeatGroup")
                const board = r("playBoardDisplay")
                verify(!overlaps(pot, oop), "the pot clear of OOP's seat " + JSON.stringify([pot, oop]))
                verify(!overlaps(pot, ip), "the pot clear of IP's seat")
                verify(!overlaps(board, oop) && !overlaps(board, ip), "the board clear of both seats")
                verify(!overlaps(pot, board), "the pot clear of the board")
                // The felt's ellipse in the painted table picture.
                const felt = r("playModeTablePaintedRect")
                const cx = felt.x + 0.5 * felt.w, cy = felt.y + 0.543 * felt.h
                for (const corner of [[board.x, board.y], [board.x + board.w, board.y], [board.x, board.y + board.h],
                                      [board.x + board.w, board.y + board.h]]) {
                    const e = Math.pow((corner[0] - cx) / (0.383 * felt.w), 2) + Math.pow((corner[1] - cy) / (0.286 * felt.h), 2)
                    verify(e <= 1, "board corner on the felt " + JSON.stringify(corner))
                }
                const area = r("tableArea")
                for (const seat of [oop, ip])
                    verify(seat.y >= area.y - 1 && seat.y + seat.h <= area.y + area.h + 1, "seat inside the table area")
                for (const name of ["handLogSettingsButton", "handLogStatisticsButton", "practiceAction_0", "practiceAction_1"]) {
                    const b = r(name)
                    verify(b.x >= 0 && b.y >= 0 && b.x + b.w <= data.w + 0.5 && b.y + b.h <= data.h + 0.5,
                           name + " on screen " + JSON.stringify(b))
                }
                const cut = visibleTexts(table, []).filter(function (t) { return t.truncated })
                                                   .map(function (t) { return t.text })
                compare(cut, [], "no cut label")
                verify(findChild(table, "oppActionBubble").visible, "OOP's action is shown: "
                       + JSON.stringify([win.page.playLastActionActor, win.page.playLastActionText, win.page.playNodeIndex]))
                verifyBubblesInside(table, shell)
            } finally {
                languages.setLanguage("en")
            }
        }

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

        function languageRows(size, extra) {
            return ["en", "de", "es", "fr", "it", "pl", "pt_BR", "ru"].map(function (language) {
                return Object.assign({ tag: size[0] + "x" + size[1] + " " + language, w: size[0], h: size[1], language: language },
                                     extra || {})
            })
        }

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

        function contains(outer, inner) {
            return inner.x >= outer.x - 0.5 && inner.x + inner.w <= outer.x + outer.w + 0.5
                   && inner.y >= outer.y - 0.5 && inner.y + inner.h <= outer.y + outer.h + 0.5
        }

        // What is wrong with one text of the details panel, or "": wider than itself unwrapped, a
        // wrapped line wider than the text, or reaching out of its column or of a frame that clips it
        // on the way up to the panel. The panel's own scrolling viewport only bounds it sideways:
        // what lies below is scrolled to.
        function textFault(t, panel, flick) {
            const tr = rectOf(t, panel)
            if (t.wrapMode === Text.NoWrap && t.elide === Text.ElideNone && t.implicitWidth > t.width + 0.5)
                return "narrower than its text"
            if (t.contentWidth > t.width + 0.5)
                return "a line wider than the text"
            let column = null
            for (let p = t.parent; p && p !== panel; p = p.parent) {
                if (/Column$/.test(p.objectName) && !column)
                    column = p
                if (!p.clip && p.objectName !== "stepChipFrame")
                    continue
                const pr = rectOf(p, panel)
                const inside = p === flick ? tr.x >= pr.x - 0.5 && tr.x + tr.w <= pr.x + pr.w + 0.5 : contains(pr, tr)
                if (!inside)
                    return "cut by " + (p.objectName || "a frame") + " " + JSON.stringify([tr, pr])
            }
            if (!column)
                return "in no column"
            if (!contains(rectOf(column, panel), tr))
                return "out of " + column.objectName
            if (t.mapToItem(flick.contentItem, 0, t.height).y > flick.contentHeight + 0.5)
                return "below the scrolled area"
            return ""
        }

        function test_detailsWhole_data() {
            return windowSizesAndLanguages()
        }

        // A finished hand, then a long logged one selected: a mistake, every street played.
        function test_detailsWhole(data) {
            const languages = testHarness.createLanguageManager()
            languages.setLanguage(data.language)
            try {
                const win = createTemporaryObject(windowComponent, stage)
                win.width = data.w
                win.height = data.h
                tryVerify(function () { return win.page && win.page.playAwaitingUserAction }, 3000)
                win.page._handlePlayChoice(1)
                tryVerify(function () { return win.page.playHandComplete })
                win.logLongHand()
                const table = findChild(win.page, "practiceView")
                const panel = findChild(table, "handDetailsPanel")
                tryVerify(function () { return panel.visible && panel.height >= 120 })
                waitForRendering(win)
                const flick = findChild(panel, "handDetailsFlick")
                compare(findChild(panel, "correctText").visible, true)
                const texts = visibleTexts(panel, []).filter(function (t) { return t.text !== "" })
                verify(texts.length >= 18, "the hand's texts are all there: " + texts.length)
                const faults = texts.map(function (t) { const f = textFault(t, panel, flick); return f ? t.text + ": " + f : "" })
                                    .filter(function (f) { return f !== "" })
                compare(faults, [], "every text whole")
                compare(findChild(panel, "handDetailsScrollBar").policy === ScrollBar.AlwaysOn,
                        flick.contentHeight > flick.height + 0.5, "a scroll bar exactly when there is more below")
                if (flick.contentHeight > flick.height + 0.5) {
                    // The wheel over a street's steps, which fit, brings up the rows below.
                    const chip = findChild(findChild(panel, "turnColumn"), "stepChip")
                    mouseWheel(chip, 5, 5, 0, -120)
                    tryVerify(function () { return flick.contentY > 0 }, 1000, "the panel scrolls under the wheel")
                }
                // The button that deals again stands clear of the seat beside it and whole.
                const shell = win.shell
                const again = findChild(table, "anotherHandButton")
                verify(again.visible)
                const b = rectOf(again, shell)
                for (const seat of ["ipSeatGroup", "oopSeatGroup"])
                    verify(!overlaps(b, rectOf(findChild(table, seat), shell)), "Another hand clear of " + seat + " "
                           + JSON.stringify([b, rectOf(findChild(table, seat), shell)]))
                verify(contains(rectOf(findChild(table, "tableArea"), shell), b), "Another hand inside the table area")
                compare(visibleTexts(again, []).filter(function (t) { return t.truncated }).length, 0)
            } finally {
                languages.setLanguage("en")
            }
        }
    }
}
