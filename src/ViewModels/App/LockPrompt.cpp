/*
 * Runs one unlock request at a time on the shared lock and puts the lock's obstacle into words.
 * prompt() raises the prompting flag and starts unlockOnce(), which waits for the lock and lowers
 * the flag again. The lock's own signal and a language change both announce a new obstacle text.
 */
#include "ViewModels/App/LockPrompt.h"

#include "Platform/Async.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/AppLock.h"

LockPrompt::LockPrompt(QObject *parent)
    : QObject(parent)
    , m_lock(AppLock::shared())
{
    // The texts are looked up when read, so a new language changes them although the lock itself
    // has not changed.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        Q_EMIT biometryNameChanged();
        Q_EMIT obstacleChanged();
    });
    connect(m_lock.get(), &AppLock::unlockObstacleChanged, this, &LockPrompt::obstacleChanged);
}

LockPrompt::~LockPrompt() = default;

QString LockPrompt::biometryName()
{
    return AppLock::biometryName();
}

QString LockPrompt::obstacle() const
{
    const std::optional<OwnerAuthentication::Outcome> obstacle = m_lock->unlockObstacle();
    if (!obstacle)
        return {};
    switch (*obstacle) {
    case OwnerAuthentication::Outcome::noAgent:
        return AppLanguage::localized(
                "No authentication agent is running to ask for your password. Start your "
                "desktop's polkit agent, then try again.");
    case OwnerAuthentication::Outcome::unavailable:
        return AppLanguage::localized(
                "Your password can't be asked for: polkit can't be reached on the system bus, or "
                "Orvanta's polkit actions aren't installed. Try again once they are.");
    // These outcomes give the same empty text as no obstacle; naming them instead of using a
    // default lets the compiler warn about an outcome added later.
    case OwnerAuthentication::Outcome::authenticated:
    case OwnerAuthentication::Outcome::failed:
    case OwnerAuthentication::Outcome::cancelled:
        break;
    }
    return {};
}

void LockPrompt::prompt()
{
    if (m_prompting)
        return;
    // Set before the task starts, so a second click in the same turn of the event loop finds it.
    setPrompting(true);
    // The coroutine runs at once up to its first suspension, and dropping the returned task does
    // not cancel it.
    unlockOnce();
}

QCoro::Task<> LockPrompt::unlockOnce()
{
    auto unlocking = Async::withCancellation(m_lock->unlock(), m_scope.token());
    try {
        co_await unlocking;
    } catch (const Async::Cancelled &) {
        // This screen went away; the lock carries on with the prompt without it.
        co_return;
    }
    // Reached only after the lock has answered; the cancelled path returns before this, since it
    // must not touch members of an object that is gone.
    setPrompting(false);
}

void LockPrompt::setPrompting(bool prompting)
{
    if (m_prompting == prompting)
        return;
    m_prompting = prompting;
    Q_EMIT promptingChanged();
}
