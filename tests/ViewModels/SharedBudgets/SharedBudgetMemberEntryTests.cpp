/*
 * Checks how one member of a shared budget becomes the texts and action flags of a row. Each case
 * starts from the same active, removable member, changes the fields that matter and builds the
 * entry with a currency code and a flag for whether the viewer may manage the budget. The entry is
 * a plain value, so the tests only compare its fields.
 */
#include "ViewModels/SharedBudgets/SharedBudgetMemberEntry.h"

#include "TestSupport/QtPrinters.h"
#include "ViewModels/SharedBudgets/SharedBudgetCurrencyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SharedBudgetMemberEntryTests {

class SharedBudgetMemberEntryTest : public SharedBudgetCurrencyTest
{
};

SharedBudgetMember sam()
{
    return {.id = u"sam"_s,
            .displayName = u"Sam"_s,
            .isActive = true,
            .contribution = u"-42.5"_s,
            .spentSharePercent = 30,
            .splitPercent = 50,
            .shareOfLimit = u"150.00"_s,
            .canRemove = true};
}

TEST_F(SharedBudgetMemberEntryTest, OnlyTheOwnerGetsAMenuOnAnotherActiveMember)
{
    SharedBudgetMember me = sam();
    me.isCurrentUser = true;
    me.role = SharedBudgetRole::owner;
    SharedBudgetMember left = sam();
    left.isActive = false;
    SharedBudgetMember staying = sam();
    staying.canRemove = false;
    // The menu needs a viewer who can manage and an active member other than the viewer; removing
    // also needs canRemove. The owner's own row and the row of the one who left both keep
    // canRemove set, which shows that it offers nothing by itself.
    const struct
    {
        const char *name;
        SharedBudgetMember member;
        bool canManage;
        bool showsActions;
        bool offersRemove;
    } cases[] = {
            {"owner on a member", sam(), true, true, true},
            {"owner on a member they cannot remove", staying, true, true, false},
            {"owner on their own row", me, true, false, false},
            {"owner on someone who left", left, true, false, false},
            {"member on anyone", sam(), false, false, false},
    };
    for (const auto &c : cases) {
        const auto entry = SharedBudgetMemberEntry::from(c.member, u"AUD"_s, c.canManage);
        EXPECT_EQ(entry.showsActions, c.showsActions) << c.name;
        EXPECT_EQ(entry.offersRemove, c.offersRemove) << c.name;
    }
}

TEST_F(SharedBudgetMemberEntryTest, LinesShowMagnitudesAndTheNoteForSomeoneWhoLeft)
{
    const auto active = SharedBudgetMemberEntry::from(sam(), u"AUD"_s, false);
    EXPECT_EQ(active.shareLine, u"Share: 50 percent, $150.00 of the limit"_s);
    EXPECT_EQ(active.contributionText, u"$42.50"_s);
    EXPECT_EQ(active.spentShareText, u"30 percent of spending"_s);

    SharedBudgetMember left = sam();
    left.isActive = false;
    // Text that is no number counts as zero, where "-42.5" above only lost its sign. The note
    // replaces the whole share line, percent and limit included.
    left.contribution = u"n/a"_s;
    const auto inactive = SharedBudgetMemberEntry::from(left, u"AUD"_s, false);
    EXPECT_EQ(inactive.shareLine, u"No longer in this budget. Counted for this period."_s);
    EXPECT_EQ(inactive.contributionText, u"$0.00"_s);
}

} // namespace SharedBudgetMemberEntryTests
