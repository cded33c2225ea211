import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../../components"
import "statschart.js" as StatsChart
import "../../../components/solvestatus.js" as Status
import "../../../components/recordnotes.js" as RecordNotes

// The practice statistics: hand after hand, the running total of the EV of the user's choice at
// each hand's first graded decision against that of the solution's best action.
Dialog {
    id: root

    property var theme
    property var controller
    property real hoverT: -1.0
    readonly property alias canvas: playStatsCanvas
    // The stored history's series while the dialog shows, read and summed once per change of the
    // history, not at every paint and pointer move: at a thousand hands reading the history costs
    // far more than drawing it. Closed, nothing is kept and hands played read nothing.
    property var _series: null

    function series() {
        return root._series !== null ? root._series : root._readSeries()
    }

    function _readSeries() {
        const c = root.controller
        return c && typeof c.playVsSolutionEvHistory === "function" ? StatsChart.series(c.playVsSolutionEvHistory())
                                                                   : StatsChart.series(null)
    }

    function _historyChanged() {
        root._series = root.visible ? root._readSeries() : null
        playStatsCanvas.requestPaint()
    }

    function repaint() {
        playStatsCanvas.requestPaint()
    }

    // Two decimals; a figure that rounds to zero reads without a sign.
    function _fixed(v) {
        return isFinite(v) ? Status.fixedText(v, 2) : "\u2014"
    }

    title: qsTranslate("ResultsPage", "Statistics")
    modal: true
    width: root.parent ? Math.min(0.92 * root.parent.width, 980) : 980
    height: root.parent ? Math.min(0.86 * root.parent.height, 680) : 680
    x: root.parent ? (root.parent.width - width) / 2 : 0
    y: root.parent ? (root.parent.height - height) / 2 : 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: {
        // Measured when shown: the layouts of a closed dialog keep the sizes its texts had before.
        LayoutMeasure.measureAgain(root)
        root.hoverT = -1
        root._historyChanged()
    }
    onClosed: {
        root.hoverT = -1
        root._series = null
    }
    onControllerChanged: root._historyChanged()

    Connections {
        target: root.controller
        ignoreUnknownSignals: true

        function onPlayVsSolutionStatsChanged() {
            root._historyChanged()
        }
    }

    background: Rectangle {
        radius: root.theme ? root.theme.radiusMd : 12
        color: root.theme ? root.theme.surface : "#1C2128"
        border.width: 1
        border.color: root.theme ? root.theme.stroke : "#30363D"
    }

    header: Text {
        text: root.title
        padding: 14
        font.pixelSize: 16
        font.bold: true
        color: root.theme ? root.theme.text : "#F0F6FC"
    }

    contentItem: Rectangle {
        radius: root.theme ? root.theme.radiusMd : 12
        color: root.theme ? root.theme.bg0 : "#080B12"
        border.width: 1
        border.color: root.theme ? root.theme.stroke : "#30363D"

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10

            Text {
                text: qsTranslate("ResultsPage", "Play vs. Solution EV (cumulative)")
                font.pixelSize: 14
                font.bold: true
                color: root.theme ? root.theme.text : "#F0F6FC"
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: root.theme ? root.theme.stroke : "#30363D"
                opacity: 0.5
            }

            Rectangle {
                id: frame

                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: root.theme ? root.theme.radiusSm : 8
                color: root.theme ? root.theme.surface : "#1C2128"
                border.width: 1
                border.color: root.theme ? root.theme.strokeLight : "#21262D"
                clip: true

                Canvas {
                    id: playStatsCanvas
                    objectName: "playStatsCanvas"

                    // What the last paint drew, for tests: the series' points in canvas pixels.
                    property var drawn: ({})
                    // The room the last paint gave the y-axis labels; the hover line follows it.
                    property real leftInset: StatsChart.INSET_LEFT

                    anchors.fill: parent
                    anchors.margins: 10
                    onWidthChanged: requestPaint()
                    onHeightChanged: requestPaint()

                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.clearRect(0, 0, width, height)
                        const theme = root.theme
                        const muted = theme ? theme.textMuted : "#8B949E"
                        const stroke = theme ? theme.stroke : "#30363D"
                        const s = root.series()
                        if (s.n < 2) {
                            ctx.fillStyle = muted
                            ctx.font = "12px sans-serif"
                            ctx.textAlign = "center"
                            ctx.textBaseline = "middle"
                            ctx.fillText(qsTranslate("ResultsPage", "No data"), width / 2, height / 2)
                            drawn = { n: s.n }
                            return
                        }
                        const range = StatsChart.valueRange(s)
                        const values = StatsChart.axisValues(range)
                        const labels = values.map(v => root._fixed(v))
                        ctx.font = "11px sans-serif"
                        const labelWidths = labels.map(text => ctx.measureText(text).width)
                        leftInset = StatsChart.leftInsetFor(labelWidths)
                        const area = StatsChart.plotArea(width, height, leftInset)
                        ctx.lineWidth = 1
                        ctx.strokeStyle = theme ? theme.withOpacity(stroke, 0.55) : stroke
                        ctx.beginPath()
                        ctx.moveTo(area.x0, area.y0)
                        ctx.lineTo(area.x0, area.y0 + area.ph)
                        ctx.lineTo(area.x0 + area.pw, area.y0 + area.ph)
                        ctx.stroke()
                        ctx.textAlign = "right"
                        ctx.textBaseline = "middle"
                        for (let t = 0; t < values.length; ++t) {
                            const y = StatsChart.yAt(values[t], range, area)
                            ctx.strokeStyle = theme ? theme.withOpacity(stroke, 0.22) : stroke
                            ctx.beginPath()
                            ctx.moveTo(area.x0, y)
                            ctx.lineTo(area.x0 + area.pw, y)
                            ctx.stroke()
                            ctx.fillStyle = muted
                            ctx.fillText(labels[t], area.x0 - StatsChart.LABEL_GAP, y)
                        }
                        const points = function (values) {
                            const out = []
                            for (let i = 0; i < values.length; ++i) {
                                if (isFinite(values[i]))
                                    out.push({ x: StatsChart.xAt(i, s.n, area), y: StatsChart.yAt(values[i], range, area) })
                            }
                            return out
                        }
                        const line = function (pts, colour, dashed) {
                            ctx.lineWidth = 2
                            ctx.strokeStyle = colour
                            ctx.setLineDash(dashed ? [6, 4] : [])
                            ctx.beginPath()
                            for (let i = 0; i < pts.length; ++i) {
                                if (i === 0)
                                    ctx.moveTo(pts[i].x, pts[i].y)
                                else
                                    ctx.lineTo(pts[i].x, pts[i].y)
                            }
                            ctx.stroke()
                            ctx.setLineDash([])
                        }
                        const info = theme ? theme.info : "#58A6FF"
                        const success = theme ? theme.success : "#3FB950"
                        const actual = points(s.actual)
                        const optimal = points(s.optimal)
                        line(actual, info, false)
                        line(optimal, success, true)
                        // Legend at the plot's top right.
                        ctx.font = "12px sans-serif"
                        ctx.textAlign = "left"
                        ctx.textBaseline = "top"
                        const optText = qsTranslate("ResultsPage", "Optimal")
                        const actText = qsTranslate("ResultsPage", "Actual")
                        const entryW = function (text) { return 12 + 6 + ctx.measureText(text).width }
                        const legendW = entryW(optText) + 18 + entryW(actText)
                        let lx = legendW > area.pw ? area.x0 : area.x0 + area.pw - legendW
                        const entries = [[optText, success], [actText, info]]
                        for (let k = 0; k < entries.length; ++k) {
                            ctx.fillStyle = entries[k][1]
                            ctx.fillRect(lx, area.y0 + 4, 12, 3)
                            ctx.fillStyle = muted
                            ctx.fillText(entries[k][0], lx + 18, area.y0)
                            lx += entryW(entries[k][0]) + 18
                        }
                        drawn = { n: s.n, actual: actual, optimal: optimal, labels: labels, area: area,
                                  labelRight: area.x0 - StatsChart.LABEL_GAP }
                    }

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onPositionChanged: function (mouse) {
                            const s = root.series()
                            if (s.n < 2)
                                return
                            root.hoverT = StatsChart.hoverFraction(mouse.x, playStatsCanvas.width, playStatsCanvas.leftInset)
                        }
                        onExited: root.hoverT = -1
                    }
                }

                // The hovered hand's line over the chart, apart from it: a pointer move redraws no curve.
                Rectangle {
                    objectName: "hoverLine"

                    readonly property var area: StatsChart.plotArea(playStatsCanvas.width, playStatsCanvas.height,
                                                                     playStatsCanvas.leftInset)

                    x: playStatsCanvas.x + area.x0 + Math.round(area.pw * root.hoverT)
                    y: playStatsCanvas.y + area.y0
                    width: 1
                    height: area.ph
                    visible: root.hoverT >= 0 && root.hoverT <= 1
                    color: root.theme ? root.theme.withOpacity(root.theme.textMuted, 0.65) : "#8B949E"
                }

                Rectangle {
                    id: tipBox

                    readonly property var s: root.hoverT >= 0 ? root.series() : StatsChart.series(null)
                    readonly property int idx: StatsChart.hoverIndex(root.hoverT, s.n)

                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 10
                    visible: root.hoverT >= 0 && s.n >= 1
                    width: statsTipCol.implicitWidth + 14
                    height: statsTipCol.implicitHeight + 12
                    radius: root.theme ? root.theme.radiusSm : 8
                    color: root.theme ? root.theme.surface2 : "#21262D"
                    border.width: 1
                    border.color: root.theme ? root.theme.stroke : "#30363D"

                    Column {
                        id: statsTipCol
                        objectName: "statsTipCol"

                        anchors.centerIn: parent
                        spacing: 2

                        Text {
                            objectName: "tipHand"
                            text: qsTranslate("ResultsPage", "Hand %1").arg(tipBox.idx + 1)
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: root.theme ? root.theme.text : "#F0F6FC"
                        }
                        Text {
                            objectName: "tipOptimal"
                            text: qsTranslate("ResultsPage", "Optimal: %1").arg(tipBox.idx >= 0 ? root._fixed(tipBox.s.optimal[tipBox.idx]) : "")
                            font.pixelSize: 11
                            color: root.theme ? root.theme.success : "#3FB950"
                        }
                        Text {
                            objectName: "tipActual"
                            text: qsTranslate("ResultsPage", "Actual: %1").arg(tipBox.idx >= 0 ? root._fixed(tipBox.s.actual[tipBox.idx]) : "")
                            font.pixelSize: 11
                            color: root.theme ? root.theme.info : "#58A6FF"
                        }
                        Text {
                            objectName: "tipHandEv"
                            text: qsTranslate("ResultsPage", "Hand EV: %1 (opt) / %2 (act)")
                                  .arg(tipBox.idx >= 0 ? root._fixed(tipBox.s.optimalPer[tipBox.idx]) : "")
                                  .arg(tipBox.idx >= 0 ? root._fixed(tipBox.s.actualPer[tipBox.idx]) : "")
                            font.pixelSize: 11
                            color: root.theme ? root.theme.textMuted : "#8B949E"
                        }
                    }
                }
            }

            ProblemLine {
                objectName: "practiceNotStored"
                Layout.fillWidth: true
                theme: root.theme
                text: RecordNotes.practiceNote(root.controller)
            }

            RowLayout {
                Layout.fillWidth: true

                Item { Layout.fillWidth: true }

                SecondaryButton {
                    id: closeButton
                    objectName: "playStatsCloseButton"

                    Layout.preferredWidth: Math.round(2 * closeButton.implicitWidth)
                    theme: root.theme
                    text: qsTranslate("ResultsPage", "Close")
                    onClicked: root.close()
                }
            }
        }
    }
}
