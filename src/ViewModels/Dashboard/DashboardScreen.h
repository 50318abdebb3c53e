// The home screen's state and rules, for its QML view to draw: which sections stand and in
// which state, the rows of the accounts, recurring bills, recent transactions and setup
// checklist, the flags of every sheet and pushed screen, and what each control does.
//
// It also runs the screen's tasks in their fixed order: start-up (the router's pending
// challenges request, the join step, the display currency, the home data, the inbox, the daily
// prompt), Refresh (home data, then tag totals marked stale, then the unread count) and the
// inbox refresh on activation (the list while the inbox is open, else only the count).
//
// What the screen raises by itself is decided here too: the daily challenges prompt (once a
// local day, only with daily challenges), the leaderboard for a waiting join code (at a quiet
// moment, timed by JoinPresenter, and taken away again when the code is not taken), and which
// celebration banner stands.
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
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Dashboard/CDRDisclosureOffer.h"
#include "ViewModels/Dashboard/ChecklistStepRow.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Dashboard/HomeAccountCard.h"
#include "ViewModels/Dashboard/HomeChallengeCard.h"
#include "ViewModels/Dashboard/HomeJoinableCard.h"
#include "ViewModels/Dashboard/HomeMissionCard.h"
#include "ViewModels/Dashboard/HomeQuestCard.h"
#include "ViewModels/Dashboard/HomeRecurringRow.h"
#include "ViewModels/Dashboard/HomeTransactionRow.h"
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

    Q_PROPERTY(bool showRewards READ showRewards WRITE setShowRewards NOTIFY showRewardsChanged)
    // The badge the rewards sheet opens at; empty for none.
    Q_PROPERTY(QString rewardsBadgeID READ rewardsBadgeID NOTIFY rewardsBadgeIDChanged)
    Q_PROPERTY(bool showChallenges READ showChallenges WRITE setShowChallenges NOTIFY
                       showChallengesChanged)
    Q_PROPERTY(bool showTransactions READ showTransactions WRITE setShowTransactions NOTIFY
                       showTransactionsChanged)
    Q_PROPERTY(bool showStore READ showStore WRITE setShowStore NOTIFY showStoreChanged)
    Q_PROPERTY(bool showLeaderboard READ showLeaderboard WRITE setShowLeaderboard NOTIFY
                       showLeaderboardChanged)
    Q_PROPERTY(bool showNotifications READ showNotifications WRITE setShowNotifications NOTIFY
                       showNotificationsChanged)
    Q_PROPERTY(bool showBudgetSetup READ showBudgetSetup WRITE setShowBudgetSetup NOTIFY
                       showBudgetSetupChanged)
    Q_PROPERTY(bool showGoalSuggestions READ showGoalSuggestions WRITE setShowGoalSuggestions NOTIFY
                       showGoalSuggestionsChanged)
    // The goal screens' model and services; null when the screen has none.
    Q_PROPERTY(GoalsHost *goals READ goals CONSTANT)
    Q_PROPERTY(bool showGoalForm READ showGoalForm WRITE setShowGoalForm NOTIFY showGoalFormChanged)
    // The suggestion the goal form starts from; empty for an empty form.
    Q_PROPERTY(QString goalFormSuggestion READ goalFormSuggestion NOTIFY showGoalFormChanged)
    // The goal whose detail is pushed; empty for none.
    Q_PROPERTY(QString shownGoal READ shownGoal WRITE setShownGoal NOTIFY shownGoalChanged)
    Q_PROPERTY(bool showConnectBank READ showConnectBank WRITE setShowConnectBank NOTIFY
                       showConnectBankChanged)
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
    // A sheet of the window stands over the screen, or waits to: the celebrations wait, so that
    // they come on screen, and their time starts, once the sheets have gone.
    Q_PROPERTY(bool isCovered READ isCovered WRITE setCovered NOTIFY isCoveredChanged)
    Q_PROPERTY(Celebration banner READ banner NOTIFY bannerChanged)
    Q_PROPERTY(QString enrolledChallengeName READ enrolledChallengeName NOTIFY bannerChanged)
    Q_PROPERTY(
            bool showsCheckInConfetti READ showsCheckInConfetti NOTIFY showsCheckInConfettiChanged)

    // The daily challenge whose sheet is open; empty for none.
    Q_PROPERTY(QString selectedChallenge READ selectedChallenge NOTIFY selectedChallengeChanged)
    // The daily sheet's own model while that sheet is open; null otherwise.
    Q_PROPERTY(DailyChallengeViewModel *dailyChallenge READ dailyChallenge NOTIFY
                       selectedChallengeChanged)
    Q_PROPERTY(bool showDailyPrompt READ showDailyPrompt WRITE setShowDailyPrompt NOTIFY
                       showDailyPromptChanged)
    Q_PROPERTY(bool showCDRDisclosure READ showCDRDisclosure WRITE setShowCDRDisclosure NOTIFY
                       showCDRDisclosureChanged)
    // A sheet closed to make way for the next one (a daily challenge picked in the prompt, a goal
    // suggestion) while that one waits to open: the sheets keep the keyboard meanwhile.
    Q_PROPERTY(bool handingOver READ isHandingOver NOTIFY handingOverChanged)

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
    // The banner over the top of the screen, Quiet for none: a joined challenge goes before a
    // streak milestone.
    enum class Celebration { Quiet, ChallengeStarted, StreakMilestone };
    Q_ENUM(Celebration)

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
    // The bill whose next date, read as a server date, is earliest; overdue ones count, ties go
    // to the earlier one in the list; bills without a readable date are never chosen.
    static std::optional<RecurringExpense>
    nextRecurringExpense(const QList<RecurringExpense> &expenses);
    static constexpr qsizetype recurringRowLimit = 4;
    static constexpr qsizetype missionCardLimit = 2;
    static Celebration banner(bool hasEnrolledChallenge, bool hasStreakMilestone);
    // Whether the daily prompt shows today: not once already on this local day (a stored day
    // later than today counts as shown), not suppressed, and with daily challenges to show.
    static bool showsDailyPrompt(const std::optional<QDateTime> &lastShown, QDate today,
                                 bool suppressed, bool hasDailyChallenges);
    // The preference holding the start of the local day the prompt last showed on.
    static constexpr auto lastDailyPromptKey = "lastDailyPromptDate";
    // From a prompt card's tap to the card's own action, so that the prompt has gone first.
    static constexpr int promptHandOverDelay = 350;

    DashboardViewModel *home() const { return m_home.get(); }
    NotificationsViewModel *inbox() const { return m_inbox.get(); }
    KeyedListModelBase *accountCards() { return &m_accountCards; }
    KeyedListModelBase *transactionRows() { return &m_transactionRows; }
    KeyedListModelBase *recurringRows() { return &m_recurringRows; }
    KeyedListModelBase *nextBill() { return &m_nextBill; }
    KeyedListModelBase *checklistSteps() { return &m_checklistSteps; }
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

    bool showRewards() const { return m_showRewards; }
    void setShowRewards(bool show);
    QString rewardsBadgeID() const { return m_rewardsBadgeID; }
    bool showChallenges() const { return m_showChallenges; }
    void setShowChallenges(bool show);
    bool showTransactions() const { return m_showTransactions; }
    void setShowTransactions(bool show);
    bool showStore() const { return m_showStore; }
    void setShowStore(bool show);
    bool showLeaderboard() const { return m_showLeaderboard; }
    void setShowLeaderboard(bool show);
    bool showNotifications() const { return m_showNotifications; }
    void setShowNotifications(bool show);
    bool showBudgetSetup() const { return m_showBudgetSetup; }
    void setShowBudgetSetup(bool show);
    GoalsHost *goals() const { return m_dependencies.goals.get(); }
    bool showGoalSuggestions() const { return m_showGoalSuggestions; }
    void setShowGoalSuggestions(bool show);
    bool showGoalForm() const { return m_showGoalForm; }
    void setShowGoalForm(bool show);
    QString goalFormSuggestion() const { return m_goalFormSuggestion; }
    QString shownGoal() const { return m_shownGoal; }
    void setShownGoal(const QString &goalId);
    bool showConnectBank() const { return m_showConnectBank; }
    void setShowConnectBank(bool show);
    bool onboardingDismissed() const { return m_onboardingDismissed; }

    NetWorthCardModel *netWorth() { return &m_netWorth; }
    ProgressStripModel *progress() { return &m_progress; }
    KeyedListModelBase *missionCards() { return &m_missionCards; }
    bool missionsHaveHeader() const;
    KeyedListModelBase *questCard() { return &m_questCard; }
    KeyedListModelBase *activeChallengeCards() { return &m_activeChallengeCards; }
    KeyedListModelBase *dailyChallengeCards() { return &m_dailyChallengeCards; }
    KeyedListModelBase *joinableCards() { return &m_joinableCards; }
    QVariant todaysMissionsCount() const;
    bool isCovered() const { return m_isCovered; }
    void setCovered(bool covered);
    Celebration banner() const;
    QString enrolledChallengeName() const;
    bool showsCheckInConfetti() const;
    QString selectedChallenge() const;
    DailyChallengeViewModel *dailyChallenge() const { return m_dailyChallenge; }
    bool showDailyPrompt() const { return m_showDailyPrompt; }
    void setShowDailyPrompt(bool show);
    bool showCDRDisclosure() const { return m_showCDRDisclosure; }
    bool isHandingOver() const { return m_handingOver; }
    void setShowCDRDisclosure(bool show);
    // Any of the screen's own sheets, or a pushed screen, stands over the sections.
    bool isAnyHomePresentationShown() const;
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
    Q_INVOKABLE void rewardsClosed();
    Q_INVOKABLE void connectBankClosed();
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
    Q_INVOKABLE void dailyChallengeSheetClosed();
    Q_INVOKABLE void startEnrolment(const QString &id);
    // The detail screens of a challenge to join, whose start joins it here, and of one joined;
    // null for an id no longer listed. One detail screen stands at a time: opening one ends the
    // model of the one before.
    Q_INVOKABLE ChallengeDetailModel *joinableDetail(const QString &id);
    Q_INVOKABLE ChallengeDetailModel *activeDetail(const QString &id);
    Q_INVOKABLE void dismissChallengeBanner();
    Q_INVOKABLE void dismissStreakBanner();
    Q_INVOKABLE void dismissCheckInConfetti();
    Q_INVOKABLE void dismissLevelUp();
    // The budget set-up sheet has finished: it closes, and the home data is read again.
    Q_INVOKABLE void finishBudgetSetup();
    // The goal form closed: its suggestion is forgotten and the home data reloads.
    Q_INVOKABLE void goalFormClosed();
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
    void sectionsChanged();
    void notificationBadgeValueChanged();
    void showRewardsChanged();
    void rewardsBadgeIDChanged();
    void showChallengesChanged();
    void showTransactionsChanged();
    void showStoreChanged();
    void showLeaderboardChanged();
    void showNotificationsChanged();
    void showBudgetSetupChanged();
    void showGoalSuggestionsChanged();
    void showGoalFormChanged();
    void shownGoalChanged();
    void showConnectBankChanged();
    void isCoveredChanged();
    void bannerChanged();
    void showsCheckInConfettiChanged();
    void selectedChallengeChanged();
    void showDailyPromptChanged();
    void showCDRDisclosureChanged();
    void handingOverChanged();

