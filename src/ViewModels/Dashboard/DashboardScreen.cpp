/*
 * Joins the home model, the inbox, the cards and the sheets into one object for QML. Changes in
 * the model and the stores go through m_sectionNews, which updates the section states and then
 * tells the views, once for a whole landing snapshot. Requests left on the router are taken off it
 * and turned into sheets or signals, and what a closed sheet leaves to do is in sheetClosed().
 * Work that waits holds a QPointer or its own shared pointers, and the destructor cancels m_waits,
 * so that a resumed step finds out that the screen has gone.
 */
#include "ViewModels/Dashboard/DashboardScreen.h"

#include "Models/ChallengeCardPresentation.h"
#include "Models/TransactionChanges.h"
#include "Platform/Async.h"
#include "Platform/UserDefaults.h"
#include "Services/AnalyticsTracking.h"
#include "Services/CDRDisclosureService.h"
#include "Services/CoinStore.h"
#include "Services/OffboardedStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/UserStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Dashboard/HomeLaunchSequence.h"
#include "ViewModels/Dashboard/NotificationBadge.h"
#include "ViewModels/Dashboard/NotificationsViewModel.h"
#include "ViewModels/Dashboard/OnboardingChecklistSnooze.h"
#include "ViewModels/Goals/GoalsHost.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/RetryHint.h"

#include <QPointer>

#include <cmath>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

DashboardScreen::DashboardScreen(QObject *parent)
    : DashboardScreen(ScreenWiring<DashboardScreen>::dependencies(), parent)
{ }

// The members after m_dependencies are built from it and not from the moved-from argument, so it
// must stay declared ahead of them.
DashboardScreen::DashboardScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_home(m_dependencies.home)
    , m_inbox(NotificationsViewModel::create(m_dependencies.notifications))
    , m_accountsState([this] { refreshHome(); })
    , m_transactionsState([this] { refreshHome(); })
    , m_onboardingDismissed(OnboardingChecklistSnooze::isSnoozed())
    , m_clock(m_dependencies.clock ? m_dependencies.clock : DayClock::shared())
    , m_cards(m_home, m_dependencies.recurring, m_clock)
    , m_netWorth(m_home, m_clock)
    , m_progress(m_home, m_dependencies.coins)
    , m_celebrations(m_home)
    , m_sectionNews(*m_home, this,
                    [this] {
                        // Before the news: the views read the sections' states as they hear it.
                        tellSections();
                        Q_EMIT sectionsChanged();
                    })
    , m_detail(*this, m_clock)
{
    // QML reads these through properties and must never collect them.
    for (QObject *object : std::initializer_list<QObject *> {
                 m_home.get(), m_inbox.get(), &m_netWorth, &m_progress, &m_celebrations, &m_sheets})
        keptByCpp(object);
    // Lacking either the router or the service, the offer stays empty and checkDisclosurePrompt()
    // returns at once.
    if (m_dependencies.appRouter && m_dependencies.disclosure) {
        m_disclosureOffer.emplace(m_dependencies.disclosure, *m_dependencies.appRouter,
                                  m_dependencies.testSwitches);
        connect(m_dependencies.appRouter.get(), &AppRouter::pendingCDRDisclosurePromptChanged, this,
                &DashboardScreen::checkDisclosurePrompt);
    }
    // Single shot, because stepJoinPresenter() starts it again whenever a decision names a time to
    // look again.
    m_joinRecheck.setSingleShot(true);
    connect(&m_joinRecheck, &QTimer::timeout, this, &DashboardScreen::stepJoinPresenter);
    watch();
    watchJoinPresentation();
    // The connections report later changes, so the states the model already has are told once
    // here.
    tellSections();
}

DashboardScreen::~DashboardScreen()
{
    // A sign-out takes the screen away while the sheet of its challenge may stand a moment more.
    if (m_dailyChallenge)
        m_dailyChallenge->release();
    // What home and the inbox were reading has nobody to show it to; marks sent from the inbox
    // still finish. The steps those reads resume must find the screen gone first, and a step
    // after home's refresh may still ask the inbox: home goes before it.
    m_waits.cancel();
    m_home->stopReading();
    m_inbox->cancelReads();
}

