import QtQuick
import QtQuick.Controls

// The style's menu row with its text shown as written, clear of the check mark and of a
// submenu's arrow.
MenuItem {
    id: control

    contentItem: ControlText {
        readonly property real arrowPadding: control.subMenu && control.arrow
                                             ? control.arrow.width + control.spacing : 0
        readonly property real indicatorPadding: control.checkable && control.indicator
                                                 ? control.indicator.width + control.spacing : 0

        leftPadding: control.mirrored ? arrowPadding : indicatorPadding
        rightPadding: control.mirrored ? indicatorPadding : arrowPadding
        text: control.text
        font: control.font
        color: control.palette.windowText
    }
}
