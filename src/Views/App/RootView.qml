import QtQuick
import Pelfin

// The content of the main window: the screen the launch and sign-in state call for, with the
// launch splash, the privacy veil and the cover layered over it, and the offer of a recommended
// update. The appearance follows the user's choice through Theme.
Item {
    id: root

    readonly property bool veiled: rootModel.isLockEnabled && !MacAppState.isActive
    readonly property bool covered: rootModel.coverKind !== RootCover.None

    objectName: "root"

    RootViewModel {
        id: rootModel
    }

    Connections {
        target: MacAppState
        function onIsActiveChanged() {
            if (MacAppState.isActive)
                rootModel.applicationBecameActive()
        }
    }

    // What covers the screen also keeps it from the pointer, the keyboard and the
    // accessibility tree.
    Loader {
        id: screen
        objectName: "root-screen"
        anchors.fill: parent
        visible: !root.covered && !root.veiled
        enabled: !rootModel.showSplash
        sourceComponent: {
            switch (rootModel.screen) {
            case RootViewModel.Auth:
                return authScreen
            case RootViewModel.Intro:
                return introScreen
            case RootViewModel.ArmLoading:
                return armLoadingScreen
            case RootViewModel.BankStep:
                return bankStepScreen
            case RootViewModel.BudgetSetup:
                return budgetSetupScreen
            default:
                return mainScreen
            }
        }
    }

    Loader {
        id: splash
        anchors.fill: parent
        z: 1
        visible: !root.covered
        // Kept until its fade has ended.
        active: rootModel.showSplash || opacity > 0
        opacity: rootModel.showSplash ? 1 : 0
        sourceComponent: SplashView {}

        Behavior on opacity {
            NumberAnimation {
                duration: 400
                easing.type: Easing.OutQuad
            }
        }
    }

    Loader {
        anchors.fill: parent
        z: 3
        active: root.veiled
        sourceComponent: PrivacyVeil {}
    }

    RootCoverView {
        anchors.fill: parent
        z: 4
        cover: rootModel.coverKind
    }

    Alert {
        objectName: "update-alert"
        // Never closed by itself: it goes once a button has dropped the offer.
        visible: rootModel.showsUpdatePrompt
        title: qsTr("Update available")
        message: qsTr("A newer version of Orvanta is ready, with the latest fixes and improvements.")
        actions: [
            AlertAction {
                objectName: "update-alert-not-now"
                title: qsTr("Not now")
                role: AlertRoles.Cancel
                onTriggered: rootModel.declineUpdate()
            },
            AlertAction {
                objectName: "update-alert-update"
                title: qsTr("Update")
                onTriggered: rootModel.acceptUpdate()
            }
        ]
    }

    Component {
        id: authScreen
        AuthFlowView {}
    }
    Component {
        id: introScreen
        FormScreen {
            IntroView {
                anchors.fill: parent
            }
        }
    }
    Component {
        id: armLoadingScreen
        ArmLoadingView {}
    }
    Component {
        id: bankStepScreen
        FormScreen {
            ConnectBankView {
                anchors.fill: parent
                isOnboardingStep: true
                sheetHost: (Window.window as MainWindow)?.sheetHost ?? null
            }
        }
    }
    // Saving or skipping marks the step done, and the root moves on by itself.
    Component {
        id: budgetSetupScreen
        FormScreen {
            BudgetSetupView {
                anchors.fill: parent
            }
        }
    }
    Component {
        id: mainScreen
        MainTabView {}
    }

    // An onboarding screen stands in one readable column of form width, over the window's
    // background.
    component FormScreen: Rectangle {
        default property alias content: column.content

        color: Theme.palette.surface

        ScreenColumn {
            id: column
            anchors.fill: parent
            columns: ScreenColumns.Readable
            formWidth: 520
        }
    }

    Component.onCompleted: {
        if (Window.window)
            Window.window.requestActivate()
        rootModel.appear()
    }
}
