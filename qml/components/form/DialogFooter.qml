import QtQuick
import QtQuick.Layouts

// The row of a dialog's buttons, inset like the dialog's content.
Item {
    default property alias buttons: footerRow.data

    implicitWidth: footerRow.implicitWidth + 28
    implicitHeight: footerRow.implicitHeight + 14

    RowLayout {
        id: footerRow

        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: 14
        spacing: 10
    }
}
