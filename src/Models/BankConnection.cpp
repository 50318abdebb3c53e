/*
 * Reads a connection by position in field order; its status goes through BankConnectionStatus,
 * which throws on an unknown word.
 */
#include "Models/BankConnection.h"

#include "Platform/Decoder.h"

BankConnection BankConnection::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"), decoder.decode<QString>("institutionName"),
            decoder.decode<BankConnectionStatus>("status"),
            decoder.decodeIfPresent<QString>("lastSyncedAt"),
            decoder.decodeIfPresent<bool>("awaitingFirstData").value_or(false)};
}
