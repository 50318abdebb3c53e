#include "ViewModels/Dashboard/DashboardScreen.h"

#include "Models/ChallengeCardPresentation.h"
#include "Models/ServerDate.h"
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

namespace {

template<typename Row, typename Item, typename... Context>
QList<Row> rowsOf(const QList<Item> &items, const Context &...context)
{
    QList<Row> rows;
    rows.reserve(items.size());
    for (const auto &item : items)
        rows.append(Row::from(item, context...));
    return rows;
}

// `alive` is cancelled as the screen's end begins, before the screen's pointer clears: the reads
// it cancels then resume these steps while the screen is being taken down.
QCoro::Task<> startUpSteps(QPointer<DashboardScreen> screen, Async::CancellationToken alive,
                           DashboardScreen::Dependencies steps,
                           std::shared_ptr<NotificationsViewModel> inbox)
{
    const auto gone = [&] {
        return !screen || alive.isCancelled();
    };
    screen->stepJoinPresenter();
    auto currency = steps.loadCurrency();
    co_await currency;
    if (gone())
        co_return;
    auto home = steps.home->load();
    co_await home;
    if (gone())
        co_return;
    auto notifications = inbox->load();
    co_await notifications;
    if (gone())
        co_return;
    screen->decideDailyPrompt();
}

QCoro::Task<> refreshSteps(std::shared_ptr<DashboardViewModel> home,
                           std::shared_ptr<TransactionChanges> changes,
                           std::shared_ptr<NotificationsViewModel> inbox)
{
    auto refreshing = home->refresh();
    co_await refreshing;
    changes->setTagTotalsStaleCount(changes->tagTotalsStaleCount() + 1);
    auto counting = inbox->refreshUnreadCount();
    co_await counting;
}

QCoro::Task<> connectionThenRefresh(std::function<QCoro::Task<>()> refreshBankConnection,
                                    std::shared_ptr<DashboardViewModel> home)
{
    try {
        auto checking = refreshBankConnection();
        co_await checking;
    } catch (const std::exception &) {
        // The home refresh below reads the connections again anyway.
    }
    auto refreshing = home->refresh();
    co_await refreshing;
}

} // namespace

DashboardScreen::DashboardScreen(QObject *parent)
    : DashboardScreen(ScreenWiring<DashboardScreen>::dependencies(), parent)
{ }

