// One achievement of the game layer, earned or still to earn.
#pragma once

#include <QString>

#include <optional>

class Decoder;

// Lists of badges are keyed by `id`; the record has no equality of its own.
struct Badge
{
    QString id;
    QString name;
    QString description;
    // The group the badge is shown under.
    QString category;
    // A symbol name of the platform's icon set.
    QString iconName;
    bool isEarned = false;
    // A date as the service writes it.
    std::optional<QString> earnedAt;

    static Badge decode(const Decoder &decoder);
};
