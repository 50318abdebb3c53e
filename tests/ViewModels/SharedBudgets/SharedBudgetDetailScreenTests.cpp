/*
 * Checks the note on the places an invitation has left: it needs the remaining count, so a total
 * of 5 alone gives no note.
 */
#include "ViewModels/SharedBudgets/SharedBudgetDetailScreen.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SharedBudgetDetailScreenTests {

TEST(SharedBudgetDetailScreenTest, AnInvitationTellsThePlacesItHasLeft)
{
    const struct
    {
        std::optional<int> usesRemaining;
        // Without a total the note names the remaining places alone, and the noun follows the
        // count: "1 place", "3 places".
        std::optional<int> maxUses;
        std::optional<QString> note;
    } cases[] = {
            {2, 5, u"2 of 5 places left on this invite."_s},
            {std::nullopt, 5, std::nullopt},
            {1, std::nullopt, u"1 place left on this invite."_s},
            {3, std::nullopt, u"3 places left on this invite."_s},
    };
    for (const auto &c : cases) {
        const SharedBudgetInvite invite {
                .code = u"ABCD1234"_s, .maxUses = c.maxUses, .usesRemaining = c.usesRemaining};
        EXPECT_EQ(SharedBudgetDetailScreen::usesNote(invite), c.note);
    }
}

} // namespace SharedBudgetDetailScreenTests
