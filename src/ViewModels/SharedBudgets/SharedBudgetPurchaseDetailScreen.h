// What the detail of another member's shared-budget purchase shows: its title, the signed amount
// in the budget's currency (or why there is none), the amount as paid, the day, the category and
// who added it. It follows the purchase it is given, the language and the listed category names.
//
// Main thread only.
#pragma once

#include "Models/SharedBudgetPurchaseDetail.h"

#include <QObject>
#include <QString>
#include <QVariant>

struct SharedBudgetPurchaseTexts
{
    // The merchant, else "Refund" or "Purchase".
    QString title;
    // "+" for a refund and "-" otherwise before the magnitude; "No exchange rate yet" without one.
    QString amountText;
    // "<amount as paid> at the time of purchase"; empty unless both the amount and its currency
    // are known.
    QString originalText;
    // The full date of a yyyy-MM-dd day; any other text as it came.
    QString dayText;
    // The category's listed name, else its own text; "Uncategorised" for none.
    QString categoryText;

    // In the language chosen at the moment of the call.
    static SharedBudgetPurchaseTexts from(const SharedBudgetPurchaseDetail &purchase);
};

class SharedBudgetPurchaseDetailScreen : public QObject
{
    Q_OBJECT
    // A SharedBudgetPurchaseDetail, or an optional one, as the inspector and the purchase rows
    // hand it over; anything else shows nothing.
    Q_PROPERTY(QVariant purchase READ purchase WRITE setPurchase NOTIFY purchaseChanged)
    Q_PROPERTY(QString purchaseId READ purchaseId NOTIFY purchaseChanged)
    Q_PROPERTY(bool isRefund READ isRefund NOTIFY purchaseChanged)
    Q_PROPERTY(QString addedBy READ addedBy NOTIFY purchaseChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY textsChanged)
    Q_PROPERTY(QString originalText READ originalText NOTIFY textsChanged)
    Q_PROPERTY(QString dayText READ dayText NOTIFY textsChanged)
    Q_PROPERTY(QString categoryText READ categoryText NOTIFY textsChanged)

public:
    explicit SharedBudgetPurchaseDetailScreen(QObject *parent = nullptr);

    const QVariant &purchase() const { return m_purchase; }
    void setPurchase(const QVariant &purchase);
    QString purchaseId() const { return m_detail.id; }
    bool isRefund() const { return m_detail.isRefund; }
    QString addedBy() const { return m_detail.addedBy; }
    QString title() const { return m_texts.title; }
    QString amountText() const { return m_texts.amountText; }
    QString originalText() const { return m_texts.originalText; }
    QString dayText() const { return m_texts.dayText; }
    QString categoryText() const { return m_texts.categoryText; }

Q_SIGNALS:
    void purchaseChanged();
    void textsChanged();

private:
    void refreshTexts();

    QVariant m_purchase;
    SharedBudgetPurchaseDetail m_detail;
    SharedBudgetPurchaseTexts m_texts;
};
