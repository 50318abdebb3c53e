// The demo user's tax tools: two jurisdictions (the market, and the worldwide-income one that
// the service selected), occupations and a recorded one, a refund estimate with its groups, the
// kinds of work expense, 120 claimable purchases of which some are picked, and a ledger of pays
// over two financial years with a matched pay, one not seen at the bank, and one whose question
// was answered. Every answer is written anew and nothing a request changes is kept, so they may
// be asked for from any thread.
#pragma once

#include "RouteTable.h"

namespace Fake::DemoTax {

// Adds the tax routes to the table, where they win over those already in it. Refusals answer as
// the service does: the pay writes with their codes ("outside_financial_year", "duplicate_pay",
// "invalid_financial_year", "unknown_reason", "unknown_answer", and "pay_not_found" with 404),
// and the worldwide estimate with 409 "no_income" for the market's jurisdiction, "AU".
void addRoutes(RouteTable &routes);

} // namespace Fake::DemoTax
