// A fixture that runs each test in the Spanish locale (decimal comma) and in a time zone half an
// hour off UTC, with summer time, then restores the process's own: text meant for the service or
// for stored records must come out the same whatever the user's settings are.
#pragma once

#include <QByteArray>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <string>

namespace TestSupport {

class ForeignLocaleAndZoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedCLocale = std::setlocale(LC_ALL, nullptr);
        m_hadTimeZone = qEnvironmentVariableIsSet("TZ");
        m_savedTimeZone = qgetenv("TZ");

        // Adelaide's rule as a POSIX TZ string, so no zone database is needed: UTC+9:30, and
        // UTC+10:30 from October to April.
        useTimeZone("ACST-9:30ACDT,M10.1.0,M4.1.0/3");
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr)
                << "the es_ES.UTF-8 locale is not installed";
    }

    void TearDown() override
    {
        if (m_hadTimeZone) {
            qputenv("TZ", m_savedTimeZone);
        } else {
            qunsetenv("TZ");
        }
        tzset();
        QLocale::setDefault(m_savedQtLocale);
        std::setlocale(LC_ALL, m_savedCLocale.c_str());
    }

    // Moves the test to another zone, given as a POSIX TZ rule; TearDown() restores the process's.
    static void useTimeZone(const char *posixRule)
    {
        qputenv("TZ", posixRule);
        tzset();
    }

private:
    std::string m_savedCLocale;
    QLocale m_savedQtLocale;
    QByteArray m_savedTimeZone;
    bool m_hadTimeZone = false;
};

} // namespace TestSupport
