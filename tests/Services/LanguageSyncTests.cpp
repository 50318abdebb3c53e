/*
 * Follows a language choice from the moment it is made until the account confirms it. Choosing
 * while signed in stores the choice, sets a pending mark and sends the change; the mark goes and
 * the catalogue reloads once the account holds the stored choice. A failed send leaves the mark
 * for resumePendingSync, which takes a loaded profile and finishes the work. The fixture sends
 * either to a FakeProfileService, whose updates each test answers by index, or through a
 * UserService over a scripted HTTP fake.
 */
#include "Services/LanguageSync.h"

#include "FakeProfileService.h"
#include "Platform/UserDefaults.h"
#include "ServiceOverFake.h"
#include "Services/UserService.h"
#include "Services/UserStore.h"
#include "Shared/LanguageTest.h"
#include "Shared/SharedIdentifiers.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// The tests read and write these preferences directly, so both names must match the ones the sync
// uses; otherwise pending() would stay false and store() would set a value that nothing reads.
const QString pendingLanguageKey = u"appLanguagePendingSync"_s;
const QString choiceKey = u"appLanguage"_s;

// A free coroutine with a pointer parameter, which is copied into its frame, so it does not depend
// on the life of the lambda that calls it. A QCoro task starts at once, so the count has risen by
// the time the call returns.
QCoro::Task<> countingLanguageSync(int *count)
{
    ++*count;
    co_return;
}

// Only the language varies. No value means that the account has no language, which the cases below
// keep apart from an empty string.
UserProfile profileWithLanguage(const std::optional<QString> &language)
{
    return {.id = u"u-1"_s,
            .email = u"ana@example.com"_s,
            .firstName = u"Ana"_s,
            .lastName = u"Reyes"_s,
            .language = language};
}

// No code stands for an explicit change to following the device, which is sent like any other, and
// not for leaving the language out of the request.
ProfileChanges languageChange(const std::optional<QString> &code)
{
    return {.language = code ? ProfileChanges::LanguageChange::set(*code)
                             : ProfileChanges::LanguageChange::followDevice()};
}

// The shared sync of the test's own, over the standard preferences of the test, with the
// widgets, the session and the catalogue reload counted or set by the test.
class LanguageSyncTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        // The fake profile service is the starting point; a test that wants real requests swaps it
        // out with sendThroughFakeService.
        install(m_profiles);
    }

    // Sends through a user service over the fake service, as the application does; its answers
    // go to a user store of the test's own.
    ServiceOverFake<UserService> &sendThroughFakeService()
    {
        m_users = std::make_shared<UserStore>();
        UserStore::setShared(m_users);
        auto &over = m_over.emplace();
        // The empty deleter leaves ownership with m_over, which holds the service by value; an
        // ordinary shared pointer would delete it a second time.
        m_userService = std::shared_ptr<ProfileUpdating>(&over.service(), [](ProfileUpdating *) {});
        install(m_userService);
        return over;
    }

    // A new shared sync, as after a restart of the application.
    void install(std::shared_ptr<ProfileUpdating> profiles)
    {
        const auto reloadCatalogue = [this] {
            return countingLanguageSync(&m_catalogueReloads);
        };
        // Signing in or out is a matter of setting m_signedIn, since the sync asks through the
        // lambda each time instead of being given a fixed value.
        m_sync = LanguageSync::create({.profiles = std::move(profiles),
                                       .isSignedIn = [this] { return m_signedIn; },
                                       .defaults = UserDefaults::standard(),
                                       .languageReachedAccount = reloadCatalogue});
        // choose and clearForSignOut are static and work on the shared sync, so it has to be the
        // same object that the tests question through m_sync.
        LanguageSync::setShared(m_sync);
    }

    static bool pending()
    {
        // A mark that was never written counts as not pending.
        return UserDefaults::standard()->boolValue(pendingLanguageKey).value_or(false);
    }

    // Changes the choice behind the sync's back: nothing is sent and no mark is set, as choose
    // would do. A failed ASSERT_TRUE leaves only this helper, and the calling test goes on.
    static void store(const std::optional<QString> &choice)
    {
        if (choice)
            ASSERT_TRUE(UserDefaults::standard()->set(choiceKey, *choice));
        else
            ASSERT_TRUE(UserDefaults::standard()->remove(choiceKey));
    }

    TestSupport::RecordingWidgetCenter m_widgets;
    std::shared_ptr<FakeProfileService> m_profiles = std::make_shared<FakeProfileService>();
    std::shared_ptr<LanguageSync> m_sync;
    bool m_signedIn = true;
    int m_catalogueReloads = 0;
    std::shared_ptr<UserStore> m_users;
    std::optional<ServiceOverFake<UserService>> m_over;
    std::shared_ptr<ProfileUpdating> m_userService;
};

