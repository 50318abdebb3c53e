// The safe-to-spend figures of the widgets' summary.
#pragma once

#include <QString>

#include <optional>

class Decoder;
class JsonBody;

struct WidgetSafeToSpend
{
    // Whether the service has a figure for the user at all.
    bool available = false;
    // Decimal text in the summary's currency, as the service wrote it.
    std::optional<QString> amount;
    std::optional<QString> perDay;
    std::optional<qint64> daysInWindow;
    // A short name of the window, as the service wrote it.
    std::optional<QString> windowLabel;
    // As the service wrote it.
    std::optional<QString> nextIncomeDate;

    // "available" is required; the others may be absent or null.
    static WidgetSafeToSpend decode(const Decoder &decoder);
    // Fields that hold none are left out.
    JsonBody toJson() const;

    friend bool operator==(const WidgetSafeToSpend &, const WidgetSafeToSpend &) = default;
};
