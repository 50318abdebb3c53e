/*
 * Decodes one row by position; rank and xp share a type and must not trade places.
 */
#include "Models/LeaderboardEntry.h"

#include "Platform/Decoder.h"

LeaderboardEntry LeaderboardEntry::decode(const Decoder &decoder)
{
    return {decoder.decode<qint64>("rank"), decoder.decode<QString>("displayName"),
            decoder.decode<qint64>("xp"), decoder.decode<bool>("isCurrentUser")};
}
