import QtQuick

// The home page when the settings file refused the last practice hand and the last solve's record.
HomeShowcase {
    notRecorded: true
}
