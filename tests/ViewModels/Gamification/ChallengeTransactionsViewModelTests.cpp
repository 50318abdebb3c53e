#include "ViewModels/Gamification/ChallengeTransactionsViewModel.h"

#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Transactions/TransactionPages.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

constexpr auto challengeTransactionsTransactionsPath = "bank/transactions/";

class ChallengeTransactionsViewModelTest : public ::testing::Test
{
protected:
    nlohmann::json income(const std::string &id) const
    {
        auto made = TransactionPages::transaction(id, "2025-06-01");
        made["isIncome"] = true;
        made["transactionType"] = "credit";
        return made;
    }
    // Money in that is no income, and no purchase either.
    nlohmann::json cardPaymentReceived() const
    {
        auto made = TransactionPages::transaction("card-payment", "2025-06-01");
        made["transactionType"] = "credit";
        return made;
    }

    ClientOverFake m_over;
    std::shared_ptr<BankingService> m_service = std::make_shared<BankingService>(m_over.client());
};

TEST_F(ChallengeTransactionsViewModelTest, ASheetAsksForItsOwnCountAndRatesTheFirstPurchase)
{
    for (const int limit : {3, 10}) {
        SCOPED_TRACE(limit);
        ChallengeTransactionsViewModel model(m_service, limit);
        EXPECT_TRUE(model.isLoading());
        EXPECT_FALSE(model.purchaseToRate());
        m_over.fake.script(
                "GET", challengeTransactionsTransactionsPath,
                Fake::Answer::json(TransactionPages::page(
                        {income("pay"), cardPaymentReceived(),
                         TransactionPages::transaction("coffee", "2025-06-02"),
                         TransactionPages::transaction("lunch", "2025-06-03")},
                        std::nullopt)));
        runTask(model.load());
        EXPECT_EQ(m_over.fake.requests().back().target,
                  "/bank/transactions/?limit=" + std::to_string(limit) + "&offset=0");
        EXPECT_FALSE(model.isLoading());
        ASSERT_TRUE(model.purchaseToRate());
        EXPECT_EQ(model.purchaseToRate()->id, u"coffee"_s);

        model.setSelectedTx(model.transactions().last());
        EXPECT_EQ(model.purchaseToRate()->id, u"lunch"_s);
    }
}

TEST_F(ChallengeTransactionsViewModelTest, OnlyIncomeOrAFailureLeavesNothingToRate)
{
    ChallengeTransactionsViewModel model(m_service, 10);
    m_over.fake.script("GET", challengeTransactionsTransactionsPath,
                       Fake::Answer::json(TransactionPages::page({income("pay")}, std::nullopt)));
    runTask(model.load());
    EXPECT_FALSE(model.purchaseToRate());

    m_over.fake.script("GET", challengeTransactionsTransactionsPath,
                       Fake::Answer::json({{"detail", "down"}}, 500));
    runTask(model.load());
    EXPECT_EQ(model.transactions().size(), 1);
    EXPECT_FALSE(model.isLoading());
}

} // namespace
