/*
 * Checks by table which destination a push route leads to, comparing whole destinations, so both
 * the chosen alternative and the id it carries must match.
 */
#include "Services/PushDestination.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Place = decltype(PushDestination::place);

TEST(PushDestination, TheFirstMatchingRuleChoosesWhereARouteLeads)
{
    // Missing ids are handled differently: shared_budget without one stays a SharedBudget with
    // nothing in it, while budgets without a target becomes the plain section. A name with no rule
    // of its own, such as shared_budgets, also becomes a section under that name.
    const struct
    {
        const char *name;
        PushRoute route;
        Place place;
    } cases[] {
            {"a shared budget",
             {.name = u"shared_budget"_s, .sharedBudgetId = u"305"_s},
             PushDestination::SharedBudget {u"305"_s}},
            {"a shared-budget route without its id",
             {.name = u"shared_budget"_s},
             PushDestination::SharedBudget {}},
            {"a budget",
             {.name = u"budgets"_s, .target = u"17"_s},
             PushDestination::Budget {u"17"_s}},
            {"the budgets section",
             {.name = u"budgets"_s},
             PushDestination::Section {u"budgets"_s}},
            {"a badge",
             {.name = u"you"_s, .badgeId = u"first_goal"_s},
             PushDestination::Badge {u"first_goal"_s}},
            {"the profile", {.name = u"you"_s}, PushDestination::Profile {}},
            {"a section", {.name = u"insights"_s}, PushDestination::Section {u"insights"_s}},
            {"a name the main window may not know",
             {.name = u"shared_budgets"_s},
             PushDestination::Section {u"shared_budgets"_s}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // The message gives the variant index of both sides, so equal numbers in a failure mean
        // that only the contents differ.
        EXPECT_TRUE(PushDestination::forRoute(row.route) == PushDestination {row.place})
                << "chose alternative " << PushDestination::forRoute(row.route).place.index()
                << ", expected " << row.place.index();
    }
}

} // namespace
