/*
 * Checks the fixed list of budget categories: their names, symbols and colours, the two ways of
 * finding one from a text, and the split into spending and other categories. fromRawValue takes
 * exact names, while matching accepts free labels and also looks for keywords in them. The first
 * test compares allCases with its table row by row, so a category added or moved in the list has
 * to be added or moved there too.
 */
#include "Shared/BudgetCategory.h"
#include "TestSupport/QtPrinters.h"

#include "Shared/Palette.h"

#include <QColor>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;

// GoogleTest picks this overload by the argument's type, so a failed comparison names the
// category.
static void PrintTo(BudgetCategory category, std::ostream *out)
{
    *out << category.rawValue().toStdString();
}

namespace {

TEST(BudgetCategoryTest, eachCategoryHasItsNameSymbolAndColour)
{
    // Miscellaneous has no fixed colour: it takes the secondary text colour of the scheme in use,
    // which is why the dark scheme is checked separately after the loop.
    const QColor secondary = Palette::forScheme(Palette::ColorScheme::light).secondaryText;
    const struct
    {
        QString rawValue;
        QString symbolName;
        QColor color;
    } expected[] = {
            {u"Housing"_s, u"house.fill"_s, Palette::colorFromHex(u"#6366F1")},
            {u"Groceries"_s, u"cart.fill"_s, Palette::colorFromHex(u"#2ECC8F")},
            {u"Transport"_s, u"car.fill"_s, Palette::colorFromHex(u"#3B82F6")},
            {u"Utilities"_s, u"bolt.fill"_s, Palette::colorFromHex(u"#F5A623")},
            {u"Health"_s, u"cross.fill"_s, Palette::colorFromHex(u"#FF4D4F")},
            {u"Dining"_s, u"fork.knife"_s, Palette::colorFromHex(u"#F97316")},
            {u"Entertainment"_s, u"play.circle.fill"_s, Palette::colorFromHex(u"#A855F7")},
            {u"Shopping"_s, u"bag.fill"_s, Palette::colorFromHex(u"#EC4899")},
            {u"Travel"_s, u"airplane"_s, Palette::colorFromHex(u"#00B4D8")},
            {u"Fitness & Personal Care"_s, u"figure.walk"_s, Palette::colorFromHex(u"#238654")},
            {u"Savings"_s, u"banknote.fill"_s, Palette::colorFromHex(u"#2ECC8F")},
            {u"Investments"_s, u"chart.line.uptrend.xyaxis"_s, Palette::colorFromHex(u"#238654")},
            {u"Bills & Fees"_s, u"doc.text.fill"_s, Palette::colorFromHex(u"#F5A623")},
            {u"Family"_s, u"person.2.fill"_s, Palette::colorFromHex(u"#EC4899")},
            {u"Work & Business"_s, u"briefcase.fill"_s, Palette::colorFromHex(u"#3B82F6")},
            {u"Miscellaneous"_s, u"ellipsis.circle.fill"_s, secondary},
    };
    const QList<BudgetCategory> cases = BudgetCategory::allCases();
    // Guards the indexing below: with more cases than rows, the loop would read past the end of
    // the table.
    ASSERT_EQ(cases.size(), std::size(expected));
    for (qsizetype index = 0; index < cases.size(); ++index) {
        const BudgetCategory category = cases[index];
        SCOPED_TRACE(expected[index].rawValue.toStdString());
        EXPECT_EQ(category.rawValue(), expected[index].rawValue);
        EXPECT_EQ(category.symbolName(), expected[index].symbolName);
        // A colour does not identify a category: Groceries and Savings share one, as do Transport
        // and Work & Business.
        EXPECT_EQ(category.color(Palette::ColorScheme::light), expected[index].color);
        EXPECT_EQ(BudgetCategory::fromRawValue(expected[index].rawValue), category);
    }
    EXPECT_EQ(BudgetCategory(BudgetCategory::miscellaneous).color(Palette::ColorScheme::dark),
              Palette::forScheme(Palette::ColorScheme::dark).secondaryText);
}

TEST(BudgetCategoryTest, rawValuesMatchExactly)
{
    // Unlike matching, this neither folds capitals nor trims a space, and "and" does not pass for
    // the ampersand.
    for (const QString &text : {u"groceries"_s, u"GROCERIES"_s, u"Groceries "_s, u""_s,
                                u"Bills and Fees"_s, u"Fitness & personal care"_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(BudgetCategory::fromRawValue(text), std::nullopt);
    }
}

TEST(BudgetCategoryTest, matchesALabelByNameThenByTheFirstKeywordInIt)
{
    // A whole name is tried first, whatever its capitals, so "bills & fees" is found directly.
    // After that keywords decide: "coffee shop" lands in bills and "Parent fees" in housing, so
    // moving a keyword row can change a result. A missing or blank label, or one without a
    // keyword, gives nullopt.
    const struct
    {
        std::optional<QString> label;
        std::optional<BudgetCategory> category;
    } cases[] = {
            {std::nullopt, std::nullopt},
            {u""_s, std::nullopt},
            {u"groceries"_s, BudgetCategory::groceries},
            {u"GROCERIES"_s, BudgetCategory::groceries},
            {u"Fitness & personal care"_s, BudgetCategory::fitness},
            {u"bills & fees"_s, BudgetCategory::bills},
            {u"Woolworths Metro"_s, BudgetCategory::groceries},
            {u"Spotify Premium"_s, BudgetCategory::entertainment},
            {u"WATER RATES"_s, BudgetCategory::utilities},
            // Keywords match inside words, and earlier rows win over later ones.
            {u"coffee shop"_s, BudgetCategory::bills},
            {u"Uber Eats"_s, BudgetCategory::transport},
            {u"Parent fees"_s, BudgetCategory::housing},
            // A display name only counts as a whole.
            {u"Savings account"_s, std::nullopt},
            {u"Stationery"_s, std::nullopt},
            {u"   "_s, std::nullopt},
    };
    for (const auto &[label, category] : cases) {
        SCOPED_TRACE(label.value_or(u"none"_s).toStdString());
        EXPECT_EQ(BudgetCategory::matching(label), category);
    }
}

TEST(BudgetCategoryTest, spendingCasesLeaveOutSavingsAndInvestments)
{
    const QList<BudgetCategory> spending = BudgetCategory::spendingCases();
    // Of the 16 categories 14 stand here and the other 2 in the set below, so none is missing or
    // on both sides. This list is compared in order, the set is not.
    const QList<BudgetCategory> expected {
            BudgetCategory::housing,       BudgetCategory::groceries,     BudgetCategory::transport,
            BudgetCategory::utilities,     BudgetCategory::health,        BudgetCategory::dining,
            BudgetCategory::entertainment, BudgetCategory::shopping,      BudgetCategory::travel,
            BudgetCategory::fitness,       BudgetCategory::bills,         BudgetCategory::family,
            BudgetCategory::work,          BudgetCategory::miscellaneous,
    };
    EXPECT_EQ(spending, expected);
    EXPECT_EQ(BudgetCategory::nonSpendingCases(),
              QSet<BudgetCategory>({BudgetCategory::savings, BudgetCategory::investments}));
}

} // namespace
