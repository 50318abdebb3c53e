// How a screen reacts to shared data that changed elsewhere: each signal answers one counter of
// TransactionChanges, and the screen's handler patches or reloads what it shows. Place one inside
// the screen and handle only the signals the screen needs.
//
// A counter is judged against the value it had at the previous frame of the observer's window,
// never merely because the screen appears: the values when the observer enters a window are its
// starting point, so nothing announced before, or while it was out of every window (a closed
// sheet, a screen left), is replayed. Several moves of a counter between two frames end in one
// signal after the next frame, carrying the latest `updated` or `replacedID`.
#pragma once

#include "Models/Transaction.h"

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>

class TransactionChanges;

class DataChangeObserver : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The transaction the screen shows: transactionReplaced answers only a replacement of this
    // id, compared exactly.
    Q_PROPERTY(QString transactionId READ transactionId WRITE setTransactionId NOTIFY
                       transactionIdChanged)

public:
    explicit DataChangeObserver(QQuickItem *parent = nullptr);

    QString transactionId() const { return m_transactionId; }
    void setTransactionId(const QString &transactionId);

Q_SIGNALS:
    // A transaction was changed; a list patches its row, a detail replaces the copy it shows.
    void transactionUpdated(const Transaction &transaction);
    // Transaction lists may hold wrong rows and are fetched again.
    void transactionsStale();
    // The service no longer knows the transaction of `transactionId`.
    void transactionReplaced();
    void categoriesChanged();
    void currencyChanged();
    void tagTotalsStale();
    void sharedBudgetsStale();

    void transactionIdChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;

private:
    void counterMoved(int counter);
    void takeStartingPoint();
    void deliver();

    std::shared_ptr<TransactionChanges> m_changes;
    QString m_transactionId;
    // The value of each watched counter at the previous frame, in the order the .cpp lists them.
    std::array<int, 7> m_seen {};
};
