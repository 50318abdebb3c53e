/*
 * Decodes a budget suggestion and looks up its limits by period key. suggestedAmountFor() formats
 * what suggestedDecimalFor() reads, so an absent key and unreadable text both end as an empty
 * string. missingPeriods() tells them apart, since it looks at keys and not at amounts.
 */
#include "Models/BudgetSuggestion.h"

#include "Models/CategoryDisplayName.h"
#include "Models/PeriodKeys.h"
#include "Platform/Decoder.h"
#include "Shared/WireMoney.h"

QString BudgetSuggestion::categoryName() const
{
    return categoryDisplayName(category, categoryLabel);
}

QStringList BudgetSuggestion::missingPeriods() const
{
    QStringList missing;
    // Walks the known keys rather than the map, which fixes the order and passes over unknown
    // keys.
    for (const QStringView key : PeriodKeys::all) {
        if (!suggestedAmounts.contains(key.toString()))
            missing.append(key.toString());
    }
    return missing;
}

std::optional<Decimal> BudgetSuggestion::suggestedDecimalFor(QStringView periodKey) const
{
    // A lookup through constFind leaves the map unchanged and tells an absent key from an empty
    // text.
    const auto found = suggestedAmounts.constFind(periodKey.toString());
    if (found == suggestedAmounts.cend())
        return std::nullopt;
    return WireMoney::read(*found);
}

QString BudgetSuggestion::suggestedAmountFor(QStringView periodKey) const
{
    const std::optional<Decimal> amount = suggestedDecimalFor(periodKey);
    return amount ? amount->normalized().toString() : QString();
}

BudgetSuggestion BudgetSuggestion::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("category"),
            decoder.decodeIfPresent<QString>("categoryLabel"),
            decoder.decode<QString>("suggestedAmount"),
            decoder.decode<int>("transactionCount"),
            decoder.decode<QMap<QString, QString>>("suggestedAmounts"),
            decoder.decode<QString>("typicalSpend")};
}
