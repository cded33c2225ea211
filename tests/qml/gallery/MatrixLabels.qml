import QtQuick
import Varnholt

// Hand-matrix labels over fills of every height, in both palettes, for looking at zoomed screenshots:
//   xvfb-run -a qml_screenshot tests/qml/gallery/MatrixLabels.qml out.png --size 1480x980 -platform xcb
Rectangle {
    id: root

    // Weights climb across the grid, so every fill line meets the labels somewhere.
    readonly property var weights: {
        const w = {}
        const ranks = ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]
        for (let r = 0; r < 13; ++r)
            for (let c = 0; c < 13; ++c) {
                const high = ranks[Math.min(r, c)], low = ranks[Math.max(r, c)]
                const hand = r === c ? high + high : high + low + (r < c ? "s" : "o")
                w[hand] = ((r * 13 + c) * 7 % 169) / 168
            }
        return w
    }
    readonly property var probs: {
        const p = {}
        const hands = Object.keys(root.weights)
        for (let i = 0; i < hands.length; ++i)
            p[hands[i]] = [(i % 4) / 3, 1 - (i % 4) / 3]
        return p
    }

    implicitWidth: 1480
    implicitHeight: 980
    color: "#808080"

    Theme { id: darkTheme; dark: true }
    Theme { id: lightTheme; dark: false }

    Grid {
        x: 10
        y: 10
        columns: 3
        spacing: 10

        Repeater {
            model: [[darkTheme, "verticalFill", true], [darkTheme, "horizontalSpan", true], [darkTheme, "verticalFill", false],
                    [lightTheme, "verticalFill", true], [lightTheme, "horizontalSpan", true], [lightTheme, "verticalFill", false]]

            Rectangle {
                required property var modelData

                width: 480
                height: 470
                color: modelData[0].bg0

                HandMatrix {
                    anchors.centerIn: parent
                    theme: parent.modelData[0]
                    cellSize: 34
                    weights: root.weights
                    weightDisplayMode: parent.modelData[1]
                    actionTypes: parent.modelData[2] ? ["check", "Bet 75%"] : []
                    actionProbs: parent.modelData[2] ? root.probs : ({})
                    colors: parent.modelData[2] ? ({}) : root.singles(parent.modelData[0])
                }
            }
        }
    }

    function singles(theme) {
        const s = {}
        const keys = ["fold", "call", "raise", "allin", "Bet 200%", "Raise 50%"]
        const hands = Object.keys(root.weights)
        for (let i = 0; i < hands.length; ++i)
            s[hands[i]] = theme.actionColor(keys[i % keys.length])
        return s
    }
}
