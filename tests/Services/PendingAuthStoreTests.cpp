/*
 * Checks how the pending sign-in step is kept: save writes it with its expiry as one JSON record
 * in the standard preferences, load gives it back until that expiry, and clearForSignOut removes
 * it. The time is passed to save and load, so the tests pick their moments and need no waiting. An
 * expired record is removed by load, while an unreadable one is left in place, and storedRecord is
 * how the tests see the difference.
 */
#include "Services/PendingAuthStore.h"

#include "Platform/JsonBody.h"
#include "Platform/UserDefaults.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/ScopedPreferences.h"

#include <QByteArray>
#include <QVariant>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Failures show the step as its JSON form.
static void PrintTo(const PendingAuthStep &step, std::ostream *out)
{
    *out << step.toJson().toJson().toStdString();
}

namespace {

// The key under which the store keeps its record. Tests also write to it directly, to give load
// records that save would not produce.
const QString recordKey = u"pendingAuthStep"_s;

const PendingAuthStep loginCode {PendingAuthStep::LoginCode {u"ch_7f3a"_s, u"j•••@example.com"_s}};
const PendingAuthStep verifyEmail {PendingAuthStep::VerifyEmail {u"jo@example.com"_s}};

const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
// The 250 ms give the expiry a fraction to keep: this moment is 763257599.25 s after
// referenceDate, and 540 s more make the 763258139.25 expected in the record.
const QDateTime savedAt(QDate(2025, 3, 9), QTime(23, 59, 59, 250), Qt::UTC);

// Each test gets a standard store of its own, and runs in a locale with a decimal comma and a zone
// off UTC: the record must come out the same whatever the user's settings are.
class PendingAuthStoreTest : public TestSupport::ForeignLocaleAndZoneTest
{
protected:
    void SetUp() override
    {
        ForeignLocaleAndZoneTest::SetUp();
        ASSERT_TRUE(m_preferences.isValid());
    }

    // Reads the raw value past the store, because load gives none both for a record that is gone
    // and for one it rejects.
    static std::optional<QVariant> storedRecord()
    {
        return UserDefaults::standard()->value(recordKey);
    }

private:
    TestSupport::ScopedPreferences m_preferences;
};

TEST_F(PendingAuthStoreTest, aStepLastsItsLifetimeAndNotAMillisecondLonger)
{
    struct Case
    {
        PendingAuthStep step;
        std::chrono::seconds lifetime;
    };
    for (const auto &[step, lifetime] : {Case {loginCode, 540s}, Case {verifyEmail, 86400s}}) {
        SCOPED_TRACE(step.toJson().toJson().toStdString());
        // Saved with the time in the local zone and loaded with UTC times: only the moment counts.
        PendingAuthStore::save(step, savedAt.toLocalTime());
        // For loginCode, saved at 23:59:59.250, this is 00:08:59.250 the next day: at 00:08:59.249
        // the step still loads, at the expiry itself it does not.
        const QDateTime expiry = savedAt.addDuration(lifetime);

        EXPECT_EQ(PendingAuthStore::load(expiry.addDuration(-1s)), step);
        EXPECT_EQ(PendingAuthStore::load(expiry.addDuration(-1ms)), step);
        ASSERT_TRUE(storedRecord());

        EXPECT_EQ(PendingAuthStore::load(expiry), std::nullopt);
        EXPECT_EQ(storedRecord(), std::nullopt);
        // At savedAt the step would still be valid, so getting none shows that the load at the
        // expiry removed the record.
        EXPECT_EQ(PendingAuthStore::load(savedAt), std::nullopt);
    }
}

TEST_F(PendingAuthStoreTest, writesExpiryAsSecondsSinceTheReferenceDateInTheShortestForm)
{
    struct Case
    {
        PendingAuthStep step;
        QDateTime now;
        QByteArray record;
    };
    // The first case is 0 + 86400, written without a decimal point. The last starts 600 s before
    // the reference date, so -600 + 540 gives a negative expiry of -60.
    const Case cases[] = {
            {verifyEmail, referenceDate,
             R"({"step":{"verifyEmail":{"email":"jo@example.com"}},"expiresAt":86400})"},
            {loginCode, savedAt,
             R"({"step":{"loginCode":{"challengeId":"ch_7f3a","sentTo":"j•••@example.com"}},)"
             R"("expiresAt":763258139.25})"},
            {loginCode, referenceDate.addSecs(-600),
             R"({"step":{"loginCode":{"challengeId":"ch_7f3a","sentTo":"j•••@example.com"}},)"
             R"("expiresAt":-60})"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.record.toStdString());
        PendingAuthStore::save(test.step, test.now);
        EXPECT_EQ(storedRecord(), QVariant(test.record));
    }
}

TEST_F(PendingAuthStoreTest, readsRecordsInAnyKeyOrderWithTheirExtras)
{
    // In a raw string the bullet escapes reach the JSON parser as they stand and must decode to
    // the bullets in loginCode. The version and codeLength keys are extras to be ignored.
    const QByteArray record = R"( {"expiresAt": 763258139.25, "version": 2,
        "step": {"loginCode": {"sentTo": "j\u2022\u2022\u2022@example.com",
                               "challengeId": "ch_7f3a", "codeLength": 6}}} )";
    UserDefaults::standard()->set(recordKey, record);

    EXPECT_EQ(PendingAuthStore::load(savedAt.addSecs(539)), loginCode);
    EXPECT_EQ(PendingAuthStore::load(savedAt.addSecs(540)), std::nullopt);
}