DashboardScreen::DashboardScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_home(m_dependencies.home)
    , m_inbox(NotificationsViewModel::create(m_dependencies.notifications))
    , m_accountsState([this] { refreshHome(); })
    , m_transactionsState([this] { refreshHome(); })
    , m_onboardingDismissed(OnboardingChecklistSnooze::isSnoozed())
    , m_clock(m_dependencies.clock ? m_dependencies.clock : DayClock::shared())
    , m_netWorth(m_home, m_clock)
    , m_progress(m_home, m_dependencies.coins)
{
    // QML reads these through properties and must never collect them.
    for (QObject *object : std::initializer_list<QObject *> {
                 m_home.get(), m_inbox.get(), &m_accountCards, &m_transactionRows, &m_recurringRows,
                 &m_nextBill, &m_checklistSteps, &m_netWorth, &m_progress, &m_missionCards,
                 &m_questCard, &m_activeChallengeCards, &m_dailyChallengeCards, &m_joinableCards})
        keptByCpp(object);
    if (m_dependencies.appRouter && m_dependencies.disclosure) {
        m_disclosureOffer.emplace(m_dependencies.disclosure, *m_dependencies.appRouter,
                                  m_dependencies.testSwitches);
        connect(m_dependencies.appRouter.get(), &AppRouter::pendingCDRDisclosurePromptChanged, this,
                &DashboardScreen::checkDisclosurePrompt);
    }
    m_joinRecheck.setSingleShot(true);
    connect(&m_joinRecheck, &QTimer::timeout, this, &DashboardScreen::stepJoinPresenter);
    // The bills' due days and the challenges' days left are counted again when the next local
    // day begins.
    connect(m_clock.get(), &DayClock::dayChanged, this, &DashboardScreen::rebuildRecurring);
    connect(m_clock.get(), &DayClock::dayChanged, this, &DashboardScreen::rebuildGameCards);
    watch();
    watchJoinPresentation();
    tellSections();
    rebuildRows();
    rebuildRecurring();
    rebuildChecklist();
    rebuildGameCards();
    rebuildJoinableCards();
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
    connect(this, &DashboardScreen::sectionsChanged, this, &DashboardScreen::tellSections);
    DashboardViewModel *home = m_home.get();
    for (const auto signal :
         {&DashboardViewModel::accountsChanged, &DashboardViewModel::recentTransactionsChanged}) {
        connect(home, signal, this, &DashboardScreen::rebuildRows);
    }
    connect(home, &DashboardViewModel::onboardingChanged, this, &DashboardScreen::rebuildChecklist);
    connect(home, &DashboardViewModel::errorChanged, this, &DashboardScreen::sectionsChanged);
    for (const auto signal :
         {&DashboardViewModel::isLoadingChanged, &DashboardViewModel::answersChanged,
          &DashboardViewModel::gamificationProfileChanged, &DashboardViewModel::currentQuestChanged,
          &DashboardViewModel::activeChallengesChanged,
          &DashboardViewModel::activeDailyChallengesChanged,
          &DashboardViewModel::dailyChallengesExistedChanged,
          &DashboardViewModel::joinableChallengesChanged}) {
        connect(home, signal, this, &DashboardScreen::sectionsChanged);
    }
    connect(m_dependencies.recurring.get(), &RecurringExpenseStore::expensesChanged, this,
            &DashboardScreen::rebuildRecurring);
    connect(m_dependencies.users.get(), &UserStore::userChanged, this,
            &DashboardScreen::sectionsChanged);
    connect(m_dependencies.offboarded.get(), &OffboardedStore::noticeChanged, this,
            &DashboardScreen::sectionsChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &DashboardScreen::rebuildChecklist);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &DashboardScreen::sectionsChanged);
    // Due labels and frequencies, and the accounts' types, are words of the chosen language.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &DashboardScreen::rebuildRecurring);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &DashboardScreen::rebuildRows);
    for (const auto signal :
         {&DashboardViewModel::activeMissionsChanged, &DashboardViewModel::missionChanged,
          &DashboardViewModel::currentQuestChanged, &DashboardViewModel::activeChallengesChanged,
          &DashboardViewModel::activeDailyChallengesChanged}) {
        connect(home, signal, this, &DashboardScreen::rebuildGameCards);
    }
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &DashboardScreen::rebuildGameCards);
    for (const auto signal : {&DashboardViewModel::joinableChallengesChanged,
                              &DashboardViewModel::enrollingSlugChanged}) {
        connect(home, signal, this, &DashboardScreen::rebuildJoinableCards);
    }
    for (const auto signal : {&DashboardViewModel::enrolledChallengeChanged,
                              &DashboardViewModel::streakMilestoneChanged}) {
        connect(home, signal, this, &DashboardScreen::bannerChanged);
    }
    connect(home, &DashboardViewModel::showCheckInConfettiChanged, this,
            &DashboardScreen::showsCheckInConfettiChanged);
    // Home shows the newest profile any screen read, from the moment it is read.
    const auto followStanding = [home, coins = m_dependencies.coins.get()] {
        if (coins->profile())
            home->followProfile(*coins->profile());
    };
    connect(m_dependencies.coins.get(), &CoinStore::profileChanged, this, followStanding);
    followStanding();
    connect(m_inbox.get(), &NotificationsViewModel::unreadCountChanged, this,
            &DashboardScreen::notificationBadgeValueChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &DashboardScreen::notificationBadgeValueChanged);
    // The service words the notifications in the language the request asks for: an inbox on
    // screen reads them again in the new one, in place of any read in the old one; a closed inbox
    // reads them when it opens.
    connect(AppTranslator::shared().get(), &AppTranslator::translationsInstalled, this, [this] {
        if (!m_showNotifications)
            return;
        m_inbox->cancelReads();
        auto reloading = m_inbox->reload();
    });

    TabRouter *router = m_dependencies.router.get();
    connect(router, &TabRouter::showChallengesChanged, this, [this, router] {
        if (!router->showChallenges())
            return;
        setShowChallenges(true);
        router->setShowChallenges(false);
    });
    connect(router, &TabRouter::showTransactionsChanged, this, [this, router] {
        if (!router->showTransactions())
            return;
        setShowTransactions(true);
        router->setShowTransactions(false);
    });
    connect(router, &TabRouter::selectionChanged, this, [this] { setShowRewards(false); });
    connect(router, &TabRouter::badgeToOpenChanged, this, &DashboardScreen::openPendingBadge);
    connect(m_dependencies.lock.get(), &AppLock::isLockedChanged, this,
            &DashboardScreen::openPendingBadge);
    connect(m_dependencies.appState.get(), &MacAppState::isActiveChanged, this, [this] {
        if (m_dependencies.appState->isActive())
            refreshInbox();
    });
}

