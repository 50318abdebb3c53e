/*
 * Checks the state behind an inspector column that shows one transaction, tag or purchase at a
 * time. The open methods replace what is shown, while the plain setters let several items be
 * present, and the content is then picked by a fixed order. The fixture records change
 * notifications by name, so the tests can check both the resulting state and that nothing is
 * announced without a change. The last test covers the shared instance, which has to be put back
 * after it is replaced.
 */
#include "TestSupport/QtPrinters.h"
#include "TestSupport/WarningCapture.h"
#include "ViewModels/Inspector/TransactionInspector.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using InspectorContent = TransactionInspector::Content;

namespace {

// Equal ids give equal transactions, since the other fields are fixed. Opening the same id twice
// is therefore opening the same value.
Transaction transactionInspectorTransaction(const QString &id)
{
    return {.id = id,
            .transactionDate = u"2026-03-01T09:30:00Z"_s,
            .amount = u"-4.50"_s,
            .transactionType = u"debit"_s,
            .isIncome = false};
}

// The amount is parsed into a Decimal, so 12.5 and 12.50 make purchases that compare equal.
SharedBudgetPurchaseDetail purchase(const QString &id, const QString &amount)
{
    return {.id = id,
            .date = u"2026-03-01"_s,
            .amount = Decimal::fromString(amount),
            .currency = u"AUD"_s,
            .addedBy = u"Robin"_s};
}

const TransactionTagRef transactionInspectorGroceries {.id = u"t1"_s, .name = u"Groceries"_s};

// Records every notification by the name of its property, in the order they came.
class TransactionInspectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each signal is paired with the name that the expected lists use; a signal missing here
        // would go unnoticed by the tests.
        const std::pair<QString, void (TransactionInspector::*)()> notifiers[] {
                {u"transaction"_s, &TransactionInspector::transactionChanged},
                {u"tag"_s, &TransactionInspector::tagChanged},
                {u"tagSurface"_s, &TransactionInspector::tagSurfaceChanged},
                {u"purchase"_s, &TransactionInspector::purchaseChanged},
                {u"changeCategoryRequests"_s, &TransactionInspector::changeCategoryRequestsChanged},
                {u"content"_s, &TransactionInspector::contentChanged},
                {u"isOpen"_s, &TransactionInspector::isOpenChanged},
        };
        // The name is copied into each handler because the handlers outlive this local array.
        for (const auto &[name, notifier] : notifiers)
            QObject::connect(&inspector, notifier, &inspector,
                             [this, name = name] { notified.append(name); });
    }

    TransactionInspector inspector;
    QStringList notified;
};

TEST_F(TransactionInspectorTest, AFreshInspectorIsClosed)
{
    // Insights is the surface before any link sets one, and the tests below rely on it as the
    // value that an ignored link leaves in place.
    EXPECT_FALSE(inspector.isOpen());
    EXPECT_EQ(inspector.content(), InspectorContent::Nothing);
    EXPECT_EQ(inspector.tagSurface(), TagSurface::insights);
    EXPECT_EQ(inspector.changeCategoryRequests(), 0);
    EXPECT_FALSE(inspector.canChangeCategory());
}

