/*
 * Decodes the rows, then the user's own rank and XP, two integers whose order matters.
 */
#include "Models/LeaderboardResponse.h"

#include "Platform/Decoder.h"

LeaderboardResponse LeaderboardResponse::decode(const Decoder &decoder)
{
    return {decoder.decode<QList<LeaderboardEntry>>("entries"), decoder.decode<qint64>("myRank"),
            decoder.decode<qint64>("myXp")};
}
