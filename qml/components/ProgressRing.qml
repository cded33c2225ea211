import QtQuick

// Circular progress: a track, a round-capped arc growing clockwise from the top, and the percentage.
// Indeterminate mode shows "..." and spins the arc layer.
Item {
    id: root

    implicitWidth: 100
    implicitHeight: 100

    property var theme
    property real value: 0
    property real strokeWidth: 8
    property color trackColor: root.theme ? root.theme.surface3 : "#2D333B"
    property color progressColor: root.theme ? root.theme.accent : "#3FB950"
    property bool showPercentage: true
    property bool indeterminate: false

    // The stroke is centred on the circle, so it just touches the ring's shorter side.
    readonly property real _radius: (Math.min(width, height) - strokeWidth) / 2

    // Canvases do not repaint on their own: a palette switch must not leave stale colours.
    onTrackColorChanged: trackCanvas.requestPaint()
    onProgressColorChanged: progressCanvas.requestPaint()
    onStrokeWidthChanged: {
        trackCanvas.requestPaint()
        progressCanvas.requestPaint()
    }

    Canvas {
        id: trackCanvas
        objectName: "trackCanvas"

        anchors.fill: parent

        onAvailableChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (root._radius <= 0)
                return
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, root._radius, 0, 2 * Math.PI)
            ctx.lineWidth = root.strokeWidth
            ctx.strokeStyle = root.trackColor
            ctx.stroke()
        }
    }

    Canvas {
        id: progressCanvas
        objectName: "progressCanvas"

        // While indeterminate a quarter arc turns, so the ring visibly works without a figure.
        property real animatedValue: root.indeterminate ? 0.25 : root.value

        anchors.fill: parent

        Behavior on animatedValue {
            NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
        }

        onAnimatedValueChanged: requestPaint()
        onAvailableChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            // A zero sweep would still leave a round-capped dot at the top.
            if (root._radius <= 0 || animatedValue <= 0)
                return
            const start = -Math.PI / 2
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, root._radius, start, start + 2 * Math.PI * animatedValue)
            ctx.lineWidth = root.strokeWidth
            ctx.lineCap = "round"
            ctx.strokeStyle = root.progressColor
            ctx.stroke()
        }

        RotationAnimator on rotation {
            id: spin
            objectName: "spin"

            from: 0
            to: 360
            duration: 1500
            loops: Animation.Infinite
            running: root.indeterminate
            // Back to upright, so the determinate arc starts at the top again.
            onRunningChanged: {
                if (!running)
                    progressCanvas.rotation = 0
            }
        }
    }

    Text {
        objectName: "percentageText"
        anchors.centerIn: parent
        visible: root.showPercentage && !root.indeterminate
        text: Math.round(root.value * 100) + "%"
        font.pixelSize: Math.max(1, Math.trunc(root.width * 0.22))
        font.bold: true
        color: root.theme ? root.theme.text : "#F0F6FC"
    }

    Text {
        objectName: "indeterminateText"
        anchors.centerIn: parent
        visible: root.indeterminate
        text: qsTr("...")
        font.pixelSize: Math.max(1, Math.trunc(root.width * 0.18))
        font.bold: true
        color: root.theme ? root.theme.textMuted : "#8B949E"
    }
}
