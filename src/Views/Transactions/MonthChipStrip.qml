pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// The months the list offers as a row of chips, the chosen month's chip marked and kept in the middle: at once when the row is first shown, then animated.
ListView {
    id: strip

    required property TransactionsScreen screen

    objectName: "month-chips"
    orientation: ListView.Horizontal
    spacing: 8
    implicitHeight: 36
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    highlightRangeMode: ListView.NoHighlightRange
    model: screen.months

    function centreSelected(animated) {
        for (let at = 0; at < count; ++at) {
            if (screen.months.get(at).isSelected) {
                if (!animated) {
                    positionViewAtIndex(at, ListView.Center)
                    return
                }
                const from = contentX
                positionViewAtIndex(at, ListView.Center)
                const to = contentX
                contentX = from
                scroll.to = to
                scroll.restart()
                return
            }
        }
    }

    NumberAnimation {
        id: scroll
        target: strip
        property: "contentX"
        duration: 250
        easing.type: Easing.InOutQuad
    }
    Connections {
        target: strip.screen
        function onSelectedMonthIDChanged() { strip.centreSelected(true) }
    }
    onCountChanged: strip.centreSelected(false)
    Component.onCompleted: strip.centreSelected(false)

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
