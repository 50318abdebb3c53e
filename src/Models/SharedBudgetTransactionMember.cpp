/*
 * Reads the id and display name of a transaction's member from JSON.
 */
#include "Models/SharedBudgetTransactionMember.h"

#include "Platform/Decoder.h"

SharedBudgetTransactionMember SharedBudgetTransactionMember::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"), decoder.decode<QString>("displayName")};
}
