/*
 * Fills the result by position, leaving the coins and the challenge none when absent.
 */
#include "Models/TriviaResult.h"

#include "Platform/Decoder.h"

TriviaResult TriviaResult::decode(const Decoder &decoder)
{
    return {decoder.decode<bool>("correct"), decoder.decodeIfPresent<qint64>("coinsEarned"),
            decoder.decodeIfPresent<UserChallenge>("challenge")};
}
