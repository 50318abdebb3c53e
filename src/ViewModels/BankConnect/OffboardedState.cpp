/*
 * Looks up the disconnected bank's texts from the reason on each read and passes the notice's
 * events to the shared store. The only state kept here is the reason and the QML function to call
 * at the end. The refresh is a free coroutine: refreshAfterConnect() gives it its own shared
 * pointers and a copy of that function, so nothing in it depends on the object that started it.
 */
#include "ViewModels/BankConnect/OffboardedState.h"

#include "Models/OffboardedCopy.h"
#include "Models/OffboardedNotice.h"
#include "Models/TransactionChanges.h"
#include "Services/OffboardedStore.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/AppRouter.h"

#include <QCoroTask>
#include <QJSEngine>
#include <QPointer>
#include <QQmlInfo>

#include <functional>

namespace {

OffboardedCopy copyFor(OffboardedReason reason)
{
    return OffboardedCopy::forNotice(OffboardedNotice {reason, {}});
}

// Every step reports its own failures and never throws, so the last step always runs.
QCoro::Task<> refreshAfterReconnect(std::shared_ptr<AppRouter> router,
                                    std::shared_ptr<OffboardedStore> store,
                                    std::shared_ptr<TransactionChanges> changes,
                                    std::function<void()> finished)
{
    // The next step starts only once this one has ended, so the store is asked after the router
    // has its answer.
    auto checkingBank = router->refreshBankConnection();
    co_await checkingBank;
    auto refreshingNotice = store->refresh();
    co_await refreshingNotice;
    // Adding one to the current count gives a new value on each run, so a second refresh is
    // noticed as well as the first.
    changes->setListsStaleCount(changes->listsStaleCount() + 1);
    finished();
}

} // namespace

OffboardedState::OffboardedState(QObject *parent)
    : QObject(parent)
    , m_router(AppRouter::shared())
    , m_store(OffboardedStore::shared())
    , m_changes(TransactionChanges::shared())
{
    // The texts are not cached, so announcing the change is enough for bindings to read them again
    // in the new language.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &OffboardedState::copyChanged);
}

OffboardedState::~OffboardedState() = default;

void OffboardedState::setReason(const QString &rawValue)
{
    const std::optional<OffboardedReason> reason = OffboardedReason::fromRawValue(rawValue);
    if (!reason) {
        qmlWarning(this) << "reason must be the raw value of a disconnection reason, not "
                         << rawValue;
        return;
    }
    // The initial reason is inactive, so setting "inactive" first emits nothing.
    if (*reason == m_reason)
        return;
    m_reason = *reason;
    Q_EMIT reasonChanged();
    Q_EMIT copyChanged();
}

QString OffboardedState::title() const
{
    return copyFor(m_reason).title;
}

QString OffboardedState::body() const
{
    return copyFor(m_reason).body;
}

QString OffboardedState::primaryTitle() const
{
    return copyFor(m_reason).primaryTitle;
}

void OffboardedState::setConnectFinished(const QJSValue &action)
{
    if (!action.isCallable() && !action.isNull() && !action.isUndefined()) {
        qmlWarning(this) << "connectFinished must be a function, null or undefined, not "
                         << action.toString();
        return;
    }
    m_connectFinished = action;
    Q_EMIT connectFinishedChanged();
}

void OffboardedState::reconnectTapped()
{
    m_store->noteReconnectTapped();
}

void OffboardedState::refreshAfterConnect()
{
    // The caller's function belongs to its engine; an engine that went away meanwhile takes the
    // last step with it.
    const QPointer<QJSEngine> engine = qjsEngine(this);
    // The function is copied now: setting connectFinished during the refresh affects only later
    // ones. Without a QML engine the pointer is null and the call is skipped.
    auto finished = [engine, action = m_connectFinished]() mutable {
        if (engine && action.isCallable())
            action.call();
    };
    // The task is dropped on purpose: a QCoro coroutine starts at once and runs on without its
    // handle.
    refreshAfterReconnect(m_router, m_store, m_changes, std::move(finished));
}

void OffboardedState::componentComplete()
{
    m_store->noteNoticeShown();
}