void DashboardScreen::watch()
{
    // While a snapshot lands, request() holds the news, so a dozen signals in a row give the views
    // one sectionsChanged, with all the new values in place.
    const auto sectionsMayHaveChanged = [this] {
        m_sectionNews.request();
    };
    connect(&m_cards, &HomeCards::rowsChanged, this, sectionsMayHaveChanged);
    DashboardViewModel *home = m_home.get();
    // The section rules further down read these values. A rule that comes to depend on another
    // value of the home model needs a signal for it connected too, or its section keeps its old
    // state until something else changes.
    for (const auto signal :
         {&DashboardViewModel::errorChanged, &DashboardViewModel::isLoadingChanged,
          &DashboardViewModel::answersChanged, &DashboardViewModel::gamificationProfileChanged,
          &DashboardViewModel::currentQuestChanged, &DashboardViewModel::activeChallengesChanged,
          &DashboardViewModel::activeDailyChallengesChanged,
          &DashboardViewModel::dailyChallengesExistedChanged,
          &DashboardViewModel::joinableChallengesChanged}) {
        connect(home, signal, this, sectionsMayHaveChanged);
    }
    for (const auto signal : {&DashboardViewModel::joinableChallengesChanged,
                              &DashboardViewModel::activeChallengesChanged})
        connect(home, signal, this, &DashboardScreen::retellDetail);
    connect(m_dependencies.users.get(), &UserStore::userChanged, this, sectionsMayHaveChanged);
    connect(m_dependencies.offboarded.get(), &OffboardedStore::noticeChanged, this,
            sectionsMayHaveChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            sectionsMayHaveChanged);
    // Home shows the newest profile any screen read, from the moment it is read.
    const auto followStanding = [home, coins = m_dependencies.coins.get()] {
        // A store without a profile leaves home's own as it is.
        if (coins->profile())
            home->followProfile(*coins->profile());
    };
    connect(m_dependencies.coins.get(), &CoinStore::profileChanged, this, followStanding);
    // A profile the store read before this screen existed gives no signal any more, so it is taken
    // over here.
    followStanding();
    connect(m_inbox.get(), &NotificationsViewModel::unreadCountChanged, this,
            &DashboardScreen::notificationBadgeValueChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &DashboardScreen::notificationBadgeValueChanged);
    // The service words the notifications in the language the request asks for: an inbox on
    // screen reads them again in the new one, in place of any read in the old one; a closed inbox
    // reads them when it opens.
    connect(AppTranslator::shared().get(), &AppTranslator::translationsInstalled, this, [this] {
        if (!m_sheets.isShown(HomeSheets::Sheet::Notifications))
            return;
        m_inbox->cancelReads();
        auto reloading = m_inbox->reload();
    });

    TabRouter *router = m_dependencies.router.get();
    connect(router, &TabRouter::showChallengesChanged, this,
            &DashboardScreen::takeRouterChallenges);
    connect(router, &TabRouter::showTransactionsChanged, this, [this, router] {
        // A change to false is no request, and that includes the change made just below, where the
        // request is taken.
        if (!router->showTransactions())
            return;
        router->setShowTransactions(false);
        // With the transactions already showing, the request is used up and the view is not asked
        // a second time.
        if (m_sheets.showTransactions())
            return;
        m_sheets.setShowTransactions(true);
        Q_EMIT transactionsRequested();
    });
    connect(router, &TabRouter::selectionChanged, this,
            [this] { m_sheets.close(HomeSheets::Sheet::Rewards); });
    connect(router, &TabRouter::badgeToOpenChanged, this, &DashboardScreen::openPendingBadge);
    connect(m_dependencies.lock.get(), &AppLock::isLockedChanged, this,
            &DashboardScreen::openPendingBadge);
    connect(m_dependencies.appState.get(), &MacAppState::isActiveChanged, this, [this] {
        if (m_dependencies.appState->isActive())
            refreshInbox();
    });
    connect(&m_sheets, &HomeSheets::closed, this, &DashboardScreen::sheetClosed);
    // The model keeps the level-up until it is put away here.
    const auto followLevelUp = [this] {
        if (m_home->showLevelUp())
            m_sheets.open(HomeSheets::Sheet::LevelUp);
        else
            m_sheets.close(HomeSheets::Sheet::LevelUp);
    };
    connect(home, &DashboardViewModel::showLevelUpChanged, this, followLevelUp);
    // A level-up raised before this screen connected gives no signal, so its sheet is opened now.
    // When there is none, no sheet is open yet that would need closing.
    if (m_home->showLevelUp())
        followLevelUp();
}

