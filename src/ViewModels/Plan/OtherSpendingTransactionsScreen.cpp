/*
 * Keeps one other-spending line with its period and turns them into texts for a view. The setters
 * emit itemChanged, which the constructor ties to refreshTexts; changes of language and display
 * currency arrive there too, and textsChanged then has the view read the texts again. The item and
 * both period days must be set before appear, which passes them to the transactions model.
 */
#include "ViewModels/Plan/OtherSpendingTransactionsScreen.h"

#include "Models/CategoryDisplayName.h"
#include "Models/ServerDate.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/ScreenWiring.h"

OtherSpendingTransactionsScreen::OtherSpendingTransactionsScreen(QObject *parent)
    : OtherSpendingTransactionsScreen(ScreenWiring<OtherSpendingTransactionsScreen>::dependencies(),
                                      parent)
{ }

// m_rows takes a plain pointer into m_dependencies, so the header must declare m_dependencies
// first: it is then built before the rows and destroyed after them.
OtherSpendingTransactionsScreen::OtherSpendingTransactionsScreen(Dependencies dependencies,
                                                                 QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_rows(m_dependencies.transactions.get(), [] {
        return AppLanguage::localized("No transactions in this category yet this period.");
    })
{
    connect(this, &OtherSpendingTransactionsScreen::itemChanged, this,
            &OtherSpendingTransactionsScreen::refreshTexts);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &OtherSpendingTransactionsScreen::refreshTexts);
    connect(CurrencyStore::shared().get(), &CurrencyStore::displayCurrencyChanged, this,
            &OtherSpendingTransactionsScreen::refreshTexts);
    refreshTexts();
}

OtherSpendingTransactionsScreen::~OtherSpendingTransactionsScreen() = default;

// A value of another type leaves the old line in place and emits nothing. Unlike the period
// setters, this does not compare, so setting an equal line emits again.
void OtherSpendingTransactionsScreen::setItem(const QVariant &item)
{
    if (!item.canConvert<PeriodOtherExpense>()) {
        qWarning("OtherSpendingTransactionsScreen: the item is not a PeriodOtherExpense");
        return;
    }
    m_item = item.value<PeriodOtherExpense>();
    Q_EMIT itemChanged();
}

void OtherSpendingTransactionsScreen::setPeriodStart(const QString &start)
{
    if (m_periodStart == start)
        return;
    m_periodStart = start;
    Q_EMIT itemChanged();
}

void OtherSpendingTransactionsScreen::setPeriodEnd(const QString &end)
{
    if (m_periodEnd == end)
        return;
    m_periodEnd = end;
    Q_EMIT itemChanged();
}

QString OtherSpendingTransactionsScreen::title() const
{
    if (!m_item.category)
        return PeriodOtherExpense::uncategorisedLabel();
    return categoryDisplayName(*m_item.category, m_item.categoryLabel);
}

QString OtherSpendingTransactionsScreen::periodText() const
{
    // The two-argument arg fills both places in one pass, so the first date's text is not searched
    // for a place marker.
    return AppLanguage::localized("%1 to %2", "from one date to another")
            .arg(formatServerDate(m_periodStart, m_money.locale),
                 formatServerDate(m_periodEnd, m_money.locale));
}

QString OtherSpendingTransactionsScreen::spentAmount() const
{
    return m_money.amount(m_item.actualSpend);
}

QString OtherSpendingTransactionsScreen::projectedAmount() const
{
    return m_money.amount(m_item.projectedAmount);
}

QString OtherSpendingTransactionsScreen::setBudgetHint() const
{
    return AppLanguage::localized("Creates a budget for %1").arg(title());
}

// An uncategorised line passes an empty optional as its category. A later change of item or period
// refreshes the texts but does not load by itself.
void OtherSpendingTransactionsScreen::appear()
{
    m_dependencies.transactions->loadPlannerSpending(m_item.category, m_periodStart, m_periodEnd);
}

void OtherSpendingTransactionsScreen::refreshTexts()
{
    // Taken before the signal, since the getters it sets off format with m_money.
    m_money = m_dependencies.money();
    Q_EMIT textsChanged();
}
