/*
 * Builds a verdict from JSON, either from a plain answer or from the body of a refusal, and
 * derives from it the text and the link that an update prompt needs. Decoding errors leave
 * decode() as exceptions, while fromRefusal() turns them into no verdict.
 */
#include "Shared/AppVersionVerdict.h"

#include "Platform/BuildInfo.h"
#include "Platform/Decoder.h"
#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QUrl> decodeUrlIfPresent(const Decoder &decoder, QAnyStringView key)
{
    const std::optional<QString> text = decoder.decodeIfPresent<QString>(key);
    if (!text)
        return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    // An empty text is refused like a malformed one; only an absent value reads as no URL.
    if (text->isEmpty() || !url.isValid())
        throw decoder.nested(key).dataCorruptedError(u"Invalid URL string."_s);
    return url;
}

} // namespace

AppVersionVerdict AppVersionVerdict::decode(const Decoder &decoder)
{
    return {decoder.decode<AppUpdateStatus>("status"),
            decoder.decodeIfPresent<QString>("minimumVersion"),
            decoder.decodeIfPresent<QString>("recommendedVersion"),
            decodeUrlIfPresent(decoder, "storeUrl"), decoder.decodeIfPresent<QString>("error")};
}

std::optional<AppVersionVerdict>
AppVersionVerdict::fromRefusal(int statusCode, const std::optional<QByteArray> &data)
{
    if (statusCode != 426 || !data)
        return std::nullopt;
    try {
        // The refusal's code and its verdict share one object.
        const Decoder refusal = Decoder::parse(*data);
        const std::optional<QString> code = refusal.decodeIfPresent<QString>("code");
        const auto verdict = refusal.value<AppVersionVerdict>();
        // A body without a code ends here too, since an empty optional differs from every text.
        if (code != u"app_update_required"_s)
            return std::nullopt;
        return verdict;
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

QString AppVersionVerdict::unsupportedMessage()
{
    return AppLanguage::localized(
            "This version of Orvanta is no longer supported. Update it to keep going.");
}

QString AppVersionVerdict::requiredUpdateMessage() const
{
    return error ? *error : unsupportedMessage();
}

QUrl AppVersionVerdict::updateURL(const std::optional<QString> &bundleIdentifier) const
{
    const auto text = [](std::string_view value) {
        return QString::fromUtf8(value.data(), qsizetype(value.size()));
    };
    // Tested before storeUrl, so the direct-download build goes to the product's site even when
    // the service sent a store link. A missing identifier never equals the text and falls through.
    if (bundleIdentifier == text(BuildInfo::bundleIdentifier) + u"-download"_s)
        return QUrl(text(BuildInfo::productSiteURL));
    if (storeUrl)
        return *storeUrl;
    return QUrl(text(BuildInfo::downloadPageURL));
}
