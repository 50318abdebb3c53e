/*
 * Fills the struct by position, so the decode calls must keep the order of its fields.
 */
#include "Models/AccountBalance.h"

#include "Platform/Decoder.h"

AccountBalance AccountBalance::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("accountName"), decoder.decode<QString>("institution"),
            decoder.decodeIfPresent<double>("balance"), decoder.decode<QString>("accountType")};
}
