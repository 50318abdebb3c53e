/*
 * Turns a leaderboard answer into what the page draws. show() is the one entry: it refills both
 * list models and the user's own figures, then emits a single signal, and an empty answer clears
 * them all.
 */
#include "ViewModels/Rewards/LeaderboardBoard.h"

#include "ViewModels/CppOwnership.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// `place` counts from 1 and must stay within 1 to 3, as it indexes both tables: place 2 reads
// index 1, a silver medal and height 80.
PodiumPlace podiumPlace(const LeaderboardEntry &entry, int place)
{
    static const QString medals[] = {u"🥇"_s, u"🥈"_s, u"🥉"_s};
    static constexpr int barHeights[] = {100, 80, 64};
    return {.id = place,
            .medal = medals[place - 1],
            .barHeight = barHeights[place - 1],
            .displayName = entry.displayName,
            .xp = entry.xp,
            .isCurrentUser = entry.isCurrentUser};
}

} // namespace

LeaderboardBoard::LeaderboardBoard(std::function<void()> retry, QObject *parent)
    : QObject(parent)
    , m_state(std::move(retry))
{
    // Both models are members and die with this object, so nothing else may delete them.
    keptByCpp(&m_rows);
    keptByCpp(&m_podium);
}

void LeaderboardBoard::show(const std::optional<LeaderboardResponse> &board)
{
    m_present = board.has_value();
    m_rows.replace(board ? rowsOf(*board) : QList<LeaderboardRowItem>());
    // Stricter than podiumOf(), which would give two places for two entries.
    m_podium.replace(board && board->entries.size() >= 3 ? podiumOf(board->entries)
                                                         : QList<PodiumPlace>());
    m_showsMyRank = board && showsMyRankCard(*board);
    m_myRank = board ? board->myRank : 0;
    m_myXp = board ? board->myXp : 0;
    // Emitted last, so a listener finds the new rows, podium and figures together.
    Q_EMIT boardChanged();
}

QList<LeaderboardRowItem> LeaderboardBoard::rowsOf(const LeaderboardResponse &board)
{
    QList<LeaderboardRowItem> rows;
    rows.reserve(board.entries.size());
    // The id is the row count before the append, so two entries tied at rank 2 still get separate
    // keys.
    for (const LeaderboardEntry &entry : board.entries)
        rows.append({.id = int(rows.size()),
                     .rank = entry.rank,
                     .displayName = entry.displayName,
                     .xp = entry.xp,
                     .isCurrentUser = entry.isCurrentUser,
                     .rankHighlighted = isRankHighlighted(entry.rank)});
    return rows;
}

QList<PodiumPlace> LeaderboardBoard::podiumOf(const QList<LeaderboardEntry> &entries)
{
    QList<PodiumPlace> places;
    // First place stands in the middle, yet each place still takes its own entry: place 2 reads
    // entries.at(1).
    for (const int place : {2, 1, 3}) {
        if (entries.size() >= place)
            places.append(podiumPlace(entries.at(place - 1), place));
    }
    return places;
}

bool LeaderboardBoard::showsMyRankCard(const LeaderboardResponse &board)
{
    // True for a board without entries as well, so the card then shows.
    return std::ranges::none_of(board.entries,
                                [](const LeaderboardEntry &entry) { return entry.isCurrentUser; });
}
