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
    // Built in the background, a little between frames, so the splash keeps moving meanwhile; and
    // named by its file, so that a screen's types load when it is first shown, not with the
    // window.
    Loader {
        id: screen
        objectName: "root-screen"
        anchors.fill: parent
        visible: !root.covered && !root.veiled
        enabled: !rootModel.showSplash
        asynchronous: true
        source: {
            switch (rootModel.screen) {
            case RootViewModel.Undecided:
                return ""
            case RootViewModel.Auth:
                return "AuthFlowView.qml"
            case RootViewModel.Intro:
                return "OnboardingIntroStep.qml"
            case RootViewModel.ArmLoading:
                return "../Onboarding/ArmLoadingView.qml"
            case RootViewModel.BankStep:
                return "OnboardingBankStep.qml"
            default:
                return "MainTabView.qml"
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

    // Made only while something covers the window, and named by its file, so that the screens a
    // cover shows load only then.
    Loader {
        id: cover
        anchors.fill: parent
        z: 4
        active: root.covered
        source: "RootCoverView.qml"
    }
    Binding {
        target: cover.item
        property: "cover"
        value: rootModel.coverKind
        when: cover.item !== null
    }

    // Made only while an update is offered. An alert is no item, so an item holds it.
    Loader {
        active: rootModel.showsUpdatePrompt
        // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
        // components, so the file cannot declare ComponentBehavior: Bound.
        // qmllint disable unqualified
        sourceComponent: Item {
            Alert {
                objectName: "update-alert"
                // Never closed by itself: it goes once a button has dropped the offer.
                visible: true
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
        }
        // qmllint enable unqualified
    }

    // The launch starts once the splash is on screen, so nothing it sets off holds back the first
    // frame. A window that is not shown yet starts it when it shows its first frame.
    Connections {
        id: firstFrame
        target: root.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            rootModel.appear()
        }
    }

    Component.onCompleted: {
        if (Window.window)
            Window.window.requestActivate()
    }
}
