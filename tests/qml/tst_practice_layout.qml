import QtQuick
import QtTest
import Varnholt
import "support"
import "gallery"
import "qrc:/Varnholt/components/random.js" as Random

// The practice table in the application's shell at the window sizes users have, in English,
// German and Russian, mid-hand: nothing overlaps, the board lies on the felt, the hand log's
// buttons are whole and on screen, and no label of the practice view is cut.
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

        function test_tableFits_data() {
            const rows = []
            for (const size of [[1100, 800], [1600, 1000]])
                for (const language of ["en", "de", "ru"])
                    rows.push({ tag: size[0] + "x" + size[1] + " " + language, w: size[0], h: size[1], language: language })
            return rows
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
            } finally {
                languages.setLanguage("en")
            }
        }
    }
}
