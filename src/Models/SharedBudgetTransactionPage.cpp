/*
 * Reads one page of a budget's transactions from JSON, with the period it covers and the offset of
 * the next page.
 */
#include "Models/SharedBudgetTransactionPage.h"

#include "Platform/Decoder.h"

#include <utility>

SharedBudgetTransactionPage SharedBudgetTransactionPage::decode(const Decoder &decoder)
{
    auto currency = decoder.decode<QString>("currency");
    auto periodStart = decoder.decode<QString>("periodStart");
    auto periodEnd = decoder.decode<QString>("periodEnd");
    auto transactions = decoder.decode<QList<SharedBudgetTransaction>>("transactions");
    // Must run before the list is moved below, since it needs its size: 20 transactions without a
    // "count" give 20.
    const int count = decoder.decodeIfPresent<int>("count").value_or(int(transactions.size()));
    return {std::move(currency),
            std::move(periodStart),
            std::move(periodEnd),
            count,
            decoder.decodeIfPresent<int>("nextOffset"),
            std::move(transactions)};
}
