/*
 * Joins the leaderboard's model, the friend groups and the app's router into one object for the
 * view. Data flows one way: the model changes, its signals copy the boards into the two page
 * objects, and updateBoardStates then derives what each page shows. Join codes come in from the
 * router, either at appear() or through its change signal, and both paths end in consumeJoinCode.
 */
#include "ViewModels/Rewards/LeaderboardScreen.h"

#include "Services/GamificationService.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"

#include <utility>

LeaderboardScreen::LeaderboardScreen(QObject *parent)
    : LeaderboardScreen(ScreenWiring<LeaderboardScreen>::dependencies(), parent)
{ }

LeaderboardScreen::LeaderboardScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_model(m_dependencies.service)
    , m_friends(m_dependencies.service)
    , m_weekly([this] { auto reloading = m_model.refresh(); })
    , m_monthly([this] { auto reloading = m_model.refresh(); })
{
    // These three live inside the screen and are handed out by pointer, so nothing but the
    // screen's own destruction may delete them.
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
    // A missing board changes its look both when it arrives and when loading starts or stops, so
    // all three signals lead to the same recalculation.
    for (const auto changed :
         {&LeaderboardViewModel::isLoadingChanged, &LeaderboardViewModel::weeklyChanged,
          &LeaderboardViewModel::monthlyChanged})
        connect(&m_model, changed, this, &LeaderboardScreen::updateBoardStates);
    // The failure's sentence follows a change of language.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &LeaderboardScreen::updateBoardStates);
    // This reports changes only; a code left before the screen was made is picked up by appear().
    connect(m_dependencies.router.get(), &TabRouter::joinCodeToOpenChanged, this,
            &LeaderboardScreen::consumeJoinCode);
}

LeaderboardScreen::~LeaderboardScreen() = default;

void LeaderboardScreen::setSelectedTab(int tab)
{
    if (tab == m_selectedTab)
        return;
    m_selectedTab = tab;
    Q_EMIT selectedTabChanged();
}

void LeaderboardScreen::appear()
{
    // The code goes first, so the page is already chosen when the load begins. A QCoro task starts
    // at once and runs on after the local that holds it is gone.
    consumeJoinCode();
    auto loading = m_model.loadIfNeeded();
}

QCoro::Task<> LeaderboardScreen::refresh()
{
    return m_model.refresh();
}

void LeaderboardScreen::updateBoardStates()
{
    const auto update
            = [this](LeaderboardBoard &page, const std::optional<LeaderboardResponse> &board) {
                  ScreenState &state = *page.state();
                  // Holding a board outranks loading. With weekly held and monthly missing, a
                  // refresh leaves weekly answered and sets monthly asking; if it fails, only
                  // monthly turns to failed.
                  if (board)
                      state.setAnswered(false);
                  else if (m_model.isLoading())
                      state.setAsking();
                  else
                      state.setFailed(LocalizedText(&LeaderboardViewModel::loadFailedText));
              };
    update(m_weekly, m_model.weekly());
    update(m_monthly, m_model.monthly());
}

void LeaderboardScreen::consumeJoinCode()
{
    TabRouter &router = *m_dependencies.router;
    const std::optional<QString> code = router.joinCodeToOpen();
    if (!code)
        return;
    // The code is a copy, so clearing the router does not touch it. Clearing before acting also
    // means that a nested call through joinCodeToOpenChanged finds nothing and returns.
    router.setJoinCodeToOpen(std::nullopt);
    setSelectedTab(Friends);
    // Set before the sheet is shown, so the sheet opens with the code in place.
    m_friends.setJoinCode(*code);
    m_friends.setShowJoin(true);
}
