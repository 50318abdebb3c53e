#include "ViewModels/Rewards/LeaderboardScreen.h"

#include "Services/GamificationService.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/CppOwnership.h"

#include <utility>

namespace {

std::function<LeaderboardScreen::Dependencies()> &installedBoardDependencies()
{
    static std::function<LeaderboardScreen::Dependencies()> make;
    return make;
}

LeaderboardScreen::Dependencies boardDependencies()
{
    if (const auto &make = installedBoardDependencies())
        return make();
    return {.service = std::make_shared<GamificationService>(), .router = TabRouter::shared()};
}

} // namespace

LeaderboardScreen::LeaderboardScreen(QObject *parent)
    : LeaderboardScreen(boardDependencies(), parent)
{ }

LeaderboardScreen::LeaderboardScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_model(m_dependencies.service)
    , m_friends(m_dependencies.service)
{
    keptByCpp(&m_weekly);
    keptByCpp(&m_monthly);
    keptByCpp(&m_friends);
    connect(&m_model, &LeaderboardViewModel::isLoadingChanged, this,
            &LeaderboardScreen::isLoadingChanged);
    connect(&m_model, &LeaderboardViewModel::errorChanged, this, &LeaderboardScreen::errorChanged);
    connect(&m_model, &LeaderboardViewModel::weeklyChanged, this,
            [this] { m_weekly.show(m_model.weekly()); });
    connect(&m_model, &LeaderboardViewModel::monthlyChanged, this,
            [this] { m_monthly.show(m_model.monthly()); });
    connect(m_dependencies.router.get(), &TabRouter::joinCodeToOpenChanged, this,
            &LeaderboardScreen::consumeJoinCode);
}

LeaderboardScreen::~LeaderboardScreen() = default;

void LeaderboardScreen::setMakeDependencies(std::function<Dependencies()> make)
{
    installedBoardDependencies() = std::move(make);
}

void LeaderboardScreen::setSelectedTab(int tab)
{
    if (tab == m_selectedTab)
        return;
    m_selectedTab = tab;
    Q_EMIT selectedTabChanged();
}

void LeaderboardScreen::appear()
{
    consumeJoinCode();
    auto loading = m_model.loadIfNeeded();
}

QCoro::Task<> LeaderboardScreen::refresh()
{
    return m_model.refresh();
}

void LeaderboardScreen::consumeJoinCode()
{
    TabRouter &router = *m_dependencies.router;
    const std::optional<QString> code = router.joinCodeToOpen();
    if (!code)
        return;
    router.setJoinCodeToOpen(std::nullopt);
    setSelectedTab(Friends);
    m_friends.setJoinCode(*code);
    m_friends.setShowJoin(true);
}
