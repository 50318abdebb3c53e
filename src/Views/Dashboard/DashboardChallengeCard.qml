import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The compact card of a daily challenge: its symbol, name, coin reward and a call to action,
// or, once finished, a muted look with a check mark and no action. The values are the roles of
// the screen object's daily challenge cards.
AbstractButton {
    id: card

    required property string name
    required property string symbol
    required property string actionLabel
    required property bool isCompleted
    required property string coinsText
    required property int coins

    // A click on a challenge that is not finished.
    signal tapped()

    objectName: "daily-challenge-card"
    enabled: !isCompleted
    implicitWidth: 150
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 14
    readonly property bool speaksForContent: true
    Accessible.name: SpokenText.list([name, qsTr("+%n coins", "", coins),
                                      //: Said of the daily challenge, once it is done.
                                      isCompleted ? qsTr("Completed") : actionLabel])
    onClicked: card.tapped()

    background: Rectangle {
        radius: 14
        color: card.isCompleted ? Qt.rgba(Theme.palette.indigo.r, Theme.palette.indigo.g,
                                          Theme.palette.indigo.b, 0.06)
                                : Theme.palette.fieldFill
        border.width: 1
        border.color: card.isCompleted ? Qt.rgba(Theme.palette.indigo.r, Theme.palette.indigo.g,
                                                 Theme.palette.indigo.b, 0.3)
                                       : Theme.palette.fieldBorder
        HoverHighlight {
            cornerRadius: 14
        }
    }
    contentItem: ColumnLayout {
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Symbol {
                objectName: "daily-challenge-symbol"
                name: card.symbol
                size: 20
                color: Theme.palette.indigo
                opacity: card.isCompleted ? 0.5 : 1
            }
            Item {
                Layout.fillWidth: true
            }
            Symbol {
                objectName: "daily-challenge-check"
                visible: card.isCompleted
                name: "checkmark.circle.fill"
                size: 16
                color: Theme.palette.indigo
            }
        }
        Text {
            objectName: "daily-challenge-name"
            Layout.fillWidth: true
            text: card.name
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: card.isCompleted ? Theme.palette.secondaryText : Theme.palette.text
        }
        RowLayout {
            spacing: 4
            Symbol {
                name: "bitcoinsign.circle.fill"
                size: 9
                color: Theme.palette.warning
            }
            Text {
                objectName: "daily-challenge-coins"
                text: card.coinsText
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.Medium
                color: Theme.palette.warning
            }
        }
        Text {
            objectName: "daily-challenge-action"
            Layout.fillWidth: true
            visible: !card.isCompleted
            topPadding: 6
            bottomPadding: 6
            leftPadding: 6
            rightPadding: 6
            horizontalAlignment: Text.AlignHCenter
            text: card.actionLabel
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: Theme.palette.surface

            Rectangle {
                anchors.fill: parent
                z: -1
                radius: height / 2
                color: Theme.palette.indigo
            }
        }
    }
}
