import QtQuick
import QtQuick.Layouts
import Varnholt

// The poker widgets in their main states, for screenshots in both palettes:
//   xvfb-run -a qml_screenshot tests/qml/gallery/PokerGallery.qml out.png --size 1500x1000 [--light] -platform xcb
Rectangle {
    id: root

    // A painted range at several weights.
    readonly property var rangeWeights: {
        const w = {}
        for (const hand of ["AA", "KK", "QQ", "JJ", "TT", "99", "AKs", "AQs", "AJs", "ATs", "KQs", "KJs", "QJs", "JTs", "AKo", "AQo"])
            w[hand] = 1
        for (const hand of ["88", "77", "A5s", "A4s", "KTs", "T9s", "98s", "KQo"])
            w[hand] = 0.5
        for (const hand of ["66", "55", "87s", "76s", "AJo"])
            w[hand] = 0.25
        return w
    }

    // A three-action strategy over the same range.
    readonly property var strategyProbs: {
        const p = {}
        const hands = Object.keys(root.rangeWeights)
        for (let i = 0; i < hands.length; ++i) {
            const bet = (i % 5) / 5
            const check = (1 - bet) * ((i % 3) / 3)
            p[hands[i]] = [check, bet, 1 - bet - check]
        }
        return p
    }

    implicitWidth: 1500
    implicitHeight: 1000
    color: appTheme.bg0

    Theme {
        id: appTheme

        dark: typeof screenshotLight === "undefined" || !screenshotLight
    }

    component Caption: Text {
        color: appTheme.textMuted
        font.pixelSize: 11
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 24
        columns: 3
        columnSpacing: 24
        rowSpacing: 16

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 10

            Caption { text: "Range, horizontal span" }
            HandMatrix {
                theme: appTheme
                weights: root.rangeWeights
                editable: true
            }
            Caption { text: "Strategy: check, bet 33%, bet 75%; vertical weight" }
            HandMatrix {
                theme: appTheme
                weights: root.rangeWeights
                actionTypes: ["check", "Bet 33%", "Bet 75%"]
                actionProbs: root.strategyProbs
                weightDisplayMode: "verticalFill"
                showLabels: false
                selectable: true
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 10

            Caption { text: "Cards: face, selected, mini, back, empty, disabled" }
            Row {
                spacing: 10

                PlayingCard { theme: appTheme; rank: "A"; suit: "s" }
                PlayingCard { theme: appTheme; rank: "T"; suit: "h"; selected: true }
                PlayingCard { theme: appTheme; rank: "7"; suit: "d"; mini: true }
                PlayingCard { theme: appTheme; faceDown: true }
                PlayingCard { theme: appTheme }
                PlayingCard { theme: appTheme; rank: "2"; suit: "c"; disabled: true }
            }
            Caption { text: "Board with turn and river" }
            BoardDisplay { theme: appTheme; boardText: "AhKsQd2c9h" }
            Caption { text: "Editable flop (river waits for the turn)" }
            BoardDisplay { theme: appTheme; boardText: "Ah__Qd"; editable: true }
            Caption { text: "Compact" }
            BoardDisplay { theme: appTheme; boardText: "8c7c2d5s"; compact: true }
            Caption { text: "Card picker, board cards in use" }
            CardPicker { theme: appTheme; usedCards: ["Ah", "Ks", "Qd", "2c", "9h"] }
            Caption { text: "Short deck" }
            CardPicker { theme: appTheme; usedCards: ["Ts"]; ranks: ["A", "K", "Q", "J", "T", "9", "8", "7", "6"] }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 420
            spacing: 10

            Caption { text: "Action bar, five actions with legend (sized bets coloured by their names)" }
            ActionBar {
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                theme: appTheme
                actions: [
                    { name: "Check", actionType: "check", frequency: 0.42, combos: 120.5, equity: 0.41, ev: 1.12 },
                    { name: "Bet 33%", frequency: 0.25, combos: 71, equity: 0.55, ev: 2.4 },
                    { name: "Bet 75%", frequency: 0.18, combos: 51.25, equity: 0.62, ev: 3.05 },
                    { name: "Bet 150%", frequency: 0.1, combos: 28 },
                    { name: "All-in", actionType: "allin", frequency: 0.05, combos: 14, equity: 0.8, ev: 6.5 },
                ]
            }
            Caption { text: "Thin bars: facing a bet; a sliver at the end" }
            ActionBar {
                Layout.fillWidth: true
                theme: appTheme
                showLabels: false
                actions: [
                    { name: "Fold", actionType: "fold", frequency: 0.3 },
                    { name: "Call", actionType: "call", frequency: 0.5 },
                    { name: "Raise 50%", actionType: "raise", frequency: 0.2 },
                ]
            }
            ActionBar {
                Layout.fillWidth: true
                theme: appTheme
                showLabels: false
                actions: [
                    { name: "Check", actionType: "check", frequency: 0.998 },
                    { name: "Bet", actionType: "bet", frequency: 0.002 },
                ]
            }
            Caption { text: "Tree rows: decision, selected and locked, chance, terminal" }
            TreeNode {
                Layout.fillWidth: true
                theme: appTheme
                player: "OOP"
                action: "Check"
                actionType: "check"
                pot: 10
                frequency: 0.42
                ev: 1.12
            }
            TreeNode {
                Layout.fillWidth: true
                theme: appTheme
                player: "IP"
                action: "Bet 75%"
                actionType: "bet"
                pot: 10
                frequency: 0.18
                ev: -0.35
                selected: true
                locked: true
                expanded: true
            }
            TreeNode {
                Layout.fillWidth: true
                theme: appTheme
                player: "OOP"
                action: "Raise 200%"
                actionType: "raise"
                hasChildren: false
                frequency: 0.05
            }
            TreeNode {
                Layout.fillWidth: true
                theme: appTheme
                nodeType: "chance"
                player: "Deal Turn"
                action: "Kd"
                actionType: "chance"
                pot: 25
            }
            TreeNode {
                Layout.fillWidth: true
                theme: appTheme
                nodeType: "terminal"
                action: "Fold"
                actionType: "fold"
                hasChildren: false
            }
            Caption { text: "Range editor" }
            RangeEditor {
                id: editor

                theme: appTheme
                ranks: ["A", "K", "Q", "J", "T", "9", "8", "7", "6"]
                rangeText: "TT+, AKs, AQs:0.5, KQs, AKo:0.75, 98s:0.25"
                onRangeChanged: newRange => editor.rangeText = newRange
            }
        }
    }
}
