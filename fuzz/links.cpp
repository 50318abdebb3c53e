// Links from outside the application: the parts of a link as written (LinkComponents), the
// application's own links (LinkParser) and the service's code-carrying web links
// (HandoffCodeStore).
//
// Input: the text of a link, read as UTF-8. Each reader is given the text itself and, as the
// application receives links, its form after a strict QUrl. Whatever a reader takes must be what
// its rules name, and the parts of a link must put the text back together exactly.
#include "FuzzCheck.h"

#include "Services/HandoffCodeStore.h"
#include "Shared/DeepLinkHost.h"
#include "Shared/DeepLinkRoute.h"
#include "Shared/LinkComponents.h"
#include "Shared/LinkParser.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Whole texts only, so that no trailing newline slips past a '$'.
QRegularExpression shape(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

const QRegularExpression schemeShape = shape(u"[A-Za-z][A-Za-z0-9+.-]*"_s);
// Decides in checkAppLinks whether a budget link names one budget. Either letter case passes, but
// the hyphens are required, so 32 bare hex digits or a braced form do not match.
const QRegularExpression uuidShape
        = shape(u"[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}"_s);
// Digits and capitals without I, L, O and U, exactly six of them; lower case does not match, so a
// code must already be normalized to pass.
const QRegularExpression handoffCodeShape = shape(u"[0-9A-HJKMNP-TV-Z]{6}"_s);
const QRegularExpression joinTokenShape = shape(u"[A-Z0-9]+"_s);
// Takes a percent sign only with two hex digits after it: "a%20b" and the empty text match, "a%2"
// and "%zz" do not.
const QRegularExpression wellFormedEscapes = shape(u"([^%]|%[0-9A-Fa-f]{2})*"_s);

bool isPrintableAscii(QStringView text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x21 || character.unicode() > 0x7e)
            return false;
    }
    return true;
}

