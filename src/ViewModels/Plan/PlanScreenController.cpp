/*
 * Runs a planning screen of budgets, goals and two further segments on top of a
 * GamificationViewModel: the model holds the lists, the controller the chosen segment, the
 * selections, the pending deletions and the win banners. The constructor ties model, currency,
 * language, settings and router signals to the controller's own, so that values computed on
 * reading are read again. show() picks the segment, loads the model, takes the requests waiting in
 * the router and may then run a first-time prompt. A router request is cleared when it is taken.
 * Coroutines that use the controller after an await first check a token taken from m_work
 * beforehand.
 */
#include "ViewModels/Plan/PlanScreenController.h"

#include "Platform/Async.h"
#include "Platform/UserDefaults.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Goals/GoalFigures.h"
#include "ViewModels/Goals/GoalPlanCardModel.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Plan/BudgetSuggestionCard.h"
#include "ViewModels/Plan/GoalProgress.h"
#include "ViewModels/Plan/PlanWins.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/MasterDetailPane.h"
#include "ViewModels/Window/RetryHint.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Holds the game model until the server has answered, so that a deletion confirmed just before
// the screen goes is neither cancelled with the screen's model nor lost from its lists. A refusal
// changes nothing and is not announced: the item stays, and its Delete asks again.
QCoro::Task<> deleteKeepingModel(std::shared_ptr<GamificationViewModel> model,
                                 QCoro::Task<> (GamificationViewModel::*remove)(QString),
                                 QString id)
{
    // The callers drop this task without awaiting it, so a failure has to end here. The model, the
    // member pointer and the id are taken by value and therefore live in the coroutine for as long
    // as it runs.
    try {
        auto deleting = ((*model).*remove)(std::move(id));
        co_await deleting;
    } catch (const std::exception &) { }
}

// Gives a copy of the first item with this id, or none. Being a copy, it stays valid when the
// model replaces its list, which the pending deletions and m_shownBudget rely on.
template<typename Item> std::optional<Item> heldWithId(const QList<Item> &items, const QString &id)
{
    const auto found
            = std::ranges::find_if(items, [&id](const Item &item) { return item.id == id; });
    return found == items.end() ? std::nullopt : std::optional(*found);
}

} // namespace

PlanScreenController::PlanScreenController(QObject *parent)
    : PlanScreenController(ScreenWiring<PlanScreenController>::dependencies(), parent)
{ }

