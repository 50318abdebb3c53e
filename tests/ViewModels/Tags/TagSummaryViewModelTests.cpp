/*
 * Tests the totals per tag for a chosen period: the days asked for, which totals show, and what
 * remains after a failure or a change of period. The model gets a fixed clock and time zone, so
 * the dates can be written out in full. Its requests go to a fake service and stay open until the
 * test answers or fails them, which lets one load overtake another. A reload keeps the totals it
 * has, while a new period drops them at once.
 */
#include "ViewModels/Tags/TagSummaryViewModel.h"

#include "FakeTagService.h"
#include "Networking/APIError.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TagSummaryViewModelTests {

// The count decides whether the total shows; the amounts matter here just to prove that they do
// not affect the order.
TagTotal summaryTotal(const QString &id, int count, const QString &out = u"10.00"_s)
{
    return {id, u"Tag "_s + id, count, out, u"0.00"_s, 0, std::nullopt};
}

TagSummary tagSummary(QList<TagTotal> totals)
{
    return {u"AUD"_s, std::nullopt, std::nullopt, std::move(totals)};
}

QStringList totalIDs(const QList<TagTotal> &totals)
{
    QStringList ids;
    for (const TagTotal &total : totals)
        ids << total.id;
    return ids;
}

class TagSummaryViewModelTest : public ::testing::Test
{
protected:
    // Fails what is still open before the model is destroyed.
    ~TagSummaryViewModelTest() override { m_service->failUnanswered(); }

    // Answers the newest request.
    void answer(const TagSummary &summary)
    {
        m_service->summaries.answer(m_service->summaries.count() - 1, summary);
    }
    void failNewest()
    {
        m_service->summaries.fail(m_service->summaries.count() - 1,
                                  APIError::custom(u"Offline."_s));
    }

    const std::shared_ptr<FakeTagService> m_service = std::make_shared<FakeTagService>();
    // Noon on 15 March 2024 in UTC is the present day for the model, which puts the end of
    // February in a leap year within reach.
    TagSummaryViewModel m_model {
            {.service = m_service,
             .now = [] { return QDateTime(QDate(2024, 3, 15), QTime(12, 0), QTimeZone::utc()); },
             .timeZone = QTimeZone::utc()}};
};

TEST_F(TagSummaryViewModelTest, EachPeriodAsksForItsDays)
{
    // This month ends today and not on the 31st, and last month ends on the 29th. The 90 days
    // include both ends: 15 in December, 31 in January, 29 in February and 15 in March.
    const struct
    {
        TagPeriod period;
        QDate from;
        QDate to;
    } cases[] = {
            {TagPeriod::thisMonth, QDate(2024, 3, 1), QDate(2024, 3, 15)},
            {TagPeriod::lastMonth, QDate(2024, 2, 1), QDate(2024, 2, 29)},
            {TagPeriod::last90Days, QDate(2023, 12, 17), QDate(2024, 3, 15)},
    };
    for (const auto &c : cases) {
        m_service->summaryCalls.clear();
        // Choosing the period already set asks for nothing, so the case that matches the current
        // one has to call load.
        auto loading = c.period == m_model.period() ? m_model.load() : m_model.setPeriod(c.period);
        ASSERT_EQ(m_service->summaryCalls.size(), 1);
        EXPECT_EQ(m_service->summaryCalls[0].fromDate, c.from);
        EXPECT_EQ(m_service->summaryCalls[0].toDate, c.to);
        answer(tagSummary({}));
        ASSERT_TRUE(loading.isReady());
    }
}

