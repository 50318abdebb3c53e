/*
 * Turns the state of the shared services and of two owned models into texts and signals for the
 * profile page, and the page's events into coroutines on those models. The text getters keep no
 * copy: they compute on each read, and the constructor's connections say when to read again. Badge
 * requests wait in the router until appeared() has run, and are then cleared and passed on as a
 * signal. Overlapping refreshes are counted, so the busy state ends with the last of them.
 */
#include "ViewModels/Settings/ProfileScreen.h"

#include "Platform/Async.h"
#include "Platform/BrowserOpening.h"
#include "Services/AccountDeletionStore.h"
#include "Services/CurrencyStore.h"
#include "Services/IdeaBoardProviding.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/MakerPages.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"

#include <QPointer>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

ProfileScreen::ProfileScreen(QObject *parent)
    : ProfileScreen(ScreenWiring<ProfileScreen>::dependencies(), parent)
{ }

ProfileScreen::ProfileScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_profile(std::make_unique<ProfileViewModel>(m_dependencies.profile))
    , m_ideaBoard(std::make_unique<IdeaBoardViewModel>(m_dependencies.ideaBoard))
{
    // The unique_ptrs own both models while QML also reaches them through properties, so nothing
    // on the QML side may delete them.
    keptByCpp(m_profile.get());
    keptByCpp(m_ideaBoard.get());
    connect(m_profile.get(), &ProfileViewModel::gamificationChanged, this,
            &ProfileScreen::progressChanged);
    // A new language changes no progress data, but the texts are translated when read, so they
    // have to be read again.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &ProfileScreen::progressChanged);
    connect(m_dependencies.currency.get(), &CurrencyStore::displayCurrencyChanged, this,
            &ProfileScreen::displayCurrencyChanged);
    // Before appeared() has run the request stays in the router, where appeared() picks it up.
    connect(m_dependencies.router.get(), &TabRouter::badgeToOpenChanged, this, [this] {
        if (m_hasAppeared)
            takeBadgeRequest();
    });
}

ProfileScreen::~ProfileScreen() = default;

QString ProfileScreen::xpText() const
{
    const auto &game = m_profile->gamification();
    return AppLanguage::localized("%1 XP").arg(game ? game->score : 0);
}

QString ProfileScreen::levelName() const
{
    const auto &game = m_profile->gamification();
    return game ? game->levelName : QString();
}

QString ProfileScreen::streakText() const
{
    const auto &game = m_profile->gamification();
    return AppLanguage::localizedPlural("%n day streak", game ? game->streakDays : 0);
}

QString ProfileScreen::badgesText() const
{
    const auto &game = m_profile->gamification();
    if (!game)
        return {};
    // Only earned badges count: two earned out of five give the plural text for 2, none earned
    // gives an empty string.
    const auto earned = std::count_if(game->badges.cbegin(), game->badges.cend(),
                                      [](const Badge &badge) { return badge.isEarned; });
    return earned > 0 ? AppLanguage::localizedPlural("%n badges", earned) : QString();
}

QString ProfileScreen::displayCurrency() const
{
    return m_dependencies.currency->displayCurrency();
}

void ProfileScreen::appeared()
{
    // Set before the first take, so that requests made from here on are taken by the router
    // connection.
    m_hasAppeared = true;
    takeBadgeRequest();
    // Neither task is awaited: a QCoro coroutine starts at once and goes on after its Task object
    // is gone, so both run side by side.
    auto loading = m_profile->loadIfNeeded();
    auto checking = m_ideaBoard->checkAvailability(m_lifetime.token());
}

void ProfileScreen::takeBadgeRequest()
{
    const std::optional<QString> badge = m_dependencies.router->badgeToOpen();
    if (!badge)
        return;
    // Cleared before the signal, so that a slot which leads back here finds no request and one
    // request is answered once.
    m_dependencies.router->setBadgeToOpen(std::nullopt);
    Q_EMIT rewardsRequested(*badge);
}

QCoro::Task<> ProfileScreen::refresh()
{
    // Turns null if the screen is destroyed while the coroutine is suspended.
    const QPointer<ProfileScreen> self(this);
    // The deletion store is shared: the frame keeps it for a refresh that outlives the screen.
    const std::shared_ptr<AccountDeletionStore> deletion = m_dependencies.deletion;
    // A count rather than a flag: two overlapping refreshes take it through 1, 2, 1, 0, and only
    // the first 1 and the final 0 signal.
    ++m_refreshes;
    if (m_refreshes == 1)
        Q_EMIT isRefreshingChanged();
    std::vector<QCoro::Task<>> both;
    both.push_back(m_profile->load());
    both.push_back(deletion->refresh());
    auto all = Async::whenAll(std::move(both));
    try {
        co_await all;
    } catch (const std::exception &) {
        // Each keeps what it showed when its fetch fails.
    }
    // No member may be touched after the wait until this check; the count went with the screen.
    if (!self)
        co_return;
    --m_refreshes;
    if (m_refreshes == 0)
        Q_EMIT isRefreshingChanged();
}

void ProfileScreen::startRefresh()
{
    auto refreshing = refresh();
}

void ProfileScreen::addBankClosed()
{
    // Uses load() and not loadIfNeeded(), because the profile loaded on appearing does not have
    // the new bank yet.
    auto loading = m_profile->load();
}

void ProfileScreen::openIdeaBoard()
{
    auto opening = openBoardInBrowser();
}

QCoro::Task<> ProfileScreen::openBoardInBrowser()
{
    // The dependencies are read after the wait, so the wait is tied to the screen's lifetime
    // token. Without a link nothing is opened.
    auto taking = m_ideaBoard->takeBoardLink(m_lifetime.token());
    if (const std::optional<QUrl> link = co_await taking)
        m_dependencies.browser->openInBrowser(*link);
}

void ProfileScreen::openSupportPage()
{
    m_dependencies.browser->openInBrowser(MakerPages::supportPageURL());
}
