/*
 * Checks two wordings: the title of a budget in a list of choices, and the note beside a user's
 * share of a purchase. A title gains details only when another budget in the list has the same
 * name. The note leaves out the category when the budget's name already says it. Both are free
 * functions whose result is compared directly, table by table.
 */
#include "ViewModels/SharedBudgets/SharedBudgetTexts.h"

#include "TestSupport/QtPrinters.h"
#include "ViewModels/SharedBudgets/SharedBudgetCurrencyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SharedBudgetTextsTests {

class SharedBudgetTextsTest : public SharedBudgetCurrencyTest
{
};

SharedBudgetSummary budget(const QString &id, const QString &name, bool isOwner,
                           const QString &limit = u"200"_s)
{
    return {.id = id,
            .name = name,
            .currency = u"AUD"_s,
            .limit = limit,
            .period = u"monthly"_s,
            .memberCount = 2,
            .isOwner = isOwner};
}

TEST_F(SharedBudgetTextsTest, ChoiceTitlesTellNamesakesApart)
{
    const auto mine = budget(u"a"_s, u"Dinners out"_s, true);
    const auto lenas = budget(u"b"_s, u"dinners OUT"_s, false);
    const auto twin = budget(u"c"_s, u"Dinners out"_s, true, u"oops"_s);
    const auto other = budget(u"d"_s, u"Groceries"_s, false);
    // Names match whatever their case, so "Dinners out" and "dinners OUT" are namesakes. Period,
    // people and ownership are added first, and the limit only where those still leave two alike.
    // A budget that is not in the list itself keeps its bare name, even beside a namesake. A limit
    // that is no number, like the twin's, reads as $0.00.
    const struct
    {
        const char *name;
        SharedBudgetSummary budget;
        QList<SharedBudgetSummary> among;
        QString title;
    } cases[] = {
            {"alone", mine, {mine, other}, u"Dinners out"_s},
            {"not listed itself", mine, {lenas, other}, u"Dinners out"_s},
            {"told apart", mine, {mine, lenas}, u"Dinners out (Monthly, 2 people, yours)"_s},
            {"the other one", lenas, {mine, lenas}, u"dinners OUT (Monthly, 2 people)"_s},
            {"alike but for the limit",
             mine,
             {mine, twin},
             u"Dinners out (Monthly, 2 people, yours, $200.00 limit)"_s},
            {"unreadable limit",
             twin,
             {mine, twin},
             u"Dinners out (Monthly, 2 people, yours, $0.00 limit)"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sharedBudgetChoiceTitle(c.budget, c.among), c.title) << c.name;
}

TEST_F(SharedBudgetTextsTest, ShareNoteNamesTheCategoryOnlyForABudgetNamedOtherwise)
{
    // Spaces and tabs around the name are ignored, but case is not: "groceries" differs from
    // "Groceries" and so brings the category in. A missing or blank name counts as no name and
    // adds nothing.
    const struct
    {
        std::optional<QString> name;
        QString note;
    } cases[] = {
            {u"  Groceries  "_s, u"your share"_s},
            {u"\tGroceries\t"_s, u"your share"_s},
            {u"groceries"_s, u"Groceries, your share"_s},
            {std::nullopt, u"your share"_s},
            {u""_s, u"your share"_s},
            {u"   "_s, u"your share"_s},
            {u"Flat food"_s, u"Groceries, your share"_s},
            // Line breaks are part of the name.
            {u"Groceries\n"_s, u"Groceries, your share"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sharedBudgetShareNote(c.name, u"Groceries"_s), c.note)
                << c.name.value_or(u"none"_s).toStdString();
}

} // namespace SharedBudgetTextsTests
