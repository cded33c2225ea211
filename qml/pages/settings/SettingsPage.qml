import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.settings
import Varnholt
import "../../components/form"
import "settings.js" as Rules

// Appearance, language, the notices of the libraries used, and updates. Appearance changes apply
// at once and are stored only by "Save Settings" or "Reset to Defaults"; the language manager
// applies and stores a language choice itself.
Item {
    id: root

    // Inputs from the shell; `darkMode` and the theme's `dark` follow each other.
    property var theme
    property Typography type: Typography {}
    property bool darkMode: false

    // The context objects; properties so a test can hand in its own.
    property var controller: typeof appController !== "undefined" ? appController : null
    property var languages: typeof languageManager !== "undefined" ? languageManager : null
    property var updateService: typeof updates !== "undefined" ? updates : null

    // Which lines and buttons of the update panel show; follows every change of the manager.
    readonly property var _updateState: Rules.updatePanel(root.updateService)
    readonly property var _languageModel: Rules.languageModel(qsTr("System default"))

    // Colours where no theme is handed down: the dark palette.
    readonly property var _tokens: root.theme ? root.theme : darkFallback

    function _isValidHexColor(s) {
        return Rules.isValidHexColor(s)
    }

    function applyAccentHex(s) {
        if (!root.theme)
            return
        const change = Rules.accentChange(s)
        if (change === null)
            return
        if (change === "") {
            root.theme.useAccentOverride = false
            return
        }
        root.theme.useAccentOverride = true
        root.theme.accentOverride = change
    }

    // Why the last "Save Settings" stored nothing: "refused" by the folder or file, or "busy" in
    // another window; empty once one is stored. Its line is translated where it shows, so it
    // follows a language switch.
    property string _saveRefusal: ""

    // On disk before the call returns, or not at all and said so; what shows stays applied.
    function saveSettings() {
        const stored = SettingsStore.write(uiSettings, { darkMode: !!root.darkMode,
                                                         accentHex: Rules.storedAccentHex(root.theme) })
        root._saveRefusal = stored ? "" : SettingsStore.lastWriteBusy ? "busy" : "refused"
        return stored
    }

    function resetToDefaults() {
        root.darkMode = true
        root.applyAccentHex("")
        root.saveSettings()
    }

    function chooseLanguage(code) {
        if (root.languages && typeof root.languages.setLanguage === "function")
            root.languages.setLanguage(code)
    }

    function requestUpdate() {
        updateConfirmDialog.open()
    }

    // What the confirmation's OK does: download when needed, then hand the installer over.
    function startUpdate() {
        if (root.updateService && typeof root.updateService.updateNow === "function")
            root.updateService.updateNow()
    }

    // No declared properties: Qt Labs Settings writes a declared property's default half a second
    // after it finds the key missing, and the page stores nothing before "Save Settings".
    Settings {
        id: uiSettings

        category: "ui"
    }

    Theme {
        id: darkFallback
    }

    ScrollView {
        id: scroller
        objectName: "scroller"

        anchors.fill: parent
        clip: true
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            id: column

            readonly property real contentWidth: Math.min(0.66 * root.width, root.width - 48)

            width: scroller.availableWidth
            spacing: 20

            Item {
                Layout.preferredHeight: 4
            }

            SectionHeader {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                theme: root._tokens
                title: qsTr("Settings")
            }

            ColumnLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: column.contentWidth
                Layout.alignment: Qt.AlignHCenter
                spacing: 16

                AppearanceCard {
                    objectName: "appearanceCard"
                    Layout.fillWidth: true
                    theme: root._tokens
                    themeGiven: !!root.theme
                    darkMode: root.darkMode
                    languageModel: root._languageModel
                    languages: root.languages
                    onDarkModeToggled: checked => root.darkMode = checked
                    onLanguagePicked: code => root.chooseLanguage(code)
                    onAccentPicked: hex => root.applyAccentHex(hex)
                }

                LicensesCard {
                    objectName: "licensesCard"
                    Layout.fillWidth: true
                    theme: root._tokens
                    useTbb: !!root.controller && root.controller.useTbb === true
                    onOpenFolderClicked: {
                        if (root.controller && typeof root.controller.openLicensesFolder === "function")
                            root.controller.openLicensesFolder()
                    }
                    onOpenNoticesClicked: {
                        if (root.controller && typeof root.controller.openThirdPartyNotices === "function")
                            root.controller.openThirdPartyNotices()
                    }
                }

                UpdatesCard {
                    objectName: "updatesCard"
                    Layout.fillWidth: true
                    theme: root._tokens
                    panel: root._updateState
                    onCheckClicked: {
                        if (root.updateService && typeof root.updateService.checkNow === "function")
                            root.updateService.checkNow()
                    }
                    onUpdateClicked: root.requestUpdate()
                }
            }

            RowLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: column.contentWidth
                Layout.alignment: Qt.AlignHCenter
                spacing: 12

                Item {
                    Layout.fillWidth: true
                }

                SecondaryButton {
                    objectName: "resetDefaults"
                    // The style's own 8 px leave a label tight against the border.
                    horizontalPadding: 16
                    theme: root._tokens
                    text: qsTr("Reset to Defaults")
                    onClicked: root.resetToDefaults()
                }

                PrimaryButton {
                    objectName: "saveSettings"
                    horizontalPadding: 16
                    theme: root._tokens
                    text: qsTr("Save Settings")
                    onClicked: root.saveSettings()
                }
            }

            ProblemLine {
                objectName: "saveProblem"
                Layout.fillWidth: false
                Layout.preferredWidth: column.contentWidth
                Layout.alignment: Qt.AlignHCenter
                horizontalAlignment: Text.AlignRight
                theme: root._tokens
                text: root._saveRefusal === "busy"
                      ? qsTranslate("ProjectPage", "Another Varnholt window is busy with the settings. Please try again.")
                      : root._saveRefusal === "refused"
                        ? qsTr("The appearance was not saved: the settings folder or file cannot be written.") : ""
            }

            Item {
                Layout.preferredHeight: 24
            }
        }
    }

    // Says what really happens: the installer is opened with the desktop's handler; nothing closes.
    MessageBox {
        id: updateConfirmDialog
        objectName: "updateConfirmDialog"

        host: root
        theme: root._tokens

        title: qsTr("Install update?")
        text: root._updateState.primaryState === "install"
              ? qsTr("The downloaded installer will be opened with your system's default application. Continue?")
              : qsTr("Varnholt will download version %1 and then open the installer with your system's default application. Continue?")
                .arg(root._updateState.latestVersion)
        cancellable: true
        onAccepted: root.startUpdate()
    }

}
