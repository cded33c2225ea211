import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../../components"
import "practice.js" as Practice

// How the practice deals the turn and the river: at random or the best card for a seat. A choice
// is stored and, while the hand runs, deals that street's card again.
Popup {
    id: root

    property var theme
    property var practice
    property point anchorPos: Qt.point(0, 0)
    readonly property bool _active: !!root.practice && root.practice.playMode && root.practice.playSessionStarted
                                    && !root.practice.playDrillMode

    // deal "turn" or "river", policy "random", "oop" or "ip"
    signal policyChosen(string deal, string policy)

    // The button it was opened from; the popup stays under it when the window changes size.
    property Item _opener: null

    // Opens under `item` (or just opens without one) and places itself once its size is known.
    function openFrom(item) {
        root._opener = item || null
        if (!item || !root.parent) {
            root.open()
            return
        }
        root._anchorToOpener()
        root.open()
        Qt.callLater(root.reposition)
    }

    function _anchorToOpener() {
        if (!root._opener || !root.parent)
            return
        const p = root._opener.mapToItem(root.parent, 0, root._opener.height + 6)
        root.anchorPos = Qt.point(p.x, p.y)
    }

    function reposition() {
        if (!root.parent)
            return
        const w = root.width > 0 ? root.width : root.implicitWidth
        const h = root.height > 0 ? root.height : root.implicitHeight
        const pos = Practice.settingsPopupPosition(root.anchorPos.x, root.anchorPos.y, w, h,
                                                   root.parent.width, root.parent.height)
        if (!pos)
            return
        root.x = pos.x
        root.y = pos.y
    }

    // After the page's own layout has moved the opener.
    function _followOpener() {
        if (!root.visible)
            return
        root._anchorToOpener()
        root.reposition()
    }

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 16
    width: Practice.settingsPopupWidth(root.parent ? root.parent.width : 0)
    height: content.implicitHeight + 2 * 16
    onOpened: {
        // Measured when shown: the layouts of a closed popup keep the sizes its texts had before.
        LayoutMeasure.measureAgain(root)
        root.reposition()
    }
    onWidthChanged: if (root.visible) root.reposition()
    onHeightChanged: if (root.visible) root.reposition()

    Connections {
        target: root.parent

        function onWidthChanged() { Qt.callLater(root._followOpener) }
        function onHeightChanged() { Qt.callLater(root._followOpener) }
    }

    background: Rectangle {
        radius: root.theme ? root.theme.radiusSm : 8
        color: root.theme ? root.theme.surface : "#1C2128"
        border.width: 1
        border.color: root.theme ? root.theme.stroke : "#30363D"
    }

    contentItem: ColumnLayout {
        id: content

        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            Text {
                text: qsTranslate("ResultsPage", "Settings")
                font.pixelSize: 14
                font.bold: true
                color: root.theme ? root.theme.text : "#F0F6FC"
            }

            Item { Layout.fillWidth: true }

            SecondaryButton {
                objectName: "playSettingsCloseButton"
                theme: root.theme
                text: qsTranslate("ResultsPage", "Close")
                onClicked: root.close()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: root.theme ? root.theme.stroke : "#30363D"
            opacity: 0.9
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            Label_ { text: qsTranslate("ResultsPage", "Turn card") }
            PolicyRow { deal: "turn"; current: root.practice ? root.practice.cardPolicy("turn") : "random" }
            Item { Layout.preferredHeight: 4 }
            Label_ { text: qsTranslate("ResultsPage", "River card") }
            PolicyRow { deal: "river"; current: root.practice ? root.practice.cardPolicy("river") : "random" }

            Text {
                objectName: "playBestCardsNote"
                Layout.fillWidth: true
                Layout.maximumWidth: root.width - 2 * root.padding
                visible: !!root.practice && !root.practice.bestCardsAvailable
                text: qsTranslate("ResultsPage", "Best cards need a re-solve: a project file does not keep the EVs they are ranked by.")
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: root.theme ? root.theme.textMuted : "#8B949E"
            }

            Item { Layout.preferredHeight: 6 }
        }
    }

    component Label_: Text {
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: root.theme ? root.theme.textMuted : "#8B949E"
    }

    component PolicyRow: Row {
        id: row

        property string deal
        property string current

        spacing: 10

        Repeater {
            model: [{ policy: "random", text: qsTranslate("ResultsPage", "Random") },
                    { policy: "oop", text: qsTranslate("ResultsPage", "Best for OOP") },
                    { policy: "ip", text: qsTranslate("ResultsPage", "Best for IP") }]

            SecondaryButton {
                required property var modelData

                objectName: row.deal + "Policy_" + modelData.policy
                theme: root.theme
                text: modelData.text
                selected: row.current === modelData.policy
                enabled: root._active && (modelData.policy === "random" || root.practice.bestCardsAvailable)
                onClicked: root.policyChosen(row.deal, modelData.policy)
            }
        }
    }
}
