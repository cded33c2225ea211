import QtQuick
import QtQuick.Layouts
import "treenode.js" as Tree

// One row of the game-tree path: an action taken or to choose at a decision, a dealt card at a
// chance node, or a terminal node, with player, pot, frequency, EV and a lock mark.
Item {
    id: root

    implicitWidth: 200
    implicitHeight: 48

    property var theme: null
    // "decision", "chance" or "terminal"; anything else draws as a decision.
    property string nodeType: "decision"
    property string player: "OOP"
    property string action: ""
    property string actionType: ""
    property real pot: 0
    property real ev: 0
    // Below 0 hides the frequency.
    property real frequency: -1
    property bool locked: false
    property bool selected: false
    property bool expanded: false
    property bool hasChildren: true
    property int depth: 0

    // An unreadable EV counts as 0 and hides, as a missing one does.
    readonly property real _ev: isFinite(root.ev) ? root.ev : 0
    readonly property bool _hovered: rowArea.containsMouse
    readonly property bool _showsExpander: root.hasChildren && root.nodeType === "decision"
    readonly property bool _expanderHovered: root._showsExpander && rowArea.containsMouse
                                             && expander.contains(expander.mapFromItem(rowArea, rowArea.mouseX,
                                                                                       rowArea.mouseY))
    readonly property color _background: root._bgColor()
    readonly property color _chipColor: root._actionColor()

    signal clicked()
    signal toggleExpand()

    function _displayActionLabel() {
        const label = Tree.actionLabel(root.action, root.actionType)
        switch (label.key) {
        case "Bet %1": return qsTr("Bet %1").arg(label.arg)
        case "Raise %1": return qsTr("Raise %1").arg(label.arg)
        case "Bet": return qsTr("Bet")
        case "Raise": return qsTr("Raise")
        case "Check": return qsTr("Check")
        case "Call": return qsTr("Call")
        case "Fold": return qsTr("Fold")
        case "All-in": return qsTr("All-in")
        }
        return label.raw
    }

    function _actionColor() {
        if (!root.theme)
            return "#888"
        return root.theme.actionColor(Tree.actionColorKey(root.action, root.actionType))
    }

    function _bgColor() {
        if (root.nodeType === "terminal")
            return root.theme ? root.theme.surface3 : "#2D333B"
        if (!root.theme)
            return "#21262D"
        if (root.nodeType === "chance")
            return root._mix(root.theme.surface2, root.theme.gold, 0.22)
        return root._mix(root.theme.surface2, root._actionColor(), 0.28)
    }

    function _luma(c) {
        return Tree.luma(c)
    }

    function _mix(a, b, t) {
        return Tree.mix(a, b, t)
    }

    function _fgOn(bg) {
        if (Tree.isLight(bg))
            return "#0B0F14"
        return root.theme ? root.theme.text : "#F0F6FC"
    }

    function _mutedOn(bg) {
        if (Tree.isLight(bg))
            return "#2D333B"
        return root.theme ? root.theme.textMuted : "#8B949E"
    }

    function _playerText() {
        if (root.nodeType === "chance")
            return root.player !== "" ? root.player : qsTr("Deal")
        if (root.nodeType === "terminal")
            return qsTr("Terminal")
        return root.player
    }

    function _dotColor() {
        if (root.nodeType === "terminal")
            return root.theme ? root.theme.textFaint : "#6E7681"
        if (root.nodeType === "chance")
            return root.theme ? root.theme.gold : "#F0B429"
        if (root.player === "OOP")
            return root.theme ? root.theme.actionBet : "#A371F7"
        return root.theme ? root.theme.info : "#58A6FF"
    }

    scale: root._hovered ? 1.02 : 1.0

    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.OutCubic }
    }

    Rectangle {
        id: box
        objectName: "box"

        anchors.fill: parent
        radius: root.theme ? root.theme.radiusSm : 8
        color: root._background
        border.width: root.selected ? 2 : 1
        border.color: root.selected ? (root.theme ? root.theme.accent : "#3FB950")
                                    : root._hovered ? (root.theme ? root.theme.strokeFocus : "#58A6FF")
                                                    : (root.theme ? root.theme.stroke : "#30363D")
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Rectangle {
            id: expander
            objectName: "expander"

            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignVCenter
            visible: root._showsExpander
            radius: 4
            color: root._expanderHovered ? (root.theme ? root.theme.surface3 : "#2D333B") : "transparent"

            Text {
                objectName: "expanderMark"

                anchors.centerIn: parent
                text: root.expanded ? "\u2212" : "+"
                color: root.theme ? root.theme.textMuted : "#8B949E"
                font.pixelSize: 14
                font.bold: true
            }
        }

        Rectangle {
            objectName: "typeDot"

            Layout.preferredWidth: 8
            Layout.preferredHeight: 8
            Layout.alignment: Qt.AlignVCenter
            visible: !root._showsExpander
            radius: 4
            color: root._dotColor()
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                Rectangle {
                    objectName: "chip"

                    Layout.preferredWidth: chipLabel.implicitWidth + 12
                    Layout.preferredHeight: 18
                    visible: root.action !== ""
                    radius: root.theme ? root.theme.radiusXs : 4
                    color: Qt.rgba(root._chipColor.r, root._chipColor.g, root._chipColor.b, 0.8)

                    Text {
                        id: chipLabel
                        objectName: "chipLabel"

                        anchors.centerIn: parent
                        text: root._displayActionLabel()
                        color: root._fgOn(root._chipColor)
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                    }
                }

                Text {
                    objectName: "playerLabel"

                    Layout.fillWidth: true
                    text: root._playerText()
                    color: root._fgOn(root._background)
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }

                Icon {
                    objectName: "lockIcon"

                    visible: root.locked
                    name: "lock"
                    size: 14
                    color: root._mutedOn(root._background)
                }
            }

            RowLayout {
                objectName: "detailLine"

                visible: root.pot > 0 || root._ev !== 0 || root.frequency >= 0
                spacing: 12

                Text {
                    objectName: "potText"

                    visible: root.pot > 0
                    text: qsTr("Pot: %1").arg(root.pot.toFixed(0))
                    color: root._mutedOn(root._background)
                    font.pixelSize: 10
                }

                Text {
                    objectName: "freqText"

                    visible: root.frequency >= 0
                    text: qsTr("Freq: %1%").arg(Math.round(100 * Math.max(0, Math.min(1, root.frequency))))
                    color: root._mutedOn(root._background)
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                }

                Text {
                    objectName: "evText"

                    visible: root._ev !== 0
                    text: qsTr("EV: %1").arg(Tree.evFigure(root._ev))
                    color: !Tree.evFigure(root._ev).startsWith("-") ? (root.theme ? root.theme.success : "#3FB950")
                                        : (root.theme ? root.theme.danger : "#F85149")
                    font.pixelSize: 10
                }
            }
        }
    }

    Rectangle {
        objectName: "selectionGlow"

        anchors.fill: parent
        radius: box.radius
        color: "transparent"
        border.width: 2
        border.color: root.theme ? root.theme.accent : "#3FB950"
        opacity: root.selected ? 0.5 : 0

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }
    }

    // Above all content, the expander included: a click over the expander toggles it, any other
    // click selects the row.
    MouseArea {
        id: rowArea
        objectName: "rowArea"

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: mouse => {
            if (root._showsExpander && expander.contains(expander.mapFromItem(rowArea, mouse.x, mouse.y)))
                root.toggleExpand()
            else
                root.clicked()
        }
    }
}
