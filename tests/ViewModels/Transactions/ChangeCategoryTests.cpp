/*
 * Drives the category sheet's view model with a service whose answers the test gives by hand, so
 * that a save can be left open while the sheet changes or goes away. The fixture registers the
 * service and the change announcer with ScreenWiring, and a ChangeCategory built without arguments
 * picks them up from there. After an answer is given, the event loop has to be run before its
 * effects can be read.
 */
#include "ViewModels/Transactions/ChangeCategory.h"

#include "Models/TransactionChanges.h"
#include "Services/PendingAnswers.h"
#include "Services/Recategorising.h"
#include "ViewModels/ScreenWiring.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace ChangeCategoryTests {

// Ignores the arguments of the request and leaves every call pending in answers, where a test
// counts the calls and completes them by index.
class PendingRecategorising : public Recategorising
{
public:
    QCoro::Task<RecategoriseResponse> recategorise(QString, std::optional<BudgetCategory>, bool,
                                                   Async::CancellationToken token) override
    {
        return answers.next(std::move(token));
    }

    TestSupport::PendingAnswers<RecategoriseResponse> answers;
};

// A transaction whose category was changed before, from Coffee shops to Groceries, so the sheet
// has a bank category to go back to.
Transaction changeCategoryTransaction()
{
    return {.id = u"t-1"_s,
            .transactionDate = u"2026-03-10T12:00:00Z"_s,
            .amount = u"4.50"_s,
            .transactionType = u"debit"_s,
            .merchantName = u"Blue Coffee"_s,
            .category = u"Groceries"_s,
            .originalCategory = u"Coffee shops"_s,
            .isRecategorised = true};
}

class ChangeCategoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This must happen before a test constructs its ChangeCategory. The lambda holds its own
        // copies of the shared pointers, so the sheet and the fixture work with the same service
        // and announcer.
        ScreenWiring<ChangeCategory>::install(
                [dependencies = ChangeCategory::Dependencies {
                         .service = m_service, .changes = m_changes}] { return dependencies; });
    }

    std::shared_ptr<PendingRecategorising> m_service = std::make_shared<PendingRecategorising>();
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
};

TEST_F(ChangeCategoryTest, TheChoiceReadsAsTheSheetShowsIt)
{
    ChangeCategory change;
    change.setTransaction(QVariant::fromValue(changeCategoryTransaction()));
    EXPECT_EQ(change.selection(), u"Groceries"_s);
    EXPECT_EQ(change.bankCallsThis(), u"Your bank calls this Coffee shops"_s);
    EXPECT_TRUE(change.offersBankCategory());

    // Choosing the bank's category clears the named selection, and a later valid pick clears the
    // bank's choice: the two exclude each other.
    change.chooseBankCategory();
    EXPECT_TRUE(change.isBankCategoryChosen());
    EXPECT_TRUE(change.selection().isEmpty());
    change.pick(u"Not a category"_s);
    EXPECT_TRUE(change.isBankCategoryChosen()) << "text that names no category changes nothing";
    change.pick(u"Dining"_s);
    EXPECT_EQ(change.selection(), u"Dining"_s);
    EXPECT_FALSE(change.isBankCategoryChosen());
}

TEST_F(ChangeCategoryTest, ASaveOutlivesTheSheetAndStillAnnouncesTheChange)
{
    auto change = std::make_unique<ChangeCategory>();
    change->setTransaction(QVariant::fromValue(changeCategoryTransaction()));
    change->pick(u"Dining"_s);
    change->save();
    ASSERT_EQ(m_service->answers.count(), 1);
    // The sheet is destroyed while its request is still open, so whatever follows has to come from
    // the save itself and not from the sheet.
    change.reset();

    RecategoriseResponse response;
    response.transaction = changeCategoryTransaction();
    response.transaction.category = u"Dining"_s;
    m_service->answers.answer(0, response);
    // Lets the waiting save resume; the announcer is checked only after that.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_changes->updateCount(), 1);
    EXPECT_EQ(m_changes->updated(), response.transaction);
}

// Two saves on one sheet emit saved once, while savedResponse still moves on to the second answer,
// Travel.
TEST_F(ChangeCategoryTest, OnlyTheFirstSavedAnswerReachesTheSheet)
{
    ChangeCategory change;
    QSignalSpy saved(&change, &ChangeCategory::saved);
    change.setTransaction(QVariant::fromValue(changeCategoryTransaction()));
    RecategoriseResponse response;
    response.transaction = changeCategoryTransaction();
    for (const QString &category : {u"Dining"_s, u"Travel"_s}) {
        change.pick(category);
        change.save();
        response.transaction.category = category;
        // The newest call is the last one counted, so each pass answers the save it has just
        // started.
        m_service->answers.answer(m_service->answers.count() - 1, response);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(change.savedResponse().value<RecategoriseResponse>().transaction.category,
              u"Travel"_s);
}

} // namespace ChangeCategoryTests
