// One category of the service's catalogue: the key that transactions, budgets and filters carry,
// and how the service names it in the user's language.
#pragma once

#include <QString>

class Decoder;
class JsonBody;

struct CategoryOption
{
    // For the budget categories, their English name (BudgetCategory's raw value).
    QString value;
    QString label;
    // The option's place in the catalogue; smaller first.
    qint64 order = 0;

    // Every key is required.
    static CategoryOption decode(const Decoder &decoder);
    // The same keys, for the remembered catalogue.
    JsonBody toJson() const;

    friend bool operator==(const CategoryOption &, const CategoryOption &) = default;
};
