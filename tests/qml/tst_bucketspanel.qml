import QtQuick
import QtTest
import Varnholt
import "../../qml/pages/results"

// The buckets' names in the narrow panel of a 1100 px window: a long name takes a second line
// between its words, never inside one.
Item {
    id: stage

    width: 600
    height: 500

    Theme {
        id: appTheme
    }

    Component {
        id: panelComponent

        BucketsPanel {
            width: 230
            height: 400
            uiScale: 0.75
            theme: appTheme
            actions: [{ name: "Check", actionType: "check" }, { name: "Bet 75%", actionType: "bet 75" }]
        }
    }

    FontMetrics {
        id: metrics
    }

    TestCase {
        name: "BucketsPanel"
        when: windowShown

        function test_namesBreakBetweenWords_data() {
            return [
                { tag: "Russian", name: "двустороннее стрит-дро" },
                { tag: "German", name: "beidseitiger Straßen-Draw" },
                { tag: "one long word", name: "Straßen-Draw-Kombination" },
            ]
        }

        function test_namesBreakBetweenWords(data) {
            const panel = createTemporaryObject(panelComponent, stage, {
                buckets: [{ name: "open ended straight draw", displayName: data.name, combos: 5.8, actionProbs: [0.4, 0.6] }] })
            const row = findChild(panel, "bucketRow_open ended straight draw")
            verify(row)
            const name = findChild(row, "bucketName")
            tryVerify(() => !isPolishScheduled(row.children[0]), 5000, "laid out")
            metrics.font = name.font
            for (const word of data.name.split(" "))
                verify(metrics.advanceWidth(word) <= name.width + 0.5, "\"" + word + "\" in " + name.width)
            verify(row.children[0].width <= row.width, "the row holds its content")
        }
    }
}
