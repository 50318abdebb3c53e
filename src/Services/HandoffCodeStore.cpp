/*
 * Finds codes in typed text and in links, and keeps one pending code with its count of failures in
 * the preferences. Typed text and URLs meet in linkCodeIn, which lets https links through and
 * picks the reader by host: web pages carry the code in the fragment or query, short links in the
 * path. A step that cannot read its part gives none, and that ends the reading of the link.
 * Callers that settle a code pass the one they tried, so a late outcome cannot touch a newer one.
 */
#include "Services/HandoffCodeStore.h"

#include "Networking/APIClient.h"
#include "Platform/BuildInfo.h"
#include "Platform/StrictUtf8.h"
#include "Platform/UserDefaults.h"
#include "Shared/LinkComponents.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Both entries outlive the process, so renaming a key would lose a code that is already waiting.
const QString pendingCodeKey = u"pendingHandoffCode"_s;
const QString attemptsKey = u"pendingHandoffAttempts"_s;

constexpr qsizetype codeLength = 6;
// A "U" is neither listed here nor among the look-alikes, so normalize refuses any text that holds
// one.
constexpr QLatin1StringView alphabet {"0123456789ABCDEFGHJKMNPQRSTVWXYZ"};

struct LookAlike
{
    char16_t typed;
    char16_t meant;
};
// Capitals are enough here, because normalize upper-cases the text before it replaces anything.
constexpr std::array lookAlikes {LookAlike {u'O', u'0'}, LookAlike {u'I', u'1'},
                                 LookAlike {u'L', u'1'}};

bool isAsciiLetterOrDigit(QChar character)
{
    const char16_t unit = character.unicode();
    return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z')
            || (unit >= u'a' && unit <= u'z');
}

bool isHexDigit(char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f')
            || (byte >= 'A' && byte <= 'F');
}

// Percent escapes decoded to UTF-8 text; none for a malformed escape or bytes that are not UTF-8.
std::optional<QString> percentDecoded(QByteArray bytes)
{
    // fromPercentEncoding reports no error, so broken escapes must be found first. In "a%2" the
    // sign is at 1 and 1 + 2 reaches the size 3, which gives none.
    for (qsizetype index = bytes.indexOf('%'); index >= 0; index = bytes.indexOf('%', index + 1)) {
        if (index + 2 >= bytes.size() || !isHexDigit(bytes.at(index + 1))
            || !isHexDigit(bytes.at(index + 2))) {
            return std::nullopt;
        }
    }
    return strictUtf8(QByteArray::fromPercentEncoding(bytes));
}

std::optional<QString> formDecoded(QStringView text)
{
    QByteArray bytes = text.toUtf8();
    // This must come before the escapes are decoded, so that an escaped plus survives: "a+b%2Bc"
    // becomes "a b+c".
    bytes.replace('+', ' ');
    return percentDecoded(std::move(bytes));
}

// The decoded components of a path: "/join/budget/K7Q/" gives join, budget and K7Q. None when a
// component is empty or does not decode, so "//" can never stand in for a word.
std::optional<QStringList> pathComponents(QStringView path)
{
    if (!path.startsWith(u'/'))
        return std::nullopt;
    path = path.sliced(1);
    if (path.endsWith(u'/'))
        path.chop(1);
    QStringList components;
    // Splitting before decoding keeps an escaped slash inside its component: "/h/a%2Fb" gives "h"
    // and "a/b", not three components.
    for (const QStringView raw : path.split(u'/')) {
        auto component = percentDecoded(raw.toLatin1());
        if (!component || component->isEmpty())
            return std::nullopt;
        components.append(*component);
    }
    return components;
}

// A link as written, on an https scheme in any letter case; none for anything else.
std::optional<LinkComponents> httpsLink(QStringView text)
{
    auto link = LinkComponents::read(text);
    // Links without a host are refused here, which is why the functions below may dereference
    // host() unchecked.
    if (!link || link->scheme().toLower() != "https"_L1 || !link->host())
        return std::nullopt;
    return link;
}

// Takes only links that passed httpsLink. The page name must match in case, unlike the host:
// "/verify-email/" is a page, "/Verify-Email" is not.
std::optional<QString> webPageOf(const LinkComponents &link)
{
    if (link.host()->toLower() != HandoffCodeStore::webAppHost())
        return std::nullopt;
    const auto components = pathComponents(link.path());
    if (!components || components->size() != 1)
        return std::nullopt;
    const QString &page = components->first();
    if (page != "verify-email"_L1 && page != "reset-password"_L1)
        return std::nullopt;
    return page;
}

// A code found on a page is handed on exactly as found: those codes are the service's to judge.
std::optional<LinkCode> webLinkCode(const LinkComponents &link)
{
    const auto page = webPageOf(link);
    if (!page)
        return std::nullopt;
    // The fragment wins over the query. An empty "code=" in the fragment counts as none, so the
    // query is still read.
    auto code = HandoffCodeStore::queryValue(u"code", link.fragment());
    if (!code)
        code = HandoffCodeStore::queryValue(u"code", link.query());
    if (!code)
        return std::nullopt;
    const auto kind = *page == "verify-email"_L1 ? LinkCode::Kind::verifyEmail
                                                 : LinkCode::Kind::resetPassword;
    return LinkCode {kind, *code};
}

