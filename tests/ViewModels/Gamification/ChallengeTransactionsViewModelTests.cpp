/*
 * Runs the challenge transactions model against a scripted bank endpoint to check the query each
 * reading sends, the purchase it offers for rating and what is left after a failed load. The
 * fixture's fake supplies the client, the client feeds the service, and each test builds its own
 * model on that service. An answer has to be scripted before the load that takes it, since the
 * model's state is read straight after the load ends.
 */
#include "ViewModels/Gamification/ChallengeTransactionsViewModel.h"

#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Transactions/TransactionPages.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
        // Credit but not flagged as income, so a model that skipped only flagged income would stop
        // at this row.
        auto made = TransactionPages::transaction("card-payment", "2025-06-01");
        made["transactionType"] = "credit";
        return made;
    }

    // Has to stay above the service, whose initialiser takes its client from here; members are
    // built in declaration order.
    ClientOverFake m_over;
    std::shared_ptr<BankingService> m_service = std::make_shared<BankingService>(m_over.client());
};

TEST_F(ChallengeTransactionsViewModelTest, ASheetAsksForItsOwnReadingAndRatesTheFirstPurchase)
{
    using Reading = ChallengeTransactionsViewModel::Reading;
    const struct
    {
        int limit;
        Reading reading;
        std::string target;
    } cases[] {
            {3, Reading::latest, "/bank/transactions/?limit=3&offset=0"},
            {10, Reading::spending,
             "/bank/transactions/?exclude_internal_transfers=true&limit=10&offset=0"},
            {10, Reading::purchases,
             "/bank/transactions/?transaction_type=debit&exclude_internal_transfers=true"
             "&limit=10&offset=0"},
    };
    for (const auto &asked : cases) {
        SCOPED_TRACE(asked.target);
        ChallengeTransactionsViewModel model(m_service, asked.limit, asked.reading);
        EXPECT_TRUE(model.isLoading());
        EXPECT_FALSE(model.purchaseToRate());
        // Each reading gets the same rows whatever its query, so the pick is the model's own: pay
        // is income, card-payment is a credit, and coffee is the first row left.
        m_over.fake.script("GET", challengeTransactionsTransactionsPath,
                           Fake::Answer::json(TransactionPages::page(
                                   {income("pay"), cardPaymentReceived(),
                                    TransactionPages::transaction("coffee", "2025-06-02"),
                                    TransactionPages::transaction("lunch", "2025-06-03")},
                                   std::nullopt)));
        runTask(model.load());
        // The fake outlives each pass and its requests pile up, so the last one belongs to this
        // load.
        EXPECT_EQ(m_over.fake.requests().back().target, asked.target);
        EXPECT_FALSE(model.isLoading());
        ASSERT_TRUE(model.purchaseToRate());
        EXPECT_EQ(model.purchaseToRate()->id, u"coffee"_s);

        // A selected row takes the place of the default pick: the last of the four rows is lunch.
        model.setSelectedTx(model.transactions().last());
        EXPECT_EQ(model.purchaseToRate()->id, u"lunch"_s);
    }
}

// A card payment's debit leg is a debit and no income, as a purchase is: only the service, which
// knows it for an internal transfer, can keep it from the rating.
TEST_F(ChallengeTransactionsViewModelTest, TheRatingNeverPicksTheDebitLegOfACardPayment)
{
    // A route works its answer out from the request, so this endpoint honours the filters it is
    // sent; a fixed script would hide a missing one.
    m_over.fake.route(
            "GET", challengeTransactionsTransactionsPath,
            [this](const Fake::RecordedRequest &request) {
                const auto asked = [&](const char *name, const char *value) {
                    return std::ranges::find(request.query,
                                             std::pair<std::string, std::string>(name, value))
                            != request.query.end();
                };
                // Newer than coffee and first in the list, so it would be the pick if the query
                // let it through.
                auto cardPaymentSent
                        = TransactionPages::transaction("card-payment-sent", "2025-06-03");
                cardPaymentSent["amount"] = "1043.43";
                std::vector<nlohmann::json> history;
                // The purchases reading sends both filters, so both card payment rows drop out and
                // coffee alone is answered.
                if (!asked("exclude_internal_transfers", "true"))
                    history.push_back(cardPaymentSent);
                if (!asked("transaction_type", "debit"))
                    history.push_back(cardPaymentReceived());
                history.push_back(TransactionPages::transaction("coffee", "2025-06-02"));
                return TransactionPages::answer(history, request);
            });
    ChallengeTransactionsViewModel model(m_service, 10,
                                         ChallengeTransactionsViewModel::Reading::purchases);
    runTask(model.load());
    ASSERT_TRUE(model.purchaseToRate());
    EXPECT_EQ(model.purchaseToRate()->id, u"coffee"_s);
}

TEST_F(ChallengeTransactionsViewModelTest, OnlyIncomeOrAFailureLeavesNothingToRate)
{
    ChallengeTransactionsViewModel model(m_service, 10,
                                         ChallengeTransactionsViewModel::Reading::purchases);
    m_over.fake.script("GET", challengeTransactionsTransactionsPath,
                       Fake::Answer::json(TransactionPages::page({income("pay")}, std::nullopt)));
    runTask(model.load());
    EXPECT_FALSE(model.purchaseToRate());

    // The second load fails; the one row of the first is kept and loading still ends.
    m_over.fake.script("GET", challengeTransactionsTransactionsPath,
                       Fake::Answer::json({{"detail", "down"}}, 500));
    runTask(model.load());
    EXPECT_EQ(model.transactions().size(), 1);
    EXPECT_FALSE(model.isLoading());
}

} // namespace
