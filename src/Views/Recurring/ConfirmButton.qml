import QtQuick
import QtQuick.Controls
import Pelfin

// The small "Confirm" button of a charge that waits for confirmation. While busy the word stays
// in place, invisible, so the button keeps its width, and a spinner turns over it; the button
// still takes presses, which the store ignores for a charge already on its way.
Button {
    id: button

    property string merchantName
    property bool isConfirming

    objectName: "recurring-confirm"
    focusPolicy: Qt.TabFocus
    horizontalPadding: 10
    verticalPadding: 4
    Accessible.name: qsTr("Confirm %1").arg(button.merchantName)

    contentItem: Text {
        objectName: "recurring-confirm-label"
        text: qsTr("Confirm")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 10
        font.weight: Font.DemiBold
        // Transparent, not hidden, so the button keeps its width under the spinner.
        color: button.isConfirming ? "transparent" : Theme.palette.text

        // Made only while the charge is on its way: every waiting charge's row has the button,
        // and a spinner made with each, shown or not, drew its ring and asked for the event
        // loop's time as the page was built.
        Loader {
            anchors.centerIn: parent
            active: button.isConfirming
            sourceComponent: BusySpinner {
                objectName: "recurring-confirm-progress"
                width: 14
                height: 14
                running: true
            }
        }
    }
    background: Rectangle {
        radius: 6
        color: button.down ? Theme.palette.fieldBorder : Theme.palette.fieldFill
        FocusRing {
            shown: button.visualFocus
            cornerRadius: 6
        }
    }
}
