import QtQuick
import QtQuick.Controls
import QtTest
import "support"

// The practice table in the application's shell at the window sizes users have, in English,
// German and Russian, mid-hand: nothing overlaps, the board lies on the felt, the hand log's
// buttons are whole and on screen, and no label of the practice view is cut; under it a long
// logged hand's details, every text whole inside its column and inside every frame that clips it.
Item {
    id: stage

    width: 1600
    height: 1000

    PracticeLayoutTestCase {
        name: "PracticeLayoutTable"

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
