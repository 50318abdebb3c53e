// The time zone a demo user lives in. It decides which day is the user's today and when, in UTC,
// a time on one of the user's days falls, so that a purchase at 08:15 is at 08:15 on the user's
// own clock in Sydney as in New York. Whoever makes the service names the zone it starts in (a
// test names one; the standalone fake takes the machine's), until the application reports another.
#pragma once

#include <QTimeZone>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Fake {

class DemoZone
{
public:
    // UTC.
    DemoZone();
    // The machine's zone, TZ honoured: for the fake run beside the application on this machine.
    static DemoZone ofThisMachine();
    // None for an id the zone database does not know.
    static std::optional<DemoZone> named(std::string_view id);

    std::string id() const;
    // The user's day at that moment.
    std::chrono::sys_days dayOf(std::chrono::sys_seconds moment) const;
    // The moment a time of day on one of the user's days is; a time that a change of the clocks
    // skips comes out as the moment an hour later.
    std::chrono::sys_seconds momentOf(std::chrono::sys_days day,
                                      std::chrono::seconds timeOfDay) const;

    friend bool operator==(const DemoZone &one, const DemoZone &other)
    {
        return one.m_zone == other.m_zone;
    }

private:
    explicit DemoZone(QTimeZone zone);

    QTimeZone m_zone;
};

} // namespace Fake
