// Friend groups: private boards on which users who know each other compare the XP of the period
// a board covers. Holds the user's data-sharing consent, the groups, the group picked on screen
// and its board, the cap on groups, and the plain state of the join sheet (its flag and a join
// code handed over by a link), which the operations never read.
//
// Main thread only; bound to its screen: destroying the model stops its requests. Operations
// may overlap; each assigns when its own answer arrives, the last winning. None throws: failures
// leave the client's description in error (create and join also answer false, createInvite
// none).
//
// The board shown always belongs to the selected group: a failed board fetch keeps the board
// only while it is that group's, so picking another group never leaves the previous group's
// members on screen.
//
// Notifications: consent, groups and board on every assignment; the rest only on a real change.
#pragma once

#include "Models/FriendGroupBoard.h"
#include "Models/FriendGroupConsentState.h"
#include "Models/FriendGroupInvite.h"
#include "Models/FriendGroupSummary.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

class GamificationService;

class FriendGroupsViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 maxGroups READ maxGroups NOTIFY maxGroupsChanged)
    // Only while a load that started with nothing on screen runs.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool hasConsent READ hasConsent NOTIFY consentChanged)
    Q_PROPERTY(bool showJoin READ showJoin WRITE setShowJoin NOTIFY showJoinChanged)
    Q_PROPERTY(QString joinCode READ joinCode WRITE setJoinCode NOTIFY joinCodeChanged)
    // Set by the Friends content when it first appears, so that it loads once.
    Q_PROPERTY(bool hasLoaded READ hasLoaded WRITE setHasLoaded NOTIFY hasLoadedChanged)

public:
    explicit FriendGroupsViewModel(std::shared_ptr<GamificationService> service,
                                   QObject *parent = nullptr);

    // The service the model asks, for the sheets that ask it too.
    const std::shared_ptr<GamificationService> &service() const { return m_service; }
    const std::optional<FriendGroupConsentState> &consent() const { return m_consent; }
    bool hasConsent() const { return m_consent && m_consent->granted; }
    // In the service's order.
    const QList<FriendGroupSummary> &groups() const { return m_groups; }
    const std::optional<FriendGroupBoard> &board() const { return m_board; }
    qint64 maxGroups() const { return m_maxGroups; }
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    // The failure itself, for a form that shows it as its own.
    const std::optional<LocalizedText> &errorCause() const { return m_error.cause(); }
    // Picking a group sets it and then calls loadBoard().
    const std::optional<QString> &selectedGroupId() const { return m_selectedGroupId; }
    void setSelectedGroupId(const std::optional<QString> &id);

    bool showJoin() const { return m_showJoin; }
    void setShowJoin(bool show);
    QString joinCode() const { return m_joinCode; }
    void setJoinCode(const QString &code);
    bool hasLoaded() const { return m_hasLoaded; }
    void setHasLoaded(bool loaded);

    // The consent answer, then with consent the groups, keeping the selection while its group is
    // listed (else the first group), then its board. Without consent no group is asked for and
    // none is shown.
    QCoro::Task<> load();
    // The selected group's board; none when nothing is selected.
    QCoro::Task<> loadBoard();
    // Both select the group they answer and fetch the groups and its board again.
    QCoro::Task<bool> create(QString name);
    QCoro::Task<bool> join(QString code);
    // Ends with nothing selected and no board, even while other groups remain.
    QCoro::Task<> leave(QString groupId);
    // A member of the selected group's board; nothing without a selection.
    QCoro::Task<> removeMember(QString memberId);
    // Nothing without a selection.
    QCoro::Task<std::optional<FriendGroupInvite>> createInvite();
    // Sends the answer, then loads again as the Friends content does on first appearance.
    QCoro::Task<> setConsent(bool granted);

Q_SIGNALS:
    void consentChanged();
    void groupsChanged();
    void boardChanged();
    void maxGroupsChanged();
    void isLoadingChanged();
    void errorChanged();
    void selectedGroupIdChanged();
    void showJoinChanged();
    void joinCodeChanged();
    void hasLoadedChanged();

private:
    // The groups and their cap again, silently kept on failure, then the selected board.
    QCoro::Task<> refreshGroups();
    // create() and join(): the group answered becomes the selection.
    QCoro::Task<bool> enter(QCoro::Task<FriendGroupBoard> entering);
    void applyGroups(QList<FriendGroupSummary> groups, qint64 maxGroups);
    void setBoard(std::optional<FriendGroupBoard> board);
    void setLoading(bool loading);
    void setError(const std::optional<LocalizedText> &error);
    void setFailure(const std::exception_ptr &failure);

    const std::shared_ptr<GamificationService> m_service;
    std::optional<FriendGroupConsentState> m_consent;
    QList<FriendGroupSummary> m_groups;
    std::optional<FriendGroupBoard> m_board;
    qint64 m_maxGroups = 0;
    bool m_isLoading = false;
    LocalizedMessage m_error {this, &FriendGroupsViewModel::errorChanged};
    std::optional<QString> m_selectedGroupId;
    bool m_showJoin = false;
    QString m_joinCode;
    bool m_hasLoaded = false;

    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
