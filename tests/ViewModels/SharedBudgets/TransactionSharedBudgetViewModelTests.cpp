/*
 * Checks how a transaction is offered shared budgets, linked to one and unlinked again, and what
 * the change tells the rest of the app. The model loads the budgets from a fake service whose
 * requests the test answers by number; links and unlinks share one numbering. A successful change
 * updates the model's own transaction and is then visible in the shared TransactionChanges
 * counters, while a refusal leaves both alone. The tests also cover the retry after a busy reply
 * and loads that finish out of order.
 */
#include "ViewModels/SharedBudgets/TransactionSharedBudgetViewModel.h"

#include "Models/TransactionChanges.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/SharedBudgets/FakeSharedBudgetService.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace TransactionSharedBudgetViewModelTests {

// Sets just the fields that decide whether budgets are offered. The id is the same throughout, as
// each model handles one transaction.
Transaction linkTransaction(const QString &type, bool isIncome, std::optional<QString> category,
                            std::optional<QString> sharedBudgetId = std::nullopt)
{
    Transaction transaction;
    transaction.id = u"t1"_s;
    transaction.transactionType = type;
    transaction.isIncome = isIncome;
    transaction.category = std::move(category);
    transaction.sharedBudgetId = std::move(sharedBudgetId);
    return transaction;
}

QStringList linkIDs(const QList<SharedBudgetSummary> &budgets)
{
    QStringList ids;
    for (const SharedBudgetSummary &budget : budgets)
        ids << budget.id;
    return ids;
}

// a and c share a category in different letter case and b has another, so a "groceries"
// transaction must be offered a and c, in that order.
const SharedBudgetList linkBudgets {.budgets = {{.id = u"a"_s, .category = u"Groceries"_s},
                                                {.id = u"b"_s, .category = u"Dining"_s},
                                                {.id = u"c"_s, .category = u"GROCERIES"_s}},
                                    .maxBudgets = 0};

class TransactionSharedBudgetTest : public ::testing::Test
{
protected:
    // Fails what a test left unanswered, so that no request stays open beyond it.
    void TearDown() override { m_service->failUnanswered(); }

    // Returns a model whose list has already arrived. The pause goes to the fake's wait, so a
    // retry goes on when the test answers it and not after real time.
    std::unique_ptr<TransactionSharedBudgetViewModel> loadedModel(const Transaction &transaction)
    {
        auto model = std::make_unique<TransactionSharedBudgetViewModel>(
                transaction, m_service, m_changes,
                [service = m_service](std::chrono::milliseconds pause,
                                      Async::CancellationToken token) {
                    return service->wait(pause, std::move(token));
                });
        auto loading = model->load();
        // The service is shared by all models of a test, so a model's own request is the newest
        // and not always number 0.
        m_service->lists.answer(m_service->lists.count() - 1, linkBudgets);
        runTask(std::move(loading));
        return model;
    }

    std::shared_ptr<FakeSharedBudgetService> m_service
            = std::make_shared<FakeSharedBudgetService>();
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
};

