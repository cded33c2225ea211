import QtQuick
import Varnholt

// A wrapped status line under a setting, as wide as its column.
Text {
    id: statusLine

    property Typography type: Typography {}

    width: parent ? parent.width : 0
    font.pixelSize: statusLine.type.labelMd
    wrapMode: Text.WordWrap
}
