// The home screen's model: everything the home screen shows from the service, loaded as one
// snapshot of thirteen requests sent at once, with the daily check-in completed on the way; the
// flags of its loading states and celebrations; and the local cache of accounts and transactions
// kept in step with each snapshot, so that the next start shows them before the service answers.
//
// A snapshot lands in one turn of the event loop: every property it changes is written, and
// every signal emitted, before anything else runs; isLanding() holds meanwhile, and landed()
// follows, so that what reads several of its values may work them out once. It also brings the coin
// wallet and the recurring expenses up to date, asks the widget host to redraw, and, when it
// carries both the accounts and the transactions, rewrites the cache.
//
// Main thread only. The application keeps one model (shared()), installed with its client, so
// that the home screen finds its data again whenever it is shown. Late answers never land:
// - every answer that may arrive after a sign-out notes UserStore::signOutGeneration() when it
//   leaves, and lands only while that is unchanged and an access token is stored; the coin
//   wallet gets the generation of its own noted at the same moment;
// - a snapshot that started before the last one that landed is dropped, so the first load and a
//   refresh that overlap never put older data over newer;
// - a snapshot's reads are cancelled at the wire, and the snapshot dropped, at a sign-out and when
//   the home screen goes (stopReading()); at a switch of language they are cancelled too, and the
//   snapshot asked for again in the new one (LanguageReask), what home shows staying meanwhile.
// Operations never throw: failures are contained and mostly silent (see each).
//
// No figure is stated before it is received: the accounts and the recent transactions each tell
// whether an answer came (from the service, or from the cache of an earlier one), is awaited, or
// failed before any came. A later failure keeps what was received. The missions and the active
// challenges, which a snapshot that could not read them keeps as they were, tell that they failed.
#pragma once

#include "Models/BankAccount.h"
#include "Models/BankConnection.h"
#include "Models/ChallengeDefinition.h"
#include "Models/CurrentQuest.h"
#include "Models/GamificationProfile.h"
#include "Models/Mission.h"
#include "Models/NetWorthHistory.h"
#include "Models/OnboardingSummary.h"
#include "Models/Transaction.h"
#include "Models/UserChallenge.h"
#include "Platform/CancellationToken.h"
#include "Platform/CoalescedReload.h"
#include "Platform/Decimal.h"
#include "Services/CoinStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/UserService.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/AnswerState.h"
#include "ViewModels/Components/LanguageReask.h"
#include "ViewModels/Dashboard/DailyCheckIn.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class APIClient;

class DashboardViewModel
    : public QObject
    , public std::enable_shared_from_this<DashboardViewModel>
{
    Q_OBJECT
    // The first load has started; never false again until a sign-out resets the model.
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    // From the start of the first load until its snapshot has landed or been dropped.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // From a refresh request until the refresh it started, and every pass queued behind it, has
    // landed.
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)
    // The load failure of the last snapshot that landed; empty when it had none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    // When the last snapshot landed; invalid before the first.
    Q_PROPERTY(QDateTime lastSynced READ lastSyncedMoment NOTIFY lastSyncedChanged)
    // Some bank connection still waits for its first data.
    Q_PROPERTY(bool isAwaitingFirstData READ isAwaitingFirstData NOTIFY isAwaitingFirstDataChanged)
    // A non-empty list of daily challenges has landed once.
    Q_PROPERTY(bool dailyChallengesExisted READ dailyChallengesExisted NOTIFY
                       dailyChallengesExistedChanged)
    // Raised by a snapshot that carries a check-in, also of 0 coins; the home screen lowers it.
    Q_PROPERTY(bool showCheckInConfetti READ showCheckInConfetti WRITE setShowCheckInConfetti NOTIFY
                       showCheckInConfettiChanged)
    Q_PROPERTY(qint64 checkInCoinsEarned READ checkInCoinsEarned NOTIFY checkInCoinsEarnedChanged)
    // The streak to celebrate, 0 for none; the home screen clears it (clearStreakMilestone()).
    Q_PROPERTY(qint64 streakMilestone READ streakMilestoneDays NOTIFY streakMilestoneChanged)
    // The id of the challenge being joined; empty when none is.
    Q_PROPERTY(QString enrollingSlug READ enrollingSlugText NOTIFY enrollingSlugChanged)
    // A challenge has just been joined; the home screen clears it (clearEnrolledChallenge()).
    Q_PROPERTY(bool hasEnrolledChallenge READ hasEnrolledChallenge NOTIFY enrolledChallengeChanged)
    // unavailableBalancesNote() as text, empty for none, and isWaitingForFirstTransactions(); in
    // the language of the moment.
    Q_PROPERTY(QString unavailableBalancesNote READ unavailableBalancesNoteText NOTIFY
                       derivedValuesChanged)
    Q_PROPERTY(bool isWaitingForFirstTransactions READ isWaitingForFirstTransactions NOTIFY
                       derivedValuesChanged)
    Q_PROPERTY(QString syncingNotice READ syncingNotice NOTIFY derivedValuesChanged)
    Q_PROPERTY(QString awaitingTransactionsNotice READ awaitingTransactionsNotice NOTIFY
                       derivedValuesChanged)

