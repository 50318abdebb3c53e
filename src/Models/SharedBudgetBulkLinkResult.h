// The answer to linking every transaction some filters match to a shared budget: what a dry run
// would do, or what the real run did.
#pragma once

class Decoder;

struct SharedBudgetBulkLinkResult
{
    // Only counted; nothing changed.
    bool dryRun = false;
    // Transactions the filters match, and how they were (or would be) dealt with.
    int matched = 0;
    int added = 0;
    int alreadyLinked = 0;
    // Left out because their category is not the budget's.
    int skippedCategory = 0;
    // Left out because another shared budget counts them.
    int skippedElsewhere = 0;

    // Every member under its own name, all required.
    static SharedBudgetBulkLinkResult decode(const Decoder &decoder);

    friend bool operator==(const SharedBudgetBulkLinkResult &, const SharedBudgetBulkLinkResult &)
            = default;
};