void DashboardScreen::rebuildRows()
{
    QList<BankAccount> active;
    for (const auto &account : m_home->accounts()) {
        if (account.isActive)
            active.append(account);
    }
    m_accountCards.replace(rowsOf<HomeAccountCard>(active));
    m_transactionRows.replace(rowsOf<HomeTransactionRow>(m_home->recentTransactions()));
    Q_EMIT sectionsChanged();
}

void DashboardScreen::rebuildRecurring()
{
    const auto &expenses = m_dependencies.recurring->expenses();
    const QDate today = m_clock->today();
    QList<HomeRecurringRow> rows;
    for (const auto &expense : expenses.first(std::min(expenses.size(), recurringRowLimit)))
        rows.append(HomeRecurringRow::from(expense, today));
    m_recurringRows.replace(std::move(rows));
    const auto next = nextRecurringExpense(expenses);
    m_nextBill.replace(next ? QList {HomeRecurringRow::from(*next, today)}
                            : QList<HomeRecurringRow> {});
    Q_EMIT sectionsChanged();
}

void DashboardScreen::rebuildChecklist()
{
    const auto &summary = m_home->onboarding();
    m_checklistSteps.replace(
            summary ? rowsOf<ChecklistStepRow>(summary->readySteps() + summary->waitingSteps())
                    : QList<ChecklistStepRow> {});
    Q_EMIT sectionsChanged();
}

void DashboardScreen::rebuildGameCards()
{
    const auto &missions = m_home->activeMissions();
    QList<Mission> shown = missions.first(std::min(missions.size(), missionCardLimit));
    if (shown.isEmpty() && m_home->mission())
        shown.append(*m_home->mission());
    m_missionCards.replace(rowsOf<HomeMissionCard>(shown));
    const auto &quest = m_home->currentQuest();
    m_questCard.replace(quest ? QList {HomeQuestCard::from(*quest)} : QList<HomeQuestCard> {});
    const QDateTime now = m_clock->now();
    m_activeChallengeCards.replace(rowsOf<HomeChallengeCard>(m_home->activeChallenges(), now));
    m_dailyChallengeCards.replace(rowsOf<HomeChallengeCard>(m_home->activeDailyChallenges(), now));
    Q_EMIT sectionsChanged();
}

void DashboardScreen::rebuildJoinableCards()
{
    QList<HomeJoinableCard> cards;
    for (const auto &challenge : m_home->joinableChallenges())
        cards.append(HomeJoinableCard::from(challenge, m_home->enrollingSlug()));
    m_joinableCards.replace(cards);
}

DashboardScreen::ProgressSlot DashboardScreen::progressSlot(bool hasProfile, bool isLoading)
{
    if (hasProfile)
        return ProgressSlot::Strip;
    return isLoading ? ProgressSlot::Placeholder : ProgressSlot::None;
}

DashboardScreen::Celebration DashboardScreen::banner(bool hasEnrolledChallenge,
                                                     bool hasStreakMilestone)
{
    if (hasEnrolledChallenge)
        return Celebration::ChallengeStarted;
    return hasStreakMilestone ? Celebration::StreakMilestone : Celebration::Quiet;
}