// Runs the follow-up of a sheet whichever way it was closed, by the user or from code. The signal
// names the sheet but not its outcome, so a goal form closed without saving refreshes home as
// well.
void DashboardScreen::sheetClosed(HomeSheets::Sheet sheet)
{
    switch (sheet) {
    case HomeSheets::Sheet::GoalForm:
        m_home->refresh();
        break;
    case HomeSheets::Sheet::ConnectBank:
        HomeRefresh::afterConnectingBank(refreshSteps());
        break;
    case HomeSheets::Sheet::DailyChallenge:
        // Drops the challenge together with its sheet, so that selectedChallenge() is empty again
        // and its model is released.
        setSelectedChallenge(std::nullopt);
        break;
    case HomeSheets::Sheet::LevelUp:
        // Left raised in the model, the level-up would open again with the next screen made over
        // the same model.
        m_home->setShowLevelUp(false);
        break;
    // Listed one by one without a default, so that a compiler that checks enum switches can point
    // out a new sheet nobody decided about.
    case HomeSheets::Sheet::BudgetSetup:
    case HomeSheets::Sheet::GoalSuggestions:
    case HomeSheets::Sheet::CDRDisclosure:
    case HomeSheets::Sheet::Rewards:
    case HomeSheets::Sheet::Store:
    case HomeSheets::Sheet::Leaderboard:
    case HomeSheets::Sheet::DailyPrompt:
    case HomeSheets::Sheet::Notifications:
        break;
    }
}

// A profile wins over loading: a refresh keeps the strip on screen, and the placeholder stands
// while there is no profile and one may still come.
DashboardScreen::ProgressSlot DashboardScreen::progressSlot(bool hasProfile, bool isLoading)
{
    if (hasProfile)
        return ProgressSlot::Strip;
    return isLoading ? ProgressSlot::Placeholder : ProgressSlot::None;
}

int DashboardScreen::accountCount() const
{
    return int(m_home->accounts().size());
}

QVariant DashboardScreen::accountsHeaderCount() const
{
    // Zero is a real count once the section has its answer. While it is asking, or has failed, the
    // header gets no value, as a 0 there would read as having no accounts.
    const ScreenState::Phase phase = m_accountsState.phase();
    return phase == ScreenState::Phase::Ready || phase == ScreenState::Phase::Empty
            ? QVariant(accountCount())
            : QVariant();
}

bool DashboardScreen::showsErrorBanner() const
{
    // A failed accounts section already tells its failure in its own place, so the banner stands
    // back rather than say it twice.
    return !isOffboarded() && !m_home->error().value_or(QString()).isEmpty()
            && m_accountsState.phase() != ScreenState::Phase::Failed;
}

void DashboardScreen::tellSection(ScreenState &state, qsizetype rowCount, AnswerState answer,
                                  const LocalizedText &failure)
{
    // Rows win over the answer: three rows with a failed refresh still count as answered, so a
    // failure does not blank what was read before. With no rows, a received answer makes the
    // section empty, a failed one shows the failure, and anything else leaves it asking.
    if (rowCount > 0 || answer == AnswerState::received)
        state.setAnswered(rowCount == 0);
    else if (answer == AnswerState::failed)
        state.setFailed(failure);
    else
        state.setAsking();
}

void DashboardScreen::tellSections()
{
    // One cause each, so that a failure told again is no news to the banner showing it.
    static const LocalizedText accountsFailure(&DashboardViewModel::accountsFailedText);
    static const LocalizedText transactionsFailure(&DashboardScreen::transactionsFailure);
    tellSection(m_accountsState, m_home->accounts().size(), m_home->accountsAnswer(),
                accountsFailure);
    tellSection(m_transactionsState, m_home->recentTransactions().size(),
                m_home->transactionsAnswer(), transactionsFailure);
}

QString DashboardScreen::transactionsFailure()
{
    return AppLanguage::localized("Couldn't load your recent transactions. %1").arg(retryHint());
}

bool DashboardScreen::hasAccounts() const
{
    return !m_home->accounts().isEmpty();
}

DashboardScreen::ProgressSlot DashboardScreen::progressSlot() const
{
    return progressSlot(m_home->gamificationProfile().has_value(), m_home->isLoading());
}

bool DashboardScreen::showsChecklist() const
{
    return m_home->onboarding().has_value() && !m_onboardingDismissed
            && m_cards.hasChecklistSteps();
}

bool DashboardScreen::showsQuest() const
{
    return m_home->currentQuest().has_value();
}

