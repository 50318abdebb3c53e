// The process's time zone, named by the test for as long as this lives (TZ set to an IANA id),
// then the process's own again: what the application reads as local time is the test's, not the
// machine's. Made before, and gone after, anything that reads the zone on another thread.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace TestSupport {

class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char *zone)
        : m_hadZone(qEnvironmentVariableIsSet("TZ"))
        , m_savedZone(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_hadZone)
            qputenv("TZ", m_savedZone);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    const bool m_hadZone;
    const QByteArray m_savedZone;
};

} // namespace TestSupport
