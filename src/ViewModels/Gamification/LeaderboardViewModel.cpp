/*
 * Loads the weekly and monthly boards through one shared routine, fetchBoards, whose argument
 * decides what a failed answer does to the board held. The first load clears it and then judges
 * success by the weekly board alone; a refresh keeps it. Both callers raise the loading flag first
 * and lower it only when fetchBoards reports that the model still stands.
 */
#include "ViewModels/Gamification/LeaderboardViewModel.h"

#include "Platform/Outcome.h"
#include "Services/GamificationService.h"
#include "Shared/AppLanguage.h"

#include <utility>

LeaderboardViewModel::LeaderboardViewModel(std::shared_ptr<GamificationService> service,
                                           QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
{ }

QString LeaderboardViewModel::loadFailedText()
{
    return AppLanguage::localized("Could not load leaderboard.");
}

QCoro::Task<> LeaderboardViewModel::loadIfNeeded()
{
    if (m_weekly)
        co_return;
    setLoading(true);
    setError(std::nullopt);
    auto fetching = fetchBoards(Failed::clears);
    // False means the model has gone, so no member may be touched after it.
    if (!co_await fetching)
        co_return;
    if (!m_weekly)
        setError(LocalizedText(&loadFailedText));
    setLoading(false);
}

QCoro::Task<> LeaderboardViewModel::refresh()
{
    setLoading(true);
    setError(std::nullopt);
    auto fetching = fetchBoards(Failed::keeps);
    if (co_await fetching)
        setLoading(false);
}

QCoro::Task<bool> LeaderboardViewModel::fetchBoards(Failed failed)
{
    const Async::CancellationToken token = m_work.token();
    // Each failure becomes a value instead of an exception, so a failed weekly fetch cannot keep
    // the monthly answer from being applied.
    auto weeklyFetch = Async::outcomeOf(m_service->fetchWeeklyLeaderboard(token));
    auto monthlyFetch = Async::outcomeOf(m_service->fetchMonthlyLeaderboard(token));
    auto weekly = co_await weeklyFetch;
    // When cancelled, only the assignment is skipped; the return waits until the monthly fetch has
    // ended too. A failed answer passes here only under Failed::clears, and then empties the
    // board.
    if (!token.isCancelled() && (weekly || failed == Failed::clears)) {
        m_weekly = std::move(weekly).valueOrNone();
        Q_EMIT weeklyChanged();
    }
    auto monthly = co_await monthlyFetch;
    if (token.isCancelled())
        co_return false;
    if (monthly || failed == Failed::clears) {
        m_monthly = std::move(monthly).valueOrNone();
        Q_EMIT monthlyChanged();
    }
    co_return true;
}

void LeaderboardViewModel::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void LeaderboardViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
