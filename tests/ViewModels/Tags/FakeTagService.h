// The tag capability and the filtered transaction list with every answer held until the test
// gives it, and the arguments of every call recorded, so a test decides the order in which
// requests finish and reads what was asked.
#pragma once

#include "Services/FilteredTransactionsServicing.h"
#include "Services/PendingAnswers.h"
#include "Services/TagServicing.h"
#include "ViewModels/Tags/TagRetry.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// An empty value for the queue of held answers, which is a template over an answer type, so that a
// wait without a result can be held like any other request.
struct TagNothing
{
};

// Overrides that take an answer from a queue record the call and return the queue's task directly.
// They are plain functions, so the record is there as soon as the call is made. Where one method
// feeds a queue, call n is answered by index n.
class FakeTagService final : public TagServicing
{
public:
    struct Write
    {
        QString tagID;
        QString transactionID;
    };
    struct BulkCall
    {
        QString tagID;
        TransactionFilters filters;
        bool dryRun = false;
    };
    struct SummaryCall
    {
        std::optional<QDate> fromDate;
        std::optional<QDate> toDate;
    };
    struct OpenedCall
    {
        QString tagID;
        TagSurface surface;
    };

    QCoro::Task<Tag> create(QString name, Async::CancellationToken token) override
    {
        createdNames << name;
        return creates.next(token);
    }
    // Adds and removes share tagWrites, so an add followed by a remove is answered at indexes 0
    // and 1, although each is the first entry in its own list.
    QCoro::Task<TransactionTagsResponse> add(QString tagID, QString transactionID,
                                             Async::CancellationToken token) override
    {
        adds << Write {tagID, transactionID};
        return tagWrites.next(token);
    }
    QCoro::Task<TransactionTagsResponse> remove(QString tagID, QString transactionID,
                                                Async::CancellationToken token) override
    {
        removes << Write {tagID, transactionID};
        return tagWrites.next(token);
    }
    // Previews and real runs land in the same list and queue; dryRun tells them apart.
    QCoro::Task<BulkTagResult> bulkApply(QString tagID, TransactionFilters filters, bool dryRun,
                                         Async::CancellationToken token) override
    {
        bulkCalls << BulkCall {tagID, filters, dryRun};
        return bulkAnswers.next(token);
    }
    QCoro::Task<TagSummary> summary(std::optional<QDate> fromDate, std::optional<QDate> toDate,
                                    Async::CancellationToken token) override
    {
        summaryCalls << SummaryCall {fromDate, toDate};
        return summaries.next(token);
    }
    // Completes by itself, so a test has no opened report to answer.
    QCoro::Task<> reportOpened(QString tagID, TagSurface surface, Async::CancellationToken) override
    {
        openedCalls << OpenedCall {tagID, surface};
        co_return;
    }
    // There are no arguments to record; a test counts these requests through lists.count().
    QCoro::Task<QList<Tag>> list(Async::CancellationToken token) override
    {
        return lists.next(token);
    }

    // Has to name each queue of this class: one left out would keep its requests waiting when the
    // fixture ends.
    void failUnanswered()
    {
        creates.failUnanswered();
        tagWrites.failUnanswered();
        bulkAnswers.failUnanswered();
        summaries.failUnanswered();
        lists.failUnanswered();
    }

    TestSupport::PendingAnswers<Tag> creates;
    TestSupport::PendingAnswers<TransactionTagsResponse> tagWrites;
    TestSupport::PendingAnswers<BulkTagResult> bulkAnswers;
    TestSupport::PendingAnswers<TagSummary> summaries;
    TestSupport::PendingAnswers<QList<Tag>> lists;
    QStringList createdNames;
    QList<Write> adds;
    QList<Write> removes;
    QList<BulkCall> bulkCalls;
    QList<SummaryCall> summaryCalls;
    QList<OpenedCall> openedCalls;
};

// Holds the pages of the transaction list. It has its own queue, which
// FakeTagService::failUnanswered() does not reach, so fixtures fail it separately.
class FakeTagTransactions final : public FilteredTransactionsServicing
{
public:
    struct Call
    {
        TransactionFilters filters;
        bool excludeInternalTransfers = false;
        int limit = 0;
        int offset = 0;
    };

    QCoro::Task<PaginatedResponse<Transaction>>
    fetchFilteredTransactions(TransactionFilters filters, bool excludeInternalTransfers, int limit,
                              int offset, Async::CancellationToken token) override
    {
        calls << Call {filters, excludeInternalTransfers, limit, offset};
        return pages.next(token);
    }

    TestSupport::PendingAnswers<PaginatedResponse<Transaction>> pages;
    QList<Call> calls;
};

// Turns a held answer into a task without a value. The task is taken by value, so the coroutine
// owns it for as long as it waits.
inline QCoro::Task<> heldTagWait(QCoro::Task<TagNothing> waiting)
{
    co_await waiting;
}

// The pauses before a retry, each held until the test answers it, with the length asked for.
struct HeldTagWaits
{
    TagWait function()
    {
        // Captures this object, so it must stay in place and outlive whatever calls the function.
        // The length is noted first, then the wait ends through the queue and not through a timer.
        return [this](std::chrono::milliseconds duration, Async::CancellationToken token) {
            durations << duration;
            return heldTagWait(answers.next(token));
        };
    }

    TestSupport::PendingAnswers<TagNothing> answers;
    QList<std::chrono::milliseconds> durations;
};
