/*
 * Checks how the update store turns version verdicts into a required update, a recommended one or
 * neither. A verdict comes from a check that refresh() awaits, from a direct call, or from a
 * static hook that reaches the shared store later, through the event loop. A dismissed version is
 * written to the user defaults and outlasts a launch, whereas an accepted one is remembered by the
 * store object alone. The fixture's tests answer checks by hand; the last test sends real requests
 * to a fake HTTP service.
 */
#include "Services/AppUpdateStore.h"

#include "FakeService.h"
#include "Networking/APIClient.h"
#include "Platform/UserDefaults.h"
#include "Services/PendingAnswers.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/SignedInClient.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// The two values left empty are the minimum version and the store address, which the tests using
// this helper don't look at.
AppVersionVerdict verdict(AppUpdateStatus status, std::optional<QString> recommendedVersion = {},
                          std::optional<QString> error = {})
{
    return {status, {}, std::move(recommendedVersion), {}, std::move(error)};
}

const AppVersionVerdict recommends24 = verdict(AppUpdateStatus::recommended, u"2.4"_s);
const AppVersionVerdict recommends25 = verdict(AppUpdateStatus::recommended, u"2.5"_s);
// Has no version, so there is nothing by which a dismissal could be remembered.
const AppVersionVerdict recommendsUnnamed = verdict(AppUpdateStatus::recommended);
const AppVersionVerdict requires30 = verdict(AppUpdateStatus::required, u"3.0"_s);

class AppUpdateStoreTest : public ::testing::Test
{
protected:
    // A store as a launch of the application makes it, over the same defaults every time.
    std::unique_ptr<AppUpdateStore> launch()
    {
        // The check function points at this fixture and the dismissals at its defaults, so a store
        // must go before the fixture does; the tests hold it in a local. What a new launch knows
        // of the one before comes through m_defaults.
        return std::make_unique<AppUpdateStore>([this] { return m_checks.next(); },
                                                DismissedUpdateStore(m_defaults.get()));
    }

    TestSupport::ScopedPreferences m_preferences;
    std::unique_ptr<UserDefaults> m_defaults = UserDefaults::open(u"test.updates"_s);
    // Numbers the checks of all the stores that launch() makes within a test, so the first
    // refresh() is index 0 and the second is index 1.
    TestSupport::PendingAnswers<AppVersionVerdict> m_checks;
};

} // namespace

