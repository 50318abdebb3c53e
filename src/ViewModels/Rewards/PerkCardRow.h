// One perk of the coin store as its card shows it: the owned look, the symbol by the perk's kind,
// and the line under the description (its expiry while owned, else how long it gives access).
#pragma once

#include "Models/PerkDefinition.h"
#include "ViewModels/KeyedListModel.h"

#include <QLocale>
#include <QString>

#include <array>

struct PerkCardRow
{
    QString id;
    // As the service sends them.
    QString name;
    QString description;
    qint64 cost = 0;
    bool owned = false;
    QString symbol;
    QString line;
    // The line tells when the owned perk runs out (drawn in the owned colour).
    bool lineIsExpiry = false;

    // Dates in `language`.
    static PerkCardRow from(const PerkDefinition &perk, const QLocale &language);

    bool operator==(const PerkCardRow &) const = default;

    static std::array<ListRole<PerkCardRow>, 8> roles()
    {
        return {listRole<&PerkCardRow::id>("perkId"),
                listRole<&PerkCardRow::name>("name"),
                listRole<&PerkCardRow::description>("perkDescription"),
                listRole<&PerkCardRow::cost>("cost"),
                listRole<&PerkCardRow::owned>("owned"),
                listRole<&PerkCardRow::symbol>("symbol"),
                listRole<&PerkCardRow::line>("line"),
                listRole<&PerkCardRow::lineIsExpiry>("lineIsExpiry")};
    }
};
