// The answer to changing one transaction's category.
#pragma once

#include "Models/LeftSharedBudget.h"
#include "Models/Transaction.h"

#include <optional>

class Decoder;

struct RecategoriseResponse
{
    // The transaction as changed.
    Transaction transaction;
    // A rule for the merchant was stored.
    bool ruleSaved = false;
    // How many other transactions the rule changed.
    int otherTransactionsUpdated = 0;
    std::optional<LeftSharedBudget> leftSharedBudget;

    // "transaction", "ruleSaved" and "otherTransactionsUpdated" are required;
    // "leftSharedBudget" may be absent or null.
    static RecategoriseResponse decode(const Decoder &decoder);
};
