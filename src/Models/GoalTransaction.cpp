/*
 * Reads one flat object twice: as a transaction and for its running total.
 */
#include "Models/GoalTransaction.h"

#include "Platform/Decoder.h"

GoalTransaction GoalTransaction::decode(const Decoder &decoder)
{
    return {decoder.value<Transaction>(), decoder.decodeIfPresent<QString>("runningTotal")};
}
