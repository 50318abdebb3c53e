#include "Shared/WidgetCredential.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Stored records count dates in seconds from 2001-01-01T00:00:00Z.
constexpr qint64 referenceDateMSecsSinceEpoch = 978'307'200'000;
// About 30,000 years either way: beyond any expiry, and well inside what QDateTime holds.
constexpr double largestOffsetMSecs = 1e15;

std::optional<QDateTime> momentOf(double secondsSinceReferenceDate)
{
    const double offsetMSecs = std::round(secondsSinceReferenceDate * 1000.0);
    if (!(std::abs(offsetMSecs) <= largestOffsetMSecs))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(offsetMSecs) + referenceDateMSecsSinceEpoch,
                                          Qt::UTC);
}

// One division of whole milliseconds, so that every moment reads back exactly.
double secondsSinceReferenceDate(const QDateTime &moment)
{
    return double(moment.toMSecsSinceEpoch() - referenceDateMSecsSinceEpoch) / 1000.0;
}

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
            .set("expiresAt", secondsSinceReferenceDate(expiresAt))
            .set("baseURL", baseURL.toString(QUrl::FullyEncoded));
    return body.toJson();
}

WidgetCredential WidgetCredential::decode(const Decoder &decoder)
{
    const auto token = decoder.decode<QString>("token");

    const std::optional<QDateTime> expiresAt = momentOf(decoder.decode<double>("expiresAt"));
    if (!expiresAt)
        throw decoder.nested("expiresAt").dataCorruptedError(u"The date is out of range."_s);

    const QUrl baseURL(decoder.decode<QString>("baseURL"), QUrl::StrictMode);
    if (!isAbsoluteURL(baseURL))
        throw decoder.nested("baseURL").dataCorruptedError(u"Invalid absolute URL string."_s);

    return {token, *expiresAt, baseURL};
}
