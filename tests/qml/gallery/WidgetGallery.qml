import QtQuick
import QtQuick.Layouts
import Varnholt

// Every widget of the kit in its main states, for screenshots in both palettes:
//   xvfb-run -a qml_screenshot tests/qml/gallery/WidgetGallery.qml out.png --size 1280x1000 [--light]
Rectangle {
    id: root

    readonly property var iconNames: ["bolt", "calendar", "cards", "chart", "chips", "clipboard", "clock",
        "file-text", "folder-open", "gamepad", "gear", "home", "lock", "monitor", "palette", "save", "scroll",
        "sliders", "stop", "target", "tree", "trend-up"]

    implicitWidth: 1280
    implicitHeight: 1000
    color: appTheme.bg0

    Theme {
        id: appTheme

        dark: typeof screenshotLight === "undefined" || !screenshotLight
    }

    component Caption: Text {
        color: appTheme.textMuted
        font.pixelSize: 11
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 24
        columns: 2
        columnSpacing: 24
        rowSpacing: 20

        // Cards and headers
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 12

            SectionHeader {
                Layout.fillWidth: true
                theme: appTheme
                title: "Section header"
                badge: "Solved"
                subtitle: "A subtitle explains the section and wraps onto a second line when it runs longer than the width of the column."
            }

            RowLayout {
                spacing: 16

                Card {
                    theme: appTheme
                    ColumnLayout {
                        Text { text: "Plain card"; color: appTheme.text; font.pixelSize: 14; font.bold: true }
                        Caption { text: "surface, stroke border" }
                    }
                }
                Card {
                    theme: appTheme
                    elevated: true
                    ColumnLayout {
                        Text { text: "Elevated"; color: appTheme.text; font.pixelSize: 14; font.bold: true }
                        Caption { text: "drop shadow below" }
                    }
                }
                Card {
                    theme: appTheme
                    accentColor: appTheme.accent
                    ColumnLayout {
                        Text { text: "Accent border"; color: appTheme.text; font.pixelSize: 14; font.bold: true }
                        Caption { text: "accentColor set" }
                    }
                }
                Card {
                    ColumnLayout {
                        Text { text: "No theme"; color: "#F0F6FC"; font.pixelSize: 14; font.bold: true }
                        Caption { text: "dark fallbacks" }
                    }
                }
            }

            Caption { text: "Primary buttons: rest, icon, glyph, loading, disabled" }
            RowLayout {
                spacing: 12
                PrimaryButton { theme: appTheme; text: "Solve" }
                PrimaryButton { theme: appTheme; text: "Save"; iconName: "save" }
                PrimaryButton { theme: appTheme; text: "Start"; iconText: "▶" }
                PrimaryButton { theme: appTheme; text: "Solving"; loading: true }
                PrimaryButton { theme: appTheme; text: "Disabled"; iconName: "bolt"; enabled: false }
            }

            Caption { text: "Secondary buttons: rest, icon, danger, selected, selected danger, disabled" }
            RowLayout {
                spacing: 12
                SecondaryButton { theme: appTheme; text: "Cancel" }
                SecondaryButton { theme: appTheme; text: "Open"; iconName: "folder-open" }
                SecondaryButton { theme: appTheme; text: "Delete"; iconText: "✕"; danger: true }
                SecondaryButton { theme: appTheme; text: "Flop"; selected: true }
                SecondaryButton { theme: appTheme; text: "Clear"; danger: true; selected: true }
                SecondaryButton { theme: appTheme; text: "Off"; iconName: "lock"; enabled: false }
            }

            Caption { text: "Toggle switches: off, on, disabled off, disabled on, focused" }
            RowLayout {
                spacing: 16
                ToggleSwitch { theme: appTheme }
                ToggleSwitch { theme: appTheme; checked: true }
                ToggleSwitch { theme: appTheme; enabled: false }
                ToggleSwitch { theme: appTheme; enabled: false; checked: true }
                ToggleSwitch { id: focusedSwitch; theme: appTheme; checked: true }
            }

            Caption { text: "Chips: plain, glyph, clickable, removable, narrow with a long label" }
            RowLayout {
                spacing: 10
                Chip { theme: appTheme; text: "MIT" }
                Chip { theme: appTheme; text: "LGPL-3.0"; iconText: "§" }
                Chip { theme: appTheme; text: "Clickable"; clickable: true; tint: appTheme.surface3 }
                Chip { theme: appTheme; text: "AKs"; removable: true }
                Chip { theme: appTheme; text: "A very long licence name"; Layout.preferredWidth: 110 }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 12

            Caption { text: "Stat cards: trend up, trend down, plain, compact" }
            RowLayout {
                spacing: 12
                StatCard { theme: appTheme; label: "Elapsed"; value: "1:42"; unit: "min"; trend: "up" }
                StatCard { theme: appTheme; label: "Exploitability"; value: "0.31"; unit: "%"; trend: "down" }
                StatCard { theme: appTheme; label: "Speed"; value: "412"; unit: "it/s" }
                StatCard { theme: appTheme; label: "EV OOP"; value: "4.21"; unit: "EV"; compact: true }
            }

            Caption { text: "Progress rings: 0, 0.125, 0.5, 1, indeterminate, 140 x 140" }
            RowLayout {
                spacing: 12
                ProgressRing { theme: appTheme; value: 0 }
                ProgressRing { theme: appTheme; value: 0.125 }
                ProgressRing { theme: appTheme; value: 0.5 }
                ProgressRing { theme: appTheme; value: 1 }
                ProgressRing { theme: appTheme; indeterminate: true }
            }
            ProgressRing { theme: appTheme; value: 0.72; strokeWidth: 10; implicitWidth: 140; implicitHeight: 140 }

            Caption { text: "Icons at 16 px in text colour, 18 px in accent, 24 px in bet colour" }
            Repeater {
                model: [[16, appTheme.text], [18, appTheme.accent], [24, appTheme.actionBet]]

                Flow {
                    id: iconRow

                    required property var modelData

                    Layout.preferredWidth: 600
                    spacing: 10

                    Repeater {
                        model: root.iconNames

                        Icon {
                            required property string modelData

                            name: modelData
                            size: iconRow.modelData[0]
                            color: iconRow.modelData[1]
                        }
                    }
                }
            }

            Caption { text: "actionColor: bet 0..250 %, raise 0..250 %, fold check call bet raise all-in" }
            Repeater {
                model: ["bet", "raise"]

                Row {
                    id: ramp

                    required property string modelData

                    spacing: 2

                    Repeater {
                        model: 11

                        Rectangle {
                            required property int index

                            width: 40
                            height: 18
                            color: appTheme.actionColor(ramp.modelData + " " + (index * 25) + "%")
                        }
                    }
                }
            }
            Row {
                spacing: 2

                Repeater {
                    model: ["fold", "check", "call", "bet", "raise", "allin", "other"]

                    Rectangle {
                        required property string modelData

                        width: 58
                        height: 18
                        color: appTheme.actionColor(modelData)

                        Text {
                            anchors.centerIn: parent
                            text: parent.modelData
                            font.pixelSize: 10
                            color: "white"
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: focusedSwitch.forceActiveFocus(Qt.TabFocusReason)
}
