// Hands a transaction that a screen picked over to the window's inspector. The screen writes the
// transaction into `transaction` (usually through an alias of its own); it is opened in the
// inspector and the property is emptied again, so that picking the same transaction once more
// opens it once more.
//
// A transaction the property already holds when the screen is built is not handed over: only a
// later change of the held transaction's id is.
#pragma once

#include "Models/Transaction.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class TransactionInspector;

class OpensTransaction
    : public QObject
    , public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // A Transaction, or null for none. Anything else is refused with a QML warning and changes
    // nothing.
    Q_PROPERTY(QVariant transaction READ transaction WRITE setTransaction NOTIFY transactionChanged)

public:
    explicit OpensTransaction(QObject *parent = nullptr);

    QVariant transaction() const;
    void setTransaction(const QVariant &transaction);

    void classBegin() override { }
    void componentComplete() override { m_complete = true; }

Q_SIGNALS:
    void transactionChanged();

private:
    std::shared_ptr<TransactionInspector> m_inspector;
    std::optional<Transaction> m_transaction;
    // The id of the transaction held when it was last looked at; empty when none was held.
    QString m_seenId;
    bool m_complete = false;
};