PlanScreenController::PlanScreenController(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    // Try again loads the whole model again.
    , m_paneState([this] { vm()->load(); })
{
    // handOverGoalSuggestion calls sleep without checking it, so one left unset is filled in here.
    if (!m_dependencies.sleep)
        m_dependencies.sleep = Async::sleep;
    // budgetSuggestionEntries builds its cards on each read from the list and the display
    // currency, and their texts follow the language, so a change of any of the three has to
    // announce them.
    connect(vm(), &GamificationViewModel::suggestionsChanged, this,
            &PlanScreenController::budgetSuggestionsChanged);
    connect(CurrencyStore::shared().get(), &CurrencyStore::displayCurrencyChanged, this,
            &PlanScreenController::budgetSuggestionsChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &PlanScreenController::budgetSuggestionsChanged);
    // The pending budget itself does not change with the language, but budgetDeleteTitle, which is
    // built from it, does.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &PlanScreenController::budgetPendingDeleteChanged);
    // Before the pane hears of the new list, so that it shows the followed budget at once.
    connect(vm(), &GamificationViewModel::budgetsChanged, this,
            &PlanScreenController::followReplacedBudget);
    connect(vm(), &GamificationViewModel::budgetsChanged, this,
            &PlanScreenController::showsPaneChanged);
    connect(vm(), &GamificationViewModel::goalsChanged, this,
            &PlanScreenController::showsPaneChanged);
    connect(vm(), &GamificationViewModel::budgetsChanged, this,
            &PlanScreenController::budgetsChanged);
    // Each budget entry carries its latest closed period, so new periods make the entries stale
    // even when the budgets stay the same.
    connect(vm(), &GamificationViewModel::periodsChanged, this,
            &PlanScreenController::budgetsChanged);
    connect(vm(), &GamificationViewModel::goalsChanged, this, &PlanScreenController::goalsChanged);
    connect(vm(), &GamificationViewModel::profileChanged, this,
            &PlanScreenController::profileChanged);
    connect(vm(), &GamificationViewModel::pendingXPEarnedChanged, this,
            &PlanScreenController::pendingXPChanged);
    // hasSuggestions reads one of two lists and the segment decides which, so both lists and the
    // segment announce it. emptyPaneError depends on it in turn and is chained behind.
    for (auto changed : {&GamificationViewModel::suggestionsChanged,
                         &GamificationViewModel::goalSuggestionsChanged})
        connect(vm(), changed, this, &PlanScreenController::hasSuggestionsChanged);
    connect(this, &PlanScreenController::segmentChanged, this,
            &PlanScreenController::hasSuggestionsChanged);
    connect(this, &PlanScreenController::hasSuggestionsChanged, this,
            &PlanScreenController::emptyPaneErrorChanged);
    // The banner is worked out from these three inputs and has no stored value of its own; an
    // input added to winBanner() needs its signal here too.
    for (const auto changed :
         {&PlanScreenController::completedGoalChanged,
          &PlanScreenController::budgetWinCategoryChanged, &PlanScreenController::pendingXPChanged})
        connect(this, changed, this, &PlanScreenController::winBannerChanged);
    connect(vm(), &GamificationViewModel::errorChanged, this,
            &PlanScreenController::emptyPaneErrorChanged);
    // Goal entries hold finished texts, amounts in the display currency and dates in the current
    // locale, so they are built again when either changes.
    connect(CurrencyStore::shared().get(), &CurrencyStore::displayCurrencyChanged, this,
            &PlanScreenController::goalsChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &PlanScreenController::goalsChanged);
    connect(this, &PlanScreenController::segmentChanged, this,
            &PlanScreenController::showsPaneChanged);
    connect(vm(), &GamificationViewModel::listStatesChanged, this,
            &PlanScreenController::showsPaneChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &PlanScreenController::showsPaneChanged);
    // showsPaneChanged doubles as the trigger for the pane's state: the segment, both lists, their
    // answer states and the language all reach updatePaneState through it. Loading does not affect
    // showsPane and is therefore connected directly below.
    connect(this, &PlanScreenController::showsPaneChanged, this,
            &PlanScreenController::updatePaneState);
    connect(vm(), &GamificationViewModel::isLoadingChanged, this,
            &PlanScreenController::updatePaneState);
    // The connections report later changes only, so the state that holds now is set once by hand.
    updatePaneState();
    connect(vm(), &GamificationViewModel::budgetDeleted, this, [this](const QString &name) {
        Q_EMIT announcement(AppLanguage::localized("%1 budget deleted").arg(name));
    });
    connect(vm(), &GamificationViewModel::goalDeleted, this, [this](const QString &name) {
        Q_EMIT announcement(AppLanguage::localized("%1 goal deleted").arg(name));
    });
    // setShowsBudgetTiles announces nothing itself: the signal comes from here once the store
    // reports the key. Changes to other keys are passed over.
    connect(m_dependencies.defaults, &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == QLatin1StringView(tilesKey))
            Q_EMIT showsBudgetTilesChanged();
    });
    TabRouter *router = m_dependencies.router.get();
    // Until the first show() a request stays in the router, where chooseInitialSegment finds it.
    // The same m_shown test holds back the three other requests, which initialLoad takes after
    // loading.
    connect(router, &TabRouter::budgetsSegmentChanged, this, [this] {
        if (m_shown)
            takeSegmentRequest();
    });
    connect(router, &TabRouter::newBudgetRequestedChanged, this, [this] {
        if (m_shown)
            takeNewBudgetRequest();
    });
    // The value is tested as well because takeBudgetRequest resets it: a change to no request must
    // not start another load. The goal request below works the same way.
    connect(router, &TabRouter::budgetToOpenChanged, this, [this] {
        if (m_shown && m_dependencies.router->budgetToOpen())
            loadThenTake(&PlanScreenController::takeBudgetRequest);
    });
    connect(router, &TabRouter::goalToOpenChanged, this, [this] {
        if (m_shown && m_dependencies.router->goalToOpen())
            loadThenTake(&PlanScreenController::takeGoalRequest);
    });
}

PlanScreenController::~PlanScreenController() = default;

