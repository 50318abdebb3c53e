pragma ComponentBehavior: Bound

import QtQuick
import Pelfin

// The months the list offers as a row of chips that fades out at an end where more chips lie
// beyond it, the chosen month's chip marked and kept in the middle: at once when the row is
// first shown, then animated. The row is one stop for Tab, as a row of tabs is: Tab reaches the
// chosen month's chip, and Left and Right choose the month beside it.
Item {
    id: strip

    required property TransactionsScreen screen

    component Fade: Rectangle {
        property bool leading: true
        // How far the chips reach past this end; the fade comes in over its own width, so that
        // a chip at the very end of the row stands clear of it.
        property real hiddenBeyond: 0

        width: Math.round(strip.width * 0.04)
        height: strip.height
        opacity: width > 0 ? Math.min(1, Math.max(0, hiddenBeyond / width)) : 0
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

    // The scroll that centres the chip at `at`, as near as the row's ends allow. The chips
    // stand in a plain row rather than a list view: a list only estimates where chips it has
    // not laid out stand, and could leave the first one part way out of view.
    function centredOn(at) {
        const chip = chipItems.itemAt(at)
        if (!chip)
            return chips.contentX
        return Math.max(0, Math.min(chip.x + chip.width / 2 - chips.width / 2,
                                    chips.contentWidth - chips.width))
    }

    function centreSelected(animated) {
        for (let at = 0; at < chipItems.count; ++at) {
            if (screen.months.get(at).isSelected) {
                if (!animated) {
                    scroll.stop()
                    chips.contentX = centredOn(at)
                    return
                }
                scroll.to = centredOn(at)
                scroll.restart()
                return
            }
        }
    }

    // Chooses the month at `at`, when there is one, and keeps the keyboard on its chip.
    function step(at) {
        if (at < 0 || at >= chipItems.count)
            return
        // The keyboard moves first: the chip it leaves stops being a stop for Tab once its
        // month is no longer the chosen one.
        chipItems.itemAt(at)?.forceActiveFocus(Qt.TabFocusReason)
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

    Flickable {
        id: chips

        objectName: "month-chips-scroller"
        anchors.fill: parent
        contentWidth: row.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onWidthChanged: strip.centreSelected(false)

        Row {
            id: row

            height: chips.height
            spacing: 8
            onWidthChanged: strip.centreSelected(false)

            Repeater {
                id: chipItems

                model: strip.screen.months

                delegate: ChipButton {
                    id: chip

                    required property int index
                    required property string id
                    required property string title
                    required property bool isSelected

                    objectName: "month-chip"
                    // The chip the keyboard is on stays a stop until the keyboard leaves it,
                    // even when a click chooses another month meanwhile.
                    focusPolicy: chip.isSelected || chip.activeFocus ? Qt.TabFocus : Qt.NoFocus
                    Keys.onLeftPressed: strip.step(chip.index - 1)
                    Keys.onRightPressed: strip.step(chip.index + 1)
                    anchors.verticalCenter: parent?.verticalCenter
                    text: chip.title
                    isChosen: chip.isSelected
                    onClicked: strip.screen.selectMonth(chip.id)
                }
            }
        }
    }
    Fade {
        objectName: "month-chips-leading-fade"
        anchors.left: parent.left
        hiddenBeyond: chips.contentX
    }
    Fade {
        objectName: "month-chips-trailing-fade"
        anchors.right: parent.right
        leading: false
        hiddenBeyond: chips.contentWidth - chips.contentX - chips.width
    }
}
