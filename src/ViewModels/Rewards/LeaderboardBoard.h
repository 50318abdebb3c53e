// One XP board of the leaderboard screen as its page draws it: whether it arrived, every entry
// for the list card, the top three as podium places, and the card with the user's own rank for a
// board that does not list the user. The service ranks and orders the entries; nothing here
// reorders, filters or edits them.
#pragma once

#include "Models/LeaderboardResponse.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// One entry of the list card. Keyed by its place in the board, so that a board with tied ranks
// still shows every entry.
struct LeaderboardRowItem
{
    int id = 0;
    qint64 rank = 0;
    QString displayName;
    qint64 xp = 0;
    bool isCurrentUser = false;
    // The top three ranks stand out by their rank, wherever the entry stands.
    bool rankHighlighted = false;

    bool operator==(const LeaderboardRowItem &) const = default;

    static std::array<ListRole<LeaderboardRowItem>, 5> roles()
    {
        return {listRole<&LeaderboardRowItem::rank>("rank"),
                listRole<&LeaderboardRowItem::displayName>("displayName"),
                listRole<&LeaderboardRowItem::xp>("xp"),
                listRole<&LeaderboardRowItem::isCurrentUser>("isCurrentUser"),
                listRole<&LeaderboardRowItem::rankHighlighted>("rankHighlighted")};
    }
};

// One place of the podium, by the entry's position in the board (the first entry takes first
// place whatever its rank).
struct PodiumPlace
{
    // 1, 2 or 3.
    int id = 0;
    QString medal;
    int barHeight = 0;
    QString displayName;
    qint64 xp = 0;
    bool isCurrentUser = false;

    bool operator==(const PodiumPlace &) const = default;

    static std::array<ListRole<PodiumPlace>, 6> roles()
    {
        return {listRole<&PodiumPlace::id>("place"),
                listRole<&PodiumPlace::medal>("medal"),
                listRole<&PodiumPlace::barHeight>("barHeight"),
                listRole<&PodiumPlace::displayName>("displayName"),
                listRole<&PodiumPlace::xp>("xp"),
                listRole<&PodiumPlace::isCurrentUser>("isCurrentUser")};
    }
};

class LeaderboardBoard : public QObject
{
    Q_OBJECT
    // Ready once the board arrived; told by the screen, which loads it.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(bool present READ present NOTIFY boardChanged)
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)
    // Empty for a board of fewer than three entries.
    Q_PROPERTY(KeyedListModelBase *podium READ podium CONSTANT)
    Q_PROPERTY(bool showsMyRank READ showsMyRank NOTIFY boardChanged)
    // Counts reach QML as its numbers, exact up to 2^53.
    Q_PROPERTY(double myRank READ myRank NOTIFY boardChanged)
    Q_PROPERTY(double myXp READ myXp NOTIFY boardChanged)

public:
    // `retry` asks for the board again.
    explicit LeaderboardBoard(std::function<void()> retry, QObject *parent = nullptr);

    void show(const std::optional<LeaderboardResponse> &board);

    static bool isRankHighlighted(qint64 rank) { return rank <= 3; }
    static QList<LeaderboardRowItem> rowsOf(const LeaderboardResponse &board);
    // Left to right: second, first, third, each only while the board has that many entries.
    static QList<PodiumPlace> podiumOf(const QList<LeaderboardEntry> &entries);
    // The user's own card stands in for a row only when no entry is the user's.
    static bool showsMyRankCard(const LeaderboardResponse &board);

    ScreenState *state() { return &m_state; }
    bool present() const { return m_present; }
    KeyedListModelBase *rows() { return &m_rows; }
    KeyedListModelBase *podium() { return &m_podium; }
    bool showsMyRank() const { return m_showsMyRank; }
    double myRank() const { return double(m_myRank); }
    double myXp() const { return double(m_myXp); }

Q_SIGNALS:
    void boardChanged();

private:
    ScreenState m_state;
    KeyedListModel<LeaderboardRowItem> m_rows;
    KeyedListModel<PodiumPlace> m_podium;
    bool m_present = false;
    bool m_showsMyRank = false;
    qint64 m_myRank = 0;
    qint64 m_myXp = 0;
};
