/*
 * Shows one budget by looking it up by id in the game model on each read, and relays that model's
 * signals so its readers ask again. The running period drives the transactions: followPeriods()
 * compares its id with the remembered one and reloads them when it differs. Deleting and
 * refreshing after a replan run in free coroutines, which hold the page and the model by QPointer
 * because either may go away during a wait. The page never closes itself; it emits closeRequested
 * and leaves the rest to its screen.
 */
#include "ViewModels/Budgets/BudgetHistoryModel.h"

#include "Models/BudgetAlertSettings.h"
#include "Models/PeriodKeys.h"
#include "Platform/Outcome.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/BudgetCategory.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Budgets/BudgetPeriodDetailModel.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Gamification/GamificationViewModel.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// deleteBudget() has checked the game model before this starts, so the first call on it is sound;
// after each wait the pointers are tested again.
QCoro::Task<> runBudgetDelete(QPointer<BudgetHistoryModel> model,
                              QPointer<GamificationViewModel> vm, QString budgetId)
{
    auto deleting = Async::outcomeOf(vm->deleteBudget(budgetId));
    const auto deleted = co_await deleting;
    if (!model || !vm)
        co_return;
    if (!deleted) {
        model->setDeleteError(LocalizedText([] {
            return AppLanguage::localized("Could not delete budget. Please try again.");
        }));
        // Lowered on failure so the user can try again. After a success it stays raised, which
        // keeps a second delete from starting while the refresh runs.
        model->setDeleting(false);
        co_return;
    }
    // The refresh is awaited before the page asks to close, so the screen it returns to does not
    // have to wait for it.
    auto refreshing = vm->refresh();
    co_await refreshing;
    if (model)
        Q_EMIT model->closeRequested();
}

// Whether the budget is still listed is asked after the refresh, because the list held before it
// may be out of date.
QCoro::Task<> runRefreshAfterReplan(QPointer<BudgetHistoryModel> model,
                                    QPointer<GamificationViewModel> vm)
{
    auto refreshing = vm->refresh();
    co_await refreshing;
    if (model && vm && !model->isListed())
        Q_EMIT model->closeRequested();
}

std::array<ListRole<BudgetHistoryEntry>, 2> BudgetHistoryEntry::roles()
{
    return {listRole<&BudgetHistoryEntry::id>("id"),
            listRole<&BudgetHistoryEntry::period>("period")};
}

BudgetHistoryModel::BudgetHistoryModel(GamificationViewModel *vm, CategoryBudget budget,
                                       BudgetTransactionsViewModel::Dependencies loading,
                                       QObject *parent)
    : QObject(parent)
    , m_vm(vm)
    , m_budget(std::move(budget))
    , m_currency(CurrencyStore::shared())
    , m_loader(std::move(loading))
    , m_rows(&m_loader, [this] {
        // Built on demand and not stored, so the sentence follows the language. It reads m_budget,
        // which is declared before m_rows and so outlives it.
        return AppLanguage::localized("No %1 transactions this period.")
                .arg(m_budget.categoryName().toLower());
    })
{
    keptByCpp(&m_closedPeriods);
    keptByCpp(&m_loader);
    keptByCpp(&m_rows);
    if (m_vm) {
        connect(m_vm, &GamificationViewModel::budgetsChanged, this,
                &BudgetHistoryModel::liveBudgetChanged);
        connect(m_vm, &GamificationViewModel::periodsChanged, this,
                &BudgetHistoryModel::followPeriods);
    }
    // textsChanged follows both signals, so properties bound to it need no emit of their own.
    for (const auto signal :
         {&BudgetHistoryModel::liveBudgetChanged, &BudgetHistoryModel::currentPeriodChanged})
        connect(this, signal, this, &BudgetHistoryModel::textsChanged);
    // Currency, language and appearance alter how the figures look and not the data, so everything
    // is announced again without a reload.
    const auto retell = [this] {
        Q_EMIT liveBudgetChanged();
        Q_EMIT currentPeriodChanged();
    };
    connect(m_currency.get(), &CurrencyStore::displayCurrencyChanged, this, retell);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, retell);
    connect(Theme::shared().get(), &Theme::appearanceChanged, this, retell);
    // Remembering the running period first makes the followPeriods() below fill the closed list
    // without starting a load; the first load is left to a call of loadPeriodTransactions().
    const std::optional<BudgetPeriod> current = currentPeriod();
    m_currentPeriodId = current ? std::optional(current->id) : std::nullopt;
    followPeriods();
}

BudgetHistoryModel::~BudgetHistoryModel() = default;

// Returns a copy, so a caller may keep it while the model's list changes. The budget the page
// opened with stands in when the model is gone or no longer lists the id.
CategoryBudget BudgetHistoryModel::liveBudget() const
{
    if (m_vm) {
        for (const CategoryBudget &listed : m_vm->budgets()) {
            if (listed.id == m_budget.id)
                return listed;
        }
    }
    return m_budget;
}

QString BudgetHistoryModel::name() const
{
    return m_budget.categoryName();
}

