// The answer to linking one transaction to a shared budget, or unlinking it.
#pragma once

class Decoder;

struct SharedBudgetLinkResult
{
    // Whether the budget counts the transaction after the call.
    bool linked = false;
    // How many matching refunds moved with it.
    int refundsLinked = 0;

    // Both required.
    static SharedBudgetLinkResult decode(const Decoder &decoder);

    friend bool operator==(const SharedBudgetLinkResult &, const SharedBudgetLinkResult &)
            = default;
};
