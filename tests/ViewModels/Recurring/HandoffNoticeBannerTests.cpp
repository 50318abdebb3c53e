/*
 * A banner shows the notice held by a redeemer and steers a tab router. The tests set the notice
 * on the redeemer, read it through the banner and then open or dismiss it. Opening moves the
 * router and clears the notice only if the notice leads to recurring, while dismissing clears it
 * and leaves the router alone. The banner shares both objects with the fixture, so the effects are
 * checked on them directly.
 */
#include "ViewModels/Recurring/HandoffNoticeBanner.h"

#include "Services/HandoffRedeemer.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/App/TabRouter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class HandoffNoticeBannerTest : public ::testing::Test
{
protected:
    // Comes first so that the standard preferences are already replaced when the redeemer's store
    // asks for them, and stay so until the other members are gone.
    TestSupport::ScopedPreferences m_preferences;
    std::shared_ptr<HandoffRedeemer> m_redeemer = std::make_shared<HandoffRedeemer>(
            HandoffCodeStore(UserDefaults::standard()), nullptr);
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    HandoffNoticeBanner m_banner {m_redeemer, m_router};
};

TEST_F(HandoffNoticeBannerTest, ShowsEachNoticeInItsToneAndLeadsToRecurringWhenThereIsSomething)
{
    const struct
    {
        const char *name;
        HandoffNotice notice;
        bool isSuccess;
        bool opensRecurring;
    } cases[] = {
            {"added", HandoffNotice::added, true, true},
            {"already there", HandoffNotice::alreadyThere, false, true},
            {"different currency", HandoffNotice::differentCurrency, false, false},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Set again for every case, because opening an earlier one has moved the router to
        // recurringEntry.
        m_router->setSelection(3);
        m_redeemer->setNotice(testCase.notice);
        EXPECT_TRUE(m_banner.isShown());
        EXPECT_EQ(m_banner.message(), testCase.notice.message());
        EXPECT_EQ(m_banner.isSuccess(), testCase.isSuccess);
        EXPECT_EQ(m_banner.opensRecurring(), testCase.opensRecurring);

        m_banner.open();
        if (testCase.opensRecurring) {
            EXPECT_FALSE(m_banner.isShown());
            EXPECT_EQ(m_router->selection(), TabRouter::recurringEntry);
            EXPECT_FALSE(m_router->showRecurringExpenses());
        } else {
            EXPECT_TRUE(m_banner.isShown()) << "a click leads nowhere and leaves it up";
            EXPECT_EQ(m_router->selection(), 3);
        }
    }
}

TEST_F(HandoffNoticeBannerTest, DismissingClearsTheNoticeAndStaysOnTheSection)
{
    QSignalSpy changes(&m_banner, &HandoffNoticeBanner::noticeChanged);
    m_redeemer->setNotice(HandoffNotice::differentCurrency);
    m_banner.dismiss();
    EXPECT_FALSE(m_banner.isShown());
    EXPECT_EQ(m_banner.message(), QString());
    EXPECT_FALSE(m_banner.opensRecurring());
    EXPECT_EQ(m_router->selection(), 0);
    // One change for the notice set on the redeemer and one for its dismissal.
    EXPECT_EQ(changes.size(), 2);

    m_banner.open();
    m_banner.dismiss();
    EXPECT_EQ(changes.size(), 2) << "without a notice both do nothing";
}

} // namespace
