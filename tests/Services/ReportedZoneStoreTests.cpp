/*
 * Checks when a time zone is sent to the user's profile and when that is remembered. A report
 * passes the user service, a new record store and a zone to the function under test; the fake
 * server counts the PATCH requests, and the preferences show the zone kept under a key ending in
 * the user's id. The constructor signs the demo user in, because that id comes from the shared
 * user store.
 */
#include "Services/ReportedZoneStore.h"

#include "Platform/Decoder.h"
#include "Platform/UserDefaults.h"
#include "Services/ServiceOverFake.h"
#include "Services/UserService.h"
#include "Services/UserStore.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

constexpr auto reportedZoneProfilePath = "auth/user/";
const QString madrid = u"Europe/Madrid"_s;

// The demo user signed in on a client of the fake, with the preferences and user store of the
// test's own.
class ReportedZoneTest : public ::testing::Test
{
protected:
    ReportedZoneTest()
    {
        UserStore::setShared(m_store);
        // The demo user's own answer, which a profile change answers with too.
        const auto demoProfile = m_over.fake.routeAnswer("GET", reportedZoneProfilePath);
        m_store->setUser(
                Decoder::parse(QByteArray::fromStdString(demoProfile->body)).value<UserProfile>());
    }

    const QString &userID() const { return m_store->user()->id; }
    // Needs a user in the store, so a test that signs out must take the key beforehand.
    QString zoneKey() const { return u"reportedZone."_s + userID(); }

    void report(const QString &zoneID, bool isSignedIn = true)
    {
        // The record store is new for each report, as at a launch, so a repeat has to be
        // recognised from the preferences.
        runTask(reportTimeZoneIfChanged(isSignedIn, users(), ReportedZoneStore(), zoneID));
    }

    std::size_t patches() const
    {
        // Refused requests are counted as well.
        return m_over.fake.requestCount("PATCH", reportedZoneProfilePath);
    }

    // The service the test owns, shared with the task without handing over its ownership.
    std::shared_ptr<UserService> users() { return {std::shared_ptr<void>(), &m_over.service()}; }

    TestSupport::ScopedPreferences m_preferences;
    ServiceOverFake<UserService> m_over;
    std::shared_ptr<UserStore> m_store = std::make_shared<UserStore>();
};

} // namespace

TEST_F(ReportedZoneTest, TheZoneIsSentOnceAndAgainOnlyAfterAMove)
{
    report(madrid);
    EXPECT_EQ(patches(), 1u);
    EXPECT_EQ(m_over.lastRequest("PATCH", reportedZoneProfilePath).jsonBody(),
              (nlohmann::json {{"timeZone", "Europe/Madrid"}}));
    EXPECT_EQ(UserDefaults::standard()->string(zoneKey()), madrid);

    report(madrid);
    EXPECT_EQ(patches(), 1u) << "staying in the zone sends nothing";

    report(u"America/New_York"_s);
    EXPECT_EQ(patches(), 2u);
    EXPECT_EQ(UserDefaults::standard()->string(zoneKey()), u"America/New_York"_s);
}

TEST_F(ReportedZoneTest, NothingIsSentWithoutASignedInUser)
{
    report(madrid, false);
    EXPECT_EQ(patches(), 0u) << "signed out";

    // The caller says signed in but no profile is held, so the id has to be asked for, and that
    // request is refused.
    m_store->setUser(std::nullopt);
    m_over.fake.script("GET", reportedZoneProfilePath,
                       Fake::Answer::json({{"detail", "Busy."}}, 503));
    report(madrid);
    EXPECT_EQ(patches(), 0u) << "no id can be learnt";
    // Searched by prefix, since without an id there is no exact key to look up.
    EXPECT_TRUE(UserDefaults::standard()->keys().filter(u"reportedZone."_s).isEmpty());
}

TEST_F(ReportedZoneTest, AFailedSendRecordsNothingSoTheNextLaunchTriesAgain)
{
    m_over.fake.script("PATCH", reportedZoneProfilePath,
                       Fake::Answer::json({{"detail", "Busy."}}, 503));
    report(madrid);
    EXPECT_FALSE(UserDefaults::standard()->contains(zoneKey()));

    // The scripted refusal was used up by the first attempt, so this one gets the demo user's
    // ordinary answer.
    report(madrid);
    EXPECT_EQ(patches(), 2u);
    EXPECT_EQ(UserDefaults::standard()->string(zoneKey()), madrid);
}

TEST_F(ReportedZoneTest, AnAnswerAfterSignOutRecordsNothing)
{
    const QString key = zoneKey();
    auto held = *m_over.fake.routeAnswer("PATCH", reportedZoneProfilePath,
                                         R"({"timeZone": "Europe/Madrid"})");
    // A held answer stays back until it is released, which places the sign-out between the request
    // and its answer.
    held.held = true;
    m_over.fake.script("PATCH", reportedZoneProfilePath, held);
    auto reporting = reportTimeZoneIfChanged(true, users(), ReportedZoneStore(), madrid);
    // Without this wait the sign-out could come before the request had been made.
    ASSERT_TRUE(runUntil([&] { return m_over.fake.heldCount() == 1; }));

    UserStore::clearForSignOut();
    ReportedZoneStore::clearForSignOut();
    ASSERT_TRUE(m_over.fake.release(m_over.fake.heldRequests().front()));
    runTask(std::move(reporting));
    EXPECT_FALSE(UserDefaults::standard()->contains(key));
}

TEST_F(ReportedZoneTest, SignOutRemovesTheRecordOfEveryUserAndNothingElse)
{
    UserDefaults *defaults = UserDefaults::standard();
    defaults->set(u"reportedZone.u_1"_s, madrid);
    defaults->set(u"reportedZone.u_2"_s, u"Australia/Sydney"_s);
    // Without the dot this is not a user's record, so the clearing must match the prefix including
    // the dot.
    defaults->set(u"reportedZone"_s, madrid);
    defaults->set(u"whatsNew.lastLaunchedVersion"_s, u"1.3"_s);
    QStringList kept = defaults->keys();
    kept.removeAll(u"reportedZone.u_1"_s);
    kept.removeAll(u"reportedZone.u_2"_s);

    ReportedZoneStore::clearForSignOut();
    EXPECT_EQ(defaults->keys(), kept);
}
