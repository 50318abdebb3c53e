/*
 * Reads a refusal by position; value_or turns an absent or null flag into false.
 */
#include "Models/DeletionRefusal.h"

#include "Platform/Decoder.h"

DeletionRefusal DeletionRefusal::decode(const Decoder &decoder)
{
    return {.error = decoder.decode<QString>("error"),
            .code = decoder.decode<QString>("code"),
            .cashOutRequired = decoder.decodeIfPresent<bool>("cashOutRequired").value_or(false)};
}
