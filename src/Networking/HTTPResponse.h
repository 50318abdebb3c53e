// The outcome of one request after every try: the request as last sent, the HTTP answer when
// there was one, and the error when the exchange failed.
#pragma once

#include "Networking/HTTPError.h"
#include "Networking/HTTPRequest.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

struct HTTPResponse
{
    // As last sent: with the session's headers and the adapter's changes.
    HTTPRequest request;
    // Present exactly when a whole HTTP answer arrived, whatever its status.
    std::optional<int> status;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Empty when the answer had none.
    QByteArray body;
    std::optional<HTTPError> error;

    bool hasAnswer() const { return status.has_value(); }
    std::optional<QByteArray> header(QByteArrayView name) const;
};
