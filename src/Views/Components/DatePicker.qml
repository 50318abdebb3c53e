pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The date input of the kit's forms, in the look of its text fields: an optional caption over a
// rounded box that shows the day, and a month calendar that opens under the box. The owner of
// the value decides: a click on a day asks it with `chosen`, and the box shows the day once the
// owner has set `date`. Days outside the optional bounds cannot be chosen, and the calendar does
// not turn to months without such days. The calendar opens with the keyboard on the shown day
// (today's, when none is), which the keys move and choose (CalendarMonthGrid).
FocusScope {
    id: picker

    // Optional: undefined or null is none.
    property var label
    // The day shown, as a date; none shows the placeholder.
    property var date
    property var minimumDate
    property var maximumDate
    property var accessibilityName
    property string placeholder
    readonly property bool isOpen: calendar.opened

    // The user picked `day`, a date at the start of that day in local time.
    signal chosen(date day)

    implicitWidth: 280
    implicitHeight: column.implicitHeight

    CalendarPage {
        id: page

        minimumDate: picker.minimumDate
        maximumDate: picker.maximumDate
    }

    ColumnLayout {
        id: column

        width: picker.width
        spacing: 6

        FieldCaption {
            objectName: "date-picker-caption"
            visible: FieldRules.isGiven(picker.label)
            text: visible ? picker.label : ""
        }
        FieldBox {
            id: box

            objectName: "date-picker-box"
            Layout.fillWidth: true
            hasFocus: opener.activeFocus || calendar.visible
            showsFocusRing: opener.visualFocus

            AbstractButton {
                id: opener

                readonly property bool hasDate: picker.date instanceof Date
                readonly property string shownDay: hasDate ? Formatting.chosen.fullDate(picker.date)
                                                           : picker.placeholder
                readonly property string fieldName: FieldRules.accessibleName(
                                                        picker.accessibilityName, picker.label,
                                                        picker.placeholder)

                objectName: "date-picker-field"
                anchors.fill: parent
                leftPadding: 16
                rightPadding: 16
                focus: true
                readonly property bool speaksForContent: true
                // The field says the day it holds, as a combo box says its value.
                Accessible.name: SpokenText.list([fieldName, hasDate ? shownDay : ""])
                contentItem: RowLayout {
                    spacing: 8

                    Text {
                        objectName: "date-picker-day"
                        Layout.fillWidth: true
                        text: opener.shownDay
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 14
                        color: opener.hasDate ? Theme.palette.text : Theme.palette.secondaryText
                    }
                    Symbol {
                        name: "calendar"
                        size: 16
                        color: Theme.palette.secondaryText
                    }
                }
                onClicked: calendar.open()
            }
        }
    }

    // Under the field, or over it where only that keeps the calendar on the surface the field
    // stands on (the nearest item that clips, such as a sheet's scrolling content).
    function placeCalendar() {
        const surface = ItemAncestry.nearest(picker.parent, at => at.clip || !at.parent)
        if (!surface)
            return
        calendar.y = box.y + FieldRules.popupTop(box.height, calendar.implicitHeight, 4,
                                                 box.mapFromItem(surface, 0, 0).y,
                                                 box.mapFromItem(surface, 0, surface.height).y)
    }

    KeyboardPopup {
        id: calendar

        title: opener.fieldName
        y: box.y + box.height + 4
        width: 280
        padding: 12
        onAboutToShow: {
            page.showMonthOf(picker.date)
            picker.placeCalendar()
        }

        background: PopupSurface {
            radius: 12
        }
        contentItem: ColumnLayout {
            spacing: 8

            RowLayout {
                Layout.fillWidth: true

                CalendarTurn {
                    objectName: "date-picker-previous"
                    symbolName: "chevron.left"
                    enabled: page.canGoBack
                    Accessible.name: qsTr("Previous month")
                    onClicked: page.goBack()
                }
                Text {
                    objectName: "date-picker-month"
                    Layout.fillWidth: true
                    text: page.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                CalendarTurn {
                    objectName: "date-picker-next"
                    symbolName: "chevron.right"
                    enabled: page.canGoForward
                    Accessible.name: qsTr("Next month")
                    onClicked: page.goForward()
                }
            }
            DayOfWeekRow {
                Layout.fillWidth: true
                // Qt 6.4 describes no QLocale to the QML tools.
                locale: Qt.locale(page.localeName) // qmllint disable type
                delegate: Text {
                    required property string shortName

                    text: shortName
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 10
                    font.weight: Font.Medium
                    color: Theme.palette.secondaryText
                }
            }
            CalendarMonthGrid {
                objectName: "date-picker-grid"
                Layout.fillWidth: true
                focus: true
                page: page
                chosenDate: picker.date
                onDayChosen: day => {
                    picker.chosen(day)
                    calendar.close()
                }
            }
        }
    }

    component CalendarTurn: AbstractButton {
        id: turn

        property string symbolName

        padding: 6
        focusPolicy: Qt.NoFocus
        contentItem: Symbol {
            name: turn.symbolName
            size: 16
            color: turn.enabled ? Theme.palette.text : Theme.palette.secondaryText
        }
    }
}
