/*
 * Passes a newly picked transaction to the shared inspector, telling a new pick by its id.
 */
#include "ViewModels/Inspector/OpensTransaction.h"

#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/QmlRecord.h"

OpensTransaction::OpensTransaction(QObject *parent)
    : QObject(parent)
    , m_inspector(TransactionInspector::shared())
{ }

QVariant OpensTransaction::transaction() const
{
    return m_transaction ? QVariant::fromValue(*m_transaction) : QVariant();
}

void OpensTransaction::setTransaction(const QVariant &transaction)
{
    const auto given = recordFromQml<Transaction>(this, "transaction", transaction);
    if (!given)
        return;
    const std::optional<Transaction> &held = *given;
    if (held == m_transaction)
        return;
    m_transaction = held;
    Q_EMIT transactionChanged();

    const QString id = held ? held->id : QString();
    if (id == m_seenId)
        return;
    m_seenId = id;
    // An id held before completion is remembered above but not opened.
    if (!m_complete || !held)
        return;
    m_inspector->openTransaction(*held);
    // The nested call resets the seen id to empty, so the same pick counts as new next time.
    setTransaction(QVariant());
}
