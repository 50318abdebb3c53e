/*
 * Checks the texts shown for a transaction's shared budget, built by one static function from the
 * linked id, the linked budget if loaded, the budgets on offer and the number of refunds moved. A
 * link yields the link text and the refund note, while offers yield one title, or a title with a
 * list of choices.
 */
#include "ViewModels/SharedBudgets/TransactionSharedBudgetScreen.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TransactionSharedBudgetScreenTests {

// The category is no known name, so the note about the choice shows it as it stands. Three members
// give the "3 people" in the choice titles.
SharedBudgetSummary offered(const QString &id, const QString &name, bool isOwner)
{
    return {.id = id,
            .name = name,
            .category = u"not-listed"_s,
            .currency = u"AUD"_s,
            .limit = u"100"_s,
            .memberCount = 3,
            .isOwner = isOwner};
}

TEST(TransactionSharedBudgetTextsTest, TheBlockSaysWhereTheTransactionCountsAndWhatItMayJoin)
{
    // Food and FOOD differ only in letter case and owner, so the choice titles need the ", yours"
    // to tell them apart.
    const auto food = offered(u"a"_s, u"Food"_s, true);
    const auto shared = offered(u"b"_s, u"FOOD"_s, false);
    const auto dining = offered(u"c"_s, u"Dining"_s, false);
    // Texts a case leaves out are expected to be empty. For example, a linked id without its
    // budget gives the general link text and no refund note at 0 refunds.
    const struct
    {
        const char *name;
        std::optional<QString> linkedID;
        std::optional<SharedBudgetSummary> linked;
        QList<SharedBudgetSummary> offers;
        qint64 refunds;
        TransactionSharedBudgetTexts texts;
    } cases[] = {
            {"nothing", std::nullopt, std::nullopt, {}, 0, {}},
            {"counts in a loaded budget",
             u"c"_s,
             dining,
             {},
             2,
             {.linkText = u"Counts in Dining"_s,
              .refundsNote = u"2 matching refunds moved with it."_s}},
            {"counts in one not loaded",
             u"z"_s,
             std::nullopt,
             {},
             0,
             {.linkText = u"Counts in a shared budget"_s}},
            {"one offer",
             std::nullopt,
             std::nullopt,
             {dining},
             0,
             {.offerTitle = u"Add to Dining"_s}},
            {"a choice among namesakes",
             std::nullopt,
             std::nullopt,
             {food, shared},
             0,
             {.offerTitle = u"Add to a shared budget"_s,
              .choiceTitles = {u"Food (3 people, yours)"_s, u"FOOD (3 people)"_s},
              .choiceNote = u"More than one of your shared budgets is for not-listed. Choose "
                            u"the one this goes in."_s}},
    };
    // Comparing field by field makes a failure name the text that differs.
    for (const auto &c : cases) {
        const auto texts
                = TransactionSharedBudgetTexts::from(c.linkedID, c.linked, c.offers, c.refunds);
        EXPECT_EQ(texts.linkText, c.texts.linkText) << c.name;
        EXPECT_EQ(texts.offerTitle, c.texts.offerTitle) << c.name;
        EXPECT_EQ(texts.choiceTitles, c.texts.choiceTitles) << c.name;
        EXPECT_EQ(texts.choiceNote, c.texts.choiceNote) << c.name;
        EXPECT_EQ(texts.refundsNote, c.texts.refundsNote) << c.name;
    }
}

} // namespace TransactionSharedBudgetScreenTests
