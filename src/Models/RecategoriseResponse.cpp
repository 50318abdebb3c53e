/*
 * Reads the answer by position, so the values must stay in the order the struct declares its
 * members.
 */
#include "Models/RecategoriseResponse.h"

#include "Platform/Decoder.h"

RecategoriseResponse RecategoriseResponse::decode(const Decoder &decoder)
{
    return {decoder.decode<Transaction>("transaction"), decoder.decode<bool>("ruleSaved"),
            decoder.decode<int>("otherTransactionsUpdated"),
            decoder.decodeIfPresent<LeftSharedBudget>("leftSharedBudget")};
}
