import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "home.js" as Home

// The solve-activity heat map of the last months, a tooltip per day.
Card {
    id: activity

    property Typography type: Typography {}
    property bool themeGiven: true
    property var grid: []
    property var monthNames: []
    property var weekdayNames: []
    property var tooltipTexts: ({})
    property Item hoveredDay: null

    readonly property int _weeks: Math.floor((activity.grid ? activity.grid.length : 0) / 7)
    readonly property int _cell: Home.heatCellSize(heatGrid.width, Home.layoutWeekCount(activity.grid))
    readonly property color _activeBorder: activity.themeGiven ? activity.theme.darken(activity.theme.accent, 0.35) : "#2EA043"

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            CardHeading {
                Layout.fillWidth: true
                theme: activity.theme
                type: activity.type
                iconName: "calendar"
                title: qsTranslate("HomePage", "Solve Activity")
            }

            Text {
                text: qsTranslate("HomePage", "Last 6 months")
                font.pixelSize: activity.type.labelSm
                color: activity.theme.textMuted
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Item {
                    Layout.preferredWidth: 34
                }

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: activity._cell
                    clip: true

                    Row {
                        Repeater {
                            objectName: "monthLabels"
                            model: activity._weeks

                            Item {
                                required property int index

                                readonly property string label: Home.monthLabelForWeek(activity.grid, index, activity.monthNames)

                                width: activity._cell
                                height: activity._cell

                                Text {
                                    x: 2
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: parent.label !== ""
                                    text: parent.label
                                    font.pixelSize: 10
                                    color: activity.theme.textMuted
                                }
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Column {
                    Layout.preferredWidth: 34
                    Layout.alignment: Qt.AlignTop

                    Repeater {
                        model: activity.weekdayNames

                        Text {
                            required property string modelData

                            width: 34
                            height: activity._cell
                            verticalAlignment: Text.AlignVCenter
                            text: modelData
                            font.pixelSize: 10
                            color: activity.theme.textMuted
                            elide: Text.ElideRight
                        }
                    }
                }

                GridView {
                    id: heatGrid
                    objectName: "heatGrid"

                    Layout.fillWidth: true
                    Layout.preferredHeight: 7 * activity._cell
                    flow: GridView.FlowTopToBottom
                    cellWidth: activity._cell
                    cellHeight: activity._cell
                    interactive: false
                    clip: true
                    model: activity.grid

                    delegate: Item {
                        id: day

                        required property var modelData

                        readonly property bool padding: !!day.modelData && day.modelData.isPadding === true
                        readonly property int solves: Home.countOf(day.modelData ? day.modelData.solves : 0)
                        readonly property bool future: !!day.modelData && day.modelData.isFuture === true

                        width: activity._cell
                        height: activity._cell

                        Rectangle {
                            objectName: "dayCell"
                            anchors.centerIn: parent
                            width: Math.max(10, activity._cell - 2)
                            height: Math.max(10, activity._cell - 2)
                            radius: 3
                            color: day.padding ? "transparent" : Home.cellColor(day.solves, activity.themeGiven ? activity.theme : null)
                            border.width: day.padding ? 0 : 1
                            border.color: day.padding ? "transparent"
                                        : day.solves > 0 ? activity._activeBorder : activity.theme.stroke
                            opacity: day.future ? 0.45 : 1
                        }

                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: !day.padding
                            acceptedButtons: Qt.NoButton
                            onContainsMouseChanged: {
                                if (containsMouse)
                                    activity.hoveredDay = day
                                else if (activity.hoveredDay === day)
                                    activity.hoveredDay = null
                            }
                        }
                    }
                }
            }
        }
    }

    // One tip for the whole grid, moved to the day under the pointer.
    ThemedToolTip {
        objectName: "cellTip"
        parent: activity.hoveredDay ? activity.hoveredDay : activity
        theme: activity.theme
        type: activity.type
        visible: activity.hoveredDay !== null
        text: activity.hoveredDay ? Home.cellTooltip(activity.hoveredDay.modelData, activity.tooltipTexts) : ""
    }
}
