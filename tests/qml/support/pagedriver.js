.pragma library

// Layouts and positioners place their children in the window's next polish pass, not when a page
// appears or its content changes. Until then an item keeps its old position, and a press computed
// from it lands elsewhere. On a busy machine that pass comes late, and waiting for a rendered
// frame is no proof either: the frame may be one the renderer had begun before the change.
function laidOut(test, item) {
    for (let it = item; it; it = it.parent) {
        if (test.isPolishScheduled(it))
            return false
    }
    return true
}

// The item, once it and everything around it is laid out.
function settled(test, item) {
    test.tryVerify(() => laidOut(test, item), 10000, "laid out: " + item)
    return item
}

// Scrolls the page, once laid out, until the item stands well inside the window, as a user would.
function reveal(test, item) {
    settled(test, item)
    let flick = item
    while (flick && flick.objectName !== "pageFlickable")
        flick = flick.parent
    const p = item.mapToItem(flick.contentItem, 0, 0)
    flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, p.y - 120))
}

// The centre of a hand's cell on the page's matrix of that player, revealed and laid out, in the
// matrix's own coordinates: { matrix, x, y }.
function cell(test, page, player, hand) {
    const matrix = test.findChild(page, player + "Matrix")
    test.verify(matrix, player + "Matrix")
    reveal(test, matrix)
    const step = matrix.effectiveCellSize + matrix.cellSpacing
    for (let r = 0; r < matrix.rankCount; ++r) {
        for (let c = 0; c < matrix.rankCount; ++c) {
            if (matrix.handAt(r, c) === hand) {
                return {
                    matrix: matrix,
                    x: (matrix.width - matrix.effectiveMatrixSize) / 2 + c * step + matrix.effectiveCellSize / 2,
                    y: (matrix.height - matrix.effectiveMatrixSize) / 2 + r * step + matrix.effectiveCellSize / 2
                }
            }
        }
    }
    test.fail("no cell " + hand)
}
