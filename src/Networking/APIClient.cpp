/*
 * Carries out what the request families share. Their templates build a request and hand it to
 * transfer, which picks the session, the validators and the answer limit and returns a response
 * whose error field tells what failed; apiError or statusFamilyError then turns that into the
 * exception thrown. The other half decides where requests go: resolveBaseURL takes the stored
 * override through aliases, completion and a transport check, and falls back to production when
 * any step refuses it. A client must be installed with setShared before shared is called.
 */
#include "Networking/APIClient.h"

#include "Networking/APIErrorMapping.h"
#include "Networking/AcceptLanguageAdapter.h"
#include "Networking/TokenInterceptor.h"
#include "Platform/BuildInfo.h"
#include "Platform/SecureTransport.h"
#include "Platform/UserDefaults.h"
#include "Shared/ClientHeaders.h"

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// A function-local static exists from its first use, whatever the order of static initialisation.
// It is handed out by reference so that setShared can replace what it holds.
std::shared_ptr<APIClient> &sharedClient()
{
    static std::shared_ptr<APIClient> client;
    return client;
}

QString text(std::string_view value)
{
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

// A 401 is the one status the status-and-body family refuses: it goes to session recovery.
std::optional<HTTPError> rejectUnauthorized(const HTTPResponse &response)
{
    if (response.status == 401)
        return HTTPError::unacceptableStatus(401);
    return std::nullopt;
}

// HTTP gives these answers no body, so an empty one is no failure here, while an empty 200 to a
// GET is.
bool allowsEmptyBody(const HTTPResponse &response)
{
    return response.status == 204 || response.status == 205
            || response.request.method() == QByteArrayLiteral("HEAD");
}

} // namespace

APIClient::APIClient(Dependencies dependencies)
    : m_baseURL(std::move(dependencies.baseURL))
    , m_answerLimits(dependencies.answerLimits)
    , m_publicSession(std::make_unique<HTTPSession>(sessionConfiguration(),
                                                    std::make_shared<AcceptLanguageAdapter>()))
{
    // One interceptor fills both of the session's last two roles, so they share its state. It
    // takes m_baseURL because the initialiser list has already moved the dependency's own URL
    // away.
    auto interceptor = std::make_shared<TokenInterceptor>(dependencies.tokens, m_baseURL,
                                                          std::move(dependencies.onSessionEnded),
                                                          std::move(dependencies.clock));
    m_authenticatedSession
            = std::make_unique<HTTPSession>(sessionConfiguration(), interceptor, interceptor);
}

APIClient::~APIClient() = default;

std::shared_ptr<APIClient> APIClient::shared()
{
    // Never made here: a client this layer made could not sign the application out when the
    // service ends the session.
    auto &client = sharedClient();
    if (!client)
        qFatal("APIClient::shared() was asked for before a client was installed");
    return client;
}

bool APIClient::hasShared()
{
    return sharedClient() != nullptr;
}

void APIClient::setShared(std::shared_ptr<APIClient> client)
{
    // Whoever already holds the former client keeps it alive through their own pointer; only later
    // calls of shared see the new one.
    sharedClient() = std::move(client);
}

QUrl APIClient::productionBaseURL()
{
    static const QUrl url(u"https://"_s + text(BuildInfo::productionApiHost) + u"/"_s);
    return url;
}

QUrl APIClient::stagingBaseURL()
{
    static const QUrl url(u"https://"_s + text(BuildInfo::stagingApiHost) + u"/"_s);
    return url;
}

QUrl APIClient::productionWebOrigin()
{
    static const QUrl url(u"https://"_s + text(BuildInfo::productionWebHost));
    return url;
}

QUrl APIClient::stagingWebOrigin()
{
    static const QUrl url(u"https://"_s + text(BuildInfo::stagingWebHost));
    return url;
}

QString APIClient::localBaseURLText()
{
    return u"http://localhost:8000/"_s;
}

// Keys must be lower case, since resolveBaseURL lowers the given word before looking it up.
const QHash<QString, QString> &APIClient::baseURLAliases()
{
    static const QHash<QString, QString> aliases {
            {u"staging"_s, stagingBaseURL().toString()},
            {u"local"_s, localBaseURLText()},
    };
    return aliases;
}

std::optional<QString> APIClient::baseURLOverride()
{
    auto *defaults = UserDefaults::standard();
    const auto remembered = u"apiBaseURL.remembered"_s;
    // No value given this run means the remembered one still counts; a blank value is different
    // and clears it below.
    const auto given = defaults->string(u"apiBaseURL"_s);
    if (!given)
        return defaults->string(remembered);

    // Spaces and tabs only: a line break is part of what was typed.
    qsizetype start = 0;
    qsizetype end = given->size();
    const auto isBlank = [](QChar c) {
        return c == u' ' || c == u'\t';
    };
    while (start < end && isBlank(given->at(start)))
        ++start;
    while (end > start && isBlank(given->at(end - 1)))
        --end;
    // With " Staging" and a trailing tab, start is 1 and end is 8, which leaves "Staging"; the
    // lowered copy serves only the comparison, and the text is remembered in the case it was
    // typed.
    const auto trimmed = given->mid(start, end - start);
    const auto word = trimmed.toLower();
    if (word.isEmpty() || word == "production"_L1 || word == "prod"_L1 || word == "none"_L1) {
        defaults->remove(remembered);
        return std::nullopt;
    }
    defaults->set(remembered, trimmed);
    return trimmed;
}

