#include "ViewModels/BankConnect/BankConnectViewModel.h"

#include "Models/BankCallbackResponse.h"
#include "Models/PaginatedResponse.h"
#include "Networking/APIClient.h"
#include "Networking/APIError.h"
#include "Networking/Routers/BankingRouter.h"
#include "Platform/Logging.h"
#include "Platform/MainThread.h"
#include "Platform/WidgetCenter.h"
#include "Services/AnalyticsTracking.h"
#include "Services/AuthLinkServicing.h"
#include "Services/BankConsentRelay.h"
#include "Services/BankingService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/AppRouting.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto pollInterval = 3s;
constexpr auto pollingLimit = 120s;
// Long enough for the connected message to be read before the router moves on.
constexpr auto announcementPause = 1500ms;

// Renewed at every sign-out; connection work stops with the session it started in.
Async::CancellationScope &signedInSession()
{
    static Async::CancellationScope session;
    return session;
}

// The browser opens only secure links from the service.
std::optional<QUrl> consentLink(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https"_L1 || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QString unexplainedFailureText()
{
    return AppLanguage::localized("Something went wrong.");
}

// No failure but the service's carries a sentence meant for the user.
QString linkFailureText(const std::exception &failure)
{
    if (const auto *error = dynamic_cast<const APIError *>(&failure)) {
        const QString description = error->errorDescription();
        if (!description.isEmpty())
            return description;
    }
    return unexplainedFailureText();
}

bool anyConnected(const QList<BankConnection> &connections)
{
    return std::ranges::any_of(connections, [](const BankConnection &connection) {
        return connection.status == BankConnectionStatus::connected;
    });
}

void trackAbandoned(const QString &reason)
{
    trackAnalyticsEvent(AnalyticsEvent::bankConnectAbandoned, {{u"reason"_s, reason}});
}

} // namespace

BankConnectViewModel::BankConnectViewModel(std::shared_ptr<AuthLinkServicing> authLinks,
                                           std::shared_ptr<BankingService> service,
                                           BankConnectClock clock, QObject *parent)
    : QObject(parent)
    , m_authLinks(std::move(authLinks))
    , m_service(std::move(service))
    , m_clock(std::move(clock))
{
    // Any web page can open a "bank-connected" link: only the consent this model is waiting for
    // counts, and only once, since the callback moves the flow on.
    QObject::connect(BankConsentRelay::shared().get(), &BankConsentRelay::consentCompleted, this,
                     [this](const QMap<QString, QString> &params) {
                         if (m_state.phase() == BankConnectState::Phase::awaitingConsent)
                             handleCallback(params);
                     });
    // A failure on show is worded again in the language switched to.
    QObject::connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
                     [this] {
                         if (m_state.phase() == BankConnectState::Phase::error)
                             Q_EMIT stateChanged();
                     });
}

