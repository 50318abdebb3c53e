// The application's own lock. While the user has it on, the signed-in content stays hidden until
// the computer's owner proves who they are through the desktop's password prompt: at every
// launch, and after the application has been away (not active) for a minute or more. The fifth
// wrong password since the last success signs the user out.
//
// Whether the lock is on is kept in the standard defaults under "appLockEnabled" and mirrored
// into the suite shared with the widgets, which hide amounts while it is on.
//
// Main thread only, but for clearForSignOut().
#pragma once

#include "Platform/CancellationToken.h"
#include "Platform/MonotonicClock.h"
#include "Platform/OwnerAuthentication.h"

#include <QCoroTask>
#include <QLatin1StringView>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class AppLock
    : public QObject
    , public std::enable_shared_from_this<AppLock>
{
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY isLockedChanged)
    Q_PROPERTY(qint64 failures READ failures NOTIFY failuresChanged)
    Q_PROPERTY(bool isUnlocking READ isUnlocking NOTIFY isUnlockingChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<OwnerAuthentication> authentication;
        // Measures the time away.
        std::shared_ptr<MonotonicClock> clock;
    };

    // The standard defaults' key of the user's choice.
    static constexpr QLatin1StringView enabledKey {"appLockEnabled"};
    // An absence this long or longer locks on return.
    static constexpr std::chrono::seconds awayLimit {60};
    // The wrong password that signs the user out.
    static constexpr qint64 failuresBeforeSignOut = 5;

    // Reads the choice from the standard defaults, mirrors it to the widgets unless a launch
    // argument gave it, and starts locked when the lock is on.
    static std::shared_ptr<AppLock> create(Dependencies dependencies);

    // The application's lock, installed at start-up; asking before one was installed stops the
    // program.
    static std::shared_ptr<AppLock> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<AppLock> lock);

    bool isEnabled() const { return m_isEnabled; }
    bool isLocked() const { return m_isLocked; }
    qint64 failures() const { return m_failures; }
    bool isUnlocking() const { return m_isUnlocking; }
    // What kept the last unlock from asking the owner at all (unavailable or noAgent); none once
    // a prompt could be shown, while one is open, and after a sign-out.
    std::optional<OwnerAuthentication::Outcome> unlockObstacle() const { return m_unlockObstacle; }

    // Whether the owner could be asked to turn the lock on at all. Asked of the desktop once,
    // then remembered for the run.
    QCoro::Task<bool> canPrompt();
    // Turns the lock on after the owner authenticates. False, without a prompt, when the owner
    // cannot be asked at all.
    QCoro::Task<bool> enable();
    // Turns the lock off after the owner authenticates.
    QCoro::Task<bool> disable();
    // True at once when not locked. While an unlock prompt is open, a further call gives false
    // at once and shows no second prompt.
    QCoro::Task<bool> unlock();

    // The application stopped being active; only the first time of an absence is kept.
    void noteLeftForeground();
    // The application became active again: locks when it was away for awayLimit or longer.
    void lockIfAwayTooLong();
    // A new sign-in starts unlocked, with no failures; the choice stays.
    void reset();

    // Turns the lock off and unlocks, on the main thread (at once when called there). A prompt
    // still open is withdrawn, and whatever it answers is dropped.
    static void clearForSignOut();

    // How texts name the proof the lock asks for ("Unlock with your password").
    static QString biometryName();

Q_SIGNALS:
    void isEnabledChanged();
    void isLockedChanged();
    void failuresChanged();
    void isUnlockingChanged();
    void unlockObstacleChanged();

private:
    explicit AppLock(Dependencies dependencies);

    // The prompt's outcome; cancelled when a sign-out came before the answer.
    QCoro::Task<OwnerAuthentication::Outcome> authenticate(QLatin1StringView actionId);
    void countFailure();
    void clear();
    void setEnabled(bool enabled);
    void setLocked(bool locked);
    void setFailures(qint64 failures);
    void setUnlocking(bool unlocking);
    void setUnlockObstacle(std::optional<OwnerAuthentication::Outcome> obstacle);

    const Dependencies m_dependencies;
    bool m_isEnabled = false;
    bool m_isLocked = false;
    qint64 m_failures = 0;
    bool m_isUnlocking = false;
    std::optional<OwnerAuthentication::Outcome> m_unlockObstacle;
    std::optional<std::chrono::nanoseconds> m_leftForegroundAt;
    std::optional<bool> m_canPrompt;
    qint64 m_signOutGeneration = 0;
    // Last, so that destroying the lock withdraws its prompts while every other member lives.
    Async::CancellationScope m_prompts;
};

// Copies the lock choice into the suite shared with the widgets, and has them redrawn, when it
// differs from what the suite holds.
void mirrorAppLockToWidgets(bool enabled);