bool DashboardScreen::showsActiveChallenges() const
{
    return !m_home->activeChallenges().isEmpty();
}

DashboardScreen::GameSection DashboardScreen::missionsSection(bool hasCards, bool failed)
{
    // No cards hides the section even after a failure; cards that outlive a failed read are shown
    // as outdated.
    if (!hasCards)
        return GameSection::Hidden;
    return failed ? GameSection::Outdated : GameSection::Cards;
}

DashboardScreen::GameSection DashboardScreen::todaysMissionsSection(bool hasCards, bool dayHadSome,
                                                                    bool failed)
{
    // An empty list is told apart by dayHadSome. A day that had no missions hides the section. A
    // day that had some counts as done, unless the read failed, since the empty list then proves
    // nothing.
    if (hasCards)
        return failed ? GameSection::Outdated : GameSection::Cards;
    if (!dayHadSome)
        return GameSection::Hidden;
    return failed ? GameSection::Failed : GameSection::Done;
}

DashboardScreen::GameSection DashboardScreen::todaysMissionsContent() const
{
    return todaysMissionsSection(!m_home->activeDailyChallenges().isEmpty(),
                                 m_home->dailyChallengesExisted(), m_home->challengesFailed());
}

QString DashboardScreen::todaysMissionsFailure() const
{
    return AppLanguage::localized("Couldn't load today's missions. %1").arg(retryHint());
}

DashboardScreen::GameSection DashboardScreen::missionsContent() const
{
    return missionsSection(m_cards.hasMissionCards(), m_home->missionsFailed());
}

bool DashboardScreen::showsJoinChallenges() const
{
    return !m_home->joinableChallenges().isEmpty();
}

bool DashboardScreen::showsRecurring() const
{
    return !m_dependencies.recurring->expenses().isEmpty();
}

bool DashboardScreen::isOffboarded() const
{
    return m_dependencies.offboarded->hasNotice();
}

QString DashboardScreen::offboardedReason() const
{
    const auto &notice = m_dependencies.offboarded->notice();
    return notice ? notice->reason.rawValue() : QString();
}

DashboardScreen::NameLine DashboardScreen::nameLine() const
{
    // A known user is named even while home loads, so a refresh does not swap the name for a
    // placeholder.
    if (m_dependencies.users->user())
        return NameLine::Name;
    return m_home->isLoading() ? NameLine::Placeholder : NameLine::None;
}

QString DashboardScreen::firstName() const
{
    const auto &user = m_dependencies.users->user();
    return user ? user->firstName : QString();
}

bool DashboardScreen::boostActive() const
{
    const auto &profile = m_home->gamificationProfile();
    return profile && profile->boostActive();
}

QString DashboardScreen::boostTimeRemaining() const
{
    const auto &profile = m_home->gamificationProfile();
    return profile ? profile->boostTimeRemaining().value_or(QString()) : QString();
}

QString DashboardScreen::notificationBadgeValue() const
{
    return NotificationBadge {m_inbox->unreadCount()}.accessibilityValue();
}

QString DashboardScreen::notificationBadgeText() const
{
    return NotificationBadge {m_inbox->unreadCount()}.badgeText();
}

void DashboardScreen::startGoalFromSuggestion(const QString &name)
{
    // Only the goal screens' suggestions sheet picks one, so the form has its goals to go to.
    handOver(HomeSheets::Sheet::GoalSuggestions, [this, name] {
        m_sheets.open(HomeSheets::Sheet::GoalForm, {{u"suggestionName"_s, name}});
    });
}

// Neither the start-up nor the disclosure check is awaited: both are coroutines that go on by
// themselves after this returns. A badge waiting on the router is dealt with before they start.
void DashboardScreen::appear()
{
    openPendingBadge();
    startUp();
    checkDisclosurePrompt();
}

void DashboardScreen::takeRouterChallenges()
{
    if (!m_dependencies.router->showChallenges())
        return;
    // Lowered before the sheet is looked at, so one request is taken once, whether the router's
    // signal or the launch sequence gets here first.
    m_dependencies.router->setShowChallenges(false);
    if (m_sheets.showChallenges())
        return;
    m_sheets.setShowChallenges(true);
    Q_EMIT challengesRequested();
}

void DashboardScreen::openGoalDetail(const QString &goalId)
{
    // Asking for the goal already shown, as a double click would, changes nothing and sends no
    // second request to the view.
    if (goalId.isEmpty() || goalId == m_sheets.shownGoal())
        return;
    m_sheets.setShownGoal(goalId);
    Q_EMIT goalDetailRequested(goalId);
}

