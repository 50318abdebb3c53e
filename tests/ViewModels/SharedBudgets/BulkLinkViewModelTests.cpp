/*
 * Checks how transactions are added to a shared budget in bulk: load the budgets, choose one for a
 * dry run that gives a preview, then apply it for real. The fake service holds each request, so a
 * test starts a task, answers the request by its index and only then runs the task to its end. Dry
 * runs, retries and real runs share one sequence of answers, so after a single dry run the real
 * run is request 1. The tests also cover stale answers, retries, the model's lifetime and the
 * texts in two languages.
 */
#include "ViewModels/SharedBudgets/BulkLinkViewModel.h"

#include "Models/TransactionChanges.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/SharedBudgets/FakeSharedBudgetService.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace BulkLinkViewModelTests {

// The name follows from the id, so `d` gives "Budget d".
SharedBudgetSummary bulkBudget(const QString &id, const QString &category)
{
    return {.id = id, .name = u"Budget "_s + id, .category = category};
}

// Marked as a dry run in each case; a test that needs the answer of a real run clears the flag
// itself. bulkResult(12, 9, 2, 1) reads as 12 matched, of which 9 are added, 2 were already linked
// and 1 is left out for its category.
SharedBudgetBulkLinkResult bulkResult(int matched, int added, int alreadyLinked = 0,
                                      int skippedCategory = 0, int skippedElsewhere = 0)
{
    return {.dryRun = true,
            .matched = matched,
            .added = added,
            .alreadyLinked = alreadyLinked,
            .skippedCategory = skippedCategory,
            .skippedElsewhere = skippedElsewhere};
}

// Reduces budgets to their ids, so that an expectation compares the order alone.
QStringList bulkIDs(const QList<SharedBudgetSummary> &budgets)
{
    QStringList ids;
    for (const SharedBudgetSummary &budget : budgets)
        ids << budget.id;
    return ids;
}

class BulkLinkViewModelTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
    }

    void TearDown() override
    {
        // Ends requests a test left open, so no coroutine keeps waiting once the fixture is gone.
        m_service->failUnanswered();
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    // Returns a model that has already loaded four budgets. Two of them are for groceries, spelled
    // with a small and a capital letter, so the category filter has to ignore case. The wait goes
    // to the fake as well, so a retry pauses until the test ends the pause.
    std::shared_ptr<BulkLinkViewModel> makeModel(std::optional<BudgetCategory> category)
    {
        TransactionFilters filters;
        filters.category = category;
        auto model
                = BulkLinkViewModel::create(filters, m_service, m_changes,
                                            [service = m_service](std::chrono::milliseconds pause,
                                                                  Async::CancellationToken token) {
                                                return service->wait(pause, std::move(token));
                                            });
        auto loading = model->load();
        m_service->lists.answer(
                m_service->lists.count() - 1,
                {.budgets = {bulkBudget(u"a"_s, u"Travel"_s), bulkBudget(u"b"_s, u"groceries"_s),
                             bulkBudget(u"c"_s, u"Dining"_s), bulkBudget(u"d"_s, u"Groceries"_s)},
                 .maxBudgets = 0});
        runTask(std::move(loading));
        return model;
    }

    // Chooses a budget and answers its dry run. The index counts in the service's order, not in
    // the order shown to the user.
    void previewOf(BulkLinkViewModel &model, int index, const SharedBudgetBulkLinkResult &result)
    {
        auto choosing = model.choose(model.budgets().at(index));
        m_service->bulkResults.answer(m_service->bulkResults.count() - 1, result);
        runTask(std::move(choosing));
    }

    std::shared_ptr<FakeSharedBudgetService> m_service
            = std::make_shared<FakeSharedBudgetService>();
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
};

