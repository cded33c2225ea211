import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "settings.js" as Rules

// Dark mode, language and accent colour.
Card {
    id: appearance

    property bool themeGiven: true
    property bool darkMode: false
    property var languageModel: []
    property var languages: null

    signal darkModeToggled(bool checked)
    signal languagePicked(string code)
    signal accentPicked(string hex)

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        CardHeading {
            Layout.fillWidth: true
            theme: appearance.theme
            iconName: "palette"
            title: qsTranslate("SettingsPage", "Appearance")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            SettingLabel {
                Layout.fillWidth: true
                theme: appearance.theme
                label: qsTranslate("SettingsPage", "Dark Mode")
                description: qsTranslate("SettingsPage", "Use dark color scheme throughout the interface")
            }

            ToggleSwitch {
                id: darkSwitch
                objectName: "darkModeSwitch"

                theme: appearance.theme
                checked: appearance.darkMode
                onToggled: {
                    appearance.darkModeToggled(darkSwitch.checked)
                    // The click replaced the binding; the page's value leads again.
                    darkSwitch.checked = Qt.binding(() => appearance.darkMode)
                }
            }
        }

        Divider {
            theme: appearance.theme
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            SettingLabel {
                Layout.fillWidth: true
                theme: appearance.theme
                label: qsTranslate("SettingsPage", "Language")
                description: qsTranslate("SettingsPage", "Change the app language (takes effect immediately)")
            }

            ThemedComboBox {
                id: languageBox
                objectName: "languageBox"

                Layout.preferredWidth: 200
                theme: appearance.theme
                model: appearance.languageModel
                textRole: "label"
                valueRole: "code"

                // Shows the manager's language; a pick goes to the manager, whose announcement
                // comes back here, so the box never calls the manager itself.
                function syncIndex() {
                    const current = appearance.languages ? appearance.languages.currentLanguage : ""
                    languageBox.currentIndex = Rules.languageIndex(current)
                }

                onActivated: index => appearance.languagePicked(Rules.LANGUAGE_CODES[index])
                onModelChanged: languageBox.syncIndex()
                Component.onCompleted: languageBox.syncIndex()

                Connections {
                    target: appearance.languages
                    ignoreUnknownSignals: true

                    function onCurrentLanguageChanged() {
                        languageBox.syncIndex()
                    }
                }
            }
        }

        ProblemLine {
            objectName: "languageNotStored"
            Layout.fillWidth: true
            theme: appearance.theme
            text: !appearance.languages || appearance.languages.languageNotStored !== true ? ""
                  : appearance.languages.languageNotStoredBusy === true
                    ? qsTranslate("ProjectPage", "Another Varnholt window is busy with the settings. Please try again.")
                    : qsTranslate("SettingsPage", "This language applies until Varnholt closes: the settings folder or file cannot be written.")
        }

        Divider {
            theme: appearance.theme
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                SettingLabel {
                    Layout.fillWidth: true
                    theme: appearance.theme
                    label: qsTranslate("SettingsPage", "Accent Color")
                    description: qsTranslate("SettingsPage", "The highlight color of buttons and marks. Clubs take it too, unless it would look like another suit.")
                }

                SecondaryButton {
                    objectName: "accentReset"
                    // 90 px, or wider where a translation would not fit.
                    implicitWidth: Math.max(90, implicitContentWidth + leftPadding + rightPadding)
                    implicitHeight: 32
                    theme: appearance.theme
                    text: qsTranslate("SettingsPage", "Reset")
                    enabled: appearance.themeGiven && appearance.theme.useAccentOverride
                    onClicked: appearance.accentPicked("")
                }
            }

            Row {
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    objectName: "swatches"
                    model: Rules.ACCENT_PRESETS

                    Rectangle {
                        id: swatch

                        required property var modelData

                        readonly property bool marked: Rules.swatchMarked(appearance.theme, swatch.modelData.color)

                        objectName: "swatch" + swatch.modelData.label
                        implicitWidth: 28
                        implicitHeight: 28
                        radius: appearance.theme.radiusSm
                        color: swatch.modelData.color
                        border.width: 2
                        border.color: swatch.marked ? appearance.theme.strokeFocus : appearance.theme.stroke

                        // The focus colour is itself a preset (Blue on the dark palette), so the
                        // marked swatch also gets a ring outside it that no swatch colour hides.
                        Rectangle {
                            objectName: "swatchRing"
                            anchors.fill: parent
                            anchors.margins: -4
                            visible: swatch.marked
                            radius: swatch.radius + 4
                            color: "transparent"
                            border.width: 2
                            border.color: appearance.theme.text
                        }

                        MouseArea {
                            id: swatchPointer

                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: appearance.accentPicked(swatch.modelData.color)
                        }

                        // The home page's themed tip, so both pages' tips look alike.
                        ThemedToolTip {
                            objectName: "swatchTip"
                            theme: appearance.theme
                            visible: swatchPointer.containsMouse
                            text: swatch.modelData.label + " (" + swatch.modelData.color + ")"
                        }
                    }
                }
            }
        }
    }
}
