import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens

// The running solve: progress ring, status line, iteration bar and the four read-outs.
Card {
    id: progressCard

    required property Item page
    property Typography type: Typography {}
    objectName: "progressCard"

    ColumnLayout {
        width: parent.width
        spacing: 12

        SolveCardTitle {
            theme: progressCard.theme
            text: qsTranslate("SolvePage", "Progress")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 32

            ProgressRing {
                objectName: "progressRing"
                Layout.preferredWidth: 140
                Layout.preferredHeight: 140
                theme: progressCard.theme
                strokeWidth: 10
                value: progressCard.page.progressWheelValue
                indeterminate: progressCard.page._running && progressCard.page.currentIteration <= 0
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 16

                // A wrapped text's implicit width is its unwrapped line: given as the preferred width
                // it would make the row ask for more than it gets, and the wrap change its height
                // back and forth (a polish loop). The row hands out the width instead.
                Text {
                    objectName: "statusLine"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    text: progressCard.page.statusLine
                    font.pixelSize: progressCard.type.headingSm
                    font.weight: progressCard.type.weightSemibold
                    color: Tokens.color(progressCard.theme, "text", "#F0F6FC")
                    wrapMode: Text.Wrap
                }

                Text {
                    objectName: "finalizingNote"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    visible: progressCard.page.isFinalizing
                    text: qsTranslate("SolvePage", "The solver has finished iterating and is now finalizing the results.")
                    font.pixelSize: progressCard.type.labelMd
                    color: Tokens.color(progressCard.theme, "textMuted", "#8B949E")
                    wrapMode: Text.Wrap
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    Rectangle {
                        objectName: "iterationBar"

                        readonly property real fraction: progressCard.page._running
                                                         ? progressCard.page.iterationWindowValue / Math.max(1, progressCard.page.iterationWindowSize)
                                                         : 0

                        Layout.fillWidth: true
                        implicitHeight: 8
                        radius: 4
                        color: Tokens.color(progressCard.theme, "surface3", "#2D333B")

                        Rectangle {
                            objectName: "iterationFill"
                            width: parent.width * parent.fraction
                            height: parent.height
                            radius: 4
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0.0; color: Tokens.color(progressCard.theme, "accent", "#3FB950") }
                                GradientStop { position: 1.0; color: Tokens.color(progressCard.theme, "accentMuted", "#238636") }
                            }

                            Behavior on width {
                                NumberAnimation { duration: 200 }
                            }
                        }
                    }

                    Text {
                        objectName: "barCaption"
                        text: progressCard.page._barCaption
                        font.pixelSize: progressCard.type.labelMd
                        color: Tokens.color(progressCard.theme, "textMuted", "#8B949E")
                    }
                }
            }
        }

        Divider {
            theme: progressCard.theme
        }

        SolveCardTitle {
            theme: progressCard.theme
            text: qsTranslate("SolvePage", "Metrics")
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 4
            columnSpacing: 12

            StatCard {
                objectName: "elapsedCard"
                Layout.fillWidth: true
                theme: progressCard.theme
                compact: true
                label: qsTranslate("SolvePage", "Elapsed")
                value: progressCard.page.elapsedTime
            }

            StatCard {
                objectName: "remainingCard"
                Layout.fillWidth: true
                theme: progressCard.theme
                compact: true
                label: qsTranslate("SolvePage", "Remaining")
                value: progressCard.page.estimatedRemaining
            }

            StatCard {
                objectName: "speedCard"
                Layout.fillWidth: true
                theme: progressCard.theme
                compact: true
                label: qsTranslate("SolvePage", "Speed")
                value: progressCard.page._speedText
                unit: progressCard.page.iterationsPerSec > 0 ? qsTranslate("SolvePage", "it/s") : ""
            }

            StatCard {
                objectName: "exploitabilityCard"
                Layout.fillWidth: true
                theme: progressCard.theme
                compact: true
                label: qsTranslate("SolvePage", "Exploitability")
                value: progressCard.page._exploitabilityText
                accentColor: Tokens.color(progressCard.theme, "gold", "#F0B429")
            }
        }
    }
}
