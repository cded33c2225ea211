import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../components"
import "../../components/form"
import "nodelock.js" as NodeLock

// The node-locking editor under the strategy matrix: the action a painted hand is locked to (pure),
// or typed frequencies (mixed), and the buttons that reset the node's locks and re-solve. It shows
// the page's editor state and reports every edit; the page applies them.
Rectangle {
    id: root

    implicitHeight: column.implicitHeight + 20
    radius: root.theme ? root.theme.radiusSm : 8
    color: root._color("surface2", "#21262D")
    border.width: 1
    border.color: root._color("stroke", "#30363D")

    property var theme
    property real uiScale: 1.0
    // The node the panel edits; a refusal noted at another node is over.
    property int nodeIndex: -1
    // Whether the current node is a decision node, the only kind a lock applies to.
    property bool lockable: false
    // One label per action of the node, in the node's action order.
    property var actionLabels: []
    property int selectedActionIndex: -1
    property bool mixedMode: false
    property var mixedFreqTexts: []
    // True while the page rewrites the texts: a field finishing its edit then is no user edit.
    property bool updatingTexts: false
    property bool canReSolve: false

    // The frequency field whose typed text was no number, and the value it shows again; -1 while
    // none. The note stays until a number is typed in a field, or another node or mode is shown.
    property int _refusedIndex: -1
    property string _refusedKept: ""

    signal actionChosen(int index)
    signal mixedToggled()
    signal frequencyEdited(int index, string text)
    signal resetRequested()
    signal reSolveRequested()

    // The frequency fields line up: every label takes the widest label's width, within the cap.
    readonly property real _labelWidth: {
        let widest = 0
        for (let i = 0; i < root.actionLabels.length; ++i)
            widest = Math.max(widest, labelMetrics.advanceWidth(String(root.actionLabels[i])))
        return Math.min(Math.max(160, Math.round(260 * root.uiScale)), Math.ceil(widest))
    }

    function _color(token, fallback) {
        return root.theme ? root.theme[token] : fallback
    }

    // A field's edit ended (`typed`: the user typed in it): a number goes to the page; text that is
    // no number is refused, the page shows the value in use again and the note says so. Leaving a
    // field untouched keeps the note.
    function _frequencyTyped(index, text, typed) {
        if (!NodeLock.readsAsFrequency(text)) {
            root._refusedIndex = index
            root._refusedKept = index < root.mixedFreqTexts.length ? String(root.mixedFreqTexts[index]) : ""
        } else if (typed) {
            root._refusedIndex = -1
        }
        root.frequencyEdited(index, text)
    }

    onNodeIndexChanged: root._refusedIndex = -1
    onMixedModeChanged: root._refusedIndex = -1
    onLockableChanged: root._refusedIndex = -1

    FontMetrics {
        id: labelMetrics

        font.pixelSize: 12
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Text {
            text: qsTranslate("ResultsPage", "Node-Locking")
            font.pixelSize: 13
            font.bold: true
            color: root._color("text", "#F0F6FC")
        }

        Text {
            objectName: "nodeLockNote"
            Layout.fillWidth: true
            visible: !root.lockable
            text: qsTranslate("ResultsPage", "Node-locking is only available on decision nodes.")
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root._color("textMuted", "#8B949E")
        }

        Flow {
            id: actionRow

            // Every button, the actions' and "Mixed", takes an equal share of the row, or its label's
            // width where that is more ("Raise 114%" in a narrow panel); buttons that no longer fit
            // go on to the next line.
            readonly property real buttonWidth: Math.max(0, (actionRow.width - actionRow.spacing * root.actionLabels.length)
                                                            / (root.actionLabels.length + 1))

            Layout.fillWidth: true
            visible: root.lockable
            spacing: 8

            Repeater {
                model: root.actionLabels

                SecondaryButton {
                    required property int index
                    required property string modelData

                    objectName: "nodeLockAction" + index
                    width: Math.min(actionRow.width, Math.max(actionRow.buttonWidth, implicitWidth))
                    theme: root.theme
                    text: modelData
                    iconText: !root.mixedMode && root.selectedActionIndex === index ? "\u2713" : ""
                    selected: !root.mixedMode && root.selectedActionIndex === index
                    onClicked: root.actionChosen(index)
                }
            }

            SecondaryButton {
                objectName: "nodeLockMixed"
                width: Math.min(actionRow.width, Math.max(actionRow.buttonWidth, implicitWidth))
                theme: root.theme
                text: qsTranslate("ResultsPage", "Mixed")
                iconText: root.mixedMode ? "\u2713" : ""
                selected: root.mixedMode
                onClicked: root.mixedToggled()
            }
        }

        Column {
            id: freqColumn

            Layout.fillWidth: true
            visible: root.lockable && root.mixedMode
            spacing: column.spacing

            Repeater {
                model: root.lockable && root.mixedMode ? root.actionLabels : []

                RowLayout {
                    id: freqRow

                    required property int index
                    required property string modelData

                    width: freqColumn.width
                    spacing: 8

                    Text {
                        Layout.preferredWidth: root._labelWidth
                        text: freqRow.modelData
                        elide: Text.ElideRight
                        font.pixelSize: 12
                        color: root._color("text", "#F0F6FC")
                    }

                    Text {
                        text: qsTranslate("ResultsPage", "frequency")
                        font.pixelSize: 12
                        color: root._color("textMuted", "#8B949E")
                    }

                    PageField {
                        id: field
                        objectName: "nodeLockFreq" + freqRow.index

                        // Typed in since the edit began.
                        property bool typed: false

                        Layout.preferredWidth: 90
                        theme: root.theme
                        text: freqRow.index < root.mixedFreqTexts.length ? root.mixedFreqTexts[freqRow.index] : ""
                        placeholderText: qsTranslate("ResultsPage", "freq")
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        invalid: root._refusedIndex === freqRow.index
                        onTextEdited: field.typed = true
                        onEditingFinished: {
                            const typed = field.typed
                            field.typed = false
                            if (!root.updatingTexts)
                                root._frequencyTyped(freqRow.index, field.text, typed)
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                    }
                }
            }
        }

        // The set-up's number fields say the same of what they refuse.
        ProblemLine {
            objectName: "nodeLockFreqNote"
            Layout.fillWidth: true
            theme: root.theme
            text: root.lockable && root.mixedMode && root._refusedIndex >= 0
                  ? qsTranslate("NumberField", "Not a number. Kept %1.").arg(root._refusedKept) : ""
        }

        Item {
            Layout.preferredHeight: 8
            visible: root.lockable
        }

        RowLayout {
            Layout.fillWidth: true
            visible: root.lockable
            spacing: 8

            SecondaryButton {
                objectName: "nodeLockReset"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                theme: root.theme
                text: qsTranslate("ResultsPage", "Reset locks")
                onClicked: root.resetRequested()
            }

            PrimaryButton {
                objectName: "nodeLockReSolve"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                theme: root.theme
                enabled: root.canReSolve && root.lockable
                text: qsTranslate("ResultsPage", "Re-solve")
                onClicked: root.reSolveRequested()
            }
        }

        Text {
            objectName: "nodeLockTip"
            Layout.fillWidth: true
            text: root.mixedMode
                  ? qsTranslate("ResultsPage", "Tip: enter frequencies above, then click a hand cell in the matrix to apply the mixed strategy.")
                  : qsTranslate("ResultsPage", "Tip: select an action above, then click a hand cell in the matrix to lock it.")
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: root._color("textMuted", "#8B949E")
        }
    }
}
