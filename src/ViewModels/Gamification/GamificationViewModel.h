// The game and plan data that the plan, home, period planner, profile and safe-to-spend budget
// screens show: the game profile, the category budgets with their tracked periods, the savings
// goals and the budget and goal suggestions; the flags and the failure text of their loading; and
// the actions that change budgets and goals on the service, each editing the lists in place so
// that every screen holding this model shows the change at once.
//
// Each of those screens makes its own instance and hands it to the sheets and detail screens it
// opens; instances share only the service and the game standing of the coin store, which every
// profile they get is passed to and whose newest profile they show once they have loaded.
//
// Main thread only. There is no generation counter: overlapping loads all apply, the last to end
// winning. Destroying the model stops its requests, and nothing of theirs lands afterwards.
//
// The service words the level, the badges, the goals and the suggestions in the language asked
// for: a switch of language cancels the reads on their way and asks for them again in the new
// one, a load still running going on in its place with its loading or refreshing state, and a
// model at rest refreshing once a load brought the profile (one whose load did not keeps its
// failure, in the application's words, and its Try again). What is shown stays meanwhile, and
// when those reads fail.
//
// A failed fetch keeps what the model held: a blip never empties a list the user is looking at
// nor drops the profile (a first load that fails stays empty). Whether the budgets and the goals
// have come from the service is told apart from their being empty (budgetsState, goalsState), so
// that no screen calls a list it never received empty.
//
// Notifications: budgets, the flags, error and pendingXPEarned only on a real change (budgets
// compared element by element); the profile and the other lists on every assignment, the periods
// also when the day turns, since which of them runs today may then change.
#pragma once

#include "Models/BudgetPeriod.h"
#include "Models/BudgetSuggestion.h"
#include "Models/CategoryBudget.h"
#include "Models/GamificationProfile.h"
#include "Models/GoalSuggestion.h"
#include "Models/SavingsGoal.h"
#include "Networking/Requests/BudgetAlertChanges.h"
#include "Platform/CancellationToken.h"
#include "Services/CoinStore.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/AnswerState.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Components/LanguageReask.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class BudgetAlertUpdating;
class BudgetSuggesting;
class GamificationService;

class GamificationViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading WRITE setLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing WRITE setRefreshing NOTIFY isRefreshingChanged)
    Q_PROPERTY(bool isSavingAlerts READ isSavingAlerts WRITE setSavingAlerts NOTIFY
                       isSavingAlertsChanged)
    // Empty when there is none; the screens clear it to dismiss the banner.
    Q_PROPERTY(QString error READ errorText WRITE setErrorText NOTIFY errorChanged)
    // The screens lower it once the level-up overlay has been shown.
    Q_PROPERTY(bool showLevelUp READ showLevelUp WRITE setShowLevelUp NOTIFY showLevelUpChanged)
    Q_PROPERTY(bool suggestionsLoaded READ suggestionsLoaded WRITE setSuggestionsLoaded NOTIFY
                       suggestionsLoadedChanged)

