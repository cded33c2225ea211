import QtQuick
import "actionbar.js" as Bar

// How often each action of a node is taken: one pill split into coloured segments in action
// order, each as wide as its share, with an optional legend line per action below.
Item {
    id: root

    implicitWidth: 300
    implicitHeight: root.showLabels ? Math.max(40, bar.height + 4 + legend.implicitHeight) : 24

    property var theme: null
    // ActionBarEntry maps: name, actionType, frequency, color, combos, equity, ev; any may be missing.
    property var actions: []
    property bool showLabels: true
    property bool interactive: false

    readonly property real _totalFreq: Bar.totalFreq(root.actions)
    readonly property var _shares: Bar.shares(root.actions)
    readonly property int _count: Bar.count(root.actions)
    // Each legend entry whole: as many columns as the widest entry allows, in rows below each other.
    readonly property int _legendColumns: {
        if (!root.showLabels)
            return 1
        const widths = []
        for (let i = 0; i < root._count; ++i)
            widths.push(18 + Math.ceil(legendMetrics.advanceWidth(root._legendText(root.actions[i]))) + 1)
        return Bar.legendColumns(widths, legend.width)
    }

    signal actionHovered(int index, string name, real frequency)
    signal actionClicked(int index, string name)

    function _rawFreq(a) {
        return Bar.rawFreq(a)
    }

    function _normFreq(a) {
        return Bar.normFreq(a, root._totalFreq)
    }

    function _actionColor(a) {
        if (!a)
            return root.theme ? root.theme.surface2 : "#21262D"
        const source = Bar.colorSource(a)
        if (source.color !== undefined)
            return source.color
        return root.theme ? root.theme.actionColor(source.key) : "#888"
    }

    function indexAtX(px) {
        return Bar.indexAtX(root._shares, px, bar.width)
    }

    function _name(a) {
        return a && a.name !== undefined && a.name !== null ? String(a.name) : ""
    }

    function _legendText(a) {
        const combos = Bar.combosFigure(a ? a.combos : undefined)
        const equity = Bar.equityFigure(a ? a.equity : undefined)
        const ev = Bar.evFigure(a ? a.ev : undefined)
        return Bar.fill(qsTr("%1 · %2 · %3 · %4 · %5"), [
            root._name(a),
            Math.round(root._normFreq(a) * 100) + "%",
            combos === "" ? "—" : Bar.fill(qsTr("%1 combos"), [combos]),
            equity === "" ? "—" : Bar.fill(qsTr("%1% equity"), [equity]),
            ev === "" ? "—" : Bar.fill(qsTr("%1 EV"), [ev]),
        ])
    }

    function _hoverAt(px) {
        const idx = root.indexAtX(px)
        if (idx >= 0) {
            const a = root.actions[idx]
            root.actionHovered(idx, root._name(a), root._normFreq(a))
        }
    }

    Rectangle {
        id: bar
        objectName: "bar"

        width: root.width
        height: root.showLabels ? 20 : root.height
        radius: root.theme ? root.theme.radiusSm : 8
        color: root.theme ? root.theme.surface2 : "#21262D"

        Canvas {
            id: canvas
            objectName: "canvas"

            anchors.fill: parent
            antialiasing: true

            // Repaint on every input the drawing reads, and when the canvas becomes ready or shown:
            // a canvas sized while hidden from zero (a list row on a page not in view) drops the
            // request and would stay blank once shown.
            readonly property var _inputs: [root.actions, root.theme, root.theme ? root.theme.dark : true,
                                            root.theme ? root.theme.accent : "", width, height, visible, available]
            on_InputsChanged: requestPaint()

            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const segments = Bar.segments(root._shares, width, height, root.theme ? root.theme.radiusSm : 8)
                for (const s of segments) {
                    ctx.fillStyle = root._actionColor(root.actions[s.index])
                    Bar.tracePath(ctx, s, height)
                    ctx.fill()
                    if (s.label === "")
                        continue
                    ctx.font = "bold 10px sans-serif"
                    if (!Bar.labelFits(ctx.measureText(s.label).width, s.width))
                        continue
                    ctx.fillStyle = "rgba(255,255,255,0.92)"
                    ctx.textAlign = "center"
                    ctx.textBaseline = "middle"
                    ctx.fillText(s.label, s.x + s.width / 2, height / 2)
                }
            }
        }

        MouseArea {
            id: pointerArea
            objectName: "pointerArea"

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: root.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
            onEntered: root._hoverAt(pointerArea.mouseX)
            onPositionChanged: mouse => root._hoverAt(mouse.x)
            onClicked: mouse => {
                if (!root.interactive)
                    return
                const idx = root.indexAtX(mouse.x)
                if (idx >= 0)
                    root.actionClicked(idx, root._name(root.actions[idx]))
            }
        }
    }

    FontMetrics {
        id: legendMetrics

        font.pixelSize: 11
    }

    Grid {
        id: legend
        objectName: "legend"

        y: bar.height + 4
        width: root.width
        visible: root.showLabels
        columns: root._legendColumns
        columnSpacing: Bar.LEGEND_SPACING
        rowSpacing: 4
        clip: true

        Repeater {
            model: root._count

            Row {
                required property int index
                readonly property var entry: root.actions[index]

                objectName: "legendBlock" + index
                width: Bar.legendBlockWidth(legend.width, root._legendColumns)
                spacing: 8

                Rectangle {
                    objectName: "swatch"

                    // Level with the first line, however many the text takes.
                    y: Math.max(0, (legendMetrics.height - height) / 2)
                    width: 10
                    height: 10
                    radius: 2
                    color: root._actionColor(parent.entry)
                }

                Text {
                    objectName: "legendText"

                    width: Math.max(0, parent.width - 18)
                    text: root._legendText(parent.entry)
                    color: root.theme ? root.theme.textMuted : "#8B949E"
                    font.pixelSize: legendMetrics.font.pixelSize
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
