import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens
import "../../components/solvemap.js" as SolveMap
import "../../components/solvestatus.js" as SolveStatus
import "solvepage.js" as Logic

// What will be solved (or, after a re-solve, what was solved): the board, the spot's figures and
// sizes, the enabled options, and the start, cancel and view-results buttons.
Card {
    id: configCard

    required property Item page
    property Typography type: Typography {}
    // The spot the card shows: the page's re-solved spot, or its set-up.
    readonly property var spot: configCard.page.shownSpot
    objectName: "configurationCard"

    ColumnLayout {
        width: parent.width
        spacing: 12

        SolveCardTitle {
            theme: configCard.theme
            text: qsTranslate("SolvePage", "Configuration")
        }

        // A re-solve solves the results' own spot, so the node locks keep their meaning; edits
        // made on the set-up page since are not part of it, and the user must not think they are.
        Rectangle {
            id: reSolveNotice

            readonly property color warn: Tokens.color(configCard.theme, "warn", "#F0883E")

            objectName: "reSolveNotice"
            Layout.fillWidth: true
            visible: configCard.page.setupDiffersFromReSolve
            implicitHeight: noticeRow.implicitHeight + 20
            radius: Tokens.color(configCard.theme, "radiusSm", 8)
            color: Qt.rgba(reSolveNotice.warn.r, reSolveNotice.warn.g, reSolveNotice.warn.b, 0.10)
            border.width: 1
            border.color: Qt.rgba(reSolveNotice.warn.r, reSolveNotice.warn.g, reSolveNotice.warn.b, 0.55)

            RowLayout {
                id: noticeRow

                anchors.fill: parent
                anchors.margins: 10
                spacing: 10

                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: "lock"
                    size: 16
                    color: reSolveNotice.warn
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    Text {
                        objectName: "reSolveNoticeTitle"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        text: qsTranslate("SolvePage", "The results' spot, re-solved with your node locks")
                        wrapMode: Text.Wrap
                        font.pixelSize: configCard.type.labelMd
                        font.weight: configCard.type.weightSemibold
                        color: Tokens.color(configCard.theme, "text", "#F0F6FC")
                    }

                    Text {
                        objectName: "reSolveNoticeText"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        text: qsTranslate("SolvePage", "Your changes on the Setup page are not part of it. Start Solve or F5 solves the spot as it is set up now.")
                        wrapMode: Text.Wrap
                        font.pixelSize: configCard.type.labelMd
                        color: Tokens.color(configCard.theme, "textMuted", "#8B949E")
                    }
                }
            }
        }

        BoardDisplay {
            objectName: "boardDisplay"
            Layout.alignment: Qt.AlignHCenter
            theme: configCard.theme
            boardText: configCard.spot.boardText
            compact: true
            cardScale: 1.8
        }

        Divider {
            theme: configCard.theme
        }

        // The options panel stands beside the summary, or under it where the
        // column is too narrow for both to stay readable: for its preferred 200 px beside every
        // label and value in full (a long translation of "Bet sizes" takes room from the sizes).
        GridLayout {
            id: summaryRow

            // The widest label and the widest value, from the texts themselves, which do not
            // depend on the form the row takes.
            readonly property real _summaryWidth: {
                let labels = 0
                let values = 0
                for (let i = 0; i < summaryGrid.children.length; ++i) {
                    const cell = summaryGrid.children[i]
                    if (i % 2 === 0)
                        labels = Math.max(labels, cell.implicitWidth)
                    else
                        values = Math.max(values, cell.implicitWidth)
                }
                return labels + summaryGrid.columnSpacing + values
            }
            readonly property bool stacked: summaryRow.width < Math.max(460, summaryRow._summaryWidth + summaryRow.columnSpacing + 200)

            Layout.fillWidth: true
            columns: summaryRow.stacked ? 1 : 2
            columnSpacing: 14
            rowSpacing: 12

            GridLayout {
                id: summaryGrid

                objectName: "summaryGrid"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                columns: 2
                columnSpacing: 14
                rowSpacing: 8

                SummaryLabel {
                    theme: configCard.theme
                    text: qsTranslate("SolvePage", "Street")
                }
                SummaryValue {
                    objectName: "streetValue"
                    theme: configCard.theme
                    text: {
                        const street = SolveMap.solvedStreet(configCard.spot)
                        const name = street === "flop" ? qsTranslate("SolvePage", "Flop")
                                   : street === "turn" ? qsTranslate("SolvePage", "Turn")
                                   : street === "river" ? qsTranslate("SolvePage", "River") : street
                        return name ? name.toUpperCase() : ""
                    }
                }
                SummaryLabel {
                    theme: configCard.theme
                    text: qsTranslate("SolvePage", "Pot / Stack")
                }
                SummaryValue {
                    objectName: "potStackValue"
                    theme: configCard.theme
                    text: Logic.numberText(configCard.spot.startingPot) + " / " + Logic.numberText(configCard.page.shownStack)
                }
                SummaryLabel {
                    theme: configCard.theme
                    text: qsTranslate("SolvePage", "Target")
                }
                SummaryValue {
                    objectName: "targetValue"
                    theme: configCard.theme
                    // The amount is rounded: "≈", as Recent Runs writes it.
                    text: Logic.numberText(configCard.spot.targetExploitability) + "% (\u2248 "
                          + SolveStatus.figureText(configCard.page.shownTargetAmount) + ")"
                }
                SummaryLabel {
                    theme: configCard.theme
                    text: qsTranslate("SolvePage", "Rake")
                }
                SummaryValue {
                    objectName: "rakeValue"
                    theme: configCard.theme
                    // A tournament solve takes no rake, whatever the hidden cash fields hold.
                    text: SolveMap.isIcm(configCard.spot.utilityModel)
                          ? qsTranslate("SolvePage", "No rake")
                          : qsTranslate("SolvePage", "%1% (cap %2)").arg(Logic.numberText(configCard.spot.rakePercent))
                                                                    .arg(Logic.numberText(configCard.spot.rakeCap))
                }
                SummaryLabel {
                    theme: configCard.theme
                    text: qsTranslate("SolvePage", "Bet sizes")
                }
                SummaryValue {
                    objectName: "betSizesValue"

                    theme: configCard.theme
                    readonly property var sizes: Logic.betSizeTexts([
                        configCard.spot.oopFlopBetSizesText, configCard.spot.ipFlopBetSizesText,
                        configCard.spot.oopTurnBetSizesText, configCard.spot.ipTurnBetSizesText,
                        configCard.spot.oopRiverBetSizesText, configCard.spot.ipRiverBetSizesText])

                    text: qsTranslate("SolvePage", "F %1/%2 • T %3/%4 • R %5/%6").arg(sizes[0]).arg(sizes[1])
                          .arg(sizes[2]).arg(sizes[3]).arg(sizes[4]).arg(sizes[5])
                }
            }

            Rectangle {
                objectName: "optionsPanel"
                Layout.fillWidth: summaryRow.stacked
                Layout.preferredWidth: summaryRow.stacked ? -1 : 200
                Layout.minimumWidth: 180
                Layout.alignment: Qt.AlignTop
                implicitHeight: optionsColumn.implicitHeight + 20
                radius: Tokens.color(configCard.theme, "radiusSm", 8)
                color: Tokens.color(configCard.theme, "surface2", "#21262D")
                border.width: 1
                border.color: Tokens.color(configCard.theme, "stroke", "#30363D")

                ColumnLayout {
                    id: optionsColumn

                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 4

                    Text {
                        text: qsTranslate("SolvePage", "Options enabled")
                        font.pixelSize: configCard.type.labelMd
                        font.weight: configCard.type.weightSemibold
                        color: Tokens.color(configCard.theme, "textMuted", "#8B949E")
                    }

                    Column {
                        id: optionLines

                        Layout.fillWidth: true
                        visible: configCard.page._enabledOptions.length > 0
                        spacing: optionsColumn.spacing

                        Repeater {
                            objectName: "optionLines"
                            model: configCard.page._enabledOptions

                            Text {
                                required property string modelData

                                width: optionLines.width
                                text: "• " + modelData
                                font.pixelSize: configCard.type.labelMd
                                color: Tokens.color(configCard.theme, "text", "#F0F6FC")
                                wrapMode: Text.Wrap
                            }
                        }
                    }

                    Text {
                        visible: configCard.page._enabledOptions.length === 0
                        text: qsTranslate("SolvePage", "None")
                        font.pixelSize: configCard.type.labelMd
                        color: Tokens.color(configCard.theme, "textFaint", "#6E7681")
                    }
                }
            }
        }

        Divider {
            theme: configCard.theme
        }

        SolveCardTitle {
            theme: configCard.theme
            text: qsTranslate("SolvePage", "Controls")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            PrimaryButton {
                id: startButton
                objectName: "startButton"

                Layout.fillWidth: true
                theme: configCard.theme
                text: configCard.page._running ? qsTranslate("SolvePage", "Solving...") : qsTranslate("SolvePage", "Start Solve")
                iconText: configCard.page._running ? "" : "▶"
                loading: configCard.page._running
                enabled: configCard.page._hasController && !configCard.page._running && configCard.page.canSolve
                onClicked: configCard.page.startSolve()
            }

            SecondaryButton {
                objectName: "cancelButton"

                // 100 px, or what a longer translation needs.
                Layout.preferredWidth: Math.max(100, implicitWidth)
                theme: configCard.theme
                text: qsTranslate("SolvePage", "Cancel")
                iconName: "stop"
                enabled: configCard.page._hasController && configCard.page._running
                danger: enabled
                onClicked: configCard.page.cancelSolve()
            }
        }

        PrimaryButton {
            objectName: "viewResultsButton"

            Layout.fillWidth: true
            theme: configCard.theme
            text: qsTranslate("SolvePage", "View Results →")
            iconName: "trend-up"
            enabled: configCard.page.runComplete
            onClicked: {
                if (configCard.page.runComplete)
                    configCard.page.goToResults()
            }
        }
    }
}
