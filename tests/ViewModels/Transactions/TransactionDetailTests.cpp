/*
 * Checks how a transaction detail turns a raw transaction into the texts, sign and amounts it
 * shows, and how it reacts to later events. The static text functions are run over a table of
 * edits to one baseline transaction. The stateful tests set a transaction on a TransactionDetail
 * first, then send requests, updates or saved answers and read the result or count signals.
 * Category names come from the shared ListedNames list, so a test that fills it empties it again
 * at its end.
 */
#include "ViewModels/Transactions/TransactionDetail.h"

#include "Shared/CategoryName.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TransactionDetailTests {

// The baseline has no description, no category label and no original amount, so a test that needs
// one of these sets it, and a case that changes nothing shows the plain result.
Transaction detailTransaction()
{
    return {.id = u"t-1"_s,
            .transactionDate = u"2026-03-10T12:00:00Z"_s,
            .amount = u"12.50"_s,
            .currency = u"AUD"_s,
            .transactionType = u"debit"_s,
            .merchantName = u"Blue Coffee"_s,
            .category = u"groceries"_s};
}

TEST(TransactionDetailTexts, FollowTheTransactionsFields)
{
    // The list of names is shared by the whole process; "groceries" must be in it, or the cases
    // below would show the bare key, as "pets" does.
    CategoryName::ListedNames::shared()->replace({{u"groceries"_s, u"Groceries"_s}});
    const struct
    {
        const char *name;
        // Edits a fresh copy of the baseline, so no case sees the changes of the one before it.
        std::function<void(Transaction &)> change;
        QString title;
        QString typeLabel;
        QString category;
        QString description;
    } cases[] = {
            {"a debit with a merchant",
             [](Transaction &) {},
             u"Blue Coffee"_s,
             u"Payment"_s,
             u"Groceries"_s,
             {}},
            {"a credit",
             [](Transaction &t) { t.transactionType = u"credit"_s; },
             u"Blue Coffee"_s,
             u"Received"_s,
             u"Groceries"_s,
             {}},
            {"another type is received",
             [](Transaction &t) { t.transactionType = u"fee"_s; },
             u"Blue Coffee"_s,
             u"Received"_s,
             u"Groceries"_s,
             {}},
            {"no merchant: the description",
             [](Transaction &t) {
                 // The merchant takes precedence for the title, so it has to go before the
                 // description can stand in; the description row then still shows the same text.
                 t.merchantName.reset();
                 t.description = u"CARD 1234"_s;
             },
             u"CARD 1234"_s, u"Payment"_s, u"Groceries"_s, u"CARD 1234"_s},
            {"neither",
             [](Transaction &t) { t.merchantName.reset(); },
             u"Transaction"_s,
             u"Payment"_s,
             u"Groceries"_s,
             {}},
            {"the description equal to the merchant is not repeated",
             [](Transaction &t) { t.description = u"Blue Coffee"_s; },
             u"Blue Coffee"_s,
             u"Payment"_s,
             u"Groceries"_s,
             {}},
            {"a blank label gives the listed name",
             [](Transaction &t) { t.categoryLabel = u"  "_s; },
             u"Blue Coffee"_s,
             u"Payment"_s,
             u"Groceries"_s,
             {}},
            {"an unlisted key shows itself",
             [](Transaction &t) { t.category = u"pets"_s; },
             u"Blue Coffee"_s,
             u"Payment"_s,
             u"pets"_s,
             {}},
            {"no category, even with a label",
             [](Transaction &t) {
                 // A label alone is not enough: without a category key, "Food" is ignored and the
                 // name is "Uncategorised".
                 t.category.reset();
                 t.categoryLabel = u"Food"_s;
             },
             u"Blue Coffee"_s,
             u"Payment"_s,
             u"Uncategorised"_s,
             {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Transaction transaction = detailTransaction();
        c.change(transaction);
        EXPECT_EQ(TransactionDetail::title(transaction), c.title);
        EXPECT_EQ(TransactionDetail::typeLabel(transaction), c.typeLabel);
        EXPECT_EQ(TransactionDetail::categoryName(transaction), c.category);
        EXPECT_EQ(TransactionDetail::descriptionRow(transaction), c.description);
    }
    // Names left in the shared list would change what later tests in the same process see.
    CategoryName::ListedNames::shared()->replace({});
}

TEST(TransactionDetailAmount, TheTypeGivesTheSignAndTheMagnitudeIsFormatted)
{
    // The sign follows the type and not the amount's own minus: a debit of "-20.00" gives "-" and
    // 20, not a double negative. "12,50" is not a readable number, so its magnitude is 0 while the
    // sign stays.
    const struct
    {
        QString type;
        QString amount;
        QString sign;
        double magnitude;
    } cases[] = {
            {u"debit"_s, u"12.50"_s, u"-"_s, 12.5},
            {u"debit"_s, u"-20.00"_s, u"-"_s, 20},
            {u"credit"_s, u"20.00"_s, u"+"_s, 20},
            {u"debit"_s, u"12,50"_s, u"-"_s, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount.toStdString());
        TransactionDetail detail;
        Transaction transaction = detailTransaction();
        transaction.transactionType = c.type;
        transaction.amount = c.amount;
        detail.setTransaction(transaction);
        EXPECT_EQ(detail.sign(), c.sign);
        EXPECT_DOUBLE_EQ(detail.magnitude(), c.magnitude);
    }
}

TEST(TransactionDetailAmount, TheOriginalAmountShowsOnlyWithBothPartsReadable)
{
    TransactionDetail detail;
    Transaction transaction = detailTransaction();
    // The baseline has no original currency, so this is an amount with nothing to say what it is
    // in.
    transaction.originalAmount = u"20.00"_s;
    detail.setTransaction(transaction);
    EXPECT_FALSE(detail.hasOriginal()) << "no currency";
    transaction.originalCurrency = u"USD"_s;
    detail.setTransaction(transaction);
    EXPECT_TRUE(detail.hasOriginal());
    EXPECT_DOUBLE_EQ(detail.originalAmount(), 20);
    // The currency is still USD here, so it is the unreadable amount alone that hides the
    // original.
    transaction.originalAmount = u"twenty"_s;
    detail.setTransaction(transaction);
    EXPECT_FALSE(detail.hasOriginal());
}

TEST(TransactionDetailState, ARequestAfterTheFirstOpensTheSheetUntilTheTransactionIsReplaced)
{
    TransactionDetail detail;
    detail.setTransaction(detailTransaction());
    // The spy is attached before the first request count arrives, so a signal sent for that first
    // value would be counted.
    QSignalSpy asked(&detail, &TransactionDetail::categoryChangeRequested);
    // The value is a running count of requests and not a flag: 4 sets the baseline, and the step
    // to 5 is what asks.
    detail.setChangeCategoryRequests(4);
    EXPECT_EQ(asked.count(), 0) << "the first value is only the starting point";
    detail.setChangeCategoryRequests(5);
    ASSERT_EQ(asked.count(), 1);
    // The signal carries the transaction itself, so a receiver need not read it back from the
    // detail.
    EXPECT_EQ(asked.at(0).at(0).value<Transaction>().id, detailTransaction().id);

    // From here both ways of asking are closed, the count moving on to 6 and the direct call, so
    // the spy stays at 1.
    detail.markReplaced();
    detail.setChangeCategoryRequests(6);
    detail.requestCategoryChange();
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(detail.isReplaced());
}

TEST(TransactionDetailState, FollowsItsOwnTransactionAndTheSavedAnswer)
{
    TransactionDetail detail;
    detail.setTransaction(detailTransaction());
    Transaction other = detailTransaction();
    // The id decides whether an update belongs to this detail; another id leaves the title as it
    // was, even though the merchant differs.
    other.id = u"t-2"_s;
    other.merchantName = u"Elsewhere"_s;
    detail.update(QVariant::fromValue(other));
    EXPECT_EQ(detail.title(), u"Blue Coffee"_s);

    Transaction changed = detailTransaction();
    changed.merchantName = u"Blue Coffee Co"_s;
    detail.update(QVariant::fromValue(changed));
    EXPECT_EQ(detail.title(), u"Blue Coffee Co"_s);

    // The answer to a save brings the new transaction and the number of others changed with it.
    // The former category arrives as a text and is shown as it came, while "dining" is unlisted
    // here and shows its key.
    RecategoriseResponse response;
    response.transaction = changed;
    response.transaction.category = u"dining"_s;
    response.transaction.isRecategorised = true;
    response.transaction.originalCategory = u"Groceries"_s;
    response.otherTransactionsUpdated = 2;
    detail.applySaved(QVariant::fromValue(response));
    EXPECT_EQ(detail.categoryName(), u"dining"_s);
    EXPECT_EQ(detail.changedFrom(), u"Changed from Groceries"_s);
    EXPECT_FALSE(detail.changeNote().isEmpty());

    // The transaction in the answer is unchanged, so the note can only have gone because of the
    // count of 0.
    response.otherTransactionsUpdated = 0;
    detail.applySaved(QVariant::fromValue(response));
    EXPECT_TRUE(detail.changeNote().isEmpty()) << "a save that did nothing else clears the note";
}

// A category the service sent without a label is named by the catalogue, which a language switch
// brings in the new language only once the account has taken it: the inspector tells it then.
TEST(TransactionDetailTexts, ACategoryWithoutALabelFollowsTheCatalogueThatComesLater)
{
    const std::shared_ptr<CategoryName::ListedNames> names = CategoryName::ListedNames::shared();
    names->replace({{u"groceries"_s, u"Groceries"_s}});
    TransactionDetail detail;
    detail.setTransaction(detailTransaction());
    EXPECT_EQ(detail.categoryName(), u"Groceries"_s);

    QSignalSpy changes(&detail, &TransactionDetail::transactionChanged);
    // Replacing the list must reach the detail without another setTransaction; one replacement
    // gives one change signal.
    names->replace({{u"groceries"_s, u"Supermercado"_s}});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(detail.categoryName(), u"Supermercado"_s);
    // This replacement also reaches the detail, so it comes after the signal count has been
    // checked.
    names->replace({});
}

} // namespace TransactionDetailTests
