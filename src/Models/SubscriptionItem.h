// One recurring subscription the service detected in the user's transactions.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct SubscriptionItem
{
    QString merchant;
    // The charge as it recurs, in decimal text kept as it came.
    QString amount;
    // That charge spread over one month, in decimal text.
    QString monthlyEquivalent;
    // The service's name of the recurrence.
    std::optional<QString> frequency;
    // When the next charge is expected, as the service writes it.
    std::optional<QString> nextExpected;
    // Counted in the radar's dormantCount rather than its count.
    bool dormant = false;

    // "merchant", "amount", "monthlyEquivalent" and "dormant" are required; "frequency" and
    // "nextExpected" may be absent or null.
    static SubscriptionItem decode(const Decoder &decoder);

    // An item is identified in lists by its merchant, so two items of one merchant are the same
    // item.
    const QString &id() const { return merchant; }
};
