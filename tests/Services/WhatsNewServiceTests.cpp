/*
 * Runs WhatsNewService against a fake feed and checks how it gathers pages, what a failed page
 * does and how an item is marked as seen. The paging tests install a route that answers by the
 * offset in the request, then compare the gathered items with the offsets that were asked for. The
 * last test installs no route and starts from the answers the fake has of its own.
 */
#include "Services/WhatsNewService.h"

#include "Networking/APIError.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

constexpr auto feedPath = "content/whats-new/";

nlohmann::json item(int number)
{
    // The number goes into the id, so a test can tell from the first and last ids that the pages
    // were joined in order.
    return {{"id", "wn-" + std::to_string(number)},
            {"slug", "item-" + std::to_string(number)},
            {"kind", "feature"},
            {"title", "Item"},
            {"body", "Body"},
            {"publishedAt", "2025-03-04T09:00:00Z"}};
}

// `count` items numbered from `first`.
Fake::Answer whatsNewPage(int first, int count, bool hasNext)
{
    auto results = nlohmann::json::array();
    for (int number = first; number < first + count; ++number)
        results.push_back(item(number));
    // The last page has a JSON null as its next link. The requests checked below carry limit=20,
    // which this link lacks, so the service does not follow the link as it stands.
    return Fake::Answer::json(
            {{"next",
              hasNext ? nlohmann::json("https://api.pelfin.example/content/whats-new/?offset="
                                       + std::to_string(first + count))
                      : nlohmann::json()},
             {"results", results}});
}

int offsetOf(const Fake::RecordedRequest &request)
{
    const auto offset = std::find_if(request.query.cbegin(), request.query.cend(),
                                     [](const auto &entry) { return entry.first == "offset"; });
    // A request without an offset gives -1, which keeps it apart from one that asks for offset 0.
    return offset == request.query.cend() ? -1 : std::stoi(offset->second);
}

class WhatsNewServiceTest : public ::testing::Test
{
protected:
    void serve(std::function<Fake::Answer(int offset)> answer)
    {
        // The answer function is copied into the route, because the route is used after this call
        // has returned.
        m_over.fake.route("GET", feedPath, [answer](const Fake::RecordedRequest &request) {
            return answer(offsetOf(request));
        });
    }

    std::vector<int> requestedOffsets() const
    {
        std::vector<int> offsets;
        for (const auto &request : m_over.fake.requestsTo("GET", feedPath))
            offsets.push_back(offsetOf(request));
        return offsets;
    }

    ServiceOverFake<WhatsNewService> m_over;
};

} // namespace

TEST_F(WhatsNewServiceTest, GathersEveryPageByTheNumberOfItemsGathered)
{
    serve([](int offset) {
        // Of 45 items, offsets 0, 20 and 40 give 20, 20 and 5. At the last one 40 + 5 is not below
        // 45, so there is no next link and no fourth request.
        const int count = std::min(20, 45 - offset);
        return whatsNewPage(offset, count, offset + count < 45);
    });
    const QList<WhatsNewItem> items = runTask(m_over.service().fetchWhatsNew(false, {}));
    ASSERT_EQ(items.size(), 45);
    EXPECT_EQ(items.front().id, u"wn-0"_s);
    EXPECT_EQ(items.back().id, u"wn-44"_s);
    EXPECT_EQ(requestedOffsets(), (std::vector {0, 20, 40}));
    EXPECT_EQ(m_over.lastRequest("GET", feedPath).target, "/content/whats-new/?limit=20&offset=40")
            << "unseen items only: no \"all\"";
}

TEST_F(WhatsNewServiceTest, APageWithANextLinkButNoItemsEndsTheList)
{
    // Each page claims that another follows. A service that went by the link alone would ask for
    // offset 20 again and again; the empty page has to end the list.
    serve([](int offset) { return whatsNewPage(offset, offset == 0 ? 20 : 0, true); });
    EXPECT_EQ(runTask(m_over.service().fetchWhatsNew(true, {})).size(), 20);
    EXPECT_EQ(requestedOffsets(), (std::vector {0, 20}));
    EXPECT_EQ(m_over.lastRequest("GET", feedPath).target,
              "/content/whats-new/?limit=20&offset=20&all=true");
}

TEST_F(WhatsNewServiceTest, AFailedPageFailsTheWholeFetch)
{
    // The first page succeeds, so this shows that its 20 items are given up for the error and not
    // returned as a short list.
    serve([](int offset) {
        return offset == 0 ? whatsNewPage(0, 20, true)
                           : Fake::Answer::json({{"detail", "Busy."}}, 503);
    });
    EXPECT_THROW(runTask(m_over.service().fetchWhatsNew(false, {})), APIError);
}

TEST_F(WhatsNewServiceTest, TheDemoFeedDecodesAndMarkingSeenPostsToTheItem)
{
    const QList<WhatsNewItem> items = runTask(m_over.service().fetchWhatsNew(false, {}));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].ctaDeepLink, u"lumbry://budgets"_s);

    runTask(m_over.service().markSeen(u"wn-0142"_s, {}));
    // Requests are looked up by the pattern of the route, with {id} as it stands; the target holds
    // the real path.
    const auto mark = m_over.lastRequest("POST", "content/whats-new/{id}/seen/");
    EXPECT_EQ(mark.target, "/content/whats-new/wn-0142/seen/");
    EXPECT_TRUE(mark.body.empty());

    // Scripted after the first mark went through, so the failure meets the second one.
    m_over.fake.script("POST", "content/whats-new/{id}/seen/",
                       Fake::Answer::json({{"detail", "Not found."}}, 404));
    EXPECT_THROW(runTask(m_over.service().markSeen(u"wn-gone"_s, {})), APIError);
}
