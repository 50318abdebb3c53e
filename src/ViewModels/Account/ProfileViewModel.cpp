/*
 * Loads the account's bank connections, game state and service version, and runs the sync and
 * removal of a single connection. Each new list of connections passes through setConnections,
 * which keeps the rows, the screen state and the change signal in step. The coroutines copy the
 * lifetime token before they first wait and test it after each wait, before touching a member,
 * because the model may be gone by then. Requests are awaited as outcomes, so a failure is a value
 * to test and does not cut the rest of an operation short.
 */
#include "ViewModels/Account/ProfileViewModel.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/BankingRouter.h"
#include "Networking/Routers/SystemRouter.h"
#include "Platform/Outcome.h"
#include "Services/BankingService.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Services/UserService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Settings/BankConnectionStatusTitle.h"
#include "ViewModels/Window/RetryHint.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

QString connectionsFailedText()
{
    return AppLanguage::localized("Could not load your banks. %1").arg(retryHint());
}

// The services keep nothing but the client, so each request may make its own. Plain functions,
// so that their frames hold everything they use.
QCoro::Task<> userProfileOver(APIClient &client, Async::CancellationToken token)
{
    // The service lives in this coroutine's frame. Awaiting its task here, and not handing that
    // task back to the caller, keeps the service alive until the request has ended.
    UserService users(client);
    auto fetching = users.fetchProfile(std::move(token));
    co_await fetching;
}

QCoro::Task<QList<BankConnection>> connectionsOver(APIClient &client,
                                                   Async::CancellationToken token)
{
    BankingService banking(client);
    auto listing = banking.fetchConnections(std::move(token));
    co_return (co_await listing).results;
}

// Passed on to the wallet too: a new level this screen does not celebrate waits there for a
// screen that does.
QCoro::Task<GamificationProfile> gamificationOver(APIClient &client, Async::CancellationToken token)
{
    const auto wallet = CoinStore::shared();
    // Taken before the request starts, so the ticket given to applyProfile dates from before the
    // wait and not from the moment the answer came.
    const CoinStore::Ticket coinTicket = wallet->ticket();
    GamificationService game(client);
    auto fetching = game.fetchProfile(std::move(token));
    auto profile = co_await fetching;
    wallet->applyProfile(profile, coinTicket);
    co_return profile;
}

QStringList sortedList(const QSet<QString> &ids)
{
    // A QSet has no defined order; sorting gives the view the same list for the same ids.
    QStringList list(ids.begin(), ids.end());
    list.sort();
    return list;
}

} // namespace

ProfileConnectionRow ProfileConnectionRow::from(const BankConnection &connection)
{
    // The values are matched to the fields by position and all five fields are strings, so a
    // swapped pair would still compile. The title is worded here and now, which is why a language
    // change has to build the rows again.
    return {connection.id, connection.institutionName, connection.status.rawValue(),
            bankConnectionStatusTitle(connection.status),
            connection.lastSyncedAt.value_or(QString())};
}

std::array<ListRole<ProfileConnectionRow>, 5> ProfileConnectionRow::roles()
{
    return {listRole<&ProfileConnectionRow::id>("id"),
            listRole<&ProfileConnectionRow::institutionName>("institutionName"),
            listRole<&ProfileConnectionRow::status>("status"),
            listRole<&ProfileConnectionRow::statusTitle>("statusTitle"),
            listRole<&ProfileConnectionRow::lastSyncedAt>("lastSyncedAt")};
}

