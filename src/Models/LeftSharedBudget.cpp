/*
 * Decodes the budget's id and name by position, both as texts.
 */
#include "Models/LeftSharedBudget.h"

#include "Platform/Decoder.h"

LeftSharedBudget LeftSharedBudget::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"), decoder.decode<QString>("name")};
}
