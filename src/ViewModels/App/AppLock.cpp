/*
 * Decides whether the app is locked and asks the desktop to authenticate its user before the lock
 * is turned on, turned off or opened. The three prompts share authenticate(), which counts
 * failures and discards answers that outlive a sign-out. Leaving the foreground records a time,
 * and the later check locks when the absence was long enough. Writes after construction go through
 * setters that signal only real changes, and turning the lock on or off also updates the stored
 * setting and the widgets' copy. The coroutines hold a shared_ptr to the lock while they wait.
 */
#include "ViewModels/App/AppLock.h"

#include "Platform/MainThread.h"
#include "Platform/SharedInstance.h"
#include "Platform/UserDefaults.h"
#include "Platform/WidgetCenter.h"
#include "Shared/AppLanguage.h"
#include "Shared/SharedIdentifiers.h"
#include "Shared/WidgetSettings.h"
#include "ViewModels/App/AppRouting.h"

#include <utility>

namespace {

// Our polkit actions (packaging/polkit); each carries the text its prompt shows.
constexpr QLatin1StringView enableAction {"app.pelfin.Pelfin.enable-lock"};
constexpr QLatin1StringView disableAction {"app.pelfin.Pelfin.disable-lock"};
constexpr QLatin1StringView unlockAction {"app.pelfin.Pelfin.unlock"};

SharedInstance<AppLock> &sharedLock()
{
    static SharedInstance<AppLock> shared("AppLock");
    return shared;
}

} // namespace

AppLock::AppLock(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
    const UserDefaults &defaults = *UserDefaults::standard();
    m_isEnabled = defaults.boolValue(enabledKey).value_or(false);
    // A development build's "-appLockEnabled" is for this run: the widgets keep following the
    // choice the user stored.
    if (!defaults.hasArgument(enabledKey))
        mirrorAppLockToWidgets(m_isEnabled);
    // An enabled lock starts closed, so a new run of the app begins with unlock(). The member is
    // set directly because nothing can be connected to its signal yet.
    m_isLocked = m_isEnabled;
}

std::shared_ptr<AppLock> AppLock::create(Dependencies dependencies)
{
    // The lock has to be owned by a shared_ptr: the coroutines call shared_from_this(), which
    // throws std::bad_weak_ptr without one.
    return std::shared_ptr<AppLock>(new AppLock(std::move(dependencies)));
}

std::shared_ptr<AppLock> AppLock::shared()
{
    return sharedLock().get();
}

void AppLock::setShared(std::shared_ptr<AppLock> lock)
{
    sharedLock().set(std::move(lock));
}

QCoro::Task<bool> AppLock::canPrompt()
{
    const auto self = shared_from_this();
    // The first answer is remembered for the life of this object. enable() asks afresh and does
    // not use it.
    if (!m_canPrompt) {
        auto checking = m_dependencies.authentication->canEvaluate(QString(enableAction));
        m_canPrompt = co_await checking;
    }
    co_return *m_canPrompt;
}

QCoro::Task<bool> AppLock::enable()
{
    const auto self = shared_from_this();
    // authenticate() notes the generation only when it starts, so a sign-out during the
    // availability check before it has to be caught here. Otherwise the lock could be turned on
    // for the next session.
    const qint64 generation = m_signOutGeneration;
    const QString action(enableAction);
    auto checking = m_dependencies.authentication->canEvaluate(action);
    if (!co_await checking || generation != m_signOutGeneration)
        co_return false;
    auto authenticating = authenticate(enableAction);
    if (co_await authenticating != OwnerAuthentication::Outcome::authenticated)
        co_return false;
    setEnabled(true);
    setLocked(false);
    setFailures(0);
    m_leftForegroundAt.reset();
    co_return true;
}

QCoro::Task<bool> AppLock::disable()
{
    const auto self = shared_from_this();
    auto authenticating = authenticate(disableAction);
    // A refused or cancelled prompt leaves the lock enabled and its locked state as it was.
    if (co_await authenticating != OwnerAuthentication::Outcome::authenticated)
        co_return false;
    setEnabled(false);
    setLocked(false);
    setFailures(0);
    m_leftForegroundAt.reset();
    co_return true;
}

QCoro::Task<bool> AppLock::unlock()
{
    // An open lock answers true without a prompt. The false further down, for a call made while a
    // prompt is open, says nothing about how that prompt will end.
    if (!m_isLocked)
        co_return true;
    // Tested and set before the first suspension, so two lock screens open one prompt.
    if (m_isUnlocking)
        co_return false;
    const auto self = shared_from_this();
    setUnlocking(true);
    setUnlockObstacle(std::nullopt);
    auto authenticating = authenticate(unlockAction);
    const OwnerAuthentication::Outcome outcome = co_await authenticating;
    switch (outcome) {
    case OwnerAuthentication::Outcome::authenticated:
        setLocked(false);
        setFailures(0);
        break;
    case OwnerAuthentication::Outcome::unavailable:
    case OwnerAuthentication::Outcome::noAgent:
        // Asking again cannot help until the desktop changes; the lock screens say what is
        // missing.
        setUnlockObstacle(outcome);
        break;
    case OwnerAuthentication::Outcome::failed:
    case OwnerAuthentication::Outcome::cancelled:
        break;
    }
    // Reached after each outcome, including a sign-out during the prompt: clear() leaves
    // m_isUnlocking alone, so it falls here once the prompt has returned.
    setUnlocking(false);
    co_return outcome == OwnerAuthentication::Outcome::authenticated;
}