// An item's name or value as the query spells it: escapes decoded to UTF-8.
std::optional<QString> decoded(QStringView part)
{
    // Stateless makes a sequence cut off at the end an error instead of input held for a next
    // call: "%C3%A9" decodes to one letter, "%C3" alone gives nullopt.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArray::fromPercentEncoding(part.toLatin1()));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

void checkQueryItems(const LinkComponents &link)
{
    QList<LinkComponents::QueryItem> spelled;
    if (link.query()) {
        // Splitting comes before decoding, so an escaped "%26" or "%3D" stays inside its name or
        // value. "a=1&&b&c=" spells three items: a with "1", b with no value, c with an empty one.
        // Only the first equals sign divides, so "a=b=c" has the value "b=c".
        for (const QStringView piece : QStringView(*link.query()).split(u'&', Qt::SkipEmptyParts)) {
            const qsizetype equals = piece.indexOf(u'=');
            const auto name = decoded(equals < 0 ? piece : piece.first(equals));
            FUZZ_CHECK(name.has_value());
            std::optional<QString> value;
            if (equals >= 0) {
                value = decoded(piece.sliced(equals + 1));
                FUZZ_CHECK(value.has_value());
            }
            spelled.append({*name, value});
        }
    }
    FUZZ_CHECK(link.queryItems() == spelled);
    for (const LinkComponents::QueryItem &item : spelled) {
        // With repeated names the earliest item decides, even when it has no value: "id&id=2" must
        // give none for id. The search always finds something, at the latest the item itself, so
        // first can be dereferenced.
        const auto first = std::find_if(spelled.cbegin(), spelled.cend(),
                                        [&](const auto &other) { return other.name == item.name; });
        FUZZ_CHECK(link.firstQueryValue(item.name) == first->value);
    }
}

void checkComponents(const QString &text, const std::optional<LinkComponents> &link)
{
    if (!link)
        return;
    FUZZ_CHECK(text.size() <= LinkComponents::maxLength);
    FUZZ_CHECK(isPrintableAscii(text));
    FUZZ_CHECK(wellFormedEscapes.match(text).hasMatch());
    FUZZ_CHECK(schemeShape.match(link->scheme()).hasMatch());

    // Nothing is lost, changed or moved between parts. A "//" with nothing after it names no
    // host, but it stays in the text.
    const bool emptyHost = !link->host() && text.startsWith(link->scheme() + u"://"_s);
    // A part that is present but empty still puts back its delimiter, which is why the optionals
    // are tested and not their text: "a:b?" has an empty query, "a:b" has none.
    QString rebuilt = link->scheme() + u':';
    if (link->host() || emptyHost)
        rebuilt += u"//"_s + link->host().value_or(QString());
    rebuilt += link->path();
    if (link->query())
        rebuilt += u'?' + *link->query();
    if (link->fragment())
        rebuilt += u'#' + *link->fragment();
    FUZZ_CHECK(rebuilt == text);

    if (link->host()) {
        FUZZ_CHECK(!link->host()->isEmpty());
        for (const QChar refused : u"@:%[]/?#"_s)
            FUZZ_CHECK(!link->host()->contains(refused));
    }
    if (link->host() || emptyHost)
        FUZZ_CHECK(link->path().isEmpty() || link->path().startsWith(u'/'));
    FUZZ_CHECK(!link->path().contains(u'?') && !link->path().contains(u'#'));
    FUZZ_CHECK(!link->query() || !link->query()->contains(u'#'));
    checkQueryItems(*link);
}

// One of the application's links, written in lower case with one of its hosts.
std::optional<DeepLinkHost> appHost(const std::optional<LinkComponents> &link)
{
    if (!link || link->scheme() != appURLScheme || !link->host())
        return std::nullopt;
    return DeepLinkHost::fromRawValue(*link->host());
}

void checkAppLinks(const QString &text, const std::optional<LinkComponents> &link)
{
    const std::optional<DeepLinkHost> host = appHost(link);
    const std::optional<DeepLinkRoute> route = LinkParser::parseDeepLink(text);
    const auto hostIs = [&](DeepLinkHost::Value value) {
        return host && host->value() == value;
    };
    // The whatsNew host is not in this list, so parseDeepLink must give no route for it;
    // parseWhatsNewLink reads it below.
    const bool routed = hostIs(DeepLinkHost::safeToSpend) || hostIs(DeepLinkHost::budget)
            || hostIs(DeepLinkHost::budgets) || hostIs(DeepLinkHost::bills);
    FUZZ_CHECK(route.has_value() == routed);
    if (route) {
        // Dereferencing link is sound here: a route implies one of the four hosts, and appHost
        // gives a host only when link is set.
        const std::optional<QString> id = link->firstQueryValue(u"id");
        const bool namesBudget
                = hostIs(DeepLinkHost::budget) && id && uuidShape.match(*id).hasMatch();
        FUZZ_CHECK((route->kind() == DeepLinkRoute::Kind::budget) == namesBudget);
        FUZZ_CHECK(route->budgetId() == (namesBudget ? id : std::nullopt));
        // A budget host without a well-formed id falls back to the list: with "id=7" the kind must
        // be budgets and budgetId empty.
        if (!namesBudget) {
            const auto expected = hostIs(DeepLinkHost::safeToSpend)
                    ? DeepLinkRoute::Kind::safeToSpend
                    : hostIs(DeepLinkHost::bills) ? DeepLinkRoute::Kind::bills
                                                  : DeepLinkRoute::Kind::budgets;
            FUZZ_CHECK(route->kind() == expected);
        }
    }

    const std::optional<QString> item = LinkParser::parseWhatsNewLink(text);
    // Only the first id counts, and an empty one is the same as none: "id=&id=x" must give no
    // item.
    const std::optional<QString> itemId
            = hostIs(DeepLinkHost::whatsNew) ? link->firstQueryValue(u"id") : std::nullopt;
    FUZZ_CHECK(item == (itemId && !itemId->isEmpty() ? itemId : std::nullopt));
}

void checkCodeLinks(const QUrl &url)
{
    const std::optional<LinkCode> linkCode = HandoffCodeStore::parseLink(url);
    const std::optional<QString> page = HandoffCodeStore::webLinkPage(url);
    // A page may be named without any code being found, so this is checked before the early
    // return.
    FUZZ_CHECK(!page || *page == u"verify-email"_s || *page == u"reset-password"_s);
    if (!linkCode)
        return;
    FUZZ_CHECK(url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0);
    switch (linkCode->kind) {
    case LinkCode::Kind::handoff:
        FUZZ_CHECK(handoffCodeShape.match(linkCode->code).hasMatch());
        FUZZ_CHECK(!page);
        break;
    case LinkCode::Kind::join:
    case LinkCode::Kind::sharedBudgetJoin:
        FUZZ_CHECK(joinTokenShape.match(linkCode->code).hasMatch());
        FUZZ_CHECK(!page);
        break;
    // The code's own shape is left open for these two kinds; what is required is that it is not
    // empty and that webLinkPage names the matching page.
    case LinkCode::Kind::verifyEmail:
        FUZZ_CHECK(!linkCode->code.isEmpty() && page == u"verify-email"_s);
        break;
    case LinkCode::Kind::resetPassword:
        FUZZ_CHECK(!linkCode->code.isEmpty() && page == u"reset-password"_s);
        break;
    }
}

void checkCodes(const QString &text)
{
    if (const std::optional<QString> code = HandoffCodeStore::normalize(text)) {
        FUZZ_CHECK(handoffCodeShape.match(*code).hasMatch());
        // Normalizing must be idempotent: a code already in its final form comes back unchanged.
        // The join token below is held to the same rule.
        FUZZ_CHECK(HandoffCodeStore::normalize(*code) == code);
    }
    if (const std::optional<QString> code = HandoffCodeStore::code(text))
        FUZZ_CHECK(handoffCodeShape.match(*code).hasMatch());
    if (const std::optional<QString> token = HandoffCodeStore::joinToken(text)) {
        FUZZ_CHECK(joinTokenShape.match(*token).hasMatch());
        FUZZ_CHECK(HandoffCodeStore::joinToken(*token) == token);
    }
    if (const std::optional<QString> value = HandoffCodeStore::queryValue(u"code", text))
        FUZZ_CHECK(!value->isEmpty());
}

void checkLink(const QString &text)
{
    const std::optional<LinkComponents> link = LinkComponents::read(text);
    // LinkParser gets only the text, and its answers are then compared with this reading, so
    // checkComponents verifies the reading first.
    checkComponents(text, link);
    checkAppLinks(text, link);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Invalid UTF-8 turns into replacement characters, which lie outside printable ASCII, so
    // LinkComponents has to refuse such a text as written.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkLink(text);
    checkCodes(text);
    // The application receives links as strict URLs and reads their fully encoded text.
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid()) {
        // The encoded form can be accepted where the raw text was not, since characters outside
        // ASCII become percent escapes.
        checkLink(url.toString(QUrl::FullyEncoded));
        checkCodeLinks(url);
    }
    return 0;
}
