/*
 * Translates the section's segments to and from text and from the router's enum, then narrows them
 * to the offered ones. Both fromRawValue() and fromRouter() can yield roundups; resolved() is the
 * step that replaces it.
 */
#include "ViewModels/Plan/PlanSegment.h"

using namespace Qt::StringLiterals;

namespace PlanSegments {

QString rawValue(PlanSegment segment)
{
    switch (segment) {
    case PlanSegment::budgets:
        return u"budgets"_s;
    case PlanSegment::goals:
        return u"goals"_s;
    case PlanSegment::shared:
        return u"shared"_s;
    case PlanSegment::roundups:
        return u"roundups"_s;
    }
    return {};
}

std::optional<PlanSegment> fromRawValue(QStringView rawValue)
{
    // Matching against rawValue()'s own output keeps both directions in step; a segment missing
    // from this list could be written but not read back.
    for (PlanSegment segment :
         {PlanSegment::budgets, PlanSegment::goals, PlanSegment::shared, PlanSegment::roundups}) {
        if (rawValue == PlanSegments::rawValue(segment))
            return segment;
    }
    return std::nullopt;
}

const QList<PlanSegment> &offered()
{
    static const QList<PlanSegment> segments {PlanSegment::budgets, PlanSegment::goals,
                                              PlanSegment::shared};
    return segments;
}

PlanSegment resolved(PlanSegment segment)
{
    // With roundups the list has no match, so its first entry, budgets, is returned; reordering
    // offered() would change this fallback.
    return offered().contains(segment) ? segment : offered().constFirst();
}

PlanSegment fromRouter(TabRouter::BudgetsSegment requested)
{
    switch (requested) {
    case TabRouter::BudgetsSegment::budgets:
        return PlanSegment::budgets;
    case TabRouter::BudgetsSegment::goals:
        return PlanSegment::goals;
    case TabRouter::BudgetsSegment::roundups:
        return PlanSegment::roundups;
    case TabRouter::BudgetsSegment::shared:
        return PlanSegment::shared;
    }
    return PlanSegment::budgets;
}

} // namespace PlanSegments
