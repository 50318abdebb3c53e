// Marks a transaction that belongs to a shared budget (isInSharedBudget) with a small two-person
// symbol after its name, so the user sees at a glance which purchases are split with others.
#pragma once

#include "Models/Transaction.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SharedBudgetMarking : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A Transaction, or null for none. Anything else is refused with a QML warning and changes
    // nothing.
    Q_PROPERTY(QVariant transaction READ transaction WRITE setTransaction NOTIFY transactionChanged)
    // The name the caller shows for the transaction (its merchant or its description).
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool isMarked READ isMarked NOTIFY transactionChanged)
    // "In a shared budget" in the chosen language: what the symbol is read as.
    Q_PROPERTY(QString markDescription READ markDescription NOTIFY textsChanged)
    // The name, and for a marked transaction ", " and the mark's description after it.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY textsChanged)

public:
    explicit SharedBudgetMarking(QObject *parent = nullptr);

    QVariant transaction() const;
    void setTransaction(const QVariant &transaction);
    const QString &name() const { return m_name; }
    void setName(const QString &name);

    bool isMarked() const;
    static QString markDescription();
    QString accessibleName() const;

Q_SIGNALS:
    void transactionChanged();
    void nameChanged();
    void textsChanged();

private:
    std::optional<Transaction> m_transaction;
    QString m_name;
};
