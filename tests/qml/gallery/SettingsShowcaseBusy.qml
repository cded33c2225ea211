import QtQuick

// The settings page when another window kept the settings file busy past the wait, for the
// language chosen and "Save Settings".
SettingsShowcase {
    busy: true
}
