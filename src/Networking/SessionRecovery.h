// Recovers an expired session: owns the one refresh exchange that every request failing with 401
// waits for, and decides for each such request whether it is sent again, fails, or ends the
// session. Lives on the main thread, which serialises its steps.
#pragma once

#include "Networking/HTTPError.h"
#include "Platform/SharedTask.h"
#include "Shared/AppVersionVerdict.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class MonotonicClock;
class SessionTokenStoring;

// What one refresh request gave.
struct RefreshExchangeResult
{
    struct Refreshed
    {
        QString accessToken;
    };
    struct Unavailable
    {
        HTTPError error;
    };
    struct UpdateRequired
    {
        AppVersionVerdict verdict;
    };
    struct Refused
    {
    };
    std::variant<Refreshed, Unavailable, UpdateRequired, Refused> outcome;
};

// What happens to the request that failed with 401.
struct RecoveryDecision
{
    struct Retry
    {
    };
    struct DoNotRetry
    {
    };
    struct FailWithConnectionError
    {
        HTTPError error;
    };
    struct FailWithUpdateRequired
    {
        AppVersionVerdict verdict;
    };
    std::variant<Retry, DoNotRetry, FailWithConnectionError, FailWithUpdateRequired> outcome;
};

class SessionRecovery : public std::enable_shared_from_this<SessionRecovery>
{
public:
    using Exchange = std::function<QCoro::Task<RefreshExchangeResult>(QString refreshToken)>;
    using SessionEnded = std::function<QCoro::Task<>()>;

    // How long a refresh that failed answers for the 401s that follow it. A failing refresh route
    // answers at once, so without it every request of a burst that comes back after the failure
    // would ask again.
    static constexpr std::chrono::seconds failedRefreshBackOff {3};

    // Always held by a shared_ptr: a refresh in flight keeps its recovery alive. The clock times
    // the back-off after a failed refresh.
    static std::shared_ptr<SessionRecovery> make(std::shared_ptr<SessionTokenStoring> tokens,
                                                 Exchange exchange, SessionEnded onSessionEnded,
                                                 std::shared_ptr<MonotonicClock> clock);

    // How many refreshes have ended so far. A request notes it when it is sent: a refresh that
    // fails after it went out answers for it too, so one burst of 401s asks only once.
    quint64 refreshesEnded() const { return m_refreshesEnded; }

    // For a request that failed with 401, carrying failedToken (none when it went without one),
    // already retried retryCount times, sent when refreshesEnded() was refreshesEndedWhenSent.
    QCoro::Task<RecoveryDecision> decide(std::optional<QString> failedToken, int retryCount,
                                         quint64 refreshesEndedWhenSent);
    bool hasNewerToken(const std::optional<QString> &failedToken) const;

private:
    // The refresh outcome after the new token was stored.
    struct RefreshOutcome
    {
        enum class Kind { refreshed, unavailable, updateRequired, refused };
        Kind kind;
        std::optional<HTTPError> error;
        std::optional<AppVersionVerdict> verdict;
    };

    // A refresh that failed without ending the session, the count of refreshes it ended, when it
    // ended and the refresh token it sent.
    struct EndedFailure
    {
        RefreshOutcome outcome;
        quint64 ending;
        std::chrono::nanoseconds endedAt;
        QString refreshToken;
    };

    SessionRecovery(std::shared_ptr<SessionTokenStoring> tokens, Exchange exchange,
                    SessionEnded onSessionEnded, std::shared_ptr<MonotonicClock> clock);

    // The failed refresh that answers for a request sent when refreshesEnded() was
    // refreshesEndedWhenSent: one that ended after it was sent, or within the back-off while its
    // refresh token is still the stored one.
    std::optional<RefreshOutcome> failureAnswering(quint64 refreshesEndedWhenSent) const;

    QCoro::Task<RefreshOutcome> refresh();
    static QCoro::Task<RefreshOutcome> performRefresh(std::shared_ptr<SessionRecovery> self);
    RefreshOutcome outcomeOf(const RefreshExchangeResult &result, const QString &sentRefreshToken);
    void noteEnded(const RefreshOutcome &outcome, const QString &sentRefreshToken);
    QCoro::Task<> endSession(std::optional<QString> failedToken);

    std::shared_ptr<SessionTokenStoring> m_tokens;
    Exchange m_exchange;
    SessionEnded m_onSessionEnded;
    std::shared_ptr<MonotonicClock> m_clock;
    Async::SingleFlight<RefreshOutcome> m_refreshInFlight;
    quint64 m_refreshesEnded = 0;
    std::optional<EndedFailure> m_lastFailure;
};