bool DashboardScreen::showsDailyPrompt(const std::optional<QDateTime> &lastShown, QDate today,
                                       bool suppressed, bool hasDailyChallenges)
{
    const bool shownToday = lastShown && lastShown->isValid() && *lastShown >= today.startOfDay();
    return !shownToday && !suppressed && hasDailyChallenges;
}

std::optional<RecurringExpense>
DashboardScreen::nextRecurringExpense(const QList<RecurringExpense> &expenses)
{
    std::optional<RecurringExpense> next;
    QDateTime earliest;
    for (const auto &expense : expenses) {
        const auto date
                = expense.nextExpected ? parseServerDate(*expense.nextExpected) : std::nullopt;
        if (date && (!next || *date < earliest)) {
            next = expense;
            earliest = *date;
        }
    }
    return next;
}

int DashboardScreen::accountCount() const
{
    return int(m_home->accounts().size());
}

QVariant DashboardScreen::accountsHeaderCount() const
{
    const ScreenState::Phase phase = m_accountsState.phase();
    return phase == ScreenState::Phase::Ready || phase == ScreenState::Phase::Empty
            ? QVariant(accountCount())
            : QVariant();
}

bool DashboardScreen::showsErrorBanner() const
{
    return !isOffboarded() && !m_home->error().value_or(QString()).isEmpty()
            && m_accountsState.phase() != ScreenState::Phase::Failed;
}

void DashboardScreen::tellSection(ScreenState &state, qsizetype rowCount, AnswerState answer,
                                  const LocalizedText &failure)
{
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
            && m_checklistSteps.count() > 0;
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
    if (!hasCards)
        return GameSection::Hidden;
    return failed ? GameSection::Outdated : GameSection::Cards;
}

DashboardScreen::GameSection DashboardScreen::todaysMissionsSection(bool hasCards, bool dayHadSome,
                                                                    bool failed)
{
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
    return missionsSection(m_missionCards.count() > 0, m_home->missionsFailed());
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

void DashboardScreen::setFlag(bool &flag, bool value, void (DashboardScreen::*changed)())
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT(this->*changed)();
}

void DashboardScreen::setShowRewards(bool show)
{
    setFlag(m_showRewards, show, &DashboardScreen::showRewardsChanged);
}

void DashboardScreen::setShowChallenges(bool show)
{
    setFlag(m_showChallenges, show, &DashboardScreen::showChallengesChanged);
}

void DashboardScreen::setShowTransactions(bool show)
{
    setFlag(m_showTransactions, show, &DashboardScreen::showTransactionsChanged);
}

void DashboardScreen::setShowStore(bool show)
{
    setFlag(m_showStore, show, &DashboardScreen::showStoreChanged);
}

void DashboardScreen::setShowLeaderboard(bool show)
{
    setFlag(m_showLeaderboard, show, &DashboardScreen::showLeaderboardChanged);
}

void DashboardScreen::setShowNotifications(bool show)
{
    setFlag(m_showNotifications, show, &DashboardScreen::showNotificationsChanged);
}

void DashboardScreen::setShowBudgetSetup(bool show)
{
    setFlag(m_showBudgetSetup, show, &DashboardScreen::showBudgetSetupChanged);
}

void DashboardScreen::setShowGoalSuggestions(bool show)
{
    setFlag(m_showGoalSuggestions, show, &DashboardScreen::showGoalSuggestionsChanged);
}

void DashboardScreen::setShowGoalForm(bool show)
{
    setFlag(m_showGoalForm, show, &DashboardScreen::showGoalFormChanged);
}

void DashboardScreen::startGoalFromSuggestion(const QString &name)
{
    setShowGoalSuggestions(false);
    handOver([this, name] {
        m_goalFormSuggestion = name;
        setShowGoalForm(true);
    });
}

void DashboardScreen::setShownGoal(const QString &goalId)
{
    if (m_shownGoal == goalId)
        return;
    m_shownGoal = goalId;
    Q_EMIT shownGoalChanged();
}

void DashboardScreen::setShowConnectBank(bool show)
{
    setFlag(m_showConnectBank, show, &DashboardScreen::showConnectBankChanged);
}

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
    setShowChallenges(true);
    m_dependencies.router->setShowChallenges(false);
}

