// The home screen, for its QML view to draw: which sections stand and in which state, and what
// each control does. It composes the parts that hold each of home's other jobs: the order of its
// tasks (HomeLaunchSequence, HomeRefresh), its sheets and prompts (HomeSheets), its celebrations
// (HomeCelebrationState) and the rows of its cards (HomeCards).
//
// What the screen raises by itself is decided here: the daily challenges prompt (HomeSheets'
// rule, once the start-up has read home and the inbox) and the leaderboard for a waiting join
// code (at a quiet moment, timed by JoinPresenter, and taken away again when the code is not
// taken).
//
// Router requests are watched for changes only, never for the value they have when the screen
// is made. A badge asked for while the application is locked waits, on the router, until it
// unlocks. Tasks started here keep the models they touch alive and never resume into the
// screen once it has gone; what home and the inbox still read when it goes is cancelled. Main
// thread only.
#pragma once

#include "Models/RecurringExpense.h"
#include "Models/Transaction.h"
#include "Platform/Async.h"
#include "ViewModels/App/InterfaceTestSwitches.h"
#include "ViewModels/App/JoinPresenter.h"
#include "ViewModels/Challenges/ChallengeDetailModel.h"
#include "ViewModels/Challenges/DailyChallengeViewModel.h"
#include "ViewModels/Challenges/StandingChallengeDetail.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Dashboard/AfterHomeLands.h"
#include "ViewModels/Dashboard/CDRDisclosureOffer.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Dashboard/HomeCards.h"
#include "ViewModels/Dashboard/HomeCelebrationState.h"
#include "ViewModels/Dashboard/HomeRefresh.h"
#include "ViewModels/Dashboard/HomeSheets.h"
#include "ViewModels/Dashboard/NetWorthCardModel.h"
#include "ViewModels/Dashboard/NotificationsViewModel.h"
#include "ViewModels/Dashboard/ProgressStripModel.h"
#include "ViewModels/Goals/GoalsHost.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

#include <chrono>

#include <functional>
#include <memory>
#include <optional>

class AppLock;
class AppRouter;
class CDRDisclosureServicing;
class CoinStore;
class DayClock;
class MacAppState;
class OffboardedStore;
class RecurringExpenseStore;
class TabRouter;
class TransactionChanges;
class UserStore;

class DashboardScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(DashboardViewModel *home READ home CONSTANT)
    Q_PROPERTY(NotificationsViewModel *inbox READ inbox CONSTANT)
    // Active accounts only; accountCount counts them all.
    Q_PROPERTY(KeyedListModelBase *accountCards READ accountCards CONSTANT)
    Q_PROPERTY(KeyedListModelBase *transactionRows READ transactionRows CONSTANT)
    // The first four recurring bills, and the one due next (none or one row).
    Q_PROPERTY(KeyedListModelBase *recurringRows READ recurringRows CONSTANT)
    Q_PROPERTY(KeyedListModelBase *nextBill READ nextBill CONSTANT)
    Q_PROPERTY(KeyedListModelBase *checklistSteps READ checklistSteps CONSTANT)
    // Ready whenever rows are held, else what is known of the answer.
    Q_PROPERTY(ScreenState *accountsState READ accountsState CONSTANT)
    Q_PROPERTY(int accountCount READ accountCount NOTIFY sectionsChanged)
    // The accounts header's count: accountCount once the accounts are known (rows or a received
    // empty list), else undefined.
    Q_PROPERTY(QVariant accountsHeaderCount READ accountsHeaderCount NOTIFY sectionsChanged)
    // The failure's banner stands over the sections unless a section says the same itself.
    Q_PROPERTY(bool showsErrorBanner READ showsErrorBanner NOTIFY sectionsChanged)
    Q_PROPERTY(ScreenState *transactionsState READ transactionsState CONSTANT)
    Q_PROPERTY(bool hasAccounts READ hasAccounts NOTIFY sectionsChanged)
    Q_PROPERTY(ProgressSlot progressSlot READ progressSlot NOTIFY sectionsChanged)
    Q_PROPERTY(bool showsChecklist READ showsChecklist NOTIFY sectionsChanged)
    Q_PROPERTY(bool showsQuest READ showsQuest NOTIFY sectionsChanged)
    Q_PROPERTY(bool showsActiveChallenges READ showsActiveChallenges NOTIFY sectionsChanged)
    Q_PROPERTY(GameSection todaysMissionsContent READ todaysMissionsContent NOTIFY sectionsChanged)
    Q_PROPERTY(QString todaysMissionsFailure READ todaysMissionsFailure NOTIFY sectionsChanged)
    Q_PROPERTY(bool showsJoinChallenges READ showsJoinChallenges NOTIFY sectionsChanged)
    Q_PROPERTY(bool showsRecurring READ showsRecurring NOTIFY sectionsChanged)
    Q_PROPERTY(bool isOffboarded READ isOffboarded NOTIFY sectionsChanged)
    // The raw value of the disconnection notice's reason; empty without a notice.
    Q_PROPERTY(QString offboardedReason READ offboardedReason NOTIFY sectionsChanged)
    Q_PROPERTY(NameLine nameLine READ nameLine NOTIFY sectionsChanged)
    Q_PROPERTY(QString firstName READ firstName NOTIFY sectionsChanged)
    Q_PROPERTY(bool boostActive READ boostActive NOTIFY sectionsChanged)
    Q_PROPERTY(QString boostTimeRemaining READ boostTimeRemaining NOTIFY sectionsChanged)
    // What a screen reader says of the Notifications button's count.
    Q_PROPERTY(QString notificationBadgeValue READ notificationBadgeValue NOTIFY
                       notificationBadgeValueChanged)
    // The Notifications button's badge; empty for none.
    Q_PROPERTY(QString notificationBadgeText READ notificationBadgeText NOTIFY
                       notificationBadgeValueChanged)

    // The sheets home opens, which of them comes next and what each is made with, and the screens
    // it pushes.
    Q_PROPERTY(HomeSheets *sheets READ sheets CONSTANT)
    // The goal screens' model and services; null when the screen has none.
    Q_PROPERTY(GoalsHost *goals READ goals CONSTANT)
    Q_PROPERTY(bool onboardingDismissed READ onboardingDismissed NOTIFY sectionsChanged)

    Q_PROPERTY(NetWorthCardModel *netWorth READ netWorth CONSTANT)
    Q_PROPERTY(ProgressStripModel *progress READ progress CONSTANT)
    // The first two active missions, else the current mission alone; the header and its "See all"
    // stand only over active missions.
    Q_PROPERTY(KeyedListModelBase *missionCards READ missionCards CONSTANT)
    Q_PROPERTY(bool missionsHaveHeader READ missionsHaveHeader NOTIFY sectionsChanged)
    Q_PROPERTY(GameSection missionsContent READ missionsContent NOTIFY sectionsChanged)
    // None or one card.
    Q_PROPERTY(KeyedListModelBase *questCard READ questCard CONSTANT)
    Q_PROPERTY(KeyedListModelBase *activeChallengeCards READ activeChallengeCards CONSTANT)
    Q_PROPERTY(KeyedListModelBase *dailyChallengeCards READ dailyChallengeCards CONSTANT)
    Q_PROPERTY(KeyedListModelBase *joinableCards READ joinableCards CONSTANT)
    // Today's Missions counts its challenges only while some are left: a number, else undefined.
    Q_PROPERTY(QVariant todaysMissionsCount READ todaysMissionsCount NOTIFY sectionsChanged)
    // The banner and the confetti, which wait while a sheet covers the screen.
    Q_PROPERTY(HomeCelebrationState *celebrations READ celebrations CONSTANT)

    // The daily challenge whose sheet is open or waits; empty for none.
    Q_PROPERTY(QString selectedChallenge READ selectedChallenge NOTIFY selectedChallengeChanged)
    // The daily sheet's own model while that sheet is open or waits; null otherwise.
    Q_PROPERTY(DailyChallengeViewModel *dailyChallenge READ dailyChallenge NOTIFY
                       selectedChallengeChanged)

