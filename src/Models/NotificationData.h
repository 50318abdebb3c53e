// What an inbox notification carries besides its text.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct NotificationData
{
    // The section name a tap on the notification opens ("budgets", "you").
    std::optional<QString> route;
    // The budget a "budgets" notification is about ("budgetId", a text or a whole number, as a
    // pushed notification writes it); none on any other route, or when it is neither.
    std::optional<QString> budgetId;

    // "route" and "budgetId" may be absent or null.
    static NotificationData decode(const Decoder &decoder);

    friend bool operator==(const NotificationData &, const NotificationData &) = default;
};
