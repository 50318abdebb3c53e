import QtQuick
import QtQuick.Layouts
import Pelfin

// The neutral wait after the intro while the next onboarding step is being decided.
Item {
    objectName: "arm-loading"
    implicitWidth: 480
    implicitHeight: 400

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        BusySpinner {
            objectName: "arm-loading-spinner"
            Layout.alignment: Qt.AlignHCenter
            running: visible
        }
        Text {
            objectName: "arm-loading-text"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Getting things ready")
            textFormat: Text.PlainText
            font.pixelSize: 15
            color: Theme.palette.secondaryText
        }
    }
}
