// What the widget host needs to call the service on its own: a widget token, handed over by the
// application through a keychain item that both deliverables can read.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

class Decoder;

// Stored as the JSON object
//     {"token": "<text>", "expiresAt": <seconds since 2001-01-01T00:00:00Z, with fraction>,
//      "baseURL": "<absolute URL>"}
// Moments are kept to the millisecond.
struct WidgetCredential
{
    QString token;
    // When the service stops accepting the token.
    QDateTime expiresAt;
    // Where the token was issued, and where the widget host sends its requests.
    QUrl baseURL;

    // None when the record could not be read back or its base URL is not kept: an invalid
    // moment, or a base URL that baseURLRefusal refuses in this build.
    std::optional<QByteArray> toJson() const;
    // Strict: every key is required with its JSON type, and "baseURL" must be a kept URL.
    static WidgetCredential decode(const Decoder &decoder);

    // Why a credential does not keep the URL as its base URL in a build of the given kind, or none
    // when it does. The token goes wherever the base URL points, so only https to a host is kept,
    // or in a development build plain http to this computer; and only a URL without a fragment
    // that reads back from its encoded text as itself.
    static std::optional<QString> baseURLRefusal(const QUrl &url, bool isReleaseBuild);

    friend bool operator==(const WidgetCredential &, const WidgetCredential &) = default;
};
