// The answer to tagging every transaction some filters match: what a dry run would do, or what
// the real run did.
#pragma once

class Decoder;

struct BulkTagResult
{
    // Only counted; nothing changed.
    bool dryRun = false;
    // Transactions the filters match, and how they were (or would be) dealt with.
    int matched = 0;
    int added = 0;
    int alreadyTagged = 0;
    // Left untagged because the service stopped at its limit.
    int skippedAtLimit = 0;

    // Every member under its own name, all required.
    static BulkTagResult decode(const Decoder &decoder);

    friend bool operator==(const BulkTagResult &, const BulkTagResult &) = default;
};
