/*
 * Shows the planner model's overview as rows, totals and summary figures. Changes of the overview,
 * of the displayed or current start and of the language lead to rebuild, which reads the money
 * format again, replaces the rows and totals and emits contentChanged; the other getters read the
 * model when they are called. User actions go the other way, to one of the two models or out as a
 * request signal. Tasks that outlast a call carry a token from m_work and check it before they
 * touch the screen again.
 */
#include "ViewModels/Plan/PeriodPlannerScreen.h"

#include "Models/PeriodKeys.h"
#include "Models/ServerDate.h"
#include "Services/SharedBudgetService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Plan/PeriodPlannerViewModel.h"
#include "ViewModels/ScreenWiring.h"

using namespace Qt::StringLiterals;

namespace {

// Reads the screen only while its token stands: the screen may go while the pick runs.
QCoro::Task<> plannerPick(PeriodPlannerViewModel *vm, PlannerPeriod period,
                          Async::CancellationToken stop, std::function<void()> ended)
{
    // The parameters live in the coroutine's frame, so `ended` and the token outlast the call that
    // started it.
    auto selecting = vm->selectPeriodType(period);
    co_await selecting;
    if (!stop.isCancelled())
        ended();
}

// Runs the two one after the other. Both pointers belong to the screen, so the token is checked
// after the first wait, before gamVM is used.
QCoro::Task<> plannerCurrencyChange(PeriodPlannerViewModel *vm, GamificationViewModel *gamVM,
                                    Async::CancellationToken stop)
{
    auto reloading = vm->reload();
    co_await reloading;
    if (stop.isCancelled())
        co_return;
    auto refreshing = gamVM->refresh();
    co_await refreshing;
}

} // namespace

PlannerTotals PlannerTotals::make(const QString &projected, const QString &actual,
                                  std::optional<double> excess, const PlannerMoney &money,
                                  const std::optional<QString> &note)
{
    // A row made just for its accessibilityText, so that the total is spoken in the same form as a
    // line.
    const PlannerRow line {.label = AppLanguage::localized("Total"),
                           .projected = projected,
                           .actual = actual,
                           .excessValue = excess};
    const QString figures = line.accessibilityText(money);
    return {.projected = money.amount(projected),
            .actual = money.amount(actual),
            .excess = money.excess(excess),
            .excessTone = int(PlannerRules::excessTone(excess, true)),
            .spoken = note ? figures + u". "_s + *note : figures,
            .note = note.value_or(QString())};
}

PeriodPlannerScreen::PeriodPlannerScreen(QObject *parent)
    : PeriodPlannerScreen(ScreenWiring<PeriodPlannerScreen>::dependencies(), parent)
{ }

PeriodPlannerScreen::PeriodPlannerScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
{
    // The planner must not be null: it is connected here and read by rebuild before the
    // constructor ends.
    PeriodPlannerViewModel *planner = vm();
    connect(planner, &PeriodPlannerViewModel::overviewChanged, this, &PeriodPlannerScreen::rebuild);
    // The projection badge depends on both starts and is announced by contentChanged, so a change
    // of either has to rebuild as well.
    connect(planner, &PeriodPlannerViewModel::displayedPeriodStartChanged, this,
            &PeriodPlannerScreen::rebuild);
    connect(planner, &PeriodPlannerViewModel::currentPeriodStartChanged, this,
            &PeriodPlannerScreen::rebuild);
    connect(planner, &PeriodPlannerViewModel::selectedPeriodTypeChanged, this,
            &PeriodPlannerScreen::periodSelectionChanged);
    // Passed on without a rebuild, as the rows come from the overview and not from the budgets
    // list.
    connect(planner, &PeriodPlannerViewModel::budgetsChanged, this,
            &PeriodPlannerScreen::budgetsChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &PeriodPlannerScreen::rebuild);
    rebuild();
}

PeriodPlannerScreen::~PeriodPlannerScreen() = default;

void PeriodPlannerScreen::addBudget()
{
    Q_EMIT budgetFormRequested();
}

QString PeriodPlannerScreen::periodSelection() const
{
    return m_pick.shown(vm()->selectedPeriodType()).rawValue();
}

