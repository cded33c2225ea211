import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../components"
import "../../components/form"
import "../../components/fonts.js" as Fonts
import "distchart.js" as DistChart

// How equity (or EV) is spread over each player's range at the node: every hand one point,
// sorted best first, both seats stretched over the same width so the curves compare percentiles.
// Shows the page's payload, metric and hover position and reports the user's changes of them.
PageDialog {
    id: root

    width: Math.min(root.pageWidth * 0.92, 980)
    height: Math.min(root.pageHeight * 0.86, 680)
    title: qsTranslate("ResultsPage", "Distributions")

    property real pageWidth: 1280
    property real pageHeight: 800
    property var payload: ({})
    property bool metricEquity: true
    // A tournament's EVs are in the payouts' unit, which the EV texts name.
    property bool tournament: false
    property real hoverT: -1.0
    // Offers a re-solve beside the reason the figures are missing (results opened from a file).
    property bool canReSolve: false

    readonly property var series: DistChart.sortedSeries(root.payload, root.metricEquity)
    readonly property bool _pending: !!(root.payload && root.payload.pending)
    readonly property bool _ok: !!(root.payload && root.payload.ok)
    readonly property var _readOut: DistChart.readOut(root.series, root.hoverT)

    signal metricChosen(bool equity)
    signal hoverMoved(real t)
    signal hoverLeft()
    signal reSolveRequested()

    function repaint() {
        chart.requestPaint()
    }

    function _color(token, fallback) {
        return root.theme ? root.theme[token] : fallback
    }

    function _alpha(color, alpha) {
        return root.theme ? root.theme.withOpacity(color, alpha) : color
    }

    function _paint(ctx) {
        const w = chart.width, h = chart.height
        ctx.reset()
        ctx.clearRect(0, 0, w, h)
        chart.paintCount += 1
        const s = root.series
        const frame = DistChart.plotFrame(w, h)
        const muted = root._color("textMuted", "#8B949E")
        const family = Fonts.family(root.theme ? root.theme.fontFamily : "sans-serif")
        if (!DistChart.hasData(root.payload, s)) {
            const message = root._pending ? qsTranslate("ResultsPage", "Computing\u2026")
                                          : qsTranslate("ResultsPage", "No data")
            ctx.font = "12px " + family
            ctx.fillStyle = muted
            ctx.textAlign = "center"
            ctx.textBaseline = "middle"
            ctx.fillText(message, w / 2, h / 2)
            chart.paintedState = root._pending ? "pending" : "empty"
            return
        }
        const scale = DistChart.valueScale(s, root.metricEquity)
        const stroke = root._color("stroke", "#30363D")

        ctx.lineWidth = 1
        ctx.strokeStyle = root._alpha(stroke, 0.55)
        ctx.beginPath()
        ctx.moveTo(frame.x0 + 0.5, frame.y0)
        ctx.lineTo(frame.x0 + 0.5, frame.y0 + frame.ph + 0.5)
        ctx.lineTo(frame.x0 + frame.pw, frame.y0 + frame.ph + 0.5)
        ctx.stroke()

        ctx.font = "11px " + family
        ctx.textAlign = "right"
        ctx.textBaseline = "middle"
        for (let t = 0; t <= 4; ++t) {
            const y = Math.round(frame.y0 + frame.ph * t / 4) + 0.5
            ctx.strokeStyle = root._alpha(stroke, 0.22)
            ctx.beginPath()
            ctx.moveTo(frame.x0, y)
            ctx.lineTo(frame.x0 + frame.pw, y)
            ctx.stroke()
            ctx.fillStyle = muted
            ctx.fillText(DistChart.gridLabel(scale, t, root.metricEquity), frame.x0 - 8, y)
        }

        const seats = [{ values: s.oop, color: root._color("actionBet", "#A371F7") },
                       { values: s.ip, color: root._color("info", "#58A6FF") }]
        ctx.lineWidth = 2
        ctx.lineJoin = "round"
        for (const seat of seats) {
            const n = seat.values.length
            if (n < 2)
                continue
            ctx.strokeStyle = seat.color
            ctx.beginPath()
            let started = false
            for (let i = 0; i < n; ++i) {
                const v = seat.values[i]
                if (!isFinite(v))
                    continue
                const x = DistChart.xAt(frame, i, n)
                const y = DistChart.yAt(frame, scale, v)
                if (started) {
                    ctx.lineTo(x, y)
                } else {
                    ctx.moveTo(x, y)
                    started = true
                }
            }
            ctx.stroke()
        }

        ctx.font = "12px " + family
        ctx.textAlign = "left"
        ctx.textBaseline = "top"
        const labels = ["OOP", "IP"]
        const widths = labels.map(function (l) { return 12 + 6 + ctx.measureText(l).width })
        let x = Math.max(frame.x0, frame.x0 + frame.pw - (widths[0] + 18 + widths[1]))
        for (let k = 0; k < 2; ++k) {
            ctx.fillStyle = seats[k].color
            ctx.fillRect(x, frame.y0 + 4, 12, 3)
            ctx.fillStyle = muted
            ctx.fillText(labels[k], x + 18, frame.y0)
            x += widths[k] + 18
        }

        if (root.hoverT >= 0 && root.hoverT <= 1) {
            const hx = Math.round(frame.x0 + frame.pw * root.hoverT) + 0.5
            ctx.lineWidth = 1
            ctx.strokeStyle = root._alpha(muted, 0.65)
            ctx.beginPath()
            ctx.moveTo(hx, frame.y0)
            ctx.lineTo(hx, frame.y0 + frame.ph)
            ctx.stroke()
        }
        chart.paintedState = "chart " + s.nOop + "/" + s.nIp + (root.metricEquity ? " equity" : " ev")
    }

    onPayloadChanged: root.repaint()
    onMetricEquityChanged: root.repaint()
    onHoverTChanged: root.repaint()
    onThemeChanged: root.repaint()

    Connections {
        target: root.theme
        ignoreUnknownSignals: true

        function onDarkChanged() { root.repaint() }
        function onAccentChanged() { root.repaint() }
    }

    contentItem: Rectangle {
        radius: root.theme ? root.theme.radiusMd : 12
        color: root._color("bg0", "#080B12")
        border.width: 1
        border.color: root._color("stroke", "#30363D")

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    objectName: "distTitle"
                    text: root.metricEquity ? qsTranslate("ResultsPage", "Equity by hand")
                          : root.tournament ? qsTranslate("ResultsPage", "EV by hand, in payout units")
                                            : qsTranslate("ResultsPage", "EV by hand")
                    font.pixelSize: 14
                    font.bold: true
                    color: root._color("text", "#F0F6FC")
                }

                Item {
                    Layout.fillWidth: true
                }

                Text {
                    text: qsTranslate("ResultsPage", "Equity")
                    font.pixelSize: 12
                    color: root._color("textMuted", "#8B949E")
                }

                ToggleSwitch {
                    objectName: "distMetricSwitch"
                    theme: root.theme
                    checked: !root.metricEquity
                    onToggled: root.metricChosen(!checked)
                }

                Text {
                    text: qsTranslate("ResultsPage", "EV")
                    font.pixelSize: 12
                    color: root._color("textMuted", "#8B949E")
                }
            }

            Divider {
                theme: root.theme
            }

            Text {
                objectName: "distPending"
                visible: root._pending
                text: qsTranslate("ResultsPage", "Computing distributions\u2026")
                font.pixelSize: 12
                color: root._color("textMuted", "#8B949E")
            }

            Text {
                objectName: "distError"
                Layout.fillWidth: true
                visible: !root._pending && !root._ok
                text: root.payload && root.payload.error ? String(root.payload.error)
                                                         : qsTranslate("ResultsPage", "Distributions unavailable.")
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: root._color("danger", "#F85149")
            }

            PrimaryButton {
                objectName: "distReSolve"
                visible: root.canReSolve && !root._pending && !root._ok
                theme: root.theme
                iconName: "bolt"
                text: qsTranslate("ResultsPage", "Re-solve")
                onClicked: root.reSolveRequested()
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: root.theme ? root.theme.radiusSm : 8
                color: root._color("surface", "#1C2128")
                border.width: 1
                border.color: root._color("strokeLight", "#21262D")
                clip: true

                Canvas {
                    id: chart
                    objectName: "distCanvas"

                    // What the last paint drew, for tests and for nothing else.
                    property string paintedState: ""
                    property int paintCount: 0

                    anchors.fill: parent
                    anchors.margins: 10
                    onWidthChanged: chart.requestPaint()
                    onHeightChanged: chart.requestPaint()
                    onPaint: root._paint(chart.getContext("2d"))

                    MouseArea {
                        objectName: "distHoverArea"

                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        onPositionChanged: function (mouse) {
                            if (!DistChart.hasData(root.payload, root.series))
                                return
                            const t = DistChart.hoverT(DistChart.plotFrame(chart.width, chart.height), mouse.x)
                            if (Math.abs(t - root.hoverT) > 0.000001)
                                root.hoverMoved(t)
                        }
                        onExited: root.hoverLeft()
                    }
                }

                Rectangle {
                    objectName: "distReadOut"

                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 10
                    visible: root._ok && !root._pending && root.hoverT >= 0
                    width: readOut.implicitWidth + 14
                    height: readOut.implicitHeight + 12
                    radius: root.theme ? root.theme.radiusSm : 8
                    color: root._color("surface2", "#21262D")
                    border.width: 1
                    border.color: root._color("stroke", "#30363D")

                    Column {
                        id: readOut

                        anchors.fill: parent
                        anchors.margins: 6
                        spacing: 2

                        Text {
                            objectName: "distReadOutHands"
                            text: qsTranslate("ResultsPage", "OOP: %1    IP: %2").arg(root._readOut.oopHand || "\u2014")
                                                                                .arg(root._readOut.ipHand || "\u2014")
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: root._color("text", "#F0F6FC")
                        }

                        Text {
                            objectName: "distReadOutOop"
                            // Each line names its metric, so a glance tells equity from EV.
                            text: (root.metricEquity ? qsTranslate("ResultsPage", "OOP equity: %1")
                                   : root.tournament ? qsTranslate("ResultsPage", "OOP EV: %1 payout units")
                                                     : qsTranslate("ResultsPage", "OOP EV: %1"))
                                  .arg(DistChart.valueText(root._readOut.oopValue, root.metricEquity))
                            font.pixelSize: 11
                            color: root._color("actionBet", "#A371F7")
                        }

                        Text {
                            objectName: "distReadOutIp"
                            text: (root.metricEquity ? qsTranslate("ResultsPage", "IP equity: %1")
                                   : root.tournament ? qsTranslate("ResultsPage", "IP EV: %1 payout units")
                                                     : qsTranslate("ResultsPage", "IP EV: %1"))
                                  .arg(DistChart.valueText(root._readOut.ipValue, root.metricEquity))
                            font.pixelSize: 11
                            color: root._color("info", "#58A6FF")
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true

                Item {
                    Layout.fillWidth: true
                }

                SecondaryButton {
                    id: closeButton
                    objectName: "distClose"

                    Layout.preferredWidth: 2 * closeButton.implicitWidth
                    theme: root.theme
                    text: qsTranslate("ResultsPage", "Close")
                    onClicked: root.close()
                }
            }
        }
    }
}
