#include "Shared/WidgetCredential.h"

#include "Platform/WireDate.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool isAbsoluteURL(const QUrl &url)
{
    return url.isValid() && !url.isRelative();
}

} // namespace

std::optional<QByteArray> WidgetCredential::toJson() const
{
    if (!expiresAt.isValid() || !isAbsoluteURL(baseURL))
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
    if (!isAbsoluteURL(baseURL))
        throw decoder.nested("baseURL").dataCorruptedError(u"Invalid absolute URL string."_s);

    return {token, *expiresAt, baseURL};
}
