/*
 * Every setter passes through one helper that compares, stores and then signals, and the publish
 * functions chain these setters in a fixed order. Signals go out from inside each setter, so a
 * directly connected slot runs between two steps of a publish and sees the later counters unmoved.
 * Installing, looking up and signing out all reach the same instance through one function-local
 * holder.
 */
#include "Models/TransactionChanges.h"

#include "Models/RecategoriseResponse.h"
#include "Platform/SharedInstance.h"

namespace {

// The holder is built on the first call, so it does not depend on the order in which other statics
// are initialised.
SharedInstance<TransactionChanges> &sharedChanges()
{
    static SharedInstance<TransactionChanges> shared("TransactionChanges");
    return shared;
}

// The field is stored before the signal, so a slot that reads the property gets the new value. An
// equal value does neither: setting a counter at 3 to 3 wakes nobody.
template<typename Value>
void assign(TransactionChanges &changes, Value &field, const Value &value,
            void (TransactionChanges::*changed)())
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(changes.*changed)();
}

} // namespace

TransactionChanges::TransactionChanges(QObject *parent)
    : QObject(parent)
{ }

std::shared_ptr<TransactionChanges> TransactionChanges::shared()
{
    return sharedChanges().get();
}

void TransactionChanges::setShared(std::shared_ptr<TransactionChanges> changes)
{
    sharedChanges().set(std::move(changes));
}

void TransactionChanges::clearForSignOut()
{
    // Unlike shared(), this does not need an installed instance. Each setter signals if it held a
    // value, so slots on these two signals must cope with none.
    if (const auto changes = sharedChanges().ifInstalled()) {
        changes->setUpdated(std::nullopt);
        changes->setReplacedID(std::nullopt);
    }
}

void TransactionChanges::setUpdated(const std::optional<Transaction> &transaction)
{
    assign(*this, m_updated, transaction, &TransactionChanges::updatedChanged);
}

void TransactionChanges::setUpdateCount(int count)
{
    assign(*this, m_updateCount, count, &TransactionChanges::updateCountChanged);
}

void TransactionChanges::setListsStaleCount(int count)
{
    assign(*this, m_listsStaleCount, count, &TransactionChanges::listsStaleCountChanged);
}

void TransactionChanges::setCategoriesChangedCount(int count)
{
    assign(*this, m_categoriesChangedCount, count,
           &TransactionChanges::categoriesChangedCountChanged);
}

void TransactionChanges::setReplacedID(const std::optional<QString> &id)
{
    assign(*this, m_replacedID, id, &TransactionChanges::replacedIDChanged);
}

void TransactionChanges::setReplacedCount(int count)
{
    assign(*this, m_replacedCount, count, &TransactionChanges::replacedCountChanged);
}

void TransactionChanges::setTagTotalsStaleCount(int count)
{
    assign(*this, m_tagTotalsStaleCount, count, &TransactionChanges::tagTotalsStaleCountChanged);
}

void TransactionChanges::setSharedBudgetsStaleCount(int count)
{
    assign(*this, m_sharedBudgetsStaleCount, count,
           &TransactionChanges::sharedBudgetsStaleCountChanged);
}

void TransactionChanges::setCurrencyChangedCount(int count)
{
    assign(*this, m_currencyChangedCount, count, &TransactionChanges::currencyChangedCountChanged);
}

void TransactionChanges::publishRecategorise(const RecategoriseResponse &response)
{
    // When the same transaction is published twice without a difference, updatedChanged stays
    // silent the second time but updateCount still moves, so a reader that must notice each
    // publish follows the counter.
    setUpdated(response.transaction);
    setUpdateCount(m_updateCount + 1);
    setCategoriesChangedCount(m_categoriesChangedCount + 1);
    if (response.otherTransactionsUpdated > 0 || response.leftSharedBudget) {
        setListsStaleCount(m_listsStaleCount + 1);
        setSharedBudgetsStaleCount(m_sharedBudgetsStaleCount + 1);
    }
}

void TransactionChanges::publishReplaced(const QString &id)
{
    // Publishing the same id twice signals replacedIDChanged once, while replacedCount goes up
    // both times, say from 4 to 6.
    setReplacedID(id);
    setReplacedCount(m_replacedCount + 1);
    setCategoriesChangedCount(m_categoriesChangedCount + 1);
    setListsStaleCount(m_listsStaleCount + 1);
}

void TransactionChanges::publishTagChange(const Transaction &transaction)
{
    setUpdated(transaction);
    setUpdateCount(m_updateCount + 1);
    setTagTotalsStaleCount(m_tagTotalsStaleCount + 1);
}

void TransactionChanges::publishSharedBudgetChange(const Transaction &transaction)
{
    setUpdated(transaction);
    setUpdateCount(m_updateCount + 1);
    setSharedBudgetsStaleCount(m_sharedBudgetsStaleCount + 1);
}
