/*
 * Runs a notification service through its API transport against a fake server and checks the
 * requests it sends. The mark-all-read tests share one unread count: `serve` sets it and installs
 * a fetch handler that reads it and a mark handler that lowers it, so a loop of fetches and marks
 * sees its own progress. Flags on the fixture make the mark handler ignore or refuse marks, and
 * have to be set before the loop runs. The last test installs no handlers and works on the fake's
 * own inbox.
 */
#include "Services/NotificationService.h"

#include "Networking/APIError.h"
#include "Services/APINotificationTransport.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

using TestSupport::runTask;

namespace {

constexpr auto inboxPath = "notifications/";
constexpr auto markPath = "notifications/mark-read/";

// The inbox service over the API transport of a client of the fake.
class InboxOverFake
{
public:
    explicit InboxOverFake(APIClient &client)
        : m_service(std::make_shared<APINotificationTransport>(client))
    { }

    QCoro::Task<NotificationPage> fetchPage() { return m_service.fetchPage({}); }
    QCoro::Task<int> fetchUnreadCount() { return m_service.fetchUnreadCount({}); }
    QCoro::Task<> markRead(QStringList ids) { return m_service.markRead(std::move(ids), {}); }
    QCoro::Task<> markAllRead() { return m_service.markAllRead({}); }

private:
    NotificationService m_service;
};

// An inbox of `unread` notifications at the fake: a fetch gives the first ones up to its limit,
// and a mark takes as many out of the unread ones as it names, unless the service is set to
// ignore marks or to refuse one.
class MarkAllReadTest : public ::testing::Test
{
protected:
    void serve(int unread)
    {
        m_unread = unread;
        m_over.fake.route("GET", inboxPath, [this](const Fake::RecordedRequest &request) {
            int limit = 0;
            for (const auto &[name, value] : request.query) {
                if (name == "limit")
                    limit = std::stoi(value);
            }
            auto results = nlohmann::json::array();
            // One snapshot serves both the results and the count, so an answer agrees with itself.
            // Ids count down from it: at 1,200 unread and a limit of 500 the page holds ntf_1200
            // to ntf_701, and once those are marked the next page begins at ntf_700.
            const int remaining = m_unread;
            for (int index = 0; index < std::min(limit, remaining); ++index)
                results.push_back(notification("ntf_" + std::to_string(remaining - index)));
            return Fake::Answer::json({{"count", remaining}, {"results", results}});
        });
        m_over.fake.route("POST", markPath, [this](const Fake::RecordedRequest &request) {
            const int marked = int(request.jsonBody().at("ids").size());
            // The counter moves only while refusing is switched on, since a negative limit
            // short-circuits the test. With a limit of 1 the first mark compares 0 with 1 and
            // passes, the second compares 1 with 1 and gets the 503.
            if (m_refuseMarkAfter >= 0 && m_marks++ >= m_refuseMarkAfter)
                return Fake::Answer::json({{"detail", "Try again later."}}, 503);
            if (!m_ignoresMarks)
                m_unread -= marked;
            return Fake::Answer::json(nlohmann::json::object());
        });
    }

    static nlohmann::json notification(const std::string &id)
    {
        return {{"id", id},
                {"title", "Groceries is at 85%"},
                {"body", "You have $62.40 left."},
                {"notificationType", "spending_alert"},
                {"channel", "in_app"},
                {"isRead", false},
                {"createdAt", "2025-11-03T07:45:10Z"},
                {"data", nullptr}};
    }

    std::vector<std::size_t> markSizes() const
    {
        std::vector<std::size_t> sizes;
        for (const auto &request : m_over.fake.requestsTo("POST", markPath))
            sizes.push_back(request.jsonBody().at("ids").size());
        return sizes;
    }

    ServiceOverFake<InboxOverFake> m_over;
    std::atomic<int> m_unread = 0;
    std::atomic<bool> m_ignoresMarks = false;
    std::atomic<int> m_refuseMarkAfter = -1;
    std::atomic<int> m_marks = 0;
};

} // namespace

