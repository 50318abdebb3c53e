/*
 * Checks the page state of the intro: moving between pages, skipping, the rows for the feature
 * pages and the width of their pictures. Each test drives the model directly and compares its page
 * with the analytics events recorded on the way, so a move that is reported twice, or reported
 * without happening, shows up.
 */
#include "ViewModels/Onboarding/IntroViewModel.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAnalyticsClient.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class IntroViewModelTest : public ::testing::Test
{
protected:
    // The "page" of every event sent so far, as "event:page".
    QStringList sent() const
    {
        QStringList sent;
        for (const auto &capture : m_analytics.client().captures)
            sent.append(capture.event + u':' + capture.properties.value(u"page"_s));
        return sent;
    }

    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    int m_finishes = 0;
    // Declared last, so the recorder and the counter exist before the model and outlive it.
    IntroViewModel m_intro {[this] {
        ++m_finishes;
    }};
};

TEST_F(IntroViewModelTest, ReportsTheFirstPageOnceWhenShown)
{
    m_intro.shown();
    m_intro.shown();
    EXPECT_EQ(m_intro.page(), 0);
    EXPECT_EQ(sent(), QStringList {u"intro_page_viewed:safe_to_spend"_s});
}

TEST_F(IntroViewModelTest, StepsStayWithinThePagesAndOnlyRealMovesAreReported)
{
    m_intro.step(-1);
    EXPECT_EQ(m_intro.page(), 0);
    for (int i = 0; i < 5; ++i)
        m_intro.step(1);
    // From page 0 the five steps reach 1, 2, 3 and 4, and the fifth has nowhere to go, hence four
    // events.
    EXPECT_EQ(m_intro.page(), m_intro.goalsIndex());
    EXPECT_EQ(sent(),
              (QStringList {u"intro_page_viewed:shared_budgets"_s, u"intro_page_viewed:tags"_s,
                            u"intro_page_viewed:budgets"_s, u"intro_page_viewed:goals"_s}));
}

TEST_F(IntroViewModelTest, APageDotShowsItsPageAndTheCurrentDotSendsNothing)
{
    m_intro.selectPage(3);
    m_intro.selectPage(3);
    // Pages run from 0 to 4, so 5 and -1 are both ignored. Clamping them instead would end on page
    // 0.
    m_intro.selectPage(5);
    m_intro.selectPage(-1);
    EXPECT_EQ(m_intro.page(), 3);
    EXPECT_EQ(sent(), QStringList {u"intro_page_viewed:budgets"_s});
}

TEST_F(IntroViewModelTest, SkipIsOfferedUntilTheGoalsPage)
{
    m_intro.selectPage(3);
    EXPECT_TRUE(m_intro.showsSkip());
    m_intro.step(1);
    EXPECT_FALSE(m_intro.showsSkip());
    m_intro.step(-1);
    EXPECT_TRUE(m_intro.showsSkip());
}

TEST_F(IntroViewModelTest, SkipReportsItsPageAndFinishesTheIntro)
{
    m_intro.selectPage(3);
    m_intro.skip();
    EXPECT_EQ(m_finishes, 1);
    EXPECT_EQ(sent().last(), u"intro_skipped:budgets"_s);
    EXPECT_EQ(m_intro.page(), 3) << "skipping jumps over the goals page";
}

TEST_F(IntroViewModelTest, FeaturePagesComeInPageOrderWithTheirTexts)
{
    auto *features = m_intro.features();
    // The tester checks the model as it is constructed, and in fatal mode a broken model rule ends
    // the test run.
    QAbstractItemModelTester tester(features,
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The goals page has no feature row. It comes right after the features, so its index equals
    // their number.
    ASSERT_EQ(features->rowCount(), m_intro.goalsIndex());
    for (int index = 0; index < features->rowCount(); ++index)
        EXPECT_EQ(features->rows().at(index).id, index);
    const IntroFeatureRow &first = features->rows().first();
    EXPECT_EQ(first.heading, u"Can you afford\nthat today?"_s);
    EXPECT_EQ(first.macImageName, u"IntroMacSafeToSpend"_s);
}

// The room's height sets a width at 1200:820, which is held between 320 and 640 and then cut to
// the page width. A height of 246 gives 246 * 1200 / 820 = 360. A height of 100 gives about 146
// and is raised to 320, as is the negative one. The page width has the last word, so a page of 300
// goes below the minimum.
TEST(IntroPictureWidth, FitsThePageAndTheHeightLeftButNeverShrinksPastTheMinimum)
{
    const struct
    {
        const char *name;
        double pageWidth;
        double roomHeight;
        double width;
    } cases[] = {
            {"room to spare", 1200, 900, 640},
            {"a narrow column", 520, 900, 520},
            {"a short window", 520, 246, 246 * 1200.0 / 820.0},
            {"shorter than the minimum allows", 520, 100, 320},
            {"no room left at all", 520, -40, 320},
            {"a page narrower than the minimum", 300, 100, 300},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(IntroViewModel::pictureWidth(row.pageWidth, row.roomHeight), row.width);
    }
}

} // namespace
