// A list of transactions the fake service pages as the banking list does, by the request's
// "limit" and "offset", with a next link while more remain.
#pragma once

#include "Answer.h"
#include "RecordedRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace TransactionPages {

// A debit of 1.00 in groceries.
inline nlohmann::json transaction(const std::string &id, const std::string &date)
{
    return {{"id", id},          {"transactionDate", date},
            {"amount", "1.00"},  {"transactionType", "debit"},
            {"isIncome", false}, {"category", "groceries"}};
}

// Without a next offset, the last page.
inline nlohmann::json page(const std::vector<nlohmann::json> &results,
                           std::optional<std::size_t> nextOffset)
{
    return {{"count", nullptr},
            {"next",
             nextOffset ? nlohmann::json("http://127.0.0.1/bank/transactions/?offset="
                                         + std::to_string(*nextOffset))
                        : nlohmann::json(nullptr)},
            {"previous", nullptr},
            {"results", results}};
}

inline Fake::Answer answer(const std::vector<nlohmann::json> &all,
                           const Fake::RecordedRequest &request)
{
    std::size_t limit = all.size();
    std::size_t offset = 0;
    for (const auto &[name, value] : request.query) {
        if (name == "limit")
            limit = std::stoul(value);
        if (name == "offset")
            offset = std::stoul(value);
    }
    const std::size_t end = std::min(all.size(), offset + limit);
    const std::vector<nlohmann::json> results(all.begin() + long(std::min(offset, end)),
                                              all.begin() + long(end));
    return Fake::Answer::json(page(results, end < all.size() ? std::optional(end) : std::nullopt));
}

} // namespace TransactionPages
