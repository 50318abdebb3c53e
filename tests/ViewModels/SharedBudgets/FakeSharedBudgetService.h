// The shared-budget capability with every answer held until the test gives it and the arguments
// of every call recorded, so a test decides the order in which requests finish and reads what
// was asked. Also a held wait, so a test decides when the pause before a retry ends.
#pragma once

#include "Networking/CodedRefusal.h"
#include "Services/PendingAnswers.h"
#include "Services/SharedBudgetServicing.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <exception>

// Stands for the answer of calls that return no value, so they can be held in the same kind of
// queue as the others.
struct SharedBudgetNothing
{
};

// Each call takes its place in a queue of pending answers, and a test answers by position in that
// queue. Calls with the same kind of answer may share a queue, so positions count all of them
// together: a detail followed by an update makes the update request 1 of `details`.
class FakeSharedBudgetService final : public SharedBudgetServicing
{
public:
    struct CreateCall
    {
        QString name;
        QString category;
        QString limit;
        QString period;
    };
    // Keeps the budget and the kind of run; the filters of the call are not recorded.
    struct BulkLinkCall
    {
        QString id;
        bool dryRun = false;
    };

    QCoro::Task<> setConsent(bool granted, Async::CancellationToken token) override
    {
        consentAnswers << granted;
        // The queue gives a task with an empty value, while the interface wants one with none, so
        // this method awaits it and drops the value. The other calls without a value do the same.
        auto saving = consentSaves.next(token);
        co_await saving;
    }
    QCoro::Task<SharedBudgetDetail> create(QString name, QString category, QString limit,
                                           QString period, Async::CancellationToken token) override
    {
        // Recorded as the request is queued, so an entry here has the same index as its request in
        // `created`.
        creates << CreateCall {name, category, limit, period};
        return created.next(token);
    }
    QCoro::Task<SharedBudgetDetail> detail(QString, Async::CancellationToken token) override
    {
        return details.next(token);
    }
    QCoro::Task<SharedBudgetDetail> update(QString, SharedBudgetChanges changes,
                                           Async::CancellationToken token) override
    {
        // The index may differ from the one in `details`, which detail and transferOwnership also
        // fill.
        updates << changes;
        return details.next(token);
    }
    QCoro::Task<> delete_(QString, Async::CancellationToken token) override
    {
        // One queue serves deleting, leaving and removing a member, so a test that mixes them has
        // to count across all three.
        auto deleting = nothings.next(token);
        co_await deleting;
    }
    QCoro::Task<> leave(QString, Async::CancellationToken token) override
    {
        auto leaving = nothings.next(token);
        co_await leaving;
    }
    QCoro::Task<> removeMember(QString, QString, Async::CancellationToken token) override
    {
        auto removing = nothings.next(token);
        co_await removing;
    }
    QCoro::Task<SharedBudgetDetail> transferOwnership(QString, QString,
                                                      Async::CancellationToken token) override
    {
        return details.next(token);
    }
    QCoro::Task<SharedBudgetInvite> createInvite(QString, Async::CancellationToken token) override
    {
        return invites.next(token);
    }
    QCoro::Task<SharedBudgetInvitePreview> previewInvite(QString code,
                                                         Async::CancellationToken token) override
    {
        lookedUpCodes << code;
        return previews.next(token);
    }
    QCoro::Task<SharedBudgetDetail> join(QString code, Async::CancellationToken token) override
    {
        joinedCodes << code;
        return joins.next(token);
    }
    QCoro::Task<SharedBudgetLinkResult> link(QString, QString,
                                             Async::CancellationToken token) override
    {
        // Shared with unlink, in the order of the calls.
        return links.next(token);
    }
    QCoro::Task<SharedBudgetLinkResult> unlink(QString, QString,
                                               Async::CancellationToken token) override
    {
        return links.next(token);
    }
    QCoro::Task<SharedBudgetBulkLinkResult> bulkLink(QString id, TransactionFilters, bool dryRun,
                                                     Async::CancellationToken token) override
    {
        // One entry for each request, dry or real, so `bulkLinks[1]` describes the call that
        // answer 1 of `bulkResults` belongs to.
        bulkLinks << BulkLinkCall {id, dryRun};
        return bulkResults.next(token);
    }
    QCoro::Task<SharedBudgetTransactionPage> transactions(QString, QString, int, int,
                                                          Async::CancellationToken token) override
    {
        return pages.next(token);
    }
    QCoro::Task<FriendGroupConsentState> consent(Async::CancellationToken token) override
    {
        return consents.next(token);
    }
    QCoro::Task<SharedBudgetList> list(Async::CancellationToken token) override
    {
        return lists.next(token);
    }

    // The pause before a retry, held like an answer.
    QCoro::Task<> wait(std::chrono::milliseconds pause, Async::CancellationToken token)
    {
        // The length is only noted and no time passes, so a test can check the pause without
        // waiting for it.
        pauses << pause;
        auto waiting = waits.next(token);
        co_await waiting;
    }

    // Ends each call still waiting, for use in a fixture's TearDown. A newly added queue has to be
    // listed here too, or its callers would stay suspended.
    void failUnanswered()
    {
        consentSaves.failUnanswered();
        created.failUnanswered();
        details.failUnanswered();
        nothings.failUnanswered();
        invites.failUnanswered();
        previews.failUnanswered();
        joins.failUnanswered();
        links.failUnanswered();
        bulkResults.failUnanswered();
        pages.failUnanswered();
        consents.failUnanswered();
        lists.failUnanswered();
        // Comes last, because a failure above may resume a caller that then starts a pause of its
        // own.
        waits.failUnanswered();
    }

    // Public, as the tests answer, fail and count requests directly on the queues.
    TestSupport::PendingAnswers<SharedBudgetNothing> consentSaves;
    TestSupport::PendingAnswers<SharedBudgetDetail> created;
    TestSupport::PendingAnswers<SharedBudgetDetail> details;
    TestSupport::PendingAnswers<SharedBudgetNothing> nothings;
    TestSupport::PendingAnswers<SharedBudgetInvite> invites;
    TestSupport::PendingAnswers<SharedBudgetInvitePreview> previews;
    TestSupport::PendingAnswers<SharedBudgetDetail> joins;
    TestSupport::PendingAnswers<SharedBudgetLinkResult> links;
    TestSupport::PendingAnswers<SharedBudgetBulkLinkResult> bulkResults;
    TestSupport::PendingAnswers<SharedBudgetTransactionPage> pages;
    TestSupport::PendingAnswers<FriendGroupConsentState> consents;
    TestSupport::PendingAnswers<SharedBudgetList> lists;
    TestSupport::PendingAnswers<SharedBudgetNothing> waits;

    QList<bool> consentAnswers;
    QList<CreateCall> creates;
    QList<SharedBudgetChanges> updates;
    QStringList lookedUpCodes;
    QStringList joinedCodes;
    QList<BulkLinkCall> bulkLinks;
    QList<std::chrono::milliseconds> pauses;
};

// The service's refusal with that status and code.
inline std::exception_ptr sharedBudgetRefusal(int status, const QString &code)
{
    // Wrapped as an exception pointer, so it can be handed to a queue now and thrown later in the
    // code that awaits the answer.
    return std::make_exception_ptr(CodedRefusal(status, code, std::nullopt, {}, std::nullopt));
}
