#include "Services/PageGathering.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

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

    QCoro::Task<PaginatedResponse<pageGatheringItem>> fetch(int offset)
    {
        const qsizetype number = offsets.size();
        offsets.append(offset);
        const Page page
                = number < m_pages.size() ? m_pages[number] : Page {{u"endless-%1"_s.arg(number)}};
        PaginatedResponse<pageGatheringItem> answer;
        for (const QString &id : page.ids)
            answer.results.append({id});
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
        PagedList list(walk.pages);
        EXPECT_EQ(gatheredIds(list, walk.pageLimit), walk.expectedIds);
        EXPECT_EQ(list.offsets, walk.expectedOffsets);
    }
}

TEST(PageGathering, WithoutALimitReadsPastTheUsualFiftyPages)
{
    PagedList list({});
    QList<Page> pages;
    for (int number = 0; number < 120; ++number)
        pages.append({{u"item-%1"_s.arg(number)}, number < 119});
    PagedList longList(pages);

    EXPECT_EQ(gatheredIds(longList, std::nullopt).size(), 120);
    EXPECT_EQ(gatheredIds(list, usualPageLimit).size(), usualPageLimit);
}

TEST(PageGathering, LongPagesAreTakenInAlike)
{
    // Pages long enough to be taken in off the main thread, each repeating half of the one before.
    const auto ids = [](int first, int count) {
        QStringList numbered;
        for (int number = first; number < first + count; ++number)
            numbered.append(u"item-%1"_s.arg(number));
        return numbered;
    };
    const qsizetype size = 4 * itemsTakenInHere;
    QList<Page> pages {{ids(0, size)}, {ids(size / 2, size)}, {ids(size / 2, size)}};
    PagedList list(pages);

    EXPECT_EQ(gatheredIds(list, std::nullopt), ids(0, size * 3 / 2));
    EXPECT_EQ(list.offsets, (QList<int> {0, int(size), int(2 * size)}));
}

TEST(PageGathering, AFailingPageFailsTheWholeWalk)
{
    int requests = 0;
    auto gathering = gatherPages<pageGatheringItem>(
            [&requests](int) -> QCoro::Task<PaginatedResponse<pageGatheringItem>> {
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