void BankConnectViewModel::setState(const BankConnectState &state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void BankConnectViewModel::setShowConsentSheet(bool show)
{
    if (m_showConsentSheet == show)
        return;
    m_showConsentSheet = show;
    Q_EMIT showConsentSheetChanged();
}

QString BankConnectViewModel::connectedHeadline()
{
    return AppLanguage::localized("You're connected.");
}

QString BankConnectViewModel::connectedDetail()
{
    return AppLanguage::localized("Loading your accounts…");
}

QString BankConnectViewModel::awaitingDataHeadline()
{
    return AppLanguage::localized("Your bank is connected.");
}

QString BankConnectViewModel::awaitingDataDetail()
{
    return AppLanguage::localized(
            "Some of your accounts or transactions may still be on their way. We'll keep syncing "
            "in the background and let you know when everything is in.");
}

QString BankConnectViewModel::connectedStateHeadline() const
{
    return m_isAwaitingFirstData ? awaitingDataHeadline() : connectedHeadline();
}

QString BankConnectViewModel::connectedStateDetail() const
{
    return m_isAwaitingFirstData ? awaitingDataDetail() : connectedDetail();
}

QCoro::Task<> BankConnectViewModel::connect(std::optional<QString> region,
                                            std::optional<QString> suggestedRegion)
{
    if (m_state.phase() == BankConnectState::Phase::loadingLink)
        co_return;
    setState(BankConnectState::loadingLink());
    setConnectingRegion(region);
    const auto alive = m_lifetime.token();
    try {
        auto fetching = m_authLinks->fetchAuthLink(region, alive);
        const AuthLinkResponse answer = co_await fetching;
        if (const auto url = consentLink(answer.authLink)) {
            setConsentURL(*url);
            setState(BankConnectState::awaitingConsent());
            setShowConsentSheet(true);
            trackAnalyticsEvent(AnalyticsEvent::bankConnectStarted,
                                regionAnalyticsParameters(region, suggestedRegion));
        } else {
            failLinkRequest(LocalizedText(
                    [] { return AppLanguage::localized("Received an invalid consent URL."); }));
        }
    } catch (const std::exception &) {
        // The screen is going away and took the request with it; nothing is left to show.
        if (alive.isCancelled())
            co_return;
        failLinkRequest(LocalizedText::describing(std::current_exception(), &linkFailureText));
    }
    setConnectingRegion(std::nullopt);
}

void BankConnectViewModel::handleCallback(const QMap<QString, QString> &params)
{
    setShowConsentSheet(false);
    const auto work = startConnectionWork();
    // Runs on by itself; its token is its handle, and the model's end stops it.
    auto completing = completeConsent(params, work, signedInSession().token());
}

QCoro::Task<> BankConnectViewModel::consentSheetClosed()
{
    setShowConsentSheet(false);
    // A callback link already moved the flow on; only an unanswered consent page is a dismissal.
    if (m_state.phase() != BankConnectState::Phase::awaitingConsent)
        co_return;
    setState(BankConnectState::idle());
    auto checking = checkAfterConsentDismissed();
    co_await checking;
}

QCoro::Task<> BankConnectViewModel::checkAfterConsentDismissed()
{
    const auto work = startConnectionWork();
    const auto session = signedInSession().token();
    try {
        // The service may still finish a consent whose link never reached us.
        auto posting = m_service->client().send(BankingRouter::postCallback({}), work);
        co_await posting;
    } catch (const std::exception &) {
        // Only the connection list tells.
    }
    auto listing = listConnections(work);
    const auto connections = co_await listing;
    if (work.isCancelled())
        co_return;
    if (connections && anyConnected(*connections)) {
        auto marking = markConnected(*connections, u"dismissed"_s, work, session);
        co_await marking;
        co_return;
    }
    trackAbandoned(u"consent_cancelled"_s);
}

void BankConnectViewModel::clearForSignOut()
{
    runOnMainThread([] { signedInSession().renew(); });
}

Async::CancellationToken BankConnectViewModel::startConnectionWork()
{
    m_connectionWork.renew();
    // Replaced rather than added to, so registrations do not pile up over repeated callbacks.
    m_signOutRegistration
            = signedInSession().token().onCancel([this] { m_connectionWork.cancel(); });
    return m_connectionWork.token();
}

QCoro::Task<> BankConnectViewModel::completeConsent(QMap<QString, QString> params,
                                                    Async::CancellationToken work,
                                                    Async::CancellationToken session)
{
    setState(BankConnectState::polling());
    setCallbackFailed(false);
    try {
        auto posting = m_service->client().request<BankingRouter, BankCallbackResponse>(
                BankingRouter::postCallback(params), work);
        co_await posting;
    } catch (const std::exception &error) {
        if (work.isCancelled())
            co_return;
        // The kind and status only: the service's text may name the bank.
        qCWarning(lcNetwork) << "The bank consent callback was not taken:" << error.what();
        setCallbackFailed(true);
    }
    if (work.isCancelled())
        co_return;
    auto polling = pollForConnection(work, session);
    co_await polling;
}

QCoro::Task<> BankConnectViewModel::pollForConnection(Async::CancellationToken work,
                                                      Async::CancellationToken session)
{
    setState(BankConnectState::polling());
    const auto deadline = m_clock.now() + pollingLimit;
    for (;;) {
        if (m_clock.now() >= deadline) {
            setState(BankConnectState::error(LocalizedText([] {
                return AppLanguage::localized(
                        "Connection is taking longer than expected. Check back shortly or try "
                        "again.");
            })));
            trackAbandoned(m_callbackFailed ? u"provider_error"_s : u"session_stuck"_s);
            co_return;
        }
        // A stopped poller leaves every field as it was: its model may be going away, or a
        // newer poller or the next session owns them now.
        try {
            auto waiting = m_clock.sleep(pollInterval, work);
            co_await waiting;
        } catch (const Async::Cancelled &) {
            co_return;
        }
        auto listing = listConnections(work);
        const auto connections = co_await listing;
        if (work.isCancelled())
            co_return;
        if (connections && anyConnected(*connections)) {
            auto marking = markConnected(*connections, u"callback"_s, work, session);
            co_await marking;
            co_return;
        }
    }
}

QCoro::Task<std::optional<QList<BankConnection>>>
BankConnectViewModel::listConnections(Async::CancellationToken work)
{
    try {
        auto listing
                = m_service->client().request<BankingRouter, PaginatedResponse<BankConnection>>(
                        BankingRouter::listConnections(), std::move(work));
        const auto page = co_await listing;
        co_return page.results;
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

QCoro::Task<> BankConnectViewModel::markConnected(QList<BankConnection> connections, QString route,
                                                  Async::CancellationToken work,
                                                  Async::CancellationToken session)
{
    const bool awaitingFirstData
            = std::ranges::any_of(connections, &BankConnection::awaitingFirstData);
    setAwaitingFirstData(awaitingFirstData);
    setState(BankConnectState::connected());
    trackAnalyticsEvent(AnalyticsEvent::bankConnectCompleted, {{u"route"_s, route}});
    WidgetCenter::shared()->reloadAllTimelines();
    // The screen's own button tells the router once the first data is in.
    if (awaitingFirstData)
        co_return;
    try {
        auto pausing = m_clock.sleep(announcementPause, std::move(work));
        co_await pausing;
    } catch (const Async::Cancelled &) {
        // The screen went away or a newer callback took over during the pause: the bank is
        // connected all the same, so the router hears of it now.
    }
    // Touches no member from here on: the model may be in its destructor.
    if (session.isCancelled())
        co_return;
    AppRouting::shared()->didConnectBank();
}

void BankConnectViewModel::failLinkRequest(const LocalizedText &message)
{
    setState(BankConnectState::error(message));
    trackAbandoned(u"provider_error"_s);
}

void BankConnectViewModel::setConsentURL(const QUrl &url)
{
    if (m_consentURL == url)
        return;
    m_consentURL = url;
    Q_EMIT consentURLChanged();
}

void BankConnectViewModel::setAwaitingFirstData(bool awaiting)
{
    if (m_isAwaitingFirstData == awaiting)
        return;
    m_isAwaitingFirstData = awaiting;
    Q_EMIT isAwaitingFirstDataChanged();
}

void BankConnectViewModel::setCallbackFailed(bool failed)
{
    if (m_callbackFailed == failed)
        return;
    m_callbackFailed = failed;
    Q_EMIT callbackFailedChanged();
}

void BankConnectViewModel::setConnectingRegion(const std::optional<QString> &region)
{
    if (m_connectingRegion == region)
        return;
    m_connectingRegion = region;
    Q_EMIT connectingRegionChanged();
}