TEST_F(MarkAllReadTest, MarksInPassesOf500FromTheStartUntilAFetchFindsNone)
{
    const struct
    {
        const char *name;
        int unread;
        std::vector<std::size_t> marks;
    } cases[] = {
            {"1,200 unread", 1200, {500, 500, 200}},
            {"none unread", 0, {}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto fetchesBefore = m_over.fake.requestCount("GET", inboxPath);
        const auto marksBefore = markSizes().size();
        // Routes the paths again and resets the unread count, while the fake's request record
        // carries on from the case before; hence the two counts taken above.
        serve(testCase.unread);
        runTask(m_over.service().markAllRead());

        std::vector<std::size_t> marks = markSizes();
        marks.erase(marks.begin(), marks.begin() + std::ptrdiff_t(marksBefore));
        EXPECT_EQ(marks, testCase.marks);
        const auto fetches = m_over.fake.requestsTo("GET", inboxPath);
        // 1,200 unread take three marks and four fetches; none unread takes one fetch and no mark.
        EXPECT_EQ(fetches.size() - fetchesBefore, testCase.marks.size() + 1)
                << "one more fetch that comes back empty";
        // The fake reads just the limit from the query, so a wrong offset or filter would still
        // get a plausible page and shows up here alone. The offset stays 0 because marked items
        // drop out of the unread list: moving on to 500 after the first pass would skip 500 unread
        // ones.
        for (auto fetch = fetches.cbegin() + std::ptrdiff_t(fetchesBefore); fetch != fetches.cend();
             ++fetch)
            EXPECT_EQ(fetch->target, "/notifications/?limit=500&offset=0&isRead=false");
        EXPECT_EQ(m_unread.load(), 0);
    }
}

// With marks ignored, the same 3 notifications come back on each fetch. The cap ends the loop
// without an error after 20 fetches and 20 marks; there is no closing fetch as in the runs that
// empty the inbox.
TEST_F(MarkAllReadTest, AServiceThatNeverMarksStopsTheLoopAfterTwentyPasses)
{
    m_ignoresMarks = true;
    serve(3);
    runTask(m_over.service().markAllRead());
    EXPECT_EQ(markSizes(), std::vector<std::size_t>(20, 3));
    EXPECT_EQ(m_over.fake.requestCount("GET", inboxPath), 20u);
}

TEST_F(MarkAllReadTest, AFailedMarkStopsTheLoopAndKeepsThePassesDone)
{
    m_refuseMarkAfter = 1;
    serve(1200);
    // The 503 to the second mark reaches the caller as an APIError, with 1,200 - 500 = 700 left
    // unread.
    EXPECT_THROW(runTask(m_over.service().markAllRead()), APIError);
    EXPECT_EQ(m_unread.load(), 700) << "the first pass stays done";
    EXPECT_EQ(m_over.fake.requestCount("POST", markPath), 2u);
    EXPECT_EQ(m_over.fake.requestCount("GET", inboxPath), 2u) << "no pass after the failure";
}

TEST(NotificationService, TheInboxPageAndTheUnreadBadgeAskForWhatTheyShow)
{
    ServiceOverFake<InboxOverFake> over;
    const NotificationPage page = runTask(over.service().fetchPage());
    EXPECT_FALSE(page.results.isEmpty()) << "the demo inbox";
    EXPECT_EQ(over.lastRequest("GET", inboxPath).target, "/notifications/?limit=50&offset=0");

    const auto unread = std::ranges::count(page.results, false, &NotificationItem::isRead);
    // This request limits the page to one item, so the number has to come from the count field and
    // not from the items returned.
    EXPECT_EQ(runTask(over.service().fetchUnreadCount()), unread) << "the service's count";
    EXPECT_EQ(over.lastRequest("GET", inboxPath).target,
              "/notifications/?limit=1&offset=0&isRead=false");

    runTask(over.service().markRead({QStringLiteral("ntf_90b1e2"), QStringLiteral("ntf_8ff315")}));
    EXPECT_EQ(over.lastRequest("POST", markPath).jsonBody(),
              (nlohmann::json {{"ids", {"ntf_90b1e2", "ntf_8ff315"}}}));

    // A missing count has to surface as an error, not pass for an inbox with nothing unread.
    over.fake.script("GET", inboxPath, Fake::Answer::json({{"results", nlohmann::json::array()}}));
    EXPECT_THROW(runTask(over.service().fetchUnreadCount()), APIError)
            << "a page without its count does not decode";
}
