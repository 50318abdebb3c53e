/*
 * Checks two values that a safe-to-spend breakdown works out from its decoded members: the
 * shortfall, taken from the figure before the floor, and the name shown for a budget line. Both
 * tests set only the members that the method under test needs. The name also depends on a table
 * shared by the whole process, so those cases run in a fixture that fills and clears it.
 */
#include "Models/SafeToSpendBreakdown.h"
#include "TestSupport/QtPrinters.h"

#include "Shared/CategoryName.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

TEST(SafeToSpendBreakdownTest, aShortfallIsANegativeResultBeforeTheFloorTurnedPositive)
{
    const struct
    {
        QString beforeFloor;
        // Empty when there is no shortfall, so zero is never reported as one; even "-0.00", with
        // its minus sign, counts as zero.
        std::optional<QString> shortfall;
    } cases[] = {
            {u"-12.50"_s, u"12.50"_s},
            {u"-0.01"_s, u"0.01"_s},
            {u"-1200"_s, u"1200"_s},
            {u"0"_s, std::nullopt},
            {u"0.00"_s, std::nullopt},
            {u"-0.00"_s, std::nullopt},
            {u"15"_s, std::nullopt},
            // Unreadable text is no shortfall, whatever it looks like: not-a-number and infinity
            // above all must never become a figure.
            {u""_s, std::nullopt},
            {u"abc"_s, std::nullopt},
            {u"nan"_s, std::nullopt},
            {u"-nan"_s, std::nullopt},
            {u"NaN"_s, std::nullopt},
            {u"-inf"_s, std::nullopt},
            {u"-infinity"_s, std::nullopt},
    };
    for (const auto &[beforeFloor, expected] : cases) {
        SCOPED_TRACE(beforeFloor.toStdString());
        SafeToSpendBreakdown breakdown;
        breakdown.safeToSpendBeforeFloor = beforeFloor;
        const std::optional<Decimal> shortfall = breakdown.shortfall();
        // Compared as text, which also holds the digits in place: "-12.50" must give "12.50" with
        // its last zero, not "12.5".
        EXPECT_EQ(shortfall ? std::optional(shortfall->toString()) : std::nullopt, expected);
    }
}

// The listed names are the process's one table: each test fills it and leaves it empty.
class SafeToSpendBudgetLineNameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Lists groceries alone, so pet_care in the rows below stands for a key without a listed
        // name.
        CategoryName::ListedNames::shared()->replace({{u"groceries"_s, u"Groceries & food"_s}});
    }

    // Runs after a failed test too, so the entry cannot leak into other tests of the same process.
    void TearDown() override { CategoryName::ListedNames::shared()->replace({}); }
};

// A label counts as missing when it is absent, empty or only blanks. Blanks decide nothing else: "
// Weekly shop\t" has a word in it and is shown untrimmed.
TEST_F(SafeToSpendBudgetLineNameTest, prefersTheServicesLabelThenTheListedNameThenTheKey)
{
    const struct
    {
        const char *name;
        QString category;
        std::optional<QString> categoryLabel;
        QString shown;
    } cases[] = {
            {"a label", u"groceries"_s, u"Weekly shop"_s, u"Weekly shop"_s},
            {"a label with blanks around a word, kept as it came", u"groceries"_s,
             u"  Weekly shop\t"_s, u"  Weekly shop\t"_s},
            {"a label of spaces, a listed key", u"groceries"_s, u"   "_s, u"Groceries & food"_s},
            {"a label of spaces and tabs, a listed key", u"groceries"_s, u" \t "_s,
             u"Groceries & food"_s},
            {"an empty label, a listed key", u"groceries"_s, u""_s, u"Groceries & food"_s},
            {"no label, a listed key", u"groceries"_s, std::nullopt, u"Groceries & food"_s},
            {"a label of spaces, an unlisted key", u"pet_care"_s, u"   "_s, u"pet_care"_s},
            {"no label, an unlisted key", u"pet_care"_s, std::nullopt, u"pet_care"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        SafeToSpendBreakdown::BudgetLine line;
        line.category = testCase.category;
        line.categoryLabel = testCase.categoryLabel;
        EXPECT_EQ(line.categoryName(), testCase.shown);
    }
}

} // namespace
