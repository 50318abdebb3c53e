/*
 * Drives the insights screen: which area it shows, which cards stand in it and what their lists
 * hold. The view model owns the loaded answers; its signals lead to rebuildCells() for the set of
 * cards and to rebuildContent() for the rows, while the plain getters read the model directly.
 * Stores for coins, flags and the offboarding notice feed into the same updates. Requests to open
 * the breakdown or the recurring expenses travel through the tab router, so they can be made from
 * outside the screen. The choices of area and cards are made by functions that work on their
 * arguments alone.
 */
#include "ViewModels/Insights/InsightsScreen.h"

#include "Models/ServerDate.h"
#include "Models/TransactionChanges.h"
#include "Networking/APIClient.h"
#include "Services/CoinStore.h"
#include "Services/CurrencyStore.h"
#include "Services/FeatureFlagStore.h"
#include "Services/OffboardedStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/MoneyTotal.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Insights/InsightsViewModel.h"
#include "ViewModels/ScreenWiring.h"

#include <QMetaEnum>

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Holds the model only through the screen: when the screen goes, the model goes with it and its
// load ends without an answer; `stop` is cancelled by then, so nothing more runs here.
QCoro::Task<> insightsStartUp(InsightsViewModel *vm, Async::CancellationToken stop,
                              std::shared_ptr<CoinStore> coins)
{
    auto loading = vm->loadIfNeeded();
    co_await loading;
    // After the wait `vm` may point to a destroyed model; just `stop` and `coins`, which this
    // coroutine holds itself, may still be used.
    if (stop.isCancelled())
        co_return;
    auto refreshing = coins->refresh();
    co_await refreshing;
}

// Shares ownership of the model, unlike the start-up, so a refresh runs to its end even if the
// screen goes meanwhile.
QCoro::Task<> insightsRefresh(std::shared_ptr<InsightsViewModel> vm,
                              std::shared_ptr<TransactionChanges> changes,
                              std::shared_ptr<CoinStore> coins)
{
    auto refreshing = vm->refresh();
    co_await refreshing;
    // Raised once the refresh is over. A count, unlike a flag, takes a new value with each
    // refresh, so a repeated one is noticed too.
    changes->setTagTotalsStaleCount(changes->tagTotalsStaleCount() + 1);
    auto coinRefresh = coins->refresh();
    co_await coinRefresh;
}

} // namespace

InsightsScreen::InsightsScreen(QObject *parent)
    : InsightsScreen(ScreenWiring<InsightsScreen>::dependencies(), parent)
{ }

// The model is built from m_dependencies and m_daily from the model, so the members have to stay
// declared in that order. The signals are connected before the first rebuild at the end.
InsightsScreen::InsightsScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_vm(std::make_shared<InsightsViewModel>(*m_dependencies.client, m_dependencies.advance,
                                               m_dependencies.tax))
    , m_daily(*m_vm, m_dependencies.currencies)
    , m_showsAssistantEntry(m_dependencies.flags->isOn(u"assistant"_s))
{
    // QML reads these through properties and must never collect them.
    for (QObject *object : std::initializer_list<QObject *> {
                 m_vm.get(), &m_daily, &m_healthComponents, &m_incomeRows, &m_accountRows,
                 &m_comingRows, &m_goingRows, &m_alertRows, &m_categoryRows})
        keptByCpp(object);

    InsightsViewModel *vm = m_vm.get();
    // These are the model's signals behind CellInputs. A change of incomes is left out because the
    // Income card is shown in any case.
    for (const auto signal : {&InsightsViewModel::cashflowChanged, &InsightsViewModel::dailyChanged,
                              &InsightsViewModel::taxAvailableChanged}) {
        connect(vm, signal, this, &InsightsScreen::rebuildCells);
    }
    // A new cashflow reaches both rebuilds; Qt calls slots in the order they were connected, so
    // the cards are settled before their rows.
    for (const auto signal :
         {&InsightsViewModel::cashflowChanged, &InsightsViewModel::incomesChanged}) {
        connect(vm, signal, this, &InsightsScreen::rebuildContent);
    }
    // Income names fall back on a translated word.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &InsightsScreen::rebuildContent);
    connect(m_dependencies.coins.get(), &CoinStore::entitlementsChanged, this,
            &InsightsScreen::rebuildCells);
    // The signal does not say which flag changed, so the value is compared with the last one and
    // other flags cause no update.
    connect(m_dependencies.flags.get(), &FeatureFlagStore::flagsChanged, this, [this] {
        const bool shows = m_dependencies.flags->isOn(u"assistant"_s);
        if (shows == m_showsAssistantEntry)
            return;
        m_showsAssistantEntry = shows;
        Q_EMIT showsAssistantEntryChanged();
    });
    connect(m_dependencies.offboarded.get(), &OffboardedStore::noticeChanged, this,
            &InsightsScreen::offboardedChanged);
    // The area depends on the notice as well as on the answer, so both changes are passed on as
    // areaChanged.
    connect(this, &InsightsScreen::offboardedChanged, this, &InsightsScreen::areaChanged);
    connect(vm, &InsightsViewModel::answerChanged, this, &InsightsScreen::areaChanged);
    TabRouter *router = m_dependencies.router.get();
    // Taking a request lowers the flag again; the check keeps that second change from counting as
    // a new request.
    connect(router, &TabRouter::showRecurringExpensesChanged, this, [this] {
        if (m_dependencies.router->showRecurringExpenses())
            takeRecurringRequest();
    });
    connect(router, &TabRouter::showSafeToSpendBreakdownChanged, this,
            &InsightsScreen::showBreakdownChanged);
    // The signals report later changes only, so what the model holds now is taken over once by
    // hand.
    rebuildCells();
    rebuildContent();
}