// Listeners hear of the new segment before it is stored and before a prompt may start. Setting the
// current segment again does nothing, so it neither clears the inspector nor prompts.
void PlanScreenController::setSegment(PlanSegment segment)
{
    if (segment == m_segment)
        return;
    m_segment = segment;
    Q_EMIT segmentChanged();
    segmentDidChange();
}

// A name that cannot be read, or that names a segment not on offer, is logged and leaves the
// current segment as it is.
void PlanScreenController::setSegmentRawValue(const QString &rawValue)
{
    const std::optional<PlanSegment> segment = PlanSegments::fromRawValue(rawValue);
    if (!segment || !PlanSegments::offered().contains(*segment)) {
        qWarning("PlanScreenController: no offered segment named %s", qUtf8Printable(rawValue));
        return;
    }
    setSegment(*segment);
}

// Tells whether the segment has something to show beside its list: budgets and goals need at least
// one item, shared needs none, and roundups has no pane.
bool PlanScreenController::showsPane() const
{
    switch (m_segment) {
    case PlanSegment::budgets:
        return !vm()->budgets().isEmpty();
    case PlanSegment::goals:
        return !vm()->goals().isEmpty();
    case PlanSegment::shared:
        return true;
    case PlanSegment::roundups:
        return false;
    }
    return false;
}

bool PlanScreenController::showsBudgetTiles() const
{
    return m_dependencies.defaults->boolValue(QString::fromLatin1(tilesKey)).value_or(false);
}

// The comparison is with the stored value, where a missing key counts as false; turning tiles off
// when nothing was ever stored therefore writes nothing.
void PlanScreenController::setShowsBudgetTiles(bool tiles)
{
    if (tiles != showsBudgetTiles())
        m_dependencies.defaults->set(QString::fromLatin1(tilesKey), tiles);
}

void PlanScreenController::setShowGoalSuggestions(bool show)
{
    if (std::exchange(m_showGoalSuggestions, show) != show)
        Q_EMIT showGoalSuggestionsChanged();
}

void PlanScreenController::setSelectedBudgetID(const QString &id)
{
    if (id == m_selectedBudgetID)
        return;
    // The shown budget can differ from the selected one, since shownBudgetID works from the list
    // as well as the choice. It is read before and after the change, so that selecting the budget
    // already on show leaves the inspector open.
    const QString shownBefore = shownBudgetID();
    m_selectedBudgetID = id;
    m_shownBudget = heldWithId(vm()->budgets(), shownBudgetID());
    // A transaction opened from the budget that was shown does not belong beside another one.
    if (shownBudgetID() != shownBefore && m_dependencies.inspector)
        m_dependencies.inspector->close();
    Q_EMIT selectedBudgetIDChanged();
}

// Keeps the same category on show when its budget comes back under a new id. If "a" for food was
// shown and the new list holds "b" for food but no "a", "b" is selected. Without a budget of that
// category the selection is left alone and shownBudgetID decides.
void PlanScreenController::followReplacedBudget()
{
    const QList<CategoryBudget> &budgets = vm()->budgets();
    // Copied because setSelectedBudgetID below overwrites m_shownBudget, and because the model's
    // list no longer holds the old budget by now.
    const std::optional<CategoryBudget> before = m_shownBudget;
    if (before && !heldWithId(budgets, before->id)) {
        const auto successor = std::ranges::find_if(budgets, [&](const CategoryBudget &budget) {
            return budget.category == before->category;
        });
        if (successor != budgets.end())
            setSelectedBudgetID(successor->id);
    }
    // Taken again even when the id is still held, so that the next replacement is matched by the
    // budget's present category, not an earlier one.
    m_shownBudget = heldWithId(budgets, shownBudgetID());
}

QString PlanScreenController::shownBudgetID() const
{
    QStringList ids;
    for (const CategoryBudget &budget : vm()->budgets())
        ids.append(budget.id);
    return MasterDetailPane::shownID(ids, m_selectedBudgetID);
}

void PlanScreenController::setSelectedGoalID(const QString &id)
{
    if (id == m_selectedGoalID)
        return;
    m_selectedGoalID = id;
    Q_EMIT selectedGoalIDChanged();
}

