/*
 * Lists the sections and converts numbers to them; the range check accepts 0 to 4 and relies on
 * values without gaps.
 */
#include "ViewModels/App/MainSection.h"

QList<MainSection> MainSection::allCases()
{
    return {home, budgets, plan, insights, you};
}

std::optional<MainSection> MainSection::fromRawValue(int rawValue)
{
    if (rawValue < home || rawValue > you)
        return std::nullopt;
    return MainSection(static_cast<Value>(rawValue));
}
