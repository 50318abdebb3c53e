/*
 * Checks how a paged list is read into one list of items without repeats. The gatherer asks a
 * fetch function for the page at an offset, takes the items in, moves the offset on by the number
 * received, and stops at a page without a next link, at one that adds nothing new, or at the page
 * limit. The fake list records the offsets it was asked for, so tests can compare both the
 * gathered ids and the path taken. One test takes pages in on a worker thread, another calls the
 * intake step directly.
 */
#include "Services/PageGathering.h"

#include "Platform/MainThread.h"
#include "Platform/WorkerPool.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct pageGatheringItem
{
    QString id;
};

// A page of the given ids; a next link unless it is the last.
struct Page
{
    QStringList ids;
    bool hasNext = true;
};

struct Walk
{
    const char *name;
    QList<Page> pages;
    std::optional<int> pageLimit;
    QStringList expectedIds;
    QList<int> expectedOffsets;
};

// Answers page after page from the list, and past its end a page that keeps adding items.
class PagedList
{
public:
    explicit PagedList(QList<Page> pages)
        : m_pages(std::move(pages))
    { }

    // Picks the page by the number of the call and not by the offset. A wrong offset therefore
    // still yields the right items, and shows in `offsets` alone.
    QCoro::Task<PaginatedResponse<pageGatheringItem>> fetch(int offset)
    {
        const qsizetype number = offsets.size();
        offsets.append(offset);
        const Page page
                = number < m_pages.size() ? m_pages[number] : Page {{u"endless-%1"_s.arg(number)}};
        PaginatedResponse<pageGatheringItem> answer;
        for (const QString &id : page.ids)
            answer.results.append({id});
        // Links number pages from 1, so the first call, number 0, names page 2 as the next.
        if (page.hasNext)
            answer.next = u"https://service.example/list/?page=%1"_s.arg(number + 2);
        co_return answer;
    }

    QList<int> offsets;

private:
    QList<Page> m_pages;
};

QStringList gatheredIds(PagedList &list, std::optional<int> pageLimit)
{
    auto gathering = gatherPages<pageGatheringItem>(
            [&list](int offset) { return list.fetch(offset); }, u"Test list"_s, pageLimit);
    QStringList ids;
    for (const pageGatheringItem &item : TestSupport::runTask(std::move(gathering)))
        ids.append(item.id);
    return ids;
}

TEST(PageGathering, WalksThePagesUntilTheyEndOrStopAddingAnything)
{
    // In the row on dropped repeats the second page sends three items, of which one is new. The
    // next offset is 2 + 3 = 5; counting the items kept would give 3 and ask for part of that page
    // again.
    const Walk walks[] {
            {"until a page without a next link",
             {{{u"a"_s, u"b"_s}}, {{u"c"_s}, false}},
             usualPageLimit,
             {u"a"_s, u"b"_s, u"c"_s},
             {0, 2}},
            {"an empty page ends the list though it links on",
             {{{u"a"_s}}, {{}}},
             usualPageLimit,
             {u"a"_s},
             {0, 1}},
            {"a page of repeats ends the list",
             {{{u"a"_s, u"b"_s}}, {{u"a"_s, u"b"_s}}},
             std::nullopt,
             {u"a"_s, u"b"_s},
             {0, 2}},
            {"repeats are dropped, yet the offset counts what the service sent",
             {{{u"a"_s, u"b"_s}}, {{u"b"_s, u"c"_s, u"c"_s}}, {{u"d"_s}, false}},
             std::nullopt,
             {u"a"_s, u"b"_s, u"c"_s, u"d"_s},
             {0, 2, 5}},
            {"the limit ends a list whose pages keep linking on",
             {},
             3,
             {u"endless-0"_s, u"endless-1"_s, u"endless-2"_s},
             {0, 1, 2}},
    };
    for (const Walk &walk : walks) {
        SCOPED_TRACE(walk.name);
        // A new list for each walk, as the page number comes from the offsets recorded so far.
        PagedList list(walk.pages);
        EXPECT_EQ(gatheredIds(list, walk.pageLimit), walk.expectedIds);
        EXPECT_EQ(list.offsets, walk.expectedOffsets);
    }
}

TEST(PageGathering, WithoutALimitReadsPastTheUsualFiftyPages)
{
    // With no pages of its own this list goes on without end at one new item a page, so the number
    // of items gathered equals the number of pages read.
    PagedList list({});
    QList<Page> pages;
    for (int number = 0; number < 120; ++number)
        pages.append({{u"item-%1"_s.arg(number)}, number < 119});
    PagedList longList(pages);

    EXPECT_EQ(gatheredIds(longList, std::nullopt).size(), 120);
    EXPECT_EQ(gatheredIds(list, usualPageLimit).size(), usualPageLimit);
}

