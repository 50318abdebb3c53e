#include "Platform/Base64Url.h"

namespace {

// Both alphabets and the pad; everything else, whitespace included, is refused up front, since
// Qt's decoder would otherwise pass over some of it.
bool isEncodingCharacter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
            || c == u'+' || c == u'/' || c == u'-' || c == u'_' || c == u'=';
}

} // namespace

QString base64URLEncoded(const QByteArray &bytes)
{
    return QString::fromLatin1(
            bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QByteArray> base64URLDecoded(QStringView text)
{
    QByteArray standard;
    standard.reserve(text.size() + 3);
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        if (!isEncodingCharacter(c))
            return std::nullopt;
        standard.append(c == u'-' ? '+' : c == u'_' ? '/' : char(c));
    }
    standard.append((4 - standard.size() % 4) % 4, '=');
    auto decoding = QByteArray::fromBase64Encoding(
            standard, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoding)
        return std::nullopt;
    return std::move(decoding.decoded);
}
