import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// Total solves, solves this week and the average runtime.
ColumnLayout {
    id: history

    property var theme
    property int totalSolves: 0
    property int solvesThisWeek: 0
    property string averageRuntime: ""
    // Why the last finished solve is not among the figures; empty when it is.
    property string notStored: ""

    spacing: 12

    CardHeading {
        Layout.fillWidth: true
        theme: history.theme
        iconName: "clock"
        title: qsTranslate("HomePage", "Solve history")
    }

    FigureGrid {
        Layout.fillWidth: true
        theme: history.theme
        rows: [[qsTranslate("HomePage", "Total solves"), String(history.totalSolves), "totalSolves"],
               [qsTranslate("HomePage", "Solves this week"), String(history.solvesThisWeek), "solvesThisWeek"],
               [qsTranslate("HomePage", "Average run time"), history.averageRuntime, "averageRuntime"]]
    }

    ProblemLine {
        objectName: "solveNotStored"
        Layout.fillWidth: true
        theme: history.theme
        text: history.notStored
    }
}