// An empty category means no win and is stored as none, so clearing twice announces nothing the
// second time.
void PlanScreenController::setBudgetWinCategory(const QString &category)
{
    std::optional<QString> next = category.isEmpty() ? std::nullopt : std::optional(category);
    if (next == m_budgetWinCategory)
        return;
    m_budgetWinCategory = std::move(next);
    Q_EMIT budgetWinCategoryChanged();
}

void PlanScreenController::setCovered(bool covered)
{
    if (std::exchange(m_isCovered, covered) == covered)
        return;
    Q_EMIT isCoveredChanged();
    // The completed goal has not changed, but whoever shows it must look again now that the cover
    // has. The same signal also has the win banner worked out again.
    Q_EMIT completedGoalChanged();
}

void PlanScreenController::dismissGoalCelebration()
{
    if (!m_completedGoal)
        return;
    m_completedGoal.reset();
    Q_EMIT completedGoalChanged();
}

// Not a coroutine itself: the segment is chosen at the call, before any loading. On the first show
// m_loaded is still false, so that change of segment starts no prompt and initialLoad runs it once
// the lists are known.
QCoro::Task<> PlanScreenController::show()
{
    chooseInitialSegment();
    m_shown = true;
    return initialLoad();
}

QVariantList PlanScreenController::budgetEntries() const
{
    QVariantList entries;
    for (const CategoryBudget &budget : vm()->budgets()) {
        QVariant latestClosed;
        // Takes the first period that is not pending, so it is the latest one only as long as
        // periodsForBudget lists the newest first. With none closed the entry holds an invalid
        // QVariant.
        for (const BudgetPeriod &period : vm()->periodsForBudget(budget.id)) {
            if (period.status != u"pending"_s) {
                latestClosed = QVariant::fromValue(period);
                break;
            }
        }
        entries << QVariantMap {{u"id"_s, budget.id},
                                {u"budget"_s, QVariant::fromValue(budget)},
                                {u"latestClosedPeriod"_s, latestClosed}};
    }
    return entries;
}

QVariant PlanScreenController::budget(const QString &budgetId) const
{
    for (const CategoryBudget &held : vm()->budgets()) {
        if (held.id == budgetId)
            return QVariant::fromValue(held);
    }
    return {};
}

QVariantList PlanScreenController::goalEntries() const
{
    // Read once, so that all rows of one list are formatted in the same currency.
    const QString currency = CurrencyStore::shared()->displayCurrency();
    QVariantList entries;
    for (const SavingsGoal &goal : vm()->goals())
        entries << goalEntry(goal, currency);
    return entries;
}

QVariantMap PlanScreenController::goalEntry(const SavingsGoal &goal, const QString &displayCurrency)
{
    const GoalFigures figures = GoalFigures::of(goal);
    const GoalProgress progress = GoalProgress::of(goal);
    // Both amounts go into the text through a single arg call, which replaces the two places in
    // one pass. The tones are passed as plain ints, and a missing account name or deadline becomes
    // an empty string.
    return {{u"id"_s, goal.id},
            {u"name"_s, goal.name},
            {u"accountName"_s, goal.accountName.value_or(QString())},
            {u"amounts"_s,
             AppLanguage::localized("%1 of %2")
                     .arg(CurrencyFormatting::formatCurrency(figures.saved, displayCurrency,
                                                             figures.currency),
                          CurrencyFormatting::formatCurrency(figures.target, displayCurrency,
                                                             figures.currency))},
            {u"stageLabel"_s, progress.stageLabel},
            {u"stageTone"_s, int(progress.stageTone)},
            {u"labelTone"_s, int(progress.labelTone)},
            {u"fraction"_s, progress.fraction},
            {u"percent"_s, progress.percent},
            {u"percentText"_s, progress.percentText},
            {u"spokenProgress"_s, progress.spokenProgress},
            {u"isCompleted"_s, progress.isCompleted},
            {u"tileBorderOpacity"_s, progress.tileBorderOpacity},
            {u"deadline"_s,
             GoalPlanCardModel::formatDate(goal.deadline, AppLanguage::currentLocale())
                     .value_or(QString())},
            {u"xpAwarded"_s, goal.xpAwarded}};
}

// Zero stands for a profile that has not come as well as for a score of zero.
int PlanScreenController::score() const
{
    return vm()->profile() ? int(vm()->profile()->score) : 0;
}