QCoro::Task<> DashboardScreen::startUp()
{
    // A request already pending when the screen shows is taken here; the watchers only see
    // later changes.
    takeRouterChallenges();
    return startUpSteps(this, m_waits.token(), m_dependencies, m_inbox);
}

QCoro::Task<> DashboardScreen::refresh()
{
    return refreshSteps(m_home, m_dependencies.changes, m_inbox);
}

QCoro::Task<> DashboardScreen::refreshInbox()
{
    return m_showNotifications ? m_inbox->reload() : m_inbox->refreshUnreadCount();
}

void DashboardScreen::openPendingBadge()
{
    const auto badge = m_dependencies.router->badgeToOpen();
    if (!badge || m_dependencies.lock->isLocked())
        return;
    m_dependencies.router->setBadgeToOpen(std::nullopt);
    if (m_rewardsBadgeID != *badge) {
        m_rewardsBadgeID = *badge;
        Q_EMIT rewardsBadgeIDChanged();
    }
    setShowRewards(true);
}

void DashboardScreen::rewardsClosed()
{
    setShowRewards(false);
    if (m_rewardsBadgeID.isEmpty())
        return;
    m_rewardsBadgeID.clear();
    Q_EMIT rewardsBadgeIDChanged();
}

void DashboardScreen::connectBank(const QString &entry)
{
    trackAnalyticsEvent(AnalyticsEvent::dashboardConnectBankTapped, {{u"entry"_s, entry}});
    setShowConnectBank(true);
}

void DashboardScreen::connectBankClosed()
{
    setShowConnectBank(false);
    connectionThenRefresh(m_dependencies.refreshBankConnection, m_home);
}

void DashboardScreen::openChecklistStep(const QString &route)
{
    if (route == u"budgets"_s)
        setShowBudgetSetup(true);
    else if (route == u"goals"_s)
        openGoalsFromChecklist();
    else if (route == u"plan"_s)
        m_dependencies.router->setSelection(2);
    else if (route == u"connect"_s)
        connectBank(u"checklist"_s);
}

QCoro::Task<> DashboardScreen::openGoalsFromChecklist()
{
    const QPointer<DashboardScreen> screen(this);
    const auto goals = m_dependencies.goals;
    const auto router = m_dependencies.router;
    if (goals) {
        auto loading = goals->loadGoalSuggestions();
        co_await loading;
        if (goals->hasGoalSuggestions()) {
            if (screen)
                screen->setShowGoalSuggestions(true);
            co_return;
        }
    }
    router->setBudgetsSegment(TabRouter::BudgetsSegment::goals);
    router->setSelection(1);
}

void DashboardScreen::dismissChecklist()
{
    OnboardingChecklistSnooze::snooze();
    if (m_onboardingDismissed)
        return;
    m_onboardingDismissed = true;
    Q_EMIT sectionsChanged();
}

void DashboardScreen::openMissionBudgets(const QString &segment)
{
    m_dependencies.router->setBudgetsSegment(TabRouter::budgetsSegmentFromRawValue(segment));
    m_dependencies.router->setSelection(1);
}

void DashboardScreen::openQuestGoal()
{
    const auto &quest = m_home->currentQuest();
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
    return count > 0 ? QVariant(int(count)) : QVariant();
}

void DashboardScreen::setCovered(bool covered)
{
    if (std::exchange(m_isCovered, covered) == covered)
        return;
    Q_EMIT isCoveredChanged();
    Q_EMIT bannerChanged();
    Q_EMIT showsCheckInConfettiChanged();
}

DashboardScreen::Celebration DashboardScreen::banner() const
{
    if (m_isCovered)
        return Celebration::Quiet;
    return banner(m_home->hasEnrolledChallenge(), m_home->streakMilestone().has_value());
}

bool DashboardScreen::showsCheckInConfetti() const
{
    return !m_isCovered && m_home->showCheckInConfetti();
}

QString DashboardScreen::enrolledChallengeName() const
{
    const auto &challenge = m_home->enrolledChallenge();
    return challenge ? challenge->name : QString();
}

QString DashboardScreen::selectedChallenge() const
{
    return m_selectedChallenge ? m_selectedChallenge->id : QString();
}

