/*
 * Reads a badge by position, so the values must keep the struct's field order; swapping two of the
 * texts would still compile.
 */
#include "Models/Badge.h"

#include "Platform/Decoder.h"

Badge Badge::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("name"),
            decoder.decode<QString>("description"),
            decoder.decode<QString>("category"),
            decoder.decode<QString>("iconName"),
            decoder.decode<bool>("isEarned"),
            decoder.decodeIfPresent<QString>("earnedAt")};
}
