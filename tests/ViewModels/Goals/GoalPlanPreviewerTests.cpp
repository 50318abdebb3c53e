/*
 * Drives the debounced plan preview of a goal with typed figures and checks what is sent and what
 * stays on show. The previewer runs over a GamificationService with a faked client, and its settle
 * delay sleeps on a virtual clock, so a scheduled request goes out only once a test advances that
 * clock. A usual step schedules figures, advances past the delay and spins until loading ends; the
 * requests are then counted and their JSON bodies read back from the fake.
 */
#include "ViewModels/Goals/GoalPlanPreviewer.h"

#include "Services/ClientOverFake.h"
#include "Services/GamificationService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/VirtualClock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using TestSupport::runUntil;

namespace {

constexpr auto goalPlanPreviewPath = "user/goals/plan-preview/";

class GoalPlanPreviewerTest : public ::testing::Test
{
protected:
    std::size_t previewsSent() const
    {
        return m_over.fake.requestCount("POST", goalPlanPreviewPath);
    }

    // Lets the settle delay pass and waits for the answer to be applied.
    void settleAndAnswer()
    {
        m_clock.advance(400ms);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_TRUE(runUntil([this] { return !m_previewer.isLoading(); }));
    }

    // The client and the clock must be declared before the previewer: its initializer uses both,
    // and members are destroyed in reverse order, so it also goes first.
    ClientOverFake m_over;
    TestSupport::VirtualClock m_clock;
    GoalPlanPreviewer m_previewer {std::make_shared<GamificationService>(m_over.client()),
                                   GoalPlanPreviewer::sheetSettleDelay, m_clock.sleep()};
};

TEST_F(GoalPlanPreviewerTest, OnlyAnAmountOfACentOrMoreIsAskedForWithTwoDecimals)
{
    // Spaces and tabs around the amount are trimmed, a line break is not. A third decimal is
    // rounded, 12.345 to 12.35, and 0.004 is refused for being under a cent. A grouping comma is
    // refused rather than read as 1500, and 1e400 is beyond what a double can hold.
    const struct
    {
        QString typed;
        // None when nothing is asked and the preview clears.
        std::optional<QString> sent;
    } cases[] = {
            {u"150"_s, u"150.00"_s},    {u" \t250.5  "_s, u"250.50"_s}, {u"12.345"_s, u"12.35"_s},
            {u"1,500"_s, std::nullopt}, {u"0"_s, std::nullopt},         {u"0.004"_s, std::nullopt},
            {u"-1"_s, std::nullopt},    {u"inf"_s, std::nullopt},       {u"1e400"_s, std::nullopt},
            {u""_s, std::nullopt},      {u"\n250"_s, std::nullopt},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.typed.toStdString());
        // A preview held from the amount before, which an amount that is no amount clears.
        m_previewer.schedulePreview(u"90"_s, {}, {}, true);
        settleAndAnswer();
        ASSERT_TRUE(m_previewer.hasPreview());
        // The fake counts requests across the whole loop, so a case is judged by the increase and
        // not by the total.
        const std::size_t sentBefore = previewsSent();

        m_previewer.schedulePreview(test.typed, {}, {}, true);
        if (!test.sent) {
            EXPECT_FALSE(m_previewer.hasPreview());
            EXPECT_FALSE(m_previewer.isLoading());
            // Goes well past the settle delay, so that a request merely put off, not refused,
            // would show in the count.
            m_clock.advance(1s);
            EXPECT_EQ(previewsSent(), sentBefore);
            continue;
        }
        settleAndAnswer();
        ASSERT_EQ(previewsSent(), sentBefore + 1);
        EXPECT_EQ(nlohmann::json::parse(m_over.fake.requests().back().body)["targetAmount"],
                  test.sent->toStdString());
    }
}

