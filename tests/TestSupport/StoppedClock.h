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
