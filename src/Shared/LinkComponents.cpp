/*
 * Splits a link by cutting parts off a shrinking view of the text. read() takes the scheme from
 * the front, then the fragment and the query from the back, then the host, and what remains is the
 * path. Each part after the scheme must pass isWellFormed() before it is stored, and the first
 * failure refuses the whole link. Only the query items are percent-decoded, and firstQueryValue()
 * searches those.
 */
#include "Shared/LinkComponents.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QStringDecoder>

namespace {

using namespace Qt::StringLiterals;

// The characters RFC 3986 allows in each part besides letters, digits and percent escapes.
constexpr QLatin1StringView unreservedAndSubDelimiters = "-._~!$&'()*+,;="_L1;
constexpr QLatin1StringView pathExtras = ":@/"_L1;
// Holds '?' because only the first one starts the query: "a:b?c?d" has the query "c?d".
constexpr QLatin1StringView queryAndFragmentExtras = ":@/?"_L1;

enum class Escapes { allowed, refused };

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isSchemeCharacter(QChar c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == u'+' || c == u'-' || c == u'.';
}

bool isWellFormed(QStringView part, QLatin1StringView extras, Escapes escapes)
{
    for (qsizetype index = 0; index < part.size(); ++index) {
        const QChar c = part[index];
        if (c == u'%') {
            // Both digits must lie inside the part: in "a%2" the '%' is at index 1, and 1 + 2
            // reaches the size 3, so it is refused.
            if (escapes == Escapes::refused || index + 2 >= part.size()
                || !isAsciiHexDigit(part[index + 1]) || !isAsciiHexDigit(part[index + 2])) {
                return false;
            }
            // Steps over the two digits; the loop's own increment then passes the last of them.
            index += 2;
        } else if (!isAsciiLetter(c) && !isAsciiDigit(c) && !unreservedAndSubDelimiters.contains(c)
                   && !extras.contains(c)) {
            return false;
        }
    }
    return true;
}

// `part` is well-formed already, so it is ASCII and every escape is complete.
std::optional<QString> percentDecoded(QStringView part)
{
    // Stateless makes a UTF-8 sequence cut short at the end an error instead of input kept for a
    // next call, so a value ending in "%C3" is refused.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(QByteArray::fromPercentEncoding(part.toLatin1()));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return decoded;
}

std::optional<LinkComponents::QueryItem> queryItemFrom(QStringView piece)
{
    // Cut before decoding, so an escaped '=' never separates: "id=a%3Db" gives the name "id" and
    // the value "a=b".
    const qsizetype equals = piece.indexOf(u'=');
    auto name = percentDecoded(piece.first(equals < 0 ? piece.size() : equals));
    if (!name) {
        return std::nullopt;
    }
    if (equals < 0) {
        return LinkComponents::QueryItem {*std::move(name), std::nullopt};
    }
    auto value = percentDecoded(piece.sliced(equals + 1));
    if (!value) {
        return std::nullopt;
    }
    return LinkComponents::QueryItem {*std::move(name), std::move(value)};
}

} // namespace

std::optional<LinkComponents> LinkComponents::read(QStringView text)
{
    // The emptiness test must come before front(), which needs at least one character.
    if (text.size() > maxLength || text.isEmpty() || !isAsciiLetter(text.front())) {
        return std::nullopt;
    }
    qsizetype schemeEnd = 1;
    while (schemeEnd < text.size() && isSchemeCharacter(text[schemeEnd])) {
        ++schemeEnd;
    }
    if (schemeEnd == text.size() || text[schemeEnd] != u':') {
        return std::nullopt;
    }

    LinkComponents link;
    link.m_scheme = text.first(schemeEnd).toString();
    QStringView rest = text.sliced(schemeEnd + 1);

    // The fragment goes before the query, since a '?' after the '#' belongs to the fragment:
    // "a:b#c?d" has no query. A second '#' lands in the fragment and is refused there.
    if (const qsizetype hash = rest.indexOf(u'#'); hash >= 0) {
        const QStringView fragment = rest.sliced(hash + 1);
        if (!isWellFormed(fragment, queryAndFragmentExtras, Escapes::allowed)) {
            return std::nullopt;
        }
        link.m_fragment = fragment.toString();
        rest = rest.first(hash);
    }
    if (const qsizetype question = rest.indexOf(u'?'); question >= 0) {
        const QStringView query = rest.sliced(question + 1);
        if (!isWellFormed(query, queryAndFragmentExtras, Escapes::allowed)) {
            return std::nullopt;
        }
        // Split before the pieces are decoded, so "%26" stays inside its value. The check above
        // must come first, as percentDecoded() relies on complete escapes.
        for (const QStringView piece : query.split(u'&', Qt::SkipEmptyParts)) {
            auto item = queryItemFrom(piece);
            if (!item) {
                return std::nullopt;
            }
            link.m_queryItems.append(*std::move(item));
        }
        link.m_query = query.toString();
        rest = rest.first(question);
    }
    if (rest.startsWith(u"//")) {
        rest = rest.sliced(2);
        const qsizetype slash = rest.indexOf(u'/');
        const QStringView host = rest.first(slash < 0 ? rest.size() : slash);
        // With no extras, ':' and '@' fail here, which is what keeps out ports and user
        // information.
        if (!isWellFormed(host, {}, Escapes::refused)) {
            return std::nullopt;
        }
        if (!host.isEmpty()) {
            link.m_host = host.toString();
        }
        // Cuts only the host, so the path keeps its slash: "//bills/x" leaves "/x".
        rest = rest.sliced(host.size());
    }
    if (!isWellFormed(rest, pathExtras, Escapes::allowed)) {
        return std::nullopt;
    }
    link.m_path = rest.toString();
    return link;
}

std::optional<QString> LinkComponents::firstQueryValue(QStringView name) const
{
    for (const QueryItem &item : m_queryItems) {
        if (item.name == name) {
            return item.value;
        }
    }
    return std::nullopt;
}
