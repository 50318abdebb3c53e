/*
 * Checks the texts shown for one purchase of a shared budget, first as a plain value built from
 * the purchase and then through the screen object that publishes them. Category names come from a
 * list shared by the whole process, which the fixture fills before each test and empties after it.
 * The last test changes that list while a purchase is on screen, to see that the screen follows
 * it.
 */
#include "ViewModels/SharedBudgets/SharedBudgetPurchaseDetailScreen.h"

#include "Shared/CategoryName.h"
#include "TestSupport/QtPrinters.h"
#include "ViewModels/SharedBudgets/SharedBudgetCurrencyTest.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SharedBudgetPurchaseDetailScreenTests {

class SharedBudgetPurchaseDetailScreenTest : public SharedBudgetCurrencyTest
{
protected:
    void SetUp() override
    {
        SharedBudgetCurrencyTest::SetUp();
        CategoryName::ListedNames::shared()->replace({{u"dining"_s, u"Dining Out"_s}});
    }
    void TearDown() override
    {
        // The list outlives the fixture, so a name left in it would show up in later tests of the
        // same process.
        CategoryName::ListedNames::shared()->replace({});
        SharedBudgetCurrencyTest::TearDown();
    }
};

// A missing amount stays missing and is not turned into zero, because the texts treat the two
// differently.
SharedBudgetPurchaseDetail purchase(std::optional<QString> merchant, bool isRefund,
                                    std::optional<QString> amount)
{
    return {.id = u"t1"_s,
            .merchant = std::move(merchant),
            .date = u"2024-05-01"_s,
            .amount = amount ? Decimal::fromString(QStringView(*amount)) : std::nullopt,
            .currency = u"AUD"_s,
            .category = u"dining"_s,
            .addedBy = u"Sam"_s,
            .isRefund = isRefund};
}

TEST_F(SharedBudgetPurchaseDetailScreenTest, TitleAndAmountFollowTheRefundFlag)
{
    // The sign comes from the refund flag and not from the amount: a purchase of "-12.5" and one
    // of "1" both show a minus, and a refund of "4" shows a plus. An empty merchant counts as a
    // missing one, and markup in a name is left as it stands. Without an amount the flag no longer
    // matters to the amount text.
    const struct
    {
        const char *name;
        SharedBudgetPurchaseDetail purchase;
        QString title;
        QString amount;
    } cases[] = {
            {"purchase", purchase(u"Cafe <b>Nero</b>"_s, false, u"-12.5"_s), u"Cafe <b>Nero</b>"_s,
             u"-$12.50"_s},
            {"refund", purchase(u"Cafe"_s, true, u"4"_s), u"Cafe"_s, u"+$4.00"_s},
            {"empty merchant", purchase(u""_s, false, u"1"_s), u"Purchase"_s, u"-$1.00"_s},
            {"refund without merchant", purchase(std::nullopt, true, u"1"_s), u"Refund"_s,
             u"+$1.00"_s},
            {"no amount", purchase(u"Cafe"_s, false, std::nullopt), u"Cafe"_s,
             u"No exchange rate yet"_s},
            {"refund without amount", purchase(u"Cafe"_s, true, std::nullopt), u"Cafe"_s,
             u"No exchange rate yet"_s},
    };
    for (const auto &c : cases) {
        const auto texts = SharedBudgetPurchaseTexts::from(c.purchase);
        EXPECT_EQ(texts.title, c.title) << c.name;
        EXPECT_EQ(texts.amountText, c.amount) << c.name;
    }
}

TEST_F(SharedBudgetPurchaseDetailScreenTest, PaidAmountDayAndCategoryShowOnlyWhatIsKnown)
{
    // Applies one change to a fresh purchase, so no case sees the fields another one set. The auto
    // parameter lets each lambda be passed directly.
    const auto texts = [](auto change) {
        SharedBudgetPurchaseDetail detail = purchase(u"Cafe"_s, false, u"10"_s);
        change(detail);
        return SharedBudgetPurchaseTexts::from(detail);
    };
    const auto paid = texts([](SharedBudgetPurchaseDetail &detail) {
        // The amount paid is shown without its sign, so -8.5 in USD reads US$8.50.
        detail.originalAmount = Decimal::fromString(QStringView(u"-8.5"));
        detail.originalCurrency = u"USD"_s;
    });
    EXPECT_EQ(paid.originalText, u"US$8.50 at the time of purchase"_s);
    EXPECT_EQ(paid.dayText, u"Wed, May 1, 2024"_s);
    EXPECT_EQ(paid.categoryText, u"Dining Out"_s);

    const auto bare = texts([](SharedBudgetPurchaseDetail &detail) {
        detail.originalAmount = Decimal::fromString(QStringView(u"8.5"));
        // A date that carries a time is not read as a day and is shown as it came. A category
        // without a listed name is handled the same way.
        detail.date = u"2024-05-01T10:00:00Z"_s;
        detail.category = u"hobbies"_s;
    });
    EXPECT_TRUE(bare.originalText.isEmpty()) << "no currency, no line";
    EXPECT_EQ(bare.dayText, u"2024-05-01T10:00:00Z"_s);
    EXPECT_EQ(bare.categoryText, u"hobbies"_s);

    for (const std::optional<QString> &category :
         {std::optional<QString>(), std::optional(u""_s)}) {
        const auto none = texts(
                [&category](SharedBudgetPurchaseDetail &detail) { detail.category = category; });
        EXPECT_EQ(none.categoryText, u"Uncategorised"_s);
    }
}

TEST_F(SharedBudgetPurchaseDetailScreenTest, TheScreenTakesTheInspectorsPurchaseAndNewNames)
{
    SharedBudgetPurchaseDetailScreen screen;
    // QVariant matches on the exact type held, so the purchase is wrapped in the optional that the
    // screen is given here, and not passed bare.
    screen.setPurchase(QVariant::fromValue(
            std::optional<SharedBudgetPurchaseDetail>(purchase(u"Cafe"_s, false, u"3"_s))));
    EXPECT_EQ(screen.purchaseId(), u"t1"_s);
    EXPECT_EQ(screen.addedBy(), u"Sam"_s);
    EXPECT_EQ(screen.categoryText(), u"Dining Out"_s);

    QSignalSpy texts(&screen, &SharedBudgetPurchaseDetailScreen::textsChanged);
    // The purchase is not set again, so the new name can only arrive through the list's own
    // change. The check asks for at least one signal and does not fix how many a replacement
    // sends.
    CategoryName::ListedNames::shared()->replace({{u"dining"_s, u"Eating out"_s}});
    EXPECT_GE(texts.count(), 1);
    EXPECT_EQ(screen.categoryText(), u"Eating out"_s);
}

} // namespace SharedBudgetPurchaseDetailScreenTests
