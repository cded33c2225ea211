import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens
import "../../components/projectvalues.js" as ProjectValues

// One player's bet and raise sizes per street, the all-in and don't-donk switches and the jam threshold.
Card {
    id: sizingCard

    required property Item page
    property Typography type: Typography {}

    required property string player
    readonly property bool isOop: sizingCard.player === "oop"

    padding: 12

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        CardHeading {
            theme: sizingCard.theme
            compact: true
            iconName: "sliders"
            title: sizingCard.isOop ? qsTranslate("ProjectPage", "OOP Sizing") : qsTranslate("ProjectPage", "IP Sizing")
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 4
            columnSpacing: 8
            rowSpacing: 8

            Item {
                implicitWidth: 1
                implicitHeight: 1
            }
            FieldLabel {
                theme: sizingCard.theme
                text: qsTranslate("ProjectPage", "Flop")
                font.weight: sizingCard.type.weightSemibold
                Layout.alignment: Qt.AlignHCenter
            }
            FieldLabel {
                theme: sizingCard.theme
                text: qsTranslate("ProjectPage", "Turn")
                font.weight: sizingCard.type.weightSemibold
                Layout.alignment: Qt.AlignHCenter
            }
            FieldLabel {
                theme: sizingCard.theme
                text: qsTranslate("ProjectPage", "River")
                font.weight: sizingCard.type.weightSemibold
                Layout.alignment: Qt.AlignHCenter
            }

            FieldLabel {
                theme: sizingCard.theme
                text: qsTranslate("ProjectPage", "Bet sizes (%)")
            }
            SizeField { street: "Flop" }
            SizeField { street: "Turn" }
            SizeField { street: "River" }

            FieldLabel {
                theme: sizingCard.theme
                text: qsTranslate("ProjectPage", "Raise sizes (%)")
            }
            SizeField { street: "Flop"; raises: true }
            SizeField { street: "Turn"; raises: true }
            SizeField { street: "River"; raises: true }

            FieldLabel {
                theme: sizingCard.theme
                text: qsTranslate("ProjectPage", "Add All-In")
            }
            StreetSwitch { street: "Flop"; flag: "AddAllIn" }
            StreetSwitch { street: "Turn"; flag: "AddAllIn" }
            StreetSwitch { street: "River"; flag: "AddAllIn" }

            FieldLabel {
                theme: sizingCard.theme
                text: sizingCard.isOop ? qsTranslate("ProjectPage", "Don't donk") : ""
            }
            // Only the player out of position may refuse to lead.
            StreetSwitch { street: "Flop"; flag: "DontDonk"; visible: sizingCard.isOop }
            StreetSwitch { street: "Turn"; flag: "DontDonk"; visible: sizingCard.isOop }
            StreetSwitch { street: "River"; flag: "DontDonk"; visible: sizingCard.isOop }
            FlatButton {
                objectName: sizingCard.isOop ? "" : "copyOopSizingButton"
                theme: sizingCard.theme
                visible: !sizingCard.isOop
                Layout.columnSpan: 3
                Layout.fillWidth: true
                text: qsTranslate("ProjectPage", "Copy OOP settings")
                onClicked: sizingCard.page.copyOopSizingToIp()
            }
        }

        RowLayout {
            spacing: 10

            FlagSwitch {
                objectName: sizingCard.player + "JamSwitch"
                checked: sizingCard.page[sizingCard.player + "AddAllInIfJamLtEnabled"]
                onToggled: sizingCard.page[sizingCard.player + "AddAllInIfJamLtEnabled"] = checked
            }

            FieldLabel {
                theme: sizingCard.theme
                text: qsTranslate("ProjectPage", "Add all-in if jam less than")
            }

            NumberField {
                id: jamField
                objectName: sizingCard.player + "JamField"

                theme: sizingCard.theme
                Layout.preferredWidth: Math.max(65, jamField.fitWidth)
                enabled: sizingCard.page[sizingCard.player + "AddAllInIfJamLtEnabled"]
                live: true
                value: sizingCard.page[sizingCard.player + "AddAllInIfJamLtPct"]
                low: ProjectValues.rangeOf(sizingCard.player + "AddAllInIfJamLtPct").low
                high: ProjectValues.rangeOf(sizingCard.player + "AddAllInIfJamLtPct").high
                decimals: 3
                placeholderText: qsTranslate("ProjectPage", "e.g. 30")
                color: jamField.enabled ? Tokens.color(sizingCard.theme, "text", "#F0F6FC") : Tokens.color(sizingCard.theme, "textFaint", "#6E7681")
                onCommitted: v => sizingCard.page[sizingCard.player + "AddAllInIfJamLtPct"] = v

                background: Rectangle {
                    implicitHeight: 30
                    radius: sizingCard.theme ? sizingCard.theme.radiusSm : 8
                    opacity: jamField.enabled ? 1.0 : 0.75
                    color: jamField.enabled ? Tokens.color(sizingCard.theme, "surface2", "#21262D") : Tokens.color(sizingCard.theme, "surface3", "#2D333B")
                    border.width: jamField.enabled && jamField.activeFocus ? 2 : 1
                    border.color: !jamField.enabled ? Tokens.color(sizingCard.theme, "strokeLight", "#21262D")
                                : jamField.activeFocus ? Tokens.color(sizingCard.theme, "strokeFocus", "#58A6FF")
                                : Tokens.color(sizingCard.theme, "stroke", "#30363D")
                }
            }

            FieldLabel {
                theme: sizingCard.theme
                text: qsTranslate("ProjectPage", "% pot")
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    // A size list; on a wide card it grows to twice the street column so longer lists stay legible.
    // The engine's grammar reads it at every keystroke: a size it refuses marks the field and says
    // why under it; so does the gate when this is the first field it refuses.
    component SizeField: TextCommitField {
        id: sizeField

        // "Flop", "Turn" or "River"
        required property string street
        property bool raises: false
        readonly property string key: sizingCard.player + sizeField.street
                                      + (sizeField.raises ? "RaiseSizesText" : "BetSizesText")
        // The grammar's reason for the text as typed; shown in the language of the moment.
        property var grammarReason: sizingCard.page.sizingTextReason(sizeField.value, sizeField.raises)
        readonly property string grammarError: sizingCard.page.reasonText(sizeField.grammarReason)
        readonly property bool gateMarks: sizingCard.page.solveRefusalKey === sizeField.key
        readonly property string problem: sizeField.grammarError !== "" ? sizeField.grammarError
                                        : sizeField.gateMarks ? sizingCard.page.solveRefusalReason : ""

        invalid: sizeField.problem !== ""
        onTextEdited: sizeField.grammarReason = sizingCard.page.sizingTextReason(sizeField.text, sizeField.raises)
        onValueChanged: sizeField.grammarReason = sizingCard.page.sizingTextReason(sizeField.value, sizeField.raises)
        onActiveFocusChanged: {
            if (!sizeField.activeFocus)
                sizeField.grammarReason = sizingCard.page.sizingTextReason(sizeField.value, sizeField.raises)
        }

        ToolTip.visible: (sizeField.hovered || sizeField.activeFocus) && (sizeField.problem !== "" || sizeField.text === "")
        ToolTip.text: sizeField.problem !== "" ? sizeField.problem
                                               : qsTranslate("ProjectPage", "Sizes in % of the pot, separated by commas; \",\" alone means none")
        ToolTip.delay: 300

        objectName: sizeField.key + "Field"
        theme: sizingCard.theme
        value: sizingCard.page[sizeField.key]
        // An example list; numbers read the same in every language.
        placeholderText: sizeField.raises ? "75, 125, 200" : "33, 75, 125"
        onCommitted: v => sizingCard.page[sizeField.key] = v
        mono: true
        horizontalAlignment: TextInput.AlignHCenter
        Layout.preferredWidth: sizingCard.page.sizingStreetColumnWidth
        Layout.maximumWidth: sizingCard.page.sizingStreetColumnWidth * 2
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignHCenter
    }

    // One street's all-in or don't-donk switch.
    component StreetSwitch: FlagSwitch {
        id: streetSwitch

        required property string street
        // "AddAllIn" or "DontDonk"
        required property string flag
        readonly property string key: sizingCard.player + streetSwitch.street + streetSwitch.flag

        objectName: sizingCard.isOop || streetSwitch.flag !== "DontDonk" ? streetSwitch.key + "Switch" : ""
        checked: !!sizingCard.page[streetSwitch.key]
        onToggled: sizingCard.page[streetSwitch.key] = streetSwitch.checked
    }

    component FlagSwitch: ToggleSwitch {
        theme: sizingCard.theme
        Layout.alignment: Qt.AlignHCenter
    }
}
