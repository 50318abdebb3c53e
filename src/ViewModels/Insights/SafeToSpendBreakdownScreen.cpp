/*
 * Turns the view model's breakdown into finished texts, section flags and row lists for QML, and
 * passes the user's switches back to that model. A new breakdown, a change in the pending switches
 * or a new app language each lead to rebuild(), which works everything out again from the model
 * and ends with contentChanged. A switch therefore never edits a row here: the model records the
 * value asked for, signals, and the rebuilt row shows it. Opening a budget line is the exception,
 * since it touches only m_expandedBudgets and the budget rows.
 */
#include "ViewModels/Insights/SafeToSpendBreakdownScreen.h"

#include "Services/CurrencyStore.h"
#include "Services/SafeToSpendServicing.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Insights/InsightsScreen.h"
#include "ViewModels/Insights/SafeToSpendCopy.h"
#include "ViewModels/ScreenWiring.h"

using namespace Qt::StringLiterals;

namespace {

// The sign comes from the line's role, not from its amount. Bills pass -1, so "adds" is false; the
// starting balance passes 1, so "adds" is true, and a sign of 0 would count as adding too.
QVariantMap breakdownLine(const QString &amount, int sign, const QString &currency,
                          const QString &displayCurrency)
{
    return {{u"text"_s, BreakdownLines::amountText(amount, sign, currency, displayCurrency)},
            {u"spoken"_s, BreakdownLines::spokenAmount(amount, sign, currency, displayCurrency)},
            {u"adds"_s, sign >= 0}};
}

// Shows the saved answer, when the breakdown is still there, then tells whoever asked.
QCoro::Task<> applySavedSettings(QPointer<SafeToSpendBreakdownViewModel> vm,
                                 std::function<QCoro::Task<>()> onChanged,
                                 SafeToSpendResponse response)
{
    // The sheet's save can end after the screen and its model are gone. The QPointer is null by
    // then and only the report below still runs.
    if (vm)
        vm->apply(response);
    // Empty when no insights screen was set at the time the sheet was opened.
    if (!onChanged)
        co_return;
    // Runs after apply(), so the breakdown already shows the saved figures while this reload is
    // awaited.
    auto reporting = onChanged();
    co_await reporting;
}

} // namespace

// The null widget center makes the view model fall back on WidgetCenter::shared().
SafeToSpendBreakdownScreen::SafeToSpendBreakdownScreen(QObject *parent)
    : SafeToSpendBreakdownScreen(ScreenWiring<SafeToSpendBreakdownScreen>::dependencies().service,
                                 CurrencyStore::shared(), nullptr, parent)
{ }

