import QtQuick
import Pelfin

// What the home screen celebrates over its content: the banner over the top (a joined challenge
// before a streak milestone, which waits in the model until the challenge's banner has gone) and
// the check-in confetti above both, each once no sheet covers the screen. Each showing is made anew and goes with everything it started,
// so that the streak banner's timer can never dismiss a later milestone.
Item {
    id: celebrations

    required property DashboardScreen dashboard
    readonly property HomeCelebrationState state: dashboard.celebrations

    // This file's ids, which the tools cannot resolve inside the loaded components: Qt 6.4's
    // Loader refuses bound components, so the file cannot declare ComponentBehavior: Bound.
    // qmllint disable unqualified
    Loader {
        objectName: "challenge-banner-slot"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 11
        active: celebrations.state.banner === HomeCelebrationState.ChallengeStarted
        sourceComponent: ChallengeStartedBanner {
            challengeName: celebrations.state.enrolledChallengeName
            onDismissed: celebrations.state.dismissChallengeBanner()
        }
    }
    Loader {
        objectName: "streak-banner-slot"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 10
        active: celebrations.state.banner === HomeCelebrationState.StreakMilestone
        sourceComponent: StreakMilestoneBanner {
            days: celebrations.dashboard.home.streakMilestone
            onDismissed: celebrations.state.dismissStreakBanner()
        }
    }
    Loader {
        objectName: "check-in-confetti-slot"
        anchors.fill: parent
        z: 20
        active: celebrations.state.showsCheckInConfetti
        sourceComponent: ConfettiOverlay {
            title: qsTr("Checked in!")
            icon: "checkmark.seal.fill"
            coinsEarned: celebrations.dashboard.home.checkInCoinsEarned
            xpEarned: 0
            onDismissed: celebrations.state.dismissCheckInConfetti()
        }
    }
    // qmllint enable unqualified
}
