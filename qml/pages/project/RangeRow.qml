import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "../../components/form/tokens.js" as Tokens

// One row of the custom range tree: a folder (open or closed) or a saved range, indented by depth.
AbstractButton {
    id: rangeRow

    required property Item page
    property var theme
    property Typography type: Typography {}

    required property var row
    required property string player
    readonly property bool selected: rangeRow.page[rangeRow.player + "SelectedId"] === rangeRow.row.id
    readonly property bool isFolder: rangeRow.row.kind === "folder"
    readonly property bool isOpen: rangeRow.isFolder && !!rangeRow.page[rangeRow.player + "OpenFolderIds"][rangeRow.row.id]

    objectName: rangeRow.player + "Row_" + rangeRow.row.id
    // Rows fill the sidebar and elide; a long name must not widen the sidebar, which would lay
    // the list out again while it is being laid out.
    implicitWidth: 0
    implicitHeight: 26
    hoverEnabled: true
    onClicked: rangeRow.page.selectRangeRow(rangeRow.player, rangeRow.row)

    background: Rectangle {
        radius: rangeRow.theme ? rangeRow.theme.radiusSm : 8
        color: rangeRow.selected ? Tokens.color(rangeRow.theme, "surface3", "#2D333B")
             : rangeRow.hovered ? Tokens.color(rangeRow.theme, "surfaceHover", "#30363D")
             : Tokens.color(rangeRow.theme, "surface2", "#21262D")
        border.width: 1
        border.color: rangeRow.selected ? Tokens.color(rangeRow.theme, "strokeFocus", "#58A6FF") : Tokens.color(rangeRow.theme, "stroke", "#30363D")
    }

    contentItem: RowLayout {
        spacing: 6

        Item {
            implicitWidth: 14 * (rangeRow.row.depth || 0)
        }

        Icon {
            name: rangeRow.isFolder ? "folder-open" : "file-text"
            size: 14
            color: Tokens.color(rangeRow.theme, "textMuted", "#8B949E")
            iconOpacity: rangeRow.isOpen ? 1.0 : 0.75
        }

        Text {
            Layout.fillWidth: true
            text: rangeRow.row.displayName ? rangeRow.row.displayName : rangeRow.row.name
            font.pixelSize: rangeRow.type.labelSm
            color: Tokens.color(rangeRow.theme, "text", "#F0F6FC")
            elide: Text.ElideRight
        }
    }
    leftPadding: 10
    rightPadding: 10

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
