import QtQuick

// Stands in for the application controller where the home page needs canned statistics and
// project-file answers; records every call so tests can check what the page asked for.
QtObject {
    id: fake

    property var grid: []
    property var history: []
    property var stats: ({})
    property int systemThreadCount: 8
    property string systemMemoryText: "16.0 GB"
    property string systemAvailableMemoryText: "9.5 GB"
    property bool useTbb: false

    // Project files: what the next save and load answer, and what they were given.
    property bool saveAnswer: true
    property string saveError: ""
    property var loadAnswer: ({ ok: false, error: "Failed to open file", project: {}, hasResults: false })
    property var savedUrl: null
    property var savedState: null
    property var loadedUrl: null

    property var calls: []

    signal solveStatsChanged()
    signal playVsSolutionStatsChanged()
    signal systemMemoryChanged()

    function _record(name) {
        fake.calls = fake.calls.concat([name])
    }

    function solveActivityGridLastSixMonths() {
        _record("solveActivityGridLastSixMonths")
        return fake.grid
    }

    function solveHistoryDaily() {
        _record("solveHistoryDaily")
        return fake.history
    }

    function playVsSolutionStats() {
        _record("playVsSolutionStats")
        return fake.stats
    }

    function clearPlayVsSolutionStats() {
        _record("clearPlayVsSolutionStats")
        fake.stats = ({})
        fake.playVsSolutionStatsChanged()
    }

    function saveProject(fileUrl, projectState) {
        _record("saveProject")
        fake.savedUrl = fileUrl
        fake.savedState = projectState
        return fake.saveAnswer
    }

    function lastProjectSaveError() {
        return fake.saveError
    }

    function loadProject(fileUrl) {
        _record("loadProject")
        fake.loadedUrl = fileUrl
        return fake.loadAnswer
    }

    function openLicensesFolder() {
        _record("openLicensesFolder")
    }

    function openThirdPartyNotices() {
        _record("openThirdPartyNotices")
    }
}
