import QtQuick
import QtQuick.Controls
import Pelfin

// The sign-in screens in one stack that follows the router's sign-in path: the landing screen at
// its root and one screen per pushed route, all sharing the flow's AuthViewModel. Links, a
// restored sign-in step and the screens themselves all move it by changing the path.
Rectangle {
    id: flow

    readonly property AuthViewModel authViewModel: host.authViewModel
    // The file of each screen type the host names: named by file, a screen's types load when it
    // is first pushed, not with the landing screen.
    readonly property var screenFiles: ({
        "LoginView": "../SignIn/LoginView.qml",
        "SignUpView": "../SignIn/SignUpView.qml",
        "VerifyEmailView": "../SignIn/VerifyEmailView.qml",
        "LoginCodeView": "../SignIn/LoginCodeView.qml",
        "PasswordResetView": "../SignIn/PasswordResetView.qml",
        "NewPasswordView": "../SignIn/NewPasswordView.qml"
    })
    // The key of each pushed screen, bottom first, as the stack holds them.
    property var shownKeys: []
    // Per screen under the top, bottom first, the control that had the keyboard when a screen
    // came over it ({item, ring}): going back gives it the keyboard again, with its ring if the
    // keyboard had brought it there.
    property var openers: []

    objectName: "auth-flow"
    color: Theme.palette.surface

    AuthFlowHost {
        id: host
        onScreensChanged: flow.followPath()
    }

    // Keeps the screens the path still holds at the bottom and replaces everything above them;
    // only the top-most change is animated.
    function followPath() {
        const wanted = host.screens
        let kept = 0
        while (kept < wanted.length && kept < shownKeys.length
               && shownKeys[kept] === wanted[kept].key) {
            ++kept
        }
        const pushes = wanted.length - kept
        const pops = stack.depth > kept + 1
        const focused = flow.Window.activeFocusItem // qmllint disable type
        if (pops)
            stack.pop(stack.get(kept), pushes > 0 ? StackView.Immediate : StackView.PopTransition)
        const opener = openers[kept] ?? null
        const covering = pops ? opener : { item: focused, ring: focused === KeyboardFocus.item }
        openers = openers.slice(0, kept).concat(pushes > 0 ? [covering] : [])
        if (pushes === 0 && opener?.item?.visible)
            opener.item.forceActiveFocus(opener.ring ? Qt.TabFocusReason : Qt.OtherFocusReason)
        for (let index = kept; index < wanted.length; ++index) {
            const screen = wanted[index]
            const properties = Object.assign({ authViewModel: host.authViewModel },
                                             screen.properties)
            stack.push(Qt.resolvedUrl(screenFiles[screen.type]), properties,
                       index === wanted.length - 1 ? StackView.PushTransition
                                                   : StackView.Immediate)
        }
        shownKeys = wanted.map(screen => screen.key)
    }

    ScreenColumn {
        anchors.fill: parent
        columns: ScreenColumns.Readable
        formWidth: 520

        ScreenStack {
            id: stack
            objectName: "auth-stack"
            anchors.fill: parent
            initialItem: LandingView {
                authViewModel: host.authViewModel
            }
        }
    }

    Component.onCompleted: followPath()
}
