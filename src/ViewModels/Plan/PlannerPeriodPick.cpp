/*
 * Holds a user's pick over the model's selection while picks are under way, and compares period
 * starts. Each begin() must be matched by one end().
 */
#include "ViewModels/Plan/PlannerPeriodPick.h"

PlannerPeriod PlannerPeriodPick::shown(const std::optional<QString> &selectedType) const
{
    if (m_chosen)
        return *m_chosen;
    if (selectedType) {
        if (const std::optional<PlannerPeriod> selected
            = PlannerPeriod::fromRawValue(*selectedType))
            return *selected;
    }
    return PlannerPeriod::weekly;
}

void PlannerPeriodPick::begin(PlannerPeriod period)
{
    m_chosen = period;
    ++m_picksUnderWay;
}

void PlannerPeriodPick::end()
{
    // Two picks count to 2: the first end leaves 1 and keeps the choice, the second clears it. An
    // extra end at 0 changes nothing.
    if (m_picksUnderWay > 0 && --m_picksUnderWay == 0)
        m_chosen.reset();
}

namespace PlannerScreenRules {

bool showsProjectionBadge(const std::optional<QString> &displayedStart,
                          const std::optional<QString> &currentStart)
{
    return displayedStart && currentStart && *currentStart < *displayedStart;
}

} // namespace PlannerScreenRules
