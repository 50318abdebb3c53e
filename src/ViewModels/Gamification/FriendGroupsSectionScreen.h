// The Friends page of the leaderboard as it draws the friend-group model: which of its four
// states shows (loading, the invitation, no groups, the groups), the chips to choose a group by
// (only with two groups or more), the chosen group's board with its header and rows, and the
// actions on it. The sheets it opens are the model's flags, which the leaderboard presents.
//
// The model is loaded once when the page first shows (hasLoaded), again on Refresh. Button
// actions run to the end even when the page goes; the first load stops with the page.
//
// Main thread only.
#pragma once

#include "ViewModels/Gamification/FriendGroupsViewModel.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

struct FriendGroupChip
{
    QString id;
    QString name;
    bool selected = false;

    bool operator==(const FriendGroupChip &) const = default;

    static std::array<ListRole<FriendGroupChip>, 3> roles()
    {
        return {listRole<&FriendGroupChip::id>("groupId"), listRole<&FriendGroupChip::name>("name"),
                listRole<&FriendGroupChip::selected>("selected")};
    }
};

struct FriendGroupBoardRowItem
{
    QString id;
    qint64 rank = 0;
    QString displayName;
    qint64 xp = 0;
    bool isCurrentUser = false;
    // False for a member new to the group; rankDelta is then 0.
    bool knowsRankDelta = false;
    qint64 rankDelta = 0;
    bool canRemove = false;

    bool operator==(const FriendGroupBoardRowItem &) const = default;

    static std::array<ListRole<FriendGroupBoardRowItem>, 8> roles()
    {
        return {listRole<&FriendGroupBoardRowItem::id>("memberId"),
                listRole<&FriendGroupBoardRowItem::rank>("rank"),
                listRole<&FriendGroupBoardRowItem::displayName>("displayName"),
                listRole<&FriendGroupBoardRowItem::xp>("xp"),
                listRole<&FriendGroupBoardRowItem::isCurrentUser>("isCurrentUser"),
                listRole<&FriendGroupBoardRowItem::knowsRankDelta>("knowsRankDelta"),
                listRole<&FriendGroupBoardRowItem::rankDelta>("rankDelta"),
                listRole<&FriendGroupBoardRowItem::canRemove>("canRemove")};
    }
};

class FriendGroupsSectionScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(FriendGroupsViewModel *groups READ groups WRITE setGroups NOTIFY groupsChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool showsChips READ showsChips NOTIFY chipsChanged)
    Q_PROPERTY(KeyedListModelBase *chips READ chips CONSTANT)
    Q_PROPERTY(bool hasBoard READ hasBoard NOTIFY boardChanged)
    Q_PROPERTY(QString boardName READ boardName NOTIFY boardChanged)
    // Counts reach QML as its numbers, exact up to 2^53.
    Q_PROPERTY(double memberCount READ memberCount NOTIFY boardChanged)
    Q_PROPERTY(double maxMembers READ maxMembers NOTIFY boardChanged)
    // False while the board is full.
    Q_PROPERTY(bool canInvite READ canInvite NOTIFY boardChanged)
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)

public:
    enum State { Loading, Invitation, Empty, Groups };
    Q_ENUM(State)

    explicit FriendGroupsSectionScreen(QObject *parent = nullptr);

    static State stateFor(bool isLoading, bool hasConsent, bool hasGroups);
    static QList<FriendGroupChip> chipsOf(const QList<FriendGroupSummary> &groups,
                                          const std::optional<QString> &selectedId);
    static QList<FriendGroupBoardRowItem> rowsOf(const QList<FriendGroupEntry> &entries);

    FriendGroupsViewModel *groups() const { return m_groups; }
    void setGroups(FriendGroupsViewModel *groups);
    State state() const { return m_state; }
    QString error() const { return m_groups ? m_groups->errorText() : QString(); }
    bool showsChips() const { return m_chips.count() >= 2; }
    KeyedListModelBase *chips() { return &m_chips; }
    bool hasBoard() const { return m_groups && m_groups->board(); }
    QString boardName() const;
    double memberCount() const;
    double maxMembers() const;
    bool canInvite() const;
    KeyedListModelBase *rows() { return &m_rows; }

    // When the page comes on screen: loads the model unless it was loaded before.
    Q_INVOKABLE void appear();
    // Selects the group and loads its board, also when it was selected already.
    Q_INVOKABLE void selectGroup(const QString &groupId);
    // An invite for the shown group, handed over to be shared (inviteCreated); none on failure.
    Q_INVOKABLE void invite();
    Q_INVOKABLE void leave();
    Q_INVOKABLE void removeMember(const QString &memberId);

    QCoro::Task<> refresh() override;

Q_SIGNALS:
    void groupsChanged();
    void stateChanged();
    void errorChanged();
    void chipsChanged();
    void boardChanged();
    // The invite asked for has been made, and is to be shared.
    void inviteCreated(const QString &code, const QString &url);

private:
    QCoro::Task<> selectAndLoad(QString groupId);
    QCoro::Task<> createInvite();
    void updateState();
    void updateChips();
    void updateBoard();

    QPointer<FriendGroupsViewModel> m_groups;
    State m_state = Loading;
    KeyedListModel<FriendGroupChip> m_chips;
    KeyedListModel<FriendGroupBoardRowItem> m_rows;
};
