import QtQuick

// The update manager's properties as plain values, for driving the update panel through its
// states without a network; records the calls the page makes.
QtObject {
    id: fake

    property string currentVersion: "1.0.3"
    property bool busy: false
    property var lastCheckedAt: new Date(NaN)
    property string lastError: ""
    property bool updateAvailable: false
    property string latestVersion: ""
    property string releaseNotes: ""
    property bool downloadBusy: false
    property bool downloaded: false
    property real downloadProgress: 0
    property real downloadBytesTotal: 0
    property var calls: []

    function checkNow() {
        fake.calls = fake.calls.concat(["checkNow"])
    }

    function updateNow() {
        fake.calls = fake.calls.concat(["updateNow"])
    }
}
