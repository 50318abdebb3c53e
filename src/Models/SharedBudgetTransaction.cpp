/*
 * Reads one counted purchase or refund from JSON, handing the nested member to its own decode.
 * Optional texts stay empty optionals, so a missing amount can be told from an amount of zero.
 */
#include "Models/SharedBudgetTransaction.h"

#include "Platform/Decoder.h"

SharedBudgetTransaction SharedBudgetTransaction::decode(const Decoder &decoder)
{
    // The two flags are plain bools, so absence has to become false here.
    return {.id = decoder.decode<QString>("id"),
            .isMine = decoder.decodeIfPresent<bool>("isMine").value_or(false),
            .member = decoder.decode<SharedBudgetTransactionMember>("member"),
            .merchant = decoder.decodeIfPresent<QString>("merchant"),
            .date = decoder.decode<QString>("date"),
            .amount = decoder.decodeIfPresent<QString>("amount"),
            .originalAmount = decoder.decodeIfPresent<QString>("originalAmount"),
            .originalCurrency = decoder.decodeIfPresent<QString>("originalCurrency"),
            .category = decoder.decodeIfPresent<QString>("category"),
            .isRefund = decoder.decodeIfPresent<bool>("isRefund").value_or(false),
            .refundOf = decoder.decodeIfPresent<QString>("refundOf")};
}
