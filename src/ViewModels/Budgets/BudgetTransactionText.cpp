/*
 * Derives a title, a date and an amount spent from one optional Transaction set from QML. The
 * texts are built on each read, so the constructor just relays changes of language and display
 * currency as textsChanged, and setTransaction() emits the same signal once a record is stored.
 * Without a transaction the texts are empty.
 */
#include "ViewModels/Budgets/BudgetTransactionText.h"

#include "Models/ServerDate.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"
#include "ViewModels/QmlRecord.h"

#include <cmath>

using namespace Qt::StringLiterals;

BudgetTransactionText::BudgetTransactionText(QObject *parent)
    : QObject(parent)
    , m_currencyStore(CurrencyStore::shared())
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &BudgetTransactionText::textsChanged);
    connect(m_currencyStore.get(), &CurrencyStore::displayCurrencyChanged, this,
            &BudgetTransactionText::textsChanged);
}

BudgetTransactionText::~BudgetTransactionText() = default;

QVariant BudgetTransactionText::transaction() const
{
    return m_transaction ? QVariant::fromValue(*m_transaction) : QVariant();
}

void BudgetTransactionText::setTransaction(const QVariant &transaction)
{
    // A refused value leaves the former transaction in place and emits nothing, while null is
    // accepted and clears it.
    const auto given = recordFromQml<Transaction>(this, "transaction", transaction);
    if (!given)
        return;
    m_transaction = *given;
    Q_EMIT transactionChanged();
    Q_EMIT textsChanged();
}

QString BudgetTransactionText::title() const
{
    if (!m_transaction)
        return {};
    if (m_transaction->merchantName)
        return *m_transaction->merchantName;
    if (m_transaction->description)
        return *m_transaction->description;
    return AppLanguage::localized("Transaction", "a movement of money");
}

QString BudgetTransactionText::date() const
{
    return m_transaction ? formatServerDate(m_transaction->transactionDate) : QString();
}

QString BudgetTransactionText::amount() const
{
    if (!m_transaction)
        return {};
    // isIncome is not consulted, unlike in BudgetTransactionRows::signedAmount(), so income reads
    // with a minus here too. An amount of 0 also keeps its minus.
    const Decimal amount = WireMoney::readCountingUnreadableAsZero(m_transaction->amount);
    return u"-"_s
            + CurrencyFormatting::formatCurrency(amount.abs(), m_currencyStore->displayCurrency());
}
