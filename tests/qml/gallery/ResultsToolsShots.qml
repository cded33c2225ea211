import QtQuick
import QtTest
import Varnholt
import "../../../qml/pages/results/suitmap.js" as SuitMap

// Photographs the results page's tools in both palettes (run with `qml_tests -input`):
// the chance-card picker, the node-lock panel pure and mixed, the distribution chart in equity
// and EV. Pictures land in /tmp/resultstools-*.png.
Item {
    id: stage

    width: 1100
    height: 760

    Theme {
        id: appTheme
    }

    Rectangle {
        anchors.fill: parent
        color: appTheme.bg0
    }

    Component {
        id: pickerComponent

        ChanceCardPicker {
            theme: appTheme
            pageWidth: stage.width
            pageHeight: stage.height
        }
    }

    Component {
        id: panelComponent

        NodeLockPanel {
            x: 40
            y: 40
            width: 520
            theme: appTheme
            lockable: true
            actionLabels: ["Check", "Bet 33%", "Bet 75%", "All-in"]
            canReSolve: true
        }
    }

    Component {
        id: dialogComponent

        DistributionDialog {
            host: stage
            theme: appTheme
            pageWidth: stage.width
            pageHeight: stage.height
        }
    }

    TestCase {
        name: "ResultsToolsShots"
        when: windowShown

        function save(name) {
            wait(150)
            const image = grabImage(stage)
            image.save("/tmp/resultstools-" + name + ".png")
        }

        function payload() {
            const oopHands = [], ipHands = [], eqO = [], eqI = [], evO = [], evI = []
            let seed = 7
            function next() { seed = (seed * 16807) % 2147483647; return seed / 2147483647 }
            for (let i = 0; i < 180; ++i) {
                oopHands.push("h" + i)
                const e = Math.pow(next(), 0.8)
                eqO.push(e)
                evO.push(-4 + 30 * e * e)
            }
            for (let i = 0; i < 260; ++i) {
                ipHands.push("k" + i)
                const e = Math.pow(next(), 1.3)
                eqI.push(e)
                evI.push(-2 + 24 * e)
            }
            return { ok: true, pending: false, oopHands: oopHands, ipHands: ipHands, equityOop: eqO, equityIp: eqI,
                     evOop: evO, evIp: evI }
        }

        function test_shots() {
            for (const dark of [true, false]) {
                appTheme.dark = dark
                const tag = dark ? "dark" : "light"
                const actions = []
                for (const s of "sdc") {
                    for (const r of SuitMap.RANK_ORDER) {
                        if (["As", "Kd", "7s"].indexOf(r + s) < 0)
                            actions.push({ name: r + s })
                    }
                }
                const picker = createTemporaryObject(pickerComponent, stage, {
                    title: "Choose Turn Card", boardText: "AsKd7s",
                    indexByCard: SuitMap.offer(actions, "AsKd7s", SuitMap.identityMap()).indexByCard })
                picker.open()
                tryCompare(picker, "opened", true)
                save(tag + "-picker")
                picker.close()

                const panel = createTemporaryObject(panelComponent, stage, { selectedActionIndex: 1 })
                save(tag + "-lock-pure")
                panel.mixedMode = true
                panel.mixedFreqTexts = ["0.50", "0.25", "0.08", "0.17"]
                save(tag + "-lock-mixed")
                panel.lockable = false
                save(tag + "-lock-chance")
                panel.destroy()

                const dialog = createTemporaryObject(dialogComponent, stage, { payload: payload() })
                dialog.open()
                tryCompare(dialog, "opened", true)
                dialog.hoverT = 0.42
                save(tag + "-chart-equity")
                dialog.metricEquity = false
                save(tag + "-chart-ev")
                dialog.payload = { ok: true, pending: false, oopHands: ["a", "b", "c"], evOop: [5, 5, 5], ipHands: ["x", "y"],
                                   evIp: [5, 5] }
                dialog.hoverT = -1
                save(tag + "-chart-flat")
                dialog.payload = { ok: false, pending: true, error: "Computing\u2026" }
                save(tag + "-chart-pending")
                dialog.close()
            }
        }
    }
}
