import QtQuick
import QtQuick.Layouts
import Pelfin

// One recurring bill due in the period that no budget covers; read out as one element, and opens
// the bill's detail from anywhere on it.
Item {
    id: bill

    required property string icon
    required property string merchantName
    required property bool detected
    required property string dueLine
    required property string amount
    required property bool showsDivider
    required property string accessibleText
    // The PlannerDest of the bill's detail.
    required property var destination

    signal opened(var destination)

    objectName: "upcoming-bill"
    implicitWidth: rows.implicitWidth
    implicitHeight: rows.implicitHeight
    readonly property bool speaksForContent: true

    TapArea {
        name: bill.accessibleText
        Accessible.description: qsTr("Opens this bill's details")
        onActivated: bill.opened(bill.destination)
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    ColumnLayout {
        id: rows
        width: parent.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 11
            Layout.bottomMargin: 11
            spacing: 12

            Symbol {
                Layout.preferredWidth: 22
                horizontalAlignment: Text.AlignHCenter
                name: bill.icon
                size: 13
                color: Theme.palette.indigo
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3

                RowLayout {
                    spacing: 6
                    Text {
                        text: bill.merchantName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        font.weight: Font.Medium
                        color: Theme.palette.text
                    }
                    DetectedChip {
                        visible: bill.detected
                    }
                }
                Text {
                    objectName: "upcoming-bill-due"
                    Layout.fillWidth: true
                    text: bill.dueLine
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
            Text {
                text: bill.amount
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Symbol {
                name: "chevron.right"
                size: 10
                font.weight: Font.DemiBold
                color: Theme.palette.secondaryText
                opacity: 0.5
            }
        }
        PlannerDivider {
            visible: bill.showsDivider
            inset: 16
        }
    }
}
