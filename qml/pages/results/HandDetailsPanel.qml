import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../components"
import "layout.js" as Sizes

// "Hand Details": every combo of the player to act with its EVs and action mix, filtered by the hand
// class clicked in the matrix, the selected bucket and the search field.
Card {
    id: panel

    property real uiScale: 1.0
    property string searchText: ""
    property bool loading: false
    // The node's whole combo list, and the part of it that passes the filters.
    property var allCombos: []
    property var combos: []
    property string selectedHandClass: ""
    // The current node's actions (for the bars) and its action definitions fetched fresh (for the EVs).
    property var actions: []
    property var actionDefs: []

    signal searchEdited(string text)
    signal classFilterCleared()

    readonly property bool _hasCombos: !!panel.allCombos && panel.allCombos.length > 0
    readonly property color _muted: panel.theme ? panel.theme.textMuted : "#8B949E"

    clip: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Text {
                text: qsTranslate("ResultsPage", "Hand Details")
                font.pixelSize: 14
                font.bold: true
                color: panel.theme ? panel.theme.text : "#F0F6FC"
            }

            TextField {
                id: searchField

                objectName: "handSearchField"
                Layout.fillWidth: true
                Layout.minimumWidth: 120
                Layout.preferredWidth: Sizes.scaled(260, 180, panel.uiScale)
                text: panel.searchText
                placeholderText: qsTranslate("ResultsPage", "Search (JJ, 56s, JcJd, ...)")
                font.pixelSize: 12
                color: panel.theme ? panel.theme.text : "#F0F6FC"
                placeholderTextColor: panel.theme ? panel.theme.textFaint : "#6E7681"
                selectionColor: panel.theme ? panel.theme.withOpacity(panel.theme.accent, 0.35) : Qt.rgba(0.25, 0.73, 0.31, 0.35)
                selectByMouse: true
                onTextEdited: panel.searchEdited(searchField.text)

                background: Rectangle {
                    radius: panel.theme ? panel.theme.radiusSm : 8
                    color: panel.theme ? panel.theme.surface2 : "#21262D"
                    border.width: searchField.activeFocus ? 2 : 1
                    border.color: searchField.activeFocus ? (panel.theme ? panel.theme.strokeFocus : "#58A6FF")
                                                          : (panel.theme ? panel.theme.stroke : "#30363D")
                }
            }
        }

        Text {
            objectName: "combosLoadingText"
            Layout.fillWidth: true
            visible: panel.loading
            text: qsTranslate("ResultsPage", "Loading hand combos\u2026")
            font.pixelSize: 12
            color: panel._muted
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "noCombosText"
            Layout.fillWidth: true
            visible: !panel.loading && !panel._hasCombos
            text: qsTranslate("ResultsPage", "No hand combos to display for this node.")
            font.pixelSize: 12
            color: panel._muted
            wrapMode: Text.Wrap
        }

        RowLayout {
            objectName: "classFilterRow"
            Layout.fillWidth: true
            visible: panel.selectedHandClass !== ""
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: qsTranslate("ResultsPage", "Filter: %1").arg(panel.selectedHandClass)
                font.pixelSize: 12
                color: panel._muted
                elide: Text.ElideRight
            }

            SecondaryButton {
                objectName: "clearClassFilterButton"
                Layout.preferredWidth: Math.max(80, implicitWidth)
                implicitHeight: 30
                theme: panel.theme
                text: qsTranslate("ResultsPage", "Clear")
                onClicked: panel.classFilterCleared()
            }
        }

        Text {
            objectName: "noMatchText"
            Layout.fillWidth: true
            visible: panel._hasCombos && (!panel.combos || panel.combos.length === 0)
            text: qsTranslate("ResultsPage", "No combos match the current filters.")
            font.pixelSize: 12
            color: panel._muted
            wrapMode: Text.Wrap
        }

        Divider {
            theme: panel.theme
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120
            visible: panel._hasCombos
            radius: panel.theme ? panel.theme.radiusSm : 8
            color: panel.theme ? panel.theme.bg0 : "#080B12"
            border.width: 1
            border.color: panel.theme ? panel.theme.strokeLight : "#21262D"

            ListView {
                id: comboList

                objectName: "comboList"
                anchors.fill: parent
                anchors.margins: 8
                spacing: 6
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // A count, not the list: a new node's combos update the rows instead of rebuilding them.
                model: panel.combos && panel.combos.length !== undefined ? panel.combos.length : 0

                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                NestedWheel {
                    view: comboList
                }

                delegate: ComboRow {
                    required property int index

                    width: comboList.width - (comboList.ScrollBar.vertical.visible ? 8 : 0)
                    theme: panel.theme
                    uiScale: panel.uiScale
                    combo: panel.combos[index] || ({})
                    actions: panel.actions
                    actionDefs: panel.actionDefs
                }
            }
        }

        Item {
            Layout.fillHeight: true
            visible: !panel._hasCombos
        }
    }
}
