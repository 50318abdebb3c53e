/*
 * Confirming a recurring charge, removing it and setting its reminder go from the view model
 * through the store to a service. In the fixture the service holds every answer back, so a test
 * starts a task, answers or fails the request by its index, and only then runs the task to its
 * end. Actions, lists and summaries are numbered separately, each from 0. The last test replaces
 * this service with the banking service over a fake, to check the request that is sent and what a
 * reload reads back.
 */
#include "ViewModels/Recurring/RecurringExpenseDetailViewModel.h"

#include "Services/BankingService.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/PendingRecurringService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::PendingRecurringService;
using TestSupport::runTask;

namespace {

RecurringExpense recurringExpenseDetailCharge(const char *id, const char *merchant)
{
    return {.id = QUuid::fromString(QLatin1StringView(id)),
            .merchantName = QString::fromLatin1(merchant),
            .averageAmount = u"2.99"_s,
            .frequency = RecurringFrequency::monthly};
}

// The last test looks this id up among the fake service's own charges, so it must remain the id of
// one the demo user has.
const RecurringExpense recurringExpenseDetailCloud
        = recurringExpenseDetailCharge("8d5a3f71-e6c2-4b9d-a4f8-7e2b5c0d9a63", "Cloudvault");
const RecurringExpense recurringExpenseDetailGym
        = recurringExpenseDetailCharge("f2a7c4e9-8b1d-4a36-b7e5-6c9f0d3a2b84", "Northside Gym");

// The store's answers wait for the test; the store holds the two charges.
class RecurringExpenseDetailTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The load sends its requests as soon as it is called, so they can be answered before the
        // task is run. The other way round, runTask would wait for answers that nothing gives.
        auto loading = store->load();
        service->lists.answer(
                0,
                {.count = 2, .results = {recurringExpenseDetailCloud, recurringExpenseDetailGym}});
        service->summaries.answer(0, {.totalConfirmedThisMonth = u"0.00"_s});
        runTask(std::move(loading));
    }
    // Ends the actions a test has left waiting, while the members they use still exist.
    void TearDown() override { service->actions.failUnanswered(); }

    // Answers the action with that index, and the summary it re-reads when it re-reads one.
    void succeed(int action)
    {
        // The count before the answer is also the index of the next summary request. If the action
        // asks for a summary, the count rises and that index is answered; if not, there is nothing
        // to answer.
        const int summaries = service->summaries.count();
        service->actions.answer(action, true);
        if (service->summaries.count() > summaries)
            service->summaries.answer(summaries, {.totalConfirmedThisMonth = u"0.00"_s});
    }

    // Each member is built from the one before it, so the order matters: service, store, model.
    std::shared_ptr<PendingRecurringService> service = std::make_shared<PendingRecurringService>();
    std::shared_ptr<RecurringExpenseStore> store = std::make_shared<RecurringExpenseStore>(service);
    RecurringExpenseDetailViewModel model {recurringExpenseDetailCloud, store};
};

TEST_F(RecurringExpenseDetailTest, RemovalAnswersTrueOnlyWhenTheServiceRemovedTheCharge)
{
    // Busy: another action on the same charge is running, so nothing is sent.
    auto confirming = store->confirm(recurringExpenseDetailCloud.id);
    EXPECT_FALSE(runTask(model.remove()));
    EXPECT_EQ(model.error(), std::nullopt) << "a skipped removal is no failure either";
    // A skipped action takes no index. The count is still 1, for the confirmation, so the failing
    // removal below is action 1 and the successful one action 2.
    EXPECT_EQ(service->actions.count(), 1);
    succeed(0);
    runTask(std::move(confirming));

    // Failed: the charge stays, the screen stays open with the text.
    auto failing = model.remove();
    service->actions.fail(1);
    // The failure does not leave the task as an exception: it becomes false here and a text in
    // error().
    EXPECT_FALSE(runTask(std::move(failing)));
    EXPECT_EQ(model.error(), u"Failed to remove. Try again."_s);
    EXPECT_TRUE(store->expense(recurringExpenseDetailCloud.id).has_value());

    // Done: the store drops it and the screen keeps the copy it was opened with.
    auto removing = model.remove();
    succeed(2);
    EXPECT_TRUE(runTask(std::move(removing)));
    EXPECT_EQ(model.error(), std::nullopt);
    EXPECT_EQ(store->expense(recurringExpenseDetailCloud.id), std::nullopt);
    EXPECT_EQ(model.opened(), recurringExpenseDetailCloud);
}

