// The spending listed under the demo user's budgets: each budget's debits of its category in one
// of its periods, drawn from the demo year.
#pragma once

#include "DemoLedger.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fake::DemoBudgets {

// One page, as DemoRecords::transactions gives it, of the budget's debits in the period that
// starts on "period_start", or in the budget's current period without one; "limit" and "offset"
// choose the page. None for an id that is not one of the demo budgets. Throws
// std::invalid_argument naming the item for a "period_start" not written "yyyy-MM-dd", and as
// DemoRecords::transactions does.
std::optional<nlohmann::json>
transactions(const DemoLedger &ledger, const std::string &budgetId,
             const std::vector<std::pair<std::string, std::string>> &query,
             const std::string &baseUrl);

} // namespace Fake::DemoBudgets
