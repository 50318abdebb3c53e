/*
 * Keeps one optional BudgetPeriod set from QML and derives a history row's texts, colour, bar and
 * points from it on each read. setPeriod() is the one place the record changes, and it emits both
 * signals. A change of language, display currency or appearance emits figuresChanged alone, since
 * the record is still the same. Without a period the texts are empty and the numbers are 0.
 */
#include "ViewModels/Budgets/BudgetPeriodFigures.h"

#include "Platform/WireDate.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Budgets/PeriodStatusText.h"
#include "ViewModels/Components/SpendFractions.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/QmlRecord.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

double amountOf(const QString &text)
{
    return WireMoney::readCountingUnreadableAsZero(text).toDouble();
}

} // namespace

BudgetPeriodFigures::BudgetPeriodFigures(QObject *parent)
    : QObject(parent)
    , m_currencyStore(CurrencyStore::shared())
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &BudgetPeriodFigures::figuresChanged);
    connect(m_currencyStore.get(), &CurrencyStore::displayCurrencyChanged, this,
            &BudgetPeriodFigures::figuresChanged);
    connect(Theme::shared().get(), &Theme::appearanceChanged, this,
            &BudgetPeriodFigures::figuresChanged);
}

BudgetPeriodFigures::~BudgetPeriodFigures() = default;

QVariant BudgetPeriodFigures::period() const
{
    // Without a period this is an invalid QVariant, which QML sees as undefined.
    return m_period ? QVariant::fromValue(*m_period) : QVariant();
}

void BudgetPeriodFigures::setPeriod(const QVariant &period)
{
    // The result has two levels: an empty one means the value was refused, so the former period
    // stays and nothing is emitted; one that holds no period comes from null and clears it.
    const auto given = recordFromQml<BudgetPeriod>(this, "period", period);
    if (!given)
        return;
    m_period = *given;
    // Emitted after the record is stored, so handlers read the new one. There is no comparison
    // with the former period: setting an equal one emits both signals again.
    Q_EMIT periodChanged();
    Q_EMIT figuresChanged();
}

QString BudgetPeriodFigures::monthLabel() const
{
    if (!m_period)
        return {};
    const std::optional<QDate> start = WireDate::parseDate(m_period->periodStart);
    if (!start)
        return m_period->periodStart;
    // The order, month then year, is fixed by the pattern; the locale supplies the month's name.
    return AppLanguage::currentLocale().toString(*start, u"MMMM yyyy"_s);
}

QString BudgetPeriodFigures::statusLabel() const
{
    return m_period ? periodStatusHistoryLabel(m_period->status) : QString();
}

QColor BudgetPeriodFigures::statusColor() const
{
    // Without a period an empty status is passed on, so periodStatusHistoryColor() decides the
    // colour of a blank row.
    return periodStatusHistoryColor(m_period ? m_period->status : QString(),
                                    Theme::shared()->palette());
}

QString BudgetPeriodFigures::spentAgainstLimit() const
{
    if (!m_period)
        return {};
    const QString &currency = m_currencyStore->displayCurrency();
    return CurrencyFormatting::formatCurrency(amountOf(m_period->actualSpend), currency) + u" / "_s
            + CurrencyFormatting::formatCurrency(amountOf(m_period->budgetAmount), currency);
}

double BudgetPeriodFigures::barFraction() const
{
    // A limit that is 0 or does not read arrives at spendFraction() as 0, so that function decides
    // what such a bar shows.
    return m_period
            ? spendFraction(amountOf(m_period->actualSpend), amountOf(m_period->budgetAmount))
            : 0;
}

int BudgetPeriodFigures::xpAwarded() const
{
    return m_period ? m_period->xpAwarded : 0;
}
