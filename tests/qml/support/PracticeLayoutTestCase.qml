import QtQuick
import QtTest
import "../gallery"
import "qrc:/Varnholt/components/random.js" as Random

// A test case over the practice table in the application's shell (PracticeWindow: the controller
// double, mid-hand) for the files that test its layout by concern: each test makes its window in
// the test case's parent (the stage) at the size and in the language of its row; the geometry
// helpers read every rectangle in the shell's coordinates.
TestCase {
    id: layoutTest

    readonly property Component windowComponent: Component {
        PracticeWindow {}
    }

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

    function contains(outer, inner) {
        return inner.x >= outer.x - 0.5 && inner.x + inner.w <= outer.x + outer.w + 0.5
               && inner.y >= outer.y - 0.5 && inner.y + inner.h <= outer.y + outer.h + 0.5
    }

    function visibleTexts(item, out) {
        if (!item.visible)
            return out
        if (item.truncated !== undefined && item.text !== undefined && item.elide !== undefined)
            out.push(item)
        for (let i = 0; i < item.children.length; ++i)
            layoutTest.visibleTexts(item.children[i], out)
        return out
    }

    // The other seat's action and the drill's context stand beside a seat towards the hand
    // log: each bubble in view whole and inside the table area, a long translation wrapped
    // between its words.
    function verifyBubblesInside(table, shell) {
        const area = layoutTest.rectOf(findChild(table, "tableArea"), shell)
        for (const name of ["oppActionBubble", "oopContextBubble", "drillFeedbackToast"]) {
            const bubble = findChild(table, name)
            if (!bubble.visible)
                continue
            const b = layoutTest.rectOf(bubble, shell)
            verify(b.x >= area.x - 0.5 && b.x + b.w <= area.x + area.w + 0.5, name + " inside the table area "
                   + JSON.stringify([b, area]))
            for (const t of layoutTest.visibleTexts(bubble, []))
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

    function languageRows(size, extra) {
        return ["en", "de", "es", "fr", "it", "pl", "pt_BR", "ru"].map(function (language) {
            return Object.assign({ tag: size[0] + "x" + size[1] + " " + language, w: size[0], h: size[1], language: language },
                                 extra || {})
        })
    }
}
