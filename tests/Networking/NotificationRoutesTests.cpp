/*
 * Lists the requests NotificationRouter should build and hands them as rows to the shared
 * RouteCatalogueTest, which compares each with its expected method, path, query and body. Rows are
 * built before the tests run, so a row can only show the time zone of that moment. A separate
 * fixture therefore changes the process's TZ variable, builds device registrations afresh and
 * reads the zone back out of their bodies, then restores the variable for later tests.
 */
#include "Networking/RouteCatalogue.h"

#include "Networking/Routers/NotificationRouter.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using RouteCatalogue::built;

namespace {

// The zone is read when the case is made; RegisterDeviceReportsTheZoneOfTheMoment pins it down.
nlohmann::json registerDeviceBody()
{
    // The expected zone is read from the system like the router's own, so the row passes on a
    // machine in whatever zone. Both reads happen within one call of notificationRoutes().
    return {{"token", "a1b2c3d4e5"},
            {"tokenType", "apns"},
            {"platform", "macos"},
            {"bundleId", "app.pelfin.Pelfin"},
            {"timeZone", QTimeZone::systemTimeZoneId().toStdString()}};
}

std::vector<RouteCatalogue::Row> notificationRoutes()
{
    // A field left out of a row is still checked: no query means the URL must have none, and no
    // body means the request must carry none. Queries are compared as text, so their parameter
    // order counts, while bodies are compared as parsed JSON. In the encoded row the id "p 1?x"
    // becomes p%201%3Fx, since a bare question mark would end the path and start a query.
    return {
            {.name = "list of unread notifications",
             .built = built(NotificationRouter::list(true, 1, 0)),
             .method = "GET",
             .path = "notifications/",
             .query = "limit=1&offset=0&isRead=false"},
            {.name = "list of every notification has no read filter",
             .built = built(NotificationRouter::list(false, 25, 50)),
             .method = "GET",
             .path = "notifications/",
             .query = "limit=25&offset=50"},
            {.name = "markRead",
             .built = built(NotificationRouter::markRead({u"ntf_90b1e2"_s, u"ntf_8ff315"_s})),
             .method = "POST",
             .path = "notifications/mark-read/",
             .body = R"({"ids": ["ntf_90b1e2", "ntf_8ff315"]})"_json},
            {.name = "markRead with no ids still sends the list",
             .built = built(NotificationRouter::markRead({})),
             .method = "POST",
             .path = "notifications/mark-read/",
             .body = R"({"ids": []})"_json},
            {.name = "registerDevice",
             .built
             = built(NotificationRouter::registerDevice(u"a1b2c3d4e5"_s, u"app.pelfin.Pelfin"_s)),
             .method = "POST",
             .path = "notifications/device-tokens/",
             .body = registerDeviceBody()},
            {.name = "setCDREmailDisclosure",
             .built = built(NotificationRouter::setCDREmailDisclosure(false)),
             .method = "POST",
             .path = "notifications/cdr-email-disclosure/",
             .body = R"({"granted": false})"_json},
            {.name = "cdrEmailDisclosure shares the path without a body",
             .built = built(NotificationRouter::cdrEmailDisclosure()),
             .method = "GET",
             .path = "notifications/cdr-email-disclosure/"},
            {.name = "preferences of every type always ask for pages of 20",
             .built = built(NotificationRouter::preferences(u"push"_s, std::nullopt, 40)),
             .method = "GET",
             .path = "notifications/preferences/",
             .query = "channel=push&limit=20&offset=40"},
            {.name = "preferences of one type",
             .built = built(NotificationRouter::preferences(u"push"_s, u"weekly_digest"_s, 0)),
             .method = "GET",
             .path = "notifications/preferences/",
             .query = "channel=push&notificationType=weekly_digest&limit=20&offset=0"},
            {.name = "createPreference shares the path with a body",
             .built
             = built(NotificationRouter::createPreference(u"badge_earned"_s, u"push"_s, true)),
             .method = "POST",
             .path = "notifications/preferences/",
             .body = R"({"notificationType": "badge_earned", "channel": "push",
                         "isEnabled": true})"_json},
            {.name = "updatePreference",
             .built = built(NotificationRouter::updatePreference(u"p1"_s, false)),
             .method = "PATCH",
             .path = "notifications/preferences/p1/",
             .body = R"({"isEnabled": false})"_json},
            {.name = "updatePreference of an id with a space is encoded",
             .built = built(NotificationRouter::updatePreference(u"p 1?x"_s, true)),
             .method = "PATCH",
             .path = "notifications/preferences/p%201%3Fx/",
             .body = R"({"isEnabled": true})"_json},
    };
}

// The test body is in RouteCatalogueTest.cpp, so that file must be linked in for these rows to
// run. Names must stay distinct once rowName has removed spaces and punctuation, because
// GoogleTest rejects duplicate parameter names.
INSTANTIATE_TEST_SUITE_P(NotificationRouter, RouteCatalogueTest,
                         ::testing::ValuesIn(notificationRoutes()), RouteCatalogue::rowName);

// Puts the process in another system time zone for one test.
class SystemTimeZoneTest : public ::testing::Test
{
protected:
    // Runs after a failed expectation too, so the changed zone does not reach later tests in the
    // same process.
    void TearDown() override
    {
        // An unset TZ and an empty one both give an empty QByteArray, so the flag decides whether
        // to write the value back or remove the variable.
        if (m_hadTimeZone) {
            qputenv("TZ", m_savedTimeZone);
        } else {
            qunsetenv("TZ");
        }
        // The C library keeps its own copy of the zone settings, which tzset() refreshes from the
        // restored variable.
        tzset();
    }

    static void moveTo(const QByteArray &ianaId)
    {
        qputenv("TZ", ianaId);
        tzset();
    }

private:
    // These initialisers run when the fixture is constructed, before the test body can call
    // moveTo(), so they hold the original state.
    bool m_hadTimeZone = qEnvironmentVariableIsSet("TZ");
    QByteArray m_savedTimeZone = qgetenv("TZ");
};

TEST_F(SystemTimeZoneTest, RegisterDeviceReportsTheZoneOfTheMoment)
{
    // Builds a new request on each call, so the zone is read after the latest moveTo(). A missing
    // body or "timeZone" key throws, which fails the test.
    const auto sentZone = [] {
        const auto request
                = NotificationRouter::registerDevice(u"a1b2c3d4e5"_s, u"app.pelfin.Pelfin"_s)
                          .buildRequest(RouteCatalogue::baseURL());
        return nlohmann::json::parse(request.body().value().toStdString()).at("timeZone");
    };

    // Two zones in a row are needed: a router that kept the first zone it read would pass the
    // first check and fail the second.
    moveTo("Pacific/Chatham");
    EXPECT_EQ(sentZone(), "Pacific/Chatham");
    moveTo("America/Sao_Paulo");
    EXPECT_EQ(sentZone(), "America/Sao_Paulo");
}

} // namespace
