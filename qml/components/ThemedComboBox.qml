import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// The Basic combo box drawn with the theme's surfaces, in both palettes.
ComboBox {
    id: combo

    property var theme
    property Typography type: Typography {}

    implicitHeight: 36
    font.pixelSize: combo.type.bodySm

    contentItem: Text {
        leftPadding: 12
        rightPadding: combo.indicator.width + 8
        text: combo.displayText
        font: combo.font
        color: combo.theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Text {
        x: combo.width - width - 12
        y: (combo.height - height) / 2
        text: "▾"
        font.pixelSize: combo.type.labelMd
        color: combo.theme.textMuted
    }

    background: Rectangle {
        radius: combo.theme.radiusSm
        color: combo.hovered ? combo.theme.surfaceHover : combo.theme.surface2
        border.width: 1
        border.color: combo.visualFocus || combo.popup.visible ? combo.theme.strokeFocus : combo.theme.stroke
    }

    delegate: ItemDelegate {
        required property var modelData
        required property int index

        // As wide as the list: the popup's padding keeps the rows off its border.
        width: ListView.view ? ListView.view.width : combo.width - 8
        highlighted: combo.highlightedIndex === index
        contentItem: Text {
            text: modelData.label
            font: combo.font
            color: combo.currentIndex === index ? combo.theme.accent : combo.theme.text
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: combo.theme.radiusXs
            color: parent.highlighted ? combo.theme.surfaceHover : "transparent"
        }
    }

    popup: Popup {
        // Opened with the mouse, the box gives the keyboard back once the list closes: it shows no
        // focus then, and a typed letter would silently choose another entry. Reached by Tab, it
        // keeps it, and its frame shows it.
        onClosed: {
            if (combo.activeFocus && combo.focusReason === Qt.MouseFocusReason)
                combo.focus = false
        }

        y: combo.height + 4
        width: combo.width
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 360)
        padding: 4

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: combo.popup.visible ? combo.delegateModel : null
            currentIndex: combo.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            radius: combo.theme.radiusSm
            color: combo.theme.surface
            border.width: 1
            border.color: combo.theme.stroke
        }
    }
}
