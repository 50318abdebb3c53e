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

    // The list is given as a component, so that the stack makes it and takes it down with
    // itself; a list made here would stand outside the stack and outlive the sheet.
    ScreenStack {
        id: stack
        anchors.fill: parent
        initialItem: list
    }
    Component {
        id: list
        PasskeysView {
            showsBack: false
        }
    }
}
