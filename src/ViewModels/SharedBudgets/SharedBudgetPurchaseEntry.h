// One purchase or refund in a shared budget's purchases list: its title, day and who added it,
// the signed amount in the budget's currency (or why there is none), the amount as paid, its
// symbol, and the purchase the inspector shows for another member's row.
#pragma once

#include "Models/SharedBudgetTransaction.h"
#include "ViewModels/KeyedListModel.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>

struct SharedBudgetPurchaseEntry
{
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

    // Rows format in `currency`, the budget's; the inspector's purchase carries `pageCurrency`
    // when the page gave one. In the language chosen at the moment of the call.
    static QList<SharedBudgetPurchaseEntry> list(const QList<SharedBudgetTransaction> &rows,
                                                 const QString &currency,
                                                 const QString &pageCurrency);
    static std::array<ListRole<SharedBudgetPurchaseEntry>, 13> roles();
};

using SharedBudgetPurchaseEntryModel
        = KeyedListModel<SharedBudgetPurchaseEntry, &SharedBudgetPurchaseEntry::key>;
