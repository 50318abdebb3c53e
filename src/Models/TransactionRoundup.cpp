/*
 * Fills the round-up by position, so the reads must follow the order of its fields.
 */
#include "Models/TransactionRoundup.h"

#include "Platform/Decoder.h"

TransactionRoundup TransactionRoundup::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("amount"), decoder.decodeShared("currency"),
            decoder.decode<bool>("invested")};
}
