pragma ComponentBehavior: Bound

import QtQuick
import Pelfin

// The launch screen of the main window: the emblem grows from its base, its leaves pop out one
// after another from the bottom up, and the wordmark fades in below. It starts by itself when it
// is created and takes no input; the root view decides how long it stays up.
Rectangle {
    id: splash

    objectName: "splash"

    // How much of the emblem shows, from the bottom.
    property real growth: 0
    // The leaves have started popping; each follows on its own delay.
    property bool bloomed: false
    // 0 hidden, 1 shown: the wordmark's fade and rise.
    property real wordmarkReveal: 0

    // The curve of an ease-out timing function.
    readonly property var easeOut: [0, 0, 0.58, 1, 1, 1]

    implicitWidth: 480
    implicitHeight: 400
    color: Theme.palette.screenBackground

    Column {
        anchors.centerIn: parent
        spacing: 30

        Item {
            id: canvas

            objectName: "splash-canvas"
            width: SplashScene.canvasWidth
            height: SplashScene.canvasHeight

            // Clipped from the top, so only the emblem's lowest part shows until it has grown.
            Item {
                objectName: "splash-emblem-mask"
                anchors.bottom: parent.bottom
                width: parent.width
                height: splash.growth * parent.height
                clip: true

                // Drawn once into a layer that the growing mask then uncovers: the software
                // renderer filled its paths again for every frame of the growth.
                SplashEmblem {
                    anchors.bottom: parent.bottom
                    width: canvas.width
                    height: canvas.height
                    layer.enabled: true
                    layer.smooth: true
                }
            }

            Repeater {
                model: SplashScene.leaves

                SplashLeafShape {
                    id: leaf

                    required property var modelData
                    // Seconds into this leaf's spring.
                    property real popTime: 0

                    objectName: modelData.name
                    width: modelData.w * canvas.width
                    height: width * aspectRatio
                    x: modelData.cx * canvas.width - width / 2
                    y: modelData.cy * canvas.height - height / 2
                    // Leaves point away from the top of the trunk, as a crown grows.
                    rotation: Math.atan2(modelData.cx - 0.5, 0.78 - modelData.cy) * 180 / Math.PI
                    scale: 0.01 + 0.99 * SplashScene.popProgress(popTime)
                    // The leaf's shape is drawn once into a layer, which its pop then scales,
                    // rather than filled again for every frame of the pop.
                    layer.enabled: true
                    layer.smooth: true

                    SequentialAnimation {
                        running: splash.bloomed

                        PauseAnimation {
                            duration: leaf.modelData.delay
                        }
                        NumberAnimation {
                            target: leaf
                            property: "popTime"
                            to: SplashScene.popDuration / 1000
                            duration: SplashScene.popDuration
                        }
                    }
                }
            }
        }

        Text {
            objectName: "splash-wordmark"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Orvanta")
            textFormat: Text.PlainText
            font.pixelSize: 24
            font.bold: true
            font.letterSpacing: -0.5
            color: Theme.palette.text
            opacity: splash.wordmarkReveal
            transform: Translate {
                y: 8 * (1 - splash.wordmarkReveal)
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    ParallelAnimation {
        id: appearance

        NumberAnimation {
            target: splash
            property: "growth"
            to: 1
            duration: 1100
            easing.type: Easing.BezierSpline
            easing.bezierCurve: splash.easeOut
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 1700
            }
            NumberAnimation {
                target: splash
                property: "wordmarkReveal"
                to: 1
                duration: 500
                easing.type: Easing.BezierSpline
                easing.bezierCurve: splash.easeOut
            }
        }
    }

    Component.onCompleted: {
        appearance.start()
        bloomed = true
    }
}
