// A perk offered in the store for coins: a feature or a boost for a number of days.
#pragma once

#include <QString>

#include <optional>

class Decoder;

// Identified by `id`; the record has no equality.
struct PerkDefinition
{
    // What a purchase sends.
    QString id;
    QString name;
    QString description;
    qint64 costCoins = 0;
    // The store tells "insight" and "boost" apart from the rest.
    QString perkType;
    qint64 durationDays = 0;
    bool isOwned = false;
    // When the owned perk runs out: a date as the service writes it.
    std::optional<QString> expiresAt;

    // Every member but the expiry is required; the expiry, when present, must be text.
    static PerkDefinition decode(const Decoder &decoder);
};
