import QtQuick
import QtQuick.Layouts
import "fonts.js" as Fonts

// A vertical page navigator: brand, one item per page, version line. It has no enabling rules and
// never selects by itself; its owner sets `currentIndex` and handles `navigate`.
Rectangle {
    id: root

    implicitWidth: 240
    width: 240
    color: root.theme ? root.theme.bg1 : "#0D1117"

    property var theme
    property int currentIndex: 0

    readonly property string _font: Fonts.family(root.theme ? root.theme.fontFamily : "sans-serif")

    signal navigate(int index)

    readonly property var _items: [
        { title: qsTr("Home"), icon: "home", subtitle: qsTr("Overview & quick actions") },
        { title: qsTr("Setup"), icon: "clipboard", subtitle: qsTr("Board, ranges, tree") },
        { title: qsTr("Solve"), icon: "bolt", subtitle: qsTr("Run solver") },
        { title: qsTr("Results"), icon: "chart", subtitle: qsTr("Browse strategies") },
        { title: qsTr("Settings"), icon: "gear", subtitle: qsTr("Preferences") }
    ]

    Rectangle {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: 1
        color: root.theme ? root.theme.stroke : "#30363D"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        RowLayout {
            spacing: 12

            // The mark on the accent gradient takes the label colour of the accent buttons, chosen
            // against the same gradient.
            Rectangle {
                objectName: "logoTile"

                implicitWidth: 40
                implicitHeight: 40
                radius: root.theme ? root.theme.radiusSm : 8
                gradient: Gradient {
                    GradientStop { position: 0.0; color: root.theme ? root.theme.accent : "#3FB950" }
                    GradientStop { position: 1.0; color: root.theme ? root.theme.accentMuted : "#277334" }
                }

                Text {
                    objectName: "logoMark"

                    anchors.centerIn: parent
                    text: "\u2660"
                    color: root.theme ? root.theme.textOnAccent : "white"
                    font.pixelSize: 22
                }
            }

            Column {
                Text {
                    text: qsTr("Varnholt")
                    font.family: root._font
                    font.pixelSize: 18
                    font.bold: true
                    font.letterSpacing: -0.5
                    color: root.theme ? root.theme.text : "#F0F6FC"
                }

                Text {
                    text: qsTr("Poker Solver")
                    font.family: root._font
                    font.pixelSize: 11
                    color: root.theme ? root.theme.textMuted : "#8B949E"
                }
            }
        }

        Divider {
            theme: root.theme
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Column {
                id: itemList

                width: parent.width
                spacing: 4

                Repeater {
                    model: root._items

                    delegate: Rectangle {
                        id: item

                        required property int index
                        required property var modelData
                        readonly property bool selected: root.currentIndex === item.index

                        objectName: "sidebarItem" + item.index
                        width: itemList.width
                        height: 52
                        radius: root.theme ? root.theme.radiusSm : 8
                        color: item.selected ? (root.theme ? root.theme.surface : "#1C2128")
                                             : itemMouse.containsMouse ? (root.theme ? root.theme.surfaceHover : "#30363D")
                                                                       : "transparent"
                        border.width: item.selected ? 1 : 0
                        border.color: root.theme ? root.theme.stroke : "#30363D"

                        Behavior on color {
                            ColorAnimation { duration: 150 }
                        }

                        Rectangle {
                            objectName: "accentBar"
                            visible: item.selected
                            x: 4
                            y: 4
                            width: 3
                            height: parent.height - 8
                            radius: 2
                            color: root.theme ? root.theme.accent : "#3FB950"
                        }

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 14
                            anchors.rightMargin: 14
                            spacing: 12

                            Icon {
                                name: item.modelData.icon
                                size: 18
                                color: item.selected ? (root.theme ? root.theme.text : "#F0F6FC") : (root.theme ? root.theme.textMuted : "#8B949E")
                                iconOpacity: item.selected ? 1.0 : 0.85
                            }

                            Column {
                                Layout.fillWidth: true

                                Text {
                                    text: item.modelData.title
                                    font.family: root._font
                                    font.pixelSize: 14
                                    font.weight: item.selected ? Font.DemiBold : Font.Normal
                                    color: item.selected ? (root.theme ? root.theme.text : "#F0F6FC") : (root.theme ? root.theme.textMuted : "#8B949E")
                                }

                                Text {
                                    objectName: "subtitle"
                                    visible: item.selected
                                    text: item.modelData.subtitle
                                    font.family: root._font
                                    font.pixelSize: 11
                                    color: root.theme ? root.theme.textFaint : "#6E7681"
                                }
                            }
                        }

                        MouseArea {
                            id: itemMouse

                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.navigate(item.index)
                        }
                    }
                }
            }
        }

        Divider {
            theme: root.theme
        }

        RowLayout {
            spacing: 8

            Rectangle {
                implicitWidth: 8
                implicitHeight: 8
                radius: 4
                color: root.theme ? root.theme.success : "#3FB950"
            }

            // A fixed build tag, not translated.
            Text {
                text: "v0.1.0 dev"
                font.family: root._font
                font.pixelSize: 11
                color: root.theme ? root.theme.textFaint : "#6E7681"
            }
        }
    }
}
