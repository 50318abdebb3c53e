/*
 * Reads one perk from its JSON object by position; the order must follow the struct, where several
 * neighbouring members are plain texts.
 */
#include "Models/PerkDefinition.h"

#include "Platform/Decoder.h"

PerkDefinition PerkDefinition::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"),          decoder.decode<QString>("name"),
            decoder.decode<QString>("description"), decoder.decode<qint64>("costCoins"),
            decoder.decode<QString>("perkType"),    decoder.decode<qint64>("durationDays"),
            decoder.decode<bool>("isOwned"),        decoder.decodeIfPresent<QString>("expiresAt")};
}
