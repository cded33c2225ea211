import QtQuick
import QtQuick.Layouts
import "../../components"

// "Action Frequencies": the current node's actions in one labelled bar, EVs measured from folding.
ColumnLayout {
    id: frequencies

    property var theme
    property var actions: []
    // Action names in the interface language.
    property var actionName: function (name) { return String(name) }

    spacing: 12

    Text {
        text: qsTranslate("ResultsPage", "Action Frequencies")
        font.pixelSize: 14
        font.bold: true
        color: frequencies.theme ? frequencies.theme.text : "#F0F6FC"
    }

    ActionBar {
        objectName: "actionFrequenciesBar"
        Layout.fillWidth: true
        // 60 px, or what the legend needs where its entries take several rows.
        Layout.preferredHeight: Math.max(60, implicitHeight)
        theme: frequencies.theme
        actions: (frequencies.actions || []).map(function (a) {
            const shown = Object.assign({}, a)
            shown.name = frequencies.actionName(a.name)
            return shown
        })
    }
}
