#include "ViewModels/App/LockPrompt.h"

#include "Platform/Async.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/AppLock.h"

LockPrompt::LockPrompt(QObject *parent)
    : QObject(parent)
    , m_lock(AppLock::shared())
{
    connect(AppTranslator::shared(), &AppTranslator::languageRevisionChanged, this,
            &LockPrompt::biometryNameChanged);
}

LockPrompt::~LockPrompt() = default;

QString LockPrompt::biometryName()
{
    return AppLock::biometryName();
}

void LockPrompt::prompt()
{
    if (m_prompting)
        return;
    // Set before the task starts, so a second click in the same turn of the event loop finds it.
    setPrompting(true);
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
    setPrompting(false);
}

void LockPrompt::setPrompting(bool prompting)
{
    if (m_prompting == prompting)
        return;
    m_prompting = prompting;
    Q_EMIT promptingChanged();
}
