// What a budget suggestion's row and tile show: the category's symbol and colours, its name, and
// what the user usually spends on it in a month, in whole currency units.
#pragma once

#include "Models/BudgetSuggestion.h"

#include <QColor>
#include <QString>
#include <QVariantMap>

struct BudgetSuggestionCard
{
    static BudgetSuggestionCard from(const BudgetSuggestion &suggestion,
                                     const QString &displayCurrency);

    // The category key, which identifies the suggestion.
    QString id;
    QString name;
    QString symbol;
    // Invalid for a category the catalogue does not know: the views then use the secondary text
    // colour.
    QColor tintLight;
    QColor tintDark;
    QString rowDetail;
    QString tileDetail;

    // The fields by name, as the views read them.
    QVariantMap toMap() const;
};
