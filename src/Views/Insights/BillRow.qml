import QtQuick
import QtQuick.Layouts
import Pelfin

// One bill due in the window: its merchant over its due days, its total (struck through while it
// does not count) over the amount in its own currency. Activating it opens the bill.
Item {
    id: row

    property string merchantName
    property string dueText
    property string totalText
    property string originalText
    property bool counted: true
    property string spokenLabel

    signal activated()

    objectName: "bill-row"
    Layout.fillWidth: true
    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight + 24
    activeFocusOnTab: true
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.Button
    Accessible.name: spokenLabel
    Accessible.description: qsTr("Opens the recurring expense")
    Accessible.onPressAction: row.activated()
    Keys.onSpacePressed: row.activated()
    Keys.onReturnPressed: row.activated()

    RowLayout {
        id: content

        y: 12
        width: row.width

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBaseline
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: row.merchantName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                objectName: "bill-due"
                Layout.fillWidth: true
                text: row.dueText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignBaseline
            spacing: 2

            Text {
                objectName: "bill-total"
                Layout.alignment: Qt.AlignRight
                text: row.totalText
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                font.strikeout: !row.counted
                color: row.counted ? Theme.palette.text : Theme.palette.secondaryText
            }
            Text {
                Layout.alignment: Qt.AlignRight
                visible: row.originalText.length > 0
                text: row.originalText
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        Symbol {
            Layout.alignment: Qt.AlignVCenter
            name: "chevron.right"
            size: 11
            color: Theme.palette.secondaryText
            opacity: 0.6
        }
    }
    HoverHighlight {
        anchors.fill: parent
        cornerRadius: 0
    }
    FocusRing {
        shown: row.activeFocus
    }
    TapHandler {
        onTapped: row.activated()
    }
}
