// What the service works out from the demo user's ledger: the cash-flow forecast of the next 30
// days, the daily insights, the safe-to-spend figure until the next pay and the net worth of the
// last 90 days. The forecast and the net worth give their figures as JSON numbers, the others as
// decimal text. Every answer is worked out anew from the ledger, which never changes, so they
// may be asked for from any thread.
#pragma once

#include "DemoBudgets.h"
#include "DemoLanguage.h"
#include "DemoLedger.h"

#include <nlohmann/json_fwd.hpp>

#include <set>
#include <vector>

namespace Fake::DemoInsights {

// The settings the safe-to-spend figure is worked out with.
struct SafeToSpendSettings
{
    Cents buffer = 50'000;
    bool includeBudgets = true;
    // The accounts whose balances it starts from.
    std::set<DemoLedger::AccountRole> includedAccounts {DemoLedger::AccountRole::everyday};
};

// Its financial-health words in the language asked for.
nlohmann::json cashflowForecast(const DemoLedger &ledger,
                                DemoLanguage language = DemoLanguage::english);
// With the safe-to-spend figures of the settings given, which set aside what the budgets have
// left to spend until payday; their words in the language asked for.
nlohmann::json dailyInsights(const DemoLedger &ledger, const SafeToSpendSettings &settings,
                             const std::vector<DemoBudgets::Budget> &budgets,
                             DemoLanguage language = DemoLanguage::english);
// The names of the pay coming in and the card's repayment in the language asked for.
nlohmann::json safeToSpend(const DemoLedger &ledger, const SafeToSpendSettings &settings,
                           const std::vector<DemoBudgets::Budget> &budgets,
                           DemoLanguage language = DemoLanguage::english);
nlohmann::json netWorthHistory(const DemoLedger &ledger);

} // namespace Fake::DemoInsights
