import QtQuick
import QtQuick.Layouts
import Pelfin

// The line over every row of a breakdown card.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.palette.fieldFill
}