void DashboardScreen::setSelectedChallenge(const std::optional<UserChallenge> &challenge)
{
    if (!challenge && !m_selectedChallenge)
        return;
    m_selectedChallenge = challenge;
    if (m_dailyChallenge)
        m_dailyChallenge->release();
    m_dailyChallenge.clear();
    if (challenge) {
        m_dailyChallenge = keptByCpp(new DailyChallengeViewModel(*challenge, this));
        connect(m_dailyChallenge, &DailyChallengeViewModel::completed, this,
                [home = m_home](const UserChallenge &completed) {
                    home->takeCompletedDailyChallenge(completed);
                });
    }
    Q_EMIT selectedChallengeChanged();
}

void DashboardScreen::setShowDailyPrompt(bool show)
{
    setFlag(m_showDailyPrompt, show, &DashboardScreen::showDailyPromptChanged);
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
    const auto &open = std::get<ChallengeTap::Open>(presentation.tap.action);
    m_dependencies.router->openChallengeDestination(open.destination, true);
    if (open.completes)
        m_home->completeDailyChallenge(challenge.challengeSlug);
}

void DashboardScreen::promptCardTapped(const QString &id)
{
    const auto &challenges = m_home->activeDailyChallenges();
    const auto challenge = std::ranges::find(challenges, id, &UserChallenge::id);
    setShowDailyPrompt(false);
    if (challenge == challenges.end())
        return;
    handOver([this, tapped = *challenge] { actOnDailyChallenge(tapped); });
}

QCoro::Task<> DashboardScreen::handOver(std::function<void()> action)
{
    const QPointer<DashboardScreen> self(this);
    const Async::CancellationToken token = m_waits.token();
    setFlag(m_handingOver, true, &DashboardScreen::handingOverChanged);
    try {
        const std::chrono::milliseconds delay(promptHandOverDelay);
        auto waiting = m_dependencies.sleep ? m_dependencies.sleep(delay, token)
                                            : Async::sleep(delay, token);
        co_await waiting;
    } catch (const Async::Cancelled &) {
        co_return;
    }
    // The screen went meanwhile: nothing is left to act on.
    if (!self || token.isCancelled())
        co_return;
    action();
    setFlag(m_handingOver, false, &DashboardScreen::handingOverChanged);
}

void DashboardScreen::goalFormClosed()
{
    m_goalFormSuggestion.clear();
    setShowGoalForm(false);
    m_home->refresh();
}

void DashboardScreen::dailyChallengeSheetClosed()
{
    setSelectedChallenge(std::nullopt);
}

void DashboardScreen::startEnrolment(const QString &id)
{
    m_home->enrollInChallenge(id);
}

ChallengeDetailModel *DashboardScreen::joinableDetail(const QString &id)
{
    const auto &offered = m_home->joinableChallenges();
    const auto definition = std::ranges::find(offered, id, &ChallengeDefinition::id);
    if (definition == offered.end())
        return nullptr;
    if (m_detail)
        m_detail->deleteLater();
    m_detail = keptByCpp(new ChallengeDetailModel(*definition, this));
    connect(m_detail, &ChallengeDetailModel::enrollRequested, this,
            [this, enrolled = id] { startEnrolment(enrolled); });
    return m_detail;
}

ChallengeDetailModel *DashboardScreen::activeDetail(const QString &id)
{
    const auto &joined = m_home->activeChallenges();
    const auto challenge = std::ranges::find(joined, id, &UserChallenge::id);
    if (challenge == joined.end())
        return nullptr;
    if (m_detail)
        m_detail->deleteLater();
    m_detail = keptByCpp(new ChallengeDetailModel(*challenge, m_clock, this));
    return m_detail;
}

void DashboardScreen::dismissChallengeBanner()
{
    m_home->clearEnrolledChallenge();
}

void DashboardScreen::dismissStreakBanner()
{
    m_home->clearStreakMilestone();
}

void DashboardScreen::dismissCheckInConfetti()
{
    m_home->setShowCheckInConfetti(false);
}

void DashboardScreen::dismissLevelUp()
{
    m_home->setShowLevelUp(false);
}

void DashboardScreen::finishBudgetSetup()
{
    setShowBudgetSetup(false);
    m_home->refresh();
}

