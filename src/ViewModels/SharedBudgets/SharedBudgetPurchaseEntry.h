// One purchase or refund in a shared budget's purchases list: its title, day and who added it,
// the signed amount in the budget's currency (or why there is none), the amount as paid, its
// symbol, and the purchase the inspector shows for another member's row.
#pragma once

#include "Models/SharedBudgetTransaction.h"
#include "ViewModels/KeyedListModel.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <array>

// A row reaches its view as one value (the role "entry"), so that a view holds a copy of the
// row rather than a reference to the list's row, which goes with the row.
struct SharedBudgetPurchaseEntry
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString purchaseId MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString secondLine MEMBER secondLine CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
    Q_PROPERTY(QString originalAmountText MEMBER originalAmountText CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(bool hasCategoryTint MEMBER hasCategoryTint CONSTANT)
    Q_PROPERTY(QColor tintLight MEMBER tintLight CONSTANT)
    Q_PROPERTY(QColor tintDark MEMBER tintDark CONSTANT)
    Q_PROPERTY(bool isMine MEMBER isMine CONSTANT)
    Q_PROPERTY(bool isRefund MEMBER isRefund CONSTANT)
    Q_PROPERTY(QVariant purchase MEMBER purchase CONSTANT)
    Q_PROPERTY(QString accessibleText READ accessibleText CONSTANT)

public:
    // A page may list a purchase twice: its id and its occurrence.
    QString key;
    QString id;
    QString title;
    // "<day> · <who>"
    QString secondLine;
    // "+" for a refund and "-" otherwise before the magnitude; "No exchange rate yet" without one.
    QString amountText;
    // Empty unless the amount as paid and its currency are both known.
    QString originalAmountText;
    QString symbol;
    // The category's colours, for a purchase whose category is known; a refund is drawn in the
    // brand colour and any other row in the secondary one.
    bool hasCategoryTint = false;
    QColor tintLight;
    QColor tintDark;
    bool isMine = false;
    bool isRefund = false;
    // The SharedBudgetPurchaseDetail that another member's row shows in the inspector.
    QVariant purchase;

    // The row read out as one element: its texts that are not empty, in their order.
    QString accessibleText() const;

    // Rows format in `currency`, the budget's; the inspector's purchase carries `pageCurrency`
    // when the page gave one. In the language chosen at the moment of the call.
    static QList<SharedBudgetPurchaseEntry> list(const QList<SharedBudgetTransaction> &rows,
                                                 const QString &currency,
                                                 const QString &pageCurrency);
    static std::array<ListRole<SharedBudgetPurchaseEntry>, 1> roles();

    friend bool operator==(const SharedBudgetPurchaseEntry &, const SharedBudgetPurchaseEntry &)
            = default;
};

Q_DECLARE_METATYPE(SharedBudgetPurchaseEntry)

using SharedBudgetPurchaseEntryModel
        = KeyedListModel<SharedBudgetPurchaseEntry, &SharedBudgetPurchaseEntry::key>;
