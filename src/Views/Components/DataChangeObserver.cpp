#include "Views/Components/DataChangeObserver.h"

#include "Models/TransactionChanges.h"

#include <QMetaMethod>
#include <QPointer>

#include <optional>

namespace {

// The watched counters, in the order their answers are delivered within one frame.
enum Counter {
    updates,
    listsStale,
    replacements,
    categories,
    currency,
    tagTotals,
    sharedBudgets,
    counterCount
};

// How to read a counter, how the feed announces it, and the signal that answers it.
struct Watch
{
    int (TransactionChanges::*read)() const;
    void (TransactionChanges::*moved)();
    QMetaMethod answer;
};

const std::array<Watch, counterCount> &watches()
{
    static const std::array<Watch, counterCount> table {{
            {&TransactionChanges::updateCount, &TransactionChanges::updateCountChanged,
             QMetaMethod::fromSignal(&DataChangeObserver::transactionUpdated)},
            {&TransactionChanges::listsStaleCount, &TransactionChanges::listsStaleCountChanged,
             QMetaMethod::fromSignal(&DataChangeObserver::transactionsStale)},
            {&TransactionChanges::replacedCount, &TransactionChanges::replacedCountChanged,
             QMetaMethod::fromSignal(&DataChangeObserver::transactionReplaced)},
            {&TransactionChanges::categoriesChangedCount,
             &TransactionChanges::categoriesChangedCountChanged,
             QMetaMethod::fromSignal(&DataChangeObserver::categoriesChanged)},
            {&TransactionChanges::currencyChangedCount,
             &TransactionChanges::currencyChangedCountChanged,
             QMetaMethod::fromSignal(&DataChangeObserver::currencyChanged)},
            {&TransactionChanges::tagTotalsStaleCount,
             &TransactionChanges::tagTotalsStaleCountChanged,
             QMetaMethod::fromSignal(&DataChangeObserver::tagTotalsStale)},
            {&TransactionChanges::sharedBudgetsStaleCount,
             &TransactionChanges::sharedBudgetsStaleCountChanged,
             QMetaMethod::fromSignal(&DataChangeObserver::sharedBudgetsStale)},
    }};
    return table;
}

} // namespace

DataChangeObserver::DataChangeObserver(QQuickItem *parent)
    : QQuickItem(parent)
    , m_changes(TransactionChanges::shared())
{
    static_assert(std::tuple_size_v<decltype(m_seen)> == counterCount);
    for (int counter = 0; counter < counterCount; ++counter) {
        connect(m_changes.get(), watches()[counter].moved, this,
                [this, counter] { counterMoved(counter); });
    }
}

void DataChangeObserver::setTransactionId(const QString &transactionId)
{
    if (m_transactionId == transactionId)
        return;
    m_transactionId = transactionId;
    Q_EMIT transactionIdChanged();
}

void DataChangeObserver::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange && data.window)
        takeStartingPoint();
    QQuickItem::itemChange(change, data);
}

void DataChangeObserver::updatePolish()
{
    // The handlers run screen code that may change items or close the screen; that belongs after
    // the frame, not inside its preparation.
    QMetaObject::invokeMethod(this, &DataChangeObserver::deliver, Qt::QueuedConnection);
}

void DataChangeObserver::counterMoved(int counter)
{
    // Out of every window nothing is owed: the starting point is taken again on return.
    if (!window())
        return;
    const Watch &watch = watches()[counter];
    // A move that no handler answers is not kept for one attached later, and costs no frame.
    if (!isSignalConnected(watch.answer)) {
        m_seen[counter] = ((*m_changes).*watch.read)();
        return;
    }
    polish();
}

void DataChangeObserver::takeStartingPoint()
{
    for (int counter = 0; counter < counterCount; ++counter)
        m_seen[counter] = ((*m_changes).*watches()[counter].read)();
}

void DataChangeObserver::deliver()
{
    if (!window())
        return;
    const QPointer<DataChangeObserver> alive(this);
    for (int counter = 0; counter < counterCount; ++counter) {
        const Watch &watch = watches()[counter];
        const int now = ((*m_changes).*watch.read)();
        if (now == m_seen[counter])
            continue;
        m_seen[counter] = now;
        switch (counter) {
        case updates:
            // A copy: a handler that publishes again replaces the feed's own.
            if (const std::optional<Transaction> updated = m_changes->updated())
                Q_EMIT transactionUpdated(*updated);
            break;
        case replacements:
            if (m_changes->replacedID() == m_transactionId)
                Q_EMIT transactionReplaced();
            break;
        default:
            watch.answer.invoke(this, Qt::DirectConnection);
        }
        // A handler may have closed the screen and this observer with it.
        if (!alive)
            return;
    }
}
