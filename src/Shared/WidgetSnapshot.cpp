/*
 * Wraps a summary and its fetch moment in one JSON object and unwraps it again; writing reports
 * trouble as none, while reading throws.
 */
#include "Shared/WidgetSnapshot.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"
#include "Platform/WireDate.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

std::optional<QByteArray> WidgetSnapshot::toJson() const
{
    if (!fetchedAt.isValid())
        return std::nullopt;
    // The summary's toJson() throws for a budget fraction that is not finite; turned into none
    // here, it makes WidgetSnapshotStore::save() skip the write.
    try {
        JsonBody body;
        body.set("summary", summary.toJson())
                .set("fetchedAt", WireDate::secondsSinceReferenceDate(fetchedAt));
        return body.toJson();
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

WidgetSnapshot WidgetSnapshot::decode(const Decoder &decoder)
{
    auto summary = decoder.decode<WidgetSummary>("summary");
    const std::optional<QDateTime> fetchedAt
            = WireDate::fromSecondsSinceReferenceDate(decoder.decode<double>("fetchedAt"));
    if (!fetchedAt)
        throw decoder.nested("fetchedAt").dataCorruptedError(u"The date is out of range."_s);
    return {std::move(summary), *fetchedAt};
}