TEST_F(LanguageSyncTest, AChoiceWhileSignedInIsAppliedSentConfirmedAndReloadsTheCatalogue)
{
    struct Case
    {
        AppLanguage language;
        QString stored;
        ProfileChanges sent;
    };
    const Case cases[] {
            {AppLanguage::spanish, u"es"_s, languageChange(u"es"_s)},
            {AppLanguage::english, u"en"_s, languageChange(u"en"_s)},
            {AppLanguage::system, u"system"_s, languageChange(std::nullopt)},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.stored.toStdString());
        // The counters run on across the rows, so each row compares with the values from just
        // before its choice.
        const int widgetReloads = m_widgets.reloads.load();
        const int catalogueReloads = m_catalogueReloads;
        const int sent = m_profiles->updates.count();

        // No event loop runs between this call and the checks below, so the stored choice, the
        // widget reload, the mark and the send must all have happened before choose returns.
        LanguageSync::choose(row.language);

        EXPECT_EQ(UserDefaults::standard()->string(choiceKey), row.stored);
        EXPECT_EQ(SharedIdentifiers::sharedDefaults()->string(choiceKey), row.stored);
        EXPECT_EQ(AppLanguage::current(), row.language);
        EXPECT_EQ(m_widgets.reloads.load(), widgetReloads + 1);
        EXPECT_TRUE(pending());
        ASSERT_EQ(m_profiles->updates.count(), sent + 1);
        EXPECT_TRUE(m_profiles->sentChanges.back() == row.sent);
        EXPECT_EQ(m_catalogueReloads, catalogueReloads) << "not before the account confirms";

        // Updates are numbered from 0, so the count taken before the choice is the index of the
        // update it caused.
        m_profiles->updates.answer(sent, profileWithLanguage(row.language.languageCode()));

        EXPECT_FALSE(pending());
        EXPECT_FALSE(m_sync->isSending());
        EXPECT_EQ(m_catalogueReloads, catalogueReloads + 1);
    }
}

TEST_F(LanguageSyncTest, AChoiceWhileSignedOutOnlyChangesThisComputer)
{
    m_signedIn = false;
    LanguageSync::choose(AppLanguage::spanish);

    EXPECT_EQ(AppLanguage::current(), AppLanguage::spanish);
    EXPECT_EQ(UserDefaults::standard()->string(choiceKey), u"es"_s);
    EXPECT_EQ(m_widgets.reloads.load(), 1);
    // Without a mark there is nothing for a later profile to finish, so a choice made while signed
    // out is not sent after signing in.
    EXPECT_FALSE(pending());
    EXPECT_EQ(m_profiles->updates.count(), 0);
}

TEST_F(LanguageSyncTest, ASecondChoiceWhileTheFirstIsSentIsSentNextAndReloadsOnce)
{
    auto &over = sendThroughFakeService();
    // Only the first PATCH gets this answer, and it is held back, which keeps the first send under
    // way while the second choice is made.
    over.fake.script("PATCH", "auth/user/",
                     {.body = R"({"id": "u-1", "email": "ana@example.com", "firstName": "Ana",
                                  "lastName": "Reyes", "language": "en"})",
                      .held = true});

    LanguageSync::choose(AppLanguage::english);
    // Choosing again before the request has arrived would not show that a choice made during a
    // send is kept for the next one.
    ASSERT_TRUE(runUntil([&] { return over.fake.heldCount() == 1; }));
    LanguageSync::choose(AppLanguage::spanish);
    EXPECT_TRUE(m_sync->isSending());
    over.fake.release(over.fake.heldRequests().front());

    ASSERT_TRUE(runUntil([&] { return !m_sync->isSending(); }));
    const auto patches = over.fake.requestsTo("PATCH", "auth/user/");
    ASSERT_EQ(patches.size(), 2U);
    EXPECT_EQ(patches[0].jsonBody(), (nlohmann::json {{"language", "en"}}));
    EXPECT_EQ(patches[1].jsonBody(), (nlohmann::json {{"language", "es"}}));
    EXPECT_FALSE(pending());
    // The first answer says "en" while the stored choice is already "es", so it confirms nothing;
    // only the second answer matches and reloads.
    EXPECT_EQ(m_catalogueReloads, 1);
    EXPECT_EQ(m_users->user()->language, u"es"_s) << "each answer reached the user store";
}

TEST_F(LanguageSyncTest, AFailedSendKeepsThePendingMarkAcrossARestartAndTheNextProfileFinishesIt)
{
    auto &over = sendThroughFakeService();
    // The 503 meets the first PATCH only; the one sent after the restart gets the fake's ordinary
    // answer and succeeds.
    over.fake.script("PATCH", "auth/user/", Fake::Answer::json({{"detail", "Down."}}, 503));

    LanguageSync::choose(AppLanguage::spanish);
    ASSERT_TRUE(runUntil([&] { return !m_sync->isSending(); }));
    EXPECT_TRUE(pending());
    EXPECT_EQ(m_catalogueReloads, 0);

    // Both the sync and the shared preferences object are dropped, so the mark can only come from
    // what was stored.
    m_sync.reset();
    UserDefaults::resetShared();
    install(m_userService);
    EXPECT_TRUE(pending()) << "the mark outlives the process";

    // The profile says "en" and the stored choice is "es", so the pending choice wins over the
    // account and is sent again.
    runTask(m_sync->resumePendingSync(profileWithLanguage(u"en"_s)));

    EXPECT_EQ(over.fake.requestsTo("PATCH", "auth/user/").back().jsonBody(),
              (nlohmann::json {{"language", "es"}}));
    EXPECT_FALSE(pending());
    EXPECT_EQ(m_catalogueReloads, 1);
}

