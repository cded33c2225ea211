import QtQuick
import QtQuick.Window

Window {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Varnholt"
    color: "#080B12"
}
