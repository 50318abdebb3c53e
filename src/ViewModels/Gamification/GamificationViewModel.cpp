/*
 * Reads the user's score, budgets, goals and suggestions side by side and carries out the changes
 * the user makes to them. load(), loadIfNeeded() and refresh() all go through runLoad(), which
 * hands loadPass() to m_reads. Profiles pass through the shared CoinStore with a ticket taken
 * before the request, so that screens can agree on the newest one. Edits alter the local lists
 * only after the service has answered and throw their failures to the caller, while a failed read
 * keeps what was shown. Writes that follow a wait stand behind a check, usually of a cancellation
 * token, because the model may be gone by then.
 */
#include "ViewModels/Gamification/GamificationViewModel.h"

#include "Models/BudgetAlertSettings.h"
#include "Networking/APIError.h"
#include "Platform/Outcome.h"
#include "Platform/SharedTask.h"
#include "Platform/WidgetCenter.h"
#include "Services/AnalyticsTracking.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Services/ReviewPromptStore.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Window/RetryHint.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// No profile counts as 0, which lets createBudget() subtract two scores even when no profile has
// been read.
qint64 scoreOf(const std::optional<GamificationProfile> &profile)
{
    return profile ? profile->score : 0;
}

// Fire and forget: the prompt's own task outlives the call and the screen that made it.
QCoro::Task<> presentReviewPromptWhenDue(std::shared_ptr<ReviewPromptStore> store)
{
    // The store is taken by value, so the coroutine's frame keeps it alive for the whole wait.
    if (store->shouldPresent())
        co_await store->presentAfterSettling();
}

} // namespace

const char *GamificationViewModel::BudgetNoLongerExists::what() const noexcept
{
    // A literal, so the pointer stays valid even after the exception is destroyed.
    return "the budget no longer exists";
}

