// The demo user's pay-period planner: the overview of one weekly, fortnightly or monthly period,
// drawn from the demo year (paydays every second Thursday, the bills due in the period).
#pragma once

#include "DemoLedger.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Fake::DemoPeriodOverview {

// The answer to GET user/period-overview/ for the query's "period_type" (fortnightly when absent)
// and "period_start" (the period holding the ledger's last day when absent). Weeks and fortnights
// start on Thursdays, fortnights on paydays, months on their first day. Income counts the
// paydays, two personal budgets and a shared one are projected for the period's length, and
// spending outside them (a category with its bills, and uncategorised spending) grows with the
// days gone; a period after the ledger's last day has only projections. The bills are the
// ledger's bills and subscriptions due in the period, with how often they fall due in it.
// Throws std::invalid_argument naming the item for another type or a start not written
// "yyyy-MM-dd".
nlohmann::json overview(const DemoLedger &ledger,
                        const std::vector<std::pair<std::string, std::string>> &query);

} // namespace Fake::DemoPeriodOverview