private:
    // Runs the action once promptHandOverDelay has passed, so that what covered the screen has
    // gone first; never once the screen has gone.
    QCoro::Task<> handOver(std::function<void()> action);
    void watch();
    void rebuildRows();
    void tellSections();
    void rebuildRecurring();
    void rebuildChecklist();
    void rebuildGameCards();
    void rebuildJoinableCards();
    void watchJoinPresentation();
    void setSelectedChallenge(const std::optional<UserChallenge> &challenge);
    void actOnDailyChallenge(const UserChallenge &challenge);
    void presentationMayHaveChanged();
    void openPendingBadge();
    void takeRouterChallenges();
    QCoro::Task<> openGoalsFromChecklist();
    void setFlag(bool &flag, bool value, void (DashboardScreen::*changed)());

    const Dependencies m_dependencies;
    const std::shared_ptr<DashboardViewModel> m_home;
    const std::shared_ptr<NotificationsViewModel> m_inbox;
    ScreenState m_accountsState;
    ScreenState m_transactionsState;
    KeyedListModel<HomeAccountCard> m_accountCards;
    KeyedListModel<HomeTransactionRow> m_transactionRows;
    KeyedListModel<HomeRecurringRow> m_recurringRows;
    KeyedListModel<HomeRecurringRow> m_nextBill;
    KeyedListModel<ChecklistStepRow> m_checklistSteps;
    bool m_isCovered = false;
    // Mission cards stood before the last failure to read them.
    bool m_showRewards = false;
    QString m_rewardsBadgeID;
    bool m_showChallenges = false;
    bool m_showTransactions = false;
    bool m_showStore = false;
    bool m_showLeaderboard = false;
    bool m_showNotifications = false;
    bool m_showBudgetSetup = false;
    bool m_showGoalSuggestions = false;
    bool m_showGoalForm = false;
    QString m_goalFormSuggestion;
    QString m_shownGoal;
    bool m_showConnectBank = false;
    bool m_onboardingDismissed = false;
    const std::shared_ptr<DayClock> m_clock;
    NetWorthCardModel m_netWorth;
    ProgressStripModel m_progress;
    KeyedListModel<HomeMissionCard, &HomeMissionCard::category> m_missionCards;
    KeyedListModel<HomeQuestCard> m_questCard;
    KeyedListModel<HomeChallengeCard> m_activeChallengeCards;
    KeyedListModel<HomeChallengeCard> m_dailyChallengeCards;
    KeyedListModel<HomeJoinableCard> m_joinableCards;
    std::optional<UserChallenge> m_selectedChallenge;
    QPointer<DailyChallengeViewModel> m_dailyChallenge;
    QPointer<ChallengeDetailModel> m_detail;
    bool m_showDailyPrompt = false;
    JoinPresenter m_joinPresenter;
    // The pending re-check of the join presentation; stopped at every step and with the screen.
    QTimer m_joinRecheck;
    // The value of isAnyHomePresentationShown() the join presentation last saw.
    bool m_presentationShown = false;
    bool m_showCDRDisclosure = false;
    bool m_handingOver = false;
    std::optional<CDRDisclosureOffer> m_disclosureOffer;
    // Last: the screen's own waits, and the steps of its start-up, stop with it while every other
    // member still stands; cancelled first thing in its end.
    Async::CancellationScope m_waits;
};