TEST_F(BulkLinkViewModelTest, BudgetsOfTheFilteredCategoryComeFirstWithAHintWhileSeveralFit)
{
    const auto unfiltered = makeModel(std::nullopt);
    EXPECT_EQ(bulkIDs(unfiltered->orderedBudgets()),
              (QStringList {u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    EXPECT_EQ(unfiltered->chooseHint(), std::nullopt);

    const auto groceries = makeModel(BudgetCategory::groceries);
    QAbstractItemModelTester tester(groceries->orderedBudgetsModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Both groceries budgets move to the front, and each group keeps the service's order: b, d,
    // then a, c.
    EXPECT_EQ(bulkIDs(groceries->orderedBudgets()), (QStringList {u"b"_s, u"d"_s, u"a"_s, u"c"_s}));
    EXPECT_EQ(groceries->orderedBudgetsModel()->rows().first().id, u"b"_s);
    EXPECT_EQ(groceries->chooseHint(),
              u"2 of your shared budgets are for groceries. Choose the one to add these to."_s)
            << "the category as written when the catalogue does not list it";
    // The hint goes as soon as a choice is made, before its dry run is answered. It goes for any
    // budget: this one is for travel.
    auto choosing = groceries->choose(groceries->budgets().at(0));
    EXPECT_EQ(groceries->chooseHint(), std::nullopt);
    // The dry run is of no interest here, but it has to end before the task can be run to its end.
    m_service->failUnanswered();
    runTask(std::move(choosing));
}

TEST_F(BulkLinkViewModelTest, OnlyTheNewestChoiceWritesThePreview)
{
    const auto model = makeModel(std::nullopt);
    auto first = model->choose(model->budgets().at(0));
    auto second = model->choose(model->budgets().at(1));
    // The older request is answered first. Its 5 matches must not show, and its end must not clear
    // the busy state that belongs to the second choice.
    m_service->bulkResults.answer(0, bulkResult(5, 5));
    runTask(std::move(first));
    EXPECT_TRUE(model->isPreviewing()) << "until the newest choice ends";
    EXPECT_FALSE(model->preview());
    m_service->bulkResults.answer(1, bulkResult(12, 9, 2, 1));
    runTask(std::move(second));
    EXPECT_FALSE(model->isPreviewing());
    EXPECT_EQ(model->preview(), bulkResult(12, 9, 2, 1));
    EXPECT_EQ(model->selectedID(), u"b"_s);
    EXPECT_TRUE(model->canApply());
    EXPECT_EQ(m_service->bulkLinks[1].dryRun, true);
}

TEST_F(BulkLinkViewModelTest, ABusyDryRunIsRetriedOnceAfterThePause)
{
    const auto model = makeModel(std::nullopt);
    auto choosing = model->choose(model->budgets().at(0));
    // A 409 with this code means busy, which leads to a pause and one more try instead of an error
    // at once.
    m_service->bulkResults.fail(0, sharedBudgetRefusal(409, u"transaction_busy"_s));
    EXPECT_EQ(m_service->bulkResults.count(), 1) << "nothing is sent again before the pause ends";
    // Ending the pause has to send the retry right away, since the next line fails request 1,
    // which does not exist before.
    m_service->waits.answer(0, {});
    m_service->bulkResults.fail(1, sharedBudgetRefusal(409, u"transaction_busy"_s));
    runTask(std::move(choosing));
    EXPECT_EQ(m_service->bulkResults.count(), 2);
    // A single pause of 600 ms: the second refusal becomes the error and starts no further wait.
    EXPECT_EQ(m_service->pauses, QList {std::chrono::milliseconds(600)});
    EXPECT_EQ(model->error(), u"Something else is updating this budget. Try again in a moment."_s);
    EXPECT_FALSE(model->isPreviewing());
    EXPECT_FALSE(model->canApply());
}

TEST_F(BulkLinkViewModelTest, TheRealRunAnnouncesOnceAndOutlivesTheSheet)
{
    auto model = makeModel(std::nullopt);
    previewOf(*model, 0, bulkResult(3, 3));
    ASSERT_TRUE(model->canApply());
    auto applying = model->apply();
    // Ends without an answer because nothing is sent. The 2 recorded calls are the dry run and the
    // real run.
    runTask(model->choose(model->budgets().at(1)));
    EXPECT_EQ(m_service->bulkLinks.size(), 2) << "no choice while the real run is outstanding";
    EXPECT_FALSE(m_service->bulkLinks[1].dryRun);
    EXPECT_EQ(m_changes->listsStaleCount(), 0) << "a dry run moves nothing";

    const std::weak_ptr<BulkLinkViewModel> watched = model;
    // The test gives up its only reference, as a closing sheet would. The unfinished apply keeps
    // the model alive until the answer is in, so the lists are still told that they are stale.
    model.reset();
    EXPECT_FALSE(watched.expired());
    m_service->bulkResults.answer(1, bulkResult(3, 3));
    runTask(std::move(applying));
    EXPECT_EQ(m_changes->listsStaleCount(), 1);
    EXPECT_EQ(m_changes->sharedBudgetsStaleCount(), 1);
    // Once the task has ended nothing may hold the model any more; a reference left behind in a
    // callback would show here.
    EXPECT_TRUE(watched.expired());
}

TEST_F(BulkLinkViewModelTest, AFailedRealRunCanBeSentAgainAndASuccessOnlyOnce)
{
    const auto model = makeModel(std::nullopt);
    previewOf(*model, 0, bulkResult(3, 3));
    auto failing = model->apply();
    // Request 0 was the dry run, so the failed real run is 1 and the repeated one below is 2.
    m_service->bulkResults.fail(1, sharedBudgetRefusal(400, u"too_many_matches"_s));
    runTask(std::move(failing));
    EXPECT_TRUE(model->error());
    EXPECT_FALSE(model->applied());
    // The failure leaves the preview in place, so the user can apply again without choosing anew.
    EXPECT_TRUE(model->canApply());

    auto applying = model->apply();
    m_service->bulkResults.answer(2, bulkResult(3, 3));
    runTask(std::move(applying));
    EXPECT_TRUE(model->applied());
    EXPECT_EQ(model->preview(), bulkResult(3, 3));
    EXPECT_FALSE(model->canApply());
    runTask(model->apply());
    // One dry run and two real runs; the apply after the success sends nothing.
    EXPECT_EQ(m_service->bulkLinks.size(), 3);
}

TEST_F(BulkLinkViewModelTest, QmlReadsTheChoiceThePreviewAndTheRunAsValues)
{
    const auto model = makeModel(std::nullopt);
    // Reads through the property system by name, as QML does, so a renamed property or key shows
    // up here. Nothing chosen, previewed or applied reads as an empty map.
    const auto read = [&](const char *name) {
        return model->property(name).toMap();
    };
    EXPECT_TRUE(read("selected").isEmpty());
    EXPECT_TRUE(read("preview").isEmpty());
    EXPECT_TRUE(read("applied").isEmpty());

    previewOf(*model, 3, bulkResult(12, 9, 2, 1));
    EXPECT_EQ(read("selected").value(u"id"_s), u"d"_s);
    EXPECT_EQ(read("selected").value(u"name"_s), u"Budget d"_s);
    const QVariantMap preview = read("preview");
    EXPECT_EQ(preview.value(u"dryRun"_s), true);
    EXPECT_EQ(preview.value(u"matched"_s), 12);
    EXPECT_EQ(preview.value(u"added"_s), 9);
    EXPECT_EQ(preview.value(u"alreadyLinked"_s), 2);
    EXPECT_EQ(preview.value(u"skippedCategory"_s), 1);
    EXPECT_EQ(preview.value(u"skippedElsewhere"_s), 0);

    auto applying = model->apply();
    // The helper marks its results as dry runs, while the answer of a real run carries false.
    auto run = bulkResult(12, 9, 2, 1);
    run.dryRun = false;
    m_service->bulkResults.answer(1, run);
    runTask(std::move(applying));
    EXPECT_EQ(read("applied").value(u"dryRun"_s), false);
    EXPECT_EQ(read("applied").value(u"added"_s), 9);
}

TEST_F(BulkLinkViewModelTest, AFailedLoadEndsLoadedWithAnError)
{
    // Made without the fixture's helper, whose load succeeds.
    const auto model = BulkLinkViewModel::create({}, m_service, m_changes);
    auto loading = model->load();
    m_service->lists.fail(0);
    runTask(std::move(loading));
    // A failed load counts as loaded too, so the view can stop waiting and show the error.
    EXPECT_TRUE(model->hasLoaded());
    EXPECT_TRUE(model->budgets().isEmpty());
    EXPECT_TRUE(model->error());
}

TEST_F(BulkLinkViewModelTest, ThePreviewSentenceReadsInEitherLanguage)
{
    // A count of zero leaves its sentence out: nothing is said here about other shared budgets.
    // The 9 to be added are not mentioned either.
    EXPECT_EQ(bulkLinkSummary(bulkResult(12, 9, 2, 1)),
              u"12 transactions match. 2 already counted here. 1 is in a different category, "
              u"so it is left out."_s);
    // With nothing to add the text says so at the end, and a count of 1 takes the singular:
    // "transaction matches" and "counts".
    EXPECT_EQ(bulkLinkSummary(bulkResult(1, 0, 0, 0, 1)),
              u"1 transaction matches. 1 counts in another shared budget, so it is left out. "
              u"Nothing to add."_s);
    storeChoice(u"es"_s);
    AppTranslator::shared()->refresh();
    EXPECT_EQ(bulkLinkSummary(bulkResult(12, 0, 2)),
              u"Coinciden 12 movimientos. 2 ya cuentan aquí. No hay nada que agregar."_s);
}

} // namespace BulkLinkViewModelTests