QCoro::Task<> DashboardScreen::startUp()
{
    // The token is cancelled as the screen's end begins, before the screen's pointer clears: the
    // reads it cancels then resume the sequence while the screen is being taken down. The steps
    // that reach the screen run only while it stands.
    return HomeLaunchSequence::run({.takeRouterRequests = [this] { takeRouterChallenges(); },
                                    .stepJoin = [this] { stepJoinPresenter(); },
                                    .loadCurrency = m_dependencies.loadCurrency,
                                    .loadHome = [home = m_home] { return home->load(); },
                                    .loadInbox = [inbox = m_inbox] { return inbox->load(); },
                                    .decideDailyPrompt =
                                            [this] {
                                                decideDailyPrompt();
                                            }},
                                   [screen = QPointer(this), alive = m_waits.token()] {
                                       return !screen || alive.isCancelled();
                                   });
}

// The steps hold the home model, the inbox and the change counter themselves and not the screen,
// so a refresh under way can finish after the screen has gone.
HomeRefresh DashboardScreen::refreshSteps() const
{
    return {.refreshHome = [home = m_home] { return home->refresh(); },
            .markTagTotalsStale =
                    [changes = m_dependencies.changes] {
                        // Raising a count instead of setting a flag makes each refresh a new
                        // value: 4 becomes 5, and the next refresh makes it 6.
                        changes->setTagTotalsStaleCount(changes->tagTotalsStaleCount() + 1);
                    },
            .reloadInbox = [inbox = m_inbox] { return inbox->reload(); },
            .countUnread = [inbox = m_inbox] { return inbox->refreshUnreadCount(); },
            .checkBankConnection = m_dependencies.refreshBankConnection};
}

QCoro::Task<> DashboardScreen::refresh()
{
    return HomeRefresh::refresh(refreshSteps());
}

QCoro::Task<> DashboardScreen::refreshInbox()
{
    return HomeRefresh::activation(refreshSteps(),
                                   m_sheets.isShown(HomeSheets::Sheet::Notifications));
}

void DashboardScreen::openPendingBadge()
{
    const auto badge = m_dependencies.router->badgeToOpen();
    // While the app is locked the badge stays on the router. The lock's change calls this method
    // again, and the badge opens then.
    if (!badge || m_dependencies.lock->isLocked())
        return;
    // The id was copied above, so clearing the router's leaves it for the sheet. Cleared, it is
    // not opened a second time when the lock or the home screen next asks.
    m_dependencies.router->setBadgeToOpen(std::nullopt);
    m_sheets.open(HomeSheets::Sheet::Rewards, {{u"openBadgeID"_s, *badge}});
}

void DashboardScreen::openRewards()
{
    m_sheets.open(HomeSheets::Sheet::Rewards, {{u"openBadgeID"_s, QString()}});
}

void DashboardScreen::openStore()
{
    // The boost is passed as two plain values read at this moment; a later change of the profile
    // does not alter what was passed.
    m_sheets.open(
            HomeSheets::Sheet::Store,
            {{u"boostActive"_s, boostActive()}, {u"boostTimeRemaining"_s, boostTimeRemaining()}});
}

void DashboardScreen::openLeaderboard()
{
    m_sheets.open(HomeSheets::Sheet::Leaderboard);
}

void DashboardScreen::openNotifications()
{
    m_sheets.open(HomeSheets::Sheet::Notifications);
}

void DashboardScreen::connectBank(const QString &entry)
{
    trackAnalyticsEvent(AnalyticsEvent::dashboardConnectBankTapped, {{u"entry"_s, entry}});
    m_sheets.open(HomeSheets::Sheet::ConnectBank);
}

// A route that is none of these four is ignored. Three of them act at once; "goals" first has to
// learn whether there are suggestions to show.
void DashboardScreen::openChecklistStep(const QString &route)
{
    if (route == u"budgets"_s)
        m_sheets.open(HomeSheets::Sheet::BudgetSetup);
    else if (route == u"goals"_s)
        openGoalsFromChecklist();
    else if (route == u"plan"_s)
        m_dependencies.router->setSelection(2);
    else if (route == u"connect"_s)
        connectBank(u"checklist"_s);
}

