#include "Services/HandoffRedeemer.h"

#include "Models/HandoffRedeemResult.h"
#include "Networking/APIError.h"
#include "Platform/DecodingError.h"
#include "Platform/MainThread.h"
#include "Platform/SharedInstance.h"
#include "Platform/UserDefaults.h"
#include "Services/HandoffService.h"

#include <exception>
#include <utility>

namespace {

SharedInstance<HandoffRedeemer> &sharedRedeemer()
{
    static SharedInstance<HandoffRedeemer> instance("HandoffRedeemer");
    return instance;
}

// A successful redemption names what it did; a body that does not say is no news worth showing.
std::optional<HandoffNotice> noticeOfSuccess(const QByteArray &body)
{
    try {
        const auto result = Decoder::parse(body).value<HandoffRedeemResult>();
        if (result.imported > 0)
            return HandoffNotice::added;
        if (result.alreadyTracked > 0)
            return HandoffNotice::alreadyThere;
    } catch (const DecodingError &) { }
    return std::nullopt;
}

} // namespace

HandoffRedeemer::HandoffRedeemer(HandoffCodeStore kept, std::shared_ptr<HandoffRedeeming> api)
    : m_kept(std::move(kept))
    , m_api(std::move(api))
{ }

HandoffRedeemer::~HandoffRedeemer() = default;

std::shared_ptr<HandoffRedeemer> HandoffRedeemer::shared()
{
    return sharedRedeemer().get();
}

void HandoffRedeemer::setShared(std::shared_ptr<HandoffRedeemer> redeemer)
{
    sharedRedeemer().set(std::move(redeemer));
}

void HandoffRedeemer::setNotice(const std::optional<HandoffNotice> &notice)
{
    if (m_notice == notice)
        return;
    m_notice = notice;
    Q_EMIT noticeChanged();
}

QCoro::Task<> HandoffRedeemer::redeemPending()
{
    const auto self = shared_from_this();
    if (m_isRedeeming)
        co_return;
    setRedeeming(true);
    const int session = m_session;
    std::optional<QString> previous;
    while (m_session == session) {
        const std::optional<QString> code = m_kept.pendingCode();
        if (!code || code == previous)
            break;
        auto redeeming = redeem(*code);
        co_await redeeming;
        previous = code;
    }
    setRedeeming(false);
}

QCoro::Task<> HandoffRedeemer::redeem(QString code)
{
    const int session = m_session;
    std::optional<HandoffNotice> notice;
    try {
        auto asking = m_api->redeem(code, Async::CancellationToken::never());
        const StatusAndBody answer = co_await asking;
        notice = settle(code, answer);
    } catch (const APIError &error) {
        if (error.kind() == APIError::Kind::unauthorized)
            m_kept.countFailedAttempt(code);
        // Any other failure is one without an answer: the code waits for the next try as it is.
    } catch (const std::exception &) {
        // The same: nothing was heard from the service.
    }
    announce(notice, session);
}

std::optional<HandoffNotice> HandoffRedeemer::settle(const QString &code,
                                                     const StatusAndBody &answer) const
{
    switch (answer.status) {
    case 200:
        m_kept.forget(code);
        return noticeOfSuccess(answer.body);
    case 400:
    case 404:
        // Malformed, unknown or used up: no try will ever succeed.
        m_kept.forget(code);
        return std::nullopt;
    case 409:
        m_kept.forget(code);
        return HandoffNotice::differentCurrency;
    case 426:
        // This version may not redeem; an updated one will, so the code waits untouched.
        return std::nullopt;
    default:
        m_kept.countFailedAttempt(code);
        return std::nullopt;
    }
}

void HandoffRedeemer::announce(const std::optional<HandoffNotice> &notice, int session)
{
    if (notice && session == m_session)
        setNotice(notice);
}

void HandoffRedeemer::endSession()
{
    ++m_session;
    Q_EMIT sessionChanged();
    setNotice(std::nullopt);
}

void HandoffRedeemer::clearForSignOut()
{
    // None is installed without a client, and then there is nothing to clear.
    if (const auto store = sharedRedeemer().ifInstalled())
        runOnMainThread([store] { store->endSession(); });
}

void HandoffRedeemer::setRedeeming(bool redeeming)
{
    if (m_isRedeeming == redeeming)
        return;
    m_isRedeeming = redeeming;
    Q_EMIT isRedeemingChanged();
}
