/*
 * Checks the sheet of recent transactions behind a challenge, in its Review and Rate kinds, and
 * the texts of its rows. The first tests call the formatting functions directly; the fixture's
 * tests run whole loads against a fake server. There the order matters: script an answer, call
 * appear() or the state's retry(), wait in loaded() until the phase leaves Loading, then read
 * rows, purchase and phase.
 */
#include "ViewModels/Challenges/ChallengeTransactionsSheet.h"

#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Transactions/TransactionPages.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QAbstractItemModelTester>

#include <memory>

using namespace Qt::StringLiterals;

namespace ChallengeTransactionsSheetTests {
namespace {

// The amount is passed as text, with or without a sign, because the rules under test depend on how
// it is written. A row is a debit unless the caller says otherwise.
nlohmann::json sheetTransaction(const std::string &id, const char *amount, bool isIncome,
                                const char *type = "debit")
{
    auto made = TransactionPages::transaction(id, "2025-06-02");
    made["amount"] = amount;
    made["isIncome"] = isIncome;
    made["transactionType"] = type;
    return made;
}

TEST(ChallengeTransactionsSheetTest, ASignIsAddedOnlyToATextWithoutOne)
{
    // A sign already in the text stays even against the flag: "-3" marked as income remains "-3".
    // The flag picks a sign for a bare figure such as "12.50".
    const struct
    {
        const char *amount;
        bool isIncome;
        QString expected;
    } cases[] = {{"12.50", false, u"-12.50"_s},
                 {"12.50", true, u"+12.50"_s},
                 {"-12.50", false, u"-12.50"_s},
                 {"+3", true, u"+3"_s},
                 {"-3", true, u"-3"_s}};
    for (const auto &item : cases) {
        SCOPED_TRACE(item.amount);
        EXPECT_EQ(ChallengeTransactionsSheet::signedAmount(QString::fromLatin1(item.amount),
                                                           item.isIncome),
                  item.expected);
    }
}

// Money in is a credit, as the transaction list shows it: a card payment received is no income
// and still came in.
TEST(ChallengeTransactionsSheetTest, AReviewRowSignsACreditAsMoneyInWhateverItsIncomeFlag)
{
    const struct
    {
        const char *type;
        bool isIncome;
        QString expected;
    } cases[] = {{"credit", false, u"+1043.43"_s},
                 {"credit", true, u"+1043.43"_s},
                 {"debit", false, u"-1043.43"_s},
                 {"debit", true, u"-1043.43"_s}};
    for (const auto &item : cases) {
        SCOPED_TRACE(std::string(item.type) + (item.isIncome ? ", income" : ""));
        // The amount has no sign of its own, so the one in amountText has to come from the type;
        // the rows pair each type with both flags to show that the flag plays no part.
        Transaction row;
        row.amount = u"1043.43"_s;
        row.transactionType = QString::fromLatin1(item.type);
        row.isIncome = item.isIncome;
        EXPECT_EQ(ChallengeReviewRow::of(row).amountText, item.expected);
    }
}

TEST(ChallengeTransactionsSheetTest, AReviewRowNamesAndCategorisesAsSent)
{
    // With neither merchant nor description the name falls back to "Transaction". A label without
    // a category gives no category line.
    Transaction bare;
    bare.id = u"bare"_s;
    bare.amount = u"4"_s;
    bare.categoryLabel = u"Label without a category"_s;
    EXPECT_EQ(ChallengeReviewRow::of(bare).name, u"Transaction"_s);
    EXPECT_TRUE(ChallengeReviewRow::of(bare).categoryLine.isEmpty());

    bare.description = u"CARD 1234"_s;
    // An empty merchant name still counts as sent and wins over the description; a fallback that
    // tested for emptiness would show "CARD 1234". The blank label is treated the other way and
    // gives place to the category key.
    bare.merchantName = u""_s;
    bare.category = u"unlisted_key"_s;
    bare.categoryLabel = u" \t"_s;
    EXPECT_EQ(ChallengeReviewRow::of(bare).name, u""_s);
    EXPECT_EQ(ChallengeReviewRow::of(bare).categoryLine, u"unlisted_key"_s);
}

class ChallengeTransactionsSheetLoadTest : public ::testing::Test
{
protected:
    // Waits for any phase but Loading, so it tells that a load ended, not that it succeeded;
    // callers check the phase afterwards.
    static bool loaded(ChallengeTransactionsSheet &sheet)
    {
        return TestSupport::runUntil(
                [&] { return sheet.state()->phase() != ScreenState::Phase::Loading; });
    }

