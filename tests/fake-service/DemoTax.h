// The demo user's tax tools: two jurisdictions (the market, and the worldwide-income one that
// the service selected), occupations and a recorded one, a refund estimate of the current
// financial year with its groups, based on the year's pays, the kinds of work expense, 120
// claimable purchases of the year so far of which some are picked (none for a ledger without
// transactions), and a ledger of pays over the current financial year and the one before: each
// salary deposit of the user's ledger as a matched pay, and in the year under way one pay not
// seen at the bank and one whose question was answered.
// What the user changes (the occupation, the purchases picked, the pays entered, changed and
// removed) is kept for the service's life. Safe to use from any thread.
#pragma once

#include "DemoLedger.h"
#include "RouteTable.h"

namespace Fake::DemoTax {

// Adds the tax routes to the table, where they win over those already in it. Refusals answer as
// the service does: the pay writes with their codes ("outside_financial_year", "duplicate_pay",
// "invalid_financial_year", "unknown_reason", "unknown_answer", and "pay_not_found" with 404),
// and the worldwide estimate with 409 "no_income" for the market's jurisdiction, "AU". The years
// are the financial year that holds the ledger's last day and the one before it.
void addRoutes(RouteTable &routes, DemoYear year);

} // namespace Fake::DemoTax
