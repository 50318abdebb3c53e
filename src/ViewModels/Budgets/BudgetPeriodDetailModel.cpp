/*
 * Turns one budget period into localized texts, colours and a spend fraction, worked out anew on
 * each read from the stored period, the currency store and the loader. Changes of language,
 * display currency, appearance or the loader's list are relayed as the single textsChanged signal,
 * after which bound properties read the getters again. The money texts, the fraction and the
 * verdict go through the same spent() and limit(), so they agree with one another. load() fills
 * the loader, whose list feeds both spent() and the rows object handed to the view.
 */
#include "ViewModels/Budgets/BudgetPeriodDetailModel.h"

#include "Platform/WireDate.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/DateLabels.h"
#include "Shared/PercentText.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Budgets/PeriodStatusText.h"
#include "ViewModels/Components/SpendFractions.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/CppOwnership.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

double amountOf(const QString &text)
{
    return WireMoney::readCountingUnreadableAsZero(text).toDouble();
}

} // namespace

// m_rows takes the address of m_loader and copies the name out of m_budget, so both must stay
// declared before it in the class. Destruction runs in reverse, so the rows go before the source
// they point to. The name comes from m_budget because the budget parameter has been moved from by
// then.
BudgetPeriodDetailModel::BudgetPeriodDetailModel(BudgetPeriod period, CategoryBudget budget,
                                                 BudgetTransactionsViewModel::Dependencies loading,
                                                 QObject *parent)
    : QObject(parent)
    , m_period(std::move(period))
    , m_budget(std::move(budget))
    , m_currency(CurrencyStore::shared())
    , m_loader(std::move(loading))
    , m_rows(&m_loader, [name = m_budget.categoryName()] {
        // Runs on each read of the empty text, so the sentence follows the language while the
        // captured name stays as it was at construction.
        return AppLanguage::localized("No %1 transactions found in this period.")
                .arg(name.toLower());
    })
{
    // Both are members held by value, so a QML engine must not take them over and delete them.
    keptByCpp(&m_loader);
    keptByCpp(&m_rows);
    // spent() depends on all three, and the loader sets them one after another, so one answer can
    // emit textsChanged up to three times. On a first load the list arrives while hasLoaded is
    // still false, and the recorded figure holds until the next signal.
    for (const auto signal : {&BudgetTransactionsViewModel::transactionsChanged,
                              &BudgetTransactionsViewModel::hasLoadedChanged,
                              &BudgetTransactionsViewModel::isTruncatedChanged})
        connect(&m_loader, signal, this, &BudgetPeriodDetailModel::textsChanged);
    connect(m_currency.get(), &CurrencyStore::displayCurrencyChanged, this,
            &BudgetPeriodDetailModel::textsChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &BudgetPeriodDetailModel::textsChanged);
    connect(Theme::shared().get(), &Theme::appearanceChanged, this,
            &BudgetPeriodDetailModel::textsChanged);
}

BudgetPeriodDetailModel::~BudgetPeriodDetailModel() = default;

QString BudgetPeriodDetailModel::dayLabel(const QString &day)
{
    const std::optional<QDate> date = WireDate::parseDate(day);
    return date ? DateLabels::dayMonthLabel(*date, AppLanguage::currentLocale()) : day;
}

QString BudgetPeriodDetailModel::titleFor(const QString &periodStart)
{
    const std::optional<QDate> date = WireDate::parseDate(periodStart);
    return date ? DateLabels::fullMonthYearLabel(*date, AppLanguage::currentLocale())
                : AppLanguage::localized("Period");
}

QString BudgetPeriodDetailModel::title() const
{
    return titleFor(m_period.periodStart);
}

QString BudgetPeriodDetailModel::dateLine() const
{
    // Both labels go into one arg call, which substitutes in a single pass, so a raw date text
    // that held a place marker would not be filled in itself.
    return AppLanguage::localized("%1 – %2").arg(dayLabel(m_period.periodStart),
                                                 dayLabel(m_period.periodEnd));
}

// With a recorded spend of "120.00" and a complete list of 80 and 30 this gives 110; before the
// first answer it gives 120. A later read that fails leaves hasLoaded true, so the listed sum
// stays.
double BudgetPeriodDetailModel::spent() const
{
    // A listed total too large to hold leaves the period's own figure.
    if (m_loader.hasLoaded() && !m_loader.isTruncated())
        if (const std::optional<Decimal> listed = m_loader.total())
            return listed->toDouble();
    return amountOf(m_period.actualSpend);
}

QString BudgetPeriodDetailModel::spentText() const
{
    return money(spent());
}

QString BudgetPeriodDetailModel::limitText() const
{
    return AppLanguage::localized("of %1").arg(money(limit()));
}

double BudgetPeriodDetailModel::fraction() const
{
    return spendFraction(spent(), limit());
}

QColor BudgetPeriodDetailModel::statusColor() const
{
    return periodStatusHistoryColor(m_period.status, Theme::shared()->palette());
}

QString BudgetPeriodDetailModel::verdict() const
{
    // Spent 130 against 100 gives 30, "over"; 40 against 100 gives -60, shown as 60 "under".
    // Exactly on the limit the difference is 0 and reads as under budget.
    const double difference = spent() - limit();
    if (difference > 0)
        return AppLanguage::localized("%1 over budget").arg(money(difference));
    return AppLanguage::localized("%1 under budget").arg(money(std::abs(difference)));
}

QColor BudgetPeriodDetailModel::verdictColor() const
{
    const Palette palette = Theme::shared()->palette();
    // Chosen by the status the service gave, not by the difference, so loading the list does not
    // alter it.
    return m_period.status == u"over" ? palette.systemRed : palette.secondaryText;
}

QString BudgetPeriodDetailModel::shareUsed() const
{
    // The percent is cut to a whole number before formatting, so a fraction of 0.996 gives 99 and
    // the formatter has nothing left to round up to 100.
    return AppLanguage::localized("%1 used").arg(
            PercentText::format(PercentText::wholePercentsReached(fraction()), 0));
}

void BudgetPeriodDetailModel::load()
{
    // The start serves twice: as the key that names the list and as the start asked of the
    // service. The returned task is dropped, since a QCoro task starts at once and runs on
    // unawaited; results arrive through the loader's signals.
    m_loader.loadBudgetPeriod(m_budget.id, m_period.periodStart, m_period.periodStart);
}

double BudgetPeriodDetailModel::limit() const
{
    return amountOf(m_period.budgetAmount);
}

QString BudgetPeriodDetailModel::money(double amount) const
{
    return CurrencyFormatting::formatCurrency(amount, m_currency->displayCurrency());
}