ProfileViewModel::Dependencies ProfileViewModel::Dependencies::over(APIClient &client)
{
    // None of these lambdas is itself a coroutine; each only returns a task. A coroutine lambda
    // would read its captures from the lambda object after a suspension, and that object may be
    // gone by then.
    return {
            .fetchUserProfile =
                    [&client](Async::CancellationToken token) {
                        return userProfileOver(client, std::move(token));
                    },
            .listConnections =
                    [&client](Async::CancellationToken token) {
                        return connectionsOver(client, std::move(token));
                    },
            .fetchGamification =
                    [&client](Async::CancellationToken token) {
                        return gamificationOver(client, std::move(token));
                    },
            .fetchVersion =
                    [&client](Async::CancellationToken token) {
                        return client.request<SystemRouter, BackendVersionInfo>(
                                SystemRouter::version(), std::move(token));
                    },
            .syncConnection =
                    [&client](QString id, Async::CancellationToken token) {
                        return client.send(BankingRouter::syncConnection(id), std::move(token));
                    },
            .deleteConnection =
                    [&client](QString id, Async::CancellationToken token) {
                        return client.send(BankingRouter::deleteConnection(id), std::move(token));
                    },
            .noConnectedBankLeft = [] { AppRouter::shared()->setHasBankConnection(false); },
    };
}

ProfileViewModel::ProfileViewModel(QObject *parent)
    : ProfileViewModel(Dependencies::over(*APIClient::shared()), parent)
{ }

ProfileViewModel::ProfileViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_state([this] { auto loading = load(); })
{
    // m_rows is a member and dies with the model, so the QML engine must not delete it.
    keptByCpp(&m_rows);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &ProfileViewModel::updateRows);
}

QString ProfileViewModel::serverVersionText() const
{
    if (!m_serverVersion)
        return {};
    if (!m_serverVersion->commit)
        return m_serverVersion->version;
    return m_serverVersion->version + QStringLiteral(" (") + *m_serverVersion->commit + u')';
}

QStringList ProfileViewModel::syncingConnectionIdList() const
{
    return sortedList(m_syncingConnectionIds);
}

QStringList ProfileViewModel::deletingConnectionIdList() const
{
    return sortedList(m_deletingConnectionIds);
}

// Only this method moves isLoading and hasLoaded. A direct load(), such as the one the screen
// state starts, leaves both as they are.
QCoro::Task<> ProfileViewModel::loadIfNeeded()
{
    if (m_hasLoaded)
        co_return;
    const Async::CancellationToken token = m_lifetime.token();
    setLoading(true);
    auto loading = load();
    co_await loading;
    if (token.isCancelled())
        co_return;
    // Tested again because an overlapping call that also got past the first test may have set it
    // during the wait.
    if (!m_hasLoaded) {
        m_hasLoaded = true;
        Q_EMIT hasLoadedChanged();
    }
    setLoading(false);
}

QCoro::Task<> ProfileViewModel::load()
{
    const Async::CancellationToken token = m_lifetime.token();
    setError(std::nullopt);
    // Ended further down by setConnections or setFailed, whichever the connections' outcome leads
    // to; the other three requests do not affect the state.
    m_state.setAsking();
    // All four leave before any answer is awaited.
    auto user = Async::outcomeOf(m_dependencies.fetchUserProfile(token));
    // The tasks start when they are created, so the four requests overlap although their outcomes
    // are awaited one after another. A version that arrives first is held in its task until the
    // user, the connections and the game state have been dealt with.
    auto connections = Async::outcomeOf(m_dependencies.listConnections(token));
    auto game = Async::outcomeOf(m_dependencies.fetchGamification(token));
    auto version = Async::outcomeOf(m_dependencies.fetchVersion(token));

    // The profile is published by its service; here only its end matters.
    co_await user;
    if (token.isCancelled())
        co_return;
    auto listed = co_await connections;
    if (token.isCancelled())
        co_return;
    if (listed)
        setConnections(*listed);
    else
        m_state.setFailed(LocalizedText(&connectionsFailedText));
    if (auto fetched = co_await game; fetched && !token.isCancelled()) {
        m_gamification = std::move(*fetched);
        Q_EMIT gamificationChanged();
    }
    if (token.isCancelled())
        co_return;
    // Unlike the game state, which is announced after each successful fetch, the version is stored
    // and announced only when it differs from the one already held.
    if (auto fetched = co_await version;
        fetched && !token.isCancelled() && *fetched != m_serverVersion) {
        m_serverVersion = std::move(*fetched);
        Q_EMIT serverVersionChanged();
    }
}

