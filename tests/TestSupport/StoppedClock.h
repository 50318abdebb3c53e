// One moment, stopped, for the fake service and the application alike: the service draws its demo
// world up to it and the screens' today (DayClock) is its day, so what a screen calls this month is
// the month the service drew, and nothing comes or goes while a test reads the screens. The
// application's clock is put back when it goes; the service takes serviceClock() as its own.
#pragma once

#include "TestSupport/ScopedShared.h"
#include "ViewModels/Components/DayClock.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace TestSupport {

// A Friday afternoon late in a month, years from any machine's clock: the running day, week,
// fortnight and month each hold the demo's purchases, and bills are still to come in the
// fortnight, whatever day the tests run on.
inline constexpr std::chrono::sys_seconds ordinaryAfternoon
        = std::chrono::sys_days {std::chrono::year(2031) / std::chrono::March / 21}
        + std::chrono::hours(15);

inline QDateTime momentAsDateTime(std::chrono::sys_seconds moment)
{
    return QDateTime::fromSecsSinceEpoch(moment.time_since_epoch().count());
}

// The local day of a moment.
inline QDate dayOf(std::chrono::sys_seconds moment)
{
    return momentAsDateTime(moment).date();
}

class StoppedClock
{
public:
    explicit StoppedClock(std::chrono::sys_seconds moment)
        : m_moment(moment)
        // By value: a screen may hold the clock a moment longer than the test does.
        , m_dayClock(std::make_shared<DayClock>([moment] { return momentAsDateTime(moment); }))
    { }

    std::chrono::sys_seconds moment() const { return m_moment; }
    QDateTime now() const { return momentAsDateTime(m_moment); }
    // The local day of the moment: the screens' today.
    QDate today() const { return dayOf(m_moment); }
    std::function<std::chrono::sys_seconds()> serviceClock() const
    {
        return [moment = m_moment] {
            return moment;
        };
    }

private:
    const std::chrono::sys_seconds m_moment;
    ScopedShared<DayClock> m_dayClock;
};

} // namespace TestSupport
