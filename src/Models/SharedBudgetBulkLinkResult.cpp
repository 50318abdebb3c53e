/*
 * Decodes the dry-run flag and the counts as the service sent them; the counts are not checked
 * against `matched` or each other.
 */
#include "Models/SharedBudgetBulkLinkResult.h"

#include "Platform/Decoder.h"

SharedBudgetBulkLinkResult SharedBudgetBulkLinkResult::decode(const Decoder &decoder)
{
    return {.dryRun = decoder.decode<bool>("dryRun"),
            .matched = decoder.decode<int>("matched"),
            .added = decoder.decode<int>("added"),
            .alreadyLinked = decoder.decode<int>("alreadyLinked"),
            .skippedCategory = decoder.decode<int>("skippedCategory"),
            .skippedElsewhere = decoder.decode<int>("skippedElsewhere")};
}
