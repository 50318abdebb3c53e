pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// The months the list offers as a row of chips that fades out at both ends, the chosen month's
// chip marked and kept in the middle: at once when the row is first shown, then animated. The
// row is one stop for Tab, as a row of tabs is: Tab reaches the chosen month's chip, and Left and
// Right choose the month beside it.
Item {
    id: strip

    required property TransactionsScreen screen

    component Fade: Rectangle {
        property bool leading: true

        width: Math.round(strip.width * 0.04)
        height: strip.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Qt.rgba(Theme.palette.surface.r, Theme.palette.surface.g,
                               Theme.palette.surface.b, 1)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(Theme.palette.surface.r, Theme.palette.surface.g,
                               Theme.palette.surface.b, 0)
            }
        }
        rotation: leading ? 0 : 180
    }

    function centreSelected(animated) {
        for (let at = 0; at < chips.count; ++at) {
            if (screen.months.get(at).isSelected) {
                if (!animated) {
                    chips.positionViewAtIndex(at, ListView.Center)
                    return
                }
                const from = chips.contentX
                chips.positionViewAtIndex(at, ListView.Center)
                const to = chips.contentX
                chips.contentX = from
                scroll.to = to
                scroll.restart()
                return
            }
        }
    }

    // Chooses the month at `at`, when there is one, and keeps the keyboard on its chip.
    function step(at) {
        if (at < 0 || at >= chips.count)
            return
        // The keyboard moves first: the chip it leaves stops being a stop for Tab once its
        // month is no longer the chosen one.
        chips.positionViewAtIndex(at, ListView.Contain)
        chips.itemAtIndex(at)?.forceActiveFocus(Qt.TabFocusReason)
        screen.selectMonth(screen.months.get(at).id)
    }

    objectName: "month-chips"
    implicitHeight: 36

    NumberAnimation {
        id: scroll
        target: chips
        property: "contentX"
        duration: 250
        easing.type: Easing.InOutQuad
    }
    Connections {
        target: strip.screen
        function onSelectedMonthIDChanged() { strip.centreSelected(true) }
    }
    Component.onCompleted: strip.centreSelected(false)

    ListView {
        id: chips

        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: strip.screen.months
        onCountChanged: strip.centreSelected(false)

        delegate: Button {
            id: chip

            required property int index
            required property string id
            required property string title
            required property bool isSelected

            objectName: "month-chip"
            focusPolicy: chip.isSelected ? Qt.StrongFocus : Qt.ClickFocus
            Keys.onLeftPressed: strip.step(chip.index - 1)
            Keys.onRightPressed: strip.step(chip.index + 1)
            anchors.verticalCenter: parent?.verticalCenter
            text: chip.title
            checked: chip.isSelected
            Accessible.name: chip.title
            Accessible.selected: chip.isSelected
            font.pixelSize: 12
            font.weight: Font.DemiBold
            onClicked: strip.screen.selectMonth(chip.id)
            background: Rectangle {
                radius: height / 2
                color: chip.isSelected ? Qt.rgba(Theme.palette.text.r, Theme.palette.text.g,
                                                 Theme.palette.text.b, 0.22)
                                       : chip.hovered ? Theme.palette.fieldFill : "transparent"
                border.color: Theme.palette.fieldBorder

                // Inside the chip: the row clips at its edges.
                FocusRing {
                    shown: chip.visualFocus
                    cornerRadius: parent.radius
                    outset: 0
                }
            }
            contentItem: Text {
                text: chip.title
                textFormat: Text.PlainText
                font: chip.font
                color: Theme.palette.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    Fade {
        anchors.left: parent.left
    }
    Fade {
        anchors.right: parent.right
        leading: false
    }
}
