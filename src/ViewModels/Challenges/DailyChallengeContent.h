// What the daily challenge sheet's contents make of the recent transactions and today's trivia
// question: the spending check's top categories, the purchase to rate and its title, and the
// question's category as a chip shows it.
#pragma once

#include "Models/Transaction.h"
#include "Platform/Decimal.h"
#include "ViewModels/KeyedListModel.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace DailyChallengeContent {

// One line of the spending check: a category's name and what went out under it.
struct CategorySpend
{
    QString name;
    // None once the sum outgrew a Decimal.
    std::optional<Decimal> total;
    // As the sheet shows it, in the display currency.
    QString totalText;

    bool operator==(const CategorySpend &) const = default;

    static std::array<ListRole<CategorySpend>, 2> roles()
    {
        return {listRole<&CategorySpend::name>("name"),
                listRole<&CategorySpend::totalText>("totalText")};
    }
};

inline constexpr int topCategoryCount = 3;

// Money out summed exactly per category name, largest total first, at most three, each total in
// the display currency. An amount counts as sent, sign included, and one that does not read
// counts as 0. A transaction without a category counts under "Other", which stays English in
// every language.
QList<CategorySpend> topCategories(const QList<Transaction> &transactions,
                                   const QString &displayCurrency);
// The first purchase (isPurchase).
std::optional<Transaction> purchase(const QList<Transaction> &transactions);
// The merchant as sent (even when empty), else the description, else "Purchase".
QString purchaseTitle(const Transaction &purchase);
// The trivia question's category, a key of the service's ("saving", in any letter case), worded
// in the chosen language; a key it does not know is shown as the neutral "Personal Finance",
// never as the key, which is English in every language.
QString triviaCategoryLabel(const QString &category);

} // namespace DailyChallengeContent
