import QtQuick
import QtQuick.Layouts
import Pelfin

// Stands in for the joinable challenge card until it is built: the challenge's name, and the
// way to join it, busy while its join runs.
RaisedCard {
    id: card

    required property string name
    required property bool isEnrolling

    signal joinRequested()
    signal detailRequested()

    objectName: "joinable-challenge-card"
    implicitWidth: 200
    implicitHeight: 132
    cornerRadius: 16

    TapHandler {
        onTapped: card.detailRequested()
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Text {
            objectName: "stand-in-card-title"
            Layout.fillWidth: true
            text: card.name
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.palette.secondaryText
        }
        Item {
            Layout.fillHeight: true
        }
        PrimaryActionButton {
            objectName: "joinable-challenge-join"
            Layout.fillWidth: true
            text: qsTr("Join")
            busy: card.isEnrolling
            onClicked: card.joinRequested()
        }
    }
}
