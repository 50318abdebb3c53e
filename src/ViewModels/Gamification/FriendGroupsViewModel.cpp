/*
 * Turns each action on friend groups into a request to the service and writes the answer through
 * small setters that emit the change signals. load() keeps a fixed order, consent, groups,
 * selection, board, because each step depends on the one before it. create() and join() share
 * enter(), which like leave() settles the selection first and then lets refreshGroups() fetch the
 * list and the board. Members written after a wait are written only once a token taken beforehand
 * proves uncancelled, since the model may be gone by then.
 */
#include "ViewModels/Gamification/FriendGroupsViewModel.h"

#include "Models/FriendGroupList.h"
#include "Networking/FailureDescription.h"
#include "Platform/Outcome.h"
#include "Services/GamificationService.h"

#include <algorithm>
#include <utility>

namespace {

// Whether the field took a new value, so the caller tells its observers.
template<typename T> bool assign(T &field, const T &value)
{
    // Two empty optionals compare equal, so clearing a selection that is already clear tells
    // nobody.
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

FriendGroupsViewModel::FriendGroupsViewModel(std::shared_ptr<GamificationService> service,
                                             QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
{ }

void FriendGroupsViewModel::setSelectedGroupId(const std::optional<QString> &id)
{
    if (assign(m_selectedGroupId, id))
        Q_EMIT selectedGroupIdChanged();
}

void FriendGroupsViewModel::setShowJoin(bool show)
{
    if (assign(m_showJoin, show))
        Q_EMIT showJoinChanged();
}

void FriendGroupsViewModel::setJoinCode(const QString &code)
{
    if (assign(m_joinCode, code))
        Q_EMIT joinCodeChanged();
}

void FriendGroupsViewModel::setHasLoaded(bool loaded)
{
    if (assign(m_hasLoaded, loaded))
        Q_EMIT hasLoadedChanged();
}

void FriendGroupsViewModel::setBoard(std::optional<FriendGroupBoard> board)
{
    m_board = std::move(board);
    Q_EMIT boardChanged();
}

void FriendGroupsViewModel::setLoading(bool loading)
{
    if (assign(m_isLoading, loading))
        Q_EMIT isLoadingChanged();
}

void FriendGroupsViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void FriendGroupsViewModel::setFailure(const std::exception_ptr &failure)
{
    // The lambda holds its own exception_ptr, which keeps the exception alive after the catch
    // block that called this has ended.
    setError(LocalizedText([failure] { return failureDescription(failure); }));
}

void FriendGroupsViewModel::applyGroups(QList<FriendGroupSummary> groups, qint64 maxGroups)
{
    m_groups = std::move(groups);
    // Goes out before the cap is updated: a handler that reads maxGroups() here still gets the old
    // cap, and maxGroupsChanged follows if it differs.
    Q_EMIT groupsChanged();
    if (assign(m_maxGroups, maxGroups))
        Q_EMIT maxGroupsChanged();
}

QCoro::Task<> FriendGroupsViewModel::load()
{
    // The token lives in the coroutine's frame, so it can still be asked after a wait that the
    // model did not survive; m_work could not.
    const Async::CancellationToken token = m_work.token();
    setLoading(!m_board && m_groups.isEmpty());

    std::optional<FriendGroupConsentState> consent;
    try {
        auto asking = m_service->fetchFriendGroupConsent(token);
        consent = co_await asking;
    } catch (...) {
        // A cancelled request may fail too, but by then there may be no model to hold the error,
        // so it ends silently.
        if (token.isCancelled())
            co_return;
        setFailure(std::current_exception());
        setLoading(false);
        co_return;
    }
    if (token.isCancelled())
        co_return;
    m_consent = std::move(consent);
    Q_EMIT consentChanged();
    if (!hasConsent()) {
        // The selection is left alone here, so a later load that finds consent returns to the same
        // group if it is still listed.
        m_groups.clear();
        Q_EMIT groupsChanged();
        setBoard(std::nullopt);
        setLoading(false);
        co_return;
    }

    std::optional<FriendGroupList> list;
    try {
        auto listing = m_service->fetchFriendGroups(token);
        list = co_await listing;
    } catch (...) {
        if (token.isCancelled())
            co_return;
        setFailure(std::current_exception());
        setLoading(false);
        co_return;
    }
    if (token.isCancelled())
        co_return;
    applyGroups(std::move(list->groups), list->maxGroups);
    // Must be settled before loadBoard(), which reads the selection as it starts. With "b"
    // selected, a list of a, b keeps "b" and a list of a, c moves to "a"; an empty list clears the
    // selection, and loadBoard() then clears the board.
    const bool selectionListed = m_selectedGroupId
            && std::any_of(m_groups.cbegin(), m_groups.cend(),
                           [&](const FriendGroupSummary &group) {
                               return group.id == *m_selectedGroupId;
                           });
    if (!selectionListed)
        setSelectedGroupId(m_groups.isEmpty() ? std::nullopt : std::optional(m_groups.first().id));

    auto boarding = loadBoard();
    co_await boarding;
    // loadBoard() returns normally when cancelled, so its return alone does not show that the
    // model still stands.
    if (token.isCancelled())
        co_return;
    setError(std::nullopt);
    setLoading(false);
}

QCoro::Task<> FriendGroupsViewModel::loadBoard()
{
    if (!m_selectedGroupId) {
        setBoard(std::nullopt);
        co_return;
    }
    const Async::CancellationToken token = m_work.token();
    // A copy, because the selection can change while the request is out.
    const QString groupId = *m_selectedGroupId;
    try {
        auto fetching = m_service->fetchFriendGroupBoard(groupId, token);
        auto board = co_await fetching;
        if (token.isCancelled())
            co_return;
        setBoard(std::move(board));
        setError(std::nullopt);
    } catch (...) {
        if (token.isCancelled())
            co_return;
        setFailure(std::current_exception());
        // Compared with the selection as it is now, not with groupId. An empty selection differs
        // from any id, so a board left over after the selection was cleared goes as well.
        if (m_board && m_board->id != m_selectedGroupId)
            setBoard(std::nullopt);
    }
}

QCoro::Task<> FriendGroupsViewModel::refreshGroups()
{
    const Async::CancellationToken token = m_work.token();
    // outcomeOf turns a failure into an empty outcome instead of an exception, so the board is
    // still fetched when the list could not be.
    auto listing = Async::outcomeOf(m_service->fetchFriendGroups(token));
    auto list = co_await listing;
    if (token.isCancelled())
        co_return;
    if (list)
        applyGroups(std::move(list->groups), list->maxGroups);
    auto boarding = loadBoard();
    co_await boarding;
}

QCoro::Task<bool> FriendGroupsViewModel::create(QString name)
{
    // The request is made before enter() runs and moves into it as a task; enter() awaits it
    // inside its own try, so a failure of either create() or join() is handled there.
    auto entering = enter(m_service->createFriendGroup(name, m_work.token()));
    co_return co_await entering;
}

QCoro::Task<bool> FriendGroupsViewModel::join(QString code)
{
    auto entering = enter(m_service->joinFriendGroup(code, m_work.token()));
    co_return co_await entering;
}

QCoro::Task<bool> FriendGroupsViewModel::enter(QCoro::Task<FriendGroupBoard> entering)
{
    const Async::CancellationToken token = m_work.token();
    setError(std::nullopt);
    QString groupId;
    try {
        const FriendGroupBoard board = co_await entering;
        // Only the id is kept from the answer; the board on screen comes from the fetch in
        // refreshGroups().
        groupId = board.id;
    } catch (...) {
        if (!token.isCancelled())
            setFailure(std::current_exception());
        co_return false;
    }
    if (token.isCancelled())
        co_return false;
    // Selected before the refresh, so that loadBoard() inside it asks for the group just entered
    // and not the former one.
    setSelectedGroupId(groupId);
    auto refreshing = refreshGroups();
    co_await refreshing;
    // True means that the service accepted the entry. A refresh that fails afterwards shows in
    // error but does not change the answer.
    co_return true;
}

QCoro::Task<> FriendGroupsViewModel::leave(QString groupId)
{
    const Async::CancellationToken token = m_work.token();
    setError(std::nullopt);
    try {
        auto leaving = m_service->leaveFriendGroup(groupId, token);
        co_await leaving;
    } catch (...) {
        if (!token.isCancelled())
            setFailure(std::current_exception());
        co_return;
    }
    if (token.isCancelled())
        co_return;
    // With the selection cleared first, the loadBoard() at the end of refreshGroups() takes its
    // empty branch and removes the board without a request.
    setSelectedGroupId(std::nullopt);
    auto refreshing = refreshGroups();
    co_await refreshing;
}

QCoro::Task<> FriendGroupsViewModel::removeMember(QString memberId)
{
    if (!m_selectedGroupId)
        co_return;
    const Async::CancellationToken token = m_work.token();
    setError(std::nullopt);
    try {
        auto removing = m_service->removeFriendGroupMember(*m_selectedGroupId, memberId, token);
        co_await removing;
    } catch (...) {
        if (!token.isCancelled())
            setFailure(std::current_exception());
        co_return;
    }
    if (token.isCancelled())
        co_return;
    // Only the board is read again; the list of groups stays as it was last fetched.
    auto boarding = loadBoard();
    co_await boarding;
}

QCoro::Task<std::optional<FriendGroupInvite>> FriendGroupsViewModel::createInvite()
{
    if (!m_selectedGroupId)
        co_return std::nullopt;
    const Async::CancellationToken token = m_work.token();
    setError(std::nullopt);
    try {
        auto inviting = m_service->createFriendGroupInvite(*m_selectedGroupId, token);
        // No token check is needed on success, because the invite goes straight to the caller and
        // no member is written.
        co_return co_await inviting;
    } catch (...) {
        if (!token.isCancelled())
            setFailure(std::current_exception());
        co_return std::nullopt;
    }
}

QCoro::Task<> FriendGroupsViewModel::setConsent(bool granted)
{
    const Async::CancellationToken token = m_work.token();
    setError(std::nullopt);
    try {
        auto answering = m_service->setFriendGroupConsent(granted, token);
        co_await answering;
    } catch (...) {
        if (!token.isCancelled())
            setFailure(std::current_exception());
        co_return;
    }
    if (token.isCancelled())
        co_return;
    // The setter is silent when the value stays the same, so going through false makes
    // hasLoadedChanged fire even if the flag was already true.
    setHasLoaded(false);
    setHasLoaded(true);
    auto loading = load();
    co_await loading;
}
