/*
 * Reads one tag's totals as text and turns them into numbers only when the net is asked for.
 */
#include "Models/TagTotal.h"

#include "Platform/Decoder.h"
#include "Shared/WireMoney.h"

namespace {

Decimal amountOrZero(const QString &text)
{
    return WireMoney::readCountingUnreadableAsZero(text);
}

} // namespace

TagTotal TagTotal::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .name = decoder.decode<QString>("name"),
            .transactionCount = decoder.decode<int>("transactionCount"),
            .totalOut = decoder.decode<QString>("totalOut"),
            .totalIn = decoder.decode<QString>("totalIn"),
            .unconvertedCount = decoder.decode<int>("unconvertedCount"),
            .lastOpenedAt = decoder.decodeIfPresent<QString>("lastOpenedAt")};
}

Decimal TagTotal::net() const
{
    // Each total is read on its own: with "120.50" in and unreadable text out, the net is 120.50.
    return amountOrZero(totalIn) - amountOrZero(totalOut);
}