// Clears the value in the model, not a copy here; the model's change signal then brings
// pendingXPChanged and a new look at the banner.
void PlanScreenController::dismissPendingXP()
{
    vm()->setPendingXPEarned(std::nullopt);
}

// Shows one win at a time. With a kept budget and pending XP the budget banner comes first, and
// the XP banner follows once the category is cleared. During a goal celebration neither shows, but
// their inputs stay set, so they appear afterwards.
PlanScreenController::WinBanner
PlanScreenController::winBanner(bool showsGoalCelebration, bool hasKeptBudget, bool hasPendingXP)
{
    if (showsGoalCelebration)
        return WinBanner::NoWinBanner;
    if (hasKeptBudget)
        return WinBanner::BudgetKeptBanner;
    return hasPendingXP ? WinBanner::XPGainedBanner : WinBanner::NoWinBanner;
}

PlanScreenController::WinBanner PlanScreenController::winBanner() const
{
    return winBanner(showsGoalCelebration(), !budgetWinCategory().isEmpty(), pendingXP() > 0);
}

// Goals get the goal form whatever the suggestions say. For the other segments existing
// suggestions lead to the setup, and none to the plain budget form.
PlanScreenController::EmptyCardForm PlanScreenController::emptyCardForm(PlanSegment segment,
                                                                        bool hasSuggestions)
{
    if (segment == PlanSegment::goals)
        return EmptyCardForm::GoalForm;
    return hasSuggestions ? EmptyCardForm::BudgetSetupForm : EmptyCardForm::BudgetForm;
}

PlanScreenController::EmptyCardForm PlanScreenController::emptyCardForm() const
{
    return emptyCardForm(m_segment, hasSuggestions());
}

void PlanScreenController::openEmptyCardForm()
{
    switch (emptyCardForm()) {
    case EmptyCardForm::GoalForm:
        Q_EMIT goalFormRequested();
        return;
    case EmptyCardForm::BudgetSetupForm:
        Q_EMIT budgetSetupRequested();
        return;
    case EmptyCardForm::BudgetForm:
        Q_EMIT budgetFormRequested();
        return;
    }
}

// The shared and roundups segments have no form of their own here, so adding does nothing there.
void PlanScreenController::add()
{
    if (m_segment == PlanSegment::budgets)
        Q_EMIT budgetFormRequested();
    else if (m_segment == PlanSegment::goals)
        Q_EMIT goalFormRequested();
}

// Every segment other than goals is judged by the budget suggestions, shared and roundups
// included.
bool PlanScreenController::hasSuggestions() const
{
    return m_segment == PlanSegment::goals ? !vm()->goalSuggestions().isEmpty()
                                           : !vm()->suggestions().isEmpty();
}

// Without suggestions this stays empty even while the model has an error.
QString PlanScreenController::emptyPaneError() const
{
    return hasSuggestions() ? vm()->errorText() : QString();
}

// Shared and roundups have no list to wait for. They count as received, so neither waitsForPane
// nor showsLoadFailure can hold for them.
AnswerState PlanScreenController::paneListState() const
{
    switch (m_segment) {
    case PlanSegment::budgets:
        return vm()->budgetsState();
    case PlanSegment::goals:
        return vm()->goalsState();
    case PlanSegment::shared:
    case PlanSegment::roundups:
        break;
    }
    return AnswerState::received;
}

// Items already held outrank the list's state: with three budgets on hand a later fetch that is
// waiting or has failed does not take the pane away.
bool PlanScreenController::waitsForPane() const
{
    return !showsPane() && paneListState() == AnswerState::waiting;
}

bool PlanScreenController::showsLoadFailure() const
{
    return !showsPane() && paneListState() == AnswerState::failed;
}

void PlanScreenController::updatePaneState()
{
    // The game model keeps what is known of each segment's list: the state is told it as it
    // stands, so a segment whose list failed never shows another segment's answer.
    if (vm()->isLoading()) {
        m_paneState.setAsking(ScreenState::Held::Covered);
    } else if (waitsForPane()) {
        m_paneState.setAsking(ScreenState::Held::Dropped);
    } else if (showsLoadFailure()) {
        m_paneState.setAsking(ScreenState::Held::Dropped);
        // The text is given as a function, so it can be built again in another language. Which
        // list failed is captured by value, so the sentence keeps naming that list after the
        // segment has changed.
        m_paneState.setFailed(LocalizedText([goals = m_segment == PlanSegment::goals] {
            const QString sentence = goals ? AppLanguage::localized("Could not load goals. %1")
                                           : AppLanguage::localized("Could not load budgets. %1");
            return sentence.arg(retryHint());
        }));
    } else {
        m_paneState.setAnswered(false);
    }
}

