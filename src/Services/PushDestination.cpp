/*
 * Maps a route to one place by the first test that matches, so a badge id counts only under "you"
 * without a target.
 */
#include "Services/PushDestination.h"

using namespace Qt::StringLiterals;

PushDestination PushDestination::forRoute(const PushRoute &route)
{
    if (route.name == u"shared_budget"_s)
        return {SharedBudget {route.sharedBudgetId}};
    if (route.target)
        return {Budget {*route.target}};
    if (route.name == u"you"_s) {
        if (route.badgeId)
            return {Badge {*route.badgeId}};
        return {Profile {}};
    }
    return {Section {route.name}};
}
