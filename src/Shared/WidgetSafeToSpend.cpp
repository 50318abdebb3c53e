/*
 * Reads and writes the safe-to-spend figures under the same six keys, so a key renamed on one side
 * has to be renamed on the other for a stored summary to read back.
 */
#include "Shared/WidgetSafeToSpend.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"

WidgetSafeToSpend WidgetSafeToSpend::decode(const Decoder &decoder)
{
    return {.available = decoder.decode<bool>("available"),
            .amount = decoder.decodeIfPresent<QString>("amount"),
            .perDay = decoder.decodeIfPresent<QString>("perDay"),
            .daysInWindow = decoder.decodeIfPresent<qint64>("daysInWindow"),
            .windowLabel = decoder.decodeIfPresent<QString>("windowLabel"),
            .nextIncomeDate = decoder.decodeIfPresent<QString>("nextIncomeDate")};
}

JsonBody WidgetSafeToSpend::toJson() const
{
    JsonBody body;
    // A key left out here reads back as none through decodeIfPresent(), so absence survives
    // storing.
    body.set("available", available)
            .setIfPresent("amount", amount)
            .setIfPresent("perDay", perDay)
            .setIfPresent("daysInWindow", daysInWindow)
            .setIfPresent("windowLabel", windowLabel)
            .setIfPresent("nextIncomeDate", nextIncomeDate);
    return body;
}
