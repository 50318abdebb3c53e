/*
 * Checks, for a table of screens and one store, that letting go of a model closes the connection
 * of the request it has in flight. Each opener builds its model over a client that talks to a fake
 * service, starts the work and returns the model as a pointer to void, so that one table can hold
 * unrelated types. The test tells the fake which route to hold, calls the opener, drops the
 * pointer and waits until the fake sees the client close that connection. All cases share one
 * fake, so each has to leave it without an open request.
 */
#include "FakeService.h"
#include "Platform/Async.h"
#include "Platform/UserDefaults.h"
#include "Services/AccountDeletionService.h"
#include "Services/AccountDeletionStore.h"
#include "Services/AdvanceService.h"
#include "Services/BankingService.h"
#include "Services/CDRDisclosureService.h"
#include "Services/ClientOverFake.h"
#include "Services/GamificationService.h"
#include "Services/NotificationPreferenceService.h"
#include "Services/PlannerPeriodStore.h"
#include "Services/TaxService.h"
#include "Services/WhatsNewService.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/BankConnect/BankConnectViewModel.h"
#include "ViewModels/Budgets/BudgetTransactionsViewModel.h"
#include "ViewModels/Help/WhatsNewListViewModel.h"
#include "ViewModels/Insights/InsightsViewModel.h"
#include "ViewModels/Insights/SafeToSpendBreakdownViewModel.h"
#include "ViewModels/Insights/SafeToSpendSettingsForm.h"
#include "ViewModels/Onboarding/BudgetSetupViewModel.h"
#include "ViewModels/Onboarding/ConnectBankModel.h"
#include "ViewModels/Onboarding/OnboardingGoalsModel.h"
#include "ViewModels/Plan/PeriodPlannerViewModel.h"
#include "ViewModels/Settings/EmailSummaryPreference.h"
#include "ViewModels/Settings/NotificationPrefsViewModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

// A screen's model (or a store) over the client, with its first request sent; the pointer owns
// it.
using Opening = std::function<std::shared_ptr<void>(ClientOverFake &)>;

std::shared_ptr<void> connectBankScreen(ClientOverFake &over)
{
    const auto banking = std::make_shared<BankingService>(over.client());
    // The shared pointer takes over the deleter for ConnectBankModel, so the model is destroyed as
    // its own type even though the caller holds a pointer to void.
    std::shared_ptr<ConnectBankModel> screen = std::make_unique<ConnectBankModel>(
            ConnectBankModel::Use::additionalBank,
            ConnectBankModel::Dependencies {.authLinks = banking,
                                            .regions = banking,
                                            .banking = banking,
                                            .defaults = UserDefaults::standard()});
    screen->shown();
    return screen;
}

std::shared_ptr<void> consentLinkRequest(ClientOverFake &over)
{
    const auto banking = std::make_shared<BankingService>(over.client());
    const auto flow = std::make_shared<BankConnectViewModel>(banking, banking);
    // The task handle goes out of scope when the function returns, while the work has to run on:
    // the test needs the request still open at that point. The openers that call load(),
    // loadIfNeeded(), loadBudgetPeriod() or save() rely on the same.
    auto connecting = flow->connect(u"AU"_s);
    return flow;
}

std::shared_ptr<void> budgetSetup(ClientOverFake &over)
{
    const auto model = BudgetSetupViewModel::create(
            {.service = std::make_shared<GamificationService>(over.client())});
    auto loading = model->load();
    return model;
}

std::shared_ptr<void> onboardingGoals(ClientOverFake &over)
{
    const auto model = OnboardingGoalsModel::create(
            std::make_shared<GamificationService>(over.client()), {});
    auto loading = model->load();
    return model;
}

std::shared_ptr<void> pushSwitches(ClientOverFake &over)
{
    const auto model = NotificationPrefsViewModel::create(
            std::make_shared<NotificationPreferenceService>(over.client()),
            *UserDefaults::standard());
    auto loading = model->load();
    return model;
}

std::shared_ptr<void> emailSummarySwitch(ClientOverFake &over)
{
    const auto model
            = EmailSummaryPreference::create(std::make_shared<CDRDisclosureService>(over.client()));
    auto loading = model->load();
    return model;
}

std::shared_ptr<void> whatsNewList(ClientOverFake &over)
{
    const auto model = std::make_shared<WhatsNewListViewModel>(
            std::make_shared<WhatsNewService>(over.client()));
    model->appeared();
    return model;
}

std::shared_ptr<void> budgetTransactions(ClientOverFake &over)
{
    const auto model = std::make_shared<BudgetTransactionsViewModel>(
            BudgetTransactionsViewModel::Dependencies {
                    std::make_shared<BankingService>(over.client()),
                    std::make_shared<GamificationService>(over.client())});
    // The budget id ends up in the path, which is why this case's route is written with {id} in
    // its place.
    auto loading = model->loadBudgetPeriod(u"budget-dining"_s, u"2025-06-16"_s, {});
    return model;
}

std::shared_ptr<void> periodPlanner(ClientOverFake &over)
{
    const auto model
            = std::make_shared<PeriodPlannerViewModel>(PeriodPlannerViewModel::Dependencies {
                    std::make_shared<GamificationService>(over.client()),
                    std::make_shared<PlannerPeriodStore>(),
                    [](Async::CancellationToken) -> QCoro::Task<std::optional<QString>> {
                        // Completes at once without a value, so this dependency sends nothing of
                        // its own and needs no answer from the fake.
                        co_return std::nullopt;
                    }});
    auto loading = model->load();
    return model;
}

