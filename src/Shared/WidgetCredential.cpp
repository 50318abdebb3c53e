#include "Shared/WidgetCredential.h"

#include "Platform/WireDate.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A base URL is kept as its fully encoded text, so only one that reads back from that text as
// itself is one: a '#' inside a fragment, for one, comes back encoded, as another URL. The
// service's base URL never has a fragment.
bool isStorableBaseURL(const QUrl &url)
{
    return url.isValid() && !url.isRelative() && !url.hasFragment()
            && QUrl(url.toString(QUrl::FullyEncoded), QUrl::StrictMode) == url;
}

} // namespace

std::optional<QByteArray> WidgetCredential::toJson() const
{
    if (!expiresAt.isValid() || !isStorableBaseURL(baseURL))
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

    const std::optional<QDateTime> expiresAt = WireDate::fromSecondsSinceReferenceDate(decoder.decode<double>("expiresAt"));
    if (!expiresAt)
        throw decoder.nested("expiresAt").dataCorruptedError(u"The date is out of range."_s);

    const QUrl baseURL(decoder.decode<QString>("baseURL"), QUrl::StrictMode);
    if (!isStorableBaseURL(baseURL))
        throw decoder.nested("baseURL").dataCorruptedError(u"Invalid absolute URL string."_s);

    return {token, *expiresAt, baseURL};
}
