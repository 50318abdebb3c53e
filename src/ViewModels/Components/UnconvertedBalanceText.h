// What an account shows in place of a balance the service could not convert into the display
// currency: the balance in the account's own currency with a note why, or "Balance unavailable"
// and no note when even that cannot be read. The account's converted balance is never shown
// here; the caller decides when this stands in for it.
#pragma once

#include "Models/BankAccount.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class CurrencyStore;

class UnconvertedBalanceText : public QObject
{
    Q_OBJECT
    // A BankAccount, or null for none. Anything else is refused with a QML warning and changes
    // nothing.
    Q_PROPERTY(QVariant account READ account WRITE setAccount NOTIFY accountChanged)
    // Both follow the language choice and the display currency.
    Q_PROPERTY(QString figure READ figure NOTIFY textsChanged)
    // Empty when there is no note.
    Q_PROPERTY(QString note READ note NOTIFY textsChanged)

public:
    // Over the shared currency store of the moment.
    explicit UnconvertedBalanceText(QObject *parent = nullptr);
    ~UnconvertedBalanceText() override;

    QVariant account() const;
    void setAccount(const QVariant &account);

    // Without an account there is nothing to read: "Balance unavailable".
    QString figure() const;
    QString note() const;

Q_SIGNALS:
    void accountChanged();
    void textsChanged();

private:
    const std::shared_ptr<CurrencyStore> m_currencyStore;
    std::optional<BankAccount> m_account;
};
