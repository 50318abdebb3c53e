// The sheets home opens over itself and the screens it pushes, each with the value it opens
// with: the rewards sheet's badge, the goal form's suggestion, the goal whose detail is pushed.
// Whether any of them stands over the sections is one rule (anyShown), so that what waits for a
// quiet moment (the leaderboard of a join code) reads it in one place; shownChanged() follows
// every change that rule may see.
//
// Also the rule of the daily challenges prompt: once a local day, only with daily challenges.
//
// Main thread only.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

class HomeSheets : public QObject
{
    Q_OBJECT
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
    Q_PROPERTY(bool showGoalForm READ showGoalForm WRITE setShowGoalForm NOTIFY showGoalFormChanged)
    // The suggestion the goal form starts from; empty for an empty form.
    Q_PROPERTY(QString goalFormSuggestion READ goalFormSuggestion NOTIFY showGoalFormChanged)
    // The goal whose detail is pushed; empty for none.
    Q_PROPERTY(QString shownGoal READ shownGoal WRITE setShownGoal NOTIFY shownGoalChanged)
    Q_PROPERTY(bool showConnectBank READ showConnectBank WRITE setShowConnectBank NOTIFY
                       showConnectBankChanged)
    Q_PROPERTY(bool showDailyPrompt READ showDailyPrompt WRITE setShowDailyPrompt NOTIFY
                       showDailyPromptChanged)
    Q_PROPERTY(bool showCDRDisclosure READ showCDRDisclosure WRITE setShowCDRDisclosure NOTIFY
                       showCDRDisclosureChanged)
    // A sheet closed to make way for the next one (a daily challenge picked in the prompt, a goal
    // suggestion) while that one waits to open: the sheets keep the keyboard meanwhile.
    Q_PROPERTY(bool handingOver READ isHandingOver NOTIFY handingOverChanged)

public:
    using QObject::QObject;

    // Whether the daily prompt shows today: not once already on this local day (a stored day
    // later than today counts as shown), not suppressed, and with daily challenges to show.
    static bool showsDailyPrompt(const std::optional<QDateTime> &lastShown, QDate today,
                                 bool suppressed, bool hasDailyChallenges);
    // The preference holding the start of the local day the prompt last showed on.
    static constexpr auto lastDailyPromptKey = "lastDailyPromptDate";

    // Any of these sheets, or a pushed screen but the transactions', stands over the sections.
    bool anyShown() const;

    bool showRewards() const { return m_showRewards; }
    void setShowRewards(bool show);
    QString rewardsBadgeID() const { return m_rewardsBadgeID; }
    // The rewards sheet at a badge.
    void openRewards(const QString &badgeID);
    // The rewards sheet closed: its badge is forgotten.
    void rewardsClosed();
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
    bool showGoalSuggestions() const { return m_showGoalSuggestions; }
    void setShowGoalSuggestions(bool show);
    bool showGoalForm() const { return m_showGoalForm; }
    void setShowGoalForm(bool show);
    QString goalFormSuggestion() const { return m_goalFormSuggestion; }
    // The goal form starting from a suggestion.
    void openGoalForm(const QString &suggestion);
    // The goal form closed: its suggestion is forgotten.
    void goalFormClosed();
    QString shownGoal() const { return m_shownGoal; }
    void setShownGoal(const QString &goalId);
    bool showConnectBank() const { return m_showConnectBank; }
    void setShowConnectBank(bool show);
    bool showDailyPrompt() const { return m_showDailyPrompt; }
    void setShowDailyPrompt(bool show);
    bool showCDRDisclosure() const { return m_showCDRDisclosure; }
    void setShowCDRDisclosure(bool show);
    bool isHandingOver() const { return m_handingOver; }
    void setHandingOver(bool handingOver);

Q_SIGNALS:
    void shownChanged();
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
    void showDailyPromptChanged();
    void showCDRDisclosureChanged();
    void handingOverChanged();

private:
    // Sets the flag, and on a change says so, then that what stands may have changed.
    void setFlag(bool &flag, bool value, void (HomeSheets::*changed)());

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
    bool m_showDailyPrompt = false;
    bool m_showCDRDisclosure = false;
    bool m_handingOver = false;
};