QUrl APIClient::resolveBaseURL(bool isReleaseBuild)
{
    // Leaves before the preferences are read, so a release build neither follows nor changes a
    // remembered override.
    if (isReleaseBuild)
        return productionBaseURL();
    const auto given = baseURLOverride();
    if (!given || given->isEmpty())
        return productionBaseURL();

    auto candidate = baseURLAliases().value(given->toLower(), *given);
    if (!candidate.contains("://"_L1))
        candidate.prepend("http://"_L1);
    if (!candidate.endsWith(u'/'))
        candidate.append(u'/');
    const QUrl url(candidate, QUrl::StrictMode);
    // Strict parsing leaves a malformed address invalid instead of repairing it, and a URL can be
    // valid without a host, hence both checks.
    if (!url.isValid() || url.host().isEmpty())
        return productionBaseURL();
    // Tokens never travel in the clear beyond this machine.
    if (!SecureTransport::allows(url, isReleaseBuild))
        return productionBaseURL();
    return url;
}

QUrl APIClient::resolveWebAppOrigin(bool isReleaseBuild)
{
    if (isReleaseBuild)
        return productionWebOrigin();
    if (const auto origin = UserDefaults::standard()->string(u"webAppOrigin"_s)) {
        const QUrl url(*origin, QUrl::StrictMode);
        if (url.isValid() && !url.host().isEmpty())
            return url;
    }
    // Without a usable origin of its own, the web side follows the API. Only hosts are compared,
    // so a staging address with another path still pairs with staging; a local API gets the
    // production origin. Passing false is right because release builds have returned above.
    return resolveBaseURL(false).host() == stagingBaseURL().host() ? stagingWebOrigin()
                                                                   : productionWebOrigin();
}

SessionConfiguration APIClient::sessionConfiguration()
{
    SessionConfiguration configuration;
    for (const auto &[name, value] : ClientHeaders::platform())
        configuration.setHeader(name, value);
    if (const auto version = ClientHeaders::appVersion(ClientHeaders::buildVersion()))
        configuration.setHeader(version->first, version->second);
    return configuration;
}

HTTPSession &APIClient::session(RouterSession kind)
{
    return kind == RouterSession::publicAccess ? *m_publicSession : *m_authenticatedSession;
}

void APIClient::clearForSignOut()
{
    m_publicSession->clearCookies();
    m_authenticatedSession->clearCookies();
}

QCoro::Task<HTTPResponse> APIClient::transfer(RouterSession kind,
                                              std::optional<HTTPRequest> request, Reading reading,
                                              qint64 answerLimit, Async::CancellationToken token,
                                              HTTPSession::BodyReading decoding)
{
    // An empty request means the router refused to build it. It is answered here with an error
    // shaped like a transport failure, so callers need no separate path for it.
    if (!request) {
        HTTPResponse unsent;
        unsent.error = HTTPError::noAnswer(QNetworkReply::ProtocolInvalidOperationError,
                                           u"The request could not be built"_s);
        co_return unsent;
    }
    request->setAnswerLimit(answerLimit);
    std::vector<ResponseValidator> validators;
    if (reading == Reading::statusAndBody)
        validators.push_back(rejectUnauthorized);
    else
        validators.push_back(ResponseValidation::standard);

    // Only the decoded family passes its body reader to the session; the other two get the bytes
    // untouched.
    auto sending = reading == Reading::decoded
            ? session(kind).send(std::move(*request), std::move(validators), std::move(decoding),
                                 std::move(token))
            : session(kind).send(std::move(*request), std::move(validators), std::move(token));
    auto response = co_await sending;
    // A raw read takes an empty body only where HTTP says so.
    if (!response.error && response.body.isEmpty() && reading == Reading::raw
        && !allowsEmptyBody(response))
        response.error = HTTPError::emptyBody();
    co_return response;
}

APIError APIClient::apiError(const HTTPResponse &response) const
{
    // The hook is read at each failure, so one set after construction still takes effect.
    return APIErrorMapping::apiError(response, onUpdateRequired);
}

APIError APIClient::statusFamilyError(const HTTPResponse &response, bool unauthorizedOn401) const
{
    auto error = apiError(response);
    // Only a custom error gives way to unauthorized; a 401 mapped to another kind, such as
    // updateRequired, keeps it and its payload.
    if (unauthorizedOn401 && response.status == 401 && error.kind() == APIError::Kind::custom)
        return APIError::unauthorized();
    return error;
}