public:
    // Loading: nothing to show yet while the first answer is awaited; Rows: the list; Empty: the
    // invitation or the empty text, only for a received empty list; Failed: no answer came, and
    // the section says so with a way to try again.
    enum class ProgressSlot { Strip, Placeholder, None };
    Q_ENUM(ProgressSlot)
    // The greeting's second line: the first name, the pulsing placeholder while loading, or
    // nothing.
    enum class NameLine { Name, Placeholder, None };
    Q_ENUM(NameLine)

    // What a section of the game's cards shows: nothing, its cards, its cards as an earlier read
    // left them under the failure to update them, that they could not be read (where cards stood
    // before), or that the day's are all done.
    enum class GameSection { Hidden, Cards, Outdated, Failed, Done };
    Q_ENUM(GameSection)
    // The missions: their cards, kept under the failure when the last read failed; nothing
    // where none were ever read.
    static GameSection missionsSection(bool hasCards, bool failed);
    // Today's Missions, once the day has had some: the cards left, kept under the failure when
    // the last read failed, else the failure to read them, else all done.
    static GameSection todaysMissionsSection(bool hasCards, bool dayHadSome, bool failed);

    struct Dependencies
    {
        std::shared_ptr<DashboardViewModel> home;
        std::shared_ptr<NotificationServicing> notifications;
        std::shared_ptr<TabRouter> router;
        std::shared_ptr<AppLock> lock;
        std::shared_ptr<MacAppState> appState;
        std::shared_ptr<RecurringExpenseStore> recurring;
        std::shared_ptr<UserStore> users;
        std::shared_ptr<OffboardedStore> offboarded;
        std::shared_ptr<TransactionChanges> changes;
        // The goal screens home opens; without it the checklist's goals step opens the goals
        // segment.
        std::shared_ptr<GoalsHost> goals;
        std::function<QCoro::Task<>()> loadCurrency;
        // Asks the service again whether the bank connection stands, after the connect-bank
        // sheet.
        std::function<QCoro::Task<>()> refreshBankConnection;
        std::shared_ptr<CoinStore> coins;
        // Automated interface runs keep prompts away or show the disclosure at once.
        InterfaceTestSwitches testSwitches;
        // Both, or neither: without them the screen offers no e-mail disclosure.
        std::shared_ptr<AppRouter> appRouter;
        std::shared_ptr<CDRDisclosureServicing> disclosure;
        // The day the bills' due labels count from; the shared clock when none is given.
        std::shared_ptr<DayClock> clock;
        // The hand-over waits; Async::sleep when none is given.
        Async::Sleep sleep;
    };

    // Over its installed wiring (ScreenWiring).
    explicit DashboardScreen(QObject *parent = nullptr);
    DashboardScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~DashboardScreen() override;

    // The section rules, over plain values.
    // Tells `state` of a section: ready whenever rows are held, else what is known of the answer.
    static void tellSection(ScreenState &state, qsizetype rowCount, AnswerState answer,
                            const LocalizedText &failure);
    static ProgressSlot progressSlot(bool hasProfile, bool isLoading);
    // From a prompt card's tap to the card's own action, so that the prompt has gone first.
    static constexpr int promptHandOverDelay = 350;

    DashboardViewModel *home() const { return m_home.get(); }
    NotificationsViewModel *inbox() const { return m_inbox.get(); }
    KeyedListModelBase *accountCards() { return m_cards.accounts(); }
    KeyedListModelBase *transactionRows() { return m_cards.transactions(); }
    KeyedListModelBase *recurringRows() { return m_cards.recurring(); }
    KeyedListModelBase *nextBill() { return m_cards.nextBill(); }
    KeyedListModelBase *checklistSteps() { return m_cards.checklistSteps(); }
    ScreenState *accountsState() { return &m_accountsState; }
    int accountCount() const;
    QVariant accountsHeaderCount() const;
    bool showsErrorBanner() const;
    ScreenState *transactionsState() { return &m_transactionsState; }
    // What the transactions section says when no list came.
    static QString transactionsFailure();
    bool hasAccounts() const;
    ProgressSlot progressSlot() const;
    bool showsChecklist() const;
    bool showsQuest() const;
    bool showsActiveChallenges() const;
    GameSection todaysMissionsContent() const;
    QString todaysMissionsFailure() const;
    GameSection missionsContent() const;
    bool showsJoinChallenges() const;
    bool showsRecurring() const;
    bool isOffboarded() const;
    QString offboardedReason() const;
    NameLine nameLine() const;
    QString firstName() const;
    bool boostActive() const;
    QString boostTimeRemaining() const;
    QString notificationBadgeValue() const;
    QString notificationBadgeText() const;

    HomeSheets *sheets() { return &m_sheets; }
    GoalsHost *goals() const { return m_dependencies.goals.get(); }
    bool onboardingDismissed() const { return m_onboardingDismissed; }

    NetWorthCardModel *netWorth() { return &m_netWorth; }
    ProgressStripModel *progress() { return &m_progress; }
    KeyedListModelBase *missionCards() { return m_cards.missions(); }
    bool missionsHaveHeader() const;
    KeyedListModelBase *questCard() { return m_cards.quest(); }
    KeyedListModelBase *activeChallengeCards() { return m_cards.activeChallenges(); }
    KeyedListModelBase *dailyChallengeCards() { return m_cards.dailyChallenges(); }
    KeyedListModelBase *joinableCards() { return m_cards.joinable(); }
    QVariant todaysMissionsCount() const;
    HomeCelebrationState *celebrations() { return &m_celebrations; }
    QString selectedChallenge() const;
    DailyChallengeViewModel *dailyChallenge() const { return m_dailyChallenge; }
    const JoinPresenter &joinPresenter() const { return m_joinPresenter; }

    // Each time the screen is shown; it stops at its next step once the screen has gone.
    QCoro::Task<> startUp();
    // The Refresh command.
    QCoro::Task<> refresh() override;
    // The application came to the front.
    QCoro::Task<> refreshInbox();

    // What QML calls.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void connectBank(const QString &entry);
    // The setup checklist's step by its route: "budgets", "goals", "plan" or "connect"; any
    // other route does nothing.
    Q_INVOKABLE void openChecklistStep(const QString &route);
    Q_INVOKABLE void dismissChecklist();
    // A suggestion picked in the goal suggestions sheet: the sheet closes, and once it has gone
    // (promptHandOverDelay later) the goal form opens with it, unless the screen went first.
    Q_INVOKABLE void startGoalFromSuggestion(const QString &name);
    // "goals" or "budgets": the budgets section on that segment.
    Q_INVOKABLE void openMissionBudgets(const QString &segment);
    // The current-quest card: the budgets section's goals, with the goal the quest is a step
    // towards beside their list.
    Q_INVOKABLE void openQuestGoal();
    Q_INVOKABLE void openRecurringSection();
    Q_INVOKABLE void openTransactionsEntry();
    // The sheets of home's buttons: the rewards at no badge, and the store with the boost as it
    // runs now.
    Q_INVOKABLE void openRewards();
    Q_INVOKABLE void openStore();
    Q_INVOKABLE void openLeaderboard();
    Q_INVOKABLE void openNotifications();
    Q_INVOKABLE void loadInbox();
    Q_INVOKABLE void markInboxItemRead(const QString &id);
    Q_INVOKABLE void markAllInboxRead();
    // A tap on an inbox row: an unread one is marked read without waiting, then its route is
    // opened. True when the router took the route, and the sheet closes.
    Q_INVOKABLE bool openInboxItem(const QString &id);
    // The shared-data signals of the screen's DataChangeObserver.
    Q_INVOKABLE void transactionUpdated(const Transaction &transaction);
    Q_INVOKABLE void refreshHome();
    Q_INVOKABLE void reloadMissions();

    // The net worth card's data pages.
    Q_INVOKABLE void openInsightsFromNetWorth();
    // The missions' "See all": the budgets section on its budgets segment, where the missions are
    // (not the segment last left there).
    Q_INVOKABLE void seeAllMissions();
    // A daily challenge card: its sheet, or its destination (completing the challenge on the way
    // when opening it is what the challenge asks for).
    Q_INVOKABLE void handleDailyChallengeTap(const QString &id);
    // A card inside the daily prompt: the prompt goes at once, the card's action follows.
    Q_INVOKABLE void promptCardTapped(const QString &id);
    Q_INVOKABLE void startEnrolment(const QString &id);
    // The detail screens of a challenge to join, whose start joins it here, and of one joined;
    // null for an id no longer listed. One detail screen stands at a time: opening one ends the
    // model of the one before. The one standing takes its challenge's texts from every snapshot
    // of home that still lists it, so that it follows a switch of language with home.
    Q_INVOKABLE ChallengeDetailModel *joinableDetail(const QString &id);
    Q_INVOKABLE ChallengeDetailModel *activeDetail(const QString &id);
    // The budget set-up sheet has finished: it closes, and the home data is read again.
    Q_INVOKABLE void finishBudgetSetup();
    // A goal just made: its detail, pushed unless it stands already.
    Q_INVOKABLE void openGoalDetail(const QString &goalId);
    // The start-up's decision, once the home data and the inbox have loaded.
    void decideDailyPrompt(QDate today);
    // The same, on the screen's clock.
    void decideDailyPrompt();
    // One decision of the join presentation, on the monotonic clock.
    void stepJoinPresenter();
    // Whether to offer the e-mail disclosure now; runs when the screen is shown and whenever a
    // bank connection raises the router's pending prompt. A check under way is never cancelled
    // by a newer one.
    QCoro::Task<> checkDisclosurePrompt();

