import QtQuick
import QtQuick.Controls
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
        onStateChanged: root.followUpdatePrompt()
    }

    // The alert never closes by itself: it goes when its buttons have dropped the offer.
    function followUpdatePrompt() {
        if (rootModel.showsUpdatePrompt)
            updateAlert.open()
        else
            updateAlert.close()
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

    RootCoverView {
        anchors.fill: parent
        z: 4
        cover: rootModel.coverKind
    }

    Dialog {
        id: updateAlert
        objectName: "update-alert"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 420
        modal: true
        closePolicy: Popup.NoAutoClose
        title: qsTr("Update available")

        contentItem: Text {
            objectName: "update-alert-message"
            text: qsTr("A newer version of Orvanta is ready, with the latest fixes and improvements.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.palette.text
        }
        footer: DialogButtonBox {
            Button {
                objectName: "update-alert-not-now"
                text: qsTr("Not now")
                // Qt 6.4's description of DialogButtonBox lacks the roles it takes from the
                // platform's dialogs.
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
            }
            Button {
                objectName: "update-alert-update"
                text: qsTr("Update")
                // Qt 6.4's description of DialogButtonBox lacks the roles it takes from the
                // platform's dialogs.
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole // qmllint disable type
            }
            onAccepted: rootModel.acceptUpdate()
            onRejected: rootModel.declineUpdate()
        }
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
        followUpdatePrompt()
    }
}
