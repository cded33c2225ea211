import QtQuick
import QtQuick.Controls
import Varnholt
import "tokens.js" as Tokens

// Modal, titled, centred in the window of `host`, closed by Escape or a press outside; the
// footer is set by each dialog.
Dialog {
    id: pageDialog

    // The page that owns the dialog; the dialog sits on its window's content item.
    property Item host
    property var theme
    property Typography type: Typography {}

    parent: pageDialog.host && pageDialog.host.Window.window ? pageDialog.host.Window.window.contentItem
                                                             : pageDialog.host
    x: pageDialog.parent ? Math.round((pageDialog.parent.width - pageDialog.width) / 2) : 0
    y: pageDialog.parent ? Math.round((pageDialog.parent.height - pageDialog.height) / 2) : 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 14
    topPadding: 4
    // Measured when shown: the layouts of a closed dialog keep the sizes its texts had before.
    onOpened: LayoutMeasure.measureAgain(pageDialog)

    background: Rectangle {
        radius: pageDialog.theme ? pageDialog.theme.radiusSm : 8
        color: Tokens.color(pageDialog.theme, "surface", "#1C2128")
        border.width: 1
        border.color: Tokens.color(pageDialog.theme, "stroke", "#30363D")
    }

    header: Text {
        text: pageDialog.title
        padding: 14
        bottomPadding: 4
        font.pixelSize: pageDialog.type.bodyMd
        font.weight: pageDialog.type.weightSemibold
        color: Tokens.color(pageDialog.theme, "text", "#F0F6FC")
    }
}
