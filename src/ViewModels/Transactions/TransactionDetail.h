// The state and texts of one transaction's detail, in the side inspector or pushed onto a list:
// its own copy of the transaction, kept current by the changes published for it and by the
// change-category sheet's answers; the note a saved change leaves; and, once the bank has
// replaced the transaction, a read-only state for good.
//
// Main thread only; it starts no work of its own.
#pragma once

#include "Models/RecategoriseResponse.h"
#include "Models/Transaction.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class TransactionDetail : public QObject
{
    Q_OBJECT
    // The Transaction shown. Set by the view once; later copies come through update() and
    // applySaved().
    Q_PROPERTY(QVariant transaction READ transactionVariant WRITE setTransactionVariant NOTIFY
                       transactionChanged)
    // The inspector's request counter: the value it first has is the starting point, and every
    // later change asks for the change-category sheet.
    Q_PROPERTY(int changeCategoryRequests READ changeCategoryRequests WRITE
                       setChangeCategoryRequests NOTIFY changeCategoryRequestsChanged)
    Q_PROPERTY(bool isReplaced READ isReplaced NOTIFY isReplacedChanged)
    // Empty when there is none.
    Q_PROPERTY(QString changeNote READ changeNote NOTIFY transactionChanged)

    Q_PROPERTY(QString transactionId READ transactionId NOTIFY transactionChanged)
    Q_PROPERTY(QString title READ title NOTIFY transactionChanged)
    Q_PROPERTY(bool isDebit READ isDebit NOTIFY transactionChanged)
    Q_PROPERTY(QString sign READ sign NOTIFY transactionChanged)
    Q_PROPERTY(double magnitude READ magnitude NOTIFY transactionChanged)
    // The transaction's currency code; null for the display currency.
    Q_PROPERTY(QVariant currency READ currency NOTIFY transactionChanged)
    Q_PROPERTY(bool hasOriginal READ hasOriginal NOTIFY transactionChanged)
    Q_PROPERTY(double originalAmount READ originalAmount NOTIFY transactionChanged)
    Q_PROPERTY(QString originalCurrency READ originalCurrency NOTIFY transactionChanged)
    // Invalid when the date does not read: the row is then hidden.
    Q_PROPERTY(QDateTime date READ date NOTIFY transactionChanged)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY transactionChanged)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY transactionChanged)
    Q_PROPERTY(QString categoryAccessibleName READ categoryAccessibleName NOTIFY transactionChanged)
    // "Changed from …" for a recategorised transaction with its earlier category; else empty.
    Q_PROPERTY(QString changedFrom READ changedFrom NOTIFY transactionChanged)
    // Empty when the row is not shown.
    Q_PROPERTY(QString account READ account NOTIFY transactionChanged)
    Q_PROPERTY(QString bank READ bank NOTIFY transactionChanged)
    Q_PROPERTY(QString descriptionRow READ descriptionRow NOTIFY transactionChanged)

public:
    explicit TransactionDetail(QObject *parent = nullptr);

    // "Payment" for a debit, else "Received", in the application's language.
    static QString typeLabel(const Transaction &transaction);
    // "Uncategorised" without a category; else the service's label when it holds more than
    // blanks, else the listed name, else the key.
    static QString categoryName(const Transaction &transaction);
    // The merchant's name, else the description, else "Transaction".
    static QString title(const Transaction &transaction);
    // The description when it is present, not empty and not the merchant's name; else empty.
    static QString descriptionRow(const Transaction &transaction);

    const Transaction &transaction() const { return m_transaction; }
    void setTransaction(const Transaction &transaction);
    QVariant transactionVariant() const { return QVariant::fromValue(m_transaction); }
    void setTransactionVariant(const QVariant &transaction);
    int changeCategoryRequests() const { return m_changeCategoryRequests.value_or(0); }
    void setChangeCategoryRequests(int requests);
    bool isReplaced() const { return m_isReplaced; }
    QString changeNote() const { return m_changeNote.value_or(QString()); }

    QString transactionId() const { return m_transaction.id; }
    QString title() const { return title(m_transaction); }
    bool isDebit() const;
    QString sign() const;
    double magnitude() const;
    QVariant currency() const;
    bool hasOriginal() const;
    double originalAmount() const;
    QString originalCurrency() const;
    QDateTime date() const;
    QString typeLabel() const { return typeLabel(m_transaction); }
    QString categoryName() const { return categoryName(m_transaction); }
    QString categoryAccessibleName() const;
    QString changedFrom() const;
    QString account() const;
    QString bank() const;
    QString descriptionRow() const { return descriptionRow(m_transaction); }

    // The category button, the toolbar and the context menu: asks at once for the sheet of the
    // transaction shown (categoryChangeRequested), unless it was replaced.
    Q_INVOKABLE void requestCategoryChange();
    // A changed transaction published on the shared feed; one with another id changes nothing.
    Q_INVOKABLE void update(const QVariant &transaction);
    // The bank replaced the transaction: nothing can change it from now on.
    Q_INVOKABLE void markReplaced();
    // The change-category sheet's answer, a RecategoriseResponse.
    Q_INVOKABLE void applySaved(const QVariant &response);

Q_SIGNALS:
    void transactionChanged();
    void changeCategoryRequestsChanged();
    // The change-category sheet is to open for `transaction`, a Transaction.
    void categoryChangeRequested(const QVariant &transaction);
    void isReplacedChanged();

private:
    Transaction m_transaction;
    std::optional<int> m_changeCategoryRequests;
    bool m_isReplaced = false;
    std::optional<QString> m_changeNote;
};
