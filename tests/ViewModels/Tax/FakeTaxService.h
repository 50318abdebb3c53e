// The tax capability with every answer held until the test gives it, and the arguments of every
// call recorded, so a test decides the order in which requests finish and reads what was asked.
#pragma once

#include "Services/PendingAnswers.h"
#include "Services/TaxEstimating.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Answer type for calls that return no value, since PendingAnswers needs a type to hold.
struct Nothing
{
};

// An override with arguments worth checking records them before it asks its queue for the next
// held answer, so they can be read while the call is pending. Each queue numbers its own calls
// from 0 in the order they were made.
class FakeTaxService final : public TaxEstimating
{
public:
    // picked stays optional so that a test can tell "not filtered" from an explicit false.
    struct ClaimableCall
    {
        TransactionFilters filters;
        std::optional<bool> picked;
        int limit = 0;
        int offset = 0;
    };
    struct PicksCall
    {
        QStringList transactionIDs;
        std::optional<QString> kind;
    };
    struct WorldwideCall
    {
        std::optional<QString> homeTaxPaid;
        bool exclusion = false;
    };

    QCoro::Task<TaxStatus> fetchStatus(Async::CancellationToken token) override
    {
        return statuses.next(token);
    }
    QCoro::Task<TaxOccupationsResponse> fetchOccupations(Async::CancellationToken token) override
    {
        return occupations.next(token);
    }
    QCoro::Task<TaxProfileResponse> fetchTaxProfile(Async::CancellationToken token) override
    {
        return profiles.next(token);
    }
    QCoro::Task<TaxProfileResponse> setOccupation(QString occupation,
                                                  Async::CancellationToken token) override
    {
        // Saves wait in their own queue although they answer with the same type as
        // fetchTaxProfile, so a test can finish a save before an older fetch.
        savedOccupations << occupation;
        return occupationSaves.next(token);
    }
    QCoro::Task<TaxRefundEstimate> fetchRefundEstimate(Async::CancellationToken token) override
    {
        return estimates.next(token);
    }
    QCoro::Task<TaxWorldwideEstimate>
    fetchWorldwideEstimate(std::optional<QString> homeTaxPaid, bool exclusion,
                           Async::CancellationToken token) override
    {
        worldwideCalls << WorldwideCall {homeTaxPaid, exclusion};
        return worldwide.next(token);
    }
    QCoro::Task<TaxExpenseKindsResponse> fetchExpenseKinds(Async::CancellationToken token) override
    {
        return kinds.next(token);
    }
    QCoro::Task<TaxClaimablePage>
    fetchClaimableTransactions(TransactionFilters filters, std::optional<bool> picked, int limit,
                               int offset, Async::CancellationToken token) override
    {
        claimableCalls << ClaimableCall {filters, picked, limit, offset};
        return pages.next(token);
    }
    QCoro::Task<TaxPicksResponse> setPicks(QStringList transactionIDs, std::optional<QString> kind,
                                           Async::CancellationToken token) override
    {
        picksCalls << PicksCall {transactionIDs, kind};
        return picks.next(token);
    }
    QCoro::Task<TaxPayLedger> fetchPayLedger(std::optional<QString> fyStart,
                                             Async::CancellationToken token) override
    {
        // A call without a year is recorded as std::nullopt, not skipped, so positions here match
        // the indexes of ledgers.
        ledgerYears << fyStart;
        return ledgers.next(token);
    }
    QCoro::Task<TaxPayLedger> enterPay(QString payDate, QString grossAmount, QString employer,
                                       Async::CancellationToken token) override
    {
        // The first string names the kind of write. Enter, update and delete share this list,
        // which keeps their order relative to each other.
        writes << QStringList {QStringLiteral("enter"), payDate, grossAmount, employer};
        return writtenLedgers.next(token);
    }
    QCoro::Task<TaxPayLedger> updatePay(QString id, TaxPayChange change,
                                        Async::CancellationToken token) override
    {
        // Only the id goes into writes; the change itself goes into changes, whose positions count
        // updates alone. An enter followed by an update leaves two writes and one change.
        writes << QStringList {QStringLiteral("update"), id};
        changes << change;
        return writtenLedgers.next(token);
    }
    // This is a coroutine, unlike the other overrides, because it has to turn a task with a
    // Nothing result into one with no result. QCoro tasks start at once, so the write is recorded
    // before the caller awaits.
    QCoro::Task<> deletePay(QString id, Async::CancellationToken token) override
    {
        writes << QStringList {QStringLiteral("delete"), id};
        // The named task lives in the coroutine's frame until the await ends, and a failure given
        // to removals comes out of this await to the caller.
        auto removing = removals.next(token);
        co_await removing;
    }

    // Fails every call still held: a test calls it before it lets go of the model.
    void failUnanswered()
    {
        // Each queue declared below has its line here. A new queue needs one too, or its held
        // calls would outlive the test's clean-up.
        statuses.failUnanswered();
        occupations.failUnanswered();
        profiles.failUnanswered();
        occupationSaves.failUnanswered();
        estimates.failUnanswered();
        worldwide.failUnanswered();
        kinds.failUnanswered();
        pages.failUnanswered();
        picks.failUnanswered();
        ledgers.failUnanswered();
        writtenLedgers.failUnanswered();
        removals.failUnanswered();
    }

    TestSupport::PendingAnswers<TaxStatus> statuses;
    TestSupport::PendingAnswers<TaxOccupationsResponse> occupations;
    TestSupport::PendingAnswers<TaxProfileResponse> profiles;
    TestSupport::PendingAnswers<TaxProfileResponse> occupationSaves;
    TestSupport::PendingAnswers<TaxRefundEstimate> estimates;
    TestSupport::PendingAnswers<TaxWorldwideEstimate> worldwide;
    TestSupport::PendingAnswers<TaxExpenseKindsResponse> kinds;
    TestSupport::PendingAnswers<TaxClaimablePage> pages;
    TestSupport::PendingAnswers<TaxPicksResponse> picks;
    TestSupport::PendingAnswers<TaxPayLedger> ledgers;
    // Answers enterPay and updatePay together, so their indexes run on across both. Kept apart
    // from ledgers so that a test can answer a write before a load that began earlier.
    TestSupport::PendingAnswers<TaxPayLedger> writtenLedgers;
    // A removal takes its index from here, not from writtenLedgers: an enter followed by a delete
    // gives two writes, yet each call is index 0 of its own queue.
    TestSupport::PendingAnswers<Nothing> removals;

    QStringList savedOccupations;
    QList<WorldwideCall> worldwideCalls;
    QList<ClaimableCall> claimableCalls;
    QList<PicksCall> picksCalls;
    QList<std::optional<QString>> ledgerYears;
    QList<QStringList> writes;
    QList<TaxPayChange> changes;
};
