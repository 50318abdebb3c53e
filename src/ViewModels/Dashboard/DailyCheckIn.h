// The daily check-in challenge, completed on the user's behalf when the home screen loads: opening
// the home screen once a day is the check-in, and it earns coins.
//
// The day of the last check-in that succeeded is kept under "lastAutoCheckInDate" in the standard
// preferences, as the start of that local day. Only a value stored as a date counts; the key is
// written only after a success, so a failed check-in is tried again by the next load.
//
// Main thread only. One check-in at a time: a load that finds one on its way joins it and gets
// its outcome instead of sending a second completion.
#pragma once

#include "Models/UserChallenge.h"
#include "Platform/SharedTask.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class APIClient;

class DailyCheckIn
{
public:
    static const QString lastCheckInKey;
    // The slug of the check-in challenge among the user's active challenges.
    static const QString challengeSlug;

    // The client must outlive the check-in. The preferences are the standard ones of the moment.
    explicit DailyCheckIn(APIClient &client);

    // Whether the active challenges ask for a check-in today: one "daily_checkin" among them is
    // "active", and no check-in succeeded on or after the local day that starts at
    // `today` (a stored day in the future counts as done).
    bool isDue(const QList<UserChallenge> &active, const QDateTime &today) const;

    // Completes the check-in when it is due today; the coins the service's answer names (0
    // included). None when nothing was due or the request failed, which is never thrown.
    QCoro::Task<std::optional<qint64>> runIfDue(QList<UserChallenge> active);

private:
    QCoro::Task<std::optional<qint64>> complete(QDateTime today);

    APIClient &m_client;
    Async::SingleFlight<std::optional<qint64>> m_flight;
};
