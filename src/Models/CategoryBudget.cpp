/*
 * Decodes a category's budget and derives what the screens need from it: a display name and the
 * money left. Figures stay as the service's text in the members and are read as money only on
 * request. The hash covers the same members that decode() fills.
 */
#include "Models/CategoryBudget.h"

#include "Models/CategoryDisplayName.h"
#include "Platform/Decoder.h"
#include "Shared/WireMoney.h"

#include <QHashFunctions>

#include <algorithm>

namespace {

// Zero for a negative figure.
std::optional<double> nonNegativeFigure(const std::optional<QString> &text)
{
    const std::optional<Decimal> figure = WireMoney::read(text);
    if (!figure)
        return std::nullopt;
    return figure->isNegative() ? 0.0 : figure->toDouble();
}

} // namespace

QString CategoryBudget::categoryName() const
{
    return categoryDisplayName(category, categoryLabel);
}

double CategoryBudget::remainingValue() const
{
    // Takes the remaining figure if readable, else the whole budget, else 0. An overspent "-20.00"
    // counts as readable and gives 0.0, so it does not fall back to the amount.
    return nonNegativeFigure(remaining).value_or(nonNegativeFigure(amount).value_or(0.0));
}

CategoryBudget CategoryBudget::decode(const Decoder &decoder)
{
    // Matched to the members by position; neighbours of the same type, such as "spent" and
    // "remaining", could be swapped without a compile error.
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("category"),
            decoder.decodeIfPresent<QString>("categoryLabel"),
            decoder.decode<QString>("amount"),
            decoder.decode<QString>("periodType"),
            decoder.decode<bool>("isActive"),
            decoder.decodeIfPresent<QString>("spent"),
            decoder.decodeIfPresent<QString>("remaining"),
            decoder.decodeIfPresent<double>("fraction"),
            decoder.decodeIfPresent<BudgetStatus>("status"),
            decoder.decodeIfPresent<QString>("periodEnd"),
            decoder.decodeIfPresent<int>("daysLeft"),
            decoder.decodeIfPresent<QList<qint64>>("alertPoints"),
            decoder.decodeIfPresent<bool>("paceAlert")};
}

// Equal budgets must hash alike, so a member added here must also take part in the equality
// comparison.
std::size_t qHash(const CategoryBudget &budget, std::size_t seed)
{
    // An absent value may hash like an empty one: that is a collision, never a wrong answer.
    return qHashMulti(
            seed, budget.id, budget.category, budget.categoryLabel.value_or(QString()),
            budget.amount, budget.periodType, budget.isActive, budget.spent.value_or(QString()),
            budget.remaining.value_or(QString()), budget.fraction.value_or(0.0),
            budget.status ? int(budget.status->value()) : -1, budget.periodEnd.value_or(QString()),
            budget.daysLeft.value_or(0), budget.alertPoints.value_or(QList<qint64>()),
            budget.paceAlert.value_or(false));
}
