import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens
import "solvepage.js" as Logic

// The runs started from this page, newest first, with their status.
Card {
    id: runsCard

    required property Item page
    property Typography type: Typography {}
    // Every status pill as wide as the longest status in the language shown (at least 90 px), so
    // that "Running" in Russian reads whole and the rows' times stay in one column.
    readonly property real pillWidth: Math.max(90, Math.ceil(Math.max(runningMetrics.advanceWidth, completedMetrics.advanceWidth,
                                                                       cancelledMetrics.advanceWidth)) + 16)
    objectName: "recentRunsCard"

    TextMetrics {
        id: runningMetrics

        font.pixelSize: runsCard.type.labelSm
        font.weight: runsCard.type.weightSemibold
        text: runsCard.page._runStatusLabel("Running")
    }

    TextMetrics {
        id: completedMetrics

        font: runningMetrics.font
        text: runsCard.page._runStatusLabel("Completed")
    }

    TextMetrics {
        id: cancelledMetrics

        font: runningMetrics.font
        text: runsCard.page._runStatusLabel("Cancelled")
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Icon {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                name: "clock"
                size: 16
                color: Tokens.color(runsCard.theme, "accent", "#3FB950")
            }

            SolveCardTitle {
                theme: runsCard.theme
                text: qsTranslate("SolvePage", "Recent Runs")
            }

            Item { Layout.fillWidth: true }

            SecondaryButton {
                objectName: "clearRunsButton"
                Layout.preferredWidth: Math.max(90, implicitWidth)
                theme: runsCard.theme
                text: qsTranslate("SolvePage", "Clear")
                enabled: runsCard.page.runHistoryModel.count > 0
                onClicked: runsCard.page.runHistoryModel.clear()
            }
        }

        Text {
            objectName: "noRunsText"
            Layout.fillWidth: true
            visible: runsCard.page.runHistoryModel.count === 0
            text: qsTranslate("SolvePage", "No runs yet — click Start Solve to record a run here.")
            font.pixelSize: runsCard.type.bodySm
            color: Tokens.color(runsCard.theme, "textMuted", "#8B949E")
            wrapMode: Text.Wrap
        }

        Rectangle {
            Layout.fillWidth: true
            visible: runsCard.page.runHistoryModel.count > 0
            implicitHeight: Logic.runListHeight(runsCard.page.runHistoryModel.count)
            radius: Tokens.color(runsCard.theme, "radiusSm", 8)
            color: Tokens.color(runsCard.theme, "bg0", "#080B12")
            border.width: 1
            border.color: Tokens.color(runsCard.theme, "strokeLight", "#21262D")

            ListView {
                objectName: "runList"

                anchors.fill: parent
                anchors.margins: 8
                clip: true
                spacing: 8
                model: runsCard.page.runHistoryModel
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    id: runRow

                    required property int runId
                    required property string startedAt
                    required property string status
                    required property string summary

                    readonly property color statusColor: runRow.status === "Running"
                                                         ? Tokens.color(runsCard.theme, "success", "#3FB950")
                                                         : runRow.status === "Completed"
                                                           ? Tokens.color(runsCard.theme, "info", "#58A6FF")
                                                           : Tokens.color(runsCard.theme, "danger", "#F85149")

                    width: ListView.view.width
                    height: 34
                    radius: Tokens.color(runsCard.theme, "radiusSm", 8)
                    color: Tokens.color(runsCard.theme, "surface2", "#21262D")
                    border.width: 1
                    border.color: Tokens.color(runsCard.theme, "stroke", "#30363D")

                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 8
                        spacing: 10

                        Rectangle {
                            objectName: "runStatusPill"
                            implicitWidth: runsCard.pillWidth
                            implicitHeight: 18
                            radius: Tokens.color(runsCard.theme, "radiusFull", 9999)
                            color: Qt.rgba(runRow.statusColor.r, runRow.statusColor.g,
                                           runRow.statusColor.b, 0.18)
                            border.width: 1
                            border.color: runRow.statusColor

                            Text {
                                objectName: "runStatusLabel"
                                anchors.centerIn: parent
                                width: Math.min(implicitWidth, parent.width - 8)
                                text: runsCard.page._runStatusLabel(runRow.status)
                                elide: Text.ElideRight
                                font.pixelSize: runsCard.type.labelSm
                                font.weight: runsCard.type.weightSemibold
                                color: Tokens.color(runsCard.theme, "text", "#F0F6FC")
                            }
                        }

                        Text {
                            text: runRow.startedAt
                            font.pixelSize: runsCard.type.labelMd
                            color: Tokens.color(runsCard.theme, "textMuted", "#8B949E")
                        }

                        Text {
                            Layout.fillWidth: true
                            text: runRow.summary
                            font.pixelSize: runsCard.type.labelMd
                            color: Tokens.color(runsCard.theme, "text", "#F0F6FC")
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
