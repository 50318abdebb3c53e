/*
 * Checks how long a banner notice stays up and what replaces or removes it. The presenter waits on
 * a virtual clock's sleep, so the tests move time by hand and never really wait.
 */
#include "ViewModels/Components/BannerPresenter.h"

#include "TestSupport/VirtualClock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

TEST(BannerPresenterTest, aNoticeGoesAwayAfterItsInterval)
{
    TestSupport::VirtualClock clock;
    BannerPresenter presenter(clock.sleep());
    presenter.setAutoDismissInterval(20);
    presenter.show(u"Saved"_s, BannerTone::Success);
    // The interval counts in milliseconds: at 19 of 20 the notice still stands, and the next one
    // ends it.
    clock.advance(19ms);
    EXPECT_TRUE(presenter.isShown());
    clock.advance(1ms);
    EXPECT_FALSE(presenter.isShown());
    EXPECT_EQ(presenter.message(), QString());
}

TEST(BannerPresenterTest, theTimeOfAReplacedNoticeLeavesTheNewOneAlone)
{
    TestSupport::VirtualClock clock;
    BannerPresenter presenter(clock.sleep());
    presenter.setAutoDismissInterval(20);
    presenter.show(u"Saved"_s, BannerTone::Success);
    // An interval of 0 sets no time limit, so only the first notice's leftover wait could take the
    // second one down.
    presenter.setAutoDismissInterval(0);
    presenter.show(u"Couldn't sync. Try again."_s, BannerTone::Error);

    clock.advance(1h);
    EXPECT_TRUE(presenter.isShown());
    EXPECT_EQ(presenter.message(), u"Couldn't sync. Try again."_s);
    EXPECT_EQ(presenter.tone(), BannerTone::Error);
}

TEST(BannerPresenterTest, aNoticeWithoutWordsIsNone)
{
    BannerPresenter presenter;
    presenter.show(u"Saving…"_s, BannerTone::Pending);
    presenter.show(QString(), BannerTone::Error);
    EXPECT_FALSE(presenter.isShown());
}

} // namespace