QCoro::Task<> DashboardScreen::openGoalsFromChecklist()
{
    // Taken before the wait, because the screen may be gone after it. From there on the method
    // works through these locals and leaves the members alone.
    const QPointer<DashboardScreen> screen(this);
    const auto goals = m_dependencies.goals;
    const auto router = m_dependencies.router;
    if (goals) {
        auto loading = goals->loadGoalSuggestions();
        co_await loading;
        if (goals->hasGoalSuggestions()) {
            // When the screen has gone, suggestions that did load are dropped, and the tab is not
            // changed in their place.
            if (screen)
                screen->m_sheets.open(HomeSheets::Sheet::GoalSuggestions);
            co_return;
        }
    }
    // Reached without a goals host or without suggestions. The segment is set ahead of the tab, so
    // that the tab opens on the goals.
    router->setBudgetsSegment(TabRouter::BudgetsSegment::goals);
    router->setSelection(1);
}

void DashboardScreen::dismissChecklist()
{
    // The stored snooze is renewed on each call, while the sections are told of the first
    // dismissal alone, as later ones change nothing on screen.
    OnboardingChecklistSnooze::snooze();
    if (m_onboardingDismissed)
        return;
    m_onboardingDismissed = true;
    m_sectionNews.request();
}

void DashboardScreen::openMissionBudgets(const QString &segment)
{
    m_dependencies.router->setBudgetsSegment(TabRouter::budgetsSegmentFromRawValue(segment));
    m_dependencies.router->setSelection(1);
}

void DashboardScreen::openQuestGoal()
{
    const auto &quest = m_home->currentQuest();
    // Set before the tab changes, so the goal is waiting when the goals come up. With no quest, or
    // a quest without a goal, this clears a goal left from before.
    m_dependencies.router->setGoalToOpen(quest ? quest->goalId : std::nullopt);
    openMissionBudgets(u"goals"_s);
}

void DashboardScreen::openRecurringSection()
{
    m_dependencies.router->openSection(u"recurring"_s, false, true);
}

void DashboardScreen::openTransactionsEntry()
{
    m_dependencies.router->setSelection(TabRouter::transactionsEntry);
}

void DashboardScreen::loadInbox()
{
    m_inbox->load();
}

void DashboardScreen::markInboxItemRead(const QString &id)
{
    m_inbox->markRead({id});
}

void DashboardScreen::markAllInboxRead()
{
    m_inbox->markAllRead();
}

// True when the router took the route; false when the item is no longer in the list or names no
// route. An item without a route is marked read all the same.
bool DashboardScreen::openInboxItem(const QString &id)
{
    const auto &items = m_inbox->notifications();
    const auto item = std::ranges::find(items, id, &NotificationItem::id);
    if (item == items.end())
        return false;
    const auto route = item->data ? item->data->route : std::nullopt;
    if (!item->isRead)
        m_inbox->markRead({id});
    if (!route)
        return false;
    // A notification about one budget opens that budget, as its pushed twin does.
    if (const auto budget = item->data->budgetId)
        return m_dependencies.router->openPushRoute({.name = *route, .target = budget});
    return m_dependencies.router->openSection(*route, false, true);
}

void DashboardScreen::transactionUpdated(const Transaction &transaction)
{
    m_home->applyTransactionUpdate(transaction);
}

void DashboardScreen::refreshHome()
{
    m_home->refresh();
}

void DashboardScreen::reloadMissions()
{
    m_home->reloadMissions();
}

bool DashboardScreen::missionsHaveHeader() const
{
    return !m_home->activeMissions().isEmpty();
}

QVariant DashboardScreen::todaysMissionsCount() const
{
    const auto count = m_home->activeDailyChallenges().size();
    // No missions gives no value instead of a 0, unlike the accounts header, where 0 is an answer.
    return count > 0 ? QVariant(int(count)) : QVariant();
}

QString DashboardScreen::selectedChallenge() const
{
    return m_selectedChallenge ? m_selectedChallenge->id : QString();
}

