/*
 * Reads the safe-to-spend figure in two steps: first whether it is available, then, only if so,
 * its parts from the same object.
 */
#include "Models/SafeToSpend.h"

#include "Platform/Decoder.h"

SafeToSpend::Figures SafeToSpend::Figures::decode(const Decoder &decoder)
{
    // Filled by position in declaration order. The two day counts are neighbouring ints and the
    // last two values neighbouring bools, so a swap within either pair would compile and mislabel
    // the values.
    return {decoder.decode<QString>("availableBalance"),
            decoder.decode<QString>("safeToSpend"),
            decoder.decode<QString>("safeToSpendBeforeFloor"),
            decoder.decode<QString>("perDay"),
            decoder.decode<int>("daysUntilIncome"),
            decoder.decode<int>("daysInWindow"),
            decoder.decode<QString>("nextIncomeDate"),
            decoder.decode<QString>("windowLabel"),
            decoder.decode<QString>("billsTotal"),
            decoder.decode<QString>("savingsAndInvestmentsTotal"),
            decoder.decode<QString>("repaymentsTotal"),
            decoder.decode<QString>("budgetCommitment"),
            decoder.decode<QString>("buffer"),
            decoder.decode<QString>("bufferCurrency"),
            decoder.decode<bool>("bufferConverted"),
            decoder.decode<bool>("includeBudgets")};
}

SafeToSpend SafeToSpend::decode(const Decoder &decoder)
{
    // This test has to come first: reading the figures before it would make an answer without them
    // fail instead of giving an empty `figures`.
    if (!decoder.decode<bool>("available"))
        return {false, std::nullopt};
    return {true, Figures::decode(decoder)};
}
