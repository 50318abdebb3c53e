/*
 * Decides the fate of each request refused with 401, trying the cheapest answer first. A different
 * stored token means a resend; a request that was already resent with the current token ends the
 * session; a remembered failure may answer next; only then does decide wait for a refresh. That
 * refresh stores its token and records its ending before the waiting requests go on, and the count
 * and last failure it leaves behind steer later calls.
 */
#include "Networking/SessionRecovery.h"

#include "Networking/SessionTokenStoring.h"
#include "Platform/MonotonicClock.h"
#include "Platform/Overloaded.h"

#include <utility>

std::shared_ptr<SessionRecovery> SessionRecovery::make(std::shared_ptr<SessionTokenStoring> tokens,
                                                       Exchange exchange,
                                                       SessionEnded onSessionEnded,
                                                       std::shared_ptr<MonotonicClock> clock)
{
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<SessionRecovery>(new SessionRecovery(
            std::move(tokens), std::move(exchange), std::move(onSessionEnded), std::move(clock)));
}

SessionRecovery::SessionRecovery(std::shared_ptr<SessionTokenStoring> tokens, Exchange exchange,
                                 SessionEnded onSessionEnded, std::shared_ptr<MonotonicClock> clock)
    : m_tokens(std::move(tokens))
    , m_exchange(std::move(exchange))
    , m_onSessionEnded(std::move(onSessionEnded))
    , m_clock(std::move(clock))
{ }

// "Newer" only means different from the failed token; no age is compared. With nothing stored the
// answer is no, and for a request that went out without a token any stored one counts.
bool SessionRecovery::hasNewerToken(const std::optional<QString> &failedToken) const
{
    const auto stored = m_tokens->accessToken();
    if (!stored)
        return false;
    return !failedToken || *stored != *failedToken;
}

QCoro::Task<RecoveryDecision> SessionRecovery::decide(std::optional<QString> failedToken,
                                                      int retryCount,
                                                      quint64 refreshesEndedWhenSent)
{
    // Keeps this object alive across the suspensions below, even if its other owners let go
    // meanwhile.
    const auto self = shared_from_this();

    if (hasNewerToken(failedToken)) {
        // A token that keeps changing could otherwise cause endless resends: counts 0 and 1 are
        // sent again, 2 is given up. The tokens stay, since the stored one is not the one that was
        // refused.
        if (retryCount < 2)
            co_return RecoveryDecision {RecoveryDecision::Retry {}};
        co_return RecoveryDecision {RecoveryDecision::DoNotRetry {}};
    }

    if (retryCount > 0) {
        // Already retried and still refused with the token it carried: a second refresh would
        // not help, so the session is over (once, for whichever request notices first).
        if (failedToken && m_tokens->clearTokens(*failedToken))
            co_await m_onSessionEnded();
        co_return RecoveryDecision {RecoveryDecision::DoNotRetry {}};
    }

    // A recent failure can answer straight away, which spares another exchange.
    std::optional<RefreshOutcome> ended = failureAnswering(refreshesEndedWhenSent);
    if (!ended) {
        auto refreshing = refresh();
        ended = co_await refreshing;
    }
    const RefreshOutcome &outcome = *ended;
    // The stored token is checked again because a sign-in may have replaced it during the wait.
    // The request then goes out with the new token, even if the refresh itself was refused or
    // failed.
    if (outcome.kind == RefreshOutcome::Kind::refreshed || hasNewerToken(failedToken))
        co_return RecoveryDecision {RecoveryDecision::Retry {}};
    // The dereferences below rely on outcomeOf, which fills the verdict for updateRequired and the
    // error for unavailable.
    switch (outcome.kind) {
    case RefreshOutcome::Kind::updateRequired:
        co_return RecoveryDecision {RecoveryDecision::FailWithUpdateRequired {*outcome.verdict}};
    case RefreshOutcome::Kind::refused:
        co_await endSession(failedToken);
        co_return RecoveryDecision {RecoveryDecision::DoNotRetry {}};
    case RefreshOutcome::Kind::unavailable:
        co_return RecoveryDecision {RecoveryDecision::FailWithConnectionError {*outcome.error}};
    case RefreshOutcome::Kind::refreshed:
        break;
    }
    co_return RecoveryDecision {RecoveryDecision::Retry {}};
}

