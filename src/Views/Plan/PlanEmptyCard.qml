import QtQuick
import QtQuick.Layouts
import Pelfin

// The card a segment of the budgets section shows while it has nothing of its own yet.
RaisedCard {
    id: card

    property string symbol
    property string title
    property string message
    property string actionTitle

    signal actionChosen()

    cornerRadius: 20
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: card.width - 48
        spacing: 10

        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: card.symbol
            size: 44
            color: Qt.alpha(Theme.palette.secondaryText, 0.4)
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: card.title
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.weight: Font.Bold
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
        }
        Text {
            Layout.fillWidth: true
            text: card.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.25
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
        PrimaryActionButton {
            objectName: "plan-empty-action"
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: card.actionTitle
            onClicked: card.actionChosen()
        }
    }
}
