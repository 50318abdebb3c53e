import QtQuick
import QtQuick.Controls
import Pelfin

// The passkey list as a sheet of its own, the root of its own stack, onto which it pushes the
// add screen. Closed by the sheet's Done button.
Item {
    id: sheet

    objectName: "passkeys-sheet"
    Sheet.cancelTitle: SheetClose.Done
    Sheet.cancelShown: stack.depth < 2

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: PasskeysView {
            showsBack: false
        }
    }
}
