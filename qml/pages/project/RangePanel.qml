import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens

// One player's range: category tabs, the library tree or pack list, the hand matrix and the range text.
Card {
    id: rangePanel

    required property Item page
    property Typography type: Typography {}

    required property string player
    readonly property bool isOop: rangePanel.player === "oop"
    readonly property string rangeText: rangePanel.page[rangePanel.player + "RangeText"]
    readonly property int category: rangePanel.page[rangePanel.player + "RangeCategory"]
    readonly property string problem: rangePanel.page.rangeProblem(rangePanel.rangeText)
    readonly property Item matrix: matrixItem

    padding: 12
    Layout.minimumWidth: rangePanel.implicitWidth

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        RowLayout {
            spacing: 8

            Rectangle {
                implicitWidth: 10
                implicitHeight: 10
                radius: 5
                color: rangePanel.isOop ? Tokens.color(rangePanel.theme, "actionBet", "#A371F7") : Tokens.color(rangePanel.theme, "info", "#58A6FF")
            }

            Text {
                text: rangePanel.isOop ? qsTranslate("ProjectPage", "OOP Range") : qsTranslate("ProjectPage", "IP Range")
                font.pixelSize: rangePanel.type.bodyLg
                font.weight: rangePanel.type.weightBold
                color: Tokens.color(rangePanel.theme, "text", "#F0F6FC")
            }

            Item {
                Layout.fillWidth: true
            }

            FlatButton {
                objectName: rangePanel.player + "ClearButton"
                theme: rangePanel.theme
                // 42 px fits the English word; translations such as "Очистить" need more.
                implicitWidth: Math.max(42, contentItem.implicitWidth + 12)
                implicitHeight: 24
                radius: 6
                pixelSize: 10
                weight: rangePanel.type.weightRegular
                text: qsTranslate("ProjectPage", "Clear")
                textColor: Tokens.color(rangePanel.theme, "textMuted", "#8B949E")
                onClicked: rangePanel.page[rangePanel.player + "RangeText"] = ""
            }
        }

        RowLayout {
            spacing: 12

            HandMatrix {
                id: matrixItem
                objectName: rangePanel.player + "Matrix"

                Layout.preferredWidth: matrixItem.implicitWidth
                Layout.fillWidth: true
                Layout.preferredHeight: matrixItem.effectiveMatrixSize
                Layout.minimumHeight: matrixItem.effectiveMatrixSize
                Layout.alignment: Qt.AlignTop
                theme: rangePanel.theme
                ranks: rangePanel.page.variantRanks
                weights: rangePanel.page.parseRangeWeights(rangePanel.rangeText)
                editable: true
                autoFitToWidth: true
                cellSize: rangePanel.page._scaled(36, 28)
                onHandPainted: (hand, desiredOn, currentWeight) => rangePanel.page._paint(rangePanel.player, hand, desiredOn, currentWeight)
            }

            ColumnLayout {
                id: sidebar

                Layout.preferredWidth: sidebar.implicitWidth
                Layout.minimumWidth: rangePanel.page._scaled(180, 150)
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
                spacing: 8

                Column {
                    id: categoryColumn

                    readonly property var categories: [{ category: 0, label: qsTranslate("ProjectPage", "Standard Ranges") },
                                                       { category: 1, label: qsTranslate("ProjectPage", "Population Ranges") },
                                                       { category: 2, label: qsTranslate("ProjectPage", "Custom Ranges") }]

                    // The buttons take the column's width, so the column asks for the widest label
                    // itself rather than reading it back from them.
                    Layout.preferredWidth: Math.ceil(Math.max(...categoryColumn.categories.map(
                                                                  c => categoryFont.advanceWidth(c.label))))
                    Layout.fillWidth: true
                    spacing: 8

                    FontMetrics {
                        id: categoryFont

                        font.pixelSize: rangePanel.type.labelSm
                        font.weight: Font.DemiBold
                    }

                    Repeater {
                        model: categoryColumn.categories

                        AbstractButton {
                            id: categoryButton

                            required property var modelData

                            objectName: rangePanel.player + "Category" + modelData.category
                            visible: modelData.category === 2 || !rangePanel.page.isShortDeck
                            checkable: true
                            checked: rangePanel.category === modelData.category
                            hoverEnabled: true
                            width: categoryColumn.width
                            implicitHeight: 28
                            text: modelData.label
                            onClicked: rangePanel.page.setRangeCategory(rangePanel.player, modelData.category)

                            contentItem: Text {
                                text: categoryButton.text
                                font.pixelSize: rangePanel.type.labelSm
                                font.weight: categoryButton.checked ? Font.DemiBold : Font.Normal
                                color: categoryButton.checked ? Tokens.color(rangePanel.theme, "text", "#F0F6FC") : Tokens.color(rangePanel.theme, "textMuted", "#8B949E")
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }

                            background: Rectangle {
                                radius: rangePanel.theme ? rangePanel.theme.radiusSm : 8
                                color: categoryButton.checked ? Tokens.color(rangePanel.theme, "surface3", "#2D333B")
                                     : categoryButton.hovered ? Tokens.color(rangePanel.theme, "surfaceHover", "#30363D")
                                     : Tokens.color(rangePanel.theme, "surface2", "#21262D")
                                border.width: 1
                                border.color: categoryButton.checked ? Tokens.color(rangePanel.theme, "strokeFocus", "#58A6FF") : Tokens.color(rangePanel.theme, "stroke", "#30363D")
                            }
                        }
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Tokens.color(rangePanel.theme, "stroke", "#30363D")
                    opacity: 0.4
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 6

                    Text {
                        text: rangePanel.page._i18nRev >= 0 ? rangePanel.page.categoryLabel(rangePanel.category) : ""
                        font.pixelSize: rangePanel.type.labelSm
                        font.weight: rangePanel.type.weightSemibold
                        color: Tokens.color(rangePanel.theme, "textMuted", "#8B949E")
                    }

                    Column {
                        id: rowColumn

                        // Rows elide: a long name must not widen the sidebar.
                        Layout.preferredWidth: 0
                        Layout.fillWidth: true
                        visible: rowRepeater.count > 0
                        spacing: 6

                        Repeater {
                            id: rowRepeater

                            model: rangePanel.page._i18nRev >= 0 ? rangePanel.page.listModelFor(rangePanel.player) : []

                            RangeRow {
                                required property var modelData

                                width: rowColumn.width
                                page: rangePanel.page
                                theme: rangePanel.theme
                                type: rangePanel.type
                                row: modelData
                                player: rangePanel.player
                            }
                        }
                    }

                    Text {
                        visible: {
                            const tree = rangePanel.page.rangesFor(rangePanel.player, rangePanel.category)
                            return !tree || tree.length === 0
                        }
                        text: qsTranslate("ProjectPage", "No ranges yet.")
                        font.pixelSize: rangePanel.type.labelSm
                        color: Tokens.color(rangePanel.theme, "textFaint", "#6E7681")
                    }

                    Text {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        visible: rangePanel.category === 0 && rangePanel.page._presetLoadError.trim() !== ""
                        text: rangePanel.page._presetLoadError
                        font.pixelSize: 10
                        wrapMode: Text.Wrap
                        color: Tokens.color(rangePanel.theme, "danger", "#F85149")
                    }

                    Item {
                        Layout.fillHeight: true
                    }

                    ColumnLayout {
                        visible: rangePanel.category === 2
                        Layout.fillWidth: true
                        spacing: 6

                        FlatButton {
                            theme: rangePanel.theme

                            objectName: rangePanel.player + "SaveRangeButton"
                            Layout.fillWidth: true
                            text: qsTranslate("ProjectPage", "Save current range…")
                            enabled: rangePanel.rangeText.trim() !== ""
                            onClicked: rangePanel.page.openSaveRangeDialog(rangePanel.player)
                        }
                        FlatButton {
                            objectName: rangePanel.player + "ImportRangeButton"
                            theme: rangePanel.theme
                            Layout.fillWidth: true
                            text: qsTranslate("ProjectPage", "Import range…")
                            onClicked: rangePanel.page.openImportRangeDialog(rangePanel.player)
                        }
                        FlatButton {
                            objectName: rangePanel.player + "AddFolderButton"
                            theme: rangePanel.theme
                            Layout.fillWidth: true
                            text: qsTranslate("ProjectPage", "Add folder…")
                            onClicked: rangePanel.page.openAddFolderDialog(rangePanel.player)
                        }
                        FlatButton {
                            objectName: rangePanel.player + "DeleteSelectedButton"
                            theme: rangePanel.theme
                            Layout.fillWidth: true
                            text: qsTranslate("ProjectPage", "Delete selected…")
                            enabled: rangePanel.page[rangePanel.player + "SelectedId"] !== ""
                            danger: true
                            onClicked: rangePanel.page.openDeleteSelectedDialog(rangePanel.player)
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.preferredWidth: matrixItem.implicitWidth
            Layout.minimumWidth: matrixItem.implicitWidth
            Layout.maximumWidth: matrixItem.implicitWidth
            Layout.alignment: Qt.AlignLeft
            spacing: 8

            FieldLabel {
                theme: rangePanel.theme
                text: qsTranslate("ProjectPage", "Weight")
            }

            NumberField {
                id: clickWeightField
                objectName: rangePanel.player + "ClickWeightField"

                theme: rangePanel.theme
                Layout.preferredWidth: Math.max(rangePanel.page._scaled(70, 56), clickWeightField.fitWidth)
                live: true
                value: rangePanel.page[rangePanel.player + "ClickWeightPct"]
                low: 0.0
                high: 100.0
                decimals: 3
                placeholderText: "100"
                onCommitted: v => rangePanel.page[rangePanel.player + "ClickWeightPct"] = v
            }

            FieldLabel {
                theme: rangePanel.theme
                text: "%"
            }

            PageField {
                id: rangeField
                objectName: rangePanel.player + "RangeInput"

                theme: rangePanel.theme
                Layout.fillWidth: true
                mono: true
                // The field's own placeholder only while it has the cursor; otherwise the centred
                // read-out below shows it, so an empty field never draws two.
                readonly property string hint: qsTranslate("ProjectPage", "e.g., AA, KK, AKs, QQ+ or 50%")

                invalid: rangePanel.problem !== "" || rangePanel.page.solveRefusalKey === rangePanel.player + "RangeText"
                text: rangePanel.rangeText
                placeholderText: rangeField.activeFocus ? rangeField.hint : ""
                color: rangeField.activeFocus ? Tokens.color(rangePanel.theme, "text", "#F0F6FC") : "transparent"
                onTextEdited: rangePanel.page[rangePanel.player + "RangeText"] = rangeField.text

                Connections {
                    target: rangePanel

                    function onRangeTextChanged() {
                        if (rangeField.text !== rangePanel.rangeText)
                            rangeField.text = rangePanel.rangeText
                    }
                }

                Text {
                    objectName: "rangeReadout"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    visible: !rangeField.activeFocus
                    text: rangeField.text !== "" ? rangeField.text : rangeField.hint
                    color: rangeField.text !== "" ? Tokens.color(rangePanel.theme, "text", "#F0F6FC") : Tokens.color(rangePanel.theme, "textFaint", "#6E7681")
                    font: rangeField.font
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }

        ProblemLine {
            objectName: rangePanel.player + "RangeProblem"
            theme: rangePanel.theme
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            text: rangePanel.problem
        }
    }
}