InsightsScreen::~InsightsScreen() = default;

// The order of the tests sets the priority: waiting hides everything else, and an offboarding
// notice comes before a failure. A failed answer with a notice therefore gives Offboarded, not
// Failed.
InsightsScreen::Area InsightsScreen::areaFor(AnswerState answer, bool isOffboarded)
{
    if (answer == AnswerState::waiting)
        return Area::Loader;
    if (isOffboarded)
        return Area::Offboarded;
    return answer == AnswerState::failed ? Area::Failed : Area::Cards;
}

// The list's order is the order of the cards. With no daily insights, no cashflow and no tax it is
// FinancialHealth, Income, ForecastUnavailable, Tags, RecurringExpenses.
QList<InsightsScreen::Cell> InsightsScreen::cellsFor(const CellInputs &inputs)
{
    QList<Cell> cells;
    if (inputs.hasDaily && showsMoneyMoment(inputs.momentType))
        cells << Cell::MoneyMoment;
    if (inputs.hasDaily && inputs.hasSafeToSpendFigures)
        cells << Cell::SafeToSpend;
    if (inputs.hasDaily && inputs.radarAvailable)
        cells << Cell::SubscriptionRadar;
    cells << Cell::FinancialHealth << Cell::Income;
    if (!inputs.hasCashflow) {
        cells << Cell::ForecastUnavailable;
    } else {
        cells << Cell::CashPosition;
        // Alerts belong to the forecast: without the perk they are left out even when the service
        // sent some.
        if (!inputs.ownsForecast) {
            cells << Cell::LockedForecast;
        } else {
            cells << Cell::NextThirtyDays;
            if (inputs.hasAlerts)
                cells << Cell::Alerts;
        }
        // The locked card does not depend on there being categories; an owner without categories
        // gets no spending card at all.
        if (!inputs.ownsSpending)
            cells << Cell::LockedSpending;
        else if (inputs.hasCategories)
            cells << Cell::SpendingBreakdown;
    }
    cells << Cell::Tags << Cell::RecurringExpenses;
    if (inputs.taxAvailable)
        cells << Cell::TaxTime;
    return cells;
}

// Works as a list of accepted types: any other type, the empty one included, hides the card,
// although DailyInsightCards still fills its texts.
bool InsightsScreen::showsMoneyMoment(const QString &type)
{
    return type == u"bill_due" || type == u"payday" || type == u"tight_cash"
            || type == u"found_money";
}

// Adds up in MoneyTotal and converts to double once at the end, not at each step. Pays that are
// absent or do not read are skipped: "1200.50", none and "800" give 2000.5.
double InsightsScreen::estimatedNetPay(const QList<IncomeInsights> &incomes)
{
    MoneyTotal total;
    for (const auto &income : incomes)
        if (const std::optional<Decimal> netPay = readableNetPay(income))
            total += *netPay;
    return total.toDouble();
}

