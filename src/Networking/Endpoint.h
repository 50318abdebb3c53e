// How one endpoint of the service is asked: method, path, query, JSON body and the headers that
// say what is sent and accepted. Every router describes its cases with one, and it builds the
// request the same way for all of them.
#pragma once

#include "Networking/EndpointPath.h"
#include "Networking/HTTPRequest.h"
#include "Platform/JsonBody.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

// A query parameter: name and value, both plain text; the request encodes them.
using QueryItem = std::pair<QString, QString>;

struct Endpoint
{
    QByteArray method;
    EndpointPath path;
    // In the order the service documents them; empty sends no query string.
    QList<QueryItem> query = {};
    // No body is different from "{}": a POST without one sends nothing at all.
    std::optional<JsonBody> body = std::nullopt;
    QByteArray accept = QByteArrayLiteral("application/json");
    // A few endpoints only say what they accept and declare no JSON content.
    bool declaresContentType = true;

    // The request on the base URL, with a 60-second timeout. Query names and values are encoded
    // completely ("+" and "&" included), so the service reads back exactly the text given.
    // Throws InvalidPathSegment for a refused path value and std::invalid_argument when no URL
    // results.
    HTTPRequest buildRequest(const QUrl &baseURL) const;
};

// Query values of the service's own formats.
namespace QueryValue {
QString integer(qint64 value);
// "true" or "false".
QString flag(bool value);
} // namespace QueryValue
