import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt.labs.settings
import Varnholt
import "settings.js" as Rules

// Appearance, language, the notices of the libraries used, and updates. Appearance changes apply
// at once and are stored only by "Save Settings" or "Reset to Defaults"; the language manager
// applies and stores a language choice itself.
Item {
    id: root

    // Inputs from the shell; `darkMode` and the theme's `dark` follow each other.
    property var theme
    property var type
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

    // Written through setValue and flushed, so the choice is on disk before the call returns.
    function saveSettings() {
        const accentHex = Rules.storedAccentHex(root.theme)
        uiSettings.setValue("darkMode", !!root.darkMode)
        uiSettings.setValue("accentHex", accentHex)
        if (typeof uiSettings.sync === "function")
            uiSettings.sync()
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

            Item {
                Layout.preferredHeight: 24
            }
        }
    }

    // Says what really happens: the installer is opened with the desktop's handler; nothing closes.
    MessageDialog {
        id: updateConfirmDialog
        objectName: "updateConfirmDialog"

        title: qsTr("Install update?")
        text: root._updateState.primaryState === "install"
              ? qsTr("The downloaded installer will be opened with your system's default application. Continue?")
              : qsTr("Varnholt will download version %1 and then open the installer with your system's default application. Continue?")
                .arg(root._updateState.latestVersion)
        buttons: MessageDialog.Ok | MessageDialog.Cancel
        onAccepted: root.startUpdate()
    }

    // A label over a description on the left; the control goes on the right. A Column, not a
    // layout: wrapped text inside nested layouts keeps the height of its first, narrow pass.
    component SettingLabel: Column {
        id: settingLabel

        property var theme
        property string label: ""
        property string description: ""

        Layout.alignment: Qt.AlignVCenter
        spacing: 2

        Text {
            width: settingLabel.width
            text: settingLabel.label
            font.pixelSize: 14
            color: settingLabel.theme.text
            elide: Text.ElideRight
        }

        Text {
            width: settingLabel.width
            text: settingLabel.description
            font.pixelSize: 12
            color: settingLabel.theme.textMuted
            wrapMode: Text.WordWrap
        }
    }

    component AppearanceCard: Card {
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
                title: qsTr("Appearance")
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                SettingLabel {
                    Layout.fillWidth: true
                    theme: appearance.theme
                    label: qsTr("Dark Mode")
                    description: qsTr("Use dark color scheme throughout the interface")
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
                    label: qsTr("Language")
                    description: qsTr("Change the app language (takes effect immediately)")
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
                        label: qsTr("Accent Color")
                        description: qsTr("Customize the app highlight color (buttons, accents, clubs/check).")
                    }

                    SecondaryButton {
                        objectName: "accentReset"
                        // 90 px, or wider where a translation would not fit.
                        implicitWidth: Math.max(90, implicitContentWidth + leftPadding + rightPadding)
                        implicitHeight: 32
                        theme: appearance.theme
                        text: qsTr("Reset")
                        enabled: appearance.themeGiven && appearance.theme.useAccentOverride
                        onClicked: appearance.accentPicked("")
                    }
                }

                RowLayout {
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
                            HomePage.ThemedToolTip {
                                objectName: "swatchTip"
                                theme: appearance.theme
                                visible: swatchPointer.containsMouse
                                text: swatch.modelData.label + " (" + swatch.modelData.color + ")"
                            }
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    component LicensesCard: Card {
        id: licenses

        property bool useTbb: false
        // Library and licence names stay as they are; the notes are translated.
        readonly property var _rows: {
            const rows = [{ name: "Qt Framework", note: qsTr("Runtime (dynamic linking)"), licence: "LGPL v3" }]
            if (licenses.useTbb)
                rows.push({ name: qsTr("oneTBB"), note: qsTr("Threading"), licence: qsTr("Apache 2.0") })
            return rows
        }

        signal openFolderClicked()
        signal openNoticesClicked()

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 16

            CardHeading {
                Layout.fillWidth: true
                theme: licenses.theme
                iconName: "scroll"
                title: qsTr("Licenses")
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12

                Repeater {
                    objectName: "noticeRows"
                    model: licenses._rows

                    Rectangle {
                        required property var modelData

                        Layout.fillWidth: true
                        implicitHeight: 56
                        radius: licenses.theme.radiusSm
                        color: licenses.theme.surface2
                        border.width: 1
                        border.color: licenses.theme.strokeLight

                        RowLayout {
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 12

                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2

                                Text {
                                    Layout.fillWidth: true
                                    text: modelData.name
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    color: licenses.theme.text
                                    elide: Text.ElideRight
                                }

                                Text {
                                    Layout.fillWidth: true
                                    text: modelData.note
                                    font.pixelSize: 11
                                    color: licenses.theme.textFaint
                                    elide: Text.ElideRight
                                }
                            }

                            Chip {
                                theme: licenses.theme
                                text: modelData.licence
                                tint: licenses.theme.withOpacity(licenses.theme.info, 0.15)
                                stroke: licenses.theme.info
                                textColor: licenses.theme.info
                            }
                        }
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                text: qsTr("Third-party notices and license texts are included in the 'licenses' folder next to the executable.")
                font.pixelSize: 11
                color: licenses.theme.textFaint
                wrapMode: Text.WordWrap
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                SecondaryButton {
                    objectName: "openLicenses"
                    horizontalPadding: 16
                    theme: licenses.theme
                    text: qsTr("Open licenses folder")
                    iconName: "folder-open"
                    onClicked: licenses.openFolderClicked()
                }

                SecondaryButton {
                    objectName: "openNotices"
                    horizontalPadding: 16
                    theme: licenses.theme
                    text: qsTr("Open notices")
                    iconName: "file-text"
                    onClicked: licenses.openNoticesClicked()
                }

                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }

    component UpdatesCard: Card {
        id: updatesCard

        // Rules.updatePanel of the manager: what shows, with the texts it needs.
        property var panel: Rules.updatePanel(null)

        signal checkClicked()
        signal updateClicked()

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 16

            CardHeading {
                Layout.fillWidth: true
                theme: updatesCard.theme
                iconName: "trend-up"
                title: qsTr("Updates")
            }

            Column {
                id: statusColumn

                Layout.fillWidth: true
                spacing: 6

                StatusLine {
                    objectName: "versionLine"
                    text: qsTr("Current version: %1").arg(updatesCard.panel.version !== "" ? updatesCard.panel.version : qsTr("Unknown"))
                    color: updatesCard.theme.textMuted
                }

                StatusLine {
                    objectName: "lastCheckedLine"
                    visible: updatesCard.panel.checked
                    text: updatesCard.panel.checked
                          ? qsTr("Last checked: %1").arg(updatesCard.panel.checkedAt.toLocaleString(Qt.locale(), Locale.ShortFormat))
                          : ""
                    color: updatesCard.theme.textMuted
                }

                StatusLine {
                    objectName: "errorLine"
                    visible: updatesCard.panel.showError
                    text: updatesCard.panel.error
                    color: updatesCard.theme.danger
                }

                StatusLine {
                    objectName: "availableLine"
                    visible: updatesCard.panel.showAvailable
                    text: qsTr("Update available: %1").arg(updatesCard.panel.latestVersion)
                    color: updatesCard.theme.success
                }

                StatusLine {
                    objectName: "noUpdatesLine"
                    visible: updatesCard.panel.showNoUpdates
                    text: qsTr("No updates available.")
                    color: updatesCard.theme.textMuted
                }

                StatusLine {
                    objectName: "notesLine"
                    visible: updatesCard.panel.showNotes
                    text: updatesCard.panel.notes
                    color: updatesCard.theme.textMuted
                }

                Column {
                    objectName: "downloadBlock"
                    width: statusColumn.width
                    visible: updatesCard.panel.showDownload
                    spacing: 6

                    ProgressBar {
                        id: downloadBar
                        objectName: "downloadBar"

                        width: parent.width
                        from: 0
                        to: 1
                        value: updatesCard.panel.progress

                        background: Rectangle {
                            implicitHeight: 8
                            radius: 4
                            color: updatesCard.theme.surface3
                        }

                        contentItem: Item {
                            implicitHeight: 8

                            Rectangle {
                                width: downloadBar.visualPosition * parent.width
                                height: parent.height
                                radius: 4
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0.0; color: updatesCard.theme.accent }
                                    GradientStop { position: 1.0; color: updatesCard.theme.accentMuted }
                                }

                                Behavior on width {
                                    NumberAnimation { duration: 150 }
                                }
                            }
                        }
                    }

                    StatusLine {
                        objectName: "downloadLine"
                        text: updatesCard.panel.downloadState === "done" ? qsTr("Downloaded")
                            : updatesCard.panel.downloadState === "percent" ? qsTr("Downloading: %1%").arg(updatesCard.panel.percent)
                            : qsTr("Downloading…")
                        color: updatesCard.theme.textMuted
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                SecondaryButton {
                    objectName: "checkButton"
                    horizontalPadding: 16
                    theme: updatesCard.theme
                    text: updatesCard.panel.checkBusy ? qsTr("Checking...") : qsTr("Check for updates")
                    enabled: updatesCard.panel.checkEnabled
                    onClicked: updatesCard.checkClicked()
                }

                PrimaryButton {
                    objectName: "updateButton"
                    horizontalPadding: 16
                    theme: updatesCard.theme
                    text: updatesCard.panel.primaryState === "updating" ? qsTr("Updating…")
                        : updatesCard.panel.primaryState === "install" ? qsTr("Install update")
                        : qsTr("Update")
                    enabled: updatesCard.panel.primaryEnabled
                    onClicked: updatesCard.updateClicked()
                }

                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }

    component StatusLine: Text {
        width: parent ? parent.width : 0
        font.pixelSize: 12
        wrapMode: Text.WordWrap
    }

    // The Basic combo box drawn with the theme's surfaces, in both palettes.
    component ThemedComboBox: ComboBox {
        id: combo

        property var theme

        implicitHeight: 36
        font.pixelSize: 13

        contentItem: Text {
            leftPadding: 12
            rightPadding: combo.indicator.width + 8
            text: combo.displayText
            font: combo.font
            color: combo.theme.text
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        indicator: Text {
            x: combo.width - width - 12
            y: (combo.height - height) / 2
            text: "▾"
            font.pixelSize: 12
            color: combo.theme.textMuted
        }

        background: Rectangle {
            radius: combo.theme.radiusSm
            color: combo.hovered ? combo.theme.surfaceHover : combo.theme.surface2
            border.width: 1
            border.color: combo.visualFocus || combo.popup.visible ? combo.theme.strokeFocus : combo.theme.stroke
        }

        delegate: ItemDelegate {
            required property var modelData
            required property int index

            width: combo.width - 8
            x: 4
            highlighted: combo.highlightedIndex === index
            contentItem: Text {
                text: modelData.label
                font: combo.font
                color: combo.currentIndex === index ? combo.theme.accent : combo.theme.text
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            background: Rectangle {
                radius: combo.theme.radiusXs
                color: parent.highlighted ? combo.theme.surfaceHover : "transparent"
            }
        }

        popup: Popup {
            y: combo.height + 4
            width: combo.width
            implicitHeight: Math.min(contentItem.implicitHeight + 8, 360)
            padding: 4

            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: combo.popup.visible ? combo.delegateModel : null
                currentIndex: combo.highlightedIndex
                ScrollIndicator.vertical: ScrollIndicator {}
            }

            background: Rectangle {
                radius: combo.theme.radiusSm
                color: combo.theme.surface
                border.width: 1
                border.color: combo.theme.stroke
            }
        }
    }
}
