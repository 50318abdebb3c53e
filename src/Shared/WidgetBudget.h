// One budget as the widgets' summary lists it.
#pragma once

#include "Shared/BudgetStatus.h"

#include <QString>

#include <optional>

class Decoder;
class JsonBody;

struct WidgetBudget
{
    QString id;
    // The spending-category value the budget covers.
    QString category;
    // The category as the service names it, when it does.
    std::optional<QString> categoryLabel;
    // Decimal text in the summary's currency, as the service wrote it.
    QString limit;
    QString spent;
    QString remaining;
    // The part of the limit spent, as the service worked it out.
    double fraction = 0;
    BudgetStatus status = BudgetStatus::onTrack;
    // As the service wrote it.
    QString periodEnd;
    qint64 daysLeft = 0;

    // "categoryLabel" may be absent or null; every other key is required with its JSON type.
    static WidgetBudget decode(const Decoder &decoder);
    JsonBody toJson() const;

    // The service's label when it holds more than white space (kept as sent), else the listed
    // name of the category, else the category value itself.
    QString displayName() const;

    friend bool operator==(const WidgetBudget &, const WidgetBudget &) = default;
};
