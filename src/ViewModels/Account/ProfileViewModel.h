// What the profile screen and the settings window show of the signed-in account besides the
// user's own profile: the bank connections, the game state and the service's version, and the
// two actions on one connection (sync now, disconnect).
//
// A load starts its four requests at once and applies the answers in the order they were asked
// for; a request that fails keeps what was shown before, silently. Every answer is applied as it
// arrives (no generation guard): the last to arrive wins. The state tells the connections: failed,
// with "Try again", while their list failed before one came; empty for an account without banks.
//
// Main thread only: the operations of one model may overlap (a sync during a load, two syncs),
// and they keep their writes apart by all landing here. Every request ends with the model.
#pragma once

#include "Models/BackendVersionInfo.h"
#include "Models/BankConnection.h"
#include "Models/GamificationProfile.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class APIClient;

// One bank connection as the profile screens draw it.
struct ProfileConnectionRow
{
    QString id;
    QString institutionName;
    // The status's raw value: "connected", "expired", …
    QString status;
    // "Connected", "Expired", … in the language of the moment.
    QString statusTitle;
    QString lastSyncedAt;

    static ProfileConnectionRow from(const BankConnection &connection);
    static std::array<ListRole<ProfileConnectionRow>, 5> roles();
};

class ProfileViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KeyedListModelBase *connections READ connectionsModel CONSTANT)
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(bool hasGamification READ hasGamification NOTIFY gamificationChanged)
    Q_PROPERTY(QString serverVersion READ serverVersionText NOTIFY serverVersionChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QStringList syncingConnectionIds READ syncingConnectionIdList NOTIFY
                       syncingConnectionIdsChanged)
    Q_PROPERTY(QStringList deletingConnectionIds READ deletingConnectionIdList NOTIFY
                       deletingConnectionIdsChanged)

public:
    // What the model reaches outside itself; each request throws on failure.
    struct Dependencies
    {
        // Reads the signed-in user's profile, which the service publishes to the user store.
        std::function<QCoro::Task<>(Async::CancellationToken)> fetchUserProfile;
        // The first page of the connections.
        std::function<QCoro::Task<QList<BankConnection>>(Async::CancellationToken)> listConnections;
        std::function<QCoro::Task<GamificationProfile>(Async::CancellationToken)> fetchGamification;
        std::function<QCoro::Task<BackendVersionInfo>(Async::CancellationToken)> fetchVersion;
        std::function<QCoro::Task<>(QString id, Async::CancellationToken)> syncConnection;
        std::function<QCoro::Task<>(QString id, Async::CancellationToken)> deleteConnection;
        // Told when a removal left no connection with the status connected.
        std::function<void()> noConnectedBankLeft;

        // The user, banking and gamification services over `client`, which must outlive the
        // model, and the shared router.
        static Dependencies over(APIClient &client);
    };

    // Over the shared client.
    explicit ProfileViewModel(QObject *parent = nullptr);
    explicit ProfileViewModel(Dependencies dependencies, QObject *parent = nullptr);

    const QList<BankConnection> &connections() const { return m_connections; }
    KeyedListModelBase *connectionsModel() { return &m_rows; }
    ScreenState *state() { return &m_state; }
    const std::optional<GamificationProfile> &gamification() const { return m_gamification; }
    bool hasGamification() const { return m_gamification.has_value(); }
    const std::optional<BackendVersionInfo> &serverVersion() const { return m_serverVersion; }
    // "1.4.2 (abc123)", "1.4.2" without a commit, empty before it is known.
    QString serverVersionText() const;
    bool isLoading() const { return m_isLoading; }
    bool hasLoaded() const { return m_hasLoaded; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const QSet<QString> &syncingConnectionIds() const { return m_syncingConnectionIds; }
    const QSet<QString> &deletingConnectionIds() const { return m_deletingConnectionIds; }
    QStringList syncingConnectionIdList() const;
    QStringList deletingConnectionIdList() const;

    // The first load of a screen; nothing once a first load has finished, whatever its outcome.
    QCoro::Task<> loadIfNeeded();
    // Fetches everything again. Clears the last error.
    QCoro::Task<> load();
    // Asks the service to sync the connection, then lists the connections again.
    QCoro::Task<> sync(QString connectionID);
    // Removes the connection on the service and from the list; the list is not fetched again.
    QCoro::Task<> disconnect(QString connectionID);

    static QString syncFailedText();
    static QString disconnectFailedText();

Q_SIGNALS:
    void connectionsChanged();
    void gamificationChanged();
    void serverVersionChanged();
    void isLoadingChanged();
    void hasLoadedChanged();
    void errorChanged();
    void syncingConnectionIdsChanged();
    void deletingConnectionIdsChanged();

private:
    void setConnections(const QList<BankConnection> &connections);
    void updateRows();
    void setLoading(bool loading);
    void setError(const std::optional<LocalizedText> &error);

    const Dependencies m_dependencies;
    QList<BankConnection> m_connections;
    KeyedListModel<ProfileConnectionRow> m_rows;
    std::optional<GamificationProfile> m_gamification;
    std::optional<BackendVersionInfo> m_serverVersion;
    bool m_isLoading = false;
    bool m_hasLoaded = false;
    LocalizedMessage m_error {this, &ProfileViewModel::errorChanged};
    ScreenState m_state;
    QSet<QString> m_syncingConnectionIds;
    QSet<QString> m_deletingConnectionIds;
    Async::CancellationScope m_lifetime;
};
