// The saving plan the service previews for a goal being made or changed, worked out from the
// user's ledger: what she can spare a month (the year's income less its spending), what the
// target needs by its deadline, and when she could realistically reach it.
#pragma once

#include "DemoLanguage.h"
#include "DemoLedger.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>

namespace Fake::DemoGoalPlan {

struct Goal
{
    // What the goal's account holds now; zero without one.
    Cents saved = 0;
    Cents target = 0;
    std::optional<std::chrono::sys_days> deadline;
    // Without a deadline, whether the plan works towards the day the service suggests.
    bool suggestDate = false;
};

// {"progress": …, "plan": …} as user/goals/plan-preview/ answers it, as of the ledger's last day,
// its sentence in the language asked for.
nlohmann::json preview(const DemoLedger &ledger, const Goal &goal,
                       DemoLanguage language = DemoLanguage::english);

} // namespace Fake::DemoGoalPlan
