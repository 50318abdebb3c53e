import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// "Add a budget" under the budgets table.
AbstractButton {
    objectName: "planner-add-budget"
    implicitHeight: 40
    readonly property bool speaksForContent: true
    Accessible.name: qsTr("Add a budget")

    contentItem: Item {
        RowLayout {
            anchors.centerIn: parent
            spacing: 6

            Symbol {
                name: "plus.circle.fill"
                size: 13
                color: Theme.palette.brand
            }
            Text {
                text: qsTr("Add a budget")
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: Theme.palette.brand
            }
        }
    }
}
