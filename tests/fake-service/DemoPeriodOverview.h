// The demo user's pay-period planner: the overview of one weekly, fortnightly or monthly period,
// drawn from the demo year (paydays every second Thursday, the bills due in the period).
#pragma once

#include "DemoBudgets.h"
#include "DemoLedger.h"
#include "DemoSharedBudgets.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Fake::DemoPeriodOverview {

// The answer to GET user/period-overview/ for the query's "period_type" (fortnightly when absent)
// and "period_start" (the period holding the ledger's last day when absent). Weeks and fortnights
// start on Thursdays, fortnights on paydays, months on their first day. Income is the pay and
// interest that came in, against the paydays of the period and the interest of a month (where
// the ledger has shown a pay or interest at all); each budget and the user's part of each shared
// budget are projected for the period's length against what the period's transactions spent on
// them; every other category spent on, and the spending without a category (always, if only to
// show none), is a line of what the period's transactions spent, with the bills still to come. A
// row's figures are the sum of the transactions its drill-down lists, and the totals count each
// transaction once: a shared budget's line shows purchases that its category's line holds. The
// bills are the `bills` and subscriptions (the ledger's, as the user has confirmed them) still to
// fall due in the period, with how often they fall due in it.
// Throws std::invalid_argument naming the item for another type or a start not written
// "yyyy-MM-dd".
nlohmann::json overview(const DemoLedger &ledger,
                        const std::vector<std::pair<std::string, std::string>> &query,
                        const std::vector<DemoBudgets::Budget> &budgets,
                        const std::vector<DemoSharedBudgets::Share> &shares,
                        const std::vector<DemoLedger::Bill> &bills);

} // namespace Fake::DemoPeriodOverview