// Starts show() without awaiting it; the load runs on by itself.
void PlanScreenController::appear()
{
    show();
}

void PlanScreenController::chooseInitialSegment()
{
    // A segment asked for through the router goes before the remembered one, which is then not
    // read at all.
    if (m_dependencies.router->budgetsSegment()) {
        takeSegmentRequest();
        return;
    }
    const std::optional<QString> remembered
            = m_dependencies.defaults->string(QString::fromLatin1(segmentKey));
    // A missing or unreadable stored name both end in budgets.
    const PlanSegment stored = PlanSegments::fromRawValue(remembered.value_or(QString()))
                                       .value_or(PlanSegment::budgets);
    setSegment(PlanSegments::resolved(stored));
}

void PlanScreenController::takeSegmentRequest()
{
    const std::optional<TabRouter::BudgetsSegment> requested
            = m_dependencies.router->budgetsSegment();
    if (!requested)
        return;
    setSegment(PlanSegments::resolved(PlanSegments::fromRouter(*requested)));
    m_dependencies.router->setBudgetsSegment(std::nullopt);
}

void PlanScreenController::takeNewBudgetRequest()
{
    if (!m_dependencies.router->newBudgetRequested())
        return;
    // Cleared before the form is asked for, so that a listener that leads back here finds no
    // request and opens no second form.
    m_dependencies.router->setNewBudgetRequested(false);
    Q_EMIT budgetFormRequested();
}

void PlanScreenController::takeBudgetRequest()
{
    const std::optional<QString> requested = m_dependencies.router->budgetToOpen();
    if (!requested)
        return;
    // Cleared before the search: a request for a budget that is not held is used up and does not
    // come back at the next load.
    m_dependencies.router->setBudgetToOpen(std::nullopt);
    const QList<CategoryBudget> &budgets = vm()->budgets();
    const QString id = *requested;
    const auto budget = std::ranges::find_if(
            budgets, [&id](const CategoryBudget &held) { return held.id == id; });
    if (budget == budgets.end())
        return;
    // With the budgets pane on show, selecting the budget is enough to display it. In any other
    // segment its history is opened instead, and the segment stays as it is.
    if (showsPane() && m_segment == PlanSegment::budgets)
        setSelectedBudgetID(budget->id);
    else
        openBudgetHistory(budget->id);
}

void PlanScreenController::takeGoalRequest()
{
    const std::optional<QString> requested = m_dependencies.router->goalToOpen();
    if (!requested)
        return;
    // Used up whether or not the goal is held: goals show only beside their list.
    m_dependencies.router->setGoalToOpen(std::nullopt);
    if (heldWithId(vm()->goals(), *requested))
        setSelectedGoalID(*requested);
}

// Follows each real change of segment: remembers it for the next start, empties the inspector,
// whose content belonged to the segment just left, and offers the first-time prompt. Before the
// first load has succeeded the prompt is left to initialLoad.
void PlanScreenController::segmentDidChange()
{
    m_dependencies.defaults->set(QString::fromLatin1(segmentKey),
                                 PlanSegments::rawValue(m_segment));
    if (m_dependencies.inspector) {
        m_dependencies.inspector->setTransaction(std::nullopt);
        m_dependencies.inspector->setTag(std::nullopt);
        m_dependencies.inspector->setPurchase(std::nullopt);
    }
    if (m_loaded)
        runFirstTimePrompt();
}

QCoro::Task<> PlanScreenController::initialLoad()
{
    // Taken before the wait and kept in the coroutine, since m_work may be gone with the
    // controller afterwards. Once it is cancelled no member may be touched, so the check has to
    // follow the await directly.
    const Async::CancellationToken stop = m_work.token();
    auto loading = vm()->loadIfNeeded();
    co_await loading;
    if (stop.isCancelled())
        co_return;
    // A failed first load leaves the lists empty: judging them then would prompt a user who
    // has budgets and store the key for good.
    m_loaded = vm()->hasLoaded();
    // Budget and goal requests are looked up in the lists and so have to come after the load. They
    // are taken after a failed load too, and an id that is not held is then dropped.
    takeBudgetRequest();
    takeGoalRequest();
    takeNewBudgetRequest();
    if (m_loaded)
        co_await runFirstTimePrompt();
}

