import QtQuick

// What the practice session asks of the results page's tree viewer, in its simplest form: the
// path as levels {nodeIndex, selectedActionIndex}, the current node and its node-change hook.
Item {
    id: host

    property var controller
    property var session
    property int currentNodeIndex: 0
    property string selectedPlayer: ""
    property ListModel treeLevels: ListModel {}
    property var chanceCardDisplayOverrideByNode: ({})
    property int breadcrumbRebuilds: 0

    function resetTreeToRoot() {
        host.treeLevels.clear()
        host.treeLevels.append({ nodeIndex: 0, selectedActionIndex: -1 })
        host.currentNodeIndex = 0
        host.selectedPlayer = "OOP"
    }

    function rebuildBreadcrumbs() {
        host.breadcrumbRebuilds += 1
    }

    function _metaForNode(nodeIndex) {
        return host.controller ? (host.controller.nodeMeta(nodeIndex) || {}) : {}
    }

    onCurrentNodeIndexChanged: if (host.session) host.session.nodeChanged()
}