TEST_F(TagSummaryViewModelTest, OnlyTagsUsedInThePeriodShowInTheServicesOrder)
{
    // Tag c has the larger amount, 90.00 against 5.00, yet stays after a, so the totals are not
    // sorted again. Unused tags are left out of both lists but still count as known tags. Of ten
    // used tags all ten are visible and the first eight become tiles.
    const struct
    {
        const char *name;
        QList<TagTotal> totals;
        QStringList visible;
        QStringList tiles;
        bool knowsOfTags;
    } cases[] = {
            {"one unused",
             {summaryTotal(u"a"_s, 2, u"5.00"_s), summaryTotal(u"b"_s, 0),
              summaryTotal(u"c"_s, 1, u"90.00"_s)},
             {u"a"_s, u"c"_s},
             {u"a"_s, u"c"_s},
             true},
            {"all unused", {summaryTotal(u"a"_s, 0)}, {}, {}, true},
            {"none", {}, {}, {}, false},
            {"ten used",
             [] {
                 QList<TagTotal> ten;
                 for (int index = 0; index < 10; ++index)
                     ten << summaryTotal(QString::number(index), 1);
                 return ten;
             }(),
             {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s},
             {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s},
             true},
    };
    for (const auto &c : cases) {
        auto loading = m_model.load();
        answer(tagSummary(c.totals));
        ASSERT_TRUE(loading.isReady());
        EXPECT_EQ(totalIDs(m_model.visibleTotals()), c.visible) << c.name;
        EXPECT_EQ(totalIDs(m_model.tileTotals()), c.tiles) << c.name;
        EXPECT_EQ(m_model.knowsOfTags(), c.knowsOfTags) << c.name;
    }
}

TEST_F(TagSummaryViewModelTest, AFailureShowsOnlyWhenThereAreNoTotals)
{
    // Nothing is held yet, so the failure's text shows.
    auto first = m_model.load();
    failNewest();
    ASSERT_TRUE(first.isReady());
    EXPECT_EQ(m_model.errorText(), u"Offline."_s);
    EXPECT_FALSE(m_model.knowsOfTags());

    auto loaded = m_model.load();
    EXPECT_EQ(m_model.errorText(), u"Offline."_s) << "kept while the retry runs";
    answer(tagSummary({summaryTotal(u"a"_s, 1)}));
    ASSERT_TRUE(loaded.isReady());
    EXPECT_EQ(m_model.errorText(), QString());

    // This failure comes while totals are held: they stay, and the error text stays empty.
    auto reload = m_model.load();
    failNewest();
    ASSERT_TRUE(reload.isReady());
    EXPECT_EQ(m_model.errorText(), QString());
    EXPECT_EQ(totalIDs(m_model.visibleTotals()), QStringList {u"a"_s});
    EXPECT_FALSE(m_model.isLoading());

    // The change drops the totals before any answer arrives, so a failure now has nothing to stand
    // behind and its text shows again.
    auto changed = m_model.setPeriod(TagPeriod::lastMonth);
    EXPECT_FALSE(m_model.summary()) << "the old period's rows go at once";
    failNewest();
    ASSERT_TRUE(changed.isReady());
    EXPECT_EQ(m_model.errorText(), u"Offline."_s);
}

TEST_F(TagSummaryViewModelTest, APeriodChangeDropsTheAnswerOfTheLoadItOvertook)
{
    auto thisMonth = m_model.load();
    auto lastMonth = m_model.setPeriod(TagPeriod::lastMonth);
    // Request 0 belongs to the period that was left. Its answer must neither fill the summary nor
    // end the loading, which belongs to request 1.
    m_service->summaries.answer(0, tagSummary({summaryTotal(u"old"_s, 1)}));
    EXPECT_FALSE(m_model.summary());
    EXPECT_TRUE(m_model.isLoading());
    m_service->summaries.answer(1, tagSummary({summaryTotal(u"new"_s, 1)}));
    ASSERT_TRUE(lastMonth.isReady());
    EXPECT_EQ(totalIDs(m_model.visibleTotals()), QStringList {u"new"_s});
    EXPECT_FALSE(m_model.isLoading());

    // The period is already last month, so the returned task is ready at once and the number of
    // requests does not change.
    const int asked = m_service->summaries.count();
    auto same = m_model.setPeriod(TagPeriod::lastMonth);
    EXPECT_TRUE(same.isReady());
    EXPECT_EQ(m_service->summaries.count(), asked);
}

TEST_F(TagSummaryViewModelTest, DestroyingTheModelDuringALoadChangesNothing)
{
    auto model = std::make_unique<TagSummaryViewModel>(
            TagSummaryViewModel::Dependencies {.service = m_service});
    auto loading = model->load();
    // The request is still unanswered, so the model's end alone must finish the task; otherwise
    // its caller would wait on.
    model.reset();
    EXPECT_TRUE(loading.isReady());
}

} // namespace TagSummaryViewModelTests
