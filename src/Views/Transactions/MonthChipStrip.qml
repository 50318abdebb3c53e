pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// The months the list offers as a row of chips that fades out at an end where more chips lie
// beyond it, the chosen month's chip marked and kept in the middle: at once when the row is
// first shown, then animated.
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

    // Centres the chip at `at`, or comes as near as the row's ends allow: a list of chips of
    // different widths only estimates where its first chip starts, and may place it part way
    // out of view.
    function positionAt(at) {
        chips.positionViewAtIndex(at, ListView.Center)
        chips.contentX = Math.max(chips.originX,
                                  Math.min(chips.contentX,
                                           chips.originX + chips.contentWidth - chips.width))
    }

    function centreSelected(animated) {
        for (let at = 0; at < chips.count; ++at) {
            if (screen.months.get(at).isSelected) {
                if (!animated) {
                    positionAt(at)
                    return
                }
                const from = chips.contentX
                positionAt(at)
                const to = chips.contentX
                chips.contentX = from
                scroll.to = to
                scroll.restart()
                return
            }
        }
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
        onWidthChanged: strip.centreSelected(false)

        delegate: Button {
            id: chip

            required property string id
            required property string title
            required property bool isSelected

            objectName: "month-chip"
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
        hiddenBeyond: chips.contentX - chips.originX
    }
    Fade {
        anchors.right: parent.right
        leading: false
        hiddenBeyond: chips.originX + chips.contentWidth - chips.contentX - chips.width
    }
}
