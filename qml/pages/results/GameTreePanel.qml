import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../components"
import "tree.js" as Tree

// The "Game Tree" card's content: one block per level of the path from the root to the current
// node. A decided level shows its chosen action, the current level every option; a chance level
// shows the deal. Clicks are reported, never acted on here.
Item {
    id: panel

    property var theme
    // The page's path model: rows {nodeIndex, selectedActionIndex}.
    property var levels
    // Re-reads every level when results change.
    property int resultsEpoch: 0
    property var metaOf: function (nodeIndex) { return {} }
    property var actionsOf: function (nodeIndex) { return [] }
    property var nodeHasLocks: function (nodeIndex) { return false }
    // Read so that lock marks and display cards follow their tables.
    property var locksTable: ({})
    property var displayOverrides: ({})
    property bool practiceMode: false

    signal actionChosen(int levelIndex, int actionIndex)
    signal levelReopened(int levelIndex)
    signal chancePickerRequested(int levelIndex, int nodeIndex)

    readonly property color _text: panel.theme ? panel.theme.text : "#F0F6FC"
    readonly property color _muted: panel.theme ? panel.theme.textMuted : "#8B949E"
    readonly property color _stroke: panel.theme ? panel.theme.stroke : "#30363D"
    readonly property color _info: panel.theme ? panel.theme.info : "#58A6FF"

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        CardHeading {
            Layout.fillWidth: true
            theme: panel.theme
            iconName: "tree"
            title: qsTranslate("ResultsPage", "Game Tree")
        }

        Flickable {
            id: treeFlick

            objectName: "gameTreeScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            contentWidth: width
            contentHeight: levelColumn.implicitHeight

            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            // Keeps the newest level in view as the path grows.
            onContentHeightChanged: {
                if (contentHeight > height)
                    contentY = contentHeight - height
                else
                    contentY = 0
            }

            Column {
                id: levelColumn

                // A hovered row grows by a hundredth of its width on each side (its 1.02 scale): the
                // inset keeps its left edge inside the clip, the scroll bar's room its right.
                x: Math.ceil((treeFlick.width - 10) / 100)
                width: treeFlick.width - 10 - x
                spacing: 12

                Repeater {
                    model: panel.levels

                    delegate: Column {
                        id: block

                        required property int index
                        required property int nodeIndex
                        required property int selectedActionIndex

                        readonly property int levelIndex: block.index
                        readonly property bool isCurrent: panel.levels ? block.index === panel.levels.count - 1 : false
                        readonly property var meta: {
                            const _resultsEpoch = panel.resultsEpoch
                            return panel.metaOf(block.nodeIndex) || {}
                        }
                        readonly property var baseActions: {
                            const _resultsEpoch = panel.resultsEpoch
                            return panel.actionsOf(block.nodeIndex) || []
                        }
                        readonly property var view: Tree.levelView({ selectedActionIndex: block.selectedActionIndex },
                                                                   block.isCurrent, block.meta, block.baseActions)
                        readonly property bool hasLocks: {
                            const _locks = panel.locksTable
                            return panel.nodeHasLocks(block.nodeIndex)
                        }

                        width: levelColumn.width
                        spacing: 6

                        // ---- a chance level: the deal between two lines ----
                        Rectangle {
                            width: parent.width
                            height: 1
                            visible: block.view.isChance
                            color: panel._stroke
                            opacity: 0.55
                        }

                        TreeNode {
                            objectName: "treeChance_" + block.levelIndex
                            width: parent.width
                            visible: block.view.isChance
                            theme: panel.theme
                            nodeType: "chance"
                            // A run-out's last card is the river: its cards lead to nodes that deal no more.
                            readonly property bool dealsRiver: {
                                if (!block.view.isRunOut)
                                    return block.meta.chanceDeal === "river"
                                const first = block.baseActions[0]
                                const child = first ? Number(first.childIndex) : -1
                                return !(child >= 0 && (panel.actionsOf(child) || []).length > 0)
                            }

                            player: dealsRiver ? qsTranslate("ResultsPage", "Deal %1").arg(qsTranslate("ResultsPage", "River"))
                                               : qsTranslate("ResultsPage", "Deal %1").arg(qsTranslate("ResultsPage", "Turn"))
                            action: {
                                if (!block.view.decided)
                                    return ""
                                const chosen = Tree.safeActionAt(block.baseActions, block.selectedActionIndex)
                                const name = chosen && chosen.name !== undefined ? String(chosen.name) : ""
                                const shown = Tree.displayCardFor(panel.displayOverrides, block.nodeIndex, name)
                                return shown !== "" ? shown : name
                            }
                            actionType: "chance"
                            pot: Number(block.meta.pot) || 0
                            hasChildren: block.baseActions.length > 0
                            selected: block.isCurrent
                            depth: block.levelIndex
                            enabled: !panel.practiceMode
                            onClicked: {
                                if (panel.practiceMode)
                                    return
                                if (!block.isCurrent)
                                    panel.levelReopened(block.levelIndex)
                                else
                                    panel.chancePickerRequested(block.levelIndex, block.nodeIndex)
                            }
                        }

                        Rectangle {
                            width: parent.width
                            height: 1
                            visible: block.view.isChance
                            color: panel._stroke
                            opacity: 0.55
                        }

                        // ---- the banner above the options of the current decision ----
                        Rectangle {
                            objectName: "availableActionsBanner"
                            width: parent.width
                            height: Math.max(22, bannerRow.implicitHeight + 6)
                            visible: !block.view.isChance && block.view.isLeafWithChoices
                            radius: panel.theme ? panel.theme.radiusXs : 4
                            color: panel.theme ? panel.theme.withOpacity(panel.theme.info, 0.10) : Qt.rgba(0.35, 0.65, 1, 0.10)
                            border.width: 1
                            border.color: panel.theme ? panel.theme.strokeLight : "#21262D"

                            RowLayout {
                                id: bannerRow

                                anchors.fill: parent
                                anchors.leftMargin: 8
                                anchors.rightMargin: 8
                                spacing: 6

                                Text {
                                    text: "\u25BC"
                                    font.pixelSize: 11
                                    font.bold: true
                                    color: panel._info
                                }

                                Text {
                                    text: qsTranslate("ResultsPage", "Available actions")
                                    font.pixelSize: 11
                                    font.weight: Font.DemiBold
                                    color: panel._text
                                    // A narrow tree (a window about 1100 px wide) takes two lines.
                                    wrapMode: Text.Wrap
                                    Layout.fillWidth: true
                                }

                                Icon {
                                    objectName: "bannerLock"
                                    name: "lock"
                                    size: 14
                                    color: panel._muted
                                    visible: block.hasLocks
                                }

                                Text {
                                    objectName: "optionsCount"
                                    text: qsTranslate("ResultsPage", "%n options", "", block.baseActions.length)
                                    font.pixelSize: 10
                                    color: panel._muted
                                }
                            }
                        }

                        // ---- the decision's actions: all options, or the one chosen ----
                        Repeater {
                            model: block.view.isChance ? [] : block.view.shownActions

                            delegate: TreeNode {
                                id: row

                                required property int index
                                required property var modelData

                                readonly property var childMeta: {
                                    const _resultsEpoch = panel.resultsEpoch
                                    const c = row.modelData && row.modelData.childIndex !== undefined ? Number(row.modelData.childIndex) : -1
                                    return isFinite(c) && c >= 0 ? (panel.metaOf(c) || {}) : {}
                                }
                                readonly property var childActionsCount: {
                                    const _resultsEpoch = panel.resultsEpoch
                                    const c = row.modelData && row.modelData.childIndex !== undefined ? Number(row.modelData.childIndex) : -1
                                    return isFinite(c) && c >= 0 ? (panel.actionsOf(c) || []).length : 0
                                }

                                objectName: "treeRow_" + block.levelIndex + "_" + row.index
                                width: block.width
                                theme: panel.theme
                                nodeType: block.meta.nodeType !== undefined && block.meta.nodeType !== "" ? block.meta.nodeType : "decision"
                                player: block.meta.player !== undefined ? String(block.meta.player) : ""
                                action: row.modelData && row.modelData.name !== undefined ? String(row.modelData.name) : ""
                                actionType: row.modelData && row.modelData.actionType !== undefined ? String(row.modelData.actionType) : ""
                                frequency: row.modelData && row.modelData.frequency !== undefined ? Number(row.modelData.frequency) : -1
                                locked: {
                                    const _locks = panel.locksTable
                                    const c = row.modelData ? Number(row.modelData.childIndex) : -1
                                    return block.hasLocks || (isFinite(c) && c >= 0 && panel.nodeHasLocks(c))
                                }
                                pot: Tree.rowPot(row.childMeta, block.meta)
                                hasChildren: row.childActionsCount > 0
                                selected: false
                                depth: block.levelIndex
                                enabled: !panel.practiceMode
                                onClicked: {
                                    if (panel.practiceMode)
                                        return
                                    if (!block.isCurrent)
                                        panel.levelReopened(block.levelIndex)
                                    else
                                        panel.actionChosen(block.levelIndex, row.index)
                                }
                            }
                        }
                    }
                }

                Item {
                    width: 1
                    height: 8
                }
            }
        }
    }
}
