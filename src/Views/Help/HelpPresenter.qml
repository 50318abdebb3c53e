pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// Shows, in one window, what the help entries ask of it: the feedback or what's-new sheet
// requested on its surface, and the "Idea Board" alert for an error raised from it. It checks
// the idea board when the window's content shows. Place one in each window that offers help.
Item {
    id: presenter

    // The QML tools of Qt 6.4 take the enumerator for the window type of the same name.
    property int surface: HelpSurfaceModel.MainWindow // qmllint disable type
    // The window's sheets.
    required property SheetHost sheetHost

    property SheetChrome presentedSheet: null

    objectName: "help-presenter"

    HelpSurfaceModel {
        id: help
        surface: presenter.surface
        onSheetChanged: presenter.presentRequestedSheet()
    }

    // Installed only in the settings window: a link leaves the sheet for the main window.
    WhatsNewLinkOpener {
        id: settingsOpener
        window: "settings"
        onOpenRequested: link => help.followLinkInMainWindow(link)
    }

    Component.onCompleted: {
        help.appeared()
        presentRequestedSheet()
    }

    function presentRequestedSheet() {
        if (presentedSheet !== null && help.sheet === "") {
            presentedSheet.dismiss()
        } else if (presentedSheet === null && help.sheet !== "") {
            const content = help.sheet === "feedback" ? feedbackSheet : whatsNewSheet
            const gone = () => {
                presentedSheet = null
                help.sheetDismissed()
            }
            presentedSheet = sheetHost.present(presenter.WindowLayout.sheetDepth, content, {}, gone)
        }
    }

    Component {
        id: feedbackSheet
        FeedbackFormView {
            id: feedbackForm
            vm: HelpModels.makeFeedbackForm(HelpModels.Settings, feedbackForm)
        }
    }

    Component {
        id: whatsNewSheet
        ScreenStack {
            // Made by the stack from its component, so that the stack owns the list and takes it
            // down with itself when the sheet closes.
            initialItem: whatsNewList
        }
    }
    Component {
        id: whatsNewList
        WhatsNewListView {
            id: list
            vm: HelpModels.makeWhatsNewList(list)
            linkOpener: presenter.surface === HelpSurfaceModel.SettingsWindow ? settingsOpener
                                                                                : null
            onCloseRequested: help.sheetDismissed()
        }
    }

    Alert {
        objectName: "idea-board-alert"
        visible: help.alertMessage !== ""
        title: qsTr("Idea Board")
        message: help.alertMessage
        actions: AlertAction {
            objectName: "idea-board-alert-ok"
            title: qsTr("OK")
            role: AlertRoles.Cancel
            onTriggered: help.clearAlert()
        }
    }
}
