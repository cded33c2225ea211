import QtQuick
import QtTest
import Varnholt
import "../../../qml/pages/results/practice"

// Developer measurement, not part of CI: the process's CPU time per pointer move over the practice
// statistics chart with the real controller and HANDS stored hands (1000 unless set), each move
// followed by its frame:
//   HANDS=1000 xvfb-run -a build/tests/qml/qml_tests -platform xcb -input tests/qml/gallery/StatsChartCost.qml
Item {
    id: stage

    width: 1100
    height: 800

    Theme {
        id: appTheme
    }

    Component {
        id: dialogComponent

        PracticeStatsDialog {}
    }

    TestCase {
        name: "StatsChartCost"
        when: windowShown

        function test_cpuPerPointerMove() {
            testHarness.clearSettings()
            const controller = testHarness.createRealController()
            const hands = Number(testHarness.environment("HANDS")) || 1000
            for (let i = 0; i < hands; ++i)
                controller.recordPlayVsSolutionHandDetailed(i % 7 === 0, i % 7 === 0 ? 0.5 : 0, Math.sin(i), Math.sin(i) + 0.1)
            compare(controller.playVsSolutionEvHistory().length, hands)
            const dialog = createTemporaryObject(dialogComponent, stage, { theme: appTheme, controller: controller })
            dialog.open()
            tryCompare(dialog, "opened", true)
            tryVerify(function () { return dialog.canvas.drawn.n === hands }, 10000)
            const d = dialog.canvas.drawn
            const moves = 100
            const start = testHarness.processCpuMs()
            for (let i = 0; i < moves; ++i) {
                mouseMove(dialog.canvas, d.area.x0 + (i % 50) / 50 * d.area.pw, 100)
                waitForRendering(dialog.canvas)
            }
            const perMove = (testHarness.processCpuMs() - start) / moves
            console.log("STATS-CHART-COST hands=" + hands + " cpu ms per move=" + perMove.toFixed(1))
            // With SHOT set, a picture of the chart with the pointer over the middle hand.
            const shot = testHarness.environment("SHOT")
            if (shot !== "") {
                mouseMove(dialog.canvas, d.area.x0 + 0.5 * d.area.pw, 100)
                waitForRendering(dialog.canvas)
                grabImage(dialog.contentItem).save(shot)
            }
            dialog.close()
            testHarness.clearSettings()
        }
    }
}
