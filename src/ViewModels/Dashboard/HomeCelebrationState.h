// What home celebrates over its content, and when: the banner over the top (a joined challenge
// before a streak milestone) and the check-in confetti, each only while no sheet covers the
// screen, so that they come on screen, and their time starts, once the sheets have gone. The
// model keeps what is to celebrate until it is dismissed here.
//
// Main thread only.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class DashboardViewModel;

class HomeCelebrationState : public QObject
{
    Q_OBJECT
    // A sheet of the window stands over the screen, or waits to.
    Q_PROPERTY(bool isCovered READ isCovered WRITE setCovered NOTIFY isCoveredChanged)
    Q_PROPERTY(Celebration banner READ banner NOTIFY bannerChanged)
    Q_PROPERTY(QString enrolledChallengeName READ enrolledChallengeName NOTIFY bannerChanged)
    Q_PROPERTY(
            bool showsCheckInConfetti READ showsCheckInConfetti NOTIFY showsCheckInConfettiChanged)

public:
    // The banner over the top of the screen, Quiet for none.
    enum class Celebration { Quiet, ChallengeStarted, StreakMilestone };
    Q_ENUM(Celebration)

    explicit HomeCelebrationState(std::shared_ptr<DashboardViewModel> home,
                                  QObject *parent = nullptr);

    // The banner that stands when nothing covers the screen: a joined challenge goes before a
    // streak milestone.
    static Celebration banner(bool hasEnrolledChallenge, bool hasStreakMilestone);

    bool isCovered() const { return m_isCovered; }
    void setCovered(bool covered);
    Celebration banner() const;
    QString enrolledChallengeName() const;
    bool showsCheckInConfetti() const;

    Q_INVOKABLE void dismissChallengeBanner();
    Q_INVOKABLE void dismissStreakBanner();
    Q_INVOKABLE void dismissCheckInConfetti();

Q_SIGNALS:
    void isCoveredChanged();
    void bannerChanged();
    void showsCheckInConfettiChanged();

private:
    const std::shared_ptr<DashboardViewModel> m_home;
    bool m_isCovered = false;
};