TEST_F(TransactionSharedBudgetTest, OnlyUnlinkedSpendingWithACategoryIsOfferedItsBudgets)
{
    struct Case
    {
        const char *name;
        Transaction transaction;
        QStringList offered;
        bool showsSection;
        bool canUnlink;
    };
    // The first case is the one that gets offers; each of the next four changes one thing that
    // rules them out. The last two differ only in whether the linked budget is in the loaded list:
    // the section shows for both, but unlinking needs the budget to be there.
    const Case cases[] = {
            {"groceries spending",
             linkTransaction(u"debit"_s, false, u"groceries"_s),
             {u"a"_s, u"c"_s},
             true,
             false},
            {"a credit", linkTransaction(u"credit"_s, false, u"groceries"_s), {}, false, false},
            {"income", linkTransaction(u"debit"_s, true, u"groceries"_s), {}, false, false},
            {"no category", linkTransaction(u"debit"_s, false, std::nullopt), {}, false, false},
            {"empty category", linkTransaction(u"debit"_s, false, QString()), {}, false, false},
            {"linked", linkTransaction(u"debit"_s, false, u"groceries"_s, u"a"_s), {}, true, true},
            {"linked to a budget not loaded",
             linkTransaction(u"debit"_s, false, u"groceries"_s, u"gone"_s),
             {},
             true,
             false},
    };
    for (const Case &c : cases) {
        const auto model = loadedModel(c.transaction);
        // Attached after the load, so it checks the offers as they stand. Declared after the
        // model, it goes away first.
        QAbstractItemModelTester tester(model->offeredBudgetsModel(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_EQ(linkIDs(model->offeredBudgets()), c.offered) << c.name;
        EXPECT_EQ(model->offeredBudgetsModel()->count(), c.offered.size()) << c.name;
        EXPECT_EQ(model->showsSection(), c.showsSection) << c.name;
        EXPECT_EQ(model->canUnlink(), c.canUnlink) << c.name;
    }
}

TEST_F(TransactionSharedBudgetTest, ALinkMovingRefundsAnnouncesTheTransactionAndTheLists)
{
    const auto model = loadedModel(linkTransaction(u"debit"_s, false, u"groceries"_s));
    auto linking = model->link(model->budgets().first());
    // Tries c while the link to a is still open. The call must finish without sending, or the
    // transaction would have two changes under way.
    runTask(model->link(model->budgets().last()));
    EXPECT_EQ(m_service->links.count(), 1) << "one change at a time";
    // A busy reply starts the pause, and link request 1 exists only once that pause is answered.
    m_service->links.fail(0, sharedBudgetRefusal(409, u"retry_later"_s));
    EXPECT_EQ(m_service->links.count(), 1) << "nothing is sent again before the pause ends";
    m_service->waits.answer(0, {});
    // Two refunds moved along with the purchase, which makes other transactions out of date too;
    // that is what the stale count of the lists reports below.
    m_service->links.answer(1, {.linked = true, .refundsLinked = 2});
    runTask(std::move(linking));

    EXPECT_EQ(m_service->pauses, QList {std::chrono::milliseconds(600)});
    EXPECT_EQ(model->linkedBudgetID(), u"a"_s);
    EXPECT_EQ(model->transaction().sharedBudgetId, u"a"_s);
    EXPECT_EQ(model->refundsMoved(), 2);
    EXPECT_EQ(m_changes->updated()->sharedBudgetId, u"a"_s);
    // The retry belongs to the same change, so two requests still make a single announcement.
    EXPECT_EQ(m_changes->updateCount(), 1);
    EXPECT_EQ(m_changes->sharedBudgetsStaleCount(), 1);
    EXPECT_EQ(m_changes->listsStaleCount(), 1);

    auto unlinking = model->unlink(u"a"_s);
    // The count of the previous link is cleared as soon as the unlink starts, before any answer,
    // so an old refund note is not shown meanwhile.
    EXPECT_EQ(model->refundsMoved(), 0);
    // Numbers 0 and 1 were the link and its retry, so the unlink is 2.
    m_service->links.answer(2, {.linked = false, .refundsLinked = 0});
    runTask(std::move(unlinking));
    EXPECT_EQ(model->linkedBudgetID(), std::nullopt);
    EXPECT_EQ(model->transaction().sharedBudgetId, std::nullopt);
    EXPECT_EQ(m_changes->updateCount(), 2);
    EXPECT_EQ(m_changes->sharedBudgetsStaleCount(), 2);
    // The transaction and the shared budgets are announced again, but the lists' count stays at 1
    // because this answer moved no refunds.
    EXPECT_EQ(m_changes->listsStaleCount(), 1) << "no refunds moved";
}

TEST_F(TransactionSharedBudgetTest, ARefusedLinkChangesNothingAndPublishesNothing)
{
    const auto model = loadedModel(linkTransaction(u"debit"_s, false, u"groceries"_s));
    auto linking = model->link(model->budgets().first());
    // Unlike the busy reply, this refusal is final: the task ends without a pause to answer, and
    // the code is turned into a sentence.
    m_service->links.fail(0, sharedBudgetRefusal(400, u"category_mismatch"_s));
    runTask(std::move(linking));
    EXPECT_EQ(model->error(), u"This transaction is in a different category from the budget."_s);
    EXPECT_EQ(model->linkedBudgetID(), std::nullopt);
    EXPECT_EQ(model->refundsMoved(), 0);
    EXPECT_EQ(m_changes->updateCount(), 0);
    EXPECT_FALSE(model->isWorking());
}

TEST_F(TransactionSharedBudgetTest, TheNewestLoadWinsAndAFailedOneIsSilent)
{
    // Built without the fake's pause, as loading alone does not need it.
    TransactionSharedBudgetViewModel model(linkTransaction(u"debit"_s, false, u"groceries"_s),
                                           m_service, m_changes);
    auto older = model.load();
    auto newer = model.load();
    m_service->lists.answer(1, linkBudgets);
    runTask(std::move(newer));
    // The older load is answered last and with an empty list, so if it were applied the count of 3
    // would drop to 0.
    m_service->lists.answer(0, {});
    runTask(std::move(older));
    EXPECT_EQ(model.budgets().size(), 3);

    auto failing = model.load();
    // A failed load leaves the earlier budgets in place and sets no error, so only the unchanged
    // state can be checked.
    m_service->lists.fail(2);
    runTask(std::move(failing));
    EXPECT_EQ(model.budgets().size(), 3);
    EXPECT_TRUE(model.hasLoaded());
    EXPECT_FALSE(model.error());
}

} // namespace TransactionSharedBudgetViewModelTests
