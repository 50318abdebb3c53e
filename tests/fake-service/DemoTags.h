// The demo user's tags as the service lists and totals them, worked out from the tags on the
// ledger's transactions, so that the counts and totals agree with the transactions a tag filter
// lists, and from what the service knows of tags beyond that: when one was made and last opened,
// and tags no transaction carries. Every answer is written anew from its arguments, so they may
// be asked for from any thread.
#pragma once

#include "DemoLedger.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fake::DemoTags {

// What the service knows of one tag beside the transactions that carry it.
struct Known
{
    std::string id;
    std::string name;
    // None: made when it was first used.
    std::optional<std::chrono::sys_seconds> createdAt;
    std::optional<std::chrono::sys_seconds> lastOpenedAt;
};

// Every tag some transaction carries and every known one, in the order of their names, each with
// the number of transactions that carry it.
nlohmann::json tags(const DemoLedger &ledger, const std::vector<Known> &known = {});

// The totals of every tag of tags(), in the same order, over the days from "from_date" to
// "to_date" of the query, both included; a bound that is absent leaves the range open at that
// end, and the summary echoes each bound, or null. Amounts are in the home currency, into which
// every transaction is converted. Other query items are ignored.
// Throws std::invalid_argument naming the item when a bound is not a day written "yyyy-MM-dd".
nlohmann::json summary(const DemoLedger &ledger,
                       const std::vector<std::pair<std::string, std::string>> &query,
                       const std::vector<Known> &known = {});

} // namespace Fake::DemoTags
