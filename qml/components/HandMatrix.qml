import QtQuick
import "handmatrix.js" as Matrix
import "fonts.js" as Fonts

// The grid of starting-hand classes (13×13, or 9×9 for short deck) showing a range or a strategy.
// It never changes its inputs: gestures become signals, and the owner hands new data back.
Item {
    id: root

    // From the base cell size, never the fitted one, so a layout cannot start a width loop with it.
    implicitWidth: (root.cellSize + root.cellSpacing) * root.rankCount - root.cellSpacing
    implicitHeight: root.autoFitToWidth ? root.effectiveMatrixSize : root.implicitWidth

    property var theme: null
    // Hand label → weight; a missing hand has weight 0.
    property var weights: ({})
    // Hand label → colour of the single-colour fill.
    property var colors: ({})
    property var ranks: ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]
    // "verticalFill" fills from the bottom; anything else spans from the left.
    property string weightDisplayMode: "horizontalSpan"
    // Colour keys of the node's actions, and hand label → probabilities aligned with them.
    property var actionTypes: []
    property var actionProbs: ({})
    property bool editable: false
    property bool selectable: false
    property bool dragSelectable: false
    property bool showLabels: true
    property real cellSize: 32
    property real cellSpacing: 2
    property bool autoFitToWidth: false
    property real minCellSize: 28
    property real maxCellSize: 64

    readonly property int rankCount: Matrix.rankCount(root.ranks)
    readonly property real effectiveCellSize: Matrix.fittedCellSize(root.autoFitToWidth, root.width, root.rankCount,
                                                                    root.cellSize, root.cellSpacing,
                                                                    root.minCellSize, root.maxCellSize)
    readonly property real effectiveMatrixSize: root.effectiveCellSize * root.rankCount
                                                + root.cellSpacing * (root.rankCount - 1)

    // Gesture state
    property int _hoverIndex: -1
    property bool _dragActive: false
    property bool _dragDesiredOn: false
    property int _dragLastIndex: -1
    property bool _dragSelectActive: false
    property int _dragSelectLastIndex: -1
    property bool _dragSelectDidEmit: false

    // Tokens, with the dark palette when there is no theme
    readonly property color _surface: root.theme ? root.theme.surface : "#1C2128"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _strokeLight: root.theme ? root.theme.strokeLight : "#21262D"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property real _radius: root.theme ? root.theme.radiusXs : 4
    readonly property string _fontMono: Fonts.family(root.theme ? root.theme.fontMono : "JetBrains Mono")
    readonly property color _accent: root.theme ? root.theme.accent : Qt.rgba(0.247, 0.725, 0.314, 1)
    readonly property real _labelPointSize: root.effectiveCellSize > 28 ? 11.25 : 10
    // The labels' ink about their baseline; they are all capitals, digits and a lower-case "s" or "o".
    readonly property rect _labelInk: labelMetrics.tightBoundingRect("AKQJT98765432so")

    FontMetrics {
        id: labelMetrics

        font.family: root._fontMono
        font.pointSize: root._labelPointSize
    }

    signal handPainted(string hand, bool desiredOn, real currentWeight)
    signal handClicked(string hand, real currentWeight)
    signal handDragged(string hand, real currentWeight)
    signal handHovered(string hand, real weight)

    function handAt(row, col) {
        return Matrix.handAt(root.ranks, row, col)
    }

    function weightFor(hand) {
        return Matrix.hasKey(root.weights, hand) ? root.weights[hand] : 0
    }

    function colorFor(hand, weight) {
        if (Matrix.hasKey(root.colors, hand))
            return root.colors[hand]
        if (!(weight > 0))
            return "transparent"
        return Qt.rgba(root._accent.r, root._accent.g, root._accent.b, weight * 0.8)
    }

    function probsFor(hand) {
        return Matrix.hasKey(root.actionProbs, hand) ? root.actionProbs[hand] : []
    }

    function clamp01(v) {
        return Matrix.clamp01(v)
    }

    function cumProb(probs, idx) {
        return Matrix.cumProb(probs, idx)
    }

    function indexAt(x, y) {
        return Matrix.indexAt(x, y, root.effectiveCellSize, root.cellSpacing, root.rankCount)
    }

    function _handAtIndex(idx) {
        return root.handAt(Math.floor(idx / root.rankCount), idx % root.rankCount)
    }

    function _actionColor(key) {
        return root.theme ? root.theme.actionColor(key) : "#888"
    }

    // Fills are drawn opaque, blended with the cell beneath as a translucent fill would be, so
    // the label's colour can be chosen against the colour really shown.
    function _fill(color, under, opacity) {
        if (!root.theme)
            return color
        return root.theme.labelFill(root.theme.composite(color, under, opacity))
    }

    // Each action's fill over each cell background, worked out once per set of actions and palette
    // instead of in every cell.
    readonly property var _actionFills: {
        const table = {}
        for (const under of [root._surface, root._surface2, root._surface3]) {
            const row = []
            for (let i = 0; i < root.actionTypes.length; ++i)
                row.push(root._fill(root._actionColor(root.actionTypes[i]), under, 0.85))
            table[under] = row
        }
        return table
    }

    function _actionFill(index, under) {
        const row = root._actionFills[under]
        return row && index < row.length ? row[index] : root._fill(root._actionColor(root.actionTypes[index]), under, 0.85)
    }

    // The label reads against every colour its glyphs lie over: a fill line or a segment border
    // through the label brings both sides in. On the bare background it keeps the text colour.
    function _labelLook(cell, parts) {
        if (!root.theme || parts === "" || parts === "background")
            return { color: root._text, outlined: false, outline: root._text }
        const under = parts.split(" ").map(part => part === "background" ? cell.background
                                                   : part === "fill" ? cell.singleFill
                                                   : root._actionFill(Number(part), cell.background))
        return root.theme.readableOver(under)
    }

    function _emitHoverAtIndex(idx) {
        if (idx === root._hoverIndex)
            return
        root._hoverIndex = idx
        if (idx >= 0) {
            const hand = root._handAtIndex(idx)
            root.handHovered(hand, root.weightFor(hand))
        }
    }

    // The weight is read afresh at each step, so a cell the owner has already updated is not
    // reported again when the drag comes back to it.
    function _maybePaintAtIndex(idx) {
        if (!root._dragActive || idx < 0 || idx === root._dragLastIndex)
            return
        root._dragLastIndex = idx
        const hand = root._handAtIndex(idx)
        const weight = root.weightFor(hand)
        const on = Matrix.isOn(weight)
        if (root._dragDesiredOn && !on)
            root.handPainted(hand, true, weight)
        else if (!root._dragDesiredOn && on)
            root.handPainted(hand, false, weight)
    }

    function _maybeDragSelectAtIndex(idx) {
        if (!root._dragSelectActive || idx < 0 || idx === root._dragSelectLastIndex)
            return
        root._dragSelectLastIndex = idx
        root._dragSelectDidEmit = true
        const hand = root._handAtIndex(idx)
        root.handDragged(hand, root.weightFor(hand))
    }

    function _endGestures() {
        root._dragActive = false
        root._dragSelectActive = false
        root._dragLastIndex = -1
        root._dragSelectLastIndex = -1
    }

    Item {
        id: grid
        objectName: "grid"

        width: root.effectiveMatrixSize
        height: root.effectiveMatrixSize
        x: (root.width - width) / 2
        y: (root.height - height) / 2

        Repeater {
            id: cells

            model: root.rankCount * root.rankCount

            Item {
                id: cell

                required property int index
                readonly property int row: Math.floor(index / root.rankCount)
                readonly property int col: index % root.rankCount
                readonly property string hand: root.handAt(row, col)
                readonly property var weight: root.weightFor(hand)
                readonly property real w01: Matrix.clamp01(weight)
                readonly property var probs: root.probsFor(hand)
                readonly property bool mixed: Matrix.showsMixed(root.actionTypes, probs, w01)
                readonly property bool hovered: index === root._hoverIndex
                readonly property bool vertical: root.weightDisplayMode === "verticalFill"
                readonly property color background: cell.row === cell.col ? root._surface3
                                                    : cell.row < cell.col ? root._surface2 : root._surface
                readonly property color singleFill: cell.mixed || !(cell.w01 > 0) ? "transparent"
                                                    : root._fill(root.colorFor(cell.hand, 1.0), cell.background, 1.0)
                // A string, so the label's look is worked out again only when what lies under it changes.
                readonly property string labelParts: {
                    const top = label.y + label.baselineOffset + root._labelInk.y
                    const box = { x0: label.x, x1: label.x + label.width, y0: top, y1: top + root._labelInk.height }
                    return Matrix.partsUnder(cell.vertical, cell.w01, cell.width, cell.height, box, cell.probs,
                                             cell.mixed ? root.actionTypes.length : 0).join(" ")
                }
                readonly property var labelLook: root._labelLook(cell, cell.labelParts)

                objectName: "cell_" + hand
                x: col * (root.effectiveCellSize + root.cellSpacing)
                y: row * (root.effectiveCellSize + root.cellSpacing)
                width: root.effectiveCellSize
                height: root.effectiveCellSize
                z: hovered ? 1 : 0
                scale: hovered ? 1.1 : 1.0

                Behavior on scale {
                    NumberAnimation { duration: 80; easing.type: Easing.OutCubic }
                }

                Rectangle {
                    objectName: "background"

                    anchors.fill: parent
                    radius: root._radius
                    color: cell.background
                    border.width: cell.hovered ? 2 : 1
                    border.color: cell.hovered ? root._strokeFocus : root._strokeLight
                }

                // The weight clips a full-size fill instead of resizing it.
                Item {
                    id: mask
                    objectName: "mask"

                    x: 0
                    y: cell.vertical ? cell.height - height : 0
                    width: cell.vertical ? cell.width : cell.width * cell.w01
                    height: cell.vertical ? cell.height * cell.w01 : cell.height
                    visible: cell.w01 > 0
                    clip: true

                    Rectangle {
                        objectName: "singleFill"

                        x: 0
                        y: -mask.y
                        width: cell.width
                        height: cell.height
                        visible: !cell.mixed
                        radius: root._radius
                        color: cell.singleFill
                    }

                    Item {
                        objectName: "mixedFill"

                        anchors.fill: parent
                        visible: cell.mixed

                        // The segments follow the cell's shares through bindings; the count alone
                        // is the model, so a new strategy moves them instead of rebuilding them.
                        readonly property var _segments: cell.mixed ? Matrix.segments(cell.probs, root.actionTypes.length, mask.width) : []

                        Repeater {
                            model: cell.mixed ? root.actionTypes.length : 0

                            Rectangle {
                                required property int index
                                readonly property var _segment: parent._segments[index] || { x: 0, width: 0 }

                                objectName: "segment" + index
                                x: _segment.x
                                width: _segment.width
                                height: mask.height
                                color: root._actionFill(index, cell.background)
                                opacity: root.theme ? 1.0 : 0.85
                            }
                        }
                    }
                }

                Text {
                    id: label
                    objectName: "label"

                    anchors.centerIn: parent
                    visible: root.showLabels || cell.w01 > 0
                    text: cell.hand
                    color: cell.labelLook.color
                    opacity: cell.w01 > 0 ? 1.0 : 0.6
                    font.family: root._fontMono
                    font.weight: Font.Normal
                    font.pointSize: root._labelPointSize
                    renderType: Text.NativeRendering
                    style: cell.labelLook.outlined ? Text.Outline : Text.Normal
                    styleColor: cell.labelLook.outline
                }
            }
        }

        // One pointer area over the whole grid: hit testing is arithmetic, not one area per cell.
        MouseArea {
            id: pointerArea
            objectName: "pointerArea"

            anchors.fill: parent
            z: 2
            hoverEnabled: true
            acceptedButtons: root.editable || root.selectable ? Qt.LeftButton : Qt.NoButton
            cursorShape: root.editable || root.selectable ? Qt.PointingHandCursor : Qt.ArrowCursor
            // Keep the grab for the whole gesture, so a drag never scrolls an enclosing flickable.
            preventStealing: true

            function _movedTo(x, y) {
                const idx = root.indexAt(x, y)
                root._emitHoverAtIndex(idx)
                if (root._dragActive)
                    root._maybePaintAtIndex(idx)
                if (root._dragSelectActive)
                    root._maybeDragSelectAtIndex(idx)
            }

            onPositionChanged: mouse => pointerArea._movedTo(mouse.x, mouse.y)
            // The move that enters the area brings no position change of its own.
            onEntered: pointerArea._movedTo(pointerArea.mouseX, pointerArea.mouseY)
            onExited: root._hoverIndex = -1
            onPressed: mouse => {
                const idx = root.indexAt(mouse.x, mouse.y)
                root._hoverIndex = idx
                if (idx < 0)
                    return
                const hand = root._handAtIndex(idx)
                root.handHovered(hand, root.weightFor(hand))
                if (root.editable) {
                    root._dragActive = true
                    root._dragLastIndex = -1
                    root._dragDesiredOn = !Matrix.isOn(root.weightFor(hand))
                    root._maybePaintAtIndex(idx)
                } else if (root.selectable && root.dragSelectable) {
                    root._dragSelectActive = true
                    root._dragSelectLastIndex = -1
                    root._dragSelectDidEmit = false
                    root._maybeDragSelectAtIndex(idx)
                }
            }
            onReleased: root._endGestures()
            onCanceled: root._endGestures()
            onClicked: mouse => {
                if ((root.dragSelectable && root._dragSelectDidEmit) || root.editable || !root.selectable)
                    return
                const idx = root.indexAt(mouse.x, mouse.y)
                if (idx >= 0) {
                    const hand = root._handAtIndex(idx)
                    root.handClicked(hand, root.weightFor(hand))
                }
            }
        }
    }
}
