import QtQuick
import QtQuick.Layouts
import Pelfin

// The grey rounded block that loading placeholders are laid out from.
Rectangle {
    // A fixed width in points; left undefined, the block fills the width its layout offers.
    property var fixedWidth
    property real fixedHeight
    property real cornerRadius

    implicitWidth: fixedWidth ?? 0
    implicitHeight: fixedHeight
    Layout.fillWidth: fixedWidth === undefined
    radius: cornerRadius
    color: Theme.palette.fieldBorder
    Accessible.ignored: true
}
