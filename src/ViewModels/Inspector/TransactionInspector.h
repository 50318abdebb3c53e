// What the main window's side column shows: one transaction, tag or shared-budget purchase, picked
// anywhere in the window. Screens never hold one of their own; they all write the shared
// instance, and the window shows the column while it has something to show.
//
// Only one item is meant to be present at a time. The open* steps clear the other kinds before
// they set theirs, so an opening never closes the column on the way; only close() does. Should a
// writer leave more than one present, the first in the order transaction, tag, purchase is shown.
//
// Main thread only. Every property notifies only when its value really changes, so opening the
// item already shown redraws nothing.
#pragma once

#include "Models/SharedBudgetPurchaseDetail.h"
#include "Models/Transaction.h"
#include "Networking/Requests/TagSurface.h"
#include "Networking/Requests/TransactionTagRef.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class TransactionInspector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(std::optional<Transaction> transaction READ transaction WRITE setTransaction NOTIFY
                       transactionChanged)
    // The transaction as QML holds one, and its id; null and empty while there is none.
    Q_PROPERTY(QVariant shownTransaction READ shownTransaction NOTIFY transactionChanged)
    Q_PROPERTY(QString transactionId READ transactionId NOTIFY transactionChanged)
    Q_PROPERTY(std::optional<TransactionTagRef> tag READ tag WRITE setTag NOTIFY tagChanged)
    // Where the tag was opened from; meaningful only while a tag is present, and kept otherwise.
    Q_PROPERTY(TagSurface tagSurface READ tagSurface WRITE setTagSurface NOTIFY tagSurfaceChanged)
    Q_PROPERTY(std::optional<SharedBudgetPurchaseDetail> purchase READ purchase WRITE setPurchase
                       NOTIFY purchaseChanged)
    // Grows by one each time the user asks to change the inspected transaction's category; the
    // detail compares it with the value it was built with, so it is never reset.
    Q_PROPERTY(qint64 changeCategoryRequests READ changeCategoryRequests WRITE
                       setChangeCategoryRequests NOTIFY changeCategoryRequestsChanged)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    // Only a transaction's category can be changed from the column's toolbar.
    Q_PROPERTY(bool canChangeCategory READ canChangeCategory NOTIFY contentChanged)

public:
    // The kind of item the column shows.
    enum class Content { Nothing, Transaction, Tag, Purchase };
    Q_ENUM(Content)

    // Closed, with the tag surface "insights" and no category change asked for.
    explicit TransactionInspector(QObject *parent = nullptr);

    // The application's instance, installed at start-up; tests install their own. Asked for
    // before one is installed, it stops the program.
    static std::shared_ptr<TransactionInspector> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<TransactionInspector> inspector);
    // The sign-out walk's member: closed, as close() does. Main thread.
    static void clearForSignOut();

    const std::optional<Transaction> &transaction() const { return m_transaction; }
    void setTransaction(const std::optional<Transaction> &transaction);
    QVariant shownTransaction() const;
    QString transactionId() const { return m_transaction ? m_transaction->id : QString(); }
    const std::optional<TransactionTagRef> &tag() const { return m_tag; }
    void setTag(const std::optional<TransactionTagRef> &tag);
    TagSurface tagSurface() const { return m_tagSurface; }
    void setTagSurface(TagSurface surface);
    const std::optional<SharedBudgetPurchaseDetail> &purchase() const { return m_purchase; }
    void setPurchase(const std::optional<SharedBudgetPurchaseDetail> &purchase);
    qint64 changeCategoryRequests() const { return m_changeCategoryRequests; }
    void setChangeCategoryRequests(qint64 requests);

    Content content() const;
    bool isOpen() const { return content() != Content::Nothing; }
    bool canChangeCategory() const { return content() == Content::Transaction; }

    // What a click on a link does: the other kinds are cleared first, then the item is set.
    Q_INVOKABLE void openTransaction(const Transaction &transaction);
    // `surface` is the raw value of a TagSurface ("home", "transactions", "insights"), the way
    // QML names one. Text that names no surface changes nothing and is logged as a warning.
    Q_INVOKABLE void openTag(const TransactionTagRef &tag, const QString &surface);
    Q_INVOKABLE void openPurchase(const SharedBudgetPurchaseDetail &purchase);
    // The column's own close: transaction, tag and purchase cleared, in that order.
    Q_INVOKABLE void close();
    // The toolbar's "Change Category".
    Q_INVOKABLE void requestCategoryChange();

Q_SIGNALS:
    void transactionChanged();
    void tagChanged();
    void tagSurfaceChanged();
    void purchaseChanged();
    void changeCategoryRequestsChanged();
    void contentChanged();
    void isOpenChanged();

private:
    std::optional<Transaction> m_transaction;
    std::optional<TransactionTagRef> m_tag;
    TagSurface m_tagSurface = TagSurface::insights;
    std::optional<SharedBudgetPurchaseDetail> m_purchase;
    qint64 m_changeCategoryRequests = 0;
};