void DashboardScreen::decideDailyPrompt()
{
    decideDailyPrompt(m_clock->today());
}

void DashboardScreen::decideDailyPrompt(QDate today)
{
    const QString key = QString::fromLatin1(lastDailyPromptKey);
    if (!showsDailyPrompt(UserDefaults::standard()->date(key), today,
                          m_dependencies.testSwitches.suppressPrompts,
                          !m_home->activeDailyChallenges().isEmpty()))
        return;
    setShowDailyPrompt(true);
    UserDefaults::standard()->set(key, today.startOfDay());
}

bool DashboardScreen::isAnyHomePresentationShown() const
{
    return m_showRewards || m_showStore || m_showLeaderboard || m_showNotifications
            || m_showDailyPrompt || m_selectedChallenge || m_home->showLevelUp()
            || m_showBudgetSetup || m_showGoalSuggestions || m_showGoalForm
            || !m_shownGoal.isEmpty() || m_showConnectBank || m_showChallenges
            || m_showCDRDisclosure;
}

void DashboardScreen::watchJoinPresentation()
{
    for (const auto signal :
         {&DashboardScreen::showRewardsChanged, &DashboardScreen::showStoreChanged,
          &DashboardScreen::showLeaderboardChanged, &DashboardScreen::showNotificationsChanged,
          &DashboardScreen::showDailyPromptChanged, &DashboardScreen::selectedChallengeChanged,
          &DashboardScreen::showBudgetSetupChanged, &DashboardScreen::showGoalSuggestionsChanged,
          &DashboardScreen::showGoalFormChanged, &DashboardScreen::shownGoalChanged,
          &DashboardScreen::showConnectBankChanged, &DashboardScreen::showChallengesChanged,
          &DashboardScreen::showCDRDisclosureChanged}) {
        connect(this, signal, this, &DashboardScreen::presentationMayHaveChanged);
    }
    connect(m_home.get(), &DashboardViewModel::showLevelUpChanged, this,
            &DashboardScreen::presentationMayHaveChanged);
    TabRouter *router = m_dependencies.router.get();
    connect(router, &TabRouter::joinCodeToOpenChanged, this, [this, router] {
        if (router->joinCodeToOpen())
            m_joinPresenter.resetAttempts();
        stepJoinPresenter();
    });
    connect(router, &TabRouter::tabsCoveredBySheetChanged, this,
            &DashboardScreen::stepJoinPresenter);
    connect(router, &TabRouter::showSafeToSpendBreakdownChanged, this,
            &DashboardScreen::stepJoinPresenter);
}

void DashboardScreen::presentationMayHaveChanged()
{
    const bool shown = isAnyHomePresentationShown();
    if (shown == m_presentationShown)
        return;
    m_presentationShown = shown;
    stepJoinPresenter();
}

void DashboardScreen::stepJoinPresenter()
{
    m_joinRecheck.stop();
    const TabRouter &router = *m_dependencies.router;
    const bool blocked = isAnyHomePresentationShown() || router.tabsCoveredBySheet()
            || router.showSafeToSpendBreakdown();
    const double now = JoinPresenter::now();
    const auto decision = m_joinPresenter.decide(router.joinCodeToOpen().has_value(), blocked, now);
    if (decision.action == JoinPresenter::Action::present)
        setShowLeaderboard(true);
    else if (decision.action == JoinPresenter::Action::withdraw)
        setShowLeaderboard(false);
    if (decision.recheckAt)
        m_joinRecheck.start(int(std::ceil(std::max(0.0, *decision.recheckAt - now) * 1000)));
}

void DashboardScreen::setShowCDRDisclosure(bool show)
{
    setFlag(m_showCDRDisclosure, show, &DashboardScreen::showCDRDisclosureChanged);
}

QCoro::Task<> DashboardScreen::checkDisclosurePrompt()
{
    if (!m_disclosureOffer)
        co_return;
    const QPointer<DashboardScreen> screen(this);
    auto checking = m_disclosureOffer->check();
    const bool offers = co_await checking;
    if (screen && offers)
        screen->setShowCDRDisclosure(true);
}