GamificationViewModel::GamificationViewModel(std::shared_ptr<GamificationService> service,
                                             std::shared_ptr<BudgetSuggesting> budgetService,
                                             std::shared_ptr<BudgetAlertUpdating> alertService,
                                             std::shared_ptr<DayClock> clock, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_budgetService(budgetService ? std::move(budgetService) : m_service)
    , m_alertService(alertService ? std::move(alertService) : m_service)
    , m_clock(std::move(clock))
{
    // The two fallbacks above read m_service, as the service parameter has been moved from by
    // then. Members are initialised in the order the class declares them, not in the order of this
    // list, so m_service has to stay declared ahead of both.
    connect(m_clock.get(), &DayClock::dayChanged, this, &GamificationViewModel::followNewDay);
    const auto store = CoinStore::shared();
    // A level another screen read first is celebrated here with the profile that names it.
    store->mirrorLevelUp(*this, [this](const std::optional<GamificationProfile> &levelUp) {
        // The profile goes in first, so whoever reacts to showLevelUpChanged already reads the new
        // level. An empty levelUp leaves the profile alone and only closes the celebration.
        if (levelUp)
            setProfile(levelUp);
        setShowLevelUp(levelUp.has_value());
    });
    // Once this model has a profile, it shows the newest any screen read: what the user earns
    // anywhere shows here at once. Before that, its first load is still to come.
    connect(store.get(), &CoinStore::profileChanged, this, [this, store = store.get()] {
        // The captured store is a plain pointer: the store is the sender of this connection, so
        // the lambda cannot run after it is gone, and a shared pointer held here would keep the
        // store alive through its own connection.
        if (m_profile && store->profile())
            setProfile(store->profile());
    });
}

void GamificationViewModel::setProfile(std::optional<GamificationProfile> profile)
{
    m_profile = std::move(profile);
    Q_EMIT profileChanged();
}

void GamificationViewModel::setBudgets(const QList<CategoryBudget> &budgets)
{
    // A reload that brings an equal list tells nobody. Because of this comparison, callers edit a
    // copy and pass it in; a change made directly in m_budgets would look like no change and emit
    // nothing.
    if (budgets == m_budgets)
        return;
    m_budgets = budgets;
    Q_EMIT budgetsChanged();
}

void GamificationViewModel::setPeriods(QList<BudgetPeriod> periods)
{
    m_periods = std::move(periods);
    Q_EMIT periodsChanged();
}

void GamificationViewModel::setSuggestions(QList<BudgetSuggestion> suggestions)
{
    m_suggestions = std::move(suggestions);
    Q_EMIT suggestionsChanged();
}

void GamificationViewModel::setGoals(QList<SavingsGoal> goals)
{
    m_goals = std::move(goals);
    Q_EMIT goalsChanged();
}

void GamificationViewModel::setGoalSuggestions(QList<GoalSuggestion> goalSuggestions)
{
    m_goalSuggestions = std::move(goalSuggestions);
    Q_EMIT goalSuggestionsChanged();
}

void GamificationViewModel::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void GamificationViewModel::setRefreshing(bool refreshing)
{
    if (refreshing == m_isRefreshing)
        return;
    m_isRefreshing = refreshing;
    Q_EMIT isRefreshingChanged();
}

void GamificationViewModel::setSavingAlerts(bool saving)
{
    if (saving == m_isSavingAlerts)
        return;
    m_isSavingAlerts = saving;
    Q_EMIT isSavingAlertsChanged();
}

void GamificationViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void GamificationViewModel::setErrorText(const QString &error)
{
    // An empty string clears the error instead of storing a blank one.
    setError(error.isEmpty() ? std::nullopt : std::optional(LocalizedText::fixed(error)));
}

void GamificationViewModel::setShowLevelUp(bool show)
{
    if (show == m_showLevelUp)
        return;
    // Set before the store is told, so that if the store calls the level-up mirror in return, the
    // guard above finds nothing left to change and ends the round.
    m_showLevelUp = show;
    if (!show)
        CoinStore::shared()->levelUpCelebrated();
    Q_EMIT showLevelUpChanged();
}

void GamificationViewModel::setPendingXPEarned(std::optional<qint64> xp)
{
    if (xp == m_pendingXPEarned)
        return;
    m_pendingXPEarned = xp;
    Q_EMIT pendingXPEarnedChanged();
}

void GamificationViewModel::setSuggestionsLoaded(bool loaded)
{
    if (loaded == m_suggestionsLoaded)
        return;
    m_suggestionsLoaded = loaded;
    Q_EMIT suggestionsLoadedChanged();
}

QCoro::Task<> GamificationViewModel::loadIfNeeded()
{
    // m_hasLoaded rises only once a profile has arrived, so after a load without one the next call
    // tries again.
    if (m_hasLoaded)
        co_return;
    const Async::CancellationToken token = m_work.token();
    setLoading(true);
    const Async::SharedTask<bool> loading(runLoad());
    auto waiting = loading.wait();
    co_await waiting;
    // When cancelled, the flag is left as it is, since the model that holds it may no longer
    // exist.
    if (!token.isCancelled())
        setLoading(false);
}

QCoro::Task<> GamificationViewModel::load()
{
    auto loading = runLoad();
    co_await loading;
}

QCoro::Task<bool> GamificationViewModel::runLoad()
{
    // The pass gets its token from m_reads, not from m_work as the edits do.
    auto reading = m_reads.readThrough(
            [this](Async::CancellationToken token) { return loadPass(std::move(token)); });
    co_return co_await reading;
}

QCoro::Task<> GamificationViewModel::loadPass(Async::CancellationToken token)
{
    // Taken before any request leaves, so that the store can tell how old this pass's profile is
    // when adoptProfile() hands it over.
    const CoinStore::Ticket ticket = CoinStore::shared()->ticket();
    setError(std::nullopt);
    // A list that failed is awaited again; one received stays shown.
    for (AnswerState *state : {&m_budgetsState, &m_goalsState})
        setListState(*state, afterAsking(*state));

    // All six are created before the first is awaited, so a slow answer does not hold back the
    // sending of the others. outcomeOf keeps each failure to itself: a failed goals request leaves
    // the budgets untouched.
    auto profileFetch = Async::outcomeOf(m_service->fetchProfile(token));
    auto budgetsFetch = Async::outcomeOf(m_service->fetchBudgets(token));
    auto periodsFetch = Async::outcomeOf(m_service->fetchBudgetHistory(token));
    auto goalsFetch = Async::outcomeOf(m_service->fetchGoals(token));
    auto suggestionsFetch = Async::outcomeOf(m_budgetService->fetchBudgetSuggestions(token));
    auto goalSuggestionsFetch = Async::outcomeOf(m_service->fetchGoalSuggestions(token));

    // Every fetch is awaited even once the model is going, so none is left running; only the
    // writes stop.
    auto profile = co_await profileFetch;
    auto budgets = co_await budgetsFetch;
    if (!token.isCancelled()) {
        // The list goes in before its state, so a handler of listStatesChanged that sees the
        // budgets as received also finds them in place.
        if (budgets)
            setBudgets(*budgets);
        setListState(m_budgetsState, afterAttempt(m_budgetsState, budgets.hasValue()));
    }
    auto periods = co_await periodsFetch;
    if (periods && !token.isCancelled())
        setPeriods(std::move(periods->results));
    auto goals = co_await goalsFetch;
    if (!token.isCancelled()) {
        if (goals)
            setGoals(std::move(goals->results));
        setListState(m_goalsState, afterAttempt(m_goalsState, goals.hasValue()));
    }
    auto suggestions = co_await suggestionsFetch;
    if (token.isCancelled())
        co_return;
    if (suggestions)
        setSuggestions(std::move(*suggestions));
    // Raised even when the fetch failed, which keeps loadSuggestions() from asking again; a later
    // pass of this function still does.
    setSuggestionsLoaded(true);
    auto goalSuggestions = co_await goalSuggestionsFetch;
    if (token.isCancelled())
        co_return;
    if (goalSuggestions)
        setGoalSuggestions(std::move(*goalSuggestions));

    // The profile was awaited first but is judged last, so a failure here sets the error while the
    // lists that did arrive are already shown.
    if (!profile) {
        setError(LocalizedText([] {
            return AppLanguage::localized("Could not load rewards. %1").arg(retryHint());
        }));
        co_return;
    }
    // Read before the next lines move the profile away.
    if (profile->levelChanged)
        setShowLevelUp(true);
    m_hasLoaded = true;
    adoptProfile(std::move(*profile), ticket);
}

void GamificationViewModel::followNewDay()
{
    // The periods themselves are the same, but currentPeriodForBudget() depends on today's date,
    // so views must ask it again.
    Q_EMIT periodsChanged();
    // Before the budgets have been received there is nothing to renew. If a refresh is already
    // running, refresh() returns at once and the call has no effect.
    if (m_budgetsState == AnswerState::received)
        refresh();
}

void GamificationViewModel::askAgainInNewLanguage()
{
    if (!m_hasLoaded)
        return;
    auto refreshing = refresh();
}

void GamificationViewModel::setListState(AnswerState &state, AnswerState value)
{
    // state refers to either m_budgetsState or m_goalsState; both share the one signal, so a
    // handler has to look at both.
    if (state == value)
        return;
    state = value;
    Q_EMIT listStatesChanged();
}

QCoro::Task<> GamificationViewModel::refresh()
{
    // A second call during a refresh ends here without waiting for the first, so its return does
    // not mean that new data has arrived.
    if (m_isRefreshing)
        co_return;
    setRefreshing(true);
    auto loading = runLoad();
    // The flag falls only when runLoad() answers true; on false the coroutine ends without
    // touching the model again.
    if (co_await loading)
        setRefreshing(false);
}

QCoro::Task<> GamificationViewModel::loadSuggestions()
{
    if (m_suggestionsLoaded)
        co_return;
    const Async::CancellationToken token = m_reads.token();
    auto fetching = Async::outcomeOf(m_budgetService->fetchBudgetSuggestions(token));
    auto suggestions = co_await fetching;
    if (token.isCancelled())
        co_return;
    if (suggestions)
        setSuggestions(std::move(*suggestions));
    // Counts as loaded after a failure too, so this function asks at most once with success or
    // failure; only cancellation leaves the flag down.
    setSuggestionsLoaded(true);
}

QCoro::Task<> GamificationViewModel::loadGoalSuggestions()
{
    // The list itself is the guard here, with no flag beside it: after a failure or an empty
    // answer the next call asks again.
    if (!m_goalSuggestions.isEmpty())
        co_return;
    const Async::CancellationToken token = m_reads.token();
    auto fetching = Async::outcomeOf(m_service->fetchGoalSuggestions(token));
    auto goalSuggestions = co_await fetching;
    if (goalSuggestions && !token.isCancelled())
        setGoalSuggestions(std::move(*goalSuggestions));
}

QCoro::Task<> GamificationViewModel::refreshProfile()
{
    const Async::CancellationToken token = m_reads.token();
    const CoinStore::Ticket ticket = CoinStore::shared()->ticket();
    auto fetching = Async::outcomeOf(m_budgetService->fetchProfile(token));
    auto profile = co_await fetching;
    // A failure is silent and leaves the former profile standing, which createBudget() then sees
    // as a gain of 0.
    if (!profile || token.isCancelled())
        co_return;
    adoptProfile(std::move(*profile), ticket);
}

void GamificationViewModel::adoptProfile(GamificationProfile profile, CoinStore::Ticket ticket)
{
    const auto store = CoinStore::shared();
    // The profile is passed on before it is moved below. During the first load the constructor's
    // profileChanged handler ignores the store, as m_profile is still empty, so the setProfile()
    // that follows is what first fills it.
    store->applyProfile(profile, ticket);
    // The store may hold a newer one, read by another screen after this one's request left.
    setProfile(store->profile() ? store->profile() : std::optional(std::move(profile)));
}

QList<BudgetPeriod> GamificationViewModel::periodsForBudget(const QString &budgetId) const
{
    QList<BudgetPeriod> matching;
    std::copy_if(m_periods.cbegin(), m_periods.cend(), std::back_inserter(matching),
                 [&](const BudgetPeriod &period) { return period.budgetId == budgetId; });
    // Newest first: a period that starts in March comes before one from February. Equal starts
    // keep the order the service sent them in.
    std::stable_sort(matching.begin(), matching.end(),
                     [](const BudgetPeriod &left, const BudgetPeriod &right) {
                         return left.periodStart > right.periodStart;
                     });
    return matching;
}

std::optional<BudgetPeriod>
GamificationViewModel::currentPeriodForBudget(const QString &budgetId) const
{
    // The service's days are "yyyy-MM-dd", which order as text.
    const QString today = m_clock->today().toString(u"yyyy-MM-dd"_s);
    // Both ends count, so a period is current on its first day and on its last. Should several
    // match, the first in the service's order is taken.
    const auto found
            = std::find_if(m_periods.cbegin(), m_periods.cend(), [&](const BudgetPeriod &period) {
                  return period.budgetId == budgetId && period.periodStart <= today
                          && period.periodEnd >= today;
              });
    return found == m_periods.cend() ? std::nullopt : std::optional(*found);
}

std::optional<SavingsGoal>
GamificationViewModel::activeGoalForAccount(const QString &accountId,
                                            const std::optional<QString> &excluding) const
{
    const auto found = std::find_if(m_goals.cbegin(), m_goals.cend(), [&](const SavingsGoal &goal) {
        // An empty excluding differs from any id and so leaves nothing out; a form that edits a
        // goal can pass that goal's id to look for others on the account.
        return goal.accountId == accountId && goal.id != excluding && goal.status == u"active"_s;
    });
    return found == m_goals.cend() ? std::nullopt : std::optional(*found);
}

QCoro::Task<> GamificationViewModel::createBudget(QString category, QString amount,
                                                  QString periodType, BudgetAlertChanges alerts)
{
    const Async::CancellationToken token = m_work.token();
    // Read before the request, because the profile may be replaced while the budget is being
    // created.
    const qint64 scoreBefore = scoreOf(m_profile);
    auto creating = m_budgetService->createBudget(category, amount, periodType, alerts, token);
    // Not caught: a failure goes to the caller before any local list has changed.
    const CategoryBudget created = co_await creating;
    if (token.isCancelled())
        co_return;

    QList<CategoryBudget> budgets = m_budgets;
    // The new budget takes the place of any other in its category and goes to the end: food, rent
    // with a new food budget becomes rent, food.
    budgets.removeIf(
            [&](const CategoryBudget &budget) { return budget.category == created.category; });
    budgets.append(created);
    setBudgets(budgets);
    QList<BudgetSuggestion> suggestions = m_suggestions;
    // setSuggestions() emits on every call, so it is called only when a suggestion was really
    // removed.
    if (suggestions.removeIf([&](const BudgetSuggestion &suggestion) {
            return suggestion.category == created.category;
        })
        > 0)
        setSuggestions(std::move(suggestions));

    trackAnalyticsEvent(AnalyticsEvent::budgetCreated, {{u"category"_s, created.category}});
    offerReviewPrompt();
    WidgetCenter::shared()->reloadAllTimelines();

    auto refreshing = refreshProfile();
    co_await refreshing;
    if (token.isCancelled())
        co_return;
    // A score of 120 before and 135 after gives 15. An unchanged or lower score leaves
    // m_pendingXPEarned as it was.
    const qint64 gained = scoreOf(m_profile) - scoreBefore;
    if (gained > 0)
        setPendingXPEarned(gained);
}

QCoro::Task<> GamificationViewModel::updateBudgetAlerts(QString budgetId, QList<qint64> points,
                                                        bool paceAlert)
{
    if (m_isSavingAlerts)
        co_return;
    // Looks the budget up afresh on each call, because a reload may replace m_budgets while the
    // save is waiting and an index found earlier could then point at another budget. Answers -1
    // when the budget is not held.
    const auto heldAt = [&]() -> qsizetype {
        const auto found
                = std::find_if(m_budgets.cbegin(), m_budgets.cend(),
                               [&](const CategoryBudget &budget) { return budget.id == budgetId; });
        return found == m_budgets.cend() ? -1 : found - m_budgets.cbegin();
    };
    // Starts with both settings and drops those that already hold: if only the pace alert differs,
    // only that is sent, and if nothing differs no request is made. A budget that is not held
    // cannot be compared, so both go out.
    BudgetAlertChanges changes {.alertPoints = points, .paceAlert = paceAlert};
    if (const qsizetype at = heldAt(); at >= 0) {
        // The wanted points go out as given; the held ones are compared as the sheet shows them.
        const BudgetAlertSettings current(m_budgets.at(at));
        if (points == current.points())
            changes.alertPoints.reset();
        if (paceAlert == current.paceAlert())
            changes.paceAlert.reset();
        if (!changes.alertPoints && !changes.paceAlert)
            co_return;
    }

    const Async::CancellationToken token = m_work.token();
    setSavingAlerts(true);
    std::optional<CategoryBudget> answer;
    // The failure is carried out of the catch block, so that cancellation is checked in one place
    // and the saving flag is lowered before anything is thrown.
    std::exception_ptr failure;
    try {
        auto saving = m_alertService->updateBudgetAlerts(budgetId, changes, token);
        answer = co_await saving;
    } catch (...) {
        failure = std::current_exception();
    }
    // A failure that arrives after cancellation is dropped here, and the caller sees a normal
    // return.
    if (token.isCancelled())
        co_return;

    if (answer) {
        if (const qsizetype at = heldAt(); at >= 0) {
            QList<CategoryBudget> budgets = m_budgets;
            CategoryBudget &edited = budgets[at];
            // The service's values win; a setting its answer leaves out takes the value the user
            // asked for.
            edited.alertPoints = answer->alertPoints ? answer->alertPoints : points;
            edited.paceAlert = answer->paceAlert ? answer->paceAlert : paceAlert;
            setBudgets(budgets);
        }
        setSavingAlerts(false);
        co_return;
    }
    // Lowered before the rethrow below, so a failed save does not block the next one at the guard
    // on top.
    setSavingAlerts(false);
    try {
        // Sorts the failure by type. Anything that is not an APIError passes straight through to
        // the caller, and so does an APIError of another kind; only notFound falls out of this
        // block and goes on below.
        std::rethrow_exception(failure);
    } catch (const APIError &error) {
        if (error.kind() != APIError::Kind::notFound)
            throw;
    }
    // The service no longer knows the budget, so it leaves the local list as well before the
    // caller learns of it by the type of the exception.
    QList<CategoryBudget> budgets = m_budgets;
    budgets.removeIf([&](const CategoryBudget &budget) { return budget.id == budgetId; });
    setBudgets(budgets);
    throw BudgetNoLongerExists();
}

QCoro::Task<> GamificationViewModel::deleteBudget(QString budgetId)
{
    const Async::CancellationToken token = m_work.token();
    auto deleting = m_service->deleteBudget(budgetId, token);
    co_await deleting;
    if (token.isCancelled())
        co_return;
    QList<CategoryBudget> budgets = m_budgets;
    // Searched after the wait, since a reload may already have dropped the budget from the list.
    const auto deleted = std::ranges::find(budgets, budgetId, &CategoryBudget::id);
    const bool wasHeld = deleted != budgets.end();
    // Read before the erase, which destroys the element the name comes from.
    const QString name = wasHeld ? deleted->categoryName() : QString();
    if (wasHeld)
        budgets.erase(deleted);
    // If the budget was not held the list is equal to the current one, and setBudgets() emits
    // nothing. The widgets are reloaded either way, as the service did delete it.
    setBudgets(budgets);
    WidgetCenter::shared()->reloadAllTimelines();
    // Comes last, so a handler already finds the list without the budget.
    if (wasHeld)
        Q_EMIT budgetDeleted(name);
}

QCoro::Task<> GamificationViewModel::deleteGoal(QString goalId)
{
    const Async::CancellationToken token = m_work.token();
    auto deleting = m_service->deleteGoal(goalId, token);
    co_await deleting;
    if (token.isCancelled())
        co_return;
    QList<SavingsGoal> goals = m_goals;
    const auto deleted = std::ranges::find(goals, goalId, &SavingsGoal::id);
    // Returns before setGoals(), which would announce a change even for an equal list.
    if (deleted == goals.end())
        co_return;
    // A copy, because the erase on the next line ends the goal that deleted points to.
    const QString name = deleted->name;
    goals.erase(deleted);
    setGoals(std::move(goals));
    Q_EMIT goalDeleted(name);
}

void GamificationViewModel::offerReviewPrompt()
{
    // Runs on after the task object is dropped.
    auto prompting = presentReviewPromptWhenDue(ReviewPromptStore::shared());
}
