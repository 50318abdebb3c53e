#include "ViewModels/Components/DayClock.h"

#include "Platform/SharedInstance.h"

#include <algorithm>
#include <chrono>

namespace {

// The longest the clock sleeps, so that a day that turned while the machine was suspended is
// noticed within this long after it wakes.
constexpr qint64 longestSleepMSecs = 60 * 60 * 1000;

SharedInstance<DayClock> &sharedClock()
{
    static SharedInstance<DayClock> shared("DayClock");
    return shared;
}

} // namespace

DayClock::DayClock(Now now, QObject *parent)
    : QObject(parent)
    , m_now(std::move(now))
{
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &DayClock::check);
    const QDateTime current = m_now();
    m_lastDay = current.toLocalTime().date();
    schedule(current);
}

std::shared_ptr<DayClock> DayClock::shared()
{
    return sharedClock().get();
}

void DayClock::setShared(std::shared_ptr<DayClock> clock)
{
    sharedClock().set(std::move(clock));
}

QDate DayClock::today() const
{
    return m_now().toLocalTime().date();
}

void DayClock::check()
{
    const QDateTime current = m_now();
    schedule(current);
    const QDate day = current.toLocalTime().date();
    if (day == m_lastDay)
        return;
    m_lastDay = day;
    Q_EMIT dayChanged();
}

qint64 DayClock::msecsUntilNextDay(const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    return local.msecsTo(local.date().addDays(1).startOfDay());
}

void DayClock::schedule(const QDateTime &now)
{
    // A few milliseconds late rather than early, so that the check lands in the new day.
    const qint64 wait = std::clamp<qint64>(msecsUntilNextDay(now) + 1, 1, longestSleepMSecs);
    m_wake.start(std::chrono::milliseconds(wait));
}