void PeriodPlannerScreen::setPeriodSelection(const QString &rawValue)
{
    const std::optional<PlannerPeriod> period = PlannerPeriod::fromRawValue(rawValue);
    if (!period) {
        qWarning("PeriodPlannerScreen: no period named %s", qUtf8Printable(rawValue));
        return;
    }
    // Begun before the task starts, because a QCoro task runs at once: picking the period the
    // model already has ends, and calls the lambda, before plannerPick returns. Dropping the
    // returned task does not stop the coroutine.
    m_pick.begin(*period);
    Q_EMIT periodSelectionChanged();
    plannerPick(vm(), *period, m_work.token(), [this] {
        m_pick.end();
        Q_EMIT periodSelectionChanged();
    });
}

// A reload clears the overview and brings the loading text back, while a step to another period
// keeps the old dates until the answer replaces them.
QString PeriodPlannerScreen::periodTitle() const
{
    const std::optional<PeriodOverview> &overview = vm()->overview();
    if (!overview)
        return AppLanguage::localized("Loading…");
    return AppLanguage::localized("%1 – %2").arg(
            formatServerDate(overview->periodStart, m_money.locale),
            formatServerDate(overview->periodEnd, m_money.locale));
}

QString PeriodPlannerScreen::payCycleLabel() const
{
    const std::optional<PeriodOverview> &overview = vm()->overview();
    return overview ? periodTypeLabel(overview->payCycle) : QString();
}

bool PeriodPlannerScreen::showsProjectionBadge() const
{
    return PlannerScreenRules::showsProjectionBadge(vm()->displayedPeriodStart(),
                                                    vm()->currentPeriodStart());
}

QString PeriodPlannerScreen::incomeAmount() const
{
    return m_money.amount(vm()->summaryOrEmpty().income);
}

QString PeriodPlannerScreen::expensesAmount() const
{
    return m_money.amount(vm()->summaryOrEmpty().expenses);
}

QString PeriodPlannerScreen::balanceAmount() const
{
    return m_money.amount(vm()->summaryOrEmpty().balance);
}

bool PeriodPlannerScreen::balanceIsNegative() const
{
    // Judged on the number and not on the formatted text, which depends on the locale; zero does
    // not count as negative.
    return PlannerRules::decimalValue(vm()->summaryOrEmpty().balance) < 0;
}

// Zero without an overview, so the text, the colour and the fraction still have a number to work
// from.
double PeriodPlannerScreen::percentIncomeSpent() const
{
    const std::optional<PeriodOverview> &overview = vm()->overview();
    return overview ? PlannerRules::decimalValue(overview->percentageIncomeSpent) : 0;
}

QString PeriodPlannerScreen::incomeSpentText() const
{
    return PlannerRules::incomeSpentText(percentIncomeSpent(), m_money.locale);
}

QColor PeriodPlannerScreen::incomeSpentColor() const
{
    return PlannerRules::incomeSpentColor(percentIncomeSpent());
}

// 45 gives 0.45; nothing is clamped here, so 120 gives 1.2.
double PeriodPlannerScreen::incomeSpentFraction() const
{
    return percentIncomeSpent() / 100;
}

// An unknown id gives an invalid QVariant. A match is returned as a copy, which does not follow
// later changes to the planner's list.
QVariant PeriodPlannerScreen::budget(const QString &budgetId) const
{
    for (const CategoryBudget &budget : vm()->budgets()) {
        if (budget.id == budgetId)
            return QVariant::fromValue(budget);
    }
    return {};
}

void PeriodPlannerScreen::open(const QVariant &destination)
{
    if (!destination.canConvert<PlannerDest>()) {
        qWarning("PeriodPlannerScreen: a line without a destination was opened");
        return;
    }
    const auto dest = destination.value<PlannerDest>();
    switch (dest.kind) {
    case PlannerDest::Kind::budgetHistory:
        Q_EMIT budgetHistoryRequested(dest.id);
        return;
    case PlannerDest::Kind::otherSpending:
        // The line and its days travel with the signal, since the screen they open does not ask
        // the planner for them.
        Q_EMIT otherSpendingRequested(dest.otherExpenseValue(), dest.periodStart, dest.periodEnd);
        return;
    case PlannerDest::Kind::bill:
        Q_EMIT billRequested(dest.id);
        return;
    case PlannerDest::Kind::sharedBudget:
        Q_EMIT sharedBudgetRequested(dest.id);
        return;
    }
}

