import QtQuick
import QtQuick.Controls
import Pelfin

// One day of the recurring-expenses calendar: its number on a circle and a row of dots for the
// pay day, confirmed charges and charges that wait. The dot row is always there, so days with
// and without dots line up.
AbstractButton {
    id: cell

    property int day
    property bool isToday
    property bool isSelected
    property bool hasConfirmed
    property bool hasUnconfirmed
    property bool isPayday

    objectName: "calendar-day-" + day
    implicitHeight: 46
    focusPolicy: Qt.TabFocus
    readonly property bool speaksForContent: true
    // The day and what its dots mark.
    Accessible.name: SpokenText.list([String(cell.day), cell.isPayday ? qsTr("Pay day") : "",
                                      cell.hasConfirmed ? qsTr("Confirmed charge") : "",
                                      cell.hasUnconfirmed ? qsTr("Charge to confirm") : ""])
    Accessible.selected: cell.isSelected

    CalendarDayLook {
        id: look
        isToday: cell.isToday
        isSelected: cell.isSelected
        isPayday: cell.isPayday
    }

    background: null
    // Plain positions rather than a layout, and a focus ring only while the keyboard is on the
    // day: the month's 42 days are made as the page is, and each layout and ring was one more
    // object to make, complete and polish in every day.
    contentItem: Item {
        implicitWidth: 34
        implicitHeight: 41
        Rectangle {
            objectName: cell.objectName + "-circle"
            x: (parent.width - width) / 2
            y: (parent.height - 41) / 2
            width: 34
            height: 34
            radius: 17
            color: look.circle
            // A picked or released day eases into its look.
            Behavior on color {
                ColorAnimation {
                    duration: 150
                    easing.type: Easing.OutQuad
                }
            }
            Text {
                objectName: cell.objectName + "-number"
                anchors.centerIn: parent
                text: qsTr("%1").arg(cell.day)
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: look.isEmphasised ? Font.DemiBold : Font.Normal
                color: look.number
                Behavior on color {
                    ColorAnimation {
                        duration: 150
                        easing.type: Easing.OutQuad
                    }
                }
            }
            Loader {
                anchors.fill: parent
                active: cell.visualFocus
                sourceComponent: FocusRing {
                    shown: true
                    cornerRadius: 17
                }
            }
        }
        Row {
            x: (parent.width - width) / 2
            // Under the circle, 3 below it.
            y: (parent.height - 41) / 2 + 37
            height: 4
            spacing: 2
            Dot {
                objectName: cell.objectName + "-dot-payday"
                visible: cell.isPayday
                color: look.paydayDot
            }
            Dot {
                objectName: cell.objectName + "-dot-confirmed"
                visible: cell.hasConfirmed
                color: look.confirmedDot
            }
            Dot {
                objectName: cell.objectName + "-dot-unconfirmed"
                visible: cell.hasUnconfirmed
                color: look.unconfirmedDot
            }
        }
    }

    component Dot: Rectangle {
        width: 4
        height: 4
        radius: 2
    }
}
