import QtQuick
import Pelfin

// The connect-bank step of the onboarding, as the root view shows it: the screen of an added
// connection, presenting its sheets in the main window.
FormScreen {
    ConnectBankView {
        anchors.fill: parent
        isOnboardingStep: true
        sheetHost: ((Window.window as MainWindow)?.sheetHost as SheetHost) ?? null
    }
}
