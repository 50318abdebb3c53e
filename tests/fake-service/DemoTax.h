// The demo user's tax tools, read from her ledger: two jurisdictions, the market (Australia,
// whose tax year runs from July to June, in AUD) and the worldwide-income one the service
// selected (the United States, the calendar year, in USD), each answering in its own year and
// currency. Occupations and a recorded one; every purchase of the ledger as a possible work
// expense, of which those of work merchants are marked or suggested; a refund estimate of the
// year under way from those purchases and the year's pays; a ledger of pays over the year under
// way and the one before: each salary deposit of the ledger as a matched pay, and weekend shifts
// that never reached the bank once their days have come; and a worldwide estimate from the
// year's pays.
// What the user changes (the occupation, the purchases picked, the pays entered, changed and
// removed) is kept for the service's life. Safe to use from any thread.
#pragma once

#include "DemoLedger.h"
#include "RouteTable.h"

namespace Fake::DemoTax {

// Adds the tax routes to the table, where they win over those already in it. A request without a
// "jurisdiction" asks about the selected one, and one naming a jurisdiction the service does not
// offer is refused with 400 "unknown_jurisdiction". Refusals answer as the service does: the pay
// writes with their codes ("outside_financial_year", "duplicate_pay", "invalid_financial_year",
// "unknown_reason", "unknown_answer", and "pay_not_found" with 404), and the worldwide estimate
// with 409 "no_income" for the market's jurisdiction, "AU". The years are the jurisdiction's tax
// year that holds the ledger's last day and the one before it.
void addRoutes(RouteTable &routes, DemoYear year);

} // namespace Fake::DemoTax
