// AppRouter::handleIncomingURL: every link that reaches the application, from the desktop, a
// second launch, the web sign-in, help or what's new. Links come from outside: any program and
// any web page can open one, so a link may only do what its sender is entitled to ask for. It
// can fill in a code the user is waiting for, never start something the user did not start.

#include "ViewModels/App/AppRouter.h"

#include "Platform/Logging.h"
#include "Services/BankConsentRelay.h"
#include "Services/HandoffCodeStore.h"
#include "Services/PendingAuthStore.h"
#include "Services/WhatsNewStore.h"
#include "Shared/DeepLinkHost.h"
#include "Shared/LinkComponents.h"
#include "Shared/LinkParser.h"
#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/TabRouter.h"

#include <QMap>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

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
    if (const auto linkCode = HandoffCodeStore::parseLink(url)) {
        handleLinkCode(*linkCode, url);
        return;
    }
    // A sign-in page of the web application without its code is of no use in the browser either.
    if (HandoffCodeStore::webLinkPage(url))
        return;
    // Only encrypted pages open: a plain http link could be changed on its way, and other
    // schemes would start other programs on a sender's behalf.
    if (url.scheme() == u"https"_s) {
        if (!m_pageLimit.admit()) {
            qCWarning(lcPlatform).noquote()
                    << "Dropped a web link: links open at most one page a second;"
                    << Logging::schemeAndHost(url);
            return;
        }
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
        if (challengeId.isEmpty() || code.isEmpty())
            return;
        // Signed in, a code has nothing left to sign in to; one a previous session left behind
        // goes too.
        if (m_isAuthenticated) {
            setPendingLoginCode(std::nullopt);
            return;
        }
        if (awaitsCodeFor(challengeId))
            setPendingLoginCode(PendingLoginCode {challengeId, code});
        return;
    }
    case DeepLinkHost::verify:
        if (const auto code = HandoffCodeStore::queryValue(u"code", link->query());
            code && !m_isAuthenticated) {
            setPendingVerificationCode(code);
        }
        return;
    case DeepLinkHost::resetPassword:
        if (const auto code = HandoffCodeStore::queryValue(u"code", link->query());
            code && !m_isAuthenticated) {
            setPendingPasswordResetCode(code);
        }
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

void AppRouter::handleLinkCode(const LinkCode &linkCode, const QUrl &url)
{
    switch (linkCode.kind) {
    case LinkCode::Kind::handoff:
        // Kept signed out too: the next sign-in redeems it. Redeeming only adds charges for the
        // user to confirm, so a link may start it.
        HandoffCodeStore(m_dependencies.defaults).keep(linkCode.code);
        if (m_isAuthenticated && m_dependencies.redeemPendingHandoff)
            m_dependencies.redeemPendingHandoff();
        return;
    case LinkCode::Kind::join:
        // The home screen offers the join for the user to accept; nothing is joined from here.
        if (m_isAuthenticated && !WhatsNewStore::shared()->deferDeepLink(url)) {
            const auto tabs = TabRouter::shared();
            tabs->setSelection(int(MainSection::home));
            tabs->setJoinCodeToOpen(linkCode.code);
        }
        return;
    case LinkCode::Kind::sharedBudgetJoin:
        if (m_isAuthenticated && !WhatsNewStore::shared()->deferDeepLink(url)) {
            const auto tabs = TabRouter::shared();
            tabs->setShowSafeToSpendBreakdown(false);
            tabs->setSelection(int(MainSection::budgets));
            tabs->setBudgetsSegment(TabRouter::BudgetsSegment::shared);
            tabs->setSharedBudgetJoinCode(linkCode.code);
        }
        return;
    case LinkCode::Kind::verifyEmail:
        if (!m_isAuthenticated)
            setPendingVerificationCode(linkCode.code);
        return;
    case LinkCode::Kind::resetPassword:
        if (!m_isAuthenticated)
            setPendingPasswordResetCode(linkCode.code);
        return;
    }
}
