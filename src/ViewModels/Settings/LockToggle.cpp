/*
 * Mirrors the application lock for a settings switch: isOn is read from AppLock at each call and
 * the lock's own signal is passed on, while availability is asked for once at construction and
 * cached.
 */
#include "ViewModels/Settings/LockToggle.h"

#include "Platform/Async.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/AppLock.h"

LockToggle::LockToggle(std::shared_ptr<AppLock> lock, QObject *parent)
    : QObject(parent)
    , m_lock(std::move(lock))
{
    connect(m_lock.get(), &AppLock::isEnabledChanged, this, &LockToggle::isOnChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &LockToggle::titleChanged);
    auto probing = probe();
}

LockToggle::~LockToggle() = default;

bool LockToggle::isOn() const
{
    return m_lock->isEnabled();
}

QString LockToggle::title() const
{
    return AppLanguage::localized("Lock with %1").arg(AppLock::biometryName());
}

void LockToggle::set(bool on)
{
    // The task is started but not awaited; it runs on after this handle is gone.
    auto changing = on ? m_lock->enable() : m_lock->disable();
}

QCoro::Task<> LockToggle::probe()
{
    try {
        // The code after the wait touches members, so the wait is tied to m_scope: destroying the
        // switch ends it with Cancelled.
        auto asking = Async::withCancellation(m_lock->canPrompt(), m_scope.token());
        const bool available = co_await asking;
        if (m_isAvailable != available) {
            m_isAvailable = available;
            Q_EMIT isAvailableChanged();
        }
    } catch (const Async::Cancelled &) {
        co_return;
    }
}
