// A what's-new feed: each fetch is answered at once with the unseen items (and the seen ones when
// asked for them), or, while answers are held, waits for the test. Every fetch and every item
// marked seen is recorded.
#pragma once

#include "Networking/APIError.h"
#include "Services/PendingAnswers.h"
#include "Services/WhatsNewServicing.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace TestSupport {

class FakeWhatsNewFeed final : public WhatsNewServicing
{
public:
    // A feed whose every fetch waits for the test.
    static std::shared_ptr<FakeWhatsNewFeed> holding()
    {
        auto feed = std::make_shared<FakeWhatsNewFeed>();
        feed->holdAnswers = true;
        return feed;
    }

    QCoro::Task<QList<WhatsNewItem>> fetchWhatsNew(bool includeSeen,
                                                   Async::CancellationToken token) override
    {
        fetches.append(includeSeen);
        if (holdAnswers)
            return answers.next(std::move(token));
        return answer(includeSeen ? unseen + seen : unseen, failing);
    }
    QCoro::Task<> markSeen(QString id, Async::CancellationToken) override
    {
        marked.append(id);
        if (failing)
            throw APIError::noResponse();
        co_return;
    }

    QList<WhatsNewItem> unseen;
    QList<WhatsNewItem> seen;
    // When set, fetches answered at once and every mark fail as requests without an answer.
    bool failing = false;
    // When set, each fetch waits for its answer in `answers`.
    bool holdAnswers = false;
    PendingAnswers<QList<WhatsNewItem>> answers;
    // includeSeen of each fetch.
    QList<bool> fetches;
    QStringList marked;

private:
    static QCoro::Task<QList<WhatsNewItem>> answer(QList<WhatsNewItem> items, bool failing)
    {
        if (failing)
            throw APIError::noResponse();
        co_return items;
    }
};

} // namespace TestSupport
