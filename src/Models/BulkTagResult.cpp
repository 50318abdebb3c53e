/*
 * Reads the five keys of a bulk tagging answer; the designated initialisers must follow the
 * members' declaration order to compile.
 */
#include "Models/BulkTagResult.h"

#include "Platform/Decoder.h"

BulkTagResult BulkTagResult::decode(const Decoder &decoder)
{
    return {.dryRun = decoder.decode<bool>("dryRun"),
            .matched = decoder.decode<int>("matched"),
            .added = decoder.decode<int>("added"),
            .alreadyTagged = decoder.decode<int>("alreadyTagged"),
            .skippedAtLimit = decoder.decode<int>("skippedAtLimit")};
}
