/*
 * Puts a cover flag in front of what the home model has to celebrate. The flag is the only state
 * kept here: the banner, its challenge name and the confetti are read from the model at each call.
 * The model's change signals are passed on as this object's own, and a change of the flag sends
 * the same ones. Dismissing only writes to the model, so the screen hears of it through those
 * signals.
 */
#include "ViewModels/Dashboard/HomeCelebrationState.h"

#include "ViewModels/Dashboard/DashboardViewModel.h"

#include <utility>

HomeCelebrationState::HomeCelebrationState(std::shared_ptr<DashboardViewModel> home,
                                           QObject *parent)
    : QObject(parent)
    , m_home(std::move(home))
{
    // Either change can alter which banner wins, so both lead to the one signal. The braced list
    // needs a single element type, so a signal added here must have the same signature as these
    // two.
    for (const auto signal : {&DashboardViewModel::enrolledChallengeChanged,
                              &DashboardViewModel::streakMilestoneChanged}) {
        connect(m_home.get(), signal, this, &HomeCelebrationState::bannerChanged);
    }
    connect(m_home.get(), &DashboardViewModel::showCheckInConfettiChanged, this,
            &HomeCelebrationState::showsCheckInConfettiChanged);
}

HomeCelebrationState::Celebration HomeCelebrationState::banner(bool hasEnrolledChallenge,
                                                               bool hasStreakMilestone)
{
    if (hasEnrolledChallenge)
        return Celebration::ChallengeStarted;
    return hasStreakMilestone ? Celebration::StreakMilestone : Celebration::Quiet;
}

void HomeCelebrationState::setCovered(bool covered)
{
    // The new value is stored before any signal goes out, so a slot that reads the banner or the
    // confetti already gets the new answer. Setting the same value again emits nothing.
    if (std::exchange(m_isCovered, covered) == covered)
        return;
    Q_EMIT isCoveredChanged();
    Q_EMIT bannerChanged();
    Q_EMIT showsCheckInConfettiChanged();
}

HomeCelebrationState::Celebration HomeCelebrationState::banner() const
{
    // Covering hides the banner without touching the model, so it is found again once the cover
    // goes.
    if (m_isCovered)
        return Celebration::Quiet;
    return banner(m_home->hasEnrolledChallenge(), m_home->streakMilestone().has_value());
}

QString HomeCelebrationState::enrolledChallengeName() const
{
    const auto &challenge = m_home->enrolledChallenge();
    return challenge ? challenge->name : QString();
}

bool HomeCelebrationState::showsCheckInConfetti() const
{
    return !m_isCovered && m_home->showCheckInConfetti();
}

void HomeCelebrationState::dismissChallengeBanner()
{
    m_home->clearEnrolledChallenge();
}

void HomeCelebrationState::dismissStreakBanner()
{
    m_home->clearStreakMilestone();
}

void HomeCelebrationState::dismissCheckInConfetti()
{
    m_home->setShowCheckInConfetti(false);
}
