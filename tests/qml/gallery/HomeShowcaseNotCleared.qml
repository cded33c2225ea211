import QtQuick

// The home page when the settings store did not take the last clear of the practice statistics.
HomeShowcase {
    notCleared: true
}