std::shared_ptr<void> insights(ClientOverFake &over)
{
    const auto model = std::make_shared<InsightsViewModel>(
            over.client(), std::make_shared<AdvanceService>(over.client()),
            std::make_shared<TaxService>(over.client()));
    auto loading = model->loadIfNeeded();
    return model;
}

std::shared_ptr<void> safeToSpendBreakdown(ClientOverFake &over)
{
    const auto model = std::make_shared<SafeToSpendBreakdownViewModel>(
            std::make_shared<BankingService>(over.client()));
    auto loading = model->load();
    return model;
}

std::shared_ptr<void> safeToSpendSettings(ClientOverFake &over)
{
    // The form starts from saved values and is saved without an edit, so the case depends on
    // save() sending its request even when nothing was changed.
    const auto form = std::make_shared<SafeToSpendSettingsForm>(
            SafeToSpendSettingsForm::Saved {u"250.00"_s, u"AUD"_s, false}, u"AUD"_s,
            QLocale(u"en_US"_s), std::make_shared<BankingService>(over.client()));
    // The held request is a write here: a PUT is expected to be closed with its form just as a
    // screen's GET is.
    auto saving = form->save();
    return form;
}

// Stands in for the store's pause between polls. The asked duration is ignored and a
// value-initialised one is slept instead, so the check needs no real waiting time; the token is
// still handed on, so that cancelling reaches the wait.
QCoro::Task<> noPause(std::chrono::milliseconds, Async::CancellationToken token)
{
    return Async::sleep({}, std::move(token));
}

// Told that the service is cancelling the deletion, the store checks on it; its first poll is
// the request held.
std::shared_ptr<void> deletionCancelCheck(ClientOverFake &over)
{
    const auto store = std::make_shared<AccountDeletionStore>(AccountDeletionStore::Dependencies {
            .service = std::make_shared<AccountDeletionService>(over.client()), .wait = noPause});
    // Returns because the first status request gets the scripted answer, a deletion that is
    // cancelling. The poll that follows goes to the same route and is the one the fake holds, so
    // it is still open when the store is returned.
    TestSupport::runTask(store->refresh());
    return store;
}

TEST(ScreenCancellationTest, AScreenThatGoesAwayClosesTheConnectionOfItsRequest)
{
    // Stands for the whole test because two of the openers hand UserDefaults::standard() to their
    // models. Declared first, it is also destroyed last, after the client and the fake.
    const TestSupport::ScopedPreferences preferences;
    ClientOverFake over;
    const auto cancelling
            = Fake::Answer::json({{"deletion", {{"status", "cancelling"}, {"canCancel", false}}}});
    const struct
    {
        const char *name;
        std::string method;
        // The route as the fake matches it, together with the method. A part in braces stands for
        // a changing piece of the path: user/budgets/{id}/transactions/ covers the request for
        // budget-dining.
        std::string pattern;
        Opening open;
        // What the route answers before the request that is held.
        std::optional<Fake::Answer> earlier;
    } cases[] = {
            {"connecting a bank: the region list", "GET", "bank/regions/", connectBankScreen},
            {"connecting a bank: the consent link", "POST", "bank/connections/auth-link/",
             consentLinkRequest},
            {"budget setup: the suggestions", "GET", "user/budgets/suggestions/", budgetSetup},
            {"onboarding: the goals", "GET", "user/onboarding/goals/", onboardingGoals},
            {"settings: the push switches", "GET", "notifications/preferences/", pushSwitches},
            {"settings: the e-mail summary", "GET", "notifications/cdr-email-disclosure/",
             emailSummarySwitch},
            {"help: what's new", "GET", "content/whats-new/", whatsNewList},
            {"a budget's transactions", "GET", "user/budgets/{id}/transactions/",
             budgetTransactions},
            {"the planner: the overview", "GET", "user/period-overview/", periodPlanner},
            {"insights: the advance offer", "GET", "advance/offer/", insights},
            {"safe-to-spend: the breakdown", "GET", "bank/insights/safe-to-spend/",
             safeToSpendBreakdown},
            {"safe-to-spend: the settings", "PUT", "bank/insights/safe-to-spend/settings/",
             safeToSpendSettings},
            {"account deletion: the cancellation check", "GET", "account/deletion/status/",
             deletionCancelCheck, cancelling},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Scripted before the hold is set, so that the answer goes to the route's first request
        // and the hold to the second. In the deletion case the refresh is answered and the poll is
        // held.
        if (testCase.earlier)
            over.fake.script(testCase.method, testCase.pattern, *testCase.earlier);
        // Has to come before open(), since the opener sends its request straight away and a hold
        // set afterwards could miss it.
        over.holdNext(testCase.method, testCase.pattern);
        auto screen = testCase.open(over);
        const auto held = over.heldRequest();
        // Both uses below dereference this value, so the test stops here when no request arrived.
        // That also skips the remaining cases; the trace names the one that failed.
        ASSERT_TRUE(held);

        // Drops the only owner the test has. Should a running task or a callback own the model as
        // well, the model would live on, its request would stay open and the expectation below
        // would fail.
        screen.reset();
        // The close has to travel from the client to the fake, so it is waited for instead of
        // checked once. A failure here does not leave the loop, so the release below still runs.
        EXPECT_TRUE(runUntil([&] { return over.fake.wasClosedByClient(*held); }));
        // A request left open is let go, so that it holds up no later case.
        over.fake.release(*held);
    }
}

} // namespace
