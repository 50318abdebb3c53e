/*
 * Builds the finished row of a store card from a perk and a locale, the line's text already
 * localized, so a change of language needs a new row.
 */
#include "ViewModels/Rewards/PerkCardRow.h"

#include "Models/ServerDate.h"

#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

namespace {

QString perkSymbol(const PerkDefinition &perk)
{
    // Ownership is tested first, so an owned boost shows the check mark and not the bolt; an
    // unknown kind falls through to the open lock.
    if (perk.isOwned)
        return u"checkmark.circle.fill"_s;
    if (perk.perkType == "insight"_L1)
        return u"lightbulb.fill"_s;
    if (perk.perkType == "boost"_L1)
        return u"bolt.fill"_s;
    return u"lock.open.fill"_s;
}

} // namespace

PerkCardRow PerkCardRow::from(const PerkDefinition &perk, const QLocale &language)
{
    // An owned perk without an expiry date gets the access line instead: a durationDays of 30
    // reads "30d access" in English.
    const bool expires = perk.isOwned && perk.expiresAt.has_value();
    return {.id = perk.id,
            .name = perk.name,
            .description = perk.description,
            .cost = perk.costCoins,
            .owned = perk.isOwned,
            .symbol = perkSymbol(perk),
            .line = expires ? AppLanguage::localized("Expires %1")
                                      .arg(formatServerDate(*perk.expiresAt, language))
                            : AppLanguage::localized("%1d access").arg(perk.durationDays),
            .lineIsExpiry = expires};
}