TEST_F(PendingAuthStoreTest, aSecondSaveReplacesTheFirstWhateverItsCase)
{
    // Both cases share one key, so a save must replace the whole step; two cases side by side
    // would be unreadable, as the next test shows.
    PendingAuthStore::save(loginCode, savedAt);
    PendingAuthStore::save(verifyEmail, savedAt);
    EXPECT_EQ(PendingAuthStore::load(savedAt), verifyEmail);

    PendingAuthStore::save(loginCode, savedAt);
    EXPECT_EQ(PendingAuthStore::load(savedAt), loginCode);
}

TEST_F(PendingAuthStoreTest, anUnreadableRecordGivesNoneAndStaysUntilTheNextSave)
{
    // An expiry of 9e9 seconds lies about 285 years after the reference date, so these records are
    // rejected for their step, not their age.
    const auto withStep = [](const char *step) {
        return QVariant(R"({"expiresAt":9e9,"step":)" + QByteArray(step) + '}');
    };
    const QVariant records[] = {
            withStep(R"({"loginCode":{"challengeId":"c","sentTo":"s"},)"
                     R"("verifyEmail":{"email":"e"}})"),
            withStep("{}"),
            withStep(R"({"magicLink":{"email":"e"}})"),
            withStep(R"({"loginCode":{"challengeId":"c"}})"),
            withStep(R"({"loginCode":{"challengeId":7,"sentTo":"s"}})"),
            withStep(R"({"verifyEmail":null})"),
            withStep(R"({"verifyEmail":"e"})"),
            withStep(R"("verifyEmail")"),
            QVariant(R"({"step":{"verifyEmail":{"email":"e"}},"expiresAt":"9e9"})"_ba),
            QVariant(R"({"step":{"verifyEmail":{"email":"e"}}})"_ba),
            QVariant(R"([{"verifyEmail":{"email":"e"}},9e9])"_ba),
            QVariant("not json"_ba),
            QVariant(QByteArray()),
            QVariant(u"a record as text"_s),
    };
    for (const QVariant &record : records) {
        SCOPED_TRACE(record.toString().toStdString());
        UserDefaults::standard()->set(recordKey, record);

        EXPECT_EQ(PendingAuthStore::load(referenceDate), std::nullopt);
        EXPECT_EQ(storedRecord(), record);
    }

    PendingAuthStore::save(verifyEmail, savedAt);
    EXPECT_EQ(PendingAuthStore::load(savedAt), verifyEmail);
}

TEST_F(PendingAuthStoreTest, clearingForSignOutRemovesTheRecordReadableOrNot)
{
    PendingAuthStore::save(verifyEmail, savedAt);
    PendingAuthStore::clearForSignOut();
    EXPECT_EQ(PendingAuthStore::load(savedAt), std::nullopt);

    // load would leave this record alone, so clearing must not depend on reading it. The raw value
    // is checked because load would give none either way.
    UserDefaults::standard()->set(recordKey, "not json"_ba);
    PendingAuthStore::clearForSignOut();
    EXPECT_EQ(storedRecord(), std::nullopt);
}

} // namespace
