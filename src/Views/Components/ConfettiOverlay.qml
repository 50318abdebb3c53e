pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The celebration laid over a screen when the user earns something: confetti falls from above
// the top edge to below the bottom one while a card near the top shows what was earned. It goes
// when the user clicks anywhere on it, or by itself after its display time, and says so once
// through `dismissed`; the screen then stops showing it.
Item {
    id: overlay

    // The card's headline, looked up by the caller.
    property string title
    // The symbol above the title.
    property string icon
    // Each shown when 1 or more.
    property int coinsEarned: 0
    property int xpEarned: 0
    // The height of what the window draws over the top of its content (a title bar); the card
    // keeps 60 points below it.
    property real topInset: 0
    property alias displayTime: dismissal.displayTime
    // Made once with the overlay, so redrawing it never starts a new shower.
    readonly property var particles: ConfettiShower.shower()
    readonly property var confettiColors: ConfettiShower.colorsOf(Theme.palette)

    // What had the keyboard before the overlay took it, and whether it showed the ring.
    property Item focusBefore: null
    property bool ringBefore: false

    signal dismissed()

    objectName: "confetti-overlay"
    // Laid over the screen, it takes the keyboard too, so Escape (or Space or Return, as on the
    // button a screen reader hears) dismisses it; once dismissed it hands the keyboard back.
    Keys.onEscapePressed: dismissal.dismiss()
    Keys.onSpacePressed: dismissal.dismiss()
    Keys.onReturnPressed: dismissal.dismiss()
    Keys.onEnterPressed: dismissal.dismiss()
    // Escape is the overlay's before it is a shortcut of the screen beneath (going back).
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
    Component.onCompleted: {
        focusBefore = KeyboardFocus.opener(overlay)
        ringBefore = focusBefore !== null && focusBefore === KeyboardFocus.item
        forceActiveFocus()
    }
    // Heard as one button, named by what it shows was earned, its texts not again on their own;
    // how to leave it is what a button's role tells, with the hint as its description.
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.Button
    Accessible.name: SpokenText.list([overlay.title, xpPill.visible ? xpPill.text : "",
                                      coinsPill.visible ? coinsPill.text : ""])
    Accessible.description: hint.text
    Accessible.focusable: true
    Accessible.onPressAction: dismissal.dismiss()

    component Pill: Rectangle {
        id: pill

        property string symbol
        property real symbolSize: 12
        property color tint
        property alias text: label.text

        implicitWidth: row.implicitWidth + 24
        implicitHeight: row.implicitHeight + 14
        radius: height / 2
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
        border.width: 1
        border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.25)

        RowLayout {
            id: row

            anchors.centerIn: parent
            spacing: 5

            Symbol {
                name: pill.symbol
                size: pill.symbolSize
                color: pill.tint
            }
            Text {
                id: label

                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
        }
    }

    ConfettiDismissal {
        id: dismissal

        onDismissed: {
            KeyboardFocus.returnFrom(overlay, overlay.focusBefore, overlay.ringBefore)
            overlay.dismissed()
        }
    }

    Repeater {
        model: overlay.particles

        delegate: Rectangle {
            id: piece

            required property var modelData
            // Where the piece's centre is; it starts above the top edge.
            property real centreY: ConfettiShower.startY

            objectName: "confetti-piece"
            x: modelData.xFraction * overlay.width - width / 2
            y: centreY - height / 2
            width: modelData.width
            height: modelData.height
            radius: 2
            antialiasing: true
            color: overlay.confettiColors[modelData.colorIndex]
            Accessible.ignored: true

            // Both steps start once the overlay has its size, so the fall ends below the real
            // bottom edge.
            SequentialAnimation {
                running: overlay.height > 0

                PauseAnimation {
                    duration: piece.modelData.delay * 1000
                }
                ParallelAnimation {
                    NumberAnimation {
                        target: piece
                        property: "centreY"
                        to: ConfettiShower.endY(overlay.height)
                        duration: piece.modelData.duration * 1000
                        easing.type: Easing.InQuad
                    }
                    NumberAnimation {
                        target: piece
                        property: "rotation"
                        to: piece.modelData.finalRotation
                        duration: piece.modelData.duration * 1000
                        easing.type: Easing.InQuad
                    }
                }
            }
            SequentialAnimation {
                running: overlay.height > 0

                PauseAnimation {
                    duration: piece.modelData.fadeDelay * 1000
                }
                NumberAnimation {
                    target: piece
                    property: "opacity"
                    to: 0
                    duration: piece.modelData.fadeDuration * 1000
                }
            }
        }
    }

    // Floats over the screen, so it hides what it stands on rather than letting it through.
    PopupSurface {
        id: card

        objectName: "confetti-card"
        radius: 20
        anchors.horizontalCenter: parent.horizontalCenter
        y: overlay.topInset + 60
        width: Math.min(implicitWidth, Math.max(0, overlay.width - 80))
        implicitWidth: cardContent.implicitWidth
        implicitHeight: cardContent.implicitHeight
        height: implicitHeight
        clip: true

        Item {
            id: cardContent
            anchors.fill: parent
            implicitWidth: column.implicitWidth + 48
            implicitHeight: column.implicitHeight + 48

            ColumnLayout {
                id: column

                anchors.centerIn: parent
                spacing: 10

                Symbol {
                    objectName: "confetti-icon"
                    name: overlay.icon
                    size: 48
                    color: Theme.palette.brand
                    Layout.alignment: Qt.AlignHCenter
                }
                Text {
                    objectName: "confetti-title"
                    text: overlay.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 19
                    font.weight: Font.Bold
                    color: Theme.palette.text
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: Math.max(0, overlay.width - 128)
                }
                RowLayout {
                    objectName: "confetti-rewards"
                    visible: overlay.xpEarned > 0 || overlay.coinsEarned > 0
                    spacing: 10
                    Layout.alignment: Qt.AlignHCenter

                    Pill {
                        id: xpPill

                        objectName: "confetti-xp"
                        visible: overlay.xpEarned > 0
                        symbol: "star.fill"
                        symbolSize: 12
                        tint: Theme.palette.brand
                        text: qsTr("+%1 XP").arg(overlay.xpEarned)
                    }
                    Pill {
                        id: coinsPill

                        objectName: "confetti-coins"
                        visible: overlay.coinsEarned > 0
                        symbol: "bitcoinsign.circle.fill"
                        symbolSize: 14
                        tint: Theme.palette.warning
                        text: qsTr("+%n coins", "", overlay.coinsEarned)
                    }
                }
                Text {
                    id: hint

                    objectName: "confetti-hint"
                    text: qsTr("Tap anywhere to continue")
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                    opacity: 0.5
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 2
                }
            }
        }
    }

    MouseArea {
        objectName: "confetti-dismiss-area"
        anchors.fill: parent
        // The overlay itself is the button a screen reader hears.
        Accessible.ignored: true
        onClicked: dismissal.dismiss()
    }
}