TEST_F(AppUpdateStoreTest, VerdictsDismissalsAndAcceptancesDecideWhatIsHeld)
{
    // What the user and the service do, in order; relaunch starts a new run over the same
    // defaults.
    struct Step
    {
        enum Kind { apply, dismiss, accept, relaunch } kind;
        // Filled for apply and for no other kind, which is why only that branch below reads it.
        std::optional<AppVersionVerdict> verdict = {};
    };
    const Step dismiss {Step::dismiss};
    const Step accept {Step::accept};
    const Step relaunch {Step::relaunch};
    const auto apply = [](const AppVersionVerdict &verdict) {
        return Step {Step::apply, verdict};
    };

    const struct
    {
        const char *name;
        std::vector<Step> steps;
        // What the store must hold after the last step. No row expects both, since a verdict of
        // one kind clears the other.
        std::optional<AppVersionVerdict> required;
        std::optional<AppVersionVerdict> recommended;
    } cases[] = {
            {"a recommendation shows the banner", {apply(recommends24)}, {}, recommends24},
            {"a dismissed version stays away",
             {apply(recommends24), dismiss, apply(recommends24)},
             {},
             {}},
            {"the version after the dismissed one shows again",
             {apply(recommends24), dismiss, apply(recommends25)},
             {},
             recommends25},
            {"a dismissal lasts across launches",
             {apply(recommends24), dismiss, relaunch, apply(recommends24)},
             {},
             {}},
            {"an accepted version stays away for the run",
             {apply(recommends24), accept, apply(recommends24)},
             {},
             {}},
            {"an accepted version comes back at the next launch",
             {apply(recommends24), accept, relaunch, apply(recommends24)},
             {},
             recommends24},
            {"a recommendation without a version is always held",
             {apply(recommendsUnnamed), dismiss, apply(recommendsUnnamed)},
             {},
             recommendsUnnamed},
            {"a required update drops the banner",
             {apply(recommends24), apply(requires30)},
             requires30,
             {}},
            {"a recommendation lifts a required update",
             {apply(requires30), apply(recommends25)},
             {},
             recommends25},
            {"up to date clears both",
             {apply(requires30), apply(verdict(AppUpdateStatus::upToDate))},
             {},
             {}},
            {"unknown clears the banner",
             {apply(recommends24), apply(verdict(AppUpdateStatus::unknown))},
             {},
             {}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The defaults outlive a row, so a version dismissed in one would hide the banner in the
        // next.
        m_defaults->remove(u"dismissedRecommendedVersion"_s);
        auto store = launch();
        for (const Step &step : testCase.steps) {
            switch (step.kind) {
            case Step::apply:
                store->apply(*step.verdict);
                break;
            case Step::dismiss:
                store->dismissRecommended();
                break;
            case Step::accept:
                store->acceptRecommended();
                break;
            case Step::relaunch:
                // The new store is built before the assignment destroys the old one, so a
                // dismissal has to be written when it is made and not when the store goes.
                store = launch();
                break;
            }
        }
        EXPECT_EQ(store->required(), testCase.required);
        EXPECT_EQ(store->recommended(), testCase.recommended);
    }
}

TEST_F(AppUpdateStoreTest, AcceptingGivesTheVerdictToUpdateWithAndRemembersItsVersion)
{
    auto store = launch();
    EXPECT_EQ(store->acceptRecommended(), std::nullopt) << "no banner, nothing to accept";
    store->apply(recommends24);
    QSignalSpy accepted(store.get(), &AppUpdateStore::acceptedThisLaunchChanged);
    // The verdict is handed back because the same call clears the banner that held it, and the
    // caller still needs it to update.
    EXPECT_EQ(store->acceptRecommended(), recommends24);
    EXPECT_EQ(store->acceptedThisLaunch(), u"2.4"_s);
    EXPECT_FALSE(store->isUpdateRecommended());
    EXPECT_EQ(m_defaults->string(u"dismissedRecommendedVersion"_s), std::nullopt)
            << "an acceptance is never stored";
    // The version was accepted in this run, so the verdict isn't held again and the call after it
    // finds no banner. That leaves the change count at 1.
    store->apply(recommends24);
    store->acceptRecommended();
    EXPECT_EQ(accepted.count(), 1) << "accepting the same version again is no change";
}

TEST_F(AppUpdateStoreTest, AStoredDismissalThatIsNotTextIsIgnoredThenReplaced)
{
    // A number where the store looks for text. It counts as no dismissal, so the banner shows, and
    // the next dismissal writes text over it.
    m_defaults->set(u"dismissedRecommendedVersion"_s, 24);
    auto store = launch();
    store->apply(recommends24);
    EXPECT_EQ(store->recommended(), recommends24);
    store->dismissRecommended();
    EXPECT_EQ(m_defaults->string(u"dismissedRecommendedVersion"_s), u"2.4"_s);
}

TEST_F(AppUpdateStoreTest, ARequiredVerdictKeepsTheEarlierErrorWhenItBringsNone)
{
    auto store = launch();
    QSignalSpy changes(store.get(), &AppUpdateStore::requiredChanged);
    // The first verdict brings a text and the second has none. The store fills in the earlier
    // text, which makes the second equal to what is already held, hence no second signal.
    store->applyRequired(verdict(AppUpdateStatus::required, {}, u"Update now."_s));
    store->apply(verdict(AppUpdateStatus::required));
    ASSERT_TRUE(store->required());
    EXPECT_EQ(store->required()->error, u"Update now."_s);
    EXPECT_EQ(changes.count(), 1) << "the second verdict changed nothing";

    store->apply(verdict(AppUpdateStatus::required, {}, u"Really, update."_s));
    EXPECT_EQ(store->required()->error, u"Really, update."_s) << "a new message replaces it";
}

TEST_F(AppUpdateStoreTest, EqualVerdictsNotifyNobody)
{
    auto store = launch();
    QSignalSpy recommended(store.get(), &AppUpdateStore::recommendedChanged);
    QSignalSpy required(store.get(), &AppUpdateStore::requiredChanged);
    // Step by step: the first verdict signals, the equal one doesn't, up to date drops the banner
    // and signals, and the last two calls find nothing to drop.
    store->apply(recommends24);
    store->apply(recommends24);
    store->apply(verdict(AppUpdateStatus::upToDate));
    store->apply(verdict(AppUpdateStatus::unknown));
    store->dismissRecommended();
    EXPECT_EQ(recommended.count(), 2) << "held once, dropped once";
    EXPECT_EQ(required.count(), 0);
}

TEST_F(AppUpdateStoreTest, AFailedCheckLeavesTheRequiredUpdateInPlace)
{
    auto store = launch();
    store->apply(requires30);
    // Spying starts once the required update is in place, so a count of zero means that the failed
    // check touched nothing.
    QSignalSpy changes(store.get(), &AppUpdateStore::requiredChanged);
    // The check is already out when refresh() returns. It has to be ended before runTask(), which
    // waits for the refresh to finish and would otherwise have nothing to wake it.
    auto refreshing = store->refresh();
    m_checks.fail(0);
    runTask(std::move(refreshing));
    EXPECT_EQ(store->required(), requires30);
    EXPECT_EQ(changes.count(), 0);

    auto refreshingAgain = store->refresh();
    m_checks.answer(1, verdict(AppUpdateStatus::upToDate));
    runTask(std::move(refreshingAgain));
    EXPECT_FALSE(store->isUpdateRequired()) << "a check that answers is applied";
}

TEST_F(AppUpdateStoreTest, AVerdictArrivingAfterTheStoreIsGoneIsDropped)
{
    auto store = launch();
    auto refreshing = store->refresh();
    // The task lives on in the test's local and m_checks belongs to the fixture, so the check can
    // still be answered after the store has gone.
    store.reset();
    ASSERT_FALSE(m_checks.hasEnded(0)) << "the check is still out when the store goes";
    m_checks.answer(0, requires30);
    // The refresh ends without applying the verdict. Applying it would write into the store that
    // went, a use after free which nothing here can see: AddressSanitizer, in the build
    // scripts/test runs, is what fails this test then.
    runTask(std::move(refreshing));
}

TEST(AppUpdateStore, TheClientsHookReachesTheSharedStoreAfterReturning)
{
    TestSupport::ScopedPreferences preferences;
    // The hook is static and needs a shared store to reach, so one is installed first.
    AppUpdateStore::setShared(std::make_unique<AppUpdateStore>());
    // The hook only schedules the verdict. It shows once runUntil() lets the event loop turn.
    AppUpdateStore::applyRequiredToShared(verdict(AppUpdateStatus::required, {}, u"Too old."_s));
    EXPECT_FALSE(AppUpdateStore::shared()->isUpdateRequired()) << "the hook returns at once";
    EXPECT_TRUE(TestSupport::runUntil([] { return AppUpdateStore::shared()->isUpdateRequired(); }));
}

TEST(AppUpdateStore, TheVersionCheckAsksTheServiceWithoutASignedInUser)
{
    TestSupport::ScopedPreferences preferences;
    FakeService fake {TestSupport::ordinaryServiceTime()};
    fake.start();
    // A session is in place, so a request without a token shows that the check leaves it out, not
    // that there was none to send.
    TestSupport::shareSignedInClient(fake.baseUrl());

    // A field may be null, like the error in the second row, or left out, like the store address
    // in the third; both end up empty in the verdict. The third row also names a recommended
    // version, yet its status alone decides that no recommendation is held.
    const struct
    {
        const char *name;
        std::optional<nlohmann::json> answer; // none: the route table's own answer
        std::optional<AppVersionVerdict> required;
        std::optional<AppVersionVerdict> recommended;
    } cases[] = {
            {"the demo answer: up to date", std::nullopt, {}, {}},
            {"a newer version is out",
             nlohmann::json {{"status", "update_recommended"},
                             {"minimumVersion", "0.1.0"},
                             {"recommendedVersion", "0.2.0"},
                             {"storeUrl", "https://orvanta.example/download/"},
                             {"error", nullptr}},
             {},
             AppVersionVerdict {AppUpdateStatus::recommended,
                                u"0.1.0"_s,
                                u"0.2.0"_s,
                                QUrl(u"https://orvanta.example/download/"_s),
                                {}}},
            {"this version is no longer served",
             nlohmann::json {{"status", "update_required"},
                             {"minimumVersion", "0.2.0"},
                             {"recommendedVersion", "0.2.0"},
                             {"error", "Orvanta 0.1 has stopped working. Update to 0.2."}},
             AppVersionVerdict {AppUpdateStatus::required,
                                u"0.2.0"_s,
                                u"0.2.0"_s,
                                {},
                                u"Orvanta 0.1 has stopped working. Update to 0.2."_s},
             {}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        if (testCase.answer)
            fake.script("GET", "app-version/", Fake::Answer::json(*testCase.answer));
        // A new store for each row, so nothing is carried over from the row before. It is made
        // without a check function and so asks the service through its own default one.
        AppUpdateStore store;
        runTask(store.refresh());
        EXPECT_EQ(store.required(), testCase.required);
        EXPECT_EQ(store.recommended(), testCase.recommended);
    }
    const auto checks = fake.requestsTo("GET", "app-version/");
    // One request per row. This also keeps the loop below from passing on an empty list.
    ASSERT_EQ(checks.size(), std::size(cases));
    for (const auto &check : checks)
        EXPECT_FALSE(check.header("Authorization")) << "the check carries no bearer token";
}