public:
    // The net worth of the linked accounts themselves, apart from the service's history.
    struct AccountNetWorth
    {
        // Exact to the last digit sent.
        Decimal total;
        // Active accounts whose balance is absent, does not read as a number, or is too large to
        // add to the others.
        qint64 unavailableCount = 0;

        friend bool operator==(const AccountNetWorth &, const AccountNetWorth &) = default;
    };

    // Requests go through `client`, which must outlive the model; snapshots land only while
    // hasStoredAccessToken() answers true. The coin wallet, the recurring expenses, the
    // disconnection notice, the user store, the local cache and the widget host are the shared
    // ones of the moment each is used.
    static std::shared_ptr<DashboardViewModel> create(APIClient &client,
                                                      std::function<bool()> hasStoredAccessToken);
    // Over the shared client and the session token store.
    static std::shared_ptr<DashboardViewModel> create();

    // The application's model, installed with setShared() once its client is (the composition
    // root, the test support); asking before one was installed ends the process.
    static std::shared_ptr<DashboardViewModel> shared();
    // Replaced together with the shared client it sends over; none until the next install.
    static void setShared(std::shared_ptr<DashboardViewModel> model);
    // Puts the shared model, when there is one, back to the state of a new model on the main
    // thread (at once when called there). Answers still on their way are fenced by the user
    // store's generation, which the sign-out moves before this runs.
    static void clearForSignOut();

    // In service order, each notified on every write unless told otherwise.
    const QList<BankAccount> &accounts() const { return m_accounts; }
    // At most four; notified only on a change.
    const QList<Transaction> &recentTransactions() const { return m_recentTransactions; }
    // The active daily challenges but the check-in.
    const QList<UserChallenge> &activeDailyChallenges() const { return m_activeDailyChallenges; }
    // The active challenges that are not daily.
    const QList<UserChallenge> &activeChallenges() const { return m_activeChallenges; }
    const QList<ChallengeDefinition> &joinableChallenges() const { return m_joinableChallenges; }
    const QList<Mission> &activeMissions() const { return m_activeMissions; }
    const std::optional<GamificationProfile> &gamificationProfile() const { return m_profile; }
    const std::optional<Mission> &mission() const { return m_mission; }
    const std::optional<CurrentQuest> &currentQuest() const { return m_currentQuest; }
    const std::optional<NetWorthHistory> &netWorthHistory() const { return m_netWorthHistory; }
    const std::optional<OnboardingSummary> &onboarding() const { return m_onboarding; }
    const std::optional<ChallengeDefinition> &enrolledChallenge() const
    {
        return m_enrolledChallenge;
    }

    AnswerState accountsAnswer() const { return m_accountsAnswer; }
    AnswerState transactionsAnswer() const { return m_transactionsAnswer; }
    // Whether the last snapshot applied could not read the active missions, or the active
    // challenges (today's among them): the lists it kept are then those of an earlier read, not
    // the latest. A mission reload that reads the missions clears the first.
    bool missionsFailed() const { return m_missionsFailed; }
    bool challengesFailed() const { return m_challengesFailed; }
    bool hasLoaded() const { return m_hasLoaded; }
    // While a snapshot's changes are signalled, one after another; landed() follows the last.
    bool isLanding() const { return m_isLanding; }
    bool isLoading() const { return m_isLoading; }
    bool isRefreshing() const { return m_isRefreshing; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const std::optional<QDateTime> &lastSynced() const { return m_lastSynced; }
    QDateTime lastSyncedMoment() const { return m_lastSynced.value_or(QDateTime()); }
    bool isAwaitingFirstData() const { return m_isAwaitingFirstData; }
    bool dailyChallengesExisted() const { return m_dailyChallengesExisted; }
    bool showCheckInConfetti() const { return m_showCheckInConfetti; }
    void setShowCheckInConfetti(bool show);
    qint64 checkInCoinsEarned() const { return m_checkInCoinsEarned; }
    // Raised by a profile whose level changed; the home screen lowers it once its level-up sheet
    // has gone.
    bool showLevelUp() const { return m_showLevelUp; }
    void setShowLevelUp(bool show);
    const std::optional<qint64> &streakMilestone() const { return m_streakMilestone; }
    qint64 streakMilestoneDays() const { return m_streakMilestone.value_or(0); }
    Q_INVOKABLE void clearStreakMilestone();
    const std::optional<QString> &enrollingSlug() const { return m_enrollingSlug; }
    QString enrollingSlugText() const { return m_enrollingSlug.value_or(QString()); }
    bool hasEnrolledChallenge() const { return m_enrolledChallenge.has_value(); }
    Q_INVOKABLE void clearEnrolledChallenge();

    // The first call fills the accounts (when the cache holds any) and the recent transactions
    // from the local cache, then fetches a snapshot and lands it. A call while that first load
    // runs returns at once; a later call is a refresh().
    QCoro::Task<> load();
    // Fetches a snapshot and lands it, through a gate: a request while a refresh runs only asks
    // for one more pass after it and returns at once; the request that started the refresh
    // returns when every pass has landed.
    QCoro::Task<> refresh();
    // Reads the current mission and the active missions again, through a gate of its own. A
    // failed request, or no current mission, keeps what the model had.
    QCoro::Task<> reloadMissions();
    void clearError();
    // Nothing shows home any more (its screen went): the snapshots on their way, the first load's
    // among them, are cancelled at the wire and land nothing. A later load or refresh reads anew.
    void stopReading();

    // Completes a daily challenge the user tapped and puts the service's copy in its place; a
    // failure changes nothing.
    QCoro::Task<> completeDailyChallenge(QString slug);
    // A daily challenge completed here or in its sheet: put in place, celebrated when it is the
    // check-in, and the standing read again for what it earned.
    void takeCompletedDailyChallenge(const UserChallenge &challenge);
    // The coin store's newest profile, which the home screen follows: shown, and the streak
    // milestone it reaches celebrated.
    void followProfile(const GamificationProfile &profile);
    // Puts the challenge in place of the daily challenge with its id; without one, nothing
    // changes and nothing is notified.
    void replaceDailyChallenge(const UserChallenge &challenge);
    // Another screen changed the transaction: it replaces the recent transaction with its id
    // (recentTransactionsChanged is emitted either way) and gives the cached row its category.
    void applyTransactionUpdate(const Transaction &transaction);

    // Joins the challenge whose ChallengeDefinition id is `slug`. On success it leaves the
    // joinable list, the service's enrolment goes to the end of the active challenges (in place
    // of an older entry with its id), and enrolledChallenge() becomes the joinable entry it was
    // (none when it was not listed). A failure changes no list. enrollingSlug() names the
    // challenge while its request runs, and is cleared by the call that set it, only while it
    // still names that challenge.
    QCoro::Task<> enrollInChallenge(QString slug);

    // Over the active accounts: assets add their balance, "credit_card", "loan" and "mortgage"
    // (exactly) subtract theirs. A balance counts only when it reads as money (WireMoney: no
    // blanks, no "nan" or "inf") and the sum can hold it; otherwise the account is counted as
    // unavailable.
    static AccountNetWorth accountNetWorth(const QList<BankAccount> &accounts);
    // "Leaves out 1 account whose balance is unavailable", "Leaves out 3 accounts whose balances
    // are unavailable"; none when every active account's balance counts.
    std::optional<QString> unavailableBalancesNote() const;
    QString unavailableBalancesNoteText() const
    {
        return unavailableBalancesNote().value_or(QString());
    }
    // Not loading, some account active, the recent transactions received and none among them,
    // and no net worth history that shows a change (absent, fewer than two points, or a change
    // of 0).
    bool isWaitingForFirstTransactions() const;
    // The failure of a snapshot without the accounts.
    static QString accountsFailedText();
    static QString syncingNotice();
    static QString awaitingTransactionsNotice();

Q_SIGNALS:
    void accountsChanged();
    void recentTransactionsChanged();
    void activeDailyChallengesChanged();
    void activeChallengesChanged();
    void joinableChallengesChanged();
    void activeMissionsChanged();
    void gamificationProfileChanged();
    void missionChanged();
    void currentQuestChanged();
    void netWorthHistoryChanged();
    void onboardingChanged();
    void enrolledChallengeChanged();
    // accountsAnswer(), transactionsAnswer(), missionsFailed() or challengesFailed() changed.
    void answersChanged();
    void hasLoadedChanged();
    void isLoadingChanged();
    void isRefreshingChanged();
    void errorChanged();
    void lastSyncedChanged();
    void isAwaitingFirstDataChanged();
    void dailyChallengesExistedChanged();
    void showCheckInConfettiChanged();
    void checkInCoinsEarnedChanged();
    void showLevelUpChanged();
    void streakMilestoneChanged();
    void enrollingSlugChanged();
    // With every change of what the computed properties read, and of the language.
    void derivedValuesChanged();
    // A snapshot has landed whole: every change it brought has been signalled.
    void landed();

private:
    // One fetched set of home data. An absent member means that nothing arrived.
    struct Snapshot
    {
        // Numbers the fetches in the order they started.
        qint64 serial = 0;
        qint64 signOutGeneration = 0;
        CoinStore::Ticket coinTicket;
        std::optional<QList<BankAccount>> accounts;
        std::optional<QList<Transaction>> transactions;
        std::optional<GamificationProfile> profile;
        // Each read that may fail: nothing when it failed, so that the value shown before
        // stays; where "none" is an answer of its own, that answer inside.
        std::optional<std::optional<Mission>> mission;
        std::optional<QList<Mission>> activeMissions;
        std::optional<std::optional<CurrentQuest>> currentQuest;
        std::optional<RecurringExpenseStore::Loaded> recurring;
        std::optional<NetWorthHistory> netWorthHistory;
        std::optional<OnboardingSummary> onboarding;
        std::optional<QList<BankConnection>> connections;
        std::optional<QList<ChallengeDefinition>> joinableChallenges;
        std::optional<QList<UserChallenge>> activeDailyChallenges;
        std::optional<QList<UserChallenge>> activeChallenges;
        std::optional<qint64> checkInCoinsEarned;
        std::optional<LocalizedText> error;
        bool missionsFailed = false;
        bool challengesFailed = false;
        // Its reads were cancelled before they had all come back, or before its pass came: it
        // lands nothing.
        bool abandoned = false;
    };

    DashboardViewModel(APIClient &client, std::function<bool()> hasStoredAccessToken);

    QCoro::Task<> fillFromCache();
    QCoro::Task<Snapshot> fetchSnapshot(Async::CancellationToken token);
    // A snapshot, fetched again in the new language whenever a switch cancels the fetch, and
    // given in a pass of the event loop of its own (Async::quietPass): its landing takes most of
    // a frame by itself, and the pass its last answer came in may also have drawn a frame or
    // built a piece of the screen.
    QCoro::Task<Snapshot> readSnapshot();
    QCoro::Task<> refreshPass();
    QCoro::Task<> missionPass();
    void apply(const Snapshot &snapshot, bool finishLoading);
    // Passes the profile to the coin store and shows the store's newest.
    void takeProfile(const GamificationProfile &profile, CoinStore::Ticket ticket);
    // The check-in's confetti, with the coins it earned.
    void celebrateCheckIn(qint64 coinsEarned);
    bool isSessionOf(qint64 signOutGeneration) const;
    qint64 signOutGeneration() const;
    void reset();

    void setAccounts(const QList<BankAccount> &accounts);
    void setRecentTransactions(const QList<Transaction> &transactions);
    void setActiveDailyChallenges(const QList<UserChallenge> &challenges);
    void setActiveChallenges(const QList<UserChallenge> &challenges);
    void setJoinableChallenges(const QList<ChallengeDefinition> &challenges);
    void setActiveMissions(const QList<Mission> &missions);
    void setGamificationProfile(const std::optional<GamificationProfile> &profile);
    void setMission(const std::optional<Mission> &mission);
    void setCurrentQuest(const std::optional<CurrentQuest> &quest);
    void setNetWorthHistory(const std::optional<NetWorthHistory> &history);
    void setOnboarding(const std::optional<OnboardingSummary> &onboarding);
    void setEnrolledChallenge(const std::optional<ChallengeDefinition> &challenge);
    void setAnswers(AnswerState accounts, AnswerState transactions);
    void setReadFailures(bool missions, bool challenges);
    void setHasLoaded(bool loaded);
    void setIsLoading(bool loading);
    void setIsRefreshing(bool refreshing);
    void setError(const std::optional<LocalizedText> &error);
    void setLastSynced(const std::optional<QDateTime> &moment);
    void setIsAwaitingFirstData(bool awaiting);
    void setDailyChallengesExisted(bool existed);
    void setCheckInCoinsEarned(qint64 coins);
    void setStreakMilestone(const std::optional<qint64> &days);
    void setEnrollingSlug(const std::optional<QString> &slug);

    APIClient &m_client;
    UserService m_users;
    const std::function<bool()> m_hasStoredAccessToken;
    DailyCheckIn m_checkIn;
    CoalescedReload m_refreshes;
    CoalescedReload m_missionReads;
    qint64 m_fetchSerial = 0;
    qint64 m_lastAppliedSerial = 0;
    // The sign-out generation the running first load started in.
    qint64 m_loadGeneration = 0;

    QList<BankAccount> m_accounts;
    QList<Transaction> m_recentTransactions;
    QList<UserChallenge> m_activeDailyChallenges;
    QList<UserChallenge> m_activeChallenges;
    QList<ChallengeDefinition> m_joinableChallenges;
    QList<Mission> m_activeMissions;
    std::optional<GamificationProfile> m_profile;
    std::optional<Mission> m_mission;
    std::optional<CurrentQuest> m_currentQuest;
    std::optional<NetWorthHistory> m_netWorthHistory;
    std::optional<OnboardingSummary> m_onboarding;
    std::optional<ChallengeDefinition> m_enrolledChallenge;
    AnswerState m_accountsAnswer = AnswerState::waiting;
    AnswerState m_transactionsAnswer = AnswerState::waiting;
    bool m_missionsFailed = false;
    bool m_challengesFailed = false;
    bool m_hasLoaded = false;
    bool m_isLanding = false;
    bool m_isLoading = false;
    bool m_isRefreshing = false;
    LocalizedMessage m_error {this, &DashboardViewModel::errorChanged};
    std::optional<QDateTime> m_lastSynced;
    bool m_isAwaitingFirstData = false;
    bool m_dailyChallengesExisted = false;
    bool m_showCheckInConfetti = false;
    qint64 m_checkInCoinsEarned = 0;
    bool m_showLevelUp = false;
    std::optional<qint64> m_streakMilestone;
    std::optional<QString> m_enrollingSlug;
    // The snapshots' and the missions' reads, which the service words in the language asked for
    // (the level, the quest, the missions, the challenges). Last, so that the model's end cancels
    // them while every other member is still there.
    LanguageReask m_reads {[this] {
        auto refreshing = refresh();
    }};
};
