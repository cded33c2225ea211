import QtQuick

// The settings page when the settings file refused the language chosen and "Save Settings".
SettingsShowcase {
    notStored: true
}
