/*
 * Pins down the range of months on offer for a given moment and the addresses of the maker's
 * pages.
 */
#include "Shared/OfferedMonths.h"

#include "Shared/MakerPages.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(OfferedMonths, AreTheCurrentMonthAndTheElevenBeforeItNewestFirst)
{
    // A moment inside a month, so each result must be cut back to midnight on the first. With
    // March 2026 as the first of twelve, the last is April 2025.
    const QDateTime midMarch(QDate(2026, 3, 17), QTime(15, 30));
    const auto months = OfferedMonths::offeredMonths(midMarch);
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first(), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_EQ(months.last(), QDateTime(QDate(2025, 4, 1), QTime(0, 0)));
    EXPECT_EQ(OfferedMonths::earliestOfferedMonth(midMarch), months.last());
}

TEST(MakerPages, LiveOnTheMakersSiteOverHttps)
{
    for (const auto &url :
         {MakerPages::supportPageURL(), MakerPages::termsPageURL(), MakerPages::privacyPageURL()}) {
        SCOPED_TRACE(url.toString().toStdString());
        EXPECT_EQ(url.scheme(), u"https"_s);
        EXPECT_TRUE(url.path().startsWith(u"/orvanta/"_s));
    }
    EXPECT_EQ(MakerPages::termsPageURL().path(), u"/orvanta/terms.html"_s);
}