// The id is taken by value so that the coroutine's frame owns it across the waits. A caller's
// string behind a reference could be gone before the id is removed from the set.
QCoro::Task<> ProfileViewModel::sync(QString connectionID)
{
    const Async::CancellationToken token = m_lifetime.token();
    m_syncingConnectionIds.insert(connectionID);
    Q_EMIT syncingConnectionIdsChanged();
    auto syncing = Async::outcomeOf(m_dependencies.syncConnection(connectionID, token));
    const auto synced = co_await syncing;
    if (token.isCancelled())
        co_return;
    if (!synced) {
        // The function is handed over and not its result, so the sentence can be worded in the
        // language chosen when it is shown. The message stays until another error replaces it or
        // load() clears it.
        setError(LocalizedText(&syncFailedText));
    } else {
        auto listing = Async::outcomeOf(m_dependencies.listConnections(token));
        const auto listed = co_await listing;
        if (token.isCancelled())
            co_return;
        // When the sync worked but the new list failed, the old rows stay and no error is set.
        if (listed)
            setConnections(*listed);
    }
    // Removed only after the new list is in place, so the connection counts as syncing until its
    // row is up to date.
    m_syncingConnectionIds.remove(connectionID);
    Q_EMIT syncingConnectionIdsChanged();
}

// Inside this class the name hides QObject::disconnect, so an unqualified call finds only this
// method.
QCoro::Task<> ProfileViewModel::disconnect(QString connectionID)
{
    const Async::CancellationToken token = m_lifetime.token();
    m_deletingConnectionIds.insert(connectionID);
    Q_EMIT deletingConnectionIdsChanged();
    auto removing = Async::outcomeOf(m_dependencies.deleteConnection(connectionID, token));
    const auto removed = co_await removing;
    if (token.isCancelled())
        co_return;
    if (!removed) {
        setError(LocalizedText(&disconnectFailedText));
    } else {
        // Copied after the wait, so a list that a load or sync brought in meanwhile is the one
        // reduced. Going through setConnections also turns the screen state to empty when the last
        // connection goes.
        QList<BankConnection> kept = m_connections;
        kept.removeIf(
                [&](const BankConnection &connection) { return connection.id == connectionID; });
        setConnections(kept);
        const bool anyConnected = std::ranges::any_of(m_connections, [](const auto &connection) {
            return connection.status == BankConnectionStatus::connected;
        });
        // Tests the status, not the number of rows: removing the connected bank while an expired
        // one remains still reports that none is left. An empty list reports it too.
        if (!anyConnected)
            m_dependencies.noConnectedBankLeft();
    }
    m_deletingConnectionIds.remove(connectionID);
    Q_EMIT deletingConnectionIdsChanged();
}

QString ProfileViewModel::syncFailedText()
{
    return AppLanguage::localized("Sync failed. Please try again.");
}

QString ProfileViewModel::disconnectFailedText()
{
    return AppLanguage::localized("Could not disconnect. Please try again.");
}

void ProfileViewModel::setConnections(const QList<BankConnection> &connections)
{
    m_connections = connections;
    updateRows();
    // The rows and the state are brought up to date before connectionsChanged goes out, so a
    // listener that reads them sees the new list in both.
    m_state.setAnswered(m_connections.isEmpty());
    Q_EMIT connectionsChanged();
}

void ProfileViewModel::updateRows()
{
    QList<ProfileConnectionRow> rows;
    rows.reserve(m_connections.size());
    for (const BankConnection &connection : m_connections)
        rows.append(ProfileConnectionRow::from(connection));
    m_rows.replace(std::move(rows));
}

void ProfileViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void ProfileViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
