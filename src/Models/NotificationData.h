// What an inbox notification carries besides its text.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct NotificationData
{
    // The section name a tap on the notification opens ("budgets", "you").
    std::optional<QString> route;

    // "route" may be absent or null.
    static NotificationData decode(const Decoder &decoder);

    friend bool operator==(const NotificationData &, const NotificationData &) = default;
};