TEST(PageGathering, PagesTakenInWhereTheyWereDecodedAreGatheredAlike)
{
    // Each page repeats half of the one before; the fetch takes each in on a worker thread, as a
    // page's decoding does.
    const auto ids = [](int first, int count) {
        QStringList numbered;
        for (int number = first; number < first + count; ++number)
            numbered.append(u"item-%1"_s.arg(number));
        return numbered;
    };
    const int size = 128;
    // The pages hold items 0 to 127, 64 to 191, and 64 to 191 again. All three link on, so the
    // walk ends because the third adds nothing; that leaves 192 items after requests at 0, 128 and
    // 256.
    PagedList list({{ids(0, size)}, {ids(size / 2, size)}, {ids(size / 2, size)}});
    QList<bool> takenInOnTheMainThread;
    auto gathering = gatherPages<pageGatheringItem>(
            [&](int offset, PageIntake<pageGatheringItem> intake)
                    -> QCoro::Task<PaginatedResponse<pageGatheringItem>> {
                auto fetching = list.fetch(offset);
                PaginatedResponse<pageGatheringItem> page = co_await fetching;
                auto takingIn = Async::runOnWorker(
                        [page = std::move(page), intake = std::move(intake)]() mutable {
                            // After this the page has no items left. The gatherer must not take
                            // the empty page it gets back for the end of the list; it has to go by
                            // what the intake took.
                            intake(page);
                            return std::make_pair(std::move(page), isOnMainThread());
                        });
                auto [takenIn, onTheMainThread] = co_await takingIn;
                takenInOnTheMainThread.append(onTheMainThread);
                EXPECT_TRUE(takenIn.results.isEmpty()) << "the intake keeps the page's items";
                co_return takenIn;
            },
            u"Test list"_s, std::nullopt);

    QStringList gathered;
    for (const pageGatheringItem &item : TestSupport::runTask(std::move(gathering)))
        gathered.append(item.id);
    EXPECT_EQ(gathered, ids(0, size * 3 / 2));
    EXPECT_EQ(list.offsets, (QList<int> {0, size, 2 * size}));
    EXPECT_EQ(takenInOnTheMainThread, (QList<bool> {false, false, false}));
}

// The ids, one for each item gathered, drop the repeats of the pages to come; the last page has
// none to come, and frees them where it is taken in, on the worker that decoded it, rather than
// leaving a long list's ids for the walk's end to free.
TEST(PageGathering, TheLastPageFreesTheIdsWhereItIsTakenIn)
{
    PageGatheringDetail::Gathered<pageGatheringItem> gathered;
    PaginatedResponse<pageGatheringItem> first {.next = u"next"_s, .results = {{u"a"_s}, {u"b"_s}}};
    PageGatheringDetail::takeIn(gathered, first, true);
    EXPECT_EQ(gathered.ids.size(), 2) << "a page with a next link keeps them";

    PaginatedResponse<pageGatheringItem> last {.results = {{u"b"_s}, {u"c"_s}}};
    // The flag says that no page follows. The ids are still needed for this page's own check,
    // which drops the second b, and can be freed after it.
    PageGatheringDetail::takeIn(gathered, last, false);
    EXPECT_TRUE(gathered.ids.isEmpty());
    QStringList kept;
    for (const pageGatheringItem &item : gathered.items)
        kept.append(item.id);
    EXPECT_EQ(kept, (QStringList {u"a"_s, u"b"_s, u"c"_s})) << "the last page's repeat dropped";
}

TEST(PageGathering, AFailingPageFailsTheWholeWalk)
{
    int requests = 0;
    auto gathering = gatherPages<pageGatheringItem>(
            [&requests](int) -> QCoro::Task<PaginatedResponse<pageGatheringItem>> {
                // Thrown on the second request, after an item was already gathered: the caller
                // gets the exception and not a partial list, and no third request follows.
                if (++requests == 2)
                    throw std::runtime_error("second page failed");
                co_return PaginatedResponse<pageGatheringItem> {.next = u"next"_s,
                                                                .results = {{u"a"_s}}};
            },
            u"Test list"_s);

    EXPECT_THROW(TestSupport::runTask(std::move(gathering)), std::runtime_error);
    EXPECT_EQ(requests, 2);
}

} // namespace