// For requests that arrive while the screen is shown: loads if the model still needs it, then runs
// the given take method, which reads the request afresh and does nothing if it has been used up
// meanwhile.
QCoro::Task<> PlanScreenController::loadThenTake(void (PlanScreenController::*take)())
{
    const Async::CancellationToken stop = m_work.token();
    auto loading = vm()->loadIfNeeded();
    co_await loading;
    if (!stop.isCancelled())
        (this->*take)();
}

// Offers a first budget or goal at most once per stored key. It needs a budgets or goals segment,
// a list received empty, an unset key and, after asking the model, at least one suggestion.
QCoro::Task<> PlanScreenController::runFirstTimePrompt()
{
    if (m_dependencies.testSwitches.suppressPrompts)
        co_return;
    // The user may change segment during the wait below, so the choice between budgets and goals
    // is fixed here and used to the end, for the suggestions read as well as for the key.
    const PlanSegment segment = m_segment;
    const bool budgets = segment == PlanSegment::budgets;
    if (!budgets && segment != PlanSegment::goals)
        co_return;
    if (budgets ? !vm()->budgets().isEmpty() : !vm()->goals().isEmpty())
        co_return;
    // A list that never came may hold anything: only one received empty asks for a first one.
    if ((budgets ? vm()->budgetsState() : vm()->goalsState()) != AnswerState::received)
        co_return;
    const QString key = QString::fromLatin1(budgets ? budgetPromptKey : goalPromptKey);
    if (m_dependencies.defaults->boolValue(key).value_or(false))
        co_return;
    const Async::CancellationToken stop = m_work.token();
    auto checking = budgets ? vm()->loadSuggestions() : vm()->loadGoalSuggestions();
    co_await checking;
    if (stop.isCancelled())
        co_return;
    // Leaves the key unset, so a user with no suggestions yet is asked at a later visit.
    if (budgets ? vm()->suggestions().isEmpty() : vm()->goalSuggestions().isEmpty())
        co_return;
    if (budgets)
        Q_EMIT budgetSetupRequested();
    else
        setShowGoalSuggestions(true);
    // Stored after the prompt has been raised, so a run that ends early does not use up the single
    // offer.
    m_dependencies.defaults->set(key, true);
}

QCoro::Task<> PlanScreenController::refresh()
{
    // The wins are the difference between the lists before and after, so the baseline has to be
    // captured before the model starts to replace them.
    const PlanWinBaseline before = PlanWinBaseline::capture(vm()->periods(), vm()->goals());
    const Async::CancellationToken stop = m_work.token();
    auto refreshing = vm()->refresh();
    co_await refreshing;
    if (stop.isCancelled())
        co_return;
    const PlanWins wins = PlanWins::find(before, vm()->periods(), vm()->budgets(), vm()->goals());
    // The celebration first: a win banner announced with it must wait for it, not flash up.
    const bool hadGoal = m_completedGoal.has_value();
    m_completedGoal = wins.completedGoal;
    // The result replaces an older celebration even when this refresh found none, and that too
    // must be announced. Nothing is sent when there was no goal before and there is none now.
    if (hadGoal || m_completedGoal)
        Q_EMIT completedGoalChanged();
    // Unlike the goal, a kept budget from an earlier refresh stays until it is dismissed: finding
    // none does not clear it.
    if (wins.keptBudgetCategory)
        setBudgetWinCategory(*wins.keptBudgetCategory);
}

// Loads the lists again without comparing them, so changes made in a sheet bring no celebration or
// kept-budget banner.
void PlanScreenController::refreshAfterSheet()
{
    vm()->refresh();
}

// Asks for a history once while it is open: a second call with "b1" does nothing until
// budgetHistoryClosed has cleared the id. The view must therefore report each closing, or that
// budget cannot be opened again. An empty id equals the cleared state and is ignored.
void PlanScreenController::openBudgetHistory(const QString &budgetId)
{
    if (budgetId == m_openedBudgetID)
        return;
    m_openedBudgetID = budgetId;
    Q_EMIT budgetHistoryRequested(budgetId);
}

