/*
 * Translates the friend-group model into what the Friends page draws. setGroups connects the
 * model's signals to three update methods, which derive the page state, the chips and the board
 * rows afresh from the model; the header values are read from the model directly. Actions go the
 * other way: they check that a model or board is there, call the model, and leave its signals to
 * bring the result back. The model is held weakly and may vanish at any wait.
 */
#include "ViewModels/Gamification/FriendGroupsSectionScreen.h"

FriendGroupsSectionScreen::FriendGroupsSectionScreen(QObject *parent)
    : QObject(parent)
{
    // showsChips depends on the number of chips alone, so a change of selection need not announce
    // it.
    connect(&m_chips, &KeyedListModelBase::countChanged, this,
            &FriendGroupsSectionScreen::chipsChanged);
}

// The order of the tests decides: loading hides everything else, and missing consent shows the
// invitation even when groups are present.
FriendGroupsSectionScreen::State
FriendGroupsSectionScreen::stateFor(bool isLoading, bool hasConsent, bool hasGroups)
{
    if (isLoading)
        return Loading;
    if (!hasConsent)
        return Invitation;
    return hasGroups ? Groups : Empty;
}

QList<FriendGroupChip> FriendGroupsSectionScreen::chipsOf(const QList<FriendGroupSummary> &groups,
                                                          const std::optional<QString> &selectedId)
{
    QList<FriendGroupChip> chips;
    chips.reserve(groups.size());
    // An empty selectedId equals no id, so without a selection no chip is marked.
    for (const auto &group : groups)
        chips.append({.id = group.id, .name = group.name, .selected = selectedId == group.id});
    return chips;
}

QList<FriendGroupBoardRowItem>
FriendGroupsSectionScreen::rowsOf(const QList<FriendGroupEntry> &entries)
{
    QList<FriendGroupBoardRowItem> rows;
    rows.reserve(entries.size());
    // A missing rank change becomes 0 with knowsRankDelta false, which keeps a new member apart
    // from one whose rank did not move.
    for (const auto &entry : entries)
        rows.append({.id = entry.id,
                     .rank = entry.rank,
                     .displayName = entry.displayName,
                     .xp = entry.xp,
                     .isCurrentUser = entry.isCurrentUser,
                     .knowsRankDelta = entry.rankDelta.has_value(),
                     .rankDelta = entry.rankDelta.value_or(0),
                     .canRemove = entry.canRemove});
    return rows;
}

void FriendGroupsSectionScreen::setGroups(FriendGroupsViewModel *groups)
{
    if (m_groups == groups)
        return;
    // Drops only the connections from the former model to this object; its other listeners stay
    // connected.
    if (m_groups)
        disconnect(m_groups, nullptr, this, nullptr);
    m_groups = groups;
    if (m_groups) {
        // groupsChanged is connected here and again below, because a new list of groups can change
        // both the page state and the chips.
        for (const auto signal :
             {&FriendGroupsViewModel::isLoadingChanged, &FriendGroupsViewModel::consentChanged,
              &FriendGroupsViewModel::groupsChanged})
            connect(m_groups, signal, this, &FriendGroupsSectionScreen::updateState);
        connect(m_groups, &FriendGroupsViewModel::groupsChanged, this,
                &FriendGroupsSectionScreen::updateChips);
        connect(m_groups, &FriendGroupsViewModel::selectedGroupIdChanged, this,
                &FriendGroupsSectionScreen::updateChips);
        connect(m_groups, &FriendGroupsViewModel::boardChanged, this,
                &FriendGroupsSectionScreen::updateBoard);
        connect(m_groups, &FriendGroupsViewModel::errorChanged, this,
                &FriendGroupsSectionScreen::errorChanged);
    }
    Q_EMIT groupsChanged();
    // The new model may have been filled before it was connected, so everything is derived once by
    // hand. This also clears the page when the model is null.
    updateState();
    updateChips();
    updateBoard();
    Q_EMIT errorChanged();
}

QString FriendGroupsSectionScreen::boardName() const
{
    return hasBoard() ? m_groups->board()->name : QString();
}

double FriendGroupsSectionScreen::memberCount() const
{
    return hasBoard() ? double(m_groups->board()->memberCount) : 0;
}

double FriendGroupsSectionScreen::maxMembers() const
{
    return hasBoard() ? double(m_groups->board()->maxMembers) : 0;
}

bool FriendGroupsSectionScreen::canInvite() const
{
    // A board with 10 of 10 members gives false, one with 9 of 10 gives true, and no board gives
    // false.
    return hasBoard() && m_groups->board()->memberCount < m_groups->board()->maxMembers;
}

void FriendGroupsSectionScreen::appear()
{
    if (!m_groups || m_groups->hasLoaded())
        return;
    // Set before the load starts, so that a second appearance during it does not start another.
    m_groups->setHasLoaded(true);
    refresh();
}

void FriendGroupsSectionScreen::selectGroup(const QString &groupId)
{
    // selectAndLoad uses the model without a check of its own, so this one must come first.
    if (m_groups)
        selectAndLoad(groupId);
}

void FriendGroupsSectionScreen::invite()
{
    // canInvite is true only with a board, and therefore a model, which createInvite relies on.
    if (canInvite())
        createInvite();
}

void FriendGroupsSectionScreen::leave()
{
    // The group to leave is taken from the board on screen, not from the selected id.
    if (hasBoard())
        m_groups->leave(m_groups->board()->id);
}

void FriendGroupsSectionScreen::removeMember(const QString &memberId)
{
    if (m_groups)
        m_groups->removeMember(memberId);
}

QCoro::Task<> FriendGroupsSectionScreen::refresh()
{
    // The model may go while it loads; its own scope then ends the load.
    const QPointer<FriendGroupsViewModel> groups(m_groups);
    if (groups)
        co_await groups->load();
}

// The id is taken by value: the coroutine keeps its own copy, while a reference could outlive the
// caller's string across the wait.
QCoro::Task<> FriendGroupsSectionScreen::selectAndLoad(QString groupId)
{
    // The model may go while the board loads; its own scope then ends the load.
    const QPointer<FriendGroupsViewModel> groups(m_groups);
    // The selection must be set first, since loadBoard is given no id.
    groups->setSelectedGroupId(groupId);
    co_await groups->loadBoard();
}

QCoro::Task<> FriendGroupsSectionScreen::createInvite()
{
    // The model, or the section, may go while the invite is made; the model's scope then ends it.
    const QPointer<FriendGroupsSectionScreen> self(this);
    auto invite = co_await m_groups->createInvite();
    // A failed creation returns an empty invite and emits nothing here; the pointer is tested
    // first because the signal belongs to this object.
    if (self && invite)
        Q_EMIT inviteCreated(invite->code, invite->url);
}

void FriendGroupsSectionScreen::updateState()
{
    // Without a model the page counts as loading, which is also the state it starts in.
    const State state = m_groups
            ? stateFor(m_groups->isLoading(), m_groups->hasConsent(), !m_groups->groups().isEmpty())
            : Loading;
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void FriendGroupsSectionScreen::updateChips()
{
    m_chips.replace(m_groups ? chipsOf(m_groups->groups(), m_groups->selectedGroupId())
                             : QList<FriendGroupChip>());
}

void FriendGroupsSectionScreen::updateBoard()
{
    // The rows are replaced before the signal, so a handler of boardChanged finds rows that match
    // the header. The signal goes out on every call, even when the board is the same.
    m_rows.replace(hasBoard() ? rowsOf(m_groups->board()->entries)
                              : QList<FriendGroupBoardRowItem>());
    Q_EMIT boardChanged();
}
