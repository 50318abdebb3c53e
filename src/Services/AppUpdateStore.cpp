/*
 * Holds the current update verdict as two optional states, required and recommended, and signals
 * when either changes. refresh() fetches a verdict and apply() sorts it into those states, while
 * applyRequiredToShared() brings in a required one from any thread. Each path through apply()
 * settles both states, so they are not left set together. Dismissing or accepting a recommendation
 * records its version, which apply() consults the next time.
 */
#include "Services/AppUpdateStore.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/SystemRouter.h"
#include "Platform/SharedInstance.h"

#include <QPointer>

#include <exception>

namespace {

SharedInstance<AppUpdateStore> &sharedAppUpdateStore()
{
    static SharedInstance<AppUpdateStore> store("AppUpdateStore");
    return store;
}

QCoro::Task<AppVersionVerdict> checkWithSharedClient()
{
    auto requesting = APIClient::shared()->request<SystemRouter, AppVersionVerdict>(
            SystemRouter::appVersion(), Async::CancellationToken::never());
    co_return co_await requesting;
}

} // namespace

AppUpdateStore::AppUpdateStore(Check check, DismissedUpdateStore dismissals, QObject *parent)
    : QObject(parent)
    , m_check(std::move(check))
    , m_dismissals(dismissals)
{ }

AppUpdateStore::AppUpdateStore(QObject *parent)
    : AppUpdateStore(&checkWithSharedClient, DismissedUpdateStore(), parent)
{ }

std::shared_ptr<AppUpdateStore> AppUpdateStore::shared()
{
    return sharedAppUpdateStore().get();
}

void AppUpdateStore::setShared(std::shared_ptr<AppUpdateStore> store)
{
    sharedAppUpdateStore().set(std::move(store));
}

QCoro::Task<> AppUpdateStore::refresh()
{
    // The shared store can be replaced while the check is out; the verdict then has no reader.
    const QPointer<AppUpdateStore> self(this);
    std::optional<AppVersionVerdict> verdict;
    try {
        auto checking = m_check();
        verdict = co_await checking;
    } catch (const std::exception &) {
        co_return;
    }
    // The store may have been destroyed during the wait, so after the co_await its members are
    // reached only through this pointer.
    if (self)
        apply(*verdict);
}

void AppUpdateStore::apply(const AppVersionVerdict &verdict)
{
    switch (verdict.status.value()) {
    case AppUpdateStatus::required:
        applyRequired(verdict);
        return;
    case AppUpdateStatus::recommended: {
        setRequired(std::nullopt);
        const std::optional<QString> &version = verdict.recommendedVersion;
        // The version must be present before it is compared: two empty optionals are equal, so a
        // recommendation without a version would otherwise count as accepted whenever nothing has
        // been accepted yet. With "2.4" dismissed, "2.4" stays hidden and "2.5" is offered.
        const bool declined = version
                && (version == m_dismissals.dismissedVersion() || version == m_acceptedThisLaunch);
        setRecommended(declined ? std::nullopt : std::optional(verdict));
        return;
    }
    case AppUpdateStatus::upToDate:
    case AppUpdateStatus::unknown:
        setRequired(std::nullopt);
        setRecommended(std::nullopt);
        return;
    }
}

void AppUpdateStore::applyRequiredToShared(const AppVersionVerdict &verdict)
{
    // The queued connection defers the call even when the caller is already on the store's thread.
    // The lambda asks for the shared store again when it runs, and Qt discards the call if the
    // store it was queued on has been destroyed by then.
    QMetaObject::invokeMethod(
            shared().get(), [verdict] { shared()->applyRequired(verdict); }, Qt::QueuedConnection);
}

void AppUpdateStore::applyRequired(const AppVersionVerdict &verdict)
{
    auto required = verdict;
    // A later verdict without error text would otherwise blank the explanation already held.
    if (!required.error && m_required)
        required.error = m_required->error;
    setRequired(required);
    setRecommended(std::nullopt);
}

void AppUpdateStore::dismissRecommended()
{
    // A recommendation without a version leaves nothing to remember, so the next check can offer
    // it again.
    if (m_recommended && m_recommended->recommendedVersion)
        m_dismissals.dismiss(*m_recommended->recommendedVersion);
    setRecommended(std::nullopt);
}

std::optional<AppVersionVerdict> AppUpdateStore::acceptRecommended()
{
    // Copied before the state is cleared below, since the caller still needs the verdict.
    const std::optional<AppVersionVerdict> accepted = m_recommended;
    if (accepted)
        setAcceptedThisLaunch(accepted->recommendedVersion);
    setRecommended(std::nullopt);
    return accepted;
}

void AppUpdateStore::setRequired(const std::optional<AppVersionVerdict> &verdict)
{
    // An equal verdict emits nothing, so repeated checks with the same answer do not disturb
    // listeners. The member is assigned before the signal, so handlers read the new value.
    if (m_required == verdict)
        return;
    m_required = verdict;
    Q_EMIT requiredChanged();
}

void AppUpdateStore::setRecommended(const std::optional<AppVersionVerdict> &verdict)
{
    if (m_recommended == verdict)
        return;
    m_recommended = verdict;
    Q_EMIT recommendedChanged();
}

void AppUpdateStore::setAcceptedThisLaunch(const std::optional<QString> &version)
{
    if (m_acceptedThisLaunch == version)
        return;
    m_acceptedThisLaunch = version;
    Q_EMIT acceptedThisLaunchChanged();
}