TEST_F(GoalPlanPreviewerTest, TypingWithinTheSettleDelaySendsOneRequestForTheLastAmount)
{
    // 900 ms pass in all, but never more than 300 ms after the latest schedule. The test therefore
    // holds only while the settle delay is longer than 300 ms and at most the 400 ms of
    // settleAndAnswer.
    for (const auto *typed : {"1", "15", "150"}) {
        m_previewer.schedulePreview(QString::fromLatin1(typed), {}, {}, true);
        m_clock.advance(300ms);
    }
    // Loading covers the settle delay too, before any request exists.
    EXPECT_TRUE(m_previewer.isLoading());
    settleAndAnswer();
    ASSERT_EQ(previewsSent(), 1u);
    // The whole body is compared: an empty account or deadline is sent as null, not left out.
    EXPECT_EQ(nlohmann::json::parse(m_over.fake.requests().back().body),
              (nlohmann::json {{"targetAmount", "150.00"},
                               {"goalType", "savings"},
                               {"suggestDate", true},
                               {"accountId", nullptr},
                               {"deadline", nullptr}}));
    EXPECT_TRUE(m_previewer.hasPreview());

    // An amount that is no amount clears the preview at once and asks nothing.
    m_previewer.schedulePreview(u"1,500"_s, {}, {}, true);
    EXPECT_FALSE(m_previewer.hasPreview());
    EXPECT_FALSE(m_previewer.isLoading());
    m_clock.advance(1s);
    EXPECT_EQ(previewsSent(), 1u);
}

TEST_F(GoalPlanPreviewerTest, AServiceWithoutPreviewsIsAskedNothingMore)
{
    m_over.fake.script("POST", goalPlanPreviewPath,
                       Fake::Answer::json({{"detail", "Not found."}}, 404));
    m_previewer.schedulePreview(u"500"_s, u"account-1"_s, u"2026-01-31"_s, false);
    settleAndAnswer();
    EXPECT_TRUE(m_previewer.isUnavailable());
    EXPECT_FALSE(m_previewer.hasPreview());

    // After the 404 a schedule does not even start the delay, so loading stays false and the count
    // remains at the one refused request.
    m_previewer.schedulePreview(u"600"_s, {}, {}, false);
    EXPECT_FALSE(m_previewer.isLoading());
    m_clock.advance(1s);
    EXPECT_EQ(previewsSent(), 1u);
}

TEST_F(GoalPlanPreviewerTest, AnAnswerOvertakenByACancelOrANewerScheduleIsDropped)
{
    m_previewer.schedulePreview(u"500"_s, {}, {}, false);
    settleAndAnswer();
    ASSERT_TRUE(m_previewer.hasPreview());
    const auto shown = m_previewer.preview();

    // The cancel round has to come first: the other round ends by applying the answer for 700,
    // after which the preview may no longer equal the one kept in shown.
    for (const bool byCancel : {true, false}) {
        SCOPED_TRACE(byCancel ? "cancel" : "newer schedule");
        // The service's own answer for the newer figures, held.
        const auto changed = m_over.fake.routeAnswer(
                "POST", goalPlanPreviewPath,
                R"({"targetAmount": "9999", "goalType": "savings", "suggestDate": false})");
        ASSERT_TRUE(changed);
        m_over.fake.script("POST", goalPlanPreviewPath,
                           Fake::Answer {.body = changed->body, .held = true});
        m_previewer.schedulePreview(u"9999"_s, {}, {}, false);
        m_clock.advance(400ms);
        const auto held = m_over.heldRequest();
        ASSERT_TRUE(held);
        if (byCancel)
            m_previewer.cancel();
        else
            m_previewer.schedulePreview(u"700"_s, {}, {}, false);
        // A cancel ends loading at once, while a newer schedule keeps it up because its own settle
        // delay is already running.
        EXPECT_EQ(m_previewer.isLoading(), !byCancel);
        ASSERT_TRUE(runUntil([&] { return m_over.fake.wasClosedByClient(*held); }))
                << "the request of the overtaken inputs is given up";
        // The held answer is let go only after the client has closed the request, so the check
        // below covers an answer that arrives too late.
        m_over.fake.release(*held);
        EXPECT_EQ(m_previewer.preview(), shown);
        if (!byCancel)
            settleAndAnswer();
    }
}

} // namespace