qsizetype InsightsScreen::listedCategoryCount(qsizetype count, bool showAll)
{
    return showAll ? count : std::min(count, collapsedCategoryLimit);
}

InsightsScreen::Area InsightsScreen::area() const
{
    return areaFor(m_vm->answer(), isOffboarded());
}

bool InsightsScreen::isOffboarded() const
{
    return m_dependencies.offboarded->hasNotice();
}

// Gives the raw value of the reason, not a text to show; empty without a notice.
QString InsightsScreen::offboardedReason() const
{
    const auto &notice = m_dependencies.offboarded->notice();
    return notice ? notice->reason.rawValue() : QString();
}

bool InsightsScreen::showsAssistantEntry() const
{
    return m_showsAssistantEntry;
}

// The router holds this state and the screen keeps no copy, so opening and closing have to go
// through the router's setter.
bool InsightsScreen::showBreakdown() const
{
    return m_dependencies.router->showSafeToSpendBreakdown();
}

void InsightsScreen::setShowAllCategories(bool show)
{
    if (m_showAllCategories == show)
        return;
    // Stored first, since rebuildCategories() and the toggle's text both read it.
    m_showAllCategories = show;
    Q_EMIT showAllCategoriesChanged();
    rebuildCategories();
}

// The guard for every use of financialHealth in this class: the getters below and rebuildContent()
// dereference it only after this has returned true.
bool InsightsScreen::hasHealth() const
{
    const auto &cashflow = m_vm->cashflow();
    return cashflow && cashflow->financialHealth && cashflow->financialHealth->available;
}

// 0 may also be a real score, so hasHealth() has to be asked to tell the two apart.
double InsightsScreen::healthScore() const
{
    return hasHealth() ? m_vm->cashflow()->financialHealth->score : 0;
}

QString InsightsScreen::healthLabel() const
{
    return hasHealth() ? m_vm->cashflow()->financialHealth->label : QString();
}

int InsightsScreen::incomeCount() const
{
    return int(m_vm->incomes().size());
}

double InsightsScreen::estimatedNetPay() const
{
    return estimatedNetPay(m_vm->incomes());
}

// Meant for a single income source; with two or more the text is empty and the income rows take
// over.
QString InsightsScreen::nextPayDate() const
{
    const auto &incomes = m_vm->incomes();
    return incomes.size() == 1 && incomes.first().nextPayDate
            ? formatServerDate(*incomes.first().nextPayDate)
            : QString();
}

QString InsightsScreen::payCycle() const
{
    const auto &incomes = m_vm->incomes();
    return incomes.size() == 1 ? payCycleLabel(incomes.first().payCycle) : QString();
}

// An empty QVariant reaches QML as undefined, which keeps a missing score apart from a score of 0.
QVariant InsightsScreen::confidenceScore() const
{
    const auto &incomes = m_vm->incomes();
    if (incomes.size() != 1 || !incomes.first().confidenceScore)
        return {};
    return *incomes.first().confidenceScore;
}

// 0 stands in for a missing cashflow here and in the totals below; cellsFor() shows none of their
// cards in that case.
double InsightsScreen::cashNowTotal() const
{
    return m_vm->cashflow() ? m_vm->cashflow()->cashNow.total : 0;
}

double InsightsScreen::comingTotal() const
{
    return m_vm->cashflow() ? m_vm->cashflow()->cashComing.total : 0;
}

double InsightsScreen::goingTotal() const
{
    return m_vm->cashflow() ? m_vm->cashflow()->cashGoing.total : 0;
}

double InsightsScreen::spendingTotal() const
{
    return m_vm->cashflow() ? m_vm->cashflow()->expenseBreakdown.total : 0;
}

int InsightsScreen::periodDays() const
{
    return m_vm->cashflow() ? m_vm->cashflow()->expenseBreakdown.periodDays : 0;
}

// Exactly as many categories as the limit still fit, so no toggle is offered. The answer ignores
// whether the list is open, or an open list could not be closed again.
bool InsightsScreen::showsCategoryToggle() const
{
    return m_vm->cashflow()
            && m_vm->cashflow()->expenseBreakdown.categories.size() > collapsedCategoryLimit;
}

QString InsightsScreen::categoryToggleText() const
{
    // Also protects the last return, which dereferences the cashflow. The number given there is
    // that of all categories, not of the hidden ones.
    if (!showsCategoryToggle())
        return {};
    if (m_showAllCategories)
        return AppLanguage::localized("Show less");
    return AppLanguage::localized("See all %1 categories")
            .arg(m_vm->cashflow()->expenseBreakdown.categories.size());
}

