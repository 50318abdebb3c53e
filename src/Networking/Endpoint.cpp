/*
 * Builds the HTTPRequest of an endpoint by joining pieces that are already encoded: base, path,
 * query. QUrl then parses the whole strictly, and headers and body are added last.
 */
#include "Networking/Endpoint.h"

#include <chrono>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

constexpr auto requestTimeout = 60s;

QByteArray encodedQuery(const QList<QueryItem> &items)
{
    QByteArray query;
    for (const auto &[name, value] : items) {
        if (!query.isEmpty())
            query += '&';
        // Encoding comes before joining, so the "&" and "=" added here stay the only bare ones:
        // ("q", "a&b") becomes q=a%26b.
        query += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return query;
}

QByteArray encodedBase(const QUrl &baseURL)
{
    QByteArray base = baseURL.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toEncoded();
    // Without the slash the path would run into the last segment of the base: "api" and "tags/"
    // would give "apitags/".
    if (!base.endsWith('/'))
        base += '/';
    return base;
}

} // namespace

HTTPRequest Endpoint::buildRequest(const QUrl &baseURL) const
{
    QByteArray encoded = encodedBase(baseURL) + path.encoded().toLatin1();
    if (!query.isEmpty())
        encoded += '?' + encodedQuery(query);
    const auto url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        throw std::invalid_argument("the endpoint URL is not valid");

    HTTPRequest request(method, url);
    request.setTimeout(requestTimeout);
    // Set even when there is no body, as long as the endpoint declares it.
    if (declaresContentType)
        request.setHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json"));
    request.setHeader(QByteArrayLiteral("Accept"), accept);
    if (body)
        request.setBody(body->toJson(), QByteArrayLiteral("application/json"));
    return request;
}

namespace QueryValue {

QString integer(qint64 value)
{
    return QString::number(value);
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace QueryValue
