// The period the planner's picker shows: the user's pick at once, until the model has taken it
// over, then the model's selected type, else weekly. With several picks on their way the picker
// follows the model again only once the last of them has ended, so an early answer never flips
// it back under a later pick.
#pragma once

#include "Services/PlannerPeriod.h"

#include <QString>

#include <optional>

class PlannerPeriodPick
{
public:
    // `selectedType` is the model's raw value; any other text shows weekly.
    PlannerPeriod shown(const std::optional<QString> &selectedType) const;
    const std::optional<PlannerPeriod> &chosenPeriod() const { return m_chosen; }

    void begin(PlannerPeriod period);
    // One pick's task has ended, however it ended.
    void end();

private:
    std::optional<PlannerPeriod> m_chosen;
    int m_picksUnderWay = 0;
};

namespace PlannerScreenRules {

// Whether the displayed period starts after the current one: both "yyyy-MM-dd" texts are known
// and the current one sorts first.
bool showsProjectionBadge(const std::optional<QString> &displayedStart,
                          const std::optional<QString> &currentStart);

} // namespace PlannerScreenRules