    // Scripts one page with these rows. The fake hands them over whatever the query asks for, so a
    // test sees the filters in the request's target and the sheet's own selection in its result.
    void answer(const std::vector<nlohmann::json> &transactions)
    {
        m_over.fake.script("GET", "bank/transactions/",
                           Fake::Answer::json(TransactionPages::page(transactions, std::nullopt)));
    }

    ClientOverFake m_over;
    // Declared after m_over because it is built from that object's client, and members are
    // initialised in order of declaration.
    std::shared_ptr<BankingService> m_banking = std::make_shared<BankingService>(m_over.client());
};

TEST_F(ChallengeTransactionsSheetLoadTest, TheReviewShowsThreeAndTheRatingTheFirstPurchase)
{
    // A card payment received is neither income nor a purchase.
    const std::vector<nlohmann::json> four {
            sheetTransaction("card-payment", "1043.43", false, "credit"),
            sheetTransaction("pay", "900", true, "credit"),
            sheetTransaction("coffee", "-4.50", false), sheetTransaction("lunch", "12", false)};

    ChallengeTransactionsSheet review(ChallengeTransactionsSheet::Review, m_banking);
    // Attached before the first load, so that the row changes made by the load are checked against
    // Qt's model rules as well; a breach is fatal.
    QAbstractItemModelTester tester(review.rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    answer(four);
    review.appear();
    ASSERT_TRUE(loaded(review));
    EXPECT_EQ(m_over.fake.requests().back().target, "/bank/transactions/?limit=3&offset=0");
    // Four rows were answered to a request for three, so the sheet itself keeps the list to three.
    EXPECT_EQ(review.rows()->rowCount(), 3);
    EXPECT_EQ(review.state()->phase(), ScreenState::Phase::Ready);

    ChallengeTransactionsSheet rate(ChallengeTransactionsSheet::Rate, m_banking);
    answer(four);
    rate.appear();
    ASSERT_TRUE(loaded(rate));
    EXPECT_EQ(m_over.fake.requests().back().target,
              "/bank/transactions/?transaction_type=debit&exclude_internal_transfers=true"
              "&limit=10&offset=0");
    // The answer held two credits despite transaction_type=debit in the request, and the sheet
    // passed over them: "coffee" is the first debit, and its minus is kept.
    EXPECT_EQ(rate.purchaseAmount(), u"-4.50"_s);

    ChallengeTransactionsSheet moneyInOnly(ChallengeTransactionsSheet::Rate, m_banking);
    answer({sheetTransaction("pay", "900", true, "credit"),
            sheetTransaction("card-payment", "1043.43", false, "credit")});
    moneyInOnly.appear();
    ASSERT_TRUE(loaded(moneyInOnly));
    // Rows did arrive, but none is a purchase, so this sheet ends Empty and not Ready.
    EXPECT_FALSE(moneyInOnly.hasPurchase());
    EXPECT_EQ(moneyInOnly.state()->phase(), ScreenState::Phase::Empty);
}

// "No recent purchases found." is said only of an answer; a failure is told with "Try again".
TEST_F(ChallengeTransactionsSheetLoadTest, AFailedLoadIsToldUntilTryAgainBringsTheTransactions)
{
    for (const auto kind : {ChallengeTransactionsSheet::Review, ChallengeTransactionsSheet::Rate}) {
        SCOPED_TRACE(kind);
        ChallengeTransactionsSheet sheet(kind, m_banking);
        m_over.fake.script("GET", "bank/transactions/",
                           Fake::Answer::json({{"detail", "down"}}, 500));
        sheet.appear();
        ASSERT_TRUE(loaded(sheet));
        EXPECT_EQ(sheet.state()->phase(), ScreenState::Phase::Failed);
        EXPECT_EQ(sheet.state()->message(), u"Could not load your recent transactions."_s);

        answer({sheetTransaction("coffee", "-4.50", false)});
        // loaded() is satisfied by the Failed phase too, so the wait below relies on retry()
        // having gone back to Loading before it returns.
        sheet.state()->retry();
        ASSERT_TRUE(loaded(sheet));
        EXPECT_EQ(sheet.state()->phase(), ScreenState::Phase::Ready);
        EXPECT_EQ(sheet.state()->message(), QString());
    }
}

} // namespace
} // namespace ChallengeTransactionsSheetTests