void InsightsScreen::appear()
{
    // A request made before the screen showed is taken here; the watcher sees later ones.
    takeRecurringRequest();
    // The task is not kept: a QCoro coroutine starts at the call and runs on without it. The token
    // from m_startUp is what ends it.
    insightsStartUp(m_vm.get(), m_startUp.token(), m_dependencies.coins);
}

QCoro::Task<> InsightsScreen::refresh()
{
    return insightsRefresh(m_vm, m_dependencies.changes, m_dependencies.coins);
}

// Reloads the model alone; refresh() also marks the tag totals stale and refreshes the coins.
void InsightsScreen::refreshAll()
{
    m_vm->refresh();
}

void InsightsScreen::reloadDaily()
{
    m_vm->reloadDaily();
}

void InsightsScreen::openBreakdown()
{
    m_dependencies.router->setShowSafeToSpendBreakdown(true);
}

// Reloads the daily insights at every close, since nothing here tells whether the breakdown
// changed them.
void InsightsScreen::breakdownClosed()
{
    m_dependencies.router->setShowSafeToSpendBreakdown(false);
    m_vm->reloadDaily();
}

namespace {

// The parameter lives in the coroutine's frame and keeps the model alive until the reload ends,
// even if the screen is gone.
QCoro::Task<> reloadDailyInsights(std::shared_ptr<InsightsViewModel> vm)
{
    auto reloading = vm->reloadDaily();
    co_await reloading;
}

// Holds its own copy of the callback while the task made by it is awaited.
QCoro::Task<> reportCardSettingsSaved(std::function<QCoro::Task<>()> onChanged)
{
    auto reporting = onChanged();
    co_await reporting;
}

} // namespace

std::function<QCoro::Task<>()> InsightsScreen::dailyReloadAction() const
{
    // Captures the model, not the screen. The lambda is no coroutine itself: captures belong to
    // the lambda object and could vanish during a wait, so the pointer is handed on as a
    // parameter.
    return [vm = m_vm] {
        return reloadDailyInsights(vm);
    };
}

// Returns null while there are no safe-to-spend figures, which callers have to expect.
SafeToSpendSettingsSheetModel *InsightsScreen::cardSettings(QObject *owner)
{
    const auto &daily = m_vm->daily();
    if (!daily || !daily->safeToSpend.figures)
        return nullptr;
    const SafeToSpend::Figures &figures = *daily->safeToSpend.figures;
    // With USD as the buffer's currency and EUR as the display currency, a converted buffer is
    // edited in USD and any other in EUR.
    const QString currency = figures.bufferConverted ? figures.bufferCurrency
                                                     : m_dependencies.currencies->displayCurrency();
    auto form = std::make_shared<SafeToSpendSettingsForm>(
            SafeToSpendSettingsForm::Saved {figures.buffer, figures.bufferCurrency,
                                            figures.includeBudgets},
            currency, AppLanguage::currentLocale(), m_dependencies.safeToSpend);
    // The card's answer is the next daily insights, not the saved breakdown.
    return new SafeToSpendSettingsSheetModel(
            std::move(form),
            [onChanged = dailyReloadAction()](const SafeToSpendResponse &) {
                return reportCardSettingsSaved(onChanged);
            },
            owner);
}

void InsightsScreen::toggleAllCategories()
{
    setShowAllCategories(!m_showAllCategories);
}

// `row` counts within the rows now listed, so a collapsed list ends earlier; an index outside them
// gives an empty map. The keys match the properties of CategoryTransactionsScreen: "Groceries" at
// 240 over 30 days becomes group "Groceries", periodDays 30, total 240.
QVariantMap InsightsScreen::categoryDestination(int row) const
{
    const auto &rows = m_categoryRows.rows();
    if (row < 0 || row >= rows.size())
        return {};
    return {{u"group"_s, rows.at(row).label},
            {u"periodDays"_s, periodDays()},
            {u"total"_s, rows.at(row).amount}};
}

void InsightsScreen::takeRecurringRequest()
{
    if (!m_dependencies.router->showRecurringExpenses())
        return;
    // Lowered before opening, so that one request opens the page once, whether appear() or the
    // watcher comes first.
    m_dependencies.router->setShowRecurringExpenses(false);
    openRecurringExpenses();
}

