// The demo user of the fake service: one signed-in user with a year of banking that ends on the
// current day (UTC), so that the application always shows recent data. Two banks, an everyday
// account, a savings account, a credit card and a US-dollar account; a salary every second
// Thursday, bills that also show as recurring expenses, transfers between the accounts, a trip
// paid in US dollars, round-ups and tags; and the insights the service works out from all that.
#pragma once

#include "RouteTable.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Fake::DemoUser {

// Adds the demo user's answers to the table, where they win over the routes already in it: the
// profile (auth/user/, and the user that the sign-in answers already routed carry), the
// accounts, connections, transactions (their pages, CSV export and recategorising) and recurring
// expenses of bank/, the pay-period planner's overviews (DemoPeriodOverview.h), the income,
// forecast, daily, safe-to-spend and net-worth insights, the list and totals of the tags on those
// transactions with the tags the user makes, opens and changes (DemoTagChanges.h), the shared
// budgets (DemoSharedBudgets.h), whose links the transactions name, and the redemption of the
// assistant's handoff codes (DemoHandoff.h), whose charges then join the recurring expenses. The
// year ends on the day the routes are added. Pages of transactions link to their neighbours with
// absolute URLs on the host the request named, as a real service does; relative to the base for a
// request without a Host header.
void addRoutes(RouteTable &routes);

// The answer to PATCH auth/user/ for a user whose profile is `profile`: the profile with the
// request's changes of "firstName", "lastName", "displayCurrency" and "language", which, like
// every demo answer, are not kept; 400 when the changes are not a JSON object of texts. A name
// holding a digit is refused with a message under its key; the last name "Admin" is refused with
// a message under "lastName" and one under "email", as a refusal of more than the form's fields.
Answer changedProfile(const nlohmann::json &profile, const RecordedRequest &request);

// The newest `count` transactions of a year that ends today (at most the whole year), as the
// JSON text of one page of bank/transactions/; for benchmarks. Its links name
// http://127.0.0.1:8000/, where scripts/run serves the fake.
// Throws std::invalid_argument for a count below 1.
std::string transactionPage(int count);

} // namespace Fake::DemoUser