// Swaps the challenge, its model and its sheet together. The old model goes through release() and
// is not deleted here, since a sheet bound to it may still be on screen.
void DashboardScreen::setSelectedChallenge(const std::optional<UserChallenge> &challenge)
{
    // Clearing twice is no change. Closing the sheet leads back here through sheetClosed(), also
    // when the challenge was cleared before it.
    if (!challenge && !m_selectedChallenge)
        return;
    m_selectedChallenge = challenge;
    if (m_dailyChallenge)
        m_dailyChallenge->release();
    m_dailyChallenge.clear();
    if (challenge) {
        m_dailyChallenge = keptByCpp(new DailyChallengeViewModel(*challenge, this));
        // The finished challenge goes straight to the home model, which the handler holds itself;
        // with the screen as context, the connection ends when the screen does.
        connect(m_dailyChallenge, &DailyChallengeViewModel::completed, this,
                [home = m_home](const UserChallenge &completed) {
                    home->takeCompletedDailyChallenge(completed);
                });
    }
    Q_EMIT selectedChallengeChanged();
    if (m_dailyChallenge) {
        // Opened after the signal, so the views have heard of the new selection by the time the
        // sheet asks for its model.
        m_sheets.open(HomeSheets::Sheet::DailyChallenge,
                      {{u"model"_s, QVariant::fromValue(m_dailyChallenge.data())}});
    }
}

void DashboardScreen::openInsightsFromNetWorth()
{
    m_dependencies.router->setSelection(3);
}

void DashboardScreen::seeAllMissions()
{
    openMissionBudgets(u"budgets"_s);
}

void DashboardScreen::handleDailyChallengeTap(const QString &id)
{
    const auto &challenges = m_home->activeDailyChallenges();
    const auto challenge = std::ranges::find(challenges, id, &UserChallenge::id);
    // The id is looked up in the list of the moment, so a tap on a card that a refresh has just
    // taken away does nothing.
    if (challenge != challenges.end())
        actOnDailyChallenge(*challenge);
}

void DashboardScreen::actOnDailyChallenge(const UserChallenge &challenge)
{
    const auto presentation = ChallengeCardPresentation::resolve(
            challenge.challengeSlug, challenge.challengeType, challenge.icon, challenge.actionLabel,
            challenge.interaction, challenge.destination);
    if (std::holds_alternative<ChallengeTap::Sheet>(presentation.tap.action)) {
        setSelectedChallenge(challenge);
        return;
    }
    // std::get throws for anything but Open, so a further kind of tap would need a branch of its
    // own before this line.
    const auto &open = std::get<ChallengeTap::Open>(presentation.tap.action);
    m_dependencies.router->openChallengeDestination(open.destination, true);
    if (open.completes)
        m_home->completeDailyChallenge(challenge.challengeSlug);
}

void DashboardScreen::promptCardTapped(const QString &id)
{
    const auto &challenges = m_home->activeDailyChallenges();
    const auto challenge = std::ranges::find(challenges, id, &UserChallenge::id);
    if (challenge == challenges.end()) {
        // The challenge went while the prompt stood, so the prompt closes with nothing to act on.
        m_sheets.close(HomeSheets::Sheet::DailyPrompt);
        return;
    }
    // The challenge is copied into the action, because the list it was found in may be replaced
    // before the hand-over ends.
    handOver(HomeSheets::Sheet::DailyPrompt,
             [this, tapped = *challenge] { actOnDailyChallenge(tapped); });
}

// Closes one sheet and, after promptHandOverDelay, lets m_sheets run what comes next. The action
// is taken by value so that it lives in the coroutine across the wait; a reference could dangle
// once the caller has returned.
QCoro::Task<> DashboardScreen::handOver(HomeSheets::Sheet from, std::function<void()> action)
{
    const QPointer<DashboardScreen> self(this);
    const Async::CancellationToken token = m_waits.token();
    m_sheets.handOver(from);
    try {
        const std::chrono::milliseconds delay(promptHandOverDelay);
        // A sleep from the dependencies replaces the real one. Both get the token of m_waits, so
        // the screen's end can cut the wait short, and the action is then dropped.
        auto waiting = m_dependencies.sleep ? m_dependencies.sleep(delay, token)
                                            : Async::sleep(delay, token);
        co_await waiting;
    } catch (const Async::Cancelled &) {
        co_return;
    }
    // The screen went meanwhile: nothing is left to act on.
    if (!self || token.isCancelled())
        co_return;
    m_sheets.endHandOver(action);
}

void DashboardScreen::startEnrolment(const QString &id)
{
    m_home->enrollInChallenge(id);
}

ChallengeDetailModel *DashboardScreen::joinableDetail(const QString &id)
{
    // The id is captured by value, since the enrolment may be started long after this call's
    // argument has gone.
    return m_detail.open(m_home->joinableChallenges(), id, [this, id] { startEnrolment(id); });
}

ChallengeDetailModel *DashboardScreen::activeDetail(const QString &id)
{
    return m_detail.open(m_home->activeChallenges(), id);
}