void InsightsScreen::openRecurringExpenses()
{
    // exchange() returns the old value: the first call finds false and emits, later ones find true
    // and do nothing. recurringExpensesClosed() has to be called on closing, or the page would not
    // open again.
    if (std::exchange(m_recurringStands, true))
        return;
    Q_EMIT recurringExpensesRequested();
}

void InsightsScreen::recurringExpensesClosed()
{
    m_recurringStands = false;
}

bool InsightsScreen::owns(const char *perk) const
{
    return m_dependencies.coins->entitlements().contains(QLatin1StringView(perk));
}

void InsightsScreen::rebuildCells()
{
    const auto &daily = m_vm->daily();
    const auto &cashflow = m_vm->cashflow();
    // The && tests keep an absent answer from being dereferenced; every input that depends on it
    // then reads as false or empty.
    const CellInputs inputs {
            .hasDaily = daily.has_value(),
            .momentType = daily ? daily->moneyMoment.type : QString(),
            .hasSafeToSpendFigures = daily && daily->safeToSpend.figures.has_value(),
            .radarAvailable = daily && daily->subscriptions.available,
            .hasCashflow = cashflow.has_value(),
            .hasAlerts = cashflow && !cashflow->alerts.isEmpty(),
            .hasCategories = cashflow && !cashflow->expenseBreakdown.categories.isEmpty(),
            .ownsForecast = owns(forecastPerk),
            .ownsSpending = owns(spendingPerk),
            .taxAvailable = m_vm->taxAvailable()};
    // QML receives the enumerators' names as text, so renaming a Cell changes what the QML side
    // has to match.
    const QMetaEnum names = QMetaEnum::fromType<Cell>();
    QStringList shown;
    for (const Cell cell : cellsFor(inputs))
        shown.append(QString::fromLatin1(names.valueToKey(int(cell))));
    // Many signals lead here without altering the set; leaving early spares QML from rebuilding
    // the cards.
    if (shown == m_shownCells)
        return;
    m_shownCells = std::move(shown);
    Q_EMIT shownCellsChanged();
}

void InsightsScreen::rebuildContent()
{
    const auto &incomes = m_vm->incomes();
    // A single income is shown through nextPayDate(), payCycle() and confidenceScore(), so rows
    // are made from two sources upwards.
    m_incomeRows.replace(incomes.size() >= 2 ? insightsRows<InsightsIncomeRow>(incomes)
                                             : QList<InsightsIncomeRow>());
    const auto &cashflow = m_vm->cashflow();
    if (cashflow) {
        m_healthComponents.replace(
                hasHealth() ? insightsRows<InsightsHealthRow>(cashflow->financialHealth->components)
                            : QList<InsightsHealthRow>());
        m_accountRows.replace(insightsRows<InsightsAccountRow>(cashflow->cashNow.breakdown));
        // The limit shortens the list alone; comingTotal() and goingTotal() still return the
        // service's own totals.
        m_comingRows.replace(insightsRows<InsightsCashEventRow>(cashflow->cashComing.breakdown,
                                                                forecastItemLimit));
        m_goingRows.replace(insightsRows<InsightsCashEventRow>(cashflow->cashGoing.breakdown,
                                                               forecastItemLimit));
        m_alertRows.replace(insightsRows<InsightsAlertRow>(cashflow->alerts));
    } else {
        // Without a cashflow each list is emptied, or rows of an earlier answer would remain.
        m_healthComponents.replace({});
        m_accountRows.replace({});
        m_comingRows.replace({});
        m_goingRows.replace({});
        m_alertRows.replace({});
    }
    rebuildCategories();
    // Emitted without a comparison, because the getters read the model directly and there is no
    // earlier value to compare with. By now all the rows are in place.
    Q_EMIT contentChanged();
}

// Separate from rebuildContent() so that the toggle can redo the categories without touching the
// other lists.
void InsightsScreen::rebuildCategories()
{
    const auto &cashflow = m_vm->cashflow();
    if (!cashflow) {
        m_categoryRows.replace({});
    } else {
        const auto &categories = cashflow->expenseBreakdown.categories;
        m_categoryRows.replace(insightsRows<InsightsCategoryRow>(
                categories, listedCategoryCount(categories.size(), m_showAllCategories)));
    }
    Q_EMIT categoriesShownChanged();
}
