/*
 * Completes the check-in challenge and remembers the day it succeeded. runIfDue() puts the list
 * and the start of today to isDue(), then sends a due check-in through m_flight, which concurrent
 * callers share; complete() makes the request and stores the day.
 */
#include "ViewModels/Dashboard/DailyCheckIn.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/GamificationRouter.h"
#include "Platform/UserDefaults.h"
#include "Services/DatePreference.h"
#include "ViewModels/Components/DayClock.h"

#include <QDate>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

const QString DailyCheckIn::lastCheckInKey = u"lastAutoCheckInDate"_s;
const QString DailyCheckIn::challengeSlug = u"daily_checkin"_s;

DailyCheckIn::DailyCheckIn(APIClient &client)
    : m_client(client)
{ }

bool DailyCheckIn::isDue(const QList<UserChallenge> &active, const QDateTime &today) const
{
    const bool open = std::any_of(active.cbegin(), active.cend(), [](const UserChallenge &c) {
        return c.challengeSlug == challengeSlug && c.status == u"active"_s;
    });
    if (!open)
        return false;
    const auto lastDay = storedDatePreference(*UserDefaults::standard(), lastCheckInKey);
    // With the start of 4 May stored, the start of 5 May is later and a check-in is due; with 5
    // May stored the two are equal and it is not.
    return !lastDay || *lastDay < today;
}

QCoro::Task<std::optional<qint64>> DailyCheckIn::runIfDue(QList<UserChallenge> active)
{
    const QDateTime today = DayClock::shared()->today().startOfDay();
    if (!isDue(active, today))
        co_return std::nullopt;
    auto checkingIn = m_flight.run([this, today] { return complete(today); });
    co_return co_await checkingIn;
}

QCoro::Task<std::optional<qint64>> DailyCheckIn::complete(QDateTime today)
{
    try {
        auto completing = m_client.request<GamificationRouter, UserChallenge>(
                GamificationRouter::completeChallenge(challengeSlug),
                Async::CancellationToken::never());
        const UserChallenge answer = co_await completing;
        // The day is the one the check-in began on: begun before midnight and answered after, it
        // leaves the new day still due.
        UserDefaults::standard()->set(lastCheckInKey, today);
        co_return answer.coinReward;
    } catch (const std::exception &) {
        // Nothing is stored, so the next load tries again, the same day included.
        co_return std::nullopt;
    }
}
