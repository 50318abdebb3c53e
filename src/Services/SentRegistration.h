// The push registration the service last accepted from this installation, kept so that the same
// registration is not sent again within a day. Stored as JSON:
//     {"token": "<lower-case hex>", "bundleID": "<text>", "sentAt": <seconds since 2001-01-01 UTC>}
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

struct SentRegistration
{
    QString token;
    // Empty when the application has none.
    QString bundleID;
    // When the token was handed to the application.
    QDateTime sentAt;

    QByteArray toJson() const;
    // None unless the data is an object with all three fields of the right types.
    static std::optional<SentRegistration> fromJson(QByteArrayView json);

    friend bool operator==(const SentRegistration &, const SentRegistration &) = default;
};