TEST_F(RecurringExpenseDetailTest, AFailureTextStaysUntilAnActionSucceeds)
{
    QSignalSpy errors(&model, &RecurringExpenseDetailViewModel::errorChanged);
    auto failing = model.confirm();
    service->actions.fail(0);
    runTask(std::move(failing));
    EXPECT_EQ(model.error(), u"Failed to confirm. Try again."_s);

    auto failingAgain = model.setReminder(3);
    service->actions.fail(1);
    runTask(std::move(failingAgain));
    EXPECT_EQ(model.error(), u"Failed to update reminder. Try again."_s);
    // The reminder asked for is not kept in the store when its request fails.
    EXPECT_EQ(store->expense(recurringExpenseDetailCloud.id)->reminderDaysBefore, std::nullopt);

    auto confirming = model.confirm();
    EXPECT_EQ(model.error(), u"Failed to update reminder. Try again."_s)
            << "the text stays while the next action runs";
    // Skipped because the confirmation of the same charge is still waiting for its answer.
    auto skipped = model.setReminder(std::nullopt);
    runTask(std::move(skipped));
    EXPECT_EQ(model.error(), u"Failed to update reminder. Try again."_s)
            << "a skipped action leaves the text as it was";
    succeed(2);
    runTask(std::move(confirming));
    EXPECT_EQ(model.error(), std::nullopt);
    EXPECT_TRUE(store->expense(recurringExpenseDetailCloud.id)->confirmed);
    // The three changes are the confirmation's text, the reminder's text and the clearing at the
    // end. Neither the skipped reminder nor the start of the last confirmation adds one.
    EXPECT_EQ(errors.size(), 3);
    EXPECT_EQ(service->actions.count(), 3);
}

TEST_F(RecurringExpenseDetailTest, AnActionThatEndsAfterTheScreenHasGoneStillChangesTheStore)
{
    // Held by pointer so that it can be destroyed while its action is still waiting. What the
    // action does after the answer must therefore not go through the view model; the store is
    // still there because the fixture holds it too.
    auto screen
            = std::make_unique<RecurringExpenseDetailViewModel>(recurringExpenseDetailGym, store);
    auto confirming = screen->confirm();
    screen.reset();
    succeed(0);
    runTask(std::move(confirming));
    EXPECT_TRUE(store->expense(recurringExpenseDetailGym.id)->confirmed);
}

// Over the fake service and its demo user, whose charge is addressed by its upper-case id.
TEST(RecurringExpenseDetailOverFake, TheReminderIsSentAsTheLeadTimeOrNoBody)
{
    ServiceOverFake<BankingService> over;
    // The shared pointer is made from an empty owner, so it points at the service without owning
    // or deleting it. The service belongs to over, which is declared first and so outlives the
    // store.
    const auto store = std::make_shared<RecurringExpenseStore>(
            std::shared_ptr<RecurringExpenseServicing>(std::shared_ptr<void>(), &over.service()));
    runTask(store->load());
    ASSERT_TRUE(store->expense(recurringExpenseDetailCloud.id).has_value())
            << "the demo user has the charge";
    RecurringExpenseDetailViewModel model(*store->expense(recurringExpenseDetailCloud.id), store);

    const struct
    {
        const char *name;
        std::optional<int> daysBefore;
        // No reminder is sent as an empty body, not as a daysBefore of null.
        std::string body;
    } cases[] = {
            {"three days", 3, nlohmann::json {{"daysBefore", 3}}.dump()},
            {"none", std::nullopt, ""},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        runTask(model.setReminder(testCase.daysBefore));
        const auto sent = over.lastRequest("PATCH", "bank/recurring-expenses/{id}/");
        EXPECT_EQ(sent.target, "/bank/recurring-expenses/8D5A3F71-E6C2-4B9D-A4F8-7E2B5C0D9A63/");
        // An empty body holds no JSON to parse, so it is compared as plain text. The other one is
        // parsed and written out again, so that white space in the request makes no difference.
        EXPECT_EQ(sent.body.empty() ? std::string() : sent.jsonBody().dump(), testCase.body);
        EXPECT_EQ(model.error(), std::nullopt);
        EXPECT_EQ(store->expense(recurringExpenseDetailCloud.id)->reminderDaysBefore,
                  testCase.daysBefore);
    }

    // The service kept the change: a reload reads it back.
    runTask(model.confirm());
    runTask(store->load());
    EXPECT_TRUE(store->expense(recurringExpenseDetailCloud.id)->confirmed);
    // The last case above took the reminder away, so none is what the reload has to bring.
    EXPECT_EQ(store->expense(recurringExpenseDetailCloud.id)->reminderDaysBefore, std::nullopt);
}

} // namespace
