/*
 * Keeps a request's headers as a list in which no two names match regardless of case: setHeader,
 * which alone adds entries, first looks for the name with the comparison that reading and removing
 * also use.
 */
#include "Networking/HTTPRequest.h"

#include <algorithm>
#include <utility>

namespace {

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

HTTPRequest::HTTPRequest(QByteArray method, QUrl url)
    : m_method(std::move(method))
    , m_url(std::move(url))
{ }

std::optional<QByteArray> HTTPRequest::header(QByteArrayView name) const
{
    const auto found = std::find_if(m_headers.cbegin(), m_headers.cend(), [&](const auto &header) {
        return sameName(header.first, name);
    });
    if (found == m_headers.cend())
        return std::nullopt;
    return found->second;
}

void HTTPRequest::setHeader(const QByteArray &name, const QByteArray &value)
{
    const auto found = std::find_if(m_headers.begin(), m_headers.end(), [&](const auto &header) {
        return sameName(header.first, name);
    });
    // A replaced header keeps its place and its first spelling: setting "accept" over "Accept"
    // changes only the value.
    if (found != m_headers.end())
        found->second = value;
    else
        m_headers.append({name, value});
}

void HTTPRequest::removeHeader(QByteArrayView name)
{
    m_headers.removeIf([&](const auto &header) { return sameName(header.first, name); });
}

void HTTPRequest::setBody(QByteArray body, const QByteArray &contentType)
{
    m_body = std::move(body);
    // After setHeader an earlier content type is replaced, whatever its case.
    setHeader(QByteArrayLiteral("Content-Type"), contentType);
}
