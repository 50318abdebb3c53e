/*
 * Turns the text of a link into a destination or a what's-new id. Both parsers go through
 * readAppLink(), which refuses a foreign scheme or an unknown host, and then choose by host and
 * read the "id" query item where they need one.
 */
#include "Shared/LinkParser.h"

#include "Shared/DeepLinkHost.h"
#include "Shared/LinkComponents.h"

#include <QRegularExpression>

#include <utility>

namespace {

using namespace Qt::StringLiterals;

struct AppLink
{
    LinkComponents components;
    DeepLinkHost host;
};

// A link in the application's scheme, written in lower case, with one of our hosts.
std::optional<AppLink> readAppLink(QStringView text)
{
    auto components = LinkComponents::read(text);
    if (!components || components->scheme() != appURLScheme || !components->host()) {
        return std::nullopt;
    }
    const auto host = DeepLinkHost::fromRawValue(*components->host());
    if (!host) {
        return std::nullopt;
    }
    return AppLink {*std::move(components), *host};
}

bool isUuidText(const QString &text)
{
    // Compiled once, on the first call, and anchored at both ends, so a UUID with other text
    // around it does not match.
    static const QRegularExpression uuid(QRegularExpression::anchoredPattern(
            u"[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}"_s));
    return uuid.match(text).hasMatch();
}

DeepLinkRoute budgetRoute(const LinkComponents &link)
{
    const auto id = link.firstQueryValue(u"id");
    return id && isUuidText(*id) ? DeepLinkRoute::budget(*id) : DeepLinkRoute::budgets();
}

} // namespace

namespace LinkParser {

const QSet<QString> &appURLSchemes()
{
    static const QSet<QString> schemes {appURLScheme};
    return schemes;
}

std::optional<DeepLinkRoute> parseDeepLink(QStringView link)
{
    const auto appLink = readAppLink(link);
    if (!appLink) {
        return std::nullopt;
    }
    switch (appLink->host.value()) {
    case DeepLinkHost::safeToSpend:
        return DeepLinkRoute::safeToSpend();
    case DeepLinkHost::budget:
        return budgetRoute(appLink->components);
    case DeepLinkHost::budgets:
        return DeepLinkRoute::budgets();
    case DeepLinkHost::bills:
        return DeepLinkRoute::bills();
    // Known hosts that are no destination here give none, as an unknown host does. Listing them
    // instead of using a default lets the compiler point here when a host is added.
    case DeepLinkHost::loginCode:
    case DeepLinkHost::verify:
    case DeepLinkHost::resetPassword:
    case DeepLinkHost::bankConnected:
    case DeepLinkHost::whatsNew:
    case DeepLinkHost::challenges:
        break;
    }
    return std::nullopt;
}

std::optional<QString> parseWhatsNewLink(QStringView link)
{
    const auto appLink = readAppLink(link);
    if (!appLink || appLink->host != DeepLinkHost::whatsNew) {
        return std::nullopt;
    }
    auto id = appLink->components.firstQueryValue(u"id");
    if (!id || id->isEmpty()) {
        return std::nullopt;
    }
    // Already percent-decoded; unlike a budget's id it need not be a UUID.
    return id;
}

} // namespace LinkParser