public:
    // Thrown by updateBudgetAlerts when the service no longer knows the budget; by then the
    // budget has left budgets().
    class BudgetNoLongerExists : public std::exception
    {
    public:
        const char *what() const noexcept override;
    };

    // The three may be one object; a missing budgetService or alertService is `service`.
    explicit GamificationViewModel(std::shared_ptr<GamificationService> service,
                                   std::shared_ptr<BudgetSuggesting> budgetService = {},
                                   std::shared_ptr<BudgetAlertUpdating> alertService = {},
                                   std::shared_ptr<DayClock> clock = DayClock::shared(),
                                   QObject *parent = nullptr);

    const std::optional<GamificationProfile> &profile() const { return m_profile; }
    // A load has brought the profile, and with it whatever lists answered.
    bool hasLoaded() const { return m_hasLoaded; }
    void setProfile(std::optional<GamificationProfile> profile);
    const QList<CategoryBudget> &budgets() const { return m_budgets; }
    void setBudgets(const QList<CategoryBudget> &budgets);
    const QList<BudgetPeriod> &periods() const { return m_periods; }
    void setPeriods(QList<BudgetPeriod> periods);
    const QList<BudgetSuggestion> &suggestions() const { return m_suggestions; }
    void setSuggestions(QList<BudgetSuggestion> suggestions);
    // The goal form adds the goal it created here itself.
    const QList<SavingsGoal> &goals() const { return m_goals; }
    void setGoals(QList<SavingsGoal> goals);
    const QList<GoalSuggestion> &goalSuggestions() const { return m_goalSuggestions; }
    void setGoalSuggestions(QList<GoalSuggestion> goalSuggestions);
    AnswerState budgetsState() const { return m_budgetsState; }
    AnswerState goalsState() const { return m_goalsState; }

    bool isLoading() const { return m_isLoading; }
    void setLoading(bool loading);
    bool isRefreshing() const { return m_isRefreshing; }
    void setRefreshing(bool refreshing);
    bool isSavingAlerts() const { return m_isSavingAlerts; }
    void setSavingAlerts(bool saving);
    std::optional<QString> error() const { return m_error.text(); }
    const std::optional<LocalizedText> &errorCause() const { return m_error.cause(); }
    void setError(const std::optional<LocalizedText> &error);
    QString errorText() const { return m_error.textOrEmpty(); }
    void setErrorText(const QString &error);
    bool showLevelUp() const { return m_showLevelUp; }
    void setShowLevelUp(bool show);
    // The XP the last budget creation earned, until the screen that shows it clears it.
    const std::optional<qint64> &pendingXPEarned() const { return m_pendingXPEarned; }
    void setPendingXPEarned(std::optional<qint64> xp);
    bool suggestionsLoaded() const { return m_suggestionsLoaded; }
    void setSuggestionsLoaded(bool loaded);

    // None of the loads throws; only a failed profile fetch of a load reports, through error.

    // The screens' first load: nothing once a load has brought the profile. A profile that came
    // otherwise (a level another screen read first, celebrated here) brings none of the lists, so
    // it is no reason to skip it. The load runs as a task of the model's own, so a caller that
    // stops waiting stops nothing; the call returns when the load is over.
    QCoro::Task<> loadIfNeeded();
    // Fetches the profile, budgets, periods, goals and both suggestion lists at once and applies
    // them in that order as each is awaited.
    QCoro::Task<> load();
    // Nothing while a refresh runs.
    QCoro::Task<> refresh();
    // Once per model, also after a failure (a load fetches them again).
    QCoro::Task<> loadSuggestions();
    // While none are held.
    QCoro::Task<> loadGoalSuggestions();
    // The profile alone, passed on to the coin wallet; never raises showLevelUp.
    QCoro::Task<> refreshProfile();

    // The budget's periods, newest first; equal starts keep their stored order.
    QList<BudgetPeriod> periodsForBudget(const QString &budgetId) const;
    // The first of the budget's periods in stored order that contains the day clock's today.
    std::optional<BudgetPeriod> currentPeriodForBudget(const QString &budgetId) const;
    // The first active goal backed by the account, other than `excluding`.
    std::optional<SavingsGoal> activeGoalForAccount(const QString &accountId,
                                                    const std::optional<QString> &excluding
                                                    = std::nullopt) const;

    // The actions throw the request's failure unchanged and leave the lists as they were.

    // Replaces any budget of the category with the new one at the end and drops the category's
    // suggestion; records "budget_created", offers the review prompt, redraws the widgets and
    // refreshes the profile, noting a gain of XP in pendingXPEarned.
    QCoro::Task<> createBudget(QString category, QString amount, QString periodType,
                               BudgetAlertChanges alerts);
    // Sends only what differs from the held budget's settings, and nothing when nothing does or
    // a save runs already. A budget not held gets both.
    QCoro::Task<> updateBudgetAlerts(QString budgetId, QList<qint64> points, bool paceAlert);
    // Redraws the widgets; the budget's periods stay until the next load.
    QCoro::Task<> deleteBudget(QString budgetId);
    QCoro::Task<> deleteGoal(QString goalId);

    // After a new budget or goal: lets the review prompt appear once the screen has settled,
    // when it is due. Returns at once.
    static void offerReviewPrompt();

Q_SIGNALS:
    void profileChanged();
    void budgetsChanged();
    void periodsChanged();
    void suggestionsChanged();
    void goalsChanged();
    void goalSuggestionsChanged();
    void isLoadingChanged();
    void isRefreshingChanged();
    void isSavingAlertsChanged();
    void errorChanged();
    void showLevelUpChanged();
    void pendingXPEarnedChanged();
    void suggestionsLoadedChanged();
    // budgetsState or goalsState changed.
    void listStatesChanged();
    // A budget or goal the service deleted has left its list, named as its row showed it.
    void budgetDeleted(const QString &categoryName);
    void goalDeleted(const QString &goalName);

private:
    // One load, asked again through a switch of language until it ends; false when the model
    // went meanwhile.
    QCoro::Task<bool> runLoad();
    QCoro::Task<> loadPass(Async::CancellationToken token);
    // A new day may run another period of each budget, and the budgets held count their days left
    // from the day before: both are told, and the budgets asked again.
    void followNewDay();
    // Passes the profile to the store and shows the store's newest.
    void adoptProfile(GamificationProfile profile, CoinStore::Ticket ticket);
    void setListState(AnswerState &state, AnswerState value);
    // A model at rest that holds the profile refreshes in the new language.
    void askAgainInNewLanguage();

    const std::shared_ptr<GamificationService> m_service;
    const std::shared_ptr<BudgetSuggesting> m_budgetService;
    const std::shared_ptr<BudgetAlertUpdating> m_alertService;
    // Its today picks each budget's running period; its turn asks for the budgets again.
    const std::shared_ptr<DayClock> m_clock;

    std::optional<GamificationProfile> m_profile;
    bool m_hasLoaded = false;
    QList<CategoryBudget> m_budgets;
    QList<BudgetPeriod> m_periods;
    QList<BudgetSuggestion> m_suggestions;
    QList<SavingsGoal> m_goals;
    QList<GoalSuggestion> m_goalSuggestions;
    bool m_isLoading = false;
    bool m_isRefreshing = false;
    bool m_isSavingAlerts = false;
    LocalizedMessage m_error {this, &GamificationViewModel::errorChanged};
    bool m_showLevelUp = false;
    std::optional<qint64> m_pendingXPEarned;
    bool m_suggestionsLoaded = false;
    AnswerState m_budgetsState = AnswerState::waiting;
    AnswerState m_goalsState = AnswerState::waiting;

    // The reads of the loads, of the suggestions and of the profile; the changes the model sends
    // run on through a switch of language.
    LanguageReask m_reads {[this] {
        askAgainInNewLanguage();
    }};
    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
