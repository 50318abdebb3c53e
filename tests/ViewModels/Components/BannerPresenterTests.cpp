#include "ViewModels/Components/BannerPresenter.h"

#include "TestSupport/RunTask.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the event loop until `milliseconds` have passed.
void runFor(int milliseconds)
{
    bool over = false;
    QTimer::singleShot(milliseconds, [&over] { over = true; });
    ASSERT_TRUE(TestSupport::runUntil([&over] { return over; }));
}

TEST(BannerPresenterTest, aNoticeGoesAwayAfterItsInterval)
{
    BannerPresenter presenter;
    presenter.setAutoDismissInterval(20);
    presenter.show(u"Saved"_s, BannerTone::Success);
    EXPECT_TRUE(presenter.isShown());
    EXPECT_TRUE(TestSupport::runUntil([&presenter] { return !presenter.isShown(); }));
    EXPECT_EQ(presenter.message(), QString());
}

TEST(BannerPresenterTest, theTimerOfAReplacedNoticeLeavesTheNewOneAlone)
{
    BannerPresenter presenter;
    presenter.setAutoDismissInterval(20);
    presenter.show(u"Saved"_s, BannerTone::Success);
    presenter.setAutoDismissInterval(0);
    presenter.show(u"Couldn't sync. Try again."_s, BannerTone::Error);

    runFor(100);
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
