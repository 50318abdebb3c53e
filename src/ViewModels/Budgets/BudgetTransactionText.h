// What a budget's transaction row says of one transaction: a title, its day, and the amount as
// money spent. The texts follow the language and the display currency.
#pragma once

#include "Models/Transaction.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class CurrencyStore;

class BudgetTransactionText : public QObject
{
    Q_OBJECT
    // A Transaction, or null for none; anything else is refused with a QML warning.
    Q_PROPERTY(QVariant transaction READ transaction WRITE setTransaction NOTIFY transactionChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString date READ date NOTIFY textsChanged)
    Q_PROPERTY(QString amount READ amount NOTIFY textsChanged)

public:
    // Over the shared currency store of the moment.
    explicit BudgetTransactionText(QObject *parent = nullptr);
    ~BudgetTransactionText() override;

    QVariant transaction() const;
    void setTransaction(const QVariant &transaction);

    // The merchant's name when there is one (an empty one too), else the description, else
    // "Transaction".
    QString title() const;
    // The day and month of the transaction's date (see formatServerDate()).
    QString date() const;
    // A minus and the amount's magnitude, formatted: "-$20.00" whichever sign the service gave
    // it, so a refund never reads "--$20.00". An amount that does not read as a number is 0.
    QString amount() const;

Q_SIGNALS:
    void transactionChanged();
    void textsChanged();

private:
    const std::shared_ptr<CurrencyStore> m_currencyStore;
    std::optional<Transaction> m_transaction;
};
