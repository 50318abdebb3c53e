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

// A Wednesday afternoon in the middle of a month, years from any machine's clock: the running
// day, week and month each hold the demo's purchases, whatever day the tests run on.
inline constexpr std::chrono::sys_seconds midMonthAfternoon
        = std::chrono::sys_days {std::chrono::year(2031) / std::chrono::March / 12}
        + std::chrono::hours(15);

class StoppedClock
{
public:
    explicit StoppedClock(std::chrono::sys_seconds moment)
        : m_moment(moment)
        , m_dayClock(std::make_shared<DayClock>([moment] {
            return QDateTime::fromSecsSinceEpoch(moment.time_since_epoch().count());
        }))
    { }

    std::chrono::sys_seconds moment() const { return m_moment; }
    // The local day of the moment: the screens' today.
    QDate today() const
    {
        return QDateTime::fromSecsSinceEpoch(m_moment.time_since_epoch().count()).date();
    }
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