// Neither call is awaited, so the game model does not wait for the planner. The planner's load
// returns at once while it holds an overview or is already loading.
void PeriodPlannerScreen::appear()
{
    vm()->load();
    gamVM()->loadIfNeeded();
}

void PeriodPlannerScreen::showPreviousPeriod()
{
    vm()->showPreviousPeriod();
}

void PeriodPlannerScreen::showNextPeriod()
{
    vm()->showNextPeriod();
}

// The reload also forgets the displayed start, so the planner comes back to the current period.
void PeriodPlannerScreen::budgetSheetClosed()
{
    vm()->reload();
}

void PeriodPlannerScreen::currencyChanged()
{
    plannerCurrencyChange(vm(), gamVM(), m_work.token());
}

QCoro::Task<> PeriodPlannerScreen::tellSharedBudgetsApart()
{
    // The token and the service are taken as locals before the wait: the token can then be asked
    // after the screen has gone, and the shared pointer keeps the service alive during the call.
    const Async::CancellationToken stop = m_work.token();
    const std::shared_ptr<SharedBudgetServicing> service = m_dependencies.sharedBudgets;
    // Stays empty when the call throws, which sets a failure apart from an answer without budgets.
    std::optional<SharedBudgetList> list;
    try {
        list = co_await service->list(stop);
    } catch (...) {
        // The lines keep their notes alone; nothing the user sees is wrong without the list.
    }
    // The screen may have gone while the list was on its way.
    if (stop.isCancelled() || !list)
        co_return;
    m_sharedBudgets = list->budgets;
    rebuild();
}

QCoro::Task<> PeriodPlannerScreen::refresh()
{
    // The budgets may have been renamed, joined or left since: asked again when still needed.
    m_asksForSharedBudgets = false;
    // The flag is lowered first because reload clears the overview, and so runs rebuild, before
    // its first wait. The former list stays in use until a new one arrives.
    return vm()->reload();
}

void PeriodPlannerScreen::rebuild()
{
    // Read first, as the rows and totals below are formatted with it.
    m_money = m_dependencies.money();
    // A default overview stands in when there is none, so that the figures of an earlier period do
    // not linger.
    const PeriodOverview overview = vm()->overview().value_or(PeriodOverview {});
    m_incomeRows.replace(PlannerLines::income(overview, m_money));
    m_budgetRows.replace(PlannerLines::budgets(overview, m_money, m_sharedBudgets));
    if (!m_asksForSharedBudgets && m_dependencies.sharedBudgets
        && PlannerLines::sharesASharedBudgetName(overview)) {
        // Set before the call, because the task runs at once up to its first wait and ends in
        // another rebuild, which would otherwise ask again.
        m_asksForSharedBudgets = true;
        tellSharedBudgetsApart();
    }
    m_otherRows.replace(PlannerLines::otherSpending(overview, m_money));
    m_billRows.replace(PlannerLines::bills(overview, m_money));
    const auto value = &PlannerRules::decimalValue;
    // A positive excess is the welcome side in both tables. Income takes actual less projected,
    // 1200 against 1000 giving +200; budgets take projected less actual, 100 against 80 giving
    // +20.
    m_incomeTotals = PlannerTotals::make(
            overview.totalProjectedIncome, overview.totalActualIncome,
            value(overview.totalActualIncome) - value(overview.totalProjectedIncome), m_money);
    m_budgetTotals = PlannerTotals::make(overview.totalProjectedBudgetExpenses,
                                         overview.totalActualBudgetExpenses,
                                         value(overview.totalProjectedBudgetExpenses)
                                                 - value(overview.totalActualBudgetExpenses),
                                         m_money, PlannerRules::budgetTotalNote(overview));
    m_otherTotals = PlannerTotals::make(overview.totalProjectedOtherExpenses,
                                        overview.totalActualOtherExpenses, std::nullopt, m_money);
    // Last, since views read the new totals and figures as soon as it is emitted.
    Q_EMIT contentChanged();
}
