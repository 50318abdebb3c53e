/*
 * Moves one budget between JSON and its value type, and names it for display. Both directions use
 * the same keys, so a key renamed in one must be renamed in the other.
 */
#include "Shared/WidgetBudget.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"
#include "Shared/CategoryName.h"

WidgetBudget WidgetBudget::decode(const Decoder &decoder)
{
    // C++ requires these initialisers in the order the members are declared, and evaluates them in
    // that order.
    return {.id = decoder.decode<QString>("id"),
            .category = decoder.decode<QString>("category"),
            .categoryLabel = decoder.decodeIfPresent<QString>("categoryLabel"),
            .limit = decoder.decode<QString>("limit"),
            .spent = decoder.decode<QString>("spent"),
            .remaining = decoder.decode<QString>("remaining"),
            .fraction = decoder.decode<double>("fraction"),
            .status = decoder.decode<BudgetStatus>("status"),
            .periodEnd = decoder.decode<QString>("periodEnd"),
            .daysLeft = decoder.decode<qint64>("daysLeft")};
}

JsonBody WidgetBudget::toJson() const
{
    JsonBody body;
    body.set("id", id)
            .set("category", category)
            .setIfPresent("categoryLabel", categoryLabel)
            .set("limit", limit)
            .set("spent", spent)
            .set("remaining", remaining)
            .set("fraction", fraction)
            .set("status", status.rawValue())
            .set("periodEnd", periodEnd)
            .set("daysLeft", daysLeft);
    return body;
}

QString WidgetBudget::displayName() const
{
    // Looked up in the shared table at each call rather than kept, so a table refilled later
    // changes the name the next call gives.
    return CategoryName::ListedNames::shared()->displayName(category, categoryLabel);
}
