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
    color: theme.bg0

    Theme {
        id: theme

        dark: typeof screenshotLight === "undefined" || !screenshotLight
    }

    component Caption: Text {
        color: theme.textMuted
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
                theme: theme
                title: "Section header"
                badge: "Solved"
                subtitle: "A subtitle explains the section and wraps onto a second line when it runs longer than the width of the column."
            }

            RowLayout {
                spacing: 16

                Card {
                    theme: theme
                    ColumnLayout {
                        Text { text: "Plain card"; color: theme.text; font.pixelSize: 14; font.bold: true }
                        Caption { text: "surface, stroke border" }
                    }
                }
                Card {
                    theme: theme
                    elevated: true
                    ColumnLayout {
                        Text { text: "Elevated"; color: theme.text; font.pixelSize: 14; font.bold: true }
                        Caption { text: "drop shadow below" }
                    }
                }
                Card {
                    theme: theme
                    accentColor: theme.accent
                    ColumnLayout {
                        Text { text: "Accent border"; color: theme.text; font.pixelSize: 14; font.bold: true }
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
                PrimaryButton { theme: theme; text: "Solve" }
                PrimaryButton { theme: theme; text: "Save"; iconName: "save" }
                PrimaryButton { theme: theme; text: "Start"; iconText: "▶" }
                PrimaryButton { theme: theme; text: "Solving"; loading: true }
                PrimaryButton { theme: theme; text: "Disabled"; iconName: "bolt"; enabled: false }
            }

            Caption { text: "Secondary buttons: rest, icon, danger, selected, selected danger, disabled" }
            RowLayout {
                spacing: 12
                SecondaryButton { theme: theme; text: "Cancel" }
                SecondaryButton { theme: theme; text: "Open"; iconName: "folder-open" }
                SecondaryButton { theme: theme; text: "Delete"; iconText: "✕"; danger: true }
                SecondaryButton { theme: theme; text: "Flop"; selected: true }
                SecondaryButton { theme: theme; text: "Clear"; danger: true; selected: true }
                SecondaryButton { theme: theme; text: "Off"; iconName: "lock"; enabled: false }
            }

            Caption { text: "Toggle switches: off, on, disabled off, disabled on, focused" }
            RowLayout {
                spacing: 16
                ToggleSwitch { theme: theme }
                ToggleSwitch { theme: theme; checked: true }
                ToggleSwitch { theme: theme; enabled: false }
                ToggleSwitch { theme: theme; enabled: false; checked: true }
                ToggleSwitch { id: focusedSwitch; theme: theme; checked: true }
            }

            Caption { text: "Chips: plain, glyph, clickable, removable, narrow with a long label" }
            RowLayout {
                spacing: 10
                Chip { theme: theme; text: "MIT" }
                Chip { theme: theme; text: "LGPL-3.0"; iconText: "§" }
                Chip { theme: theme; text: "Clickable"; clickable: true; tint: theme.surface3 }
                Chip { theme: theme; text: "AKs"; removable: true }
                Chip { theme: theme; text: "A very long licence name"; Layout.preferredWidth: 110 }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 12

            Caption { text: "Stat cards: trend up, trend down, plain, compact" }
            RowLayout {
                spacing: 12
                StatCard { theme: theme; label: "Elapsed"; value: "1:42"; unit: "min"; trend: "up" }
                StatCard { theme: theme; label: "Exploitability"; value: "0.31"; unit: "%"; trend: "down" }
                StatCard { theme: theme; label: "Speed"; value: "412"; unit: "it/s" }
                StatCard { theme: theme; label: "EV OOP"; value: "4.21"; unit: "EV"; compact: true }
            }

            Caption { text: "Progress rings: 0, 0.125, 0.5, 1, indeterminate, 140 x 140" }
            RowLayout {
                spacing: 12
                ProgressRing { theme: theme; value: 0 }
                ProgressRing { theme: theme; value: 0.125 }
                ProgressRing { theme: theme; value: 0.5 }
                ProgressRing { theme: theme; value: 1 }
                ProgressRing { theme: theme; indeterminate: true }
            }
            ProgressRing { theme: theme; value: 0.72; strokeWidth: 10; implicitWidth: 140; implicitHeight: 140 }

            Caption { text: "Icons at 16 px in text colour, 18 px in accent, 24 px in bet colour" }
            Repeater {
                model: [[16, theme.text], [18, theme.accent], [24, theme.actionBet]]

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
                            color: theme.actionColor(ramp.modelData + " " + (index * 25) + "%")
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
                        color: theme.actionColor(modelData)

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
