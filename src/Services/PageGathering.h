// Lists the service gives in pages are read whole by raising the offset by the size of each page,
// while a page has a next link and adds an item not seen before. An item whose id an earlier item
// had is dropped. A service whose pages never end must not hold the caller forever, so the walk
// also stops, keeping what it gathered, at a next link an earlier page gave, at a page of nothing
// new, and after the page limit when the caller sets one. The first page that fails throws its
// error and nothing gathered is given.
#pragma once

#include "Models/PaginatedResponse.h"
#include "Platform/Logging.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Lists read whole hold a handful of pages; only a service that never ends one comes near.
inline constexpr int usualPageLimit = 50;
// The most items room is made for from the count a first page gives; a count past it (a service
// may say anything) grows the list as its pages come.
inline constexpr qsizetype reservedItemLimit = 1'000'000;

namespace PageGatheringDetail {

// What a walk has kept so far: the items in the order they came, every id among them, and how
// many items the last page brought.
template<typename T> struct Gathered
{
    QList<T> items;
    QSet<QString> ids;
    qsizetype lastPageSize = 0;
};

// Moves the page's items with new ids into the gathered ones, and frees the page's list. The
// first page's count makes room for the whole list at once: growing it page by page would copy
// every item gathered so far each time it doubles, and leave up to half of it unused. The last
// page, the one without a next link, frees the ids too, where it is taken in: the walk needs them
// no more, and freed where the walk ends, on the main thread, a long list's ids held it for
// milliseconds.
template<typename T> void takeIn(Gathered<T> &gathered, PaginatedResponse<T> &page, bool isFirst)
{
    if (isFirst && page.count) {
        const qsizetype expected
                = std::clamp(qsizetype(*page.count), qsizetype(0), reservedItemLimit);
        gathered.items.reserve(expected);
        gathered.ids.reserve(expected);
    }
    QList<T> results = std::exchange(page.results, {});
    gathered.lastPageSize = results.size();
    for (T &item : results) {
        const qsizetype seenBefore = gathered.ids.size();
        gathered.ids.insert(item.id);
        if (gathered.ids.size() != seenBefore)
            gathered.items.append(std::move(item));
    }
    if (!page.next)
        gathered.ids = {};
}

} // namespace PageGatheringDetail

// Items are told apart by their `id`. The fetch is kept in the coroutine for the whole walk; it
// hands the intake to the page's decoding, so that a long page is taken in on the worker that
// decoded it: neither the id look-ups nor the moves nor the freeing of the page hold the main
// thread, and the page makes one trip to a worker, not two. The walk waits meanwhile, so the
// gathered items are the intake's alone until the page has come. No page limit reads for as long
// as pages bring new items.
template<typename T>
QCoro::Task<QList<T>>
gatherPages(std::function<QCoro::Task<PaginatedResponse<T>>(int offset, PageIntake<T> intake)>
                    fetchPage,
            QString listName, std::optional<int> pageLimit = usualPageLimit)
{
    // Held by pointer, so that the intake handed to a worker never holds a second reference to
    // the items: one would make the worker's first append copy every item gathered so far.
    const auto gathered = std::make_shared<PageGatheringDetail::Gathered<T>>();
    QSet<QString> seenNextLinks;
    int offset = 0;
    for (int pages = 1;; ++pages) {
        const qsizetype gatheredBefore = gathered->items.size();
        auto requesting
                = fetchPage(offset, [gathered, isFirst = pages == 1](PaginatedResponse<T> &page) {
                      PageGatheringDetail::takeIn(*gathered, page, isFirst);
                  });
        const PaginatedResponse<T> page = co_await requesting;
        const qsizetype received = gathered->lastPageSize;
        // An empty page ends the list whatever it links to; a page of items already gathered
        // would only repeat itself.
        if (gathered->items.size() == gatheredBefore) {
            if (received > 0)
                qCWarning(lcNetwork).noquote()
                        << listName << "- page" << pages << "repeats earlier ones; keeping"
                        << gathered->items.size();
            co_return std::exchange(gathered->items, {});
        }
        if (!page.next)
            co_return std::exchange(gathered->items, {});
        if (seenNextLinks.contains(*page.next) || (pageLimit && pages >= *pageLimit)) {
            qCWarning(lcNetwork).noquote() << listName << "- the pages do not end; keeping"
                                           << gathered->items.size() << "from" << pages << "pages";
            co_return std::exchange(gathered->items, {});
        }
        seenNextLinks.insert(*page.next);
        // Repeats count: the service's offsets number what it sent, not what was kept.
        offset += int(received);
    }
}

// The same walk over a fetch that gives its pages whole: each is taken in where it arrived.
template<typename T>
QCoro::Task<QList<T>>
gatherPages(std::function<QCoro::Task<PaginatedResponse<T>>(int offset)> fetchPage,
            QString listName, std::optional<int> pageLimit = usualPageLimit)
{
    return gatherPages<T>(
            [fetchPage = std::move(fetchPage)](
                    int offset, PageIntake<T> intake) -> QCoro::Task<PaginatedResponse<T>> {
                auto fetching = fetchPage(offset);
                PaginatedResponse<T> page = co_await fetching;
                intake(page);
                co_return page;
            },
            std::move(listName), pageLimit);
}
