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
    // Built in the background, a little between frames, so the splash keeps moving meanwhile.
    Loader {
        id: screen
        objectName: "root-screen"
        anchors.fill: parent
        visible: !root.covered && !root.veiled
        enabled: !rootModel.showSplash
        asynchronous: true
        sourceComponent: {
            switch (rootModel.screen) {
            case RootViewModel.Undecided:
                return null
            case RootViewModel.Auth:
                return authScreen
            case RootViewModel.Intro:
                return introScreen
            case RootViewModel.ArmLoading:
                return armLoadingScreen
            case RootViewModel.BankStep:
                return bankStepScreen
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
