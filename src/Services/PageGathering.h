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
#include <optional>

// Lists read whole hold a handful of pages; only a service that never ends one comes near.
inline constexpr int usualPageLimit = 50;
// The most items room is made for from the count a first page gives; a count past it (a service
// may say anything) grows the list as its pages come.
inline constexpr qsizetype reservedItemLimit = 1'000'000;

// Items are told apart by their `id`. The fetch is kept in the coroutine for the whole walk. No
// page limit reads for as long as pages bring new items.
template<typename T>
QCoro::Task<QList<T>>
gatherPages(std::function<QCoro::Task<PaginatedResponse<T>>(int offset)> fetchPage,
            QString listName, std::optional<int> pageLimit = usualPageLimit)
{
    QList<T> gathered;
    QSet<QString> seenIDs;
    QSet<QString> seenNextLinks;
    int offset = 0;
    for (int pages = 1;; ++pages) {
        auto requesting = fetchPage(offset);
        PaginatedResponse<T> page = co_await requesting;
        // Room for the whole list at once: growing it page by page would copy every item gathered
        // so far, on the main thread, each time it doubles, and leave up to half of it unused.
        if (pages == 1 && page.count) {
            const qsizetype expected
                    = std::clamp(qsizetype(*page.count), qsizetype(0), reservedItemLimit);
            gathered.reserve(expected);
            seenIDs.reserve(expected);
        }
        const qsizetype gatheredBefore = gathered.size();
        // Each item is moved, not copied, into the list: the page is done with once it is read.
        for (T &item : page.results) {
            const qsizetype seenBefore = seenIDs.size();
            seenIDs.insert(item.id);
            if (seenIDs.size() != seenBefore)
                gathered.append(std::move(item));
        }
        // An empty page ends the list whatever it links to; a page of items already gathered
        // would only repeat itself.
        if (gathered.size() == gatheredBefore) {
            if (!page.results.isEmpty())
                qCWarning(lcNetwork).noquote()
                        << listName << "- page" << pages << "repeats earlier ones; keeping"
                        << gathered.size();
            co_return gathered;
        }
        if (!page.next)
            co_return gathered;
        if (seenNextLinks.contains(*page.next) || (pageLimit && pages >= *pageLimit)) {
            qCWarning(lcNetwork).noquote() << listName << "- the pages do not end; keeping"
                                           << gathered.size() << "from" << pages << "pages";
            co_return gathered;
        }
        seenNextLinks.insert(*page.next);
        // Repeats count: the service's offsets number what it sent, not what was kept.
        offset += int(page.results.size());
    }
}