QString BudgetHistoryModel::limitText() const
{
    // Taken from the budget the page opened with, not from the live one. An amount that does not
    // read counts as 0.
    return money(WireMoney::readCountingUnreadableAsZero(m_budget.amount).toDouble());
}

QString BudgetHistoryModel::categorySymbol() const
{
    const std::optional<BudgetCategory> category = BudgetCategory::fromRawValue(m_budget.category);
    return category ? category->symbolName() : u"creditcard.fill"_s;
}

QString BudgetHistoryModel::alertsSummary() const
{
    return BudgetAlertSettings(liveBudget()).summary();
}

std::optional<BudgetPeriod> BudgetHistoryModel::currentPeriod() const
{
    return m_vm ? m_vm->currentPeriodForBudget(m_budget.id) : std::nullopt;
}

QString BudgetHistoryModel::periodLabel() const
{
    // One copy serves both reads, so the status and the days left belong to the same budget.
    const CategoryBudget live = liveBudget();
    if (!live.status)
        return periodTypeLabel(live.periodType);
    return live.status->label(live.daysLeft.value_or(0));
}

QColor BudgetHistoryModel::periodColor() const
{
    // Without a status the colour is that of a budget on track.
    return liveBudget().status.value_or(BudgetStatus::onTrack).tint(Theme::shared()->scheme());
}

QString BudgetHistoryModel::remainingText() const
{
    return money(liveBudget().remainingValue());
}

QString BudgetHistoryModel::spentText() const
{
    const Decimal spent = WireMoney::readCountingUnreadableAsZero(liveBudget().spent);
    return AppLanguage::localized("%1 spent").arg(money(spent.toDouble()));
}

double BudgetHistoryModel::fraction() const
{
    const double fraction = liveBudget().fraction.value_or(0);
    // NaN is caught first because std::clamp would hand it back: its comparisons with NaN are all
    // false. Otherwise 1.3 gives 1 and -0.2 gives 0.
    return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
}

QString BudgetHistoryModel::periodDates() const
{
    const std::optional<BudgetPeriod> period = currentPeriod();
    if (!period)
        return {};
    return AppLanguage::localized("%1 – %2").arg(
            BudgetPeriodDetailModel::dayLabel(period->periodStart),
            BudgetPeriodDetailModel::dayLabel(period->periodEnd));
}

void BudgetHistoryModel::loadPeriodTransactions()
{
    const std::optional<BudgetPeriod> period = currentPeriod();
    if (!period)
        return;
    m_loader.loadBudgetPeriod(m_budget.id, period->periodStart, std::nullopt);
}

void BudgetHistoryModel::reloadAll()
{
    m_loader.reload();
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without
    // being awaited.
    if (m_vm)
        m_vm->refresh();
}

void BudgetHistoryModel::deleteBudget()
{
    if (m_isDeleting || !m_vm)
        return;
    setDeleteError({});
    // Set before the coroutine starts, since a delete that fails without waiting lowers the flag
    // inside the call below.
    setDeleting(true);
    runBudgetDelete(this, m_vm, m_budget.id);
}

void BudgetHistoryModel::refreshAfterReplan()
{
    if (m_vm)
        runRefreshAfterReplan(this, m_vm);
}

void BudgetHistoryModel::closeIfRemoved()
{
    if (!m_vm || isListed())
        return;
    // Starts a refresh and asks to close without waiting for it, as the budget is already known to
    // be off the list.
    m_vm->refresh();
    Q_EMIT closeRequested();
}

bool BudgetHistoryModel::isListed() const
{
    return m_vm
            && std::any_of(m_vm->budgets().cbegin(), m_vm->budgets().cend(),
                           [&](const CategoryBudget &listed) { return listed.id == m_budget.id; });
}

// Runs on each change of the model's periods. The closed list is replaced as a whole, in the order
// the model gives.
void BudgetHistoryModel::followPeriods()
{
    QList<BudgetHistoryEntry> entries;
    if (m_vm) {
        for (const BudgetPeriod &period : m_vm->periodsForBudget(m_budget.id)) {
            if (period.status != u"pending")
                entries.append({period.id, QVariant::fromValue(period)});
        }
    }
    m_closedPeriods.replace(std::move(entries));
    const std::optional<BudgetPeriod> current = currentPeriod();
    const std::optional<QString> currentId = current ? std::optional(current->id) : std::nullopt;
    // Emitted even when the id is unchanged, because the period's dates may differ; the
    // transactions are reloaded for a new id alone.
    Q_EMIT currentPeriodChanged();
    if (currentId == m_currentPeriodId)
        return;
    // If no period is running any more, the empty id is remembered and the load returns without
    // doing anything, so a period that starts later counts as a change.
    m_currentPeriodId = currentId;
    loadPeriodTransactions();
}

void BudgetHistoryModel::setDeleting(bool deleting)
{
    if (m_isDeleting == deleting)
        return;
    m_isDeleting = deleting;
    Q_EMIT isDeletingChanged();
}

void BudgetHistoryModel::setDeleteError(const std::optional<LocalizedText> &error)
{
    m_deleteError.set(error);
}

QString BudgetHistoryModel::money(double amount) const
{
    return CurrencyFormatting::formatCurrency(amount, m_currency->displayCurrency());
}
