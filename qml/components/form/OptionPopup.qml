import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt
import "tokens.js" as Tokens

// A small popup with a label and one button that switches an option; placed by its opener.
Popup {
    id: optionPopup

    // The page that owns the popup; the popup sits on its window's content item.
    property Item host
    property var theme
    property Typography type: Typography {}
    property string label: ""
    property string action: ""

    signal chosen()

    parent: optionPopup.host && optionPopup.host.Window.window ? optionPopup.host.Window.window.contentItem
                                                               : optionPopup.host
    modal: false
    focus: true
    z: 10000
    closePolicy: Popup.CloseOnEscape
    // As wide as a long translation of its label or button needs.
    width: Math.max(220, optionPopup.implicitWidth)
    padding: 10
    // Measured when shown: the layouts of a closed popup keep the sizes its texts had before.
    onOpened: LayoutMeasure.measureAgain(optionPopup)

    background: Rectangle {
        radius: optionPopup.theme ? optionPopup.theme.radiusSm : 8
        color: Tokens.color(optionPopup.theme, "surface", "#1C2128")
        border.width: 1
        border.color: Tokens.color(optionPopup.theme, "stroke", "#30363D")
    }

    contentItem: ColumnLayout {
        spacing: 8

        Text {
            text: optionPopup.label
            font.pixelSize: optionPopup.type.labelMd
            color: Tokens.color(optionPopup.theme, "textMuted", "#8B949E")
        }

        SecondaryButton {
            objectName: "optionButton"
            Layout.fillWidth: true
            theme: optionPopup.theme
            text: optionPopup.action
            font.pixelSize: optionPopup.type.labelLg
            onClicked: {
                optionPopup.chosen()
                optionPopup.close()
            }
        }
    }
}
