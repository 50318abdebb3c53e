/*
 * Derives the display texts, colour and numbers of a budget card from a budget and its latest
 * closed period, both set from QML and both optional. Nothing derived is stored: each getter
 * calculates from the records, the display currency, the language and the theme, and
 * figuresChanged tells bindings to read them all again. Whether the budget has a status decides if
 * the card speaks of what remains or of the limit alone.
 */
#include "ViewModels/Budgets/BudgetFigures.h"

#include "Models/PeriodKeys.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/QmlRecord.h"

#include <algorithm>
#include <cmath>

BudgetFigures::BudgetFigures(QObject *parent)
    : QObject(parent)
    , m_currencyStore(CurrencyStore::shared())
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &BudgetFigures::figuresChanged);
    connect(m_currencyStore.get(), &CurrencyStore::displayCurrencyChanged, this,
            &BudgetFigures::figuresChanged);
    connect(Theme::shared().get(), &Theme::appearanceChanged, this, &BudgetFigures::figuresChanged);
}

BudgetFigures::~BudgetFigures() = default;

QVariant BudgetFigures::budget() const
{
    return m_budget ? QVariant::fromValue(*m_budget) : QVariant();
}

void BudgetFigures::setBudget(const QVariant &budget)
{
    // An empty result means the value was not accepted: the previous budget stays and no signal
    // goes out.
    const auto given = recordFromQml<CategoryBudget>(this, "budget", budget);
    if (!given)
        return;
    m_budget = *given;
    Q_EMIT budgetChanged();
    Q_EMIT figuresChanged();
}

QVariant BudgetFigures::latestClosedPeriod() const
{
    return m_latestClosedPeriod ? QVariant::fromValue(*m_latestClosedPeriod) : QVariant();
}

void BudgetFigures::setLatestClosedPeriod(const QVariant &period)
{
    const auto given = recordFromQml<BudgetPeriod>(this, "latestClosedPeriod", period);
    if (!given)
        return;
    m_latestClosedPeriod = *given;
    Q_EMIT latestClosedPeriodChanged();
    Q_EMIT figuresChanged();
}

QString BudgetFigures::name() const
{
    return m_budget ? m_budget->categoryName() : QString();
}

QString BudgetFigures::periodType() const
{
    return m_budget ? m_budget->periodType : QString();
}

QString BudgetFigures::statusLine() const
{
    if (!m_budget)
        return {};
    // The status label needs the days left, so if either is missing the line names the period
    // length instead.
    if (!m_budget->status || !m_budget->daysLeft)
        return periodTypeLabel(m_budget->periodType);
    return m_budget->status->label(*m_budget->daysLeft);
}

QColor BudgetFigures::statusColor() const
{
    // A missing budget or status is coloured as on track.
    const std::optional<BudgetStatus> status = m_budget ? m_budget->status : std::nullopt;
    return status.value_or(BudgetStatus::onTrack).tint(Theme::shared()->scheme());
}

QString BudgetFigures::headlineAmount() const
{
    if (!m_budget)
        return {};
    // Must branch on the same test as the limit lines, since they are read together. With a limit
    // of 200 and 150 remaining, a known status gives "150" and "of 200 limit"; without one it
    // gives "200" and "limit".
    const double amount = knowsStatus() ? m_budget->remainingValue() : limit();
    return CurrencyFormatting::formatCurrency(amount, m_currencyStore->displayCurrency());
}

QString BudgetFigures::limitLine() const
{
    if (!knowsStatus())
        return AppLanguage::localized("limit");
    return AppLanguage::localized("of %1 limit")
            .arg(CurrencyFormatting::formatCurrency(limit(), m_currencyStore->displayCurrency()));
}

QString BudgetFigures::shortLimitLine() const
{
    if (!knowsStatus())
        return AppLanguage::localized("limit");
    return AppLanguage::localized("of %1").arg(
            CurrencyFormatting::formatCurrency(limit(), m_currencyStore->displayCurrency()));
}

QString BudgetFigures::spentLine() const
{
    // Only a missing spent value hides the line; one that is present is shown even when it comes
    // to zero.
    if (!m_budget || !m_budget->spent)
        return {};
    const Decimal spent = WireMoney::readCountingUnreadableAsZero(m_budget->spent);
    return AppLanguage::localized("%1 spent")
            .arg(CurrencyFormatting::formatCurrency(spent, m_currencyStore->displayCurrency()));
}

double BudgetFigures::barFraction() const
{
    const double fraction = m_budget ? m_budget->fraction.value_or(0) : 0;
    // NaN is tested first because clamp would return it unchanged. Otherwise 1.3 becomes 1, -0.2
    // becomes 0, and a missing fraction is 0.
    return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
}

int BudgetFigures::xpAwarded() const
{
    // A negative award is shown as 0, the same as having no closed period.
    return m_latestClosedPeriod ? std::max(m_latestClosedPeriod->xpAwarded, 0) : 0;
}

bool BudgetFigures::knowsStatus() const
{
    // The days left play no part here: a budget with a status but no days left still shows its
    // remaining amount, while statusLine() falls back to the period.
    return m_budget && m_budget->status.has_value();
}

double BudgetFigures::limit() const
{
    // Gives 0 without a budget, so callers that must show nothing in that case check m_budget
    // themselves, as headlineAmount() does.
    return m_budget ? WireMoney::readCountingUnreadableAsZero(m_budget->amount).toDouble() : 0;
}
