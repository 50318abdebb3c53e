#include "ViewModels/Dashboard/HomeSheets.h"

bool HomeSheets::showsDailyPrompt(const std::optional<QDateTime> &lastShown, QDate today,
                                  bool suppressed, bool hasDailyChallenges)
{
    const bool shownToday = lastShown && lastShown->isValid() && *lastShown >= today.startOfDay();
    return !shownToday && !suppressed && hasDailyChallenges;
}

bool HomeSheets::anyShown() const
{
    return m_showRewards || m_showStore || m_showLeaderboard || m_showNotifications
            || m_showDailyPrompt || m_showBudgetSetup || m_showGoalSuggestions || m_showGoalForm
            || !m_shownGoal.isEmpty() || m_showConnectBank || m_showChallenges
            || m_showCDRDisclosure;
}

void HomeSheets::setFlag(bool &flag, bool value, void (HomeSheets::*changed)())
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT(this->*changed)();
    Q_EMIT shownChanged();
}

void HomeSheets::setShowRewards(bool show)
{
    setFlag(m_showRewards, show, &HomeSheets::showRewardsChanged);
}

void HomeSheets::openRewards(const QString &badgeID)
{
    if (m_rewardsBadgeID != badgeID) {
        m_rewardsBadgeID = badgeID;
        Q_EMIT rewardsBadgeIDChanged();
    }
    setShowRewards(true);
}

void HomeSheets::rewardsClosed()
{
    setShowRewards(false);
    if (m_rewardsBadgeID.isEmpty())
        return;
    m_rewardsBadgeID.clear();
    Q_EMIT rewardsBadgeIDChanged();
}

void HomeSheets::setShowChallenges(bool show)
{
    setFlag(m_showChallenges, show, &HomeSheets::showChallengesChanged);
}

void HomeSheets::setShowTransactions(bool show)
{
    setFlag(m_showTransactions, show, &HomeSheets::showTransactionsChanged);
}

void HomeSheets::setShowStore(bool show)
{
    setFlag(m_showStore, show, &HomeSheets::showStoreChanged);
}

void HomeSheets::setShowLeaderboard(bool show)
{
    setFlag(m_showLeaderboard, show, &HomeSheets::showLeaderboardChanged);
}

void HomeSheets::setShowNotifications(bool show)
{
    setFlag(m_showNotifications, show, &HomeSheets::showNotificationsChanged);
}

void HomeSheets::setShowBudgetSetup(bool show)
{
    setFlag(m_showBudgetSetup, show, &HomeSheets::showBudgetSetupChanged);
}

void HomeSheets::setShowGoalSuggestions(bool show)
{
    setFlag(m_showGoalSuggestions, show, &HomeSheets::showGoalSuggestionsChanged);
}

void HomeSheets::setShowGoalForm(bool show)
{
    setFlag(m_showGoalForm, show, &HomeSheets::showGoalFormChanged);
}

void HomeSheets::openGoalForm(const QString &suggestion)
{
    m_goalFormSuggestion = suggestion;
    setShowGoalForm(true);
}

void HomeSheets::goalFormClosed()
{
    m_goalFormSuggestion.clear();
    setShowGoalForm(false);
}

void HomeSheets::setShownGoal(const QString &goalId)
{
    if (m_shownGoal == goalId)
        return;
    m_shownGoal = goalId;
    Q_EMIT shownGoalChanged();
    Q_EMIT shownChanged();
}

void HomeSheets::setShowConnectBank(bool show)
{
    setFlag(m_showConnectBank, show, &HomeSheets::showConnectBankChanged);
}

void HomeSheets::setShowDailyPrompt(bool show)
{
    setFlag(m_showDailyPrompt, show, &HomeSheets::showDailyPromptChanged);
}

void HomeSheets::setShowCDRDisclosure(bool show)
{
    setFlag(m_showCDRDisclosure, show, &HomeSheets::showCDRDisclosureChanged);
}

void HomeSheets::setHandingOver(bool handingOver)
{
    if (m_handingOver == handingOver)
        return;
    m_handingOver = handingOver;
    Q_EMIT handingOverChanged();
}
