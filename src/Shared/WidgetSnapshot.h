// The last summary a widget fetch returned, with the moment of that fetch: what the widgets show
// at once, or marked stale when a later fetch fails.
#pragma once

#include "Shared/WidgetSummary.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>

class Decoder;

// Stored as the compact JSON object
//     {"summary": <the summary as WidgetSummary::toJson() writes it>,
//      "fetchedAt": <seconds since 2001-01-01T00:00:00Z, with fraction>}
// Moments are kept to the millisecond.
struct WidgetSnapshot
{
    WidgetSummary summary;
    // When the widget host fetched the summary; not the summary's own generatedAt.
    QDateTime fetchedAt;

    // None when the record could not be read back: an invalid moment, or a figure JSON cannot
    // carry.
    std::optional<QByteArray> toJson() const;
    // Both members are required, "fetchedAt" as a JSON number; other members are ignored.
    static WidgetSnapshot decode(const Decoder &decoder);

    friend bool operator==(const WidgetSnapshot &, const WidgetSnapshot &) = default;
};
