/*
 * Builds a reply from three required members, reading both coin figures as 64-bit integers.
 */
#include "Models/AssistantReply.h"

#include "Platform/Decoder.h"

AssistantReply AssistantReply::decode(const Decoder &decoder)
{
    return {.reply = decoder.decode<QString>("reply"),
            .coinsSpent = decoder.decode<qint64>("coinsSpent"),
            .coinBalance = decoder.decode<qint64>("coinBalance")};
}
