import QtQuick
import Qt5Compat.GraphicalEffects
import "cards.js" as Cards
import "fonts.js" as Fonts

// One playing card: its face, its back, or an empty slot waiting for a card. Draws and reports
// clicks; its only state is the pointer's hover.
Item {
    id: root

    implicitWidth: root._baseW * root._s
    implicitHeight: root._baseH * root._s

    property var theme
    property string rank: ""
    property string suit: ""
    property bool faceDown: false
    property bool selected: false
    property bool disabled: false
    property bool mini: false
    property bool hoverable: true
    property real sizeScale: 1.0
    property bool enableHoverScale: true

    readonly property int _baseW: root.mini ? 32 : 52
    readonly property int _baseH: root.mini ? 44 : 72
    readonly property real _s: Math.max(0.1, root.sizeScale)
    readonly property string suitSymbol: Cards.suitSymbol(root.suit)
    readonly property color suitColor: root.theme ? root.theme.suitColor(root.suit) : "black"

    readonly property bool _showsFace: !root.faceDown && root.rank !== "" && root.suit !== ""
    readonly property bool _showsEmpty: !root.faceDown && (root.rank === "" || root.suit === "")
    readonly property bool _tracksHover: root.hoverable && !root.disabled
    readonly property bool _hovered: root._tracksHover && pointerArea.containsMouse
    readonly property real _radius: root.theme ? root.theme.radiusSm : 8
    readonly property string _fontFamily: Fonts.family(root.theme ? root.theme.fontFamily
                                                                  : "Segoe UI, system-ui, -apple-system, sans-serif")

    signal clicked()

    opacity: root.disabled ? 0.4 : 1.0
    scale: root.enableHoverScale && root._hovered ? 1.05 : 1.0

    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.OutCubic }
    }

    component CornerText: Text {
        color: root.suitColor
        font.family: root._fontFamily
    }

    Item {
        id: face
        objectName: "face"

        anchors.fill: parent
        visible: root._showsFace

        layer.enabled: root._showsFace
        layer.smooth: true
        layer.effect: DropShadow {
            color: Qt.rgba(0, 0, 0, (root.theme ? root.theme.shadowOpacity : 0.5) * 0.5)
            horizontalOffset: 0
            verticalOffset: 2
            radius: 10
            samples: 21
            transparentBorder: true
        }

        Rectangle {
            objectName: "faceBase"

            anchors.fill: parent
            radius: root._radius
            border.width: root.selected ? 2 : 1
            border.color: root.selected ? (root.theme ? root.theme.accent : "#3FB950")
                                        : (root.theme ? root.theme.cardBorder : "#30363D")
            gradient: Gradient {
                GradientStop { position: 0.0; color: root.theme ? root.theme.cardFace : "#FFFEF5" }
                GradientStop { position: 1.0; color: Qt.darker(root.theme ? root.theme.cardFace : "#FFFEF5", 1.03) }
            }
        }

        CornerText {
            objectName: "rankTopLeft"

            x: (root.mini ? 3 : 5) * root._s
            y: (root.mini ? 2 : 4) * root._s
            text: root.rank
            font.pixelSize: Math.max(1, (root.mini ? 12 : 18) * root._s)
            font.bold: true
        }

        CornerText {
            objectName: "suitTopLeft"

            x: (root.mini ? 3 : 5) * root._s
            y: (root.mini ? 14 : 22) * root._s
            text: root.suitSymbol
            font.pixelSize: Math.max(1, (root.mini ? 10 : 14) * root._s)
        }

        CornerText {
            objectName: "suitCenter"

            anchors.centerIn: parent
            visible: !root.mini
            text: root.suitSymbol
            font.pixelSize: Math.max(1, 28 * root._s)
        }

        CornerText {
            objectName: "rankBottomRight"

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 5 * root._s
            anchors.bottomMargin: 4 * root._s
            visible: !root.mini
            rotation: 180
            text: root.rank
            font.pixelSize: Math.max(1, 18 * root._s)
            font.bold: true
        }

        CornerText {
            objectName: "suitBottomRight"

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 5 * root._s
            anchors.bottomMargin: 22 * root._s
            visible: !root.mini
            rotation: 180
            text: root.suitSymbol
            font.pixelSize: Math.max(1, 14 * root._s)
        }

        Rectangle {
            objectName: "hoverShade"

            anchors.fill: parent
            radius: root._radius
            color: "black"
            opacity: root._hovered ? 0.05 : 0

            Behavior on opacity {
                NumberAnimation { duration: 100 }
            }
        }
    }

    Rectangle {
        id: back
        objectName: "back"

        anchors.fill: parent
        visible: root.faceDown
        radius: root._radius
        color: root.theme ? root.theme.cardBack : "#1C4B82"
        border.width: 1
        border.color: root.theme ? root.theme.cardBorder : "#30363D"

        Canvas {
            id: hatch
            objectName: "hatch"

            anchors.fill: parent
            anchors.margins: 4
            visible: width > 0 && height > 0

            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onVisibleChanged: requestPaint()

            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const w = width
                const h = height
                ctx.strokeStyle = "rgba(255,255,255,0.1)"
                ctx.lineWidth = 1
                ctx.beginPath()
                for (let x = -h; x < w; x += 8) {
                    ctx.moveTo(x, 0)
                    ctx.lineTo(x + h, h)
                }
                ctx.stroke()
            }
        }
    }

    Rectangle {
        objectName: "emptySlot"

        anchors.fill: parent
        visible: root._showsEmpty
        radius: root._radius
        color: "transparent"
        border.width: 2
        border.color: root.theme ? root.theme.stroke : "#30363D"
        opacity: 0.5
    }

    Text {
        objectName: "placeholder"

        anchors.centerIn: parent
        visible: root._showsEmpty && !root.mini
        text: qsTr("?")
        color: root.theme ? root.theme.textFaint : "#6E7681"
        font.family: root._fontFamily
        font.pixelSize: Math.max(1, 20 * root._s)
    }

    MouseArea {
        id: pointerArea
        objectName: "pointerArea"

        anchors.fill: parent
        hoverEnabled: root._tracksHover
        cursorShape: root._tracksHover ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (!root.disabled)
                root.clicked()
        }
    }
}