std::optional<SessionRecovery::RefreshOutcome>
SessionRecovery::failureAnswering(quint64 refreshesEndedWhenSent) const
{
    if (!m_lastFailure)
        return std::nullopt;
    // Sent before the failure ended: of the same burst as the requests that waited for it.
    const bool sentBefore = m_lastFailure->ending > refreshesEndedWhenSent;
    // A new sign-in brings a refresh token that was never refused.
    const bool backingOff = m_clock->now() - m_lastFailure->endedAt < failedRefreshBackOff
            && m_tokens->refreshToken() == m_lastFailure->refreshToken;
    // Suppose a failure was the fifth refresh to end. A request sent at count 4 gets that failure
    // however late it returns, as 5 > 4. One sent at count 5 gets it only during the back-off and
    // with the same refresh token: after 2 seconds yes, after exactly 3 seconds no, and a new
    // exchange starts.
    if (sentBefore || backingOff)
        return m_lastFailure->outcome;
    return std::nullopt;
}

QCoro::Task<SessionRecovery::RefreshOutcome> SessionRecovery::refresh()
{
    // Named: GCC 12 destroys a temporary with a destructor inside a co_await expression twice.
    std::function<QCoro::Task<RefreshOutcome>()> start = [self = shared_from_this()] {
        return performRefresh(self);
    };
    auto flight = m_refreshInFlight.run(std::move(start));
    co_return co_await flight;
}

// Static, with the owner passed by value, so the coroutine frame itself holds the recovery until
// the exchange has ended.
QCoro::Task<SessionRecovery::RefreshOutcome>
SessionRecovery::performRefresh(std::shared_ptr<SessionRecovery> self)
{
    const auto refreshToken = self->m_tokens->refreshToken();
    // Without a refresh token there is nothing to exchange. This counts as refused but not as an
    // ended refresh, so the count and the last failure stay as they are.
    if (!refreshToken)
        co_return RefreshOutcome {RefreshOutcome::Kind::refused, {}, {}};

    const auto result = co_await self->m_exchange(*refreshToken);
    // The refresh token read before the exchange is used from here on, not the one stored now, so
    // a change in between can be noticed.
    const RefreshOutcome outcome = self->outcomeOf(result, *refreshToken);
    self->noteEnded(outcome, *refreshToken);
    co_return outcome;
}

void SessionRecovery::noteEnded(const RefreshOutcome &outcome, const QString &sentRefreshToken)
{
    // Counted before the failure is recorded, so the first refresh to fail gets ending 1, above
    // the 0 noted by requests sent before it. A refreshed or refused outcome clears the remembered
    // failure.
    ++m_refreshesEnded;
    const bool failed = outcome.kind == RefreshOutcome::Kind::unavailable
            || outcome.kind == RefreshOutcome::Kind::updateRequired;
    if (failed)
        m_lastFailure = EndedFailure {outcome, m_refreshesEnded, m_clock->now(), sentRefreshToken};
    else
        m_lastFailure.reset();
}

// Does more than translate the result: a new access token is stored here, before any waiting
// request is told to retry.
SessionRecovery::RefreshOutcome SessionRecovery::outcomeOf(const RefreshExchangeResult &result,
                                                           const QString &sentRefreshToken)
{
    return std::visit(Overloaded {
                              [&](const RefreshExchangeResult::Refreshed &refreshed) {
                                  // A sign-in or sign-out while the exchange was out changed the
                                  // refresh token: the answer belongs to a session that is gone.
                                  const bool stored = m_tokens->replaceAccessToken(
                                          refreshed.accessToken, sentRefreshToken);
                                  return RefreshOutcome {stored ? RefreshOutcome::Kind::refreshed
                                                                : RefreshOutcome::Kind::refused,
                                                         {},
                                                         {}};
                              },
                              [](const RefreshExchangeResult::Unavailable &unavailable) {
                                  return RefreshOutcome {
                                          RefreshOutcome::Kind::unavailable, unavailable.error, {}};
                              },
                              [](const RefreshExchangeResult::UpdateRequired &update) {
                                  return RefreshOutcome {
                                          RefreshOutcome::Kind::updateRequired, {}, update.verdict};
                              },
                              [](const RefreshExchangeResult::Refused &) {
                                  return RefreshOutcome {RefreshOutcome::Kind::refused, {}, {}};
                              },
                      },
                      result.outcome);
}

QCoro::Task<> SessionRecovery::endSession(std::optional<QString> failedToken)
{
    // Requests that shared one refused refresh each arrive here, and the callback runs only for a
    // call that really cleared the tokens. A request that carried no token clears nothing.
    if (failedToken && m_tokens->clearTokens(*failedToken))
        co_await m_onSessionEnded();
}
