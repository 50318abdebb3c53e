// The notice that the service disconnected the user's bank for inactivity, for the placeholder of
// the home, transactions and insights screens: when to ask the service, its answer, and the two
// analytics events of the placeholder.
//
// Main thread only. Every evaluation and reset is numbered (latestQuestion); an answer is applied
// only while its question is still the latest, so a late answer never brings back a notice that a
// newer connection list or a sign-out cleared.
#pragma once

#include "Models/BankConnection.h"
#include "Models/OffboardedNotice.h"
#include "Platform/CancellationToken.h"
#include "Services/AnalyticsSignal.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class OffboardedServicing;

class OffboardedStore
    : public QObject
    , public std::enable_shared_from_this<OffboardedStore>
{
    Q_OBJECT
    // Whether the screens show the placeholder.
    Q_PROPERTY(bool hasNotice READ hasNotice NOTIFY noticeChanged)

public:
    using SignalFunction = std::function<void(const AnalyticsSignal &)>;

    // Where analytics events go is the caller's: the application gives the analytics client.
    static std::shared_ptr<OffboardedStore> create(std::shared_ptr<OffboardedServicing> service,
                                                   SignalFunction signal);

    // The one installed; none stops the program.
    static std::shared_ptr<OffboardedStore> shared();
    static void setShared(std::shared_ptr<OffboardedStore> store);

    // The disconnection to explain; none means nothing to show.
    const std::optional<OffboardedNotice> &notice() const { return m_notice; }
    bool hasNotice() const { return m_notice.has_value(); }
    qint64 latestQuestion() const { return m_latestQuestion; }
    // The reason the viewed event was last sent for.
    const std::optional<OffboardedReason> &reportedReason() const { return m_reportedReason; }
    // The service said there is nothing to explain while the user had no connection.
    bool answeredNoneForEmptyList() const { return m_answeredNoneForEmptyList; }

    // With the connections just fetched, or none when that fetch failed (which changes nothing).
    // Any connection, whatever its status, resets the store. An empty list asks the service for a
    // notice, unless it already answered that there is none. Failures change nothing; never
    // throws. The service's answer is awaited with the token.
    QCoro::Task<> evaluate(std::optional<QList<BankConnection>> connections,
                           Async::CancellationToken token);
    // Fetches the first page of connections and evaluates it.
    QCoro::Task<> refresh();
    // Forgets the notice and what the service answered; an answer on its way is dropped.
    void reset();

    // The placeholder came on screen: the viewed event is sent once per reason until the next
    // reset.
    void noteNoticeShown();
    // "Connect your bank" was pressed: sent every time.
    void noteReconnectTapped();

    // Schedules a reset of the shared store on the main thread and returns at once.
    static void clearForSignOut();

Q_SIGNALS:
    void noticeChanged();

private:
    OffboardedStore(std::shared_ptr<OffboardedServicing> service, SignalFunction signal);

    void setNotice(const std::optional<OffboardedNotice> &notice);
    void send(AnalyticsEvent event, OffboardedReason reason) const;

    const std::shared_ptr<OffboardedServicing> m_service;
    const SignalFunction m_signal;
    std::optional<OffboardedNotice> m_notice;
    qint64 m_latestQuestion = 0;
    std::optional<OffboardedReason> m_reportedReason;
    bool m_answeredNoneForEmptyList = false;
};
