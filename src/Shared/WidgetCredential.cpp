#include "Shared/WidgetCredential.h"

#include "Platform/BuildInfo.h"
#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"
#include "Platform/SecureTransport.h"
#include "Platform/WireDate.h"

using namespace Qt::StringLiterals;

std::optional<QByteArray> WidgetCredential::toJson() const
{
    if (!expiresAt.isValid() || baseURLRefusal(baseURL, BuildInfo::isReleaseBuild))
        return std::nullopt;
    JsonBody body;
    body.set("token", token)
            .set("expiresAt", WireDate::secondsSinceReferenceDate(expiresAt))
            .set("baseURL", baseURL.toString(QUrl::FullyEncoded));
    return body.toJson();
}

WidgetCredential WidgetCredential::decode(const Decoder &decoder)
{
    const auto token = decoder.decode<QString>("token");

    const std::optional<QDateTime> expiresAt
            = WireDate::fromSecondsSinceReferenceDate(decoder.decode<double>("expiresAt"));
    if (!expiresAt)
        throw decoder.nested("expiresAt").dataCorruptedError(u"The date is out of range."_s);

    const QUrl baseURL(decoder.decode<QString>("baseURL"), QUrl::StrictMode);
    if (const auto refusal = baseURLRefusal(baseURL, BuildInfo::isReleaseBuild))
        throw decoder.nested("baseURL").dataCorruptedError(*refusal);

    return {token, *expiresAt, baseURL};
}

std::optional<QString> WidgetCredential::baseURLRefusal(const QUrl &url, bool isReleaseBuild)
{
    if (!url.isValid() || url.isRelative())
        return u"Invalid absolute URL string."_s;
    // A file URL, or "https:/x", names no host for the token to go to.
    if (url.host().isEmpty() || !SecureTransport::allows(url, isReleaseBuild)) {
        return isReleaseBuild ? u"Not an https URL with a host."_s
                              : u"Not an https URL with a host, nor http to this computer."_s;
    }
    // Kept as its fully encoded text, a URL must read back from that text as itself: a '#' inside
    // a fragment, for one, comes back encoded, as another URL. The service's base URL never has a
    // fragment.
    if (url.hasFragment() || QUrl(url.toString(QUrl::FullyEncoded), QUrl::StrictMode) != url)
        return u"The URL does not read back from its encoded text as itself."_s;
    return std::nullopt;
}
