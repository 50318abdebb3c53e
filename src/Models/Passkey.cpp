/*
 * Reads a passkey from JSON and keeps its times as text, which date() parses on demand; a time in
 * an unexpected form therefore does not fail the decode.
 */
#include "Models/Passkey.h"

#include "Platform/Decoder.h"
#include "Platform/WireDate.h"

Passkey Passkey::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .name = decoder.decode<QString>("name"),
            .createdAt = decoder.decode<QString>("createdAt"),
            .lastUsedAt = decoder.decodeIfPresent<QString>("lastUsedAt"),
            .transports = decoder.decodeIfPresent<QStringList>("transports"),
            .deviceType = decoder.decodeIfPresent<QString>("deviceType"),
            .backedUp = decoder.decodeIfPresent<bool>("backedUp")};
}

std::optional<QDateTime> Passkey::date(QStringView text)
{
    // Needs no passkey, so it serves createdAt and lastUsedAt alike.
    return WireDate::parseDateTime(text);
}