TEST_F(LanguageSyncTest, ALoadedProfileFinishesAPendingChoice)
{
    struct Case
    {
        const char *name;
        bool pending;
        std::optional<QString> stored;
        std::optional<QString> accountLanguage;
        bool signedIn;
        // The change sent, when the account does not hold the stored choice yet.
        std::optional<ProfileChanges> sent;
        int catalogueReloads;
    };
    // A row without a change but with one reload is a choice the account already holds: only the
    // mark and the reload were left to do. A missing or unknown stored choice counts as the
    // system's, and an empty account language counts as none. When signed out the mark is dropped
    // as well, but nothing reloads.
    const Case cases[] {
            {"nothing pending", false, u"es"_s, u"en"_s, true, std::nullopt, 0},
            {"the account holds the choice", true, u"en"_s, u"en"_s, true, std::nullopt, 1},
            {"following the device, the account has no language", true, u"system"_s, std::nullopt,
             true, std::nullopt, 1},
            {"following the device, the account's language is empty", true, u"system"_s, u""_s,
             true, std::nullopt, 1},
            {"no stored choice is the system's", true, std::nullopt, std::nullopt, true,
             std::nullopt, 1},
            {"an unknown stored choice is the system's", true, u"fr"_s, std::nullopt, true,
             std::nullopt, 1},
            {"signed out, the account holds the choice", true, u"en"_s, u"en"_s, false,
             std::nullopt, 0},
            {"the account has another language", true, u"es"_s, u"en"_s, true,
             languageChange(u"es"_s), 1},
            {"the account has no language yet", true, u"en"_s, std::nullopt, true,
             languageChange(u"en"_s), 1},
            {"following the device, the account has one", true, u"system"_s, u"en"_s, true,
             languageChange(std::nullopt), 1},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        m_signedIn = row.signedIn;
        m_catalogueReloads = 0;
        store(row.stored);
        ASSERT_TRUE(UserDefaults::standard()->set(pendingLanguageKey, row.pending));
        const int sent = m_profiles->updates.count();

        // The task runs up to its send before this call returns, so the update can be checked and
        // answered first. Going straight to runTask would wait for an answer that nobody gives.
        auto resuming = m_sync->resumePendingSync(profileWithLanguage(row.accountLanguage));
        if (row.sent) {
            ASSERT_EQ(m_profiles->updates.count(), sent + 1);
            EXPECT_TRUE(m_profiles->sentChanges.back() == *row.sent);
            m_profiles->updates.answer(sent,
                                       profileWithLanguage(row.sent->language->languageCode()));
        }
        runTask(std::move(resuming));

        // Counted again after the end, so that a second send following the answer would show.
        EXPECT_EQ(m_profiles->updates.count(), sent + (row.sent ? 1 : 0));
        EXPECT_FALSE(pending());
        EXPECT_EQ(m_catalogueReloads, row.catalogueReloads);
    }
}

TEST_F(LanguageSyncTest, AChoiceThatKeepsChangingEndsAfterThreeSendsAndStaysPending)
{
    // Each answer finds a stored choice that differs from the one sent. "en" goes out and "es" is
    // stored, then "es" goes out and "en" is stored, then "en" goes out and "es" is stored. The
    // third mismatch ends the loop without a fourth send.
    LanguageSync::choose(AppLanguage::english);
    for (int send = 0; send < 3; ++send) {
        SCOPED_TRACE(send);
        ASSERT_EQ(m_profiles->updates.count(), send + 1);
        const QString sentCode = send % 2 == 0 ? u"en"_s : u"es"_s;
        EXPECT_TRUE(m_profiles->sentChanges.back() == languageChange(sentCode));
        store(send % 2 == 0 ? u"es"_s : u"en"_s); // the user chose again meanwhile
        m_profiles->updates.answer(send, profileWithLanguage(sentCode));
    }

    EXPECT_EQ(m_profiles->updates.count(), 3);
    EXPECT_FALSE(m_sync->isSending());
    EXPECT_TRUE(pending()) << "the next loaded profile finishes it";
    EXPECT_EQ(m_catalogueReloads, 0);
}

TEST_F(LanguageSyncTest, SignOutForgetsThePendingMarkButNotTheChoice)
{
    // The update is left unanswered, so the sign-out happens while the send is still under way.
    LanguageSync::choose(AppLanguage::spanish);
    ASSERT_TRUE(pending());

    LanguageSync::clearForSignOut();

    EXPECT_FALSE(pending());
    EXPECT_EQ(AppLanguage::current(), AppLanguage::spanish);
    m_profiles->updates.fail(0); // the send under way ends
}

} // namespace
