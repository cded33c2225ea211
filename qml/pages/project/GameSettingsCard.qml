import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens
import "../../components/projectvalues.js" as ProjectValues

// Pot, stacks (or ICM stacks and payouts), rake and the target exploitability with its quick targets.
Card {
    id: gameCard

    required property Item page
    property Typography type: Typography {}

    // One width for the number fields: the input column's, or wider where a shown field takes a
    // longer value, so that no value the user can enter is ever cut.
    readonly property real _fieldWidth: Math.max(gameCard.page.gameSettingsInputColumnWidth,
                                                 ...[potField, stackField, oopStackField, ipStackField, rakeField,
                                                     rakeCapField, targetField].filter(f => f.visible).map(f => f.fitWidth))

    padding: 12

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10

        CardHeading {
            theme: gameCard.theme
            compact: true
            iconName: "chips"
            title: qsTranslate("ProjectPage", "Game Settings")
        }

        // Keeps its own width on a wide card, so every field stays next to its label.
        GridLayout {
            Layout.fillWidth: false
            columns: 2
            columnSpacing: 12
            rowSpacing: 8

            FieldLabel {
                theme: gameCard.theme
                text: gameCard.page.isIcm ? qsTranslate("ProjectPage", "Pot size") : qsTranslate("ProjectPage", "Starting Pot")
                Layout.fillWidth: true
            }
            GameField {
                id: potField
                objectName: "startingPotField"

                invalid: gameCard.page.solveRefusalKey === "startingPot"
                theme: gameCard.theme
                value: gameCard.page.startingPot
                low: ProjectValues.rangeOf("startingPot").low
                high: ProjectValues.rangeOf("startingPot").high
                decimals: 2
                placeholderText: qsTranslate("ProjectPage", "e.g., 100.0")
                onCommitted: v => gameCard.page.startingPot = v
            }

            FieldLabel {
                theme: gameCard.theme
                visible: !gameCard.page.isIcm
                text: qsTranslate("ProjectPage", "Effective Stack")
                Layout.fillWidth: true
            }
            GameField {
                id: stackField
                objectName: "effectiveStackField"

                invalid: gameCard.page.solveRefusalKey === "effectiveStack"
                theme: gameCard.theme
                visible: !gameCard.page.isIcm
                value: gameCard.page.effectiveStack
                low: ProjectValues.rangeOf("effectiveStack").low
                high: ProjectValues.rangeOf("effectiveStack").high
                decimals: 2
                placeholderText: qsTranslate("ProjectPage", "e.g., 100.0")
                onCommitted: v => gameCard.page.effectiveStack = v
            }

            FieldLabel {
                theme: gameCard.theme
                visible: gameCard.page.isIcm
                text: qsTranslate("ProjectPage", "OOP stack")
                Layout.fillWidth: true
            }
            GameField {
                id: oopStackField
                objectName: "oopStackField"

                invalid: gameCard.page.solveRefusalKey === "oopStack"
                theme: gameCard.theme
                visible: gameCard.page.isIcm
                integer: true
                value: gameCard.page.oopStack
                low: ProjectValues.rangeOf("oopStack").low
                high: ProjectValues.rangeOf("oopStack").high
                placeholderText: qsTranslate("ProjectPage", "e.g., 1000")
                onCommitted: v => gameCard.page.oopStack = v
            }

            FieldLabel {
                theme: gameCard.theme
                visible: gameCard.page.isIcm
                text: qsTranslate("ProjectPage", "IP stack")
                Layout.fillWidth: true
            }
            GameField {
                id: ipStackField
                objectName: "ipStackField"

                invalid: gameCard.page.solveRefusalKey === "ipStack"
                theme: gameCard.theme
                visible: gameCard.page.isIcm
                integer: true
                value: gameCard.page.ipStack
                low: ProjectValues.rangeOf("ipStack").low
                high: ProjectValues.rangeOf("ipStack").high
                placeholderText: qsTranslate("ProjectPage", "e.g., 1000")
                onCommitted: v => gameCard.page.ipStack = v
            }

            RowLayout {
                visible: gameCard.page.isIcm
                spacing: 6
                Layout.fillWidth: true

                FieldLabel {
                    theme: gameCard.theme
                    text: qsTranslate("ProjectPage", "Payouts")
                }
                HelpMark {
                    theme: gameCard.theme
                    tip: qsTranslate("ProjectPage", "Enter comma-separated payout amounts for each paid place, in finishing order. Example: 50, 30, 20")
                }
            }
            TextCommitField {
                objectName: "payoutsField"
                theme: gameCard.theme
                visible: gameCard.page.isIcm
                mono: true
                Layout.preferredWidth: gameCard.page._listFieldWidth
                Layout.alignment: Qt.AlignLeft
                value: gameCard.page.icmPayoutsText
                invalid: gameCard.page.chipListProblem(gameCard.page.icmPayoutsText) !== ""
                         || gameCard.page.solveRefusalKey === "icmPayoutsText"
                placeholderText: qsTranslate("ProjectPage", "e.g., 50, 30, 20")
                onCommitted: v => gameCard.page.icmPayoutsText = v
            }
            ProblemLine {
                objectName: "payoutsProblem"
                theme: gameCard.theme
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                visible: gameCard.page.isIcm && text !== ""
                text: gameCard.page.chipListProblem(gameCard.page.icmPayoutsText)
            }

            RowLayout {
                visible: gameCard.page.isIcm
                spacing: 6
                Layout.fillWidth: true

                FieldLabel {
                    theme: gameCard.theme
                    text: qsTranslate("ProjectPage", "Other stack sizes")
                }
                HelpMark {
                    theme: gameCard.theme
                    tip: qsTranslate("ProjectPage", "Enter comma-separated stack sizes for the remaining players only, excluding OOP and IP. Example: 1200, 800, 400")
                }
            }
            TextCommitField {
                objectName: "otherStacksField"
                theme: gameCard.theme
                visible: gameCard.page.isIcm
                mono: true
                Layout.preferredWidth: gameCard.page._listFieldWidth
                Layout.alignment: Qt.AlignLeft
                value: gameCard.page.icmOtherStacksText
                invalid: gameCard.page.chipListProblem(gameCard.page.icmOtherStacksText) !== ""
                         || gameCard.page.solveRefusalKey === "icmOtherStacksText"
                placeholderText: qsTranslate("ProjectPage", "e.g., 1200, 800, 400")
                onCommitted: v => gameCard.page.icmOtherStacksText = v
            }
            ProblemLine {
                objectName: "otherStacksProblem"
                theme: gameCard.theme
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                visible: gameCard.page.isIcm && text !== ""
                text: gameCard.page.chipListProblem(gameCard.page.icmOtherStacksText)
            }

            FieldLabel {
                theme: gameCard.theme
                visible: !gameCard.page.isIcm
                text: qsTranslate("ProjectPage", "Rake (%)")
                Layout.fillWidth: true
            }
            GameField {
                id: rakeField
                objectName: "rakePercentField"

                theme: gameCard.theme
                visible: !gameCard.page.isIcm
                value: gameCard.page.rakePercent
                low: ProjectValues.rangeOf("rakePercent").low
                high: ProjectValues.rangeOf("rakePercent").high
                decimals: 3
                placeholderText: qsTranslate("ProjectPage", "e.g., 5.0")
                onCommitted: v => gameCard.page.rakePercent = v
            }

            FieldLabel {
                theme: gameCard.theme
                visible: !gameCard.page.isIcm
                text: qsTranslate("ProjectPage", "Rake Cap")
                Layout.fillWidth: true
            }
            GameField {
                id: rakeCapField
                objectName: "rakeCapField"

                theme: gameCard.theme
                visible: !gameCard.page.isIcm
                integer: true
                value: gameCard.page.rakeCap
                low: ProjectValues.rangeOf("rakeCap").low
                high: ProjectValues.rangeOf("rakeCap").high
                placeholderText: qsTranslate("ProjectPage", "e.g., 0")
                onCommitted: v => gameCard.page.rakeCap = v
            }

            FieldLabel {
                theme: gameCard.theme
                text: qsTranslate("ProjectPage", "Target Exploitability (%)")
                Layout.fillWidth: true
            }
            GameField {
                id: targetField
                objectName: "targetField"

                theme: gameCard.theme
                value: gameCard.page.targetExploitability
                low: ProjectValues.rangeOf("targetExploitability").low
                high: ProjectValues.rangeOf("targetExploitability").high
                decimals: 6
                placeholderText: qsTranslate("ProjectPage", "e.g., 0.10")
                onCommitted: v => gameCard.page.targetExploitability = v
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6

            Repeater {
                model: [{ label: qsTranslate("ProjectPage", "1%"), value: 1.0 }, { label: qsTranslate("ProjectPage", "0.5%"), value: 0.5 }, { label: qsTranslate("ProjectPage", "0.1%"), value: 0.1 }]

                FlatButton {
                    theme: gameCard.theme
                    required property var modelData

                    objectName: "quickTarget" + modelData.value
                    width: 52
                    height: 24
                    radius: 6
                    pixelSize: 10
                    text: modelData.label
                    textColor: Tokens.color(gameCard.theme, "textMuted", "#8B949E")
                    onClicked: gameCard.page.targetExploitability = modelData.value
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    // A number field of the game settings.
    component GameField: NumberField {
        Layout.preferredWidth: gameCard._fieldWidth
        Layout.minimumWidth: gameCard._fieldWidth
        Layout.maximumWidth: gameCard._fieldWidth
        Layout.alignment: Qt.AlignLeft
    }
}