// m_vm is built from the member m_service, because the parameter has been moved from by then. This
// relies on m_service being declared before m_vm in the class.
SafeToSpendBreakdownScreen::SafeToSpendBreakdownScreen(
        std::shared_ptr<SafeToSpendServicing> service, std::shared_ptr<CurrencyStore> currencies,
        WidgetCenter *widgets, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_currencies(std::move(currencies))
    , m_widgets(widgets)
    , m_vm(m_service, widgets)
{
    // QML reads these through properties and must never collect them.
    for (QObject *object : std::initializer_list<QObject *> {
                 &m_vm, &m_accounts, &m_income, &m_bills, &m_savings, &m_repayments, &m_budgets})
        keptByCpp(object);
    // The pending signals matter as much as the new breakdown, because the rows carry both the
    // switch value and whether its change is running. A switch that goes through rebuilds when its
    // value is noted, when the reloaded breakdown arrives and when the pending entry is removed.
    for (const auto signal : {&SafeToSpendBreakdownViewModel::breakdownChanged,
                              &SafeToSpendBreakdownViewModel::pendingAccountsChanged,
                              &SafeToSpendBreakdownViewModel::pendingCommitmentsChanged}) {
        connect(&m_vm, signal, this, &SafeToSpendBreakdownScreen::rebuild);
    }
    // The texts are stored already translated, so a language change has to build them again.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &SafeToSpendBreakdownScreen::rebuild);
    // The model has no breakdown yet, so this takes the empty path in rebuild().
    rebuild();
}

SafeToSpendBreakdownScreen::~SafeToSpendBreakdownScreen() = default;

// The insights screen is not owned. Once it is destroyed the QPointer reads as null, and
// settingsSheet() then gives its sheet nothing to report to.
void SafeToSpendBreakdownScreen::setInsights(InsightsScreen *insights)
{
    if (insights == m_insights)
        return;
    m_insights = insights;
    Q_EMIT insightsChanged();
}

// The reload action is fetched when the sheet is opened and copied into its callback, so a later
// setInsights() does not affect a sheet that is already open.
SafeToSpendSettingsSheetModel *SafeToSpendBreakdownScreen::settingsSheet(QObject *owner)
{
    const auto &breakdown = m_vm.breakdown();
    if (!breakdown)
        return nullptr;
    auto form = std::make_shared<SafeToSpendSettingsForm>(
            SafeToSpendSettingsForm::Saved {breakdown->buffer.amount, breakdown->buffer.currency,
                                            breakdown->settings.includeBudgets},
            breakdown->currency, AppLanguage::currentLocale(), m_service, m_widgets);
    std::function<QCoro::Task<>()> onChanged;
    if (m_insights)
        onChanged = m_insights->dailyReloadAction();
    // The callback holds a QPointer to the model and no pointer to this screen, so a save that
    // ends late does not reach a destroyed object.
    return new SafeToSpendSettingsSheetModel(
            std::move(form),
            [vm = QPointer(&m_vm), onChanged](const SafeToSpendResponse &response) {
                return applySavedSettings(vm, onChanged, response);
            },
            owner);
}

void SafeToSpendBreakdownScreen::setAccountsExpanded(bool expanded)
{
    if (expanded == m_accountsExpanded)
        return;
    m_accountsExpanded = expanded;
    Q_EMIT accountsExpandedChanged();
}

// The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
// handle. The outcome arrives through the model's signals.
void SafeToSpendBreakdownScreen::load()
{
    m_vm.load();
}

QCoro::Task<> SafeToSpendBreakdownScreen::refresh()
{
    // The model stops its work when the screen goes; the task holds nothing of the screen after.
    return m_vm.load();
}

void SafeToSpendBreakdownScreen::setAccountIncluded(const QString &id, bool included)
{
    m_vm.setAccountIncluded(id, included);
}

void SafeToSpendBreakdownScreen::setBillCommitted(const QString &id, bool committed)
{
    m_vm.setBillCommitted(id, committed);
}

void SafeToSpendBreakdownScreen::toggleBudget(const QString &budgetId)
{
    // remove() tells whether the id was there. The first tap finds nothing and inserts it, which
    // opens the line; the second removes it, which closes the line.
    if (!m_expandedBudgets.remove(budgetId))
        m_expandedBudgets.insert(budgetId);
    // Only the budget rows depend on the set, so the texts and the other lists stay as they are.
    rebuildBudgets();
}

// The display currency is read on each call, so a change of it shows from the next rebuild on.
// Without a breakdown the first currency is an empty string.
BreakdownMoney SafeToSpendBreakdownScreen::money() const
{
    const auto &breakdown = m_vm.breakdown();
    return {breakdown ? breakdown->currency : QString(), m_currencies->displayCurrency()};
}

void SafeToSpendBreakdownScreen::rebuild()
{
    const auto &breakdown = m_vm.breakdown();
    // Clears all that is derived from a breakdown, so no old figure stays on screen. The expansion
    // state is left alone and applies again when a breakdown returns.
    if (!breakdown) {
        m_accounts.replace({});
        m_income.replace({});
        m_bills.replace({});
        m_savings.replace({});
        m_repayments.replace({});
        m_budgets.replace({});
        m_sections = {};
        m_lines.clear();
        m_explanation = m_bufferNote = m_safeToSpendText = m_perDayLine = m_shortfallLine
                = m_resultSpoken = QString();
        Q_EMIT contentChanged();
        return;
    }
    const BreakdownMoney shown = money();
    const QString &currency = shown.currency;
    const QString &display = shown.displayCurrency;

    m_sections = BreakdownLines::sectionsFor(*breakdown);
    // An empty window label is passed as nullopt, leaving windowPhrase() the number of days to
    // work with.
    m_explanation
            = AppLanguage::localized("What you can spend %1, worked out from the lines below.")
                      .arg(SafeToSpendCopy::windowPhrase(
                              breakdown->windowLabel.isEmpty()
                                      ? std::nullopt
                                      : std::optional(breakdown->windowLabel),
                              breakdown->daysInWindow));
    // The balance and the income add; the other five lines subtract. The buffer passes its own
    // currency instead of the breakdown's, because it can stand unconverted.
    m_lines = {
            {u"accounts"_s, breakdownLine(breakdown->startingBalance.total, 1, currency, display)},
            {u"income"_s, breakdownLine(breakdown->incomeBeforePayday.total, 1, currency, display)},
            {u"bills"_s, breakdownLine(breakdown->upcomingBills.total, -1, currency, display)},
            {u"savings"_s,
             breakdownLine(breakdown->savingsAndInvestmentPayments.total, -1, currency, display)},
            {u"repayments"_s, breakdownLine(breakdown->repayments.total, -1, currency, display)},
            {u"budgets"_s,
             breakdownLine(breakdown->budgetsStillToSpend.total, -1, currency, display)},
            {u"buffer"_s,
             breakdownLine(breakdown->buffer.amount, -1, breakdown->buffer.currency, display)}};

    const auto &buffer = breakdown->buffer;
    // The missing rate is tested first, so it wins even when an original amount is present. "Set
    // as" needs both the original amount and its currency; with only one of them the note is
    // empty.
    if (!buffer.converted)
        m_bufferNote = AppLanguage::localized("Not converted: no exchange rate today");
    else if (buffer.originalAmount && buffer.originalCurrency)
        m_bufferNote = AppLanguage::localized("Set as %1")
                               .arg(shown.text(*buffer.originalAmount, *buffer.originalCurrency));
    else
        m_bufferNote.clear();

    m_safeToSpendText = shown.text(breakdown->safeToSpend);
    const QString perDay = shown.text(breakdown->perDay);
    const QString days = SafeToSpendCopy::daysText(breakdown->daysInWindow);
    // Both values go into one arg() call, which replaces the markers in a single pass, so a
    // percent sign inside an amount cannot be taken for a marker.
    m_perDayLine = AppLanguage::localized("%1 a day for %2").arg(perDay, days);
    // The written result keeps the shortfall on a line of its own, while the spoken one joins it
    // to the same sentence.
    if (const auto shortfall = breakdown->shortfall()) {
        const QString missing = shown.text(shortfall->toString());
        m_shortfallLine = AppLanguage::localized("Short by %1").arg(missing);
        m_resultSpoken = AppLanguage::localized("Safe to spend, %1, %2 a day for %3. Short by %4")
                                 .arg(m_safeToSpendText, perDay, days, missing);
    } else {
        m_shortfallLine.clear();
        m_resultSpoken = AppLanguage::localized("Safe to spend, %1, %2 a day for %3")
                                 .arg(m_safeToSpendText, perDay, days);
    }

    QList<BreakdownAccountRow> accounts;
    for (const auto &account : breakdown->startingBalance.accounts) {
        // Asks the model instead of reading the account's own flag, so that a value still being
        // sent shows at once.
        accounts.append(BreakdownAccountRow::from(account, shown, m_vm.accountIncluded(account.id),
                                                  m_vm.pendingAccounts().contains(account.id)));
    }
    m_accounts.replace(accounts);
    const auto scheduled = [&](const SafeToSpendBreakdown::ScheduledGroup &group) {
        QList<BreakdownScheduledRow> rows;
        for (const auto &item : group.items)
            rows.append(BreakdownScheduledRow::from(item, shown));
        return rows;
    };
    m_income.replace(scheduled(breakdown->incomeBeforePayday));
    m_repayments.replace(scheduled(breakdown->repayments));
    QList<BreakdownBillRow> bills;
    // These rows get fixed flags, while the savings rows below take theirs from the model's
    // commitment state.
    for (const auto &bill : breakdown->upcomingBills.items)
        bills.append(BreakdownBillRow::from(bill, shown, true, false));
    m_bills.replace(bills);
    QList<BreakdownBillRow> savings;
    for (const auto &bill : breakdown->savingsAndInvestmentPayments.items) {
        savings.append(BreakdownBillRow::from(bill, shown, m_vm.billCommitted(bill.id),
                                              m_vm.pendingCommitments().contains(bill.id)));
    }
    m_savings.replace(savings);
    // Comes before contentChanged, so that whoever reacts to the signal finds all lists replaced.
    rebuildBudgets();
    Q_EMIT contentChanged();
}

// Also called from toggleBudget() alone, so it checks for a breakdown itself and leaves an empty
// list without one. The id of a budget that has gone stays in the set, and its line is open again
// if it comes back.
void SafeToSpendBreakdownScreen::rebuildBudgets()
{
    const auto &breakdown = m_vm.breakdown();
    QList<BreakdownBudgetRow> rows;
    if (breakdown) {
        const BreakdownMoney shown = money();
        for (const auto &line : breakdown->budgetsStillToSpend.items) {
            rows.append(BreakdownBudgetRow::from(line, shown,
                                                 m_expandedBudgets.contains(line.budgetId)));
        }
    }
    m_budgets.replace(rows);
}