std::optional<LinkCode> shortLinkCode(const LinkComponents &link)
{
    if (link.host()->toLower() != HandoffCodeStore::linkHost())
        return std::nullopt;
    const auto components = pathComponents(link.path());
    if (!components)
        return std::nullopt;
    const auto withCode = [](LinkCode::Kind kind, const std::optional<QString> &code) {
        return code ? std::optional(LinkCode {kind, *code}) : std::nullopt;
    };
    // Only handoff codes have look-alikes replaced; in a join code an "O" stays an "O".
    if (components->size() == 2 && components->at(0) == "h"_L1)
        return withCode(LinkCode::Kind::handoff, HandoffCodeStore::normalize(components->at(1)));
    if (components->size() == 2 && components->at(0) == "join"_L1)
        return withCode(LinkCode::Kind::join, HandoffCodeStore::joinToken(components->at(1)));
    if (components->size() == 3 && components->at(0) == "join"_L1
        && components->at(1) == "budget"_L1) {
        return withCode(LinkCode::Kind::sharedBudgetJoin,
                        HandoffCodeStore::joinToken(components->at(2)));
    }
    return std::nullopt;
}

std::optional<LinkCode> linkCodeIn(QStringView text)
{
    const auto link = httpsLink(text);
    if (!link)
        return std::nullopt;
    // The web application's pages are never read as short links, even were both hosts the same.
    if (link->host()->toLower() == HandoffCodeStore::webAppHost())
        return webLinkCode(*link);
    return shortLinkCode(*link);
}

QString linkText(const QUrl &url)
{
    // The encoded form keeps escapes for the readers to decode after splitting, and is plain
    // ASCII, so the toLatin1 in pathComponents loses nothing.
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

// The preferences are borrowed and must outlive the store and its copies, which share one pending
// code.
HandoffCodeStore::HandoffCodeStore(UserDefaults *defaults)
    : m_defaults(defaults)
{ }

QString HandoffCodeStore::webAppHost()
{
    static const QString host = APIClient::productionWebOrigin().host().toLower();
    return host;
}

QString HandoffCodeStore::linkHost()
{
    static const QString host
            = QString::fromUtf8(BuildInfo::linkHost.data(), qsizetype(BuildInfo::linkHost.size()))
                      .toLower();
    return host;
}

std::optional<QString> HandoffCodeStore::normalize(QStringView text)
{
    // Upper-casing comes first, as the look-alikes and the alphabet hold capitals only: " o1il2k "
    // becomes "O1IL2K", then "01112K".
    QString code = text.trimmed().toString().toUpper();
    for (const auto &[typed, meant] : lookAlikes)
        code.replace(QChar(typed), QChar(meant));
    if (code.size() != codeLength)
        return std::nullopt;
    for (const QChar character : std::as_const(code)) {
        if (!alphabet.contains(character))
            return std::nullopt;
    }
    return code;
}

std::optional<QString> HandoffCodeStore::code(QStringView typed)
{
    const QStringView trimmed = typed.trimmed();
    if (const auto link = linkCodeIn(trimmed); link && link->kind == LinkCode::Kind::handoff)
        return link->code;
    // A link of another kind also ends up here and fails on its length.
    return normalize(trimmed);
}

std::optional<LinkCode> HandoffCodeStore::parseLink(const QUrl &url)
{
    return linkCodeIn(linkText(url));
}

std::optional<QString> HandoffCodeStore::webLinkPage(const QUrl &url)
{
    const auto link = httpsLink(linkText(url));
    return link ? webPageOf(*link) : std::nullopt;
}

std::optional<QString> HandoffCodeStore::queryValue(QStringView name,
                                                    const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // Items are cut at "&" and the first "=" before decoding, so "code=a%26b=c" gives "a&b=c".
    for (const QStringView part : QStringView(*text).split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(u'=');
        const auto key = formDecoded(equals < 0 ? part : part.first(equals));
        if (!key || *key != name)
            continue;
        if (equals < 0)
            return std::nullopt;
        auto value = formDecoded(part.sliced(equals + 1));
        if (!value || value->isEmpty())
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

std::optional<QString> HandoffCodeStore::joinToken(QStringView component)
{
    const QString token = component.toString().toUpper();
    // The test for empty is needed because all_of is true for an empty text.
    if (token.isEmpty() || !std::ranges::all_of(token, isAsciiLetterOrDigit))
        return std::nullopt;
    return token;
}

void HandoffCodeStore::keep(const QString &code) const
{
    m_defaults->set(pendingCodeKey, code);
    // Without this a new code would inherit the old one's failures and could be dropped on its
    // first.
    m_defaults->remove(attemptsKey);
}

std::optional<QString> HandoffCodeStore::pendingCode() const
{
    return m_defaults->string(pendingCodeKey);
}

void HandoffCodeStore::forget(const QString &code) const
{
    // A newer code may have been kept while the request for this one was under way. With nothing
    // pending the comparison fails too.
    if (pendingCode() != code)
        return;
    m_defaults->remove(pendingCodeKey);
    m_defaults->remove(attemptsKey);
}

void HandoffCodeStore::countFailedAttempt(const QString &code) const
{
    if (pendingCode() != code)
        return;
    // A missing count reads as 0. Failures one to four leave the code pending; the fifth makes 4 +
    // 1 = 5, which reaches the maximum and removes both entries.
    m_defaults->set(attemptsKey, m_defaults->integer(attemptsKey).value_or(0) + 1);
    if (m_defaults->integer(attemptsKey).value_or(0) >= maximumFailedAttempts) {
        m_defaults->remove(pendingCodeKey);
        m_defaults->remove(attemptsKey);
    }
}
