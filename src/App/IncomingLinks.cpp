// AppRouter::handleIncomingURL: every link that reaches the application, from the desktop, a
// second launch, the web sign-in, help or what's new. Links come from outside: any program and
// any web page can open one, so a link may only do what its sender is entitled to ask for. It
// can fill in a code the user is waiting for, never start something the user did not start.

#include "App/AppRouter.h"

#include "App/BankConsentRelay.h"
#include "App/PendingAuthStore.h"
#include "App/TabRouter.h"
#include "Services/WhatsNewStore.h"
#include "Shared/DeepLinkHost.h"
#include "Shared/LinkComponents.h"
#include "Shared/LinkParser.h"

#include <QByteArray>
#include <QMap>
#include <QStringDecoder>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

// The value of the first pair named `name` in a query written as a web form writes it: '+' is a
// space, then escapes are decoded. Verification and reset codes come in that form. None without
// such a pair or when its value is not UTF-8.
std::optional<QString> formValue(QStringView name, const std::optional<QString> &query)
{
    if (!query)
        return std::nullopt;
    for (const QStringView pair : QStringView(*query).split(u'&')) {
        const qsizetype equals = pair.indexOf(u'=');
        const QStringView pairName = equals < 0 ? pair : pair.first(equals);
        if (QByteArray::fromPercentEncoding(pairName.toLatin1()) != name.toUtf8())
            continue;
        const QStringView value = equals < 0 ? QStringView() : pair.sliced(equals + 1);
        QByteArray bytes = value.toLatin1();
        bytes.replace('+', ' ');
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = decoder.decode(QByteArray::fromPercentEncoding(bytes));
        if (decoder.hasError())
            return std::nullopt;
        return decoded;
    }
    return std::nullopt;
}

// The query items as the consent page sent them; a later item of a name wins, an item without a
// value is left out.
QMap<QString, QString> consentParameters(const LinkComponents &link)
{
    QMap<QString, QString> parameters;
    for (const auto &item : link.queryItems()) {
        if (item.value)
            parameters.insert(item.name, *item.value);
    }
    return parameters;
}

// A code is auto-submitted only for a login this device started: otherwise a link could sign the
// user into the sender's account, whose code the sender knows.
bool awaitsCodeFor(const QString &challengeId)
{
    const auto step = PendingAuthStore::load();
    if (!step)
        return false;
    const auto *loginCode = std::get_if<PendingAuthStep::LoginCode>(&step->value);
    return loginCode && loginCode->challengeId == challengeId;
}

} // namespace

void AppRouter::handleIncomingURL(const QUrl &url)
{
    // Only encrypted pages open: a plain http link could be changed on its way, and other
    // schemes would start other programs on a sender's behalf.
    if (url.scheme() == u"https"_s) {
        if (m_dependencies.openInBrowser)
            m_dependencies.openInBrowser(url);
        return;
    }

    const QString text = url.toString(QUrl::FullyEncoded);
    const auto link = LinkComponents::read(text);
    if (!link || !LinkParser::appURLSchemes().contains(link->scheme().toLower()) || !link->host())
        return;
    const auto host = DeepLinkHost::fromRawValue(*link->host());
    if (!host)
        return;

    switch (host->value()) {
    case DeepLinkHost::loginCode: {
        const QString challengeId = link->firstQueryValue(u"challengeId").value_or(QString());
        const QString code = link->firstQueryValue(u"code").value_or(QString());
        if (m_isAuthenticated || challengeId.isEmpty() || code.isEmpty()
            || !awaitsCodeFor(challengeId)) {
            return;
        }
        setPendingLoginCode(PendingLoginCode {challengeId, code});
        return;
    }
    case DeepLinkHost::verify:
        if (const auto code = formValue(u"code", link->query()); code && !m_isAuthenticated)
            setPendingVerificationCode(code);
        return;
    case DeepLinkHost::resetPassword:
        if (const auto code = formValue(u"code", link->query()); code && !m_isAuthenticated)
            setPendingPasswordResetCode(code);
        return;
    case DeepLinkHost::bankConnected:
        // Taken only by a connect flow of this device that awaits consent, once.
        BankConsentRelay::shared()->deliver(consentParameters(*link));
        return;
    case DeepLinkHost::safeToSpend:
    case DeepLinkHost::budget:
    case DeepLinkHost::budgets:
    case DeepLinkHost::bills:
        if (!m_isAuthenticated)
            return;
        if (const auto route = LinkParser::parseDeepLink(text)) {
            if (!WhatsNewStore::shared()->deferDeepLink(url))
                TabRouter::shared()->openLinkTarget(*route, true);
        }
        return;
    case DeepLinkHost::whatsNew:
        if (!m_isAuthenticated)
            return;
        if (const auto itemID = LinkParser::parseWhatsNewLink(text)) {
            const auto store = WhatsNewStore::shared();
            store->setDeepLinkArrived(true);
            store->setPendingItemID(itemID);
        }
        return;
    case DeepLinkHost::challenges:
        if (!m_isAuthenticated) {
            setPendingChallenges(true);
        } else if (!WhatsNewStore::shared()->deferDeepLink(url)) {
            TabRouter::shared()->openChallenges();
        }
        return;
    }
}
