/*
 * Turns the user's connection list into a disconnection notice or none. refresh() fetches the list
 * and hands it to evaluate(), which resets the store for a list with entries and asks the service
 * for an empty one. Both share the question number, so whichever came last wins. The notice
 * changes through setNotice(), and the two note functions read it to send their analytics events.
 */
#include "Services/OffboardedStore.h"

#include "Platform/MainThread.h"
#include "Platform/SharedInstance.h"
#include "Services/AnalyticsTracking.h"
#include "Services/BankingService.h"
#include "Services/OffboardedServicing.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {

SharedInstance<OffboardedStore> &sharedOffboardedStore()
{
    static SharedInstance<OffboardedStore> shared("OffboardedStore");
    return shared;
}

} // namespace

OffboardedStore::OffboardedStore(std::shared_ptr<OffboardedServicing> service,
                                 SignalFunction signal)
    : m_service(std::move(service))
    , m_signal(std::move(signal))
{ }

std::shared_ptr<OffboardedStore>
OffboardedStore::create(std::shared_ptr<OffboardedServicing> service, SignalFunction signal)
{
    // The constructor is private, so make_shared cannot reach it; evaluate() and refresh() need
    // the shared ownership set up here.
    return std::shared_ptr<OffboardedStore>(
            new OffboardedStore(std::move(service), std::move(signal)));
}

std::shared_ptr<OffboardedStore> OffboardedStore::shared()
{
    return sharedOffboardedStore().get();
}

void OffboardedStore::setShared(std::shared_ptr<OffboardedStore> store)
{
    sharedOffboardedStore().set(std::move(store));
}

QCoro::Task<> OffboardedStore::evaluate(std::optional<QList<BankConnection>> connections,
                                        Async::CancellationToken token)
{
    if (!connections)
        co_return;
    // Keeps the store alive while the coroutine is suspended.
    const auto self = shared_from_this();
    const qint64 question = ++m_latestQuestion;
    if (!connections->isEmpty()) {
        reset();
        co_return;
    }
    if (m_answeredNoneForEmptyList)
        co_return;

    OffboardedResponse answer;
    try {
        auto asking = m_service->fetchOffboarded(std::move(token));
        answer = co_await asking;
    } catch (const std::exception &) {
        // The next load of the home screen evaluates again.
        co_return;
    }
    // Of two overlapping questions, 4 and 5, only the answer to 5 may be applied, even when 5
    // fails.
    if (question != m_latestQuestion)
        co_return;
    setNotice(answer.offboarded);
    // Only a "none" answer is remembered. After a notice the flag stays false, so the next empty
    // list asks again and can change or remove it.
    if (!answer.offboarded) {
        m_reportedReason.reset();
        m_answeredNoneForEmptyList = true;
    }
}

QCoro::Task<> OffboardedStore::refresh()
{
    const auto self = shared_from_this();
    std::optional<QList<BankConnection>> connections;
    try {
        auto listing = m_service->fetchConnections(Async::CancellationToken::never());
        connections = (co_await listing).results;
    } catch (const std::exception &) {
        // Evaluated as a failed fetch, which changes nothing.
    }
    // After a failed fetch the list is absent, and evaluate() returns before it takes a number, so
    // a question already on its way stays valid.
    auto evaluating = evaluate(std::move(connections), Async::CancellationToken::never());
    co_await evaluating;
}

void OffboardedStore::reset()
{
    // Raised even when no notice is held, since an answer may still be awaited.
    ++m_latestQuestion;
    setNotice(std::nullopt);
    m_reportedReason.reset();
    m_answeredNoneForEmptyList = false;
}

void OffboardedStore::noteNoticeShown()
{
    // An empty reported reason equals no reason, so the first showing is sent.
    if (!m_notice || m_reportedReason == m_notice->reason)
        return;
    m_reportedReason = m_notice->reason;
    send(AnalyticsEvent::offboardedStateViewed, m_notice->reason);
}

void OffboardedStore::noteReconnectTapped()
{
    if (m_notice)
        send(AnalyticsEvent::offboardedReconnectTapped, m_notice->reason);
}

// The queued call holds its own reference, so the store lives until its reset has run.
void OffboardedStore::clearForSignOut()
{
    // None is installed without a client, and then there is nothing to clear.
    if (const auto store = sharedOffboardedStore().ifInstalled())
        runOnMainThread([store] { store->reset(); });
}

void OffboardedStore::setNotice(const std::optional<OffboardedNotice> &notice)
{
    if (m_notice == notice)
        return;
    // Stored before the signal, so a slot that reads notice() gets the new value.
    m_notice = notice;
    Q_EMIT noticeChanged();
}

void OffboardedStore::send(AnalyticsEvent event, OffboardedReason reason) const
{
    m_signal({event, {{u"reason"_s, reason.rawValue()}}});
}
