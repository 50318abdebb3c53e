/*
 * Fetches the widgets' summary over the network. requestSummary first asks mayCarryToken whether
 * the address may receive the credential, then builds the request; fetchSummary sends it, bounds
 * the answer and classifies it. run is separate from these: it takes any operation and keeps one
 * flight per token in a map that its callers share through the shared instance.
 */
#include "Widgets/SharedWidgetFetch.h"

#include "Platform/AnswerBound.h"
#include "Platform/Async.h"
#include "Platform/BuildInfo.h"
#include "Platform/SecureTransport.h"
#include "Platform/SharedInstance.h"
#include "Shared/AppLanguage.h"
#include "Shared/ClientHeaders.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// A string_view need not end in a zero, so its length is passed along.
QString hostText(std::string_view host)
{
    return QString::fromUtf8(host.data(), qsizetype(host.size()));
}

// The whole host name has to match, in either case of letters; a subdomain of a service host does
// not count.
bool isServiceHost(const QUrl &url)
{
    const QString host = url.host();
    return host.compare(hostText(BuildInfo::productionApiHost), Qt::CaseInsensitive) == 0
            || host.compare(hostText(BuildInfo::stagingApiHost), Qt::CaseInsensitive) == 0;
}

bool isThisComputer(const QUrl &url)
{
    // Plain http passes the transport rule of a development build only on this computer.
    QUrl plain = url;
    plain.setScheme(u"http"_s);
    return SecureTransport::allows(plain, false);
}

QUrl summaryURL(const QUrl &baseURL)
{
    // One closing slash is dropped so that the joined path has no double one: a base path of
    // "/v1/" or "/v1" gives "/v1/bank/widgets/summary/", and an empty one
    // "/bank/widgets/summary/".
    QUrl url = baseURL;
    QString path = url.path();
    if (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + u"/bank/widgets/summary/"_s);
    return url;
}

// Errors of the connection itself (network and proxy), after which no status is to be trusted.
bool isTransportError(QNetworkReply::NetworkError error)
{
    // Qt numbers connection and proxy errors below ContentAccessDenied. Errors it derives from an
    // HTTP status, such as 401 or 500, lie from there on and are left for classify to judge.
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// Never destroyed, like the network manager its flights send on.
SharedInstance<SharedWidgetFetch> &sharedFetch()
{
    static auto *const shared = new SharedInstance<SharedWidgetFetch>("SharedWidgetFetch");
    return *shared;
}

} // namespace

std::shared_ptr<SharedWidgetFetch> SharedWidgetFetch::shared()
{
    return sharedFetch().get();
}

void SharedWidgetFetch::setShared(std::shared_ptr<SharedWidgetFetch> fetch)
{
    sharedFetch().set(std::move(fetch));
}

QNetworkAccessManager &SharedWidgetFetch::network()
{
    // Made on the first call and then reused. A network manager belongs to the thread that made
    // it, so requests have to be sent from that thread.
    static auto *const manager = [] {
        auto *created = new QNetworkAccessManager;
        created->setCache(nullptr);
        return created;
    }();
    return *manager;
}

// Flights are kept by token, so a fetch for a new credential never joins one sent with the old.
QCoro::Task<WidgetFetchOutcome> SharedWidgetFetch::run(const QString &token, Operation operation,
                                                       Async::CancellationToken cancellation)
{
    // Ended flights are dropped here, or the map would grow with every new token; one still
    // running has to stay, as its callers wait on it.
    std::erase_if(m_flights, [](const auto &entry) { return !entry.second->isInFlight(); });
    auto &flight = m_flights[token];
    // Looking up an unknown token has just inserted a null pointer, which is filled here.
    if (!flight)
        flight = std::make_unique<Async::SingleFlight<WidgetFetchOutcome>>();
    co_return co_await flight->run(std::move(operation), std::move(cancellation));
}

bool SharedWidgetFetch::mayCarryToken(const QUrl &baseURL, bool isReleaseBuild)
{
    // A user name or password inside the address rules it out, as does a relative address with no
    // scheme.
    if (!baseURL.isValid() || baseURL.isRelative() || !baseURL.userInfo().isEmpty())
        return false;
    // Plain http never passes here, not even to a service host. QUrl keeps the scheme in lower
    // case, so an exact comparison is enough.
    if (baseURL.scheme() == "https"_L1 && isServiceHost(baseURL))
        return true;
    return !isReleaseBuild && (baseURL.scheme() == "https"_L1 || baseURL.scheme() == "http"_L1)
            && isThisComputer(baseURL);
}

std::optional<QNetworkRequest>
SharedWidgetFetch::requestSummary(const WidgetCredential &credential,
                                  const std::optional<QString> &appVersion, bool isReleaseBuild)
{
    // Checked before anything is built, so that no request holding the token exists for a refused
    // address.
    if (!mayCarryToken(credential.baseURL, isReleaseBuild))
        return std::nullopt;
    QNetworkRequest request(summaryURL(credential.baseURL));
    request.setTransferTimeout(timeoutMilliseconds);
    // With the attribute after it, this keeps the answer from being read from a cache or written
    // to one.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // A redirect elsewhere would carry the token with it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setRawHeader("Authorization", "Bearer " + credential.token.toUtf8());
    request.setRawHeader("Accept", "application/json");
    for (const auto &[name, value] : ClientHeaders::platform())
        request.setRawHeader(name, value);
    request.setRawHeader("Accept-Language", AppLanguage::resolvedLanguageTag().toUtf8());
    // Without a usable version the header is left out rather than sent empty.
    if (const auto version = ClientHeaders::appVersion(appVersion))
        request.setRawHeader(version->first, version->second);
    return request;
}

// The credential is taken by value because the coroutine outlives the call that starts it; the
// network manager is a reference and has to live until the reply is done.
QCoro::Task<WidgetFetchOutcome> SharedWidgetFetch::fetchSummary(WidgetCredential credential,
                                                                QNetworkAccessManager &network,
                                                                std::optional<QString> appVersion,
                                                                bool isReleaseBuild,
                                                                qint64 answerLimit)
{
    const auto request = requestSummary(credential, appVersion, isReleaseBuild);
    if (!request)
        co_return WidgetFetchOutcome {WidgetFetchOutcome::Failed {}};
    // The coroutine may resume from within a signal of the reply, where deleting it outright is
    // not allowed, so it is left to the event loop.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
            network.get(*request), [](QNetworkReply *finished) { finished->deleteLater(); });
    // Set up before the wait, so that the limit holds while the answer arrives; declared after the
    // reply, it is destroyed before it.
    AnswerBound bound(*reply, "GET", answerLimit);
    co_await Async::finished(reply.get());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status attribute is invalid when no HTTP answer came. A status alone is not enough
    // either: a connection can break after the headers, leaving a 200 with half a body.
    if (bound.wasPassed() || !status.isValid() || isTransportError(reply->error())
        || AnswerBound::failedToInflate(*reply))
        co_return WidgetFetchOutcome {WidgetFetchOutcome::Failed {}};
    co_return WidgetFetchOutcome::classify(status.toInt(), bound.takeBody(*reply));
}