// A link clicked while something is shown replaces it without closing the column on the way, and
// notifies exactly what it changed.
TEST_F(TransactionInspectorTest, ALinkReplacesWhatIsShownAndTheColumnStaysOpen)
{
    using Step = std::function<void(TransactionInspector &)>;
    const Step openCoffee = [](TransactionInspector &i) {
        i.openTransaction(transactionInspectorTransaction(u"tx-1"_s));
    };
    const Step openGroceriesAtHome = [](TransactionInspector &i) {
        i.openTag(transactionInspectorGroceries, u"home"_s);
    };
    const Step openPurchase = [](TransactionInspector &i) {
        i.openPurchase(purchase(u"p1"_s, u"12.5"_s));
    };
    // The expected lists are in order: the old item is cleared, then the surface and the new item
    // are set, and content comes last. isOpen appears in none of them, so the column isn't
    // announced as closed between the two items. Showing an equal item again notifies nothing.
    const struct
    {
        const char *name;
        Step shown;
        Step click;
        InspectorContent content;
        bool canChangeCategory;
        QStringList notified;
    } cases[] {
            {"a tag over a transaction",
             openCoffee,
             openGroceriesAtHome,
             InspectorContent::Tag,
             false,
             {u"transaction"_s, u"tagSurface"_s, u"tag"_s, u"content"_s}},
            {"the shown tag from another surface",
             openGroceriesAtHome,
             [](TransactionInspector &i) {
                 // The tag is equal to the one shown, so neither tag nor content is announced and
                 // the surface is the single change.
                 i.openTag(transactionInspectorGroceries, u"transactions"_s);
             },
             InspectorContent::Tag,
             false,
             {u"tagSurface"_s}},
            {"a purchase over a tag",
             openGroceriesAtHome,
             openPurchase,
             InspectorContent::Purchase,
             false,
             {u"tag"_s, u"purchase"_s, u"content"_s}},
            {"a transaction over a purchase",
             openPurchase,
             openCoffee,
             InspectorContent::Transaction,
             true,
             {u"purchase"_s, u"transaction"_s, u"content"_s}},
            {"the shown transaction again",
             openCoffee,
             openCoffee,
             InspectorContent::Transaction,
             true,
             {}},
            {"the shown purchase with its amount written otherwise",
             openPurchase,
             [](TransactionInspector &i) { i.openPurchase(purchase(u"p1"_s, u"12.50"_s)); },
             InspectorContent::Purchase,
             false,
             {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // One inspector serves all the cases, so it is closed and its surface reset first. Without
        // the reset, a surface left by an earlier case could hide a tagSurface notification.
        inspector.close();
        inspector.setTagSurface(TagSurface::insights);
        c.shown(inspector);
        // Drops what the reset and the first step notified, leaving just the effect of the click.
        notified.clear();

        c.click(inspector);
        EXPECT_EQ(inspector.content(), c.content);
        EXPECT_TRUE(inspector.isOpen());
        EXPECT_EQ(inspector.canChangeCategory(), c.canChangeCategory);
        EXPECT_EQ(notified, c.notified);
        // content() could be right with a leftover item behind it, so this counts the items
        // themselves: the open methods must clear the other two.
        const int present = int(inspector.transaction().has_value())
                + int(inspector.tag().has_value()) + int(inspector.purchase().has_value());
        EXPECT_EQ(present, 1);
    }
}

TEST_F(TransactionInspectorTest, TheTagLinkSetsItsSurface)
{
    // The surface arrives as text and is turned into the enum value, replacing the initial
    // insights.
    inspector.openTag(transactionInspectorGroceries, u"transactions"_s);
    EXPECT_EQ(inspector.tag(), transactionInspectorGroceries);
    EXPECT_EQ(inspector.tagSurface(), TagSurface::transactions);
}

TEST_F(TransactionInspectorTest, ClosingThenOpeningTheSameTransactionShowsItAgain)
{
    inspector.openTransaction(transactionInspectorTransaction(u"tx-1"_s));
    // Closing has to drop the item as well. If it were kept, opening an equal transaction would
    // count as no change and the column would stay closed.
    inspector.close();
    EXPECT_FALSE(inspector.isOpen());

    notified.clear();
    inspector.openTransaction(transactionInspectorTransaction(u"tx-1"_s));
    EXPECT_TRUE(inspector.isOpen());
    // isOpen is announced last, after the item and the content are in place, so whoever reacts to
    // it finds something to show.
    EXPECT_EQ(notified, (QStringList {u"transaction"_s, u"content"_s, u"isOpen"_s}));
}

TEST_F(TransactionInspectorTest, WithSeveralItemsPresentTheFirstInOrderIsShown)
{
    // The setters leave the other items alone, unlike the open methods. A transaction comes before
    // a tag and a tag before a purchase, whatever order they were set in.
    inspector.setPurchase(purchase(u"p1"_s, u"3"_s));
    inspector.setTag(transactionInspectorGroceries);
    EXPECT_EQ(inspector.content(), InspectorContent::Tag);
    inspector.setTransaction(transactionInspectorTransaction(u"tx-1"_s));
    EXPECT_EQ(inspector.content(), InspectorContent::Transaction);

    // Removing the items ahead of it brings back the purchase, which was present all along.
    inspector.setTransaction(std::nullopt);
    inspector.setTag(std::nullopt);
    EXPECT_EQ(inspector.content(), InspectorContent::Purchase);
}

TEST_F(TransactionInspectorTest, AnUnknownSurfaceIsReportedAndChangesNothing)
{
    inspector.openTransaction(transactionInspectorTransaction(u"tx-1"_s));
    notified.clear();

    const TestSupport::WarningCapture warnings;
    // Surface names are matched with their case, so "Home" is unknown although "home" is valid.
    // The name has to be checked before anything is cleared, or the transaction on display would
    // be lost to a link that opens nothing.
    inspector.openTag(transactionInspectorGroceries, u"Home"_s);

    EXPECT_EQ(inspector.transaction(), transactionInspectorTransaction(u"tx-1"_s));
    EXPECT_FALSE(inspector.tag());
    EXPECT_EQ(inspector.tagSurface(), TagSurface::insights);
    EXPECT_TRUE(notified.isEmpty());
    EXPECT_TRUE(warnings.messages().join(u'\n').contains(u"\"Home\""_s)) << warnings.all();
}

TEST_F(TransactionInspectorTest, CategoryChangeRequestsOnlyGrow)
{
    inspector.openTransaction(transactionInspectorTransaction(u"tx-1"_s));
    inspector.requestCategoryChange();
    inspector.close();
    // Sent after close() on purpose: the request still counts, and closing has not set the counter
    // back, so it goes from 1 to 2. A rising number lets each request be told from the one before
    // it.
    inspector.requestCategoryChange();
    EXPECT_EQ(inspector.changeCategoryRequests(), 2);
    EXPECT_EQ(notified.count(u"changeCategoryRequests"_s), 2);
}

TEST(TransactionInspectorShared, IsOneInstanceThatTestsCanReplace)
{
    // Keeps the original alive while another instance takes its place, so that it can be put back.
    const std::shared_ptr<TransactionInspector> first = TransactionInspector::shared();
    EXPECT_EQ(TransactionInspector::shared(), first);

    const auto own = std::make_shared<TransactionInspector>();
    TransactionInspector::setShared(own);
    EXPECT_EQ(TransactionInspector::shared(), own);
    // The shared instance outlives this test, so restoring it keeps later tests in the same
    // process from getting the replacement.
    TransactionInspector::setShared(first);
    EXPECT_EQ(TransactionInspector::shared(), first);
}

} // namespace
