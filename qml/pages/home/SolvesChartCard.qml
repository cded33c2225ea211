import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "home.js" as Home

// Cumulative solves and average runtime over time, with a tooltip per point.
Card {
    id: chart

    property Typography type: Typography {}
    property bool themeGiven: true
    property var days: []
    property var cumulative: []
    property var averages: []
    property int maxSolves: 1
    property real maxRuntime: 1
    property string tooltipTemplate: ""
    property string secondsFormat: "%1s"
    property int hoverIndex: -1

    readonly property int _n: chart.cumulative.length
    readonly property color _lineColor: chart.themeGiven ? chart.theme.accent : "#39D353"
    readonly property color _runtimeColor: chart.themeGiven ? chart.theme.accentMuted : Qt.lighter(_lineColor, 1.25)
    readonly property color _axisColor: chart.theme.stroke

    onCumulativeChanged: canvas.requestPaint()
    onAveragesChanged: canvas.requestPaint()
    onMaxSolvesChanged: canvas.requestPaint()
    onMaxRuntimeChanged: canvas.requestPaint()
    onHoverIndexChanged: canvas.requestPaint()
    on_LineColorChanged: canvas.requestPaint()
    on_RuntimeColorChanged: canvas.requestPaint()
    on_AxisColorChanged: canvas.requestPaint()

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            CardHeading {
                Layout.fillWidth: true
                theme: chart.theme
                type: chart.type
                iconName: "trend-up"
                title: qsTranslate("HomePage", "Solves over time")
            }

            Text {
                text: qsTranslate("HomePage", "Daily")
                font.pixelSize: chart.type.labelSm
                color: chart.theme.textMuted
            }
        }

        Item {
            id: plot
            objectName: "plot"

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 280

            Rectangle {
                anchors.fill: parent
                radius: chart.theme.radiusSm
                color: chart.theme.surface2
                border.width: 1
                border.color: chart.theme.stroke
            }

            Canvas {
                id: canvas
                objectName: "canvas"

                anchors.fill: parent
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()

                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const w = Home.plotWidth(width)
                    const h = Home.plotHeight(height)
                    ctx.strokeStyle = chart._axisColor
                    ctx.lineWidth = 1
                    ctx.beginPath()
                    ctx.moveTo(Home.PLOT_LEFT, Home.PLOT_TOP)
                    ctx.lineTo(Home.PLOT_LEFT, Home.PLOT_TOP + h)
                    ctx.lineTo(Home.PLOT_LEFT + w, Home.PLOT_TOP + h)
                    ctx.stroke()
                    if (chart._n === 0)
                        return

                    const series = Home.chartSeries(chart.cumulative, chart.averages, chart.maxSolves, chart.maxRuntime,
                                                    width, height)
                    ctx.strokeStyle = chart._lineColor
                    ctx.lineWidth = 2
                    ctx.beginPath()
                    for (let i = 0; i < series.solves.length; ++i) {
                        const p = series.solves[i]
                        if (i === 0)
                            ctx.moveTo(p.x, p.y)
                        else
                            ctx.lineTo(p.x, p.y)
                    }
                    ctx.stroke()

                    if (series.runtime.length > 0) {
                        ctx.strokeStyle = chart._runtimeColor
                        if (ctx.setLineDash)
                            ctx.setLineDash([4, 3])
                        ctx.beginPath()
                        for (let j = 0; j < series.runtime.length; ++j) {
                            const q = series.runtime[j]
                            if (j === 0)
                                ctx.moveTo(q.x, q.y)
                            else
                                ctx.lineTo(q.x, q.y)
                        }
                        ctx.stroke()
                        if (ctx.setLineDash)
                            ctx.setLineDash([])
                    }

                    // A line through one point draws nothing: a lone day shows its points instead.
                    if (chart._n === 1) {
                        ctx.fillStyle = chart._lineColor
                        ctx.beginPath()
                        ctx.arc(series.solves[0].x, series.solves[0].y, 4, 0, 2 * Math.PI)
                        ctx.fill()
                        if (series.runtime.length > 0) {
                            ctx.fillStyle = chart._runtimeColor
                            ctx.beginPath()
                            ctx.arc(series.runtime[0].x, series.runtime[0].y, 4, 0, 2 * Math.PI)
                            ctx.fill()
                        }
                    }

                    if (chart.hoverIndex >= 0 && chart.hoverIndex < chart._n) {
                        const dot = series.solves[chart.hoverIndex]
                        ctx.fillStyle = chart._lineColor
                        ctx.beginPath()
                        ctx.arc(dot.x, dot.y, 3, 0, 2 * Math.PI)
                        ctx.fill()
                        const timed = series.runtime.find(r => r.index === chart.hoverIndex)
                        if (timed) {
                            ctx.fillStyle = chart._runtimeColor
                            ctx.beginPath()
                            ctx.arc(timed.x, timed.y, 3, 0, 2 * Math.PI)
                            ctx.fill()
                        }
                    }
                }
            }

            MouseArea {
                id: plotPointer
                objectName: "plotPointer"

                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton

                function pointAt(x) {
                    if (chart._n > 0)
                        chart.hoverIndex = Home.hoverIndexAt(x, plot.width, chart._n)
                }

                // Entering reports no position change of its own, so both set the day.
                onEntered: plotPointer.pointAt(plotPointer.mouseX)
                onPositionChanged: mouse => plotPointer.pointAt(mouse.x)
                onExited: chart.hoverIndex = -1
            }

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                text: "0"
                font.pixelSize: 10
                color: chart.theme.textMuted
            }

            Text {
                objectName: "maxLabel"
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.top: parent.top
                anchors.topMargin: 6
                text: String(chart.maxSolves)
                font.pixelSize: 10
                color: chart.theme.textMuted
            }

            Text {
                objectName: "firstDate"
                anchors.left: parent.left
                anchors.leftMargin: 30
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                width: Math.min(implicitWidth, Math.max(0, plot.width / 2 - 30))
                text: Home.dateAt(chart.days, 0)
                font.pixelSize: 9
                color: chart.theme.textMuted
                elide: Text.ElideRight
            }

            Text {
                objectName: "lastDate"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                width: Math.min(implicitWidth, Math.max(0, plot.width / 2 - 16))
                horizontalAlignment: Text.AlignRight
                text: Home.dateAt(chart.days, chart._n - 1)
                font.pixelSize: 9
                color: chart.theme.textMuted
                elide: Text.ElideLeft
            }

            Text {
                objectName: "noSolves"
                anchors.centerIn: parent
                visible: chart._n === 0
                text: qsTranslate("HomePage", "No solves yet")
                font.pixelSize: chart.type.labelMd
                color: chart.theme.textMuted
            }

            ThemedToolTip {
                id: chartTip
                objectName: "chartTip"

                x: chartTip._spot.x
                y: chartTip._spot.y

                readonly property var _spot: chart.hoverIndex >= 0 && chart.hoverIndex < chart._n
                    ? Home.tipPosition(Home.chartSeries(chart.cumulative, chart.averages, chart.maxSolves,
                                                        chart.maxRuntime, plot.width, plot.height)
                                           .solves[chart.hoverIndex],
                                       chartTip.width, chartTip.height, plot.width)
                    : ({ x: 0, y: 0 })

                theme: chart.theme
                type: chart.type
                visible: chart.hoverIndex >= 0 && chart._n > 0
                text: Home.chartTooltip(chart.days, chart.cumulative, chart.averages, chart.hoverIndex,
                                        chart.tooltipTemplate, chart.secondsFormat)
            }
        }
    }
}