Q_SIGNALS:
    // Once for all the changes a landing snapshot of home brings.
    void sectionsChanged();
    void notificationBadgeValueChanged();
    void selectedChallengeChanged();
    // The screens home pushes, each asked for once while it does not stand (the sheets' flags
    // say which stand).
    void challengesRequested();
    void transactionsRequested();
    void goalDetailRequested(const QString &goalId);

private:
    // Closes `from` handing over, and runs the action once promptHandOverDelay has passed, so
    // that the sheet has gone first: a sheet the action opens takes its place. Never once the
    // screen has gone.
    QCoro::Task<> handOver(HomeSheets::Sheet from, std::function<void()> action);
    // What follows a sheet's going, however it went.
    void sheetClosed(HomeSheets::Sheet sheet);
    // Each refresh's steps over the models they touch, which they keep alive.
    HomeRefresh refreshSteps() const;
    void watch();
    void tellSections();
    void retellDetail();
    void watchJoinPresentation();
    void setSelectedChallenge(const std::optional<UserChallenge> &challenge);
    void actOnDailyChallenge(const UserChallenge &challenge);
    void presentationMayHaveChanged();
    void openPendingBadge();
    void takeRouterChallenges();
    QCoro::Task<> openGoalsFromChecklist();

    const Dependencies m_dependencies;
    const std::shared_ptr<DashboardViewModel> m_home;
    const std::shared_ptr<NotificationsViewModel> m_inbox;
    ScreenState m_accountsState;
    ScreenState m_transactionsState;
    HomeSheets m_sheets;
    bool m_onboardingDismissed = false;
    const std::shared_ptr<DayClock> m_clock;
    HomeCards m_cards;
    NetWorthCardModel m_netWorth;
    ProgressStripModel m_progress;
    HomeCelebrationState m_celebrations;
    // After the cards, so that the rows a snapshot builds as it lands are told with the rest.
    AfterHomeLands m_sectionNews;
    std::optional<UserChallenge> m_selectedChallenge;
    QPointer<DailyChallengeViewModel> m_dailyChallenge;
    StandingChallengeDetail m_detail;
    JoinPresenter m_joinPresenter;
    // The pending re-check of the join presentation; stopped at every step and with the screen.
    QTimer m_joinRecheck;
    // The value of HomeSheets::anyShown() the join presentation last saw.
    bool m_presentationShown = false;
    std::optional<CDRDisclosureOffer> m_disclosureOffer;
    // Last: the screen's own waits, and the steps of its start-up, stop with it while every other
    // member still stands; cancelled first thing in its end.
    Async::CancellationScope m_waits;
};
