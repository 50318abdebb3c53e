import QtQuick
import QtQuick.Layouts
import Pelfin

// A load that failed before anything came, in the place of what it would have shown: the
// failure's sentence and "Try again". It stands in for no figure, so a failure never reads as an
// empty month or a zero balance. Its parts are found by the objectName followed by "-message" and
// "-retry".
Item {
    id: failure

    // The failure's sentence.
    property string message

    signal retried()

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: Math.min(failure.width - 48, 360)
        spacing: 12

        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: "exclamationmark.triangle.fill"
            size: 32
            color: Theme.palette.secondaryText
        }
        Text {
            objectName: failure.objectName + "-message"
            Layout.fillWidth: true
            text: failure.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 13
            color: Theme.palette.secondaryText
        }
        DialogButton {
            objectName: failure.objectName + "-retry"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Try again")
            onClicked: failure.retried()
        }
    }
}