void DashboardScreen::retellDetail()
{
    // Both lists are passed because the open detail may have come from either: joinableDetail()
    // and activeDetail() share m_detail.
    m_detail.retell(m_home->joinableChallenges(), m_home->activeChallenges());
}

// A budget setup that is merely closed has no follow-up in sheetClosed(). A finished one comes
// through here, and so home is refreshed.
void DashboardScreen::finishBudgetSetup()
{
    m_sheets.close(HomeSheets::Sheet::BudgetSetup);
    m_home->refresh();
}

void DashboardScreen::decideDailyPrompt()
{
    decideDailyPrompt(m_clock->today());
}

void DashboardScreen::decideDailyPrompt(QDate today)
{
    const QString key = QString::fromLatin1(HomeSheets::lastDailyPromptKey);
    // A refusal stores nothing, so a start that found no missions does not use up the day's
    // prompt.
    if (!HomeSheets::showsDailyPrompt(UserDefaults::standard()->date(key), today,
                                      m_dependencies.testSwitches.suppressPrompts,
                                      !m_home->activeDailyChallenges().isEmpty()))
        return;
    m_sheets.open(HomeSheets::Sheet::DailyPrompt);
    // The day counts as soon as the prompt opens, even if the user closes it without picking a
    // card.
    UserDefaults::standard()->set(key, today.startOfDay());
}

void DashboardScreen::watchJoinPresentation()
{
    connect(&m_sheets, &HomeSheets::shownChanged, this,
            &DashboardScreen::presentationMayHaveChanged);
    TabRouter *router = m_dependencies.router.get();
    connect(router, &TabRouter::joinCodeToOpenChanged, this, [this, router] {
        // A new code starts with its attempts counted afresh. A cleared one resets nothing, but
        // the presenter is still stepped to learn that no code is waiting.
        if (router->joinCodeToOpen())
            m_joinPresenter.resetAttempts();
        stepJoinPresenter();
    });
    // This value and the next are part of what blocks the presenter, so it has to decide again
    // when either changes.
    connect(router, &TabRouter::tabsCoveredBySheetChanged, this,
            &DashboardScreen::stepJoinPresenter);
    connect(router, &TabRouter::showSafeToSpendBreakdownChanged, this,
            &DashboardScreen::stepJoinPresenter);
}

void DashboardScreen::presentationMayHaveChanged()
{
    const bool shown = m_sheets.anyShown();
    // One sheet taking another's place leaves this unchanged; the presenter is stepped when the
    // first sheet opens or the last one closes.
    if (shown == m_presentationShown)
        return;
    // Stored before the step, which may itself open or close a sheet and so come back into this
    // method.
    m_presentationShown = shown;
    stepJoinPresenter();
}

void DashboardScreen::stepJoinPresenter()
{
    // This decision replaces the planned one: the timer is dropped here and started again below if
    // there is still a time to wait for.
    m_joinRecheck.stop();
    const TabRouter &router = *m_dependencies.router;
    const bool blocked = m_sheets.anyShown() || router.tabsCoveredBySheet()
            || router.showSafeToSpendBreakdown();
    const double now = JoinPresenter::now();
    const auto decision = m_joinPresenter.decide(router.joinCodeToOpen().has_value(), blocked, now);
    if (decision.action == JoinPresenter::Action::present)
        m_sheets.open(HomeSheets::Sheet::Leaderboard);
    else if (decision.action == JoinPresenter::Action::withdraw)
        m_sheets.close(HomeSheets::Sheet::Leaderboard);
    // Times are in seconds, the timer takes milliseconds. With now at 100.0 and the recheck at
    // 100.2503, the 250.3 ms left become 251: rounding down could look too early. A time already
    // past gives 0, which fires on the next turn of the event loop.
    if (decision.recheckAt)
        m_joinRecheck.start(int(std::ceil(std::max(0.0, *decision.recheckAt - now) * 1000)));
}

QCoro::Task<> DashboardScreen::checkDisclosurePrompt()
{
    if (!m_disclosureOffer)
        co_return;
    const QPointer<DashboardScreen> screen(this);
    auto checking = m_disclosureOffer->check(m_waits.token());
    const bool offers = co_await checking;
    // The answer may come after the screen has gone, so the pointer is tested before its sheets
    // are touched.
    if (screen && offers)
        screen->m_sheets.open(HomeSheets::Sheet::CDRDisclosure);
}
