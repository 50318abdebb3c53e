/*
 * Checks the screen that lists the transactions of one kind of unplanned spending: its title,
 * whether a budget can be set, and its figures. Each test opens a screen on an item and the fixed
 * period from 13 to 26 June, then reads the texts derived from them. Names for category keys come
 * from a list shared by the whole process, which the fixture fills and empties around each test.
 */
#include "ViewModels/Plan/OtherSpendingTransactionsScreen.h"

#include "Services/BankingService.h"
#include "Services/GamificationService.h"
#include "Shared/CategoryName.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace OtherSpendingTransactionsScreenTests {

class OtherSpendingTransactionsScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CategoryName::ListedNames::shared()->replace({{u"dining"_s, u"Dining Out"_s}});
    }
    // The list outlives the fixture, so a name left in it would change the titles of later tests.
    void TearDown() override { CategoryName::ListedNames::shared()->replace({}); }

    // Money is formatted as Australian dollars in Australian English whatever the machine's
    // locale, so the expected texts are fixed.
    std::unique_ptr<OtherSpendingTransactionsScreen> open(const PeriodOtherExpense &item)
    {
        auto screen = std::make_unique<
                OtherSpendingTransactionsScreen>(OtherSpendingTransactionsScreen::Dependencies {
                std::make_unique<BudgetTransactionsViewModel>(
                        BudgetTransactionsViewModel::Dependencies {
                                std::make_shared<BankingService>(),
                                std::make_shared<GamificationService>()}),
                [] {
                    return PlannerMoney {u"AUD"_s, QLocale(QLocale::English, QLocale::Australia)};
                }});
        screen->setItem(QVariant::fromValue(item));
        screen->setPeriodStart(u"2025-06-13"_s);
        screen->setPeriodEnd(u"2025-06-26"_s);
        return screen;
    }

    TestSupport::OfflineClient m_offline;
};

TEST_F(OtherSpendingTransactionsScreenTest, TheTitleNamesTheCategory)
{
    // The title takes the service's label, then the listed name, then the bare key. Without a
    // category the label is ignored, even Food, and no budget can be set. A label of blanks counts
    // as missing, but blanks around a real one are kept.
    const struct
    {
        const char *name;
        std::optional<QString> category;
        std::optional<QString> categoryLabel;
        QString title;
        bool canSetBudget;
    } cases[] = {
            {"no category", std::nullopt, u"Food"_s, u"Uncategorised"_s, false},
            {"the service's label", u"dining"_s, u"Eating out"_s, u"Eating out"_s, true},
            {"blanks around the label stay", u"dining"_s, u" Eating out\t"_s, u" Eating out\t"_s,
             true},
            {"a blank label gives the listed name", u"dining"_s, u" \t "_s, u"Dining Out"_s, true},
            {"no listed name gives the key", u"pets"_s, std::nullopt, u"pets"_s, true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const auto screen = open({.category = test.category, .categoryLabel = test.categoryLabel});
        EXPECT_EQ(screen->title(), test.title);
        EXPECT_EQ(screen->canSetBudget(), test.canSetBudget);
        EXPECT_EQ(screen->setBudgetHint(), u"Creates a budget for "_s + test.title);
    }
}

TEST_F(OtherSpendingTransactionsScreenTest, FiguresReadWholeDecimalTexts)
{
    // An amount that is not a number reads as zero, so twelve gives $0.00, while 12.5 is filled up
    // to two decimals.
    const auto screen = open(
            {.category = u"dining"_s, .actualSpend = u"12.5"_s, .projectedAmount = u"twelve"_s});
    EXPECT_EQ(screen->spentAmount(), u"$12.50"_s);
    EXPECT_EQ(screen->projectedAmount(), u"$0.00"_s);
    EXPECT_EQ(screen->periodText(), u"13 June to 26 June"_s);
    EXPECT_EQ(screen->category(), u"dining"_s);
}

} // namespace OtherSpendingTransactionsScreenTests
