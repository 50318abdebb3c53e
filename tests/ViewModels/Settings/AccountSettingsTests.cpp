/*
 * Checks how a pending deletion is turned into texts and button states, and when the account
 * settings show the password row. The first test is a table over PendingDeletionLook::of, which
 * works from the deletion, a flag for a busy store and a notice text. The second puts one user
 * after another into a UserStore and reads the same AccountSettingsModel each time, so it also
 * shows that the model follows the store.
 */
#include "Models/PendingDeletion.h"
#include "Services/UserStore.h"
#include "ViewModels/Settings/AccountActionsPresenter.h"
#include "ViewModels/Settings/AccountSettingsModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace AccountSettingsTestsFile {

// The detail expected wherever no blockedCode is set. The adjacent literals join into one string,
// and those without a prefix take on the u of the others.
const QString sellingText
        = u"We're selling your investments and returning the money to your bank. This takes about "
          u"a "
          "week, and your account is deleted once the money arrives. Round-ups are paused until "
          "then."_s;

// The rows fix these rules: the service's error text counts only together with a blockedCode; the
// cancel button shows when canCancel is set or the status is cancelling; it is busy when the
// status is cancelling or the store is working.
TEST(PendingDeletionLookTest, EachStateOfTheDeletionShowsItsTextsAndButton)
{
    const QString stalled = u"cash_out_not_started"_s;
    struct Case
    {
        const char *name;
        PendingDeletion pending;
        bool isWorking;
        QString detail;
        bool isCashOutStalled, showsCancel, isCancelBusy;
        std::optional<QString> notice;
    };
    const Case cases[] = {
            {"not held up, not cancellable",
             {.status = u"pending"_s},
             false,
             sellingText,
             false,
             false,
             false,
             {}},
            {"the service's text is ignored while not held up",
             {.status = u"pending"_s, .canCancel = true, .error = u"Held."_s},
             false,
             sellingText,
             false,
             true,
             false,
             {}},
            {"cash-out stalled without a text",
             {.status = u"pending"_s, .blockedCode = stalled},
             false,
             PendingDeletion::cashOutNotStartedMessage(),
             true,
             false,
             false,
             {}},
            {"cash-out stalled with the service's text",
             {.status = u"pending"_s, .blockedCode = stalled, .error = u"Call us."_s},
             false,
             u"Call us."_s,
             true,
             false,
             false,
             {}},
            {"held up otherwise",
             {.status = u"pending"_s, .blockedCode = u"review"_s},
             false,
             PendingDeletion::onHoldMessage(),
             false,
             false,
             false,
             {}},
            {"cancelling though no longer cancellable",
             {.status = u"cancelling"_s},
             false,
             sellingText,
             false,
             true,
             true,
             u"Taking a while."_s},
            {"the store is busy",
             {.status = u"pending"_s, .canCancel = true},
             true,
             sellingText,
             false,
             true,
             true,
             {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same notice goes in for every row, so the rows that expect none prove that it is
        // held back, not merely absent.
        const PendingDeletionLook look
                = PendingDeletionLook::of(c.pending, c.isWorking, u"Taking a while."_s);
        EXPECT_EQ(look.detail, c.detail);
        EXPECT_EQ(look.isCashOutStalled, c.isCashOutStalled);
        EXPECT_EQ(look.showsCancel, c.showsCancel);
        EXPECT_EQ(look.isCancelBusy, c.isCancelBusy);
        EXPECT_EQ(look.notice, c.notice) << "the notice shows only while cancelling";
    }
}

TEST(AccountSettingsModelTest, OnlyAnAccountWithoutAPasswordHidesThePasswordRow)
{
    const auto users = std::make_shared<UserStore>();
    AccountSettingsModel model(users);
    EXPECT_FALSE(model.hasUser());
    EXPECT_EQ(model.initials(), u"?"_s);
    EXPECT_TRUE(model.fullName().isEmpty());
    EXPECT_EQ(model.summaryName(), u"—"_s);
    EXPECT_TRUE(model.showsPassword()) << "no user held yet";

    // A user whose hasPassword is unknown is treated like one with a password; only a definite
    // false hides the row.
    const std::optional<bool> answers[] = {std::nullopt, true, false};
    for (const std::optional<bool> &hasPassword : answers) {
        users->setUser(UserProfile {.email = u"maya@example.com"_s,
                                    .firstName = u"Maya"_s,
                                    .lastName = u"Lind"_s,
                                    .hasPassword = hasPassword});
        // Compares an optional with a bool: an empty one differs from false and gives true, true
        // gives true, and only a held false gives false.
        EXPECT_EQ(model.showsPassword(), hasPassword != false);
    }
    // Read after the last of the three users, whose names equal those of the others, so the
    // missing password has no effect on them.
    EXPECT_EQ(model.fullName(), u"Maya Lind"_s);
    EXPECT_EQ(model.summaryName(), u"Maya Lind"_s);
    EXPECT_EQ(model.initials(), u"ML"_s);
    EXPECT_EQ(model.email(), u"maya@example.com"_s);
}

} // namespace AccountSettingsTestsFile
