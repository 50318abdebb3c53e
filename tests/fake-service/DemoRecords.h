// The demo user's records as the service lists them: the profile, the accounts and connections,
// the recurring expenses and the inferred income, and pages of the transactions. Every answer is
// written anew from the ledger, which never changes, so they may be asked for from any thread.
#pragma once

#include "DemoLanguage.h"
#include "DemoLedger.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fake::DemoRecords {

nlohmann::json profile();
// Pages that hold the whole list.
nlohmann::json accounts(const DemoLedger &ledger);
nlohmann::json connections(const DemoLedger &ledger);
// Of the given bills of the ledger, as the user's changes left them.
nlohmann::json recurringExpenses(const DemoLedger &ledger,
                                 const std::vector<DemoLedger::Bill> &bills);
// The summary of the recurring expenses: the given bills of the ledger and the charges handed over
// from elsewhere (as bank/recurring-expenses/ lists them), as the user's changes left them.
nlohmann::json recurringSummary(const DemoLedger &ledger,
                                const std::vector<DemoLedger::Bill> &bills,
                                const nlohmann::json &handedOver,
                                DemoLanguage language = DemoLanguage::english);
// A list, not a page.
nlohmann::json incomeInsights(const DemoLedger &ledger);

// One page of the transactions, newest first, their amounts as magnitudes whose way the
// "transactionType" ("debit" or "credit") tells, that pass the filters of the query: "search" (in
// the merchant or the description, ignoring case), "pattern" (a bill's label or merchant, ignoring
// case, selects that bill's charges; other text is looked for as "search" is), "transaction_type",
// "category" (or "group", the spending breakdown's label of one), "uncategorised"="true" (no
// category), "tag" (an id), "from_date" and "to_date" (days, both included), "accountId" and
// "exclude_internal_transfers"="true". "limit" (50 when absent) and "offset" (0 when absent) choose
// the page; its "next" and "previous" links are on baseUrl (relative when it is empty), or null at
// either end. Other query items are ignored. Throws std::invalid_argument naming the item when
// "limit" is not a whole number above zero, "offset" not a whole number, or a day not written
// "yyyy-MM-dd".
nlohmann::json transactions(const DemoLedger &ledger,
                            const std::vector<std::pair<std::string, std::string>> &query,
                            const std::string &baseUrl);

// One transaction as the service writes it.
nlohmann::json transactionJson(const DemoLedger &ledger,
                               const DemoLedger::Transaction &transaction);

// The transactions, newest first, that pass the filters of the query as transactions() reads
// them ("limit" and "offset" do not apply). Throws as transactions() does.
std::vector<const DemoLedger::Transaction *>
matchingTransactions(const DemoLedger &ledger,
                     const std::vector<std::pair<std::string, std::string>> &query);

// The export of the transactions that pass the same filters ("limit" and "offset" do not apply):
// a header line, then one line per transaction, newest first. Throws as transactions() does.
std::string transactionsCsv(const DemoLedger &ledger,
                            const std::vector<std::pair<std::string, std::string>> &query);

// The answer to moving one transaction to `category`, or back to the bank's own for an empty
// one: the transaction as changed, no rule saved. None for an id the year does not hold.
std::optional<nlohmann::json> recategorised(const DemoLedger &ledger, const std::string &id,
                                            const std::string &category);

} // namespace Fake::DemoRecords
