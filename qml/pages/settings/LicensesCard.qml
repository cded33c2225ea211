import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Varnholt

// The licences of the libraries and fonts the application ships with.
Card {
    id: licenses

    property Typography type: Typography {}

    property bool useTbb: false
    // Library and licence names stay as they are; the notes are translated.
    readonly property var _rows: {
        const rows = [{ name: "Qt Framework", note: qsTranslate("SettingsPage", "Runtime (dynamic linking)"), licence: "LGPL v3" }]
        if (licenses.useTbb)
            rows.push({ name: qsTranslate("SettingsPage", "oneTBB"), note: qsTranslate("SettingsPage", "Threading"), licence: qsTranslate("SettingsPage", "Apache 2.0") })
        return rows
    }

    signal openFolderClicked()
    signal openNoticesClicked()

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        CardHeading {
            Layout.fillWidth: true
            theme: licenses.theme
            iconName: "scroll"
            title: qsTranslate("SettingsPage", "Licenses")
        }

        Column {
            id: noticeColumn

            Layout.fillWidth: true
            spacing: 12

            Repeater {
                objectName: "noticeRows"
                model: licenses._rows

                Rectangle {
                    required property var modelData

                    width: noticeColumn.width
                    implicitHeight: 56
                    radius: licenses.theme.radiusSm
                    color: licenses.theme.surface2
                    border.width: 1
                    border.color: licenses.theme.strokeLight

                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 12

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Text {
                                Layout.fillWidth: true
                                text: modelData.name
                                font.pixelSize: licenses.type.bodySm
                                font.weight: licenses.type.weightSemibold
                                color: licenses.theme.text
                                elide: Text.ElideRight
                            }

                            Text {
                                Layout.fillWidth: true
                                text: modelData.note
                                font.pixelSize: licenses.type.labelSm
                                color: licenses.theme.textFaint
                                elide: Text.ElideRight
                            }
                        }

                        Chip {
                            theme: licenses.theme
                            text: modelData.licence
                            tint: licenses.theme.withOpacity(licenses.theme.info, 0.15)
                            stroke: licenses.theme.info
                            textColor: licenses.theme.info
                        }
                    }
                }
            }
        }

        Text {
            Layout.fillWidth: true
            text: qsTranslate("SettingsPage", "Third-party notices and license texts are included in the 'licenses' folder next to the executable.")
            font.pixelSize: licenses.type.labelSm
            color: licenses.theme.textFaint
            wrapMode: Text.WordWrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            SecondaryButton {
                objectName: "openLicenses"
                horizontalPadding: 16
                theme: licenses.theme
                text: qsTranslate("SettingsPage", "Open licenses folder")
                iconName: "folder-open"
                onClicked: licenses.openFolderClicked()
            }

            SecondaryButton {
                objectName: "openNotices"
                horizontalPadding: 16
                theme: licenses.theme
                text: qsTranslate("SettingsPage", "Open notices")
                iconName: "file-text"
                onClicked: licenses.openNoticesClicked()
            }

            Item {
                Layout.fillWidth: true
            }
        }
    }
}
