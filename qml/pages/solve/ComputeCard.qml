import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens

// The thread count of the next solve.
Card {
    id: computeCard

    required property Item page
    property Typography type: Typography {}
    objectName: "computeCard"

    ColumnLayout {
        width: parent.width
        spacing: 12

        RowLayout {
            spacing: 8

            Icon {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                name: "monitor"
                size: 16
                color: Tokens.color(computeCard.theme, "accent", "#3FB950")
            }

            SolveCardTitle {
                theme: computeCard.theme
                text: qsTranslate("SolvePage", "Compute")
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 16

            SummaryLabel {
                theme: computeCard.theme
                text: qsTranslate("SolvePage", "CPU threads utilized")
            }

            ComboBox {
                id: threadBox
                objectName: "threadBox"

                Layout.fillWidth: true
                model: computeCard.page._threadChoiceModel
                // Set, not bound: the box writes its own index on every pick and
                // model change; the thread count decides what it shows.
                function syncIndex() {
                    threadBox.currentIndex = computeCard.page._threadChoiceIndex
                }

                Component.onCompleted: threadBox.syncIndex()
                // A new model resets the box's index once the change is through.
                onModelChanged: Qt.callLater(threadBox.syncIndex)
                onActivated: index => computeCard.page._pickThreadChoice(computeCard.page._threadChoiceModel[index])

                Connections {
                    target: root

                    function on_ThreadChoiceIndexChanged() {
                        threadBox.syncIndex()
                    }
                }

                // As the themed combo box: opened with the mouse, it gives the keyboard back.
                Connections {
                    target: threadBox.popup

                    function onClosed() {
                        if (threadBox.activeFocus && threadBox.focusReason === Qt.MouseFocusReason)
                            threadBox.focus = false
                    }
                }

                contentItem: Text {
                    leftPadding: 10
                    rightPadding: 26
                    text: computeCard.page.formatThreadLabel(computeCard.page._threadChoiceModel.length > 0
                                                 ? computeCard.page._threadChoiceModel[computeCard.page._threadChoiceIndex]
                                                 : "Max")
                    font.pixelSize: computeCard.type.bodySm
                    color: Tokens.color(computeCard.theme, "text", "#F0F6FC")
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                indicator: Text {
                    x: threadBox.width - width - 6
                    width: 22
                    height: threadBox.height
                    text: "▼"
                    font.pixelSize: 10
                    color: Tokens.color(computeCard.theme, "textMuted", "#8B949E")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    implicitHeight: 36
                    radius: Tokens.color(computeCard.theme, "radiusSm", 8)
                    color: Tokens.color(computeCard.theme, "surface2", "#21262D")
                    border.width: 1
                    border.color: Tokens.color(computeCard.theme, "stroke", "#30363D")
                }

                delegate: ItemDelegate {
                    required property var modelData
                    required property int index

                    // As wide as the list, inside the popup's border.
                    width: ListView.view ? ListView.view.width : threadBox.width
                    highlighted: threadBox.highlightedIndex === index
                    contentItem: Text {
                        text: computeCard.page.formatThreadLabel(modelData)
                        font.pixelSize: computeCard.type.bodySm
                        color: Tokens.color(computeCard.theme, "text", "#F0F6FC")
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        color: highlighted ? Tokens.color(computeCard.theme, "surfaceHover", "#30363D")
                                           : Tokens.color(computeCard.theme, "surface2", "#21262D")
                    }
                }

                popup: Popup {
                    y: threadBox.height - 1
                    width: threadBox.width
                    implicitHeight: Math.min(240, contentItem.implicitHeight + 2)
                    padding: 1

                    contentItem: ListView {
                        clip: true
                        implicitHeight: contentHeight
                        model: threadBox.popup.visible ? threadBox.delegateModel : null
                        currentIndex: threadBox.highlightedIndex
                        ScrollIndicator.vertical: ScrollIndicator {}
                    }

                    background: Rectangle {
                        radius: Tokens.color(computeCard.theme, "radiusSm", 8)
                        color: Tokens.color(computeCard.theme, "bg0", "#080B12")
                        border.width: 1
                        border.color: Tokens.color(computeCard.theme, "stroke", "#30363D")
                    }
                }
            }
        }
    }
}
