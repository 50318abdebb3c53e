// Lists the service gives in pages are read whole by raising the offset to the number of items
// gathered so far, while a page has a next link and adds an item not seen before. A service whose
// pages never end must not hold the caller forever, so the walk also stops, keeping what it
// gathered, at a next link an earlier page gave or after 50 pages. The first page that fails
// throws its error and nothing gathered is given.
#pragma once

#include "Models/PaginatedResponse.h"
#include "Platform/Logging.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>
#include <functional>

// Items are told apart by their `id`. The fetch is kept in the coroutine for the whole walk.
template<typename T>
QCoro::Task<QList<T>>
gatherPages(std::function<QCoro::Task<PaginatedResponse<T>>(int offset)> fetchPage,
            QString listName)
{
    // Lists read whole hold a handful of pages; only a service that never ends one comes near.
    constexpr int maximumPages = 50;
    QList<T> gathered;
    QSet<QString> seenIDs;
    QSet<QString> seenNextLinks;
    for (int pages = 1;; ++pages) {
        auto requesting = fetchPage(int(gathered.size()));
        const PaginatedResponse<T> page = co_await requesting;
        const bool addsAny = std::any_of(page.results.cbegin(), page.results.cend(),
                                         [&](const T &item) { return !seenIDs.contains(item.id); });
        // An empty page ends the list whatever it links to; a page of items already gathered
        // would only repeat itself.
        if (!addsAny) {
            if (!page.results.isEmpty())
                qCWarning(lcNetwork).noquote()
                        << listName << "- page" << pages << "repeats earlier ones; keeping"
                        << gathered.size();
            co_return gathered;
        }
        for (const T &item : page.results) {
            seenIDs.insert(item.id);
            gathered.append(item);
        }
        if (!page.next)
            co_return gathered;
        if (seenNextLinks.contains(*page.next) || pages == maximumPages) {
            qCWarning(lcNetwork).noquote() << listName << "- the pages do not end; keeping"
                                           << gathered.size() << "from" << pages << "pages";
            co_return gathered;
        }
        seenNextLinks.insert(*page.next);
    }
}