QCoro::Task<OwnerAuthentication::Outcome> AppLock::authenticate(QLatin1StringView actionId)
{
    const auto self = shared_from_this();
    const qint64 generation = m_signOutGeneration;
    const QString action(actionId);
    auto evaluating = m_dependencies.authentication->evaluate(action, m_prompts.token());
    const OwnerAuthentication::Outcome outcome = co_await evaluating;
    // An answer that arrives after a sign-out belongs to the previous session: it neither
    // unlocks nor counts against the next user.
    if (generation != m_signOutGeneration)
        co_return OwnerAuthentication::Outcome::cancelled;
    // A cancelled prompt or a missing agent does not count. Failures from turning the lock on,
    // turning it off and opening it add up in one counter, which a success in one of them sets
    // back to zero.
    if (outcome == OwnerAuthentication::Outcome::failed)
        countFailure();
    co_return outcome;
}

void AppLock::countFailure()
{
    // The new count is stored before the comparison, so with a limit of 3 the third failure
    // already signs out.
    setFailures(m_failures + 1);
    if (m_failures < failuresBeforeSignOut)
        return;
    // The router's sign-out clears this lock too.
    AppRouting::shared()->signOut();
}

void AppLock::noteLeftForeground()
{
    // Only the first departure is kept until lockIfAwayTooLong() consumes it. Noted at 0 s and
    // again at 20 s, a check at 50 s measures 50 s, not 30.
    if (m_isEnabled && !m_leftForegroundAt)
        m_leftForegroundAt = m_dependencies.clock->now();
}

void AppLock::lockIfAwayTooLong()
{
    if (!m_isEnabled || !m_leftForegroundAt)
        return;
    // The exchange clears the mark whether or not the lock closes, so the next absence is measured
    // from its own start. An absence of exactly awayLimit locks.
    const std::chrono::nanoseconds away
            = m_dependencies.clock->now() - *std::exchange(m_leftForegroundAt, std::nullopt);
    if (away >= awayLimit)
        setLocked(true);
}

void AppLock::reset()
{
    // Unlike clear(), this keeps the enabled setting and does not disown a prompt that is still
    // open.
    setLocked(false);
    setFailures(0);
    setUnlockObstacle(std::nullopt);
    m_leftForegroundAt.reset();
}

void AppLock::clearForSignOut()
{
    // clear() changes members and emits signals without a mutex, so it is run on the main thread.
    runOnMainThread([] { shared()->clear(); });
}

void AppLock::clear()
{
    // Raised before anything else, so a prompt that returns from here on finds a different
    // generation and is treated as cancelled. The renewed scope then gives later prompts a fresh
    // token.
    ++m_signOutGeneration;
    m_prompts.renew();
    setEnabled(false);
    setLocked(false);
    setFailures(0);
    setUnlockObstacle(std::nullopt);
    m_leftForegroundAt.reset();
}

QString AppLock::biometryName()
{
    // The desktop's prompt asks for the account password; there is no fingerprint or face kind
    // to name.
    return AppLanguage::localized("your password");
}

void AppLock::setEnabled(bool enabled)
{
    // Every assignment is written, so the defaults and the widgets' copy follow the lock even
    // when something else changed them underneath.
    UserDefaults::standard()->set(enabledKey, enabled);
    mirrorAppLockToWidgets(enabled);
    // Comes after the writes, so an unchanged value is still stored but not signalled.
    if (m_isEnabled == enabled)
        return;
    m_isEnabled = enabled;
    Q_EMIT isEnabledChanged();
}

void AppLock::setLocked(bool locked)
{
    if (m_isLocked == locked)
        return;
    m_isLocked = locked;
    Q_EMIT isLockedChanged();
}

void AppLock::setFailures(qint64 failures)
{
    if (m_failures == failures)
        return;
    m_failures = failures;
    Q_EMIT failuresChanged();
}

void AppLock::setUnlocking(bool unlocking)
{
    if (m_isUnlocking == unlocking)
        return;
    m_isUnlocking = unlocking;
    Q_EMIT isUnlockingChanged();
}

void AppLock::setUnlockObstacle(std::optional<OwnerAuthentication::Outcome> obstacle)
{
    if (m_unlockObstacle == obstacle)
        return;
    m_unlockObstacle = obstacle;
    Q_EMIT unlockObstacleChanged();
}

void mirrorAppLockToWidgets(bool enabled)
{
    UserDefaults *const shared = SharedIdentifiers::sharedDefaults();
    // An absent value counts as false, so turning the lock off where nothing was stored writes
    // nothing. The widgets are reloaded only when their copy changes.
    if (shared->boolValue(WidgetSettings::appLockEnabledKey).value_or(false) == enabled)
        return;
    shared->set(WidgetSettings::appLockEnabledKey, enabled);
    WidgetCenter::shared()->reloadAllTimelines();
}