void PlanScreenController::budgetHistoryClosed()
{
    m_openedBudgetID.clear();
}

void PlanScreenController::editBudget(const QString &budgetId)
{
    if (const auto budget = heldWithId(vm()->budgets(), budgetId))
        Q_EMIT budgetEditRequested(QVariant::fromValue(*budget));
}

// The view passes a category and the listener gets the whole suggestion. A category that has left
// the list meanwhile is ignored.
void PlanScreenController::chooseBudgetSuggestion(const QString &category)
{
    const QList<BudgetSuggestion> &suggestions = vm()->suggestions();
    const auto found = std::ranges::find_if(suggestions, [&category](const BudgetSuggestion &held) {
        return held.category == category;
    });
    if (found != suggestions.end())
        Q_EMIT budgetSuggestionChosen(QVariant::fromValue(*found));
}

// The suggestions close at once, and the chosen name follows after a pause, so that the two do not
// overlap.
void PlanScreenController::chooseGoalSuggestion(const QString &name)
{
    setShowGoalSuggestions(false);
    handOverGoalSuggestion(name);
}

// The name is taken by value because the caller's reference may be gone by the time the pause
// ends.
QCoro::Task<> PlanScreenController::handOverGoalSuggestion(QString name)
{
    const Async::CancellationToken stop = m_work.token();
    // A sleep that throws does not decide anything: the token does. If the pause fails without a
    // cancellation, the suggestion is handed over straight away.
    try {
        auto waiting = m_dependencies.sleep(goalSuggestionHandOver, stop);
        co_await waiting;
    } catch (const std::exception &) { }
    if (!stop.isCancelled())
        Q_EMIT goalSuggestionHandedOver(name);
}

QVariantList PlanScreenController::budgetSuggestionEntries() const
{
    const QString currency = CurrencyStore::shared()->displayCurrency();
    QVariantList entries;
    for (const BudgetSuggestion &suggestion : vm()->suggestions())
        entries << BudgetSuggestionCard::from(suggestion, currency).toMap();
    return entries;
}

QString PlanScreenController::budgetDeleteTitle() const
{
    return m_budgetPendingDelete
            ? AppLanguage::localized("Delete %1 budget").arg(m_budgetPendingDelete->categoryName())
            : QString();
}

// Keeps a copy of the budget, so the question can still name it if the list changes while it is
// open. An id that is not held clears any earlier question.
void PlanScreenController::askToDeleteBudget(const QString &budgetId)
{
    m_budgetPendingDelete = heldWithId(vm()->budgets(), budgetId);
    Q_EMIT budgetPendingDeleteChanged();
}

void PlanScreenController::askToDeleteGoal(const QString &goalId)
{
    m_goalPendingDelete = heldWithId(vm()->goals(), goalId);
    Q_EMIT goalPendingDeleteChanged();
}

void PlanScreenController::confirmBudgetDelete()
{
    if (!m_budgetPendingDelete)
        return;
    // The id is copied first because dismissing resets the budget it comes from. Dismissing before
    // the deletion also makes a second confirmation find nothing pending, so one question sends
    // one request.
    const QString id = m_budgetPendingDelete->id;
    dismissBudgetDelete();
    deleteKeepingModel(m_dependencies.goals->dependencies().model,
                       &GamificationViewModel::deleteBudget, id);
}

void PlanScreenController::confirmGoalDelete()
{
    if (!m_goalPendingDelete)
        return;
    const QString id = m_goalPendingDelete->id;
    dismissGoalDelete();
    // Goes through the same helper as a budget, with the shared model handed over by pointer, so
    // this deletion also runs on after the controller has gone.
    deleteKeepingModel(m_dependencies.goals->dependencies().model,
                       &GamificationViewModel::deleteGoal, id);
}

void PlanScreenController::dismissBudgetDelete()
{
    if (!m_budgetPendingDelete)
        return;
    m_budgetPendingDelete.reset();
    Q_EMIT budgetPendingDeleteChanged();
}

void PlanScreenController::dismissGoalDelete()
{
    if (!m_goalPendingDelete)
        return;
    m_goalPendingDelete.reset();
    Q_EMIT goalPendingDeleteChanged();
}
